#pragma once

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

struct ResultGrids {
    Grid QammGrid;  // a 0 means the cell has no value
    Grid NcGrid, NqGrid, NyGrid;
    Grid ScGrid, SqGrid, SyGrid;
    Grid DcGrid, DqGrid, DyGrid;
    Grid IcGrid, IqGrid, IyGrid;
    Grid GcGrid, GqGrid, GyGrid;
    Grid BcGrid, BqGrid, ByGrid;
    Grid CohesionGrid, PhiGrid, GammaGrid;
};

}  // namespace terval
