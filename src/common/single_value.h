#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace terval {

// The message that refuses a comma in a box that takes the point for decimals.
inline constexpr const char* kPointForDecimals = "Usare il punto per separare i decimali";

// A text of a box that holds one number with the point as the decimal separator (Fs, the widths,
// depths and loads, the step of the graphs' vertical axis), read as the older program read it:
// the text must read as a number in the user's format, and the value is its leading number with
// the point for decimals. Where the user's format has no use for the point (French, Persian,
// Arabic), the text must read as a number with the point for decimals.
struct SingleValue {
    std::optional<double> value;  // finite; none for an empty text or one that is not a number
    bool comma = false;           // refused for its comma, whatever else the text holds
};

// A comma, or the decimal separator of the user's format, is refused rather than read: the
// leading number stops at it, so "2,5" would silently be 2 whatever the user's number format.
SingleValue readSingleValue(const QString& text, const QLocale& locale);

// The leading number of an accepted box's text, with the point for decimals ("2.5 m" is 2.5).
double leadingNumberOf(const QString& text);

}  // namespace terval
