#pragma once

#include <string>

// Numbers for programs rather than people: the shortest decimal that reads back to the very same
// bits, with the point and without an exponent. Empty for NaN or infinity.
namespace terval {

std::string exactNumber(float value);
std::string exactNumber(double value);

}  // namespace terval
