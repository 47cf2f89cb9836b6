#pragma once

#include <array>
#include <optional>

#include "model/limit_state_result.h"
#include "model/limit_state_settings.h"
#include "model/sweep_inputs.h"

// What every cell of one run of the check shares, for the page that shows its data: the design
// soil of each layer and the design actions of the rows before the footing's weight is added.
namespace terval {

struct RunDesignValues {
    LimitStateSettings settings;
    int layerCount = 0;                        // the layers in use, 1..kMaxLayers
    std::array<SoilLayer, kMaxLayers> soil{};  // c'd, φ'd (drained) or cu,d (undrained)
    // Nd, Hd, MB,d, ML,d of the rows alone (weight 0); nothing without actions or when a value is
    // not finite.
    std::optional<CellDesignActions> actions;
};

}  // namespace terval
