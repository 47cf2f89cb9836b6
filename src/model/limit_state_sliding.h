#pragma once

#include <array>

#include "model/sweep_inputs.h"

// What the sliding check of the limit-state check reads besides the actions: the friction at the
// base and the undrained limit where water or air reaches it.
namespace terval {

// The base's angle of friction δd in the drained check (EN 1997-1 §6.5.3 (10)).
enum class BaseFriction {
    Peak,           // δd = φ'd of the layer at the base
    CriticalState,  // δd = φ'cv,d, tan φ'cv,d = tan φ'cv,k / γφ' (cast in place)
    Fraction,       // δd = k φ'd (k = 2/3 for a smooth precast base)
};

// Rh,d ≤ 0.4 Vd, undrained, with water or air at the interface (EN 1997-1 §6.5.3 (12)).
inline constexpr double kInterfaceWaterRatio = 0.4;

struct SlidingSettings {
    BaseFriction friction = BaseFriction::Peak;
    double fraction = 1;                             // k
    std::array<double, kMaxLayers> criticalAngle{};  // φ'cv,k of each layer, degrees
    // Water or air can reach the interface: undrained Rh,d ≤ 0.4 Vd (EN 1997-1 §6.5.3 (12)).
    bool interfaceWater = false;

    friend bool operator==(const SlidingSettings&, const SlidingSettings&) = default;
};

}  // namespace terval
