#pragma once

#include <optional>
#include <span>
#include <vector>

// What the limit-state check gives, cell by cell over the B x D table: the windows, the report and
// the outputs show it.
namespace terval {

// Standard gravity: t/m2 to kPa.
inline constexpr double kKilopascalsPerTonnePerSquareMetre = 9.80665;

// A cell passes when bearing, sliding and eccentricity all pass; otherwise it names the first that
// fails, in that order.
enum class Verdict { NoValue, Passes, FailsBearing, FailsSliding, FailsEccentricity };

inline bool fails(Verdict v) { return v != Verdict::NoValue && v != Verdict::Passes; }

// Where the resultant of a cell's design actions leaves the base (EN 1997-1 §6.5.4): eB ≥ B/2 (the
// circle's e ≥ B/2, or Nd ≤ 0 under a moment: the resultant at infinity), or eL ≥ L/2. The base
// then has no effective area: A′ = 0 and Rd = 0, whatever the formula reads from B′ ≤ 0.
enum class OutsideBase { No, AcrossB, AlongL };

// The design actions of one cell (kN and m; per metre for the strip).
struct CellDesignActions {
    double weight = 0;         // Wk = γf · D · plan area
    double vertical = 0;       // Nd, the footing's weight included
    double horizontal = 0;     // Hd, its magnitude
    double momentB = 0;        // MB,d
    double momentL = 0;        // ML,d
    double favourable = 0;     // Nfav: the vertical load that resists sliding
    double eccentricityB = 0;  // eB = MB,d / Nd
    double eccentricityL = 0;  // eL = ML,d / Nd
    // Nd = 0 under a moment: the resultant is at infinity, eB and eL are left 0 and the cell
    // fails the eccentricity limit.
    bool noResultant = false;
};

// The limit-state values of one cell. A value the cell cannot give is left empty.
struct LimitStateCell {
    std::optional<float> qlim;                 // t/m2
    std::optional<double> qlimKpa;             // qlim × 9.80665, kPa
    std::optional<double> qRd;                 // kPa
    double area = 0;                           // A′, m2 (m2 per metre for the strip)
    std::optional<double> rd;                  // kN (kN/m for the strip)
    std::optional<double> ed;                  // the rows' design vertical action, weight apart, kN
    std::optional<CellDesignActions> actions;  // with actions
    float reducedWidth = 0, reducedLength = 0;  // B′, L′ the resistance was computed with, m
    OutsideBase outsideBase = OutsideBase::No;  // with actions; no qlim, qRd or Nd / Rd then
    std::optional<double> utilisation;          // bearing: Nd / Rd, with actions and Rd > 0
    std::optional<double> slidingResistance;    // Rh,d, kN, with actions and a horizontal one
    std::optional<double> slidingUtilisation;   // Hd / Rh,d, with Rh,d > 0
    double baseFriction = 0;                    // δd, degrees (drained sliding)
    bool bearingPasses = false, slidingPasses = false, eccentricityPasses = false;
    Verdict verdict = Verdict::NoValue;  // with actions
    int governing = 0;  // the run of a two-run choice (DA1) that governs the cell: 0 or 1
};

struct LimitStateResult {
    int widths = 0, depths = 0;  // as the Qamm table computes them
    std::optional<double> ed;    // the rows' design vertical action, kN (kN/m for the strip)
    // DA1: the second run's design vertical action.
    std::optional<double> secondEd;
    // Cells by depth, then by increasing width: cell(k, n) = cells[n * widths + k].
    std::vector<LimitStateCell> cells;
    // Per depth, the index of the smallest width that passes.
    std::vector<std::optional<int>> smallestPassing;
    // DA1: the second run's cells before each is compared with the first's.
    std::vector<LimitStateCell> second;

    const LimitStateCell& cell(int k, int n) const {
        return cells[static_cast<size_t>(n) * widths + k];
    }
    std::span<const LimitStateCell> row(int n) const {
        return {cells.data() + static_cast<size_t>(n) * widths, static_cast<size_t>(widths)};
    }
};

}  // namespace terval
