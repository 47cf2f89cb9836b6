#pragma once

#include <cmath>
#include <numbers>
#include <optional>

// Small helpers shared by the files of the limit-state check.
namespace terval::limit_state_math {

// The design angle and the kinematic factors are checked by hand with the true π, so they use it
// rather than the older program's constant.
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

inline std::optional<double> finiteOrNothing(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

}  // namespace terval::limit_state_math
