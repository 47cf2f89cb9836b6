// The whole activation of the Qamm table window on the largest table the grids hold: the sweep,
// the refill of the grid model and the repaint of the visible cells.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include "project/sweep/state_sweep.h"
#include "model/project_state.h"
#include "ui/results/table_form.h"
#include "ui/results/table_window.h"

namespace {

using namespace terval;

// Widgets need an application; the benchmarks run headless whatever main() they were given.
void ensureApplication() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "terval-bench";
    static char* argv[] = {name, nullptr};
    // Left alive to the end of the process, past the benchmarks' own statics.
    new QApplication(argc, argv);
}

struct QuietHost : TableHost {
    void hideInputSections() override {}
    void returnFromTable() override {}
};

// 201 widths (100 to 2100 cm by 10) by 199 depths (50 to 2030 cm by 10), ten layers, a water
// table, Brinch Hansen with an inclined eccentric load on sloping ground: every factor computed.
ProjectState maximalState() {
    ProjectState s;
    s.MethodCode = MethodCode::BrinchHansen;
    s.Selections.check = Drainage::Drained;
    s.Selections.waterTablePresent = true;
    s.Selections.waterDepthText = "300";
    s.Selections.load = LoadOption::InclinedB;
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
    s.EccentricityB = 0.05;
    s.EccentricityL = 0.1;
    s.LoadVertical = 100;
    s.LoadHorizontal = 10;
    s.SlopeAngle = 5;
    s.BaseTiltAngle = 3;
    s.LayerCount = kMaxLayers;
    for (int i = 0; i < kMaxLayers; ++i)
        s.Layers[i] = SoilLayer{i == kMaxLayers - 1 ? kUnbounded : 1.5 * (i + 1), 0.5 + 0.2 * i,
                                24.0 + i, 1.7 + 0.03 * i};
    return s;
}

void BM_TableActivationMaximal(benchmark::State& bench) {
    ensureApplication();
    ProjectState state = maximalState();
    const TableSize size = computeTableSize(state);
    if (size.widths != kMaxWidths || size.depths != kMaxDepths) {
        bench.SkipWithError("the maximal ranges no longer give the largest table");
        return;
    }
    // The project's Calculate ran the sweep; the window only shows its cells.
    RunSweep(state);
    QuietHost host;
    TableForm form(state, host, QLocale(QLocale::Italian, QLocale::Italy));
    TableWindow window(form);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : bench) {
        form.activate();
        window.grid()->viewport()->repaint();
    }
    benchmark::DoNotOptimize(state.Result.QammMax);
    bench.counters["cells"] = static_cast<double>(size.widths) * size.depths;
}
BENCHMARK(BM_TableActivationMaximal)->Unit(benchmark::kMillisecond);

}  // namespace
