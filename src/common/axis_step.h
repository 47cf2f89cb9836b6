#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace terval {

// The prompt for the step of the graphs' vertical axis, shared by the graph window and the print
// command, and its refusal.
inline constexpr const char* kAxisStepPrompt =
    "SCALA ASSE Y (usare il punto per separare i decimali)";
inline constexpr const char* kAxisStepRefused = "VALORE NON CONSENTITO";

// The step that an answer gives: the answer must read as a number in the user's format, and its
// leading number (point as the decimal separator) must be above 0. "1,5" gives 1 in an Italian
// locale, "0.5" gives 0.5, "0,5" and the empty text give nothing.
std::optional<double> axisStepOf(const QString& answer, const QLocale& locale);

}  // namespace terval
