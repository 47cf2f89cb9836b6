#pragma once

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "common/number_math.h"
#include "model/sweep_inputs.h"

namespace terval {

// The layer table and the water table as the overburden and the averaging read them.
struct SoilProfile {
    int layerCount = 1;
    const std::array<SoilLayer, kMaxLayers>* layers = nullptr;
    double waterDepth = kUnbounded;  // m below ground level

    // Layers in use; a count outside 1..kMaxLayers never reaches past the table.
    int count() const { return std::clamp(layerCount, 1, kMaxLayers); }
    const SoilLayer& operator[](int i) const { return (*layers)[i]; }
    // Bottom of layer i; the top of layer 0 is ground level.
    double bottom(int i) const { return i < 0 ? 0.0 : (*layers)[i].LayerBottom; }
    double thickness(int i) const { return bottom(i) - bottom(i - 1); }
    // The layer that holds the foundation level d: a level on a boundary belongs to the layer below
    // it; a level beyond the last bottom (only if it is not unbounded) to the last layer. D is a
    // single while a bottom is its cm text / 100 in double: 70 cm is 0.69999999f against 0.7, so
    // the bottom is taken at D's precision, or a level typed on a boundary would fall in the layer
    // above.
    int layerAt(float d) const {
        const int n = count();
        for (int i = 0; i < n; ++i) {
            const double b = bottom(i);
            if (d < (std::fabs(b) <= FLT_MAX ? single(b) : b)) return i;
        }
        return n - 1;
    }
};

inline SoilProfile soilProfileOf(const SweepInputs& inputs) {
    return SoilProfile{inputs.LayerCount, &inputs.Layers, inputs.WaterDepth};
}

}  // namespace terval
