#include "ui/results/axis_step_prompt.h"

#include "common/number_math.h"
#include "common/number_text.h"

namespace terval {

std::optional<double> axisStepOf(const QString& answer, const QLocale& locale) {
    if (!readUserNumber(answer, locale)) return std::nullopt;
    const double step = leadingNumber(answer.toStdString());
    if (!(step > 0)) return std::nullopt;
    return step;
}

double askAxisStep(std::string& printScaleY, UserPrompts& prompts, const QLocale& locale,
                   const std::function<bool(double)>& drawable) {
    for (;;) {
        if (printScaleY.empty())
            printScaleY = std::string(1, '1');  // not = "1": GCC 12 warns wrongly
        const std::optional<QString> answer = prompts.inputBox(QString::fromUtf8(kAxisStepPrompt),
                                                               QString::fromStdString(printScaleY));
        printScaleY = answer.value_or(QString()).toStdString();
        const std::optional<double> step = axisStepOf(answer.value_or(QString()), locale);
        if (step && (!drawable || drawable(*step))) return *step;
        prompts.message(QString::fromUtf8(kAxisStepRefused), MessageIcon::Critical);
        printScaleY.clear();
    }
}

}  // namespace terval
