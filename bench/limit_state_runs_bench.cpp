// The limit-state check of the largest table the grids hold, both drainage conditions and NTC 2018
// static + SLV: four runs spread over the cores, against one run alone.
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/limit_state/check_sweep.h"
#include "model/project_state.h"
#include "project/limit_state/actions_text.h"
#include "project/limit_state/project_check.h"
#include "project/sweep/state_inputs.h"
#include "project/sweep/state_sweep.h"

namespace {

// 201 widths (100 to 2100 cm by 10) by 199 depths (50 to 2030 cm by 10), ten layers with c', φ'
// and cu, water at 3 m, Vesic, B along 30 m, NTC 2018 with kh 0.1 and both conditions.
terval::ProjectState runsBenchState() {
    terval::ProjectState s;
    s.MethodCode = terval::MethodCode::Vesic;
    s.Selections.check = terval::Drainage::Drained;
    s.Selections.waterTablePresent = true;
    s.Selections.waterDepthText = "300";
    s.Selections.widthMinText = "100";
    s.Selections.widthMaxText = "2100";
    s.Selections.widthStepText = "10";
    s.Selections.lengthText = "3000";
    s.Selections.depthMinText = "50";
    s.WidthB = 1.0f;
    s.WidthMax = 21.0f;
    s.WidthStep = 0.1f;
    s.LengthL = 30.0f;
    s.DepthD = 0.5f;
    s.DepthMax = 20.3f;
    s.DepthStep = 0.1f;
    s.SafetyFactorX10 = 30;
    s.LayerCount = terval::kMaxLayers;
    for (int i = 0; i < terval::kMaxLayers; ++i)
        s.Layers[i] =
            terval::SoilLayer{i == terval::kMaxLayers - 1 ? terval::kUnbounded : 1.5 * (i + 1),
                              0.5 + 0.2 * i, 24.0 + i, 1.7 + 0.03 * i, 4.0 + i};
    terval::RunSweep(s);
    s.LimitState.combination = "ntc2018";
    s.LimitState.condition = "both";
    s.LimitState.text(terval::LimitStateBox::SeismicCoefficient) = "0.1";
    terval::applyActionsText(s.LimitState, "g1=3000,200,400,0;g2=500;q=1500,150,300,0");
    return s;
}

void BM_LimitStateAllRuns(benchmark::State& bench) {
    const terval::ProjectState state = runsBenchState();
    terval::LimitStateResult result;
    for (auto _ : bench) {
        if (!terval::runProjectLimitStateCheck(state, result)) {
            bench.SkipWithError("the check did not run");
            return;
        }
    }
    bench.counters["runs"] = static_cast<double>(result.runCells.size());
    bench.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}
BENCHMARK(BM_LimitStateAllRuns)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first run (long term, A1+M1+R3) alone.
void BM_LimitStateOneRun(benchmark::State& bench) {
    const terval::ProjectState state = runsBenchState();
    const std::vector<terval::LimitStateSettings> runs =
        terval::limitStateRunsOf(state.LimitState, terval::Drainage::Drained);
    const terval::SweepInputs in =
        terval::runTableInputsOf(terval::sweepInputsOf(state), state.Layers, runs.front(), true);
    for (auto _ : bench) benchmark::DoNotOptimize(terval::runLimitStateCheck(in, runs.front()));
}
BENCHMARK(BM_LimitStateOneRun)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
