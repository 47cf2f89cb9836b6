#include "graph/settlement_graph.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "graph/palette.h"
#include "model/limit_state_result.h"

namespace terval {

namespace {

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

}  // namespace

double roundGraphStep(double top, int parts) {
    if (!(top > 0) || parts < 1 || !std::isfinite(top)) return 1;
    const double raw = top / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

SettlementGraphModel buildSettlementGraph(const SettlementResult& r, const SweepResult& sweep) {
    SettlementGraphModel m;
    const int widths = std::min(r.widths, sweep.Widths);
    const int depths = std::min(r.depths, sweep.Depths);
    if (widths < 1 || depths < 1) return m;
    m.xFirst = sweep.WidthsB[0];
    m.xLast = sweep.WidthsB[widths - 1];
    double qMax = 0;
    for (int n = 0; n < depths; ++n) {
        SettlementGraphCurve curve;
        curve.depthM = sweep.DepthsD[n];
        curve.paletteIndex = curvePaletteIndex(CurveColours::Report, n);
        bool any = false;
        for (int k = 0; k < widths; ++k) {
            const SettlementCell& a = r.cell(k, n);
            if (!a.hasValue) continue;
            any = true;
            qMax = std::max(qMax, a.qAllowableKpa);
            curve.labelX = sweep.WidthsB[k];
            curve.labelQ = a.qAllowableKpa;
            if (k + 1 >= widths || !r.cell(k + 1, n).hasValue) continue;
            const SettlementCell& b = r.cell(k + 1, n);
            const double x1 = sweep.WidthsB[k], x2 = sweep.WidthsB[k + 1];
            const bool dashedA = a.governs == SettlementGoverns::Settlement;
            const bool dashedB = b.governs == SettlementGoverns::Settlement;
            if (dashedA == dashedB) {
                curve.segments.push_back({x1, a.qAllowableKpa, x2, b.qAllowableKpa, dashedA});
                continue;
            }
            const std::optional<double> ba = bearingKpa(sweep, k, n),
                                        bb = bearingKpa(sweep, k + 1, n);
            const std::optional<double> da = margin(a, ba), db = margin(b, bb);
            double t = 0.5;
            if (da && db && *da != *db) t = std::clamp(*da / (*da - *db), 0.0, 1.0);
            const double x = x1 + t * (x2 - x1);
            // Where the two lines cross both read the same pressure: the bearing line's.
            const double q = ba && bb ? *ba + t * (*bb - *ba)
                                      : a.qAllowableKpa + t * (b.qAllowableKpa - a.qAllowableKpa);
            curve.segments.push_back({x1, a.qAllowableKpa, x, q, dashedA});
            curve.segments.push_back({x, q, x2, b.qAllowableKpa, dashedB});
        }
        if (any) m.curves.push_back(std::move(curve));
    }
    if (m.curves.empty()) return m;
    m.qStep = roundGraphStep(qMax > 0 ? qMax : 1, 8);
    m.qTop = m.qStep * std::max(1.0, std::ceil(qMax / m.qStep));
    m.drawable = std::isfinite(m.qTop) && m.qTop > 0;
    return m;
}

}  // namespace terval
