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

// Which cells of a table hold a value, addressed as the grids of the same extent. A cell the
// sweep could not compute (a formula without a finite value) has none; a Qamm of 0 is a value.
class ValueMask {
  public:
    // `widths` x `depths` cells, none with a value.
    void reset(int widths, int depths) {
        widths_ = std::max(widths, 0);
        depths_ = std::max(depths, 0);
        cells_.assign(static_cast<size_t>(widths_) * depths_, 0);
    }
    // `widths` x `depths` cells left unspecified, for the sweep, which marks every cell it writes.
    void resize(int widths, int depths) {
        widths_ = std::max(widths, 0);
        depths_ = std::max(depths, 0);
        cells_.resize(static_cast<size_t>(widths_) * depths_);
    }
    // A cell outside the extent has no value.
    bool at(int k, int n) const {
        if (k < 0 || k >= widths_ || n < 0 || n >= depths_) return false;
        return cells_[index(k, n)] != 0;
    }
    void set(int k, int n, bool hasValue) {
        assert(k >= 0 && k < widths_ && n >= 0 && n < depths_);
        cells_[index(k, n)] = hasValue ? 1 : 0;
    }
    // The sweep's writing, by the place the grids of the same extent share.
    unsigned char* data() { return cells_.data(); }

  private:
    // Depth by depth, as the grids.
    size_t index(int k, int n) const { return static_cast<size_t>(n) * widths_ + k; }

    int widths_ = 0, depths_ = 0;
    std::vector<unsigned char> cells_;  // not vector<bool>: one store per cell in the sweep
};

struct ResultGrids {
    Grid QammGrid;  // 0 in a cell without a value (Values)
    Grid NcGrid, NqGrid, NyGrid;
    Grid ScGrid, SqGrid, SyGrid;
    Grid DcGrid, DqGrid, DyGrid;
    Grid IcGrid, IqGrid, IyGrid;
    Grid GcGrid, GqGrid, GyGrid;
    Grid BcGrid, BqGrid, ByGrid;
    Grid CohesionGrid, PhiGrid, GammaGrid;
    ValueMask Values;  // which cells hold a Qamm: the one test of "has a value" for every reader

    // The factors of a cell without a value are whatever its failed computation left.
    bool hasValue(int k, int n) const { return Values.at(k, n); }

    // For a writer other than the sweep: a Qamm table of `widths` x `depths` cells without values,
    // and a cell's value.
    void resetQamm(int widths, int depths) {
        QammGrid.reset(widths, depths);
        Values.reset(widths, depths);
    }
    void setQamm(int k, int n, float qamm) {
        QammGrid.cell(k, n) = qamm;
        Values.set(k, n, true);
    }
};

}  // namespace terval
