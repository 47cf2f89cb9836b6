#pragma once

#include <array>

#include "model/limit_state_combinations.h"
#include "model/option_selections.h"
#include "model/project_state.h"

// The design soil of the limit-state check (NTC 2018 Tab. 6.2.II, EN 1997-1 2.4.6.2): the
// characteristic parameters divided by the partial factors on the soil.
namespace terval {

// A layer of design soil: c'd = c'k / γc' and tan φ'd = tan φ'k / γφ' in the drained check; in the
// undrained check the layer cohesion is the undrained strength, cu,d = cu,k / γcu, and the angle
// is left as typed (γφ' belongs to the effective-stress angle). Bottoms and unit weights are kept.
SoilLayer designLayer(const SoilLayer& characteristic, const PartialFactors& factors,
                      Drainage check);

// The first `layerCount` layers as design soil (clamped to 1..kMaxLayers); the rest are copied.
std::array<SoilLayer, kMaxLayers> designLayers(
    const std::array<SoilLayer, kMaxLayers>& characteristic, int layerCount,
    const PartialFactors& factors, Drainage check);

}  // namespace terval
