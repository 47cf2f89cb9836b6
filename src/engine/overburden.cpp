#include "engine/overburden.h"

#include "engine/engine_math.h"

namespace terval {

namespace {

// Weight of the soil above d when d lies below the first layer, each unit weight less `buoyancy`.
double weightOfLayersAbove(double d, const SoilProfile& soil, double buoyancy,
                           std::array<double, kMaxLayers>& layerWeight) {
    const int n = soil.count();
    layerWeight[0] = soil.bottom(0) * (soil[0].LayerGamma - buoyancy);
    for (int i = 1; i < n; ++i) {
        const double gamma = soil[i].LayerGamma - buoyancy;
        if (i < n - 1 && soil.bottom(i) <= d) {
            layerWeight[i] = soil.thickness(i) * gamma;
        } else {
            layerWeight[i] = (d - soil.bottom(i - 1)) * gamma;
            break;
        }
    }
    double q = 0;
    for (int i = 0; i < n; ++i) q += layerWeight[i];
    return q;
}

double weightAbove(double d, const SoilProfile& soil, double buoyancy,
                   std::array<double, kMaxLayers>& layerWeight) {
    if (soil.count() == 1 || d <= soil.bottom(0)) return (soil[0].LayerGamma - buoyancy) * d;
    return weightOfLayersAbove(d, soil, buoyancy, layerWeight);
}

// Thickness-weighted mean unit weight between ground level and d.
double meanGammaAbove(double d, const SoilProfile& soil,
                      std::array<double, kMaxLayers>& layerGammaShare) {
    const int n = soil.count();
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const double gamma = soil[i].LayerGamma;
        if (i == 0) {
            if (d <= soil.bottom(0)) {
                layerGammaShare[0] = gamma;
                sum += layerGammaShare[0];
                break;
            }
            layerGammaShare[0] = (soil.bottom(0) / d) * gamma;
        } else if (soil.bottom(i) <= d) {
            layerGammaShare[i] = (soil.thickness(i) / d) * gamma;
        } else {
            layerGammaShare[i] = ((d - soil.bottom(i - 1)) / d) * gamma;
            sum += layerGammaShare[i];
            break;
        }
        sum += layerGammaShare[i];
    }
    return sum;
}

}  // namespace

OverburdenAtDepth computeOverburdenAt(float depthD, const SoilProfile& soil, OverburdenWork& work) {
    const int n = soil.count();
    const double d = depthD;
    const double zw = soil.waterDepth;
    const double g = engine::kWaterUnitWeight;

    // Each case that applies replaces the value of the one before; they reach the same stress by
    // routes that differ only in rounding, and the last route is the one the tables were made with.
    double q = 0;
    for (int i = 1; i < kMaxLayers; ++i) work.layerWeight[i] = 0;
    if (zw >= d) q = weightAbove(d, soil, 0, work.layerWeight);
    if (zw == 0) q = weightAbove(d, soil, g, work.layerWeight);
    if (n == 1 && zw > 0 && zw < d) {
        const double gamma = soil[0].LayerGamma;
        q = zw * gamma + (d - zw) * (gamma - g);
    }
    if (n > 1 && zw < d) {
        const double s = meanGammaAbove(d, soil, work.layerGammaShare);
        work.meanGammaAboveFoundation = s;
        q = zw * s + (d - zw) * (s - g);
    }
    if (q == 0) q = 0;  // no -0 from a buoyant weight times a zero depth

    return OverburdenAtDepth{q, soil[soil.layerAt(depthD)].LayerPhi};
}

}  // namespace terval
