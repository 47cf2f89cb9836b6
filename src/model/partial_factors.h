#pragma once

#include <array>
#include <span>

#include "model/limit_state_combinations.h"
#include "model/limit_state_inputs.h"

// The nine partial factors of the limit-state check, listed once: the window's boxes, the printed
// and shown texts, the file's factor list, the batch's --factors and JSON all read this table.
namespace terval {

struct PartialFactorInfo {
    LimitStateBox box;               // its box in the window
    const char* label;               // as shown and printed (UTF-8): "γG1"
    const char* key;                 // the JSON key, and its name in the file's list: "gG1"
    double PartialFactors::*member;  // its value in a set of factors
};

// Every factor, in the order the window and the outputs list them:
// γG1, γG2, γQ, γφ', γc', γcu, γR, γG2,fav, γR,h.
inline constexpr std::array<PartialFactorInfo, kLimitStateFactorBoxes> kPartialFactors{{
    {LimitStateBox::FactorG1, "γG1", "gG1", &PartialFactors::gammaG1},
    {LimitStateBox::FactorG2, "γG2", "gG2", &PartialFactors::gammaG2},
    {LimitStateBox::FactorQ, "γQ", "gQ", &PartialFactors::gammaQ},
    {LimitStateBox::FactorPhi, "γφ'", "gphi", &PartialFactors::gammaPhi},
    {LimitStateBox::FactorCohesion, "γc'", "gc", &PartialFactors::gammaCohesion},
    {LimitStateBox::FactorUndrained, "γcu", "gcu", &PartialFactors::gammaUndrained},
    {LimitStateBox::FactorR, "γR", "gR", &PartialFactors::gammaR},
    {LimitStateBox::FactorG2Favourable, "γG2,fav", "gG2fav", &PartialFactors::gammaG2Favourable},
    {LimitStateBox::FactorRSliding, "γR,h", "gRh", &PartialFactors::gammaRSliding},
}};

inline std::span<const PartialFactorInfo> partialFactorTable() { return kPartialFactors; }

// The first seven, the ones of the file's factor list and of --factors (γG2,fav and γR,h came later
// and have keys and options of their own).
inline constexpr size_t kListedFactors = 7;
inline std::span<const PartialFactorInfo> listedPartialFactors() {
    return std::span(kPartialFactors).first(kListedFactors);
}

// The factor a box holds; null for a box of the actions or kh.
inline const PartialFactorInfo* partialFactorOfBox(LimitStateBox box) {
    for (const PartialFactorInfo& f : kPartialFactors)
        if (f.box == box) return &f;
    return nullptr;
}

}  // namespace terval
