#pragma once

#include <optional>
#include <vector>

#include "model/footing_plan.h"
#include "model/grid_extent.h"
#include "model/limit_state_combinations.h"
#include "model/limit_state_run_values.h"

// What the limit-state check gives, cell by cell over the B x D table: the windows, the report and
// the outputs show it.
namespace terval {

// A cell passes when bearing, sliding and eccentricity all pass; otherwise it names the first that
// fails, in that order. Nd ≤ 0 fails before any: the base lifts.
enum class Verdict { NoValue, Passes, FailsBearing, FailsSliding, FailsEccentricity, FailsUplift };

inline bool fails(Verdict v) { return v != Verdict::NoValue && v != Verdict::Passes; }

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
    int governing = 0;      // the run that governs the cell, by its place in the result's runs
    double overburden = 0;  // q at the base the run used, t/m2
};

// The cells over the Qamm table's extent (GridResult).
struct LimitStateResult : GridResult<LimitStateCell> {
    // The combination checked, and what each of its runs (two for EC7 - DA1) shares: the design
    // soil of each layer and the rows' design actions before the footing's weight, kept with the
    // result so that its pages read them as the check used them.
    LimitStateCombination combination = LimitStateCombination::Ntc2018;
    std::vector<RunDesignValues> runs;
    std::optional<double> ed;  // the rows' design vertical action, kN (kN/m for the strip)
    // DA1: the second run's design vertical action.
    std::optional<double> secondEd;
    // Per depth, the index of the smallest width that passes.
    std::vector<std::optional<int>> smallestPassing;
    // DA1: the second run's cells before each is compared with the first's.
    std::vector<LimitStateCell> second;
    // Every run's own cells, by its place in `runs`; `cells` is their envelope.
    std::vector<std::vector<LimitStateCell>> runCells;
    // The inputs named their drainage conditions: the outputs show every run and the envelope.
    bool conditionsNamed = false;
};

}  // namespace terval
