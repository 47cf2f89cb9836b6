/*
 * Turns characteristic layers into design layers by dividing the soil strengths by the partial
 * factors, layer by layer. Every other field of a layer is copied as it is.
 */
#include "engine/limit_state/design_soil.h"

#include <algorithm>
#include <cmath>

#include "engine/limit_state/check_math.h"

namespace terval {

using limit_state_math::kRadiansPerDegree;

SoilLayer designLayer(const SoilLayer& characteristic, const PartialFactors& factors,
                      Drainage check) {
    SoilLayer design = characteristic;
    // The undrained check reads only γcu, for the cohesion; γc' and γφ' are not used.
    if (check == Drainage::Undrained) {
        design.LayerCohesion = characteristic.LayerCohesion / factors.gammaUndrained;
        return design;
    }
    design.LayerCohesion = characteristic.LayerCohesion / factors.gammaCohesion;
    // A factor of 1 keeps the angle to the bit, so that such a combination sees the Qamm soil.
    if (factors.gammaPhi != 1) {
        // The factor divides tan φ, not φ: with φk = 30° and γφ' = 1.25, tan 30° ≈ 0.577 becomes
        // 0.462, so φd ≈ 24.8°.
        const double tanPhi = std::tan(characteristic.LayerPhi * kRadiansPerDegree);
        design.LayerPhi = std::atan(tanPhi / factors.gammaPhi) / kRadiansPerDegree;
    }
    return design;
}

std::array<SoilLayer, kMaxLayers> designLayers(
    const std::array<SoilLayer, kMaxLayers>& characteristic, int layerCount,
    const PartialFactors& factors, Drainage check) {
    std::array<SoilLayer, kMaxLayers> design = characteristic;
    // A count of 0 or less still converts the first layer.
    const int n = std::clamp(layerCount, 1, kMaxLayers);
    for (int i = 0; i < n; ++i) design[i] = designLayer(characteristic[i], factors, check);
    return design;
}

}  // namespace terval
