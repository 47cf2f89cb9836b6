#pragma once

#include <cfloat>
#include <cmath>

#include "common/number_math.h"

// Constants and small helpers shared by the engine's routines.
namespace terval::engine {

// The older program's constants, kept digit for digit: results are compared with its printouts.
inline constexpr double kPi = 3.14159265359;
inline constexpr double kDegToRad = 0.017453292519944444;  // kPi / 180
inline constexpr double kQuarterPi = 0.7853981633975;
inline constexpr double kThreeQuarterPi = 2.3561944901925003;

inline constexpr double kWaterUnitWeight = 1.0;  // t/m3

inline double squared(double x) { return x * x; }

// A value a single field can hold: finite and within the single range. A value the field cannot
// hold is stored as 0, which the readers take as "no value"; -0 (and a negative value too small for
// a single) is stored as 0 so that no picture shows a minus sign on nothing.
inline bool fitsSingle(double x) { return std::fabs(x) <= FLT_MAX; }
// Without a branch: the sweep stores some twenty of these per cell. Adding +0 turns -0 into +0.
inline float storable(double x) {
    const double kept = fitsSingle(x) ? x : 0.0;
    return single(kept) + 0.0f;
}

}  // namespace terval::engine
