#pragma once

#include <array>

#include "model/cell_factors.h"
#include "model/result_grids.h"

namespace terval {

// The eighteen factors of the formulas: the name the windows, the report and the files show, the
// member of a cell's factors and the grid of the sweep's result that keeps it. In the order of the
// parameters window and of terval-batch's JSON keys.
struct FactorRow {
    const char* name;
    double CellFactors::*factor;
    Grid ResultGrids::*grid;
};

inline constexpr int kFactorCount = 18;

inline constexpr std::array<FactorRow, kFactorCount> kFactors = {{
    {"Nc", &CellFactors::Nc, &ResultGrids::NcGrid},
    {"Nq", &CellFactors::Nq, &ResultGrids::NqGrid},
    {"Ny", &CellFactors::Ny, &ResultGrids::NyGrid},
    {"Sc", &CellFactors::Sc, &ResultGrids::ScGrid},
    {"Sq", &CellFactors::Sq, &ResultGrids::SqGrid},
    {"Sy", &CellFactors::Sy, &ResultGrids::SyGrid},
    {"Dc", &CellFactors::Dc, &ResultGrids::DcGrid},
    {"Dq", &CellFactors::Dq, &ResultGrids::DqGrid},
    {"Dy", &CellFactors::Dy, &ResultGrids::DyGrid},
    {"Ic", &CellFactors::Ic, &ResultGrids::IcGrid},
    {"Iq", &CellFactors::Iq, &ResultGrids::IqGrid},
    {"Iy", &CellFactors::Iy, &ResultGrids::IyGrid},
    {"Bc", &CellFactors::Bc, &ResultGrids::BcGrid},
    {"Bq", &CellFactors::Bq, &ResultGrids::BqGrid},
    {"By", &CellFactors::By, &ResultGrids::ByGrid},
    {"Gc", &CellFactors::Gc, &ResultGrids::GcGrid},
    {"Gq", &CellFactors::Gq, &ResultGrids::GqGrid},
    {"Gy", &CellFactors::Gy, &ResultGrids::GyGrid},
}};

// Calls `f` on every grid of a cell's values: Qamm, the factors, the averaged soil.
template <typename Grids, typename F>
void forEachGrid(Grids& g, F f) {
    f(g.QammGrid);
    for (const FactorRow& row : kFactors) f(g.*row.grid);
    f(g.CohesionGrid);
    f(g.PhiGrid);
    f(g.GammaGrid);
}

// Every grid sized to `widths` x `depths` cells, keeping what they held: for a writer of every
// cell.
inline void sizeGrids(ResultGrids& g, int widths, int depths) {
    forEachGrid(g, [&](Grid& grid) { grid.resize(widths, depths); });
    g.Values.resize(widths, depths);
}

// Every grid sized to `widths` x `depths` cells, all 0, none with a value.
inline void resetGrids(ResultGrids& g, int widths, int depths) {
    forEachGrid(g, [&](Grid& grid) { grid.reset(widths, depths); });
    g.Values.reset(widths, depths);
}

}  // namespace terval
