#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

// The combinations of partial factors of the limit-state check (NTC 2018 Tab. 6.2.I, 6.2.II and
// 6.4.I; EN 1997-1 Annex A): names are kept character for character as files and the batch
// write them.
namespace terval {

enum class LimitStateCombination {
    Ntc2018,
    Ntc2018Seismic,
    Ec7Da1,  // both combinations of DA1, the governing one per cell
    Ec7Da1Comb1,
    Ec7Da1Comb2,
    Ec7Da2,
    Ec7Da3,
    Custom,
};

// Partial factors: on the actions (G1, G2, Q), on the soil (tan φ', c', cu), on the bearing
// resistance, on G2 where it is favourable (the vertical load that resists sliding) and on the
// sliding resistance.
struct PartialFactors {
    double gammaG1 = 1, gammaG2 = 1, gammaQ = 1;
    double gammaPhi = 1, gammaCohesion = 1, gammaUndrained = 1;
    double gammaR = 1;
    double gammaG2Favourable = 1, gammaRSliding = 1;

    friend bool operator==(const PartialFactors&, const PartialFactors&) = default;
};

struct CombinationInfo {
    LimitStateCombination id;
    const char* name;        // batch option and file value
    PartialFactors factors;  // for Custom, the values its boxes start from
    bool seismic;            // the actions typed are the seismic combination's, kh applies
    bool userTyped;          // the factors come from the user's boxes
    bool both;               // runs the two combinations of DA1 and keeps the governing one
};

namespace detail {
using C = LimitStateCombination;
// name, {γG1, γG2, γQ, γφ', γc', γcu, γR, γG2,fav, γR,h}, seismic, typed by the user, both of DA1.
// γR,h on sliding: NTC 2018 Tab. 6.4.I and 7.11.II (1.1); EN 1997-1 Annex A Tab. A.5 (R1 1.0,
// R2 1.1, R3 1.0). A favourable G2 takes 0.8 in NTC 2018 Tab. 6.2.I, 1.0 in EN 1997-1 Tab. A.3.
// The seismic combination takes every action at 1 (NTC 2018 §2.5.3 eq. 2.5.5), a favourable G2
// too, and its resistances from Tab. 7.11.II (§7.11.5.3.1).
// clang-format off
inline constexpr std::array<CombinationInfo, 8> kCombinations{{
    {C::Ntc2018, "ntc2018", {1.3, 1.5, 1.5, 1.0, 1.0, 1.0, 2.3, 0.8, 1.1}, false, false, false},
    {C::Ntc2018Seismic, "ntc2018-seismic", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 2.3, 1.0, 1.1}, true, false, false},
    // DA1 as one choice: its own factors are never used, each of its two runs takes its own.
    {C::Ec7Da1, "ec7-da1", {1.35, 1.35, 1.5, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, false, false, true},
    {C::Ec7Da1Comb1, "ec7-da1-1", {1.35, 1.35, 1.5, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, false, false, false},
    {C::Ec7Da1Comb2, "ec7-da1-2", {1.0, 1.0, 1.3, 1.25, 1.25, 1.4, 1.0, 1.0, 1.0}, false, false, false},
    {C::Ec7Da2, "ec7-da2", {1.35, 1.35, 1.5, 1.0, 1.0, 1.0, 1.4, 1.0, 1.1}, false, false, false},
    {C::Ec7Da3, "ec7-da3", {1.35, 1.35, 1.5, 1.25, 1.25, 1.4, 1.0, 1.0, 1.0}, false, false, false},
    // The custom boxes start from 1.
    {C::Custom, "custom", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, false, true, false},
}};
// clang-format on
}  // namespace detail

// Every combination, in the order the window lists them.
inline std::span<const CombinationInfo> limitStateCombinations() { return detail::kCombinations; }

inline const CombinationInfo& combinationInfoOf(LimitStateCombination c) {
    for (const CombinationInfo& info : detail::kCombinations) {
        if (info.id == c) return info;
    }
    return detail::kCombinations.front();
}

// The combination of a name as the batch and the files write it ("ec7-da1-2"); nothing for an
// unknown name.
inline std::optional<LimitStateCombination> combinationByName(std::string_view name) {
    for (const CombinationInfo& info : detail::kCombinations) {
        if (name == info.name) return info.id;
    }
    return std::nullopt;
}

// The single combinations a choice runs: both of DA1 for DA1, the choice itself otherwise.
inline std::span<const LimitStateCombination> combinationRuns(LimitStateCombination c) {
    using C = LimitStateCombination;
    // Every combination once, DA1's two after it, so that each run list is a slice of this.
    static constexpr std::array<C, 9> kRuns{C::Ntc2018,     C::Ntc2018Seismic, C::Ec7Da1,
                                            C::Ec7Da1Comb1, C::Ec7Da1Comb2,    C::Ec7Da2,
                                            C::Ec7Da3,      C::Custom,         C::Ec7Da1Comb1};
    if (c == C::Ec7Da1) return std::span(kRuns).subspan(3, 2);
    for (size_t i = 0; i < kRuns.size(); ++i)
        if (kRuns[i] == c) return std::span(kRuns).subspan(i, 1);
    return std::span(kRuns).first(1);
}

// The factors a check uses: the table's, or the user's for Custom.
inline PartialFactors factorsInUse(LimitStateCombination c, const PartialFactors& typed) {
    const CombinationInfo& info = combinationInfoOf(c);
    return info.userTyped ? typed : info.factors;
}

}  // namespace terval
