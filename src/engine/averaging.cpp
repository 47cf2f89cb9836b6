/*
 * Averages the soil parameters over the influence zone under a footing. The zone's bottom Zi comes
 * from B′ and the friction angle at the foundation level. The layer holding D and the layers below
 * it are walked to record in `work.part` how much of each lies between D and Zi. c, φ and γ are
 * then weighted by part / (Zi − D). Finally the average γ is split at the water table into natural
 * and buoyant parts. Only the entries from the top layer to the last layer reached are written
 * into the caller's arrays.
 */
#include "engine/averaging.h"

#include <cmath>

#include "engine/engine_math.h"

namespace terval {

SoilAverages averageOverZone(float depthD, float widthB, double phiAtFoundation,
                             const SoilProfile& soil, ZoneWork& work) {
    using engine::kDegToRad;
    using engine::kQuarterPi;
    const int n = soil.count();
    const double d = depthD;
    const double zi = 0.5 * widthB * std::tan(kQuarterPi + kDegToRad * phiAtFoundation / 2) + d;
    const double h = zi - d;

    SoilAverages avg;
    avg.influenceDepth = zi;
    const int top = soil.layerAt(depthD);
    work.part[top] = soil.bottom(top) - d;

    // The whole zone lies in one layer, so its values are used unweighted. `work.part[top]` is
    // still set above, but the weighted arrays are left untouched.
    if (top == n - 1 || soil.bottom(top) >= zi) {
        avg.cohesion = soil[top].LayerCohesion;
        avg.phi = soil[top].LayerPhi;
        avg.gamma = soil[top].LayerGamma;
    } else {
        int last = top;
        for (int i = top + 1; i < n; ++i) {
            last = i;
            // The bottom layer always takes the remainder Zi minus the bottom of the layer above
            // it, wherever its own bottom lies. The walk stops at the first layer that reaches Zi.
            if (i < n - 1 && soil.bottom(i) <= zi) {
                work.part[i] = soil.thickness(i);
            } else {
                work.part[i] = zi - soil.bottom(i - 1);
                break;
            }
        }
        for (int i = top; i <= last; ++i) {
            work.weightedCohesion[i] = soil[i].LayerCohesion * work.part[i] / h;
            work.weightedPhi[i] = soil[i].LayerPhi * work.part[i] / h;
            work.weightedGamma[i] = soil[i].LayerGamma * work.part[i] / h;
            avg.cohesion += work.weightedCohesion[i];
            avg.phi += work.weightedPhi[i];
            avg.gamma += work.weightedGamma[i];
        }
    }

    // Above the water table the soil counts with its natural weight, below it with the buoyant one.
    const double zw = soil.waterDepth;
    const double gamma = avg.gamma;
    const double g = engine::kWaterUnitWeight;
    if (zw >= zi) {
        avg.gamma = gamma;
    } else if (d < zw) {
        // With γ = 1.8, D = 1, zw = 2 and Zi = 4 (h = 3), this gives (1.8·1 + 0.8·2) / 3 = 3.4 / 3
        // ≈ 1.13.
        avg.gamma = (gamma * (zw - d) + (gamma - g) * (zi - zw)) / h;
    } else {
        // The water table lies at or above D, so the whole zone is buoyant.
        avg.gamma = gamma - g;
    }
    return avg;
}

}  // namespace terval
