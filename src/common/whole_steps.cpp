/*
 * Counts the whole steps between two decimal texts without binary rounding. Each leading number is
 * read into an integer mantissa and a decimal scale. All three are raised to the largest scale in
 * 128-bit integers, and the span is divided by the step. When a text has more than kMaxDigits
 * significant digits, or raising one would pass kMaxScaledDigits digits, the count is taken from
 * double values of the same texts instead. Both paths return -1 for a negative span and cap the
 * count at `limit`.
 */
#include "common/whole_steps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/number_math.h"

namespace terval {

namespace {

using Int = __int128;

constexpr int kMaxDigits = 18;
constexpr int kMaxScaledDigits = 36;  // 10^36 < 2^127

// A leading number as mantissa × 10^-scale, read exactly as leadingNumber reads it.
struct Decimal {
    bool exact = false;
    Int mantissa = 0;
    int scale = 0;
    int digits = 0;  // significant digits of the mantissa
};

Decimal exactLeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;
    int scale = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') digits += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            digits += text[i++];
            ++scale;
        }
    }
    // Trailing fractional zeros carry no value, so "12.50" becomes mantissa 125 with scale 1. The
    // loop only runs while scale > 0, so `digits` is never empty here.
    while (scale > 0 && digits.back() == '0') {
        digits.pop_back();
        --scale;
    }
    // Leading zeros are dropped so that `digits` counts only significant digits: "0.05" gives
    // "005", then "5", one digit at scale 2. An all-zero text leaves nothing, which gives mantissa
    // 0 at scale 0.
    const size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);

    Decimal d;
    // Too many digits for an exact int128 mantissa: exact stays false and the caller falls back to
    // doubles.
    if (digits.size() > static_cast<size_t>(kMaxDigits)) return d;
    d.exact = true;
    d.digits = static_cast<int>(digits.size());
    d.scale = digits.empty() ? 0 : scale;
    for (char c : digits) d.mantissa = d.mantissa * 10 + (c - '0');
    if (negative) d.mantissa = -d.mantissa;
    return d;
}

bool bringToScale(Decimal& d, int scale) {
    const int shift = scale - d.scale;
    // Multiplying by 10 per shift adds one digit, so 18 digits raised by 19 places would need 37
    // and is refused.
    if (d.digits + shift > kMaxScaledDigits) return false;
    for (int s = 0; s < shift; ++s) d.mantissa *= 10;
    d.scale = scale;
    return true;
}

std::int64_t countOf(Int span, Int step, std::int64_t limit) {
    if (span < 0) return -1;
    // A step of zero or less never reaches `to`: an empty span counts 0 steps, any other span
    // counts `limit`.
    if (step <= 0) return span == 0 ? 0 : limit;
    const Int q = span / step;
    return q > limit ? limit : static_cast<std::int64_t>(q);
}

std::int64_t doubleCount(std::string_view from, std::string_view to, std::string_view step,
                         std::int64_t limit) {
    const double span = leadingNumber(to) - leadingNumber(from);
    const double s = leadingNumber(step);
    if (span < 0) return -1;
    if (s <= 0) return span == 0 ? 0 : limit;
    const double q = std::floor(span / s);
    return q < static_cast<double>(limit) ? static_cast<std::int64_t>(q) : limit;
}

}  // namespace

std::int64_t wholeStepsBetween(std::string_view from, std::string_view to, std::string_view step,
                               std::int64_t limit) {
    Decimal a = exactLeadingNumber(from);
    Decimal b = exactLeadingNumber(to);
    Decimal s = exactLeadingNumber(step);
    if (a.exact && b.exact && s.exact) {
        // For 12.5 to 50 by 12.5 the scales are 1, 0 and 1, so all three go to scale 1: 125, 500
        // and 125. The span is 375, and 375 / 125 gives 3.
        const int scale = std::max({a.scale, b.scale, s.scale});
        if (bringToScale(a, scale) && bringToScale(b, scale) && bringToScale(s, scale)) {
            return countOf(b.mantissa - a.mantissa, s.mantissa, limit);
        }
    }
    // Reached when any text is inexact or any rescale would overflow.
    return doubleCount(from, to, step, limit);
}

}  // namespace terval
