#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/sweep_result.h"

// What the limit-state check gives, cell by cell over the B x D table: the windows, the report and
// the outputs show it.
namespace terval {

// Standard gravity: t/m2 to kPa.
inline constexpr double kKilopascalsPerTonnePerSquareMetre = 9.80665;

enum class Verdict { NoValue, Passes, Fails };

// The limit-state values of one cell. A value the cell cannot give is left empty.
struct LimitStateCell {
    std::optional<float> qlim;           // t/m2
    std::optional<double> qlimKpa;       // qlim × 9.80665, kPa
    std::optional<double> qRd;           // kPa
    double area = 0;                     // A′, m2 (m2 per metre for the strip)
    std::optional<double> rd;            // kN (kN/m for the strip)
    std::optional<double> ed;            // kN, with actions
    std::optional<double> utilisation;   // Ed / Rd, with actions and Rd > 0
    Verdict verdict = Verdict::NoValue;  // Ed ≤ Rd, with actions
};

struct LimitStateResult {
    int widths = 0, depths = 0;  // as the Qamm table computes them
    std::optional<double> ed;    // Ed, kN (kN/m for the strip), with actions
    // Cells by depth, then by increasing width: cell(k, n) = cells[n * widths + k].
    std::vector<LimitStateCell> cells;
    // Per depth, the index of the smallest width that passes.
    std::vector<std::optional<int>> smallestPassing;
    // The sweep on the design soil; kept so that a run on the same result allocates nothing.
    SweepResult design;

    const LimitStateCell& cell(int k, int n) const {
        return cells[static_cast<size_t>(n) * widths + k];
    }
    std::span<const LimitStateCell> row(int n) const {
        return {cells.data() + static_cast<size_t>(n) * widths, static_cast<size_t>(widths)};
    }
};

}  // namespace terval
