#pragma once

#include <cmath>

#include <array>
#include <vector>

namespace terval {

inline constexpr int kMaxWidths = 201;  // width indices 0..200
inline constexpr int kMaxDepths = 199;  // depth indices 0..198

// A table of single values addressed [width index k][depth index n]; a fresh grid holds 0.
class Grid {
  public:
    Grid() : cells_(static_cast<size_t>(kMaxWidths) * kMaxDepths, 0.0f) {}
    float& at(int k, int n) { return cells_[static_cast<size_t>(k) * kMaxDepths + n]; }
    float at(int k, int n) const { return cells_[static_cast<size_t>(k) * kMaxDepths + n]; }
    void clear() { std::fill(cells_.begin(), cells_.end(), 0.0f); }

  private:
    std::vector<float> cells_;
};

// Whether a Qamm of the grid is a value: the sweep stores 0 in a cell it could not compute (and
// the table window's Close empties the grid so). The one test of "has a value" for the windows,
// the files and the report, so that none of them shows such a cell as a bearing capacity of 0.
inline bool isQammValue(float qamm) { return qamm != 0.0f && std::isfinite(qamm); }

struct ResultGrids {
    Grid QammGrid;  // a 0 means the cell has no value
    Grid NcGrid, NqGrid, NyGrid;
    Grid ScGrid, SqGrid, SyGrid;
    Grid DcGrid, DqGrid, DyGrid;
    Grid IcGrid, IqGrid, IyGrid;
    Grid GcGrid, GqGrid, GyGrid;
    Grid BcGrid, BqGrid, ByGrid;
    Grid CohesionGrid, PhiGrid, GammaGrid;

    // The factors of a cell without a value are whatever its failed computation left.
    bool hasValue(int k, int n) const { return isQammValue(QammGrid.at(k, n)); }
};

}  // namespace terval
