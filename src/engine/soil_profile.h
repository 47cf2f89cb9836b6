#pragma once

#include <algorithm>
#include <array>

#include "model/project_state.h"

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
    // The layer that holds depth d: a depth on a boundary belongs to the layer below it; a depth
    // beyond the last bottom (only if it is not unbounded) to the last layer.
    int layerAt(double d) const {
        const int n = count();
        for (int i = 0; i < n; ++i) {
            if (d < bottom(i)) return i;
        }
        return n - 1;
    }
};

inline SoilProfile soilProfileOf(const ProjectState& state) {
    return SoilProfile{state.LayerCount, &state.Layers, state.WaterDepth};
}

}  // namespace terval
