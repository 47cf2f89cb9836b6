#include "graph/settlement_graph.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/number_math.h"
#include "graph/palette.h"
#include "graph/vertical_scale.h"
#include "model/limit_state_result.h"

namespace terval {

namespace {

// About this many steps along each axis.
constexpr int kAxisSteps = 8;

// The bearing limit of a cell, kPa; none where the table has no Qamm.
std::optional<double> bearingKpa(const SweepResult& sweep, int k, int n) {
    if (!sweep.Grids.hasValue(k, n)) return std::nullopt;
    return sweep.Grids.QammGrid.at(k, n) * kKilopascalsPerTonnePerSquareMetre;
}

// How far the settlement line stands above the bearing line at a cell (negative: the
// settlement governs); none when either is missing.
std::optional<double> margin(const SettlementCell& c, std::optional<double> bearing) {
    if (!c.qSettlementKpa || !bearing) return std::nullopt;
    return *c.qSettlementKpa - *bearing;
}

bool settlementGoverns(const SettlementCell& c) {
    return c.governs == SettlementGoverns::Settlement;
}

// B of the k-th width in cm, as the Qamm graph's window takes it.
double widthCm(const SweepResult& sweep, int k) {
    return single(static_cast<double>(sweep.WidthsB[k]) * 100.0);
}

// The point where the line from width k to width k + 1 changes from one limit to the other.
GraphPoint crossing(const SettlementResult& r, const SweepResult& sweep, int k, int n) {
    const SettlementCell& a = r.cell(k, n);
    const SettlementCell& b = r.cell(k + 1, n);
    const std::optional<double> ba = bearingKpa(sweep, k, n), bb = bearingKpa(sweep, k + 1, n);
    const std::optional<double> da = margin(a, ba), db = margin(b, bb);
    double t = 0.5;
    if (da && db && *da != *db) t = std::clamp(*da / (*da - *db), 0.0, 1.0);
    const double x1 = widthCm(sweep, k), x2 = widthCm(sweep, k + 1);
    // Where the two lines cross both read the same pressure: the bearing line's.
    const double q = ba && bb ? *ba + t * (*bb - *ba)
                              : a.qAllowableKpa + t * (b.qAllowableKpa - a.qAllowableKpa);
    return {x1 + t * (x2 - x1), q, settlementGoverns(a)};
}

// The curve of depth n over the first `widths` widths: runs of consecutive widths with a value.
GraphCurve curveOf(const SettlementResult& r, const SweepResult& sweep, int widths, int n) {
    GraphCurve curve;
    curve.paletteIndex = curvePaletteIndex(CurveColours::Report, n);
    curve.depth = sweep.DepthsD[n];
    bool open = false;
    for (int k = 0; k < widths; ++k) {
        const SettlementCell& c = r.cell(k, n);
        if (!c.hasValue) {
            open = false;
            continue;
        }
        if (!open) {
            curve.runs.emplace_back();
        } else if (settlementGoverns(r.cell(k - 1, n)) != settlementGoverns(c)) {
            curve.runs.back().push_back(crossing(r, sweep, k - 1, n));
        }
        open = true;
        curve.runs.back().push_back({widthCm(sweep, k), c.qAllowableKpa, settlementGoverns(c)});
    }
    if (!curve.runs.empty()) curve.labelAt = curve.runs.back().back();
    return curve;
}

// The width axis' marks: round values from Bmin to Bmax, a grid line at each but the axis.
std::vector<WidthTick> widthTicks(double first, double last) {
    const double step = roundedScaleOf(first, last, kAxisSteps).step;
    const VerticalScale marks{std::ceil(first / step) * step, last};
    std::vector<WidthTick> ticks;
    for (const double x : gridValues(marks, step, GridStepping::Multiples))
        ticks.push_back({x, single(x), x > first});
    return ticks;
}

}  // namespace

GraphModel buildSettlementGraph(const SettlementResult& r, const SweepResult& sweep) {
    GraphModel m;
    m.kind = GraphKind::Settlement;
    m.captions = {"B (cm)", "Qamm limitato (kPa)", ""};
    m.legend = {{false, "limitato dalla portanza (Qamm)"}, {true, "limitato dal cedimento (q_s)"}};
    const int widths = std::min(r.widths, sweep.Widths);
    const int depths = std::min(r.depths, sweep.Depths);
    if (widths < 1 || depths < 1) return m;

    double qMax = 0;
    for (int n = 0; n < depths; ++n) {
        GraphCurve curve = curveOf(r, sweep, widths, n);
        if (curve.runs.empty()) continue;
        for (const auto& run : curve.runs)
            for (const GraphPoint& p : run) qMax = std::max(qMax, p.q);
        m.curves.push_back(std::move(curve));
    }
    if (m.curves.empty()) return m;

    m.xFirst = widthCm(sweep, 0);
    m.xLast = widthCm(sweep, widths - 1);
    m.xStep = widths > 1 ? widthCm(sweep, 1) - m.xFirst : 0;
    if (!(m.xLast > m.xFirst)) {
        // One width: a round span around it.
        const VerticalScale around = roundedScaleOf(m.xFirst, m.xFirst, kAxisSteps).scale;
        m.xFirst = around.bottom;
        m.xLast = around.top;
    }
    m.widthTicks = widthTicks(m.xFirst, m.xLast);

    const RoundedScale values = roundedScaleOf(0, qMax, kAxisSteps);
    m.scale = values.scale;
    int j = 0;
    for (const double q : gridValues(m.scale, values.step, GridStepping::Multiples))
        m.valueTicks.push_back({j++, q, q > m.scale.bottom});
    m.drawable = std::isfinite(m.scale.top) && std::isfinite(m.xFirst) && std::isfinite(m.xLast) &&
                 !m.valueTicks.empty();
    return m;
}

}  // namespace terval
