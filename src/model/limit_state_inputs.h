#pragma once

#include <array>
#include <string>

#include "model/limit_state_actions.h"
#include "model/limit_state_sliding.h"

namespace terval {

// The boxes of the limit-state window besides the actions table, in the order the window shows
// them.
enum class LimitStateBox {
    SeismicCoefficient,  // kh
    FootingUnitWeight,   // γf, kN/m3
    Psi2,                // ψ2 of the seismic combination
    FactorG1,            // γG1
    FactorG2,            // γG2
    FactorQ,             // γQ
    FactorPhi,           // γφ'
    FactorCohesion,      // γc'
    FactorUndrained,     // γcu
    FactorR,             // γR
    FactorG2Favourable,  // γG2,fav
    FactorRSliding,      // γR,h
};
inline constexpr int kLimitStateBoxes = 12;
inline constexpr int kLimitStateFactorBoxes = 9;

// A cell of the actions table: a row (G1, G2, Q, E) and a component (N, H, M_B, M_L).
struct ActionCell {
    ActionRow row = ActionRow::PermanentStructural;
    ActionComponent component = ActionComponent::Vertical;
};

// The limit-state window's inputs as typed (the point as decimal separator), kept with the project
// so that they are saved, printed and reopened.
struct LimitStateInputs {
    std::string combination;  // the name files and the batch use ("ntc2018"); empty: no check
    // The drainage conditions checked, by name ("drained", "undrained", "both"); empty: the Qamm
    // table's alone, with its overburden and the choice's own combinations, as files saved before
    // the choice.
    std::string condition;
    // Texts of every box; the factor boxes hold the custom combination's values.
    std::array<std::string, kLimitStateBoxes> texts{"",  "20", "0.3", "1", "1", "1",
                                                    "1", "1",  "1",   "1", "1", "1"};
    // The actions table, row by row; an empty cell reads 0.
    std::array<std::string, kActionCells> actions{};
    HorizontalAlong along = HorizontalAlong::B;
    // Sliding: δd's rule, k as typed (δd = k φ'd), φ'cv,k of each layer as typed (degrees) and
    // whether water or air reaches the interface.
    BaseFriction friction = BaseFriction::Peak;
    std::string frictionFraction;
    std::array<std::string, kMaxLayers> criticalAngles{};
    bool interfaceWater = false;
    // The footing the report works out, chosen in the check's tables: "B_CM,D_CM" as the table's
    // headers show them; empty: the default (the smallest passing width at the smallest depth).
    std::string workedCell;

    std::string& text(LimitStateBox box) { return texts[static_cast<int>(box)]; }
    const std::string& text(LimitStateBox box) const { return texts[static_cast<int>(box)]; }
    static int placeOf(ActionCell c) {
        return static_cast<int>(c.row) * kActionComponents + static_cast<int>(c.component);
    }
    std::string& action(ActionCell c) { return actions[placeOf(c)]; }
    const std::string& action(ActionCell c) const { return actions[placeOf(c)]; }
    bool operator==(const LimitStateInputs&) const = default;
};

}  // namespace terval
