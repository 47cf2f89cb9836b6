/*
 * Builds the Italian sentences the check's window and the report use to state a footing's plan:
 * the formula for the effective area A′, the eccentricity limit and its failure, the measured
 * eccentricities against the limits FootingPlan gives, the plan the settlements are computed
 * under, and the plinth's type. Each text depends only on the PlanShape, plus the locale for
 * numbers. Any shape a switch does not name gets the rectangle's wording, which the code after the
 * switch returns.
 */
#include "present/footing_texts.h"

#include <cmath>

#include "common/number_text.h"
#include "common/utf8.h"

namespace terval {

namespace {

// Three decimals in the locale's separator; a value without a finite figure prints as "-", so a
// missing limit still leaves a readable line.
QString metres(double v, const QLocale& locale) {
    return std::isfinite(v) ? formatPicture(v, "0.000", locale) : QStringLiteral("-");
}

// "e ≤ 0,3 B" for the circle, as the limit is stated and denied.
QString circleLimit(const QLocale& locale) {
    // The ratio in its shortest form, with the locale's decimal separator, so the limit and its
    // failure quote the same number.
    return shortestDouble(kCircleEccentricityRatio, locale) + u(" B");
}

}  // namespace

QString areaFormulaText(PlanShape shape) {
    switch (shape) {
        case PlanShape::Strip:
            return u("A' = B' × 1 (mq per metro di fondazione), B' = B − 2 eB");
        case PlanShape::Square:
            return u("A' = B' × L' (mq), B' ≤ L' i lati B − 2 eB e B − 2 eL");
        case PlanShape::Circle:
            return u("A' = 2 [R² acos(e/R) − e √(R² − e²)] (mq), R = B/2, e = eB");
        case PlanShape::Rectangle:
            break;
    }
    return u("A' = B' × L' (mq), B' ≤ L' i lati B − 2 eB e L − 2 eL");
}

QString eccentricityLimitText(PlanShape shape, const QLocale& locale) {
    const QString head = u("Eccentricità: verificata se ");
    switch (shape) {
        case PlanShape::Circle:
            return head + u("e ≤ ") + circleLimit(locale);
        case PlanShape::Strip:
            return head + u("eB ≤ B/3");
        case PlanShape::Square:
        case PlanShape::Rectangle:
            break;
    }
    return head + u("eB ≤ B/3 e eL ≤ L/3");
}

QString eccentricityFailureText(PlanShape shape, const QLocale& locale) {
    // Every shape but the circle reports only the across-B limit, including those whose limit text
    // also bounds eL.
    if (shape == PlanShape::Circle) return u("e > ") + circleLimit(locale);
    return u("e > B/3");
}

QString eccentricitiesAgainstLimitsText(const FootingPlan& plan, double eB, double eL,
                                        const QLocale& locale) {
    const EccentricityLimits limits = plan.eccentricityLimits();
    // The circle's check reads the resultant eccentricity: eB = 0.3 and eL = 0.4 give e = 0,500 m.
    // It is compared with limits.acrossB.
    if (limits.onResultant)
        return u("e = ") + metres(std::hypot(eB, eL), locale) + u(" m, limite ") +
               circleLimit(locale) + u(" = ") + metres(limits.acrossB, locale) + u(" m");
    QString text = u("eB = ") + metres(eB, locale) + u(" m, limite B/3 = ") +
                   metres(limits.acrossB, locale) + u(" m");
    // alongL is empty when the plan has no L limit, so the strip's line stops after eB.
    if (limits.alongL)
        text += u("   eL = ") + metres(eL, locale) + u(" m, limite L/3 = ") +
                metres(*limits.alongL, locale) + u(" m");
    return text;
}

QString settlementPlanText(PlanShape shape) {
    switch (shape) {
        case PlanShape::Strip:
            return u("nastro indefinito (b/a = ") + QString::number(kStripAspect) +
                   u(" nei coefficienti di Steinbrenner)");
        case PlanShape::Square:
            return u("quadrata B × B");
        case PlanShape::Circle:
            return u("circolare di diametro B (Steinbrenner: quadrato di area uguale)");
        case PlanShape::Rectangle:
            break;
    }
    return u("rettangolare B × L");
}

QString plinthTypeText(PlanShape shape) {
    switch (shape) {
        case PlanShape::Square:
            return QStringLiteral("FONDAZIONE TIPO PLINTO QUADRATO");
        case PlanShape::Circle:
            return QStringLiteral("FONDAZIONE TIPO PLINTO CIRCOLARE");
        case PlanShape::Strip:
        case PlanShape::Rectangle:
            break;
    }
    // The strip and the rectangle keep their own side L, so they get an empty text.
    return {};
}

}  // namespace terval
