#include "engine/sweep.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/number_math.h"
#include "engine/engine_math.h"
#include "engine/overburden.h"
#include "engine/soil_profile.h"
#include "engine/sweep_cell.h"
#include "model/factor_table.h"

namespace terval {

namespace {

using engine::storable;

// Where each grid written per cell begins, found once per run: the hot loop stores through plain
// pointers, which its float stores cannot alias, instead of reloading each grid's vector.
struct GridStarts {
    std::array<float*, kFactorCount> factors;
    float* qamm;
    unsigned char* values;
    float* qlim;
    float* cohesion;
    float* phi;
    float* gamma;
};

template <size_t... I>
GridStarts gridStartsOf(SweepResult& r, std::index_sequence<I...>) {
    ResultGrids& g = r.Grids;
    return {{(g.*(kFactors[I].grid)).data()...},
            g.QammGrid.data(),
            g.Values.data(),
            r.QlimGrid.data(),
            g.CohesionGrid.data(),
            g.PhiGrid.data(),
            g.GammaGrid.data()};
}

// The factor table unrolled at compile time: each factor is read through a member known to the
// compiler, not through the table's pointers.
template <size_t... I>
void storeFactors(const GridStarts& to, size_t place, const CellFactors& f,
                  std::index_sequence<I...>) {
    ((to.factors[I][place] = storable(f.*(kFactors[I].factor))), ...);
}

// The grids share the table's extent, so one place addresses the cell in each.
void storeCellValues(const GridStarts& to, size_t place, const CellFactors& f,
                     const SoilAverages& a) {
    storeFactors(to, place, f, std::make_index_sequence<kFactorCount>());
    to.cohesion[place] = storable(a.cohesion);
    to.phi[place] = storable(a.phi);
    to.gamma[place] = storable(a.gamma);
}

}  // namespace

void RunSweep(const SweepInputs& in, SweepResult& r, CellListener* listener) {
    r.QammMax = 0;
    r.QammMin = 10000;

    const TableSize size = computeTableSize(in);
    r.GridRows = size.rows;
    const int depths = std::clamp(size.depths, 0, kMaxDepths);
    const int widths = std::clamp(size.widths, 0, kMaxWidths);
    r.Depths = depths;
    r.Widths = widths;
    // Everything the result holds comes from this run: the grids take the table's extent, and the
    // loops below write every cell of it, so nothing of a previous table stays.
    sizeGrids(r.Grids, widths, depths);
    r.QlimGrid.resize(widths, depths);
    r.OverburdenByDepth.fill(0);
    r.WidthsB.fill(0);
    r.ReducedWidthsB.fill(0);
    r.DepthsD.fill(0);
    r.Factors = in.StartFactors;
    const GridStarts to = gridStartsOf(r, std::make_index_sequence<kFactorCount>());

    const double eB = in.EccentricityB;
    const double eL = in.EccentricityL;
    const SoilProfile soil = soilProfileOf(in);
    const CellLoad load = cellLoadOf(in);

    std::array<double, kMaxLayers> layerWeight, layerGammaShare;
    double meanGamma = 0;
    OverburdenWork work{layerWeight, layerGammaShare, meanGamma};
    CellValues cell;

    // Widths and depths are summed in single precision, each row starting again from Bmin; the
    // width goes back from B′ by the eccentricity, as the tables were made.
    float depth = in.DepthD;
    for (int n = 0; n < depths; ++n) {
        const float reducedL = single(in.LengthL - 2 * eL);
        const OverburdenAtDepth atDepth = computeOverburdenAt(depth, soil, work);
        r.OverburdenByDepth[n] = atDepth.overburden;
        r.DepthsD[n] = depth;
        float width = in.WidthB;
        for (int k = 0; k < widths; ++k) {
            const float reducedB = reducedWidthOf(width, eB);
            r.WidthsB[k] = width;
            r.ReducedWidthsB[k] = reducedB;
            computeCell(in, load, atDepth, depth, reducedB, reducedL, r.Factors, cell);

            float rounded = 0;
            if (cell.hasValue) {
                if (cell.qamm > r.QammMax) r.QammMax = cell.qamm;
                if (r.QammMin > cell.qamm) r.QammMin = cell.qamm;
                rounded = storable(roundSingleToDecimals(cell.qamm, 2));
            }
            const size_t place = r.Grids.QammGrid.placeOf(k, n);
            to.qamm[place] = rounded;
            to.values[place] = cell.hasValue ? 1 : 0;
            to.qlim[place] = cell.hasValue ? storable(cell.qlim) : 0.0f;
            if (listener) {
                listener->cellReady(k, n, rounded);
                listener->cellComputed(k, n, {width, reducedB, reducedL}, cell);
            }

            width = nextWidthOf(reducedB, eB, in.WidthStep);
            storeCellValues(to, place, r.Factors, cell.soil);
        }
        depth = single(depth + static_cast<double>(in.DepthStep));
    }
}

bool anyCellHasValue(const SweepResult& r) {
    for (int n = 0; n < r.Depths; ++n)
        for (int k = 0; k < r.Widths; ++k)
            if (r.Grids.hasValue(k, n)) return true;
    return false;
}

}  // namespace terval
