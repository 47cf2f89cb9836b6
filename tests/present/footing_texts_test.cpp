/*
 * Checks the Italian texts that describe each footing plan shape: the effective area formula, the
 * eccentricity limit and failure, the settlement plan and the plinth heading. It also checks the
 * line that sets a footing's eccentricities beside its plan's limits. Decimals follow the locale
 * passed in, as the C-locale cases show.
 */
#include "present/footing_texts.h"

#include <gtest/gtest.h>

#include <limits>

namespace terval {
namespace {

// What the report and the check's window say of each plan, as the report has printed it.
TEST(FootingTexts, EachPlanInWords) {
    const QLocale it(QLocale::Italian, QLocale::Italy);
    const struct {
        PlanShape shape;
        const char* area;
        const char* limit;
        const char* failure;
        const char* settlementPlan;
        const char* plinth;
    } cases[] = {
        {PlanShape::Strip, "A' = B' × 1 (mq per metro di fondazione), B' = B − 2 eB",
         "Eccentricità: verificata se eB ≤ B/3", "e > B/3",
         "nastro indefinito (b/a = 1000 nei coefficienti di Steinbrenner)", ""},
        {PlanShape::Square, "A' = B' × L' (mq), B' ≤ L' i lati B − 2 eB e B − 2 eL",
         "Eccentricità: verificata se eB ≤ B/3 e eL ≤ L/3", "e > B/3", "quadrata B × B",
         "FONDAZIONE TIPO PLINTO QUADRATO"},
        {PlanShape::Circle, "A' = 2 [R² acos(e/R) − e √(R² − e²)] (mq), R = B/2, e = eB",
         "Eccentricità: verificata se e ≤ 0,3 B", "e > 0,3 B",
         "circolare di diametro B (Steinbrenner: quadrato di area uguale)",
         "FONDAZIONE TIPO PLINTO CIRCOLARE"},
        {PlanShape::Rectangle, "A' = B' × L' (mq), B' ≤ L' i lati B − 2 eB e L − 2 eL",
         "Eccentricità: verificata se eB ≤ B/3 e eL ≤ L/3", "e > B/3", "rettangolare B × L", ""},
    };
    for (const auto& c : cases) {
        // The shape's integer value tags each failing expectation, so the message names the case
        // that broke.
        const int shape = static_cast<int>(c.shape);
        EXPECT_EQ(areaFormulaText(c.shape), QString::fromUtf8(c.area)) << shape;
        EXPECT_EQ(eccentricityLimitText(c.shape, it), QString::fromUtf8(c.limit)) << shape;
        EXPECT_EQ(eccentricityFailureText(c.shape, it), QString::fromUtf8(c.failure)) << shape;
        EXPECT_EQ(settlementPlanText(c.shape), QString::fromUtf8(c.settlementPlan)) << shape;
        // Strip and Rectangle expect an empty plinth heading, and only Square and Circle have one.
        EXPECT_EQ(plinthTypeText(c.shape), QString::fromUtf8(c.plinth)) << shape;
    }
    // The same circular limit under QLocale::c() prints 0.3 with a point, so the separator comes
    // from the locale and not from a fixed text.
    EXPECT_EQ(eccentricityFailureText(PlanShape::Circle, QLocale::c()), "e > 0.3 B");
}

// The worked footing's eccentricities against the limits its plan computes: B = 2 m, L = 4 m.
TEST(FootingTexts, EccentricitiesAgainstTheirLimits) {
    const QLocale it(QLocale::Italian, QLocale::Italy);
    // An eccentricity without a value is passed as NaN and is expected to print as "-".
    const double none = std::numeric_limits<double>::quiet_NaN();
    const struct {
        FootingPlan plan;
        double eB, eL;
        const char* text;
    } cases[] = {
        {{PlanShape::Rectangle, 2, 4},
         0.25,
         1.5,
         "eB = 0,250 m, limite B/3 = 0,667 m   eL = 1,500 m, limite L/3 = 1,333 m"},
        // The square's L is B.
        {{PlanShape::Square, 2, 4},
         0,
         0.1,
         "eB = 0,000 m, limite B/3 = 0,667 m   eL = 0,100 m, limite L/3 = 0,667 m"},
        {{PlanShape::Strip, 2, 4}, 0.25, 0, "eB = 0,250 m, limite B/3 = 0,667 m"},
        // e = √(0.3² + 0.4²) = 0.5 m against 0.3 B = 0.6 m.
        {{PlanShape::Circle, 2, 4}, 0.3, 0.4, "e = 0,500 m, limite 0,3 B = 0,600 m"},
        {{PlanShape::Strip, 2, 4}, none, 0, "eB = - m, limite B/3 = 0,667 m"},
    };
    // Values print to three decimals. B = 2 gives B/3 = 0,667 and L = 4 gives L/3 = 1,333. The
    // strip shows only eB, and the circle joins eB and eL into the single e that it checks.
    for (const auto& c : cases)
        EXPECT_EQ(eccentricitiesAgainstLimitsText(c.plan, c.eB, c.eL, it),
                  QString::fromUtf8(c.text))
            << c.text;
}

}  // namespace
}  // namespace terval
