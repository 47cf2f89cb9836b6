#include "common/single_value.h"

#include <cmath>

#include "common/number_math.h"
#include "common/number_text.h"

namespace terval {

SingleValue readSingleValue(const QString& text, const QLocale& locale) {
    if (text.contains(QLatin1Char(','))) return {std::nullopt, true};
    const std::optional<double> inUserFormat = readUserNumber(text, locale);
    if (!inUserFormat || !std::isfinite(*inUserFormat)) return {};
    const double value = leadingNumber(text.toStdString());
    if (!std::isfinite(value)) return {};
    return {value, false};
}

}  // namespace terval
