/*
 * Reads an answer to the axis-step prompt as a positive step, or as refused.
 */
#include "common/axis_step.h"

#include "common/single_value.h"

namespace terval {

AxisStep axisStepOf(const QString& answer, const QLocale& locale) {
    const SingleValue read = readSingleValue(answer, locale);
    if (read.comma) return {std::nullopt, true};
    // Zero and negatives are refused; nothing with comma false means kAxisStepRefused.
    if (!read.value || !(*read.value > 0)) return {};
    return {read.value, false};
}

}  // namespace terval
