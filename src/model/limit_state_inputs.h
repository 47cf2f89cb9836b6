#pragma once

#include <array>
#include <string>

namespace terval {

// The boxes of the limit-state window, in the order the window shows them.
enum class LimitStateBox {
    PermanentStructural,     // G1k
    PermanentNonStructural,  // G2k
    Variable,                // Qk
    SeismicCoefficient,      // kh
    FactorG1,                // γG1
    FactorG2,                // γG2
    FactorQ,                 // γQ
    FactorPhi,               // γφ'
    FactorCohesion,          // γc'
    FactorUndrained,         // γcu
    FactorR,                 // γR
};
inline constexpr int kLimitStateBoxes = 11;
inline constexpr int kLimitStateFactorBoxes = 7;

// The limit-state window's inputs as typed (the point as decimal separator), kept with the project
// so that they are saved, printed and reopened.
struct LimitStateInputs {
    std::string combination;  // the name files and the batch use ("ntc2018"); empty: no check
    // Texts of every box; the factor boxes hold the custom combination's values.
    std::array<std::string, kLimitStateBoxes> texts{"",  "",  "",  "",  "1", "1",
                                                    "1", "1", "1", "1", "1"};

    std::string& text(LimitStateBox box) { return texts[static_cast<int>(box)]; }
    const std::string& text(LimitStateBox box) const { return texts[static_cast<int>(box)]; }
    bool operator==(const LimitStateInputs&) const = default;
};

}  // namespace terval
