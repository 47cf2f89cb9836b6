#pragma once

#include <QLocale>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "common/user_prompts.h"

namespace terval {

inline constexpr const char* kAxisStepPrompt =
    "SCALA ASSE Y (usare il punto per separare i decimali)";
inline constexpr const char* kAxisStepRefused = "VALORE NON CONSENTITO";

// The step of the graphs' vertical axis that an answer gives: the answer must read as a number in
// the user's format, and its leading number (point as the decimal separator) must be above 0.
// "1,5" gives 1 in an Italian locale, "0.5" gives 0.5, "0,5" and the empty text give nothing.
std::optional<double> axisStepOf(const QString& answer, const QLocale& locale);

// The graph window's prompt for the step, with `printScaleY` (ProjectState::PrintScaleY, shared
// with the print command) as its default and its record of the last answer. It asks again after
// "VALORE NON CONSENTITO" until a step is accepted; `drawable` may refuse a step that reads well
// but that the window cannot draw.
double askAxisStep(std::string& printScaleY, UserPrompts& prompts, const QLocale& locale,
                   const std::function<bool(double)>& drawable = {});

}  // namespace terval
