#include "common/single_value.h"

#include <cmath>

#include "common/number_math.h"
#include "common/number_text.h"

namespace terval {

SingleValue readSingleValue(const QString& text, const QLocale& locale) {
    // The point is these boxes' decimal separator on every system: the comma, and the decimal
    // separator of the user's format (Persian and Arabic "٫"), are refused as the comma is.
    const QLatin1String point(".");
    if (text.contains(QLatin1Char(',')) ||
        (locale.decimalPoint() != point && text.contains(locale.decimalPoint())))
        return {std::nullopt, true};
    // A format that has the point for neither decimals nor groups (French, Persian, Arabic) would
    // refuse "2.5": the text is then checked as the point reads, so that a box, and a file, reads
    // the same everywhere.
    const bool formatHasPoint = locale.decimalPoint() == point || locale.groupSeparator() == point;
    const std::optional<double> inUserFormat =
        readUserNumber(text, formatHasPoint ? locale : QLocale::c());
    if (!inUserFormat || !std::isfinite(*inUserFormat)) return {};
    const double value = leadingNumber(text.toStdString());
    if (!std::isfinite(value)) return {};
    return {value, false};
}

double leadingNumberOf(const QString& text) { return leadingNumber(text.toStdString()); }

}  // namespace terval
