#include "common/number_math.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace terval {

double nearest(double x) {
    // The default rounding mode rounds a half to the even neighbour.
    return std::nearbyint(x);
}

// Plain decimal notation only: an exponent ("1e3") is not read, so "1e3" gives 1. The boxes that
// store a leading number first require the whole text to read in the user's format, which has no
// exponent either, so such a text never gets this far.
double leadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits = "0";  // from_chars takes no leading point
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
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A run of digits too long for a double reads as nothing rather than as infinity.
    if (result.ec != std::errc() || !std::isfinite(value) || value == 0.0) return 0.0;
    return negative ? -value : value;
}

double roundSingleToDecimals(float v, int decimals) {
    if (!std::isfinite(v) || v == 0.0f) return 0.0;
    // Seven significant digits, d.dddddde±XX. to_chars, unlike printf, ignores the C locale, which
    // Qt sets from the environment (an Italian one writes a decimal comma).
    char buf[32];
    const auto written = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v),
                                       std::chars_format::scientific, 6);
    const bool negative = buf[0] == '-';
    const char* p = buf + (negative ? 1 : 0);
    std::int64_t mantissa = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.') mantissa = mantissa * 10 + (*p - '0');
    }
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), written.ptr, exponent);
    // value = mantissa * 10^(exponent - 6); keep `decimals` decimals.
    const int shift = exponent - 6 + decimals;
    std::int64_t quotient = mantissa;
    int quotientExponent = exponent - 6;
    if (shift < 0) {
        if (shift < -18) return 0.0;  // below half a unit of the last kept decimal
        std::int64_t divisor = 1;
        for (int s = 0; s < -shift; ++s) divisor *= 10;
        quotient = mantissa / divisor;
        if ((mantissa % divisor) * 2 >= divisor) ++quotient;  // a half goes away from zero
        quotientExponent = -decimals;
    }
    if (quotient == 0) return 0.0;  // no negative zero
    const std::string text = std::to_string(quotient) + 'e' + std::to_string(quotientExponent);
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return negative ? -result : result;
}

}  // namespace terval
