#pragma once

#include <QLocale>
#include <QString>

#include "model/footing_plan.h"

// The footing's plan in words, as the check's window and the report state what FootingPlan
// computes: the effective area, the eccentricity limits, the plan the settlements read.
namespace terval {

// How A′ is computed for the plan (EN 1997-1 D.1 (2)), as the report's formulas give it.
QString areaFormulaText(PlanShape shape);

// The check's eccentricity limit: "Eccentricità: verificata se eB ≤ B/3 e eL ≤ L/3"; the strip's
// has no eL, the circle's bounds the resultant ("e ≤ 0,3 B").
QString eccentricityLimitText(PlanShape shape, const QLocale& locale);

// A cell beyond that limit: "e > B/3", the circle's "e > 0,3 B".
QString eccentricityFailureText(PlanShape shape, const QLocale& locale);

// The eccentricities eB and eL of one footing against their limits, m, three decimals ("-" for a
// value without a figure): "eB = 0,250 m, limite B/3 = 0,667 m   eL = …, limite L/3 = … m"; the
// strip's without eL, the circle's as "e = …, limite 0,3 B = …".
QString eccentricitiesAgainstLimitsText(const FootingPlan& plan, double eB, double eL,
                                        const QLocale& locale);

// The plan the settlements are computed under: "rettangolare B × L", the strip's and the
// circle's with what Steinbrenner's factors read instead.
QString settlementPlanText(PlanShape shape);

// The report's footing type in place of L for the square and the circle ("FONDAZIONE TIPO PLINTO
// QUADRATO"); empty for a footing with a side L of its own.
QString plinthTypeText(PlanShape shape);

}  // namespace terval
