#pragma once

#include <QLocale>
#include <QString>

#include "model/limit_state_inputs.h"

// The sliding check's texts for the report and the window: δd's rule and the formula of Rh,d.
namespace terval {

// What δd is (EN 1997-1 §6.5.3 (10)): "φ'd dello strato alla base", its φ'cv,d or k φ'd.
QString baseFrictionRuleText(const LimitStateInputs& inputs);

// The formula of Rh,d in both conditions, with δd's rule and, when water or air reaches the
// interface, the undrained limit 0.4 Vd (§6.5.3 (12)).
QString slidingFormulaText(const LimitStateInputs& inputs, const QLocale& locale);

// The undrained Rh,d as the worked footing writes it.
QString undrainedSlidingText(const LimitStateInputs& inputs, const QLocale& locale);

}  // namespace terval
