#include "common/number_math.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace terval {

float single(double x) { return static_cast<float>(x); }

double nearest(double x) {
    // The default rounding mode rounds a half to the even neighbour.
    return std::nearbyint(x);
}

double leadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;
    bool seenDigit = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        digits += text[i++];
        seenDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        digits += text[i++];
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            digits += text[i++];
            seenDigit = true;
        }
    }
    if (!seenDigit) return 0.0;
    if (digits.front() == '.') digits.insert(digits.begin(), '0');
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A run of digits too long for a double reads as nothing rather than as infinity.
    if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return negative ? -value : value;
}

double roundSingleToDecimals(float v, int decimals) {
    if (!std::isfinite(v) || v == 0.0f) return 0.0;
    // Seven significant digits: d.dddddde±XX
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(v));
    const bool negative = buf[0] == '-';
    const char* p = buf + (negative ? 1 : 0);
    std::int64_t mantissa = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.') mantissa = mantissa * 10 + (*p - '0');
    }
    const int exponent = std::atoi(p + 1);
    // value = mantissa * 10^(exponent - 6); keep `decimals` decimals.
    const int shift = exponent - 6 + decimals;
    if (shift >= 0) return std::strtod(buf, nullptr);  // already exact at that many decimals
    if (shift < -18) return 0.0;
    std::int64_t divisor = 1;
    for (int s = 0; s < -shift; ++s) divisor *= 10;
    std::int64_t quotient = mantissa / divisor;
    const std::int64_t remainder = mantissa % divisor;
    if (remainder * 2 >= divisor) ++quotient;  // a half goes away from zero
    std::snprintf(buf, sizeof buf, "%s%llde-%d", negative ? "-" : "",
                  static_cast<long long>(quotient), decimals);
    return std::strtod(buf, nullptr);
}

}  // namespace terval
