#include "engine/sweep.h"

#include <algorithm>

#include "common/number_math.h"
#include "engine/cell_factors.h"
#include "engine/engine_math.h"
#include "engine/state_steps.h"

namespace terval {

namespace {

using engine::storable;

float widthMinFromBox(const ProjectState& s) {
    return single(leadingNumber(s.Selections.widthMinText) / 100);
}

float lengthFromBox(const ProjectState& s) {
    return single(leadingNumber(s.Selections.lengthText) / 100);
}

void storeCellValues(ProjectState& s, int k, int n) {
    ResultGrids& g = s.Grids;
    g.NcGrid.at(k, n) = storable(s.Nc);
    g.NqGrid.at(k, n) = storable(s.Nq);
    g.NyGrid.at(k, n) = storable(s.Ny);
    g.ScGrid.at(k, n) = storable(s.Sc);
    g.SqGrid.at(k, n) = storable(s.Sq);
    g.SyGrid.at(k, n) = storable(s.Sy);
    g.DcGrid.at(k, n) = storable(s.Dc);
    g.DqGrid.at(k, n) = storable(s.Dq);
    g.DyGrid.at(k, n) = storable(s.Dy);
    g.IcGrid.at(k, n) = storable(s.Ic);
    g.IqGrid.at(k, n) = storable(s.Iq);
    g.IyGrid.at(k, n) = storable(s.Iy);
    g.BcGrid.at(k, n) = storable(s.Bc);
    g.BqGrid.at(k, n) = storable(s.Bq);
    g.ByGrid.at(k, n) = storable(s.By);
    g.GcGrid.at(k, n) = storable(s.Gc);
    g.GqGrid.at(k, n) = storable(s.Gq);
    g.GyGrid.at(k, n) = storable(s.Gy);
    g.CohesionGrid.at(k, n) = storable(s.AvgCohesion);
    g.PhiGrid.at(k, n) = storable(s.AvgPhi);
    g.GammaGrid.at(k, n) = storable(s.AvgGamma);
}

// Qamm of the current cell, or nothing when its formula has no value a single can hold.
bool cellQamm(const ProjectState& s, bool factorsFinite, float& qamm) {
    if (!factorsFinite) return false;
    const CellFactors f = engine::factorsOf(s);
    const double value = QammTimesSafetyFactor(s.MethodCode, s.Selections.check, s.AvgCohesion,
                                               s.AvgGamma, s.Overburden, s.WidthB, f) /
                         (s.SafetyFactorX10 / 10);
    if (!engine::fitsSingle(value)) return false;
    qamm = single(value);
    return true;
}

}  // namespace

void RunSweep(ProjectState& s, CellListener* listener) {
    s.QammMax = 0;
    s.QammMin = 10000;
    s.WaterDepth = s.Selections.waterTablePresent ? leadingNumber(s.Selections.waterDepthText) / 100
                                                  : kUnbounded;

    const TableSize size = ComputeTableSize(s);
    s.GridRows = size.rows;
    const int depths = std::min(size.depths, kMaxDepths);
    const int widths = std::min(size.widths, kMaxWidths);
    const double eB = s.EccentricityB;
    const double eL = s.EccentricityL;

    for (int n = 0; n < depths; ++n) {
        s.LengthL = single(s.LengthL - 2 * eL);
        ComputeOverburden(s);
        s.OverburdenByDepth[n] = s.Overburden;
        for (int k = 0; k < widths; ++k) {
            s.WidthIndex = k;
            s.WidthB = single(s.WidthB - 2 * eB);
            const bool finite = engine::averageSoilParametersInState(s);

            float rounded = 0;
            float qamm = 0;
            if (cellQamm(s, finite, qamm)) {
                if (qamm > s.QammMax) s.QammMax = qamm;
                if (s.QammMin > qamm) s.QammMin = qamm;
                rounded = storable(roundSingleToDecimals(qamm, 2));
            }
            s.Grids.QammGrid.at(k, n) = rounded;
            if (listener) listener->cellReady(k, n, rounded);

            s.WidthB = single(s.WidthB + 2 * eB + s.WidthStep);
            storeCellValues(s, k, n);
        }
        s.DepthD = single(s.DepthD + static_cast<double>(s.DepthStep));
        s.WidthB = widthMinFromBox(s);
        s.LengthL = lengthFromBox(s);
    }
    ResetLayerWork(s);
}

}  // namespace terval
