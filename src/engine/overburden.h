#pragma once

#include <array>

#include "engine/soil_profile.h"

namespace terval {

// Work values of the overburden routine, kept where the caller wants them.
struct OverburdenWork {
    std::array<double, kMaxLayers>& layerWeight;
    std::array<double, kMaxLayers>& layerGammaShare;
    double& meanGammaAboveFoundation;
};

struct OverburdenAtDepth {
    double overburden = 0;       // q, t/m2
    double phiAtFoundation = 0;  // degrees
};

// Effective overburden pressure at depth d and the friction angle of the layer that holds it.
OverburdenAtDepth computeOverburdenAt(float depthD, const SoilProfile& soil, OverburdenWork& work);

}  // namespace terval
