// The sweep on the largest table the grids hold, against a bare loop over the same cells.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "common/number_math.h"
#include "engine/averaging.h"
#include "engine/factor_formulas.h"
#include "engine/limit_state/check_sweep.h"
#include "engine/overburden.h"
#include "engine/settlement/settlement_sweep.h"
#include "project/sweep/state_sweep.h"

namespace {

using namespace terval;

// Pairs the foundation method with the drainage condition, both picked from a benchmark's two
// arguments.
struct MethodCheck {
    MethodCode method;
    Drainage check;
};

// Maps the first argument to an index into the methods below and the second to the drainage: for
// example Args {5, 1} gives Vesic, undrained. The first argument must be 0 to 6, which
// methodCheckArgs keeps to.
MethodCheck methodCheck(const benchmark::State& st) {
    // The order of this array sets what each first argument means; index 6 is Ec7AnnexD.
    constexpr MethodCode methods[] = {MethodCode::TerzaghiStrip,    MethodCode::TerzaghiSquare,
                                      MethodCode::TerzaghiCircular, MethodCode::Meyerhof,
                                      MethodCode::BrinchHansen,     MethodCode::Vesic,
                                      MethodCode::Ec7AnnexD};
    return {methods[st.range(0)], st.range(1) == 0 ? Drainage::Drained : Drainage::Undrained};
}

// 201 widths (10 to 2010 cm by 10) by 199 depths (0 to 1980 cm by 10), ten layers, the water
// table at 5 m, inside the zones of most cells; inclined loads where the method takes one.
void setUpMaximal(ProjectState& s, MethodCheck mc) {
    // Each range is set twice, as text in centimetres and as a field in metres, with matching
    // values: widthMinText "10" goes with WidthB 0.1.
    s.MethodCode = mc.method;
    OptionSelections& sel = s.Selections;
    sel.check = mc.check;
    sel.widthMinText = "10";
    sel.widthMaxText = "2010";
    sel.widthStepText = "10";
    sel.lengthText = "2500";
    sel.depthMinText = "0";
    sel.waterTablePresent = true;
    sel.waterDepthText = "500";
    s.WidthB = 0.1f;
    s.WidthMax = 20.1f;
    s.WidthStep = 0.1f;
    s.LengthL = 25.0f;
    s.DepthD = 0.0f;
    s.DepthMax = 19.8f;
    s.DepthStep = 0.1f;
    s.SafetyFactorX10 = 30;
    // These are in metres and reduce the footing to B − 2eB and L − 2eL. At the first width that
    // gives 0.1 − 0.04 = 0.06 m.
    s.EccentricityB = 0.02;
    s.EccentricityL = 0.05;
    s.LayerCount = kMaxLayers;
    const bool drained = mc.check == Drainage::Drained;
    // Layer i ends at 1 + i m, so the bottoms run 1 to 9 m and the last layer is unbounded. The
    // third value is 24 + i in a drained check and 0 in an undrained one.
    for (int i = 0; i < kMaxLayers; ++i) {
        s.Layers[i] = SoilLayer{i + 1 < kMaxLayers ? 1.0 + i : kUnbounded, 0.5 + 0.3 * i,
                                drained ? 24.0 + i : 0.0, 1.7 + 0.05 * i};
    }
    // Meyerhof takes an inclined load along L at 10°. Brinch Hansen (along L) and Vesic (along B)
    // take V 500, H 50 with slope and base tilt 5°. Every other method, Ec7AnnexD included, keeps
    // a vertical load.
    switch (mc.method) {
        case MethodCode::Meyerhof:
            sel.load = LoadOption::InclinedL;
            s.LoadAngle = 10;
            break;
        case MethodCode::BrinchHansen:
        case MethodCode::Vesic:
            sel.load =
                mc.method == MethodCode::Vesic ? LoadOption::InclinedB : LoadOption::InclinedL;
            s.LoadVertical = 500;
            s.LoadHorizontal = 50;
            s.SlopeAngle = 5;
            s.BaseTiltAngle = 5;
            break;
        default:
            sel.load = LoadOption::Vertical;
            break;
    }
}

void BM_SweepMaximal(benchmark::State& st) {
    auto s = std::make_unique<ProjectState>();
    setUpMaximal(*s, methodCheck(st));
    const SweepInputs inputs = sweepInputsOf(*s);
    const TableSize size = computeTableSize(inputs);
    // Confirms that these ranges still yield the full 201 by 199 grid.
    if (size.widths != kMaxWidths || size.depths != kMaxDepths) st.SkipWithError("not maximal");
    auto result = std::make_unique<SweepResult>();
    for (auto _ : st) {
        RunSweep(inputs, *result);
        benchmark::DoNotOptimize(result->QammMax);
    }
    // The iteration count times the cells, flagged as a rate, reports cells per second.
    st.counters["cells"] =
        benchmark::Counter(static_cast<double>(st.iterations()) * kMaxWidths * kMaxDepths,
                           benchmark::Counter::kIsRate);
}

// The same cells with plain local values: no state record, no grids.
void BM_BareCellsMaximal(benchmark::State& st) {
    const MethodCheck mc = methodCheck(st);
    auto s = std::make_unique<ProjectState>();
    setUpMaximal(*s, mc);
    const std::array<SoilLayer, kMaxLayers> layers = s->Layers;
    // The profile points at the local copy of the layers made just above.
    const SoilProfile soil{kMaxLayers, &layers, waterDepthOf(s->Selections)};
    // Read back from the texts and divided by 100 to get metres: "10" becomes 0.1 m and "2500"
    // becomes 25 m.
    const float bMin = single(leadingNumber(s->Selections.widthMinText) / 100);
    const float length = single(leadingNumber(s->Selections.lengthText) / 100);
    const float bStep = s->WidthStep, dStep = s->DepthStep;
    const double eB = s->EccentricityB, eL = s->EccentricityL;
    // With SafetyFactorX10 at 30 this gives a factor of 3.
    const double fs = s->SafetyFactorX10 / 10;

    // Fields that hold for every cell are set once here; the per-cell fields are filled inside the
    // loop.
    CellConditions in;
    in.method = mc.method;
    in.check = mc.check;
    in.load = s->Selections.load;
    in.eccentricityB = eB;
    in.loadAngle = s->LoadAngle;
    in.loadVertical = s->LoadVertical;
    in.loadHorizontal = s->LoadHorizontal;
    in.slopeAngle = s->SlopeAngle;
    in.baseTiltAngle = s->BaseTiltAngle;

    // Scratch arrays for the overburden and zone routines, made once outside the timed loop and
    // reused for every cell.
    std::array<double, kMaxLayers> weight{}, share{}, part{}, wc{}, wp{}, wg{};
    double meanGamma = 0;
    OverburdenWork overburdenWork{weight, share, meanGamma};
    ZoneWork zoneWork{part, wc, wp, wg};
    CellFactors f;

    // The minimum starts at 10000 so the first value lowers it. Both are reset on each iteration,
    // so the values compared afterwards come from a single pass.
    float qammMax = 0, qammMin = 10000;
    for (auto _ : st) {
        qammMax = 0;
        qammMin = 10000;
        double sum = 0;
        float depth = s->DepthD;
        for (int n = 0; n < kMaxDepths; ++n) {
            // The reduced length does not depend on the cell; with eL 0.05 it is 25 − 0.1 = 24.9
            // m.
            const float reducedL = single(length - 2 * eL);
            // The overburden depends only on depth, so it is computed once per row of 201 widths.
            const OverburdenAtDepth ob = computeOverburdenAt(depth, soil, overburdenWork);
            float width = bMin;
            for (int k = 0; k < kMaxWidths; ++k) {
                const float reducedB = single(width - 2 * eB);
                const SoilAverages avg =
                    averageOverZone(depth, reducedB, ob.phiAtFoundation, soil, zoneWork);
                in.phi = avg.phi;
                in.cohesion = avg.cohesion;
                in.widthB = reducedB;
                in.lengthL = reducedL;
                in.depthD = depth;
                // A cell whose factors are refused adds nothing to the sum, the maximum or the
                // minimum.
                if (computeCellFactors(in, f)) {
                    const float v =
                        single(qammTimesSafetyFactor(mc.method, mc.check, avg.cohesion, avg.gamma,
                                                     ob.overburden, reducedB, f) /
                               fs);
                    if (v > qammMax) qammMax = v;
                    if (qammMin > v) qammMin = v;
                    // The rounded values are summed so that the work on every cell has an observed
                    // result.
                    sum += single(roundSingleToDecimals(v, 2));
                }
                // The next width is rebuilt from the reduced one: 0.06 + 0.04 + 0.1 gives 0.2 m.
                width = single(reducedB + 2 * eB + bStep);
            }
            // The step is added in double, then the result is made single precision again.
            depth = single(depth + static_cast<double>(dStep));
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(qammMax);
        benchmark::DoNotOptimize(qammMin);
    }
    // The bare loop must compute what the sweep computes, or the comparison means nothing.
    RunSweep(*s);
    if (s->Result.QammMax != qammMax || s->Result.QammMin != qammMin)
        st.SkipWithError("differs from RunSweep");
    st.counters["cells"] =
        benchmark::Counter(static_cast<double>(st.iterations()) * kMaxWidths * kMaxDepths,
                           benchmark::Counter::kIsRate);
}

// The settlements of the largest table, on the sweep's result (Qamm as the service pressure):
// ten layers from E 10 MPa, ν 0.3, Eed from E and ν; the zones reach through the water table.
void BM_SettlementsMaximal(benchmark::State& st) {
    auto s = std::make_unique<ProjectState>();
    setUpMaximal(*s, methodCheck(st));
    const SweepInputs inputs = sweepInputsOf(*s);
    auto sweep = std::make_unique<SweepResult>();
    // The sweep runs once outside the timed loop, so only the settlements are timed.
    RunSweep(inputs, *sweep);
    SettlementSettings settings;
    for (int i = 0; i < kMaxLayers; ++i) {
        // E runs from 10 to 55 MPa across the layers, with ν fixed at 0.3. The Eed formula gives
        // 10·0.7/(1.3·0.4) ≈ 13.46 for the first layer.
        const double e = 10 + 5 * i, nu = 0.3;
        settings.layers[i] = {e, nu, e * (1 - nu) / ((1 + nu) * (1 - 2 * nu))};
    }
    SettlementResult result;
    for (auto _ : st) {
        runSettlements(inputs, *sweep, settings, result);
        benchmark::DoNotOptimize(result.cells.data());
    }
    int values = 0;
    for (const SettlementCell& c : result.cells) values += c.hasValue ? 1 : 0;
    // If no cell has a value, the run measured nothing useful, so it is skipped.
    if (values == 0) st.SkipWithError("no cell settled");
    st.counters["cells"] =
        benchmark::Counter(static_cast<double>(st.iterations()) * kMaxWidths * kMaxDepths,
                           benchmark::Counter::kIsRate);
}

// The limit-state check of the largest table under ntc2018: every cell's design actions (the
// footing's weight grows with B and D), eccentricity, inclination where the method takes one,
// bearing and sliding.
void BM_LimitStateCheckMaximal(benchmark::State& st) {
    auto s = std::make_unique<ProjectState>();
    const MethodCheck mc = methodCheck(st);
    setUpMaximal(*s, mc);
    const SweepInputs inputs = sweepInputsOf(*s);
    LimitStateSettings settings;
    // Uses the partial factors of the ntc2018 combination.
    settings.factors = combinationInfoOf(LimitStateCombination::Ntc2018).factors;
    CharacteristicActions actions;
    // Terzaghi's formulas take no inclination: the check refuses a horizontal action there.
    const bool inclination = mc.method == MethodCode::Meyerhof ||
                             mc.method == MethodCode::BrinchHansen ||
                             mc.method == MethodCode::Vesic || mc.method == MethodCode::Ec7AnnexD;
    // The second value of each action is set to zero for methods without inclination, which the
    // check would otherwise refuse.
    actions[ActionRow::PermanentStructural].of = {2000, inclination ? 200.0 : 0.0, 150, 80};
    actions[ActionRow::Variable].of = {800, inclination ? 50.0 : 0.0, 0, 0};
    settings.actions = actions;
    LimitStateResult result;
    for (auto _ : st) {
        // A span of a single settings value makes this one run of the check.
        runLimitStateCheck(inputs, std::span<const LimitStateSettings>(&settings, 1), result);
        benchmark::DoNotOptimize(result.cells.data());
    }
    if (result.widths != kMaxWidths || result.depths != kMaxDepths) st.SkipWithError("not maximal");
    st.counters["cells"] =
        benchmark::Counter(static_cast<double>(st.iterations()) * kMaxWidths * kMaxDepths,
                           benchmark::Counter::kIsRate);
}

// Yields 7 methods by 2 drainage conditions, 14 argument pairs in all, labelled by name in the
// output.
void methodCheckArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"method", "undrained"});
    for (int m = 0; m < 7; ++m) {
        for (int c = 0; c < 2; ++c) b->Args({m, c});
    }
    b->Unit(benchmark::kMillisecond);
}

// Each of the four benchmarks runs over all 14 pairs.
BENCHMARK(BM_SweepMaximal)->Apply(methodCheckArgs);
BENCHMARK(BM_BareCellsMaximal)->Apply(methodCheckArgs);
BENCHMARK(BM_SettlementsMaximal)->Apply(methodCheckArgs);
BENCHMARK(BM_LimitStateCheckMaximal)->Apply(methodCheckArgs);

}  // namespace

// Provides main() for this benchmark program.
BENCHMARK_MAIN();
