/*
 * Runs the project's limit-state check. limitStateCheckRefusal screens the inputs first.
 * runLimitStateCheckOf then computes each run of limitStateRunsOf on its own table inputs, in
 * parallel through runEach, and merges the runs' cells into one envelope. It fills the result with
 * the design actions, the smallest passing width of each depth and each run's design values.
 * workedCellOf and singleRunOf read that result back, relying on each cell's governing index
 * naming the run it came from.
 */
#include "project/limit_state/project_check.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "model/method_table.h"
#include "project/limit_state/entry_rules.h"
#include "project/limit_state/run_design_values.h"
#include "project/limit_state/sliding_text.h"
#include "project/sweep/state_inputs.h"

namespace terval {

namespace {

bool takesInclination(MethodCode method) {
    const MethodRow& row = methodRow(method);
    return row.loadByAngle || row.inclinedLoadB || row.inclinedLoadL;
}

// work(0) ... work(count - 1) over the machine's cores; each index once. An exception of any
// is thrown again once all are done.
void runEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    // hardware_concurrency may report 0, so at least one core is assumed; workers never exceeds
    // count, so a count of 0 starts no helper and loop returns at once.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min(count, cores);
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto loop = [&] {
        // Each thread claims the next index from the shared atomic counter, so each index below
        // count runs on exactly one thread; for example, 3 runs on 8 cores give 3 workers.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                // Only the first exception is kept and later ones are dropped; a failing index
                // does not stop its thread from claiming the remaining ones.
                const std::lock_guard<std::mutex> lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    {
        // The calling thread runs loop too, so only workers - 1 helpers start; leaving this block
        // joins every jthread before failure is read.
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < workers; ++t) helpers.emplace_back(loop);
        loop();
    }
    if (failure) std::rethrow_exception(failure);
}

// Each cell the governing run's: the runs compared in order, a later one taking the cell only
// where it governs the one kept so far (secondGoverns), so that ties stay with the first.
void envelopeOf(std::vector<std::vector<LimitStateCell>>& runCells,
                std::vector<LimitStateCell>& cells) {
    // Requires runCells to be non-empty, with every run holding as many cells as the first; the
    // first run's cells are the starting envelope.
    cells = runCells.front();
    for (std::size_t r = 1; r < runCells.size(); ++r) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (secondGoverns(cells[i], runCells[r][i])) cells[i] = runCells[r][i];
        }
    }
}

void smallestPassingOf(LimitStateResult& result) {
    // One entry per depth row, sized before the loop so that indexing by n stays in range.
    result.smallestPassing.assign(static_cast<size_t>(result.depths), std::nullopt);
    for (int n = 0; n < result.depths; ++n)
        result.smallestPassing[n] = smallestPassingWidth(result.row(n));
}

std::optional<double> edOf(const LimitStateSettings& run) {
    // A run without an actions table has no design action.
    return run.actions ? designAction(*run.actions, run) : std::nullopt;
}

}  // namespace

const char* limitStateCheckRefusal(const LimitStateInputs& inputs, MethodCode method,
                                   int layerCount) {
    // The runs screened here are listed for Drainage::Drained, whatever drainage the table was
    // computed with.
    const std::vector<LimitStateSettings> runs = limitStateRunsOf(inputs, Drainage::Drained);
    for (const LimitStateSettings& run : runs) {
        if (const char* problem = limit_state_entry::factorsProblem(run.factors)) return problem;
        // A run without actions has nothing horizontal to refuse, and a method that takes
        // inclination accepts horizontal actions, so for both only the factors are checked.
        if (!run.actions || takesInclination(method)) continue;
        const std::optional<CellDesignActions> d =
            designActionsOf(*run.actions, run, 0, actionsPerMetre(method));
        // The footing's own inertia kh Wk is a horizontal action of every cell that weighs.
        const bool inertia = run.seismic && run.kh > 0 && run.footingUnitWeight > 0;
        // Either a horizontal design action or the seismic inertia of a weighing footing refuses a
        // method without inclination.
        if ((d && d->horizontal > 0) || inertia)
            return limit_state_entry::kMethodTakesNoInclination;
    }
    // The sliding rules are checked only once every run has passed the checks above.
    return frictionRefusal(inputs, layerCount);
}

SweepInputs runTableInputsOf(const SweepInputs& base,
                             const std::array<SoilLayer, kMaxLayers>& layers,
                             const LimitStateSettings& run, bool conditionNamed) {
    // Without a named condition, every run shares the base table inputs unchanged.
    if (!conditionNamed) return base;
    SweepInputs in = base;
    in.Check = run.key.condition;
    // Each layer is re-read for the run's drainage, so a drained run and an undrained run of one
    // check read different strength sets from the same layers.
    for (size_t i = 0; i < layers.size(); ++i) in.Layers[i] = layerAsChecked(layers[i], in.Check);
    return in;
}

bool runLimitStateCheckOf(const LimitStateInputs& inputs, const SweepInputs& base,
                          const std::array<SoilLayer, kMaxLayers>& layers, const GridExtent& extent,
                          LimitStateResult& result) {
    const std::optional<LimitStateCombination> combination = chosenCombination(inputs);
    // A missing combination or any refusal returns before any run is computed, leaving result
    // untouched.
    if (!combination || limitStateCheckRefusal(inputs, base.Method, base.LayerCount)) return false;
    const std::vector<LimitStateSettings> runs = limitStateRunsOf(inputs, base.Check);
    const bool named = chosenCondition(inputs).has_value();
    std::vector<LimitStateResult> each(runs.size());
    // Each run writes only its own each[i], so the threads share no output; runLimitStateCheck
    // receives a span holding that one run.
    runEach(runs.size(), [&](std::size_t i) {
        runLimitStateCheck(runTableInputsOf(base, layers, runs[i], named),
                           std::span<const LimitStateSettings>(&runs[i], 1), each[i]);
    });
    // Starts from an empty result, so no field of an earlier check survives; the grid size is
    // taken from the first run.
    result = LimitStateResult{};
    result.widths = each.front().widths;
    result.depths = each.front().depths;
    for (size_t r = 0; r < each.size(); ++r) {
        // Each cell is tagged with its run index before the cells are moved, so the envelope's
        // cells keep the run that governs them; workedCellOf reads that index back.
        for (LimitStateCell& cell : each[r].cells) cell.governing = static_cast<int>(r);
        result.runCells.push_back(std::move(each[r].cells));
    }
    envelopeOf(result.runCells, result.cells);
    // ed holds the first run's design action, and secondEd and second hold the second run's; any
    // later run appears only in runCells and runs.
    result.ed = edOf(runs.front());
    if (runs.size() > 1) {
        result.secondEd = edOf(runs[1]);
        result.second = result.runCells[1];
    }
    smallestPassingOf(result);
    result.extent = extent;
    result.combination = *combination;
    result.runs = runDesignValuesOf(inputs, base, layers);
    result.conditionsNamed = named;
    return true;
}

bool runProjectLimitStateCheck(const ProjectState& state, LimitStateResult& result) {
    // There is nothing to check before the table has rows, or when its extent does not fit the
    // grids.
    if (!tableFitsGrids(state.Result.Extent.size) || state.Result.GridRows <= 0) return false;
    return runLimitStateCheckOf(state.LimitState, sweepInputsOf(state), state.Layers,
                                state.Result.Extent, result);
}

std::optional<WorkedFooting> workedCellOf(const LimitStateInputs& inputs, const SweepInputs& base,
                                          const std::array<SoilLayer, kMaxLayers>& layers,
                                          const LimitStateResult& result, int k, int n) {
    // Indices outside the table give no worked footing rather than reading past the cells.
    if (k < 0 || n < 0 || k >= result.widths || n >= result.depths) return std::nullopt;
    const std::vector<LimitStateSettings> runs = limitStateRunsOf(inputs, base.Check);
    const size_t run = static_cast<size_t>(result.cell(k, n).governing);
    // A governing index beyond the runs now listed falls back to run 0, as when the inputs give
    // fewer runs than the result was computed with.
    const LimitStateSettings& settings = runs[run < runs.size() ? run : 0];
    return workedLimitStateCell(
        runTableInputsOf(base, layers, settings, chosenCondition(inputs).has_value()), settings, k,
        n);
}

LimitStateResult singleRunOf(const LimitStateResult& result, int run) {
    // A run outside runCells gives back the whole envelope unchanged.
    if (run < 0 || static_cast<size_t>(run) >= result.runCells.size()) return result;
    LimitStateResult one;
    one.extent = result.extent;
    one.widths = result.widths;
    one.depths = result.depths;
    one.cells = result.runCells[run];
    one.combination = result.combination;
    // The design values are taken only when runs holds an entry for this run; otherwise ed stays
    // empty and the envelope's combination is kept.
    if (static_cast<size_t>(run) < result.runs.size()) {
        one.runs = {result.runs[run]};
        one.ed = result.runs[run].ed;
        one.combination = result.runs[run].settings.key.combination;
    }
    // The lone run governs every cell, so each index is reset to 0 to match the single entry in
    // one.runs.
    for (LimitStateCell& cell : one.cells) cell.governing = 0;
    smallestPassingOf(one);
    return one;
}

}  // namespace terval
