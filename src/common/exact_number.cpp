#include "common/exact_number.h"

#include <charconv>
#include <cmath>

namespace terval {

namespace {

// to_chars without a precision gives the shortest form that round-trips in the value's own type;
// unlike printf it ignores the C locale.
template <typename T>
std::string shortestFixed(T value) {
    if (!std::isfinite(value)) return {};
    char buf[512];  // the longest fixed double, the smallest subnormal, takes about 330
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, written.ptr);
}

}  // namespace

std::string exactNumber(float value) { return shortestFixed(value); }
std::string exactNumber(double value) { return shortestFixed(value); }

}  // namespace terval
