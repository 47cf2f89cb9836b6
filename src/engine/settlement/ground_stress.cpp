#include "engine/settlement/ground_stress.h"

#include <algorithm>

namespace terval::settlement {

namespace {

// The weight of the ground per metre at `depth` (just below it on a boundary), kN/m3.
double unitWeightBelow(const SoilProfile& soil, double depth) {
    const int n = soil.count();
    int layer = n - 1;  // the last layer goes on beyond its bottom
    for (int i = 0; i + 1 < n; ++i)
        if (depth < soil.bottom(i)) {
            layer = i;
            break;
        }
    const bool underWater = soil.waterDepth < kUnbounded && depth >= soil.waterDepth;
    return soil[layer].LayerGamma * kWaterKnM3 - (underWater ? kWaterKnM3 : 0.0);
}

}  // namespace

GroundStress::GroundStress(const SoilProfile& soil) {
    const int n = soil.count();
    // Break points: ground level, the bottoms of the layers but the last, the water table.
    std::array<double, kMaxPoints> at{};
    int count = 0;
    at[count++] = 0;
    for (int i = 0; i + 1 < n; ++i)
        if (soil.bottom(i) > 0) at[count++] = soil.bottom(i);
    if (soil.waterDepth > 0 && soil.waterDepth < kUnbounded) at[count++] = soil.waterDepth;
    std::sort(at.begin(), at.begin() + count);
    count = static_cast<int>(std::unique(at.begin(), at.begin() + count) - at.begin());

    double stress = 0;
    for (int j = 0; j < count; ++j) {
        if (j > 0) stress += slope_[j - 1] * (at[j] - at[j - 1]);
        depth_[j] = at[j];
        stress_[j] = stress;
        slope_[j] = unitWeightBelow(soil, at[j]);
    }
    points_ = count;
}

double GroundStress::at(double depth) const {
    int j = points_ - 1;
    while (j > 0 && depth < depth_[j]) --j;
    return stress_[j] + slope_[j] * (depth - depth_[j]);
}

}  // namespace terval::settlement
