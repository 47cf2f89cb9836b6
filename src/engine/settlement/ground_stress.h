#pragma once

#include <array>

#include "engine/soil_profile.h"

namespace terval::settlement {

// Unit weight of water, kN/m3; also t/m3 to kN/m3 (standard gravity).
inline constexpr double kWaterKnM3 = 9.80665;

// The vertical effective stress σ'v0 of the ground before the footing, kPa, by depth below ground
// level: the layers' unit weights, less the water's below the water table when there is one.
// Piecewise linear, so it is kept as its break points.
class GroundStress {
  public:
    explicit GroundStress(const SoilProfile& soil);
    double at(double depth) const;

  private:
    static constexpr int kMaxPoints = kMaxLayers + 2;
    std::array<double, kMaxPoints> depth_{}, stress_{}, slope_{};  // from each break point down
    int points_ = 0;
};

}  // namespace terval::settlement
