/*
 * Keeps asking for the step until the answer reads as a number and passes `drawable`, with
 * `printScaleY` holding the text last typed. After a refusal the user sees a message. Annulla is
 * the only way out without a step.
 */
#include "ui/results/axis_step_prompt.h"

#include "common/single_value.h"

namespace terval {

std::optional<double> askAxisStep(std::string& printScaleY, UserPrompts& prompts,
                                  const QLocale& locale,
                                  const std::function<bool(double)>& drawable) {
    for (;;) {
        if (printScaleY.empty())
            printScaleY = std::string(1, '1');  // not = "1": GCC 12 warns wrongly
        const std::optional<QString> answer = prompts.inputBox(QString::fromUtf8(kAxisStepPrompt),
                                                               QString::fromStdString(printScaleY));
        if (!answer) return std::nullopt;
        printScaleY = answer.value_or(QString()).toStdString();
        const AxisStep read = axisStepOf(answer.value_or(QString()), locale);
        if (read.step && (!drawable || drawable(*read.step))) return *read.step;
        // When axisStepOf reports a comma, the user gets a beep and the hint about decimals
        // instead of the plain refusal.
        if (read.comma) {
            prompts.beep();
            prompts.message(QString::fromUtf8(kPointForDecimals), MessageIcon::Information);
        } else {
            prompts.message(QString::fromUtf8(kAxisStepRefused), MessageIcon::Critical);
        }
        // Cleared after a refusal, so the next prompt offers the default "1" again instead of the
        // text just refused.
        printScaleY.clear();
    }
}

}  // namespace terval
