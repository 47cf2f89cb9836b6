#pragma once

#include <string_view>

// Number readings and roundings that need no locale; the engine uses these.
namespace terval {

// x rounded to single precision, as every single field is when stored. Inline: the sweep rounds
// each cell's values many times.
inline float single(double x) { return static_cast<float>(x); }

// x rounded to the nearest whole number, a value exactly halfway going to the even neighbour.
double nearest(double x);

// The number read from the start of the text with the point as the decimal separator, up to the
// first character that cannot continue it; 0 for an empty text or one that does not start with a
// number ("12,5" gives 12, "abc" gives 0).
double leadingNumber(std::string_view text);

// A single value written with seven significant digits, then rounded to `decimals` decimals with a
// half going away from zero (a single that reads 2.675 gives 2.68 for two decimals).
double roundSingleToDecimals(float v, int decimals);

}  // namespace terval
