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

// The step that an answer gives, or why it is refused.
struct AxisStep {
    std::optional<double> step;
    // A comma is refused as the single-value boxes refuse it (kPointForDecimals, an information
    // with a beep); any other refused answer is kAxisStepRefused.
    bool comma = false;
};

// The answer is read as the single-value boxes read theirs (readSingleValue), and the step must be
// above 0: "0.5" gives 0.5; "1,5", "0" and the empty text give nothing.
AxisStep axisStepOf(const QString& answer, const QLocale& locale);

}  // namespace terval
