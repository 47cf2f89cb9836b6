#include "common/axis_step.h"

#include "common/number_math.h"
#include "common/number_text.h"

namespace terval {

std::optional<double> axisStepOf(const QString& answer, const QLocale& locale) {
    if (!readUserNumber(answer, locale)) return std::nullopt;
    const double step = leadingNumber(answer.toStdString());
    if (!(step > 0)) return std::nullopt;
    return step;
}

}  // namespace terval
