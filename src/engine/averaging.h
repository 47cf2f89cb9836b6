#pragma once

#include <array>

#include "engine/soil_profile.h"

namespace terval {

// Per-layer work values of the averaging, kept where the caller wants them.
struct ZoneWork {
    std::array<double, kMaxLayers>& part;  // thickness of the layer's part inside the zone
    std::array<double, kMaxLayers>& weightedCohesion;
    std::array<double, kMaxLayers>& weightedPhi;
    std::array<double, kMaxLayers>& weightedGamma;
};

struct SoilAverages {
    double influenceDepth = 0;  // Zi, m
    double cohesion = 0;        // t/m2
    double phi = 0;             // degrees
    double gamma = 0;           // t/m3, water table applied
};

// The soil under a footing of reduced width B′ at depth D, averaged from D down to the influence
// depth D + ½ B′ tan(45° + φD/2), φD being the friction angle of the layer that holds D.
SoilAverages averageOverZone(float depthD, float widthB, double phiAtFoundation,
                             const SoilProfile& soil, ZoneWork& work);

}  // namespace terval
