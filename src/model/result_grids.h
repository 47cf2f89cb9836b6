#pragma once

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace terval {

// The largest table: the Calculate checks refuse a range with more widths or depths.
inline constexpr int kMaxWidths = 201;  // width indices 0..200
inline constexpr int kMaxDepths = 199;  // depth indices 0..198

// A table of single values addressed by width index k and depth index n, as large as the sweep's
// table, stored depth by depth so that the sweep's rows (one depth, every width) are written in
// order. A fresh grid has no cells; every cell outside the extent reads as 0.
class Grid {
  public:
    // `widths` x `depths` cells, all 0. A grid that held as many or more keeps its memory.
    void reset(int widths, int depths) {
        widths_ = std::max(widths, 0);
        depths_ = std::max(depths, 0);
        cells_.assign(static_cast<size_t>(widths_) * depths_, 0.0f);
    }
    // `widths` x `depths` cells whose values are left unspecified: for the sweep, which writes
    // every cell of its extent, so that a result kept from run to run is not zeroed first.
    void resize(int widths, int depths) {
        widths_ = std::max(widths, 0);
        depths_ = std::max(depths, 0);
        cells_.resize(static_cast<size_t>(widths_) * depths_);
    }
    int widths() const { return widths_; }
    int depths() const { return depths_; }

    // The readers (windows, files, report) may ask for any cell the boxes give: one outside the
    // extent has no value, as a fresh grid's.
    float at(int k, int n) const {
        if (k < 0 || k >= widths_ || n < 0 || n >= depths_) return 0.0f;
        return cells_[index(k, n)];
    }
    // A cell inside the extent, to write.
    float& cell(int k, int n) {
        assert(k >= 0 && k < widths_ && n >= 0 && n < depths_);
        return cells_[index(k, n)];
    }
    void clear() { std::fill(cells_.begin(), cells_.end(), 0.0f); }
    // The sweep's writing: a cell by its place, which every grid of one extent shares.
    size_t placeOf(int k, int n) const { return index(k, n); }
    float* data() { return cells_.data(); }
    // Every cell, depth by depth, for comparing two grids exactly.
    std::span<const float> cells() const { return cells_; }

  private:
    size_t index(int k, int n) const { return static_cast<size_t>(n) * widths_ + k; }

    int widths_ = 0, depths_ = 0;
    std::vector<float> cells_;
};

// Whether a Qamm of the grid is a value: the sweep stores 0 in a cell it could not compute. The one
// test of "has a value" for the windows, the files and the report, so that none of them shows such
// a cell as a bearing capacity of 0.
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
