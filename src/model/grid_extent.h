#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "common/number_math.h"
#include "model/result_grids.h"
#include "model/sweep_inputs.h"
#include "model/table_size.h"

// The extent of a table over the B x D grid as one Calculate made it: the size, the ranges it was
// made from and the headers in cm. Every result over the grid carries the extent of its table, so
// that no reader works it out again from boxes typed since.
namespace terval {

struct GridExtent {
    TableSize size;                                   // as the sweep sized the table
    float widthMin = 0, widthMax = 0, widthStep = 0;  // B, Bmax, Bs, m
    float depthMin = 0, depthMax = 0, depthStep = 0;  // D, Dmax, Ds, m
    // The headers in cm, summed in single precision as the sweep sums them: one per column
    // (max(columns - 1, widths) of them) and one per depth.
    std::vector<float> widthsCm, depthsCm;

    // The widths and depths the grids hold cells for.
    int widths() const { return std::clamp(size.widths, 0, kMaxWidths); }
    int depths() const { return std::clamp(size.depths, 0, kMaxDepths); }

    // The first `count` headers, continued past the table's for a reader that shows a fixed
    // number of them (the report).
    std::vector<float> widthHeadersCm(int count) const {
        return headersCm(widthsCm, widthMin, widthStep, count);
    }
    std::vector<float> depthHeadersCm(int count) const {
        return headersCm(depthsCm, depthMin, depthStep, count);
    }

    // Header values in cm: `first` + i · `step` summed in single precision, each times 100.
    static std::vector<float> sumHeadersCm(float first, float step, int count) {
        std::vector<float> values;
        if (count <= 0) return values;
        values.reserve(static_cast<size_t>(count));
        float value = first;
        for (int i = 0; i < count; ++i) {
            values.push_back(single(static_cast<double>(value) * 100));
            value = single(static_cast<double>(value) + step);
        }
        return values;
    }

    bool operator==(const GridExtent&) const = default;

  private:
    static std::vector<float> headersCm(const std::vector<float>& held, float first, float step,
                                        int count) {
        if (count <= static_cast<int>(held.size()))
            return {held.begin(), held.begin() + std::max(count, 0)};
        return sumHeadersCm(first, step, count);
    }
};

// The extent of a table of `size` whose widths start at `widthMin` (m) by `widthStep` and whose
// depths start at `depthMin` by `depthStep`, with its headers.
inline GridExtent gridExtentOf(const TableSize& size, float widthMin, float widthStep,
                               float depthMin, float depthStep) {
    GridExtent e;
    e.size = size;
    e.widthMin = widthMin;
    e.widthStep = widthStep;
    e.depthMin = depthMin;
    e.depthStep = depthStep;
    // A range the grids cannot hold has no headers: the Calculate refuses it.
    if (!tableFitsGrids(size)) return e;
    e.widthsCm =
        GridExtent::sumHeadersCm(widthMin, widthStep, std::max(size.columns - 1, size.widths));
    e.depthsCm = GridExtent::sumHeadersCm(depthMin, depthStep, size.depths);
    return e;
}

// The extent of the table the sweep of `inputs` fills.
inline GridExtent gridExtentOf(const SweepInputs& in) {
    GridExtent e =
        gridExtentOf(computeTableSize(in), in.WidthB, in.WidthStep, in.DepthD, in.DepthStep);
    e.widthMax = in.WidthMax;
    e.depthMax = in.DepthMax;
    return e;
}

// A result over the grid: the extent of its table and its cells, depth by depth, then by
// increasing width: cell(k, n) = cells[n * widths + k]. `widths` and `depths` count the cells
// computed, the extent's widths() and depths() once the project has given the extent.
template <typename Cell>
struct GridResult {
    GridExtent extent;
    int widths = 0, depths = 0;
    std::vector<Cell> cells;

    const Cell& cell(int k, int n) const { return cells[static_cast<size_t>(n) * widths + k]; }
    std::span<const Cell> row(int n) const {
        return {cells.data() + static_cast<size_t>(n) * widths, static_cast<size_t>(widths)};
    }
    // A cell of the computed cells, or nothing outside them.
    const Cell* find(int k, int n) const {
        return k >= 0 && n >= 0 && k < widths && n < depths ? &cell(k, n) : nullptr;
    }
};

}  // namespace terval
