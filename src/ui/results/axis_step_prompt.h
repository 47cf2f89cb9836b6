#pragma once

#include <QLocale>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "common/axis_step.h"
#include "common/user_prompts.h"

namespace terval {

// The graph window's prompt for the step, with `printScaleY` (the step as last typed, shared
// with the print command) as its default and its record of the last answer. It asks again after
// "VALORE NON CONSENTITO" until a step is accepted; `drawable` may refuse a step that reads well
// but that the window cannot draw. Annulla (or Esc) is the way out: no step, `printScaleY` as it
// was.
std::optional<double> askAxisStep(std::string& printScaleY, UserPrompts& prompts,
                                  const QLocale& locale,
                                  const std::function<bool(double)>& drawable = {});

}  // namespace terval
