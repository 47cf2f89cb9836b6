#pragma once

#include <array>
#include <cstddef>

// The characteristic actions of the limit-state check at the centre of the footing's base: one row
// per kind of action, four components each. Per metre of footing (kN/m, kNm/m) for the strip.
namespace terval {

enum class ActionRow {
    PermanentStructural,     // G1
    PermanentNonStructural,  // G2
    Variable,                // Q
    Seismic,                 // E, read in the seismic combination only
};
inline constexpr int kActionRows = 4;

enum class ActionComponent {
    Vertical,    // N, kN
    Horizontal,  // H, kN
    MomentB,     // M_B, kNm: moves the load along B
    MomentL,     // M_L, kNm: moves the load along L
};
inline constexpr int kActionComponents = 4;
// The cells of the actions table, row by row.
inline constexpr std::size_t kActionCells = std::size_t{kActionRows} * kActionComponents;

struct ActionValues {
    std::array<double, kActionComponents> of{};  // by ActionComponent

    double& operator[](ActionComponent c) { return of[static_cast<int>(c)]; }
    double operator[](ActionComponent c) const { return of[static_cast<int>(c)]; }
    friend bool operator==(const ActionValues&, const ActionValues&) = default;
};

struct CharacteristicActions {
    std::array<ActionValues, kActionRows> rows{};  // by ActionRow

    ActionValues& operator[](ActionRow r) { return rows[static_cast<int>(r)]; }
    const ActionValues& operator[](ActionRow r) const { return rows[static_cast<int>(r)]; }
    friend bool operator==(const CharacteristicActions&, const CharacteristicActions&) = default;
};

// The side the horizontal action is parallel to.
enum class HorizontalAlong { B, L };

}  // namespace terval
