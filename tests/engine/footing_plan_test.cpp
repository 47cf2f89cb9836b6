#include "model/footing_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "model/limit_state_settings.h"
#include "model/method_table.h"

namespace terval {
namespace {

constexpr double kRoundOff = 1e-12;

// Each method's row names its plan, and the plan gives the area, L and the per-metre reading the
// check and the settlements take: B = 2 m, L typed 5 m.
TEST(FootingPlan, EachMethodReadsItsPlan) {
    const struct {
        MethodCode method;
        PlanShape shape;
        double area, length;
    } cases[] = {
        // The strip per metre; its shape factor reads the typed L.
        {MethodCode::TerzaghiStrip, PlanShape::Strip, 2, 5},
        {MethodCode::TerzaghiSquare, PlanShape::Square, 4, 2},
        {MethodCode::TerzaghiCircular, PlanShape::Circle, std::numbers::pi, 2},
        {MethodCode::Meyerhof, PlanShape::Rectangle, 10, 5},
        {MethodCode::BrinchHansen, PlanShape::Rectangle, 10, 5},
        {MethodCode::Vesic, PlanShape::Rectangle, 10, 5},
        {MethodCode::Ec7AnnexD, PlanShape::Rectangle, 10, 5},
    };
    for (const auto& c : cases) {
        const MethodRow& row = methodRow(c.method);
        const FootingPlan plan = footingPlanOf(c.method, 2, 5);
        EXPECT_EQ(plan.shape, c.shape) << row.name;
        EXPECT_EQ(plan.area(), c.area) << row.name;
        EXPECT_EQ(plan.length(), c.length) << row.name;
        EXPECT_EQ(actionsPerMetre(c.method), c.shape == PlanShape::Strip) << row.name;
        // The main window asks L and the eccentricities of the footings with a side L of their own.
        const bool ownLength = c.shape == PlanShape::Strip || c.shape == PlanShape::Rectangle;
        EXPECT_EQ(row.usesLength(), ownLength) << row.name;
        EXPECT_EQ(row.eccentricities(), ownLength) << row.name;
    }
    EXPECT_EQ(planShapeOf(static_cast<MethodCode>(0)), PlanShape::Rectangle);
}

// --- Effective footing (EN 1997-1 D.1) ----------------------------------------------------------

TEST(FootingPlan, EffectiveSidesKeepTheShorterAsTheWidth) {
    const struct {
        const char* name;
        FootingPlan plan;
        double eB, eL;
        EffectiveSides expected;
    } cases[] = {
        {"rectangle", {PlanShape::Rectangle, 2, 4}, 0.25, 0.5, {1.5f, 3, 0.25, false}},
        // L′ = 2.2 − 1 < B′ = 2: L′ is the width, and eL the eccentricity across it.
        {"rectangle turned", {PlanShape::Rectangle, 2, 2.2}, 0, 0.5, {1.2f, 2, 0.5, true}},
        {"square turned", {PlanShape::Square, 2, 9}, 0, 0.25, {1.5f, 2, 0.25, true}},
        // The strip's typed L is no side of its section: never turned.
        {"strip", {PlanShape::Strip, 2, 1}, 0.25, 0, {1.5f, 1, 0.25, false}},
        // The resultant √(3² + 4²) = 5 m both ways.
        {"circle", {PlanShape::Circle, 12, 0}, 3, 4, {2, 2, 5, false}},
    };
    for (const auto& c : cases) {
        const EffectiveSides s = c.plan.effectiveSides(c.eB, c.eL);
        EXPECT_EQ(s.width, c.expected.width) << c.name;
        EXPECT_EQ(s.length, c.expected.length) << c.name;
        EXPECT_EQ(s.eccentricityB, c.expected.eccentricityB) << c.name;
        EXPECT_EQ(s.swapped, c.expected.swapped) << c.name;
    }
}

struct AreaCase {
    const char* name;
    MethodCode method;
    float b, bReduced, lReduced;
    double eB;
    double expected;
};
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class Area : public ::testing::TestWithParam<AreaCase> {};

TEST_P(Area, OfEachShape) {
    const AreaCase& c = GetParam();
    EXPECT_NEAR(footingPlanOf(c.method, c.b, 5).effectiveArea(c.bReduced, c.lReduced, c.eB),
                c.expected, kRoundOff);
}

// Circle of diameter 2 m: R = 1; with e = 0.5, 2 (acos 0.5 − 0.5 √0.75) = 1.228369698608757.
INSTANTIATE_TEST_SUITE_P(
    FootingPlan, Area,
    ::testing::Values(
        AreaCase{"StripPerMetre", MethodCode::TerzaghiStrip, 2, 1.5f, 3.5f, 0.25, 1.5},
        AreaCase{"SquareReducedSides", MethodCode::TerzaghiSquare, 2, 1.5f, 1.75f, 0.25, 2.625},
        AreaCase{"CircleCentred", MethodCode::TerzaghiCircular, 2, 2, 2, 0, 3.141592653589793},
        AreaCase{"CircleEccentric", MethodCode::TerzaghiCircular, 2, 1, 2, 0.5, 1.228369698608757},
        AreaCase{"CircleEccentricityAtTheRim", MethodCode::TerzaghiCircular, 2, 0, 2, 1, 0},
        AreaCase{"Meyerhof", MethodCode::Meyerhof, 2, 1.5f, 3.5f, 0.25, 5.25},
        AreaCase{"BrinchHansen", MethodCode::BrinchHansen, 2, 1.5f, 3.5f, 0.25, 5.25},
        AreaCase{"Vesic", MethodCode::Vesic, 2, 1.5f, 3.5f, 0.25, 5.25},
        AreaCase{"NoLengthLeft", MethodCode::Vesic, 2, 1.5f, 0, 0.25, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Eccentricity limits (EN 1997-1 §6.5.4) and the base's edge ----------------------------------

TEST(FootingPlan, EccentricityLimitsOfEachShape) {
    const EccentricityLimits rectangle =
        FootingPlan{PlanShape::Rectangle, 3, 6}.eccentricityLimits();
    EXPECT_EQ(rectangle.acrossB, 1);
    EXPECT_EQ(rectangle.alongL, 2);
    EXPECT_FALSE(rectangle.onResultant);
    // The square's L is B whatever was typed.
    EXPECT_EQ(FootingPlan({PlanShape::Square, 3, 60}).eccentricityLimits().alongL, 1);
    const EccentricityLimits strip = FootingPlan{PlanShape::Strip, 3, 6}.eccentricityLimits();
    EXPECT_EQ(strip.acrossB, 1);
    EXPECT_FALSE(strip.alongL);
    const EccentricityLimits circle = FootingPlan{PlanShape::Circle, 2.5, 6}.eccentricityLimits();
    EXPECT_EQ(circle.acrossB, 0.3 * 2.5);
    EXPECT_FALSE(circle.alongL);
    EXPECT_TRUE(circle.onResultant);
}

struct EccentricityCase {
    const char* name;
    MethodCode method;
    double b, l, eB, eL;
    bool within;
};
void PrintTo(const EccentricityCase& c, std::ostream* os) { *os << c.name; }

class Eccentricity : public ::testing::TestWithParam<EccentricityCase> {};

TEST_P(Eccentricity, Limit) {
    const EccentricityCase& c = GetParam();
    EXPECT_EQ(footingPlanOf(c.method, c.b, c.l).withinEccentricityLimits(c.eB, c.eL), c.within);
}

INSTANTIATE_TEST_SUITE_P(
    FootingPlan, Eccentricity,
    ::testing::Values(
        EccentricityCase{"AtBOverThree", MethodCode::Vesic, 3, 6, 1, 0, true},
        EccentricityCase{"BeyondBOverThree", MethodCode::Vesic, 3, 6, 1.0001, 0, false},
        EccentricityCase{"BeyondLOverThree", MethodCode::Meyerhof, 3, 6, 0, 2.01, false},
        EccentricityCase{"StripIgnoresL", MethodCode::TerzaghiStrip, 3, 1, 0.9, 5, true},
        // eL = 1.01 m > B/3 = 1 m: the square's L is B, not the typed 60 m.
        EccentricityCase{"SquareReadsBAlongL", MethodCode::TerzaghiSquare, 3, 60, 0, 1.01, false},
        // The circle's resultant: √(0.5² + 0.6²) = 0.781 > 0.3 · 2.5 = 0.75.
        EccentricityCase{"CircleResultant", MethodCode::TerzaghiCircular, 2.5, 2.5, 0.5, 0.6,
                         false},
        EccentricityCase{"CircleWithin", MethodCode::TerzaghiCircular, 2.5, 2.5, 0.5, 0.5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FootingPlan, TheResultantLeavesTheBaseAtItsEdge) {
    const struct {
        const char* name;
        FootingPlan plan;
        double eB, eL;
        OutsideBase expected;
    } cases[] = {
        {"rectangle at B/2", {PlanShape::Rectangle, 2, 4}, 1, 0, OutsideBase::AcrossB},
        {"rectangle at L/2", {PlanShape::Rectangle, 2, 4}, 0.99, 2, OutsideBase::AlongL},
        {"rectangle within", {PlanShape::Rectangle, 2, 4}, 0.99, 1.99, OutsideBase::No},
        {"square at B/2 along L", {PlanShape::Square, 2, 40}, 0, 1, OutsideBase::AlongL},
        {"strip ignores L", {PlanShape::Strip, 2, 1}, 0.99, 50, OutsideBase::No},
        {"strip at B/2", {PlanShape::Strip, 2, 1}, 1, 0, OutsideBase::AcrossB},
        // √(3² + 4²) = 5 m = R.
        {"circle's resultant at R", {PlanShape::Circle, 10, 0}, 3, 4, OutsideBase::AcrossB},
        {"circle within", {PlanShape::Circle, 10, 0}, 3, 3.9, OutsideBase::No},
    };
    for (const auto& c : cases) EXPECT_EQ(c.plan.outsideBase(c.eB, c.eL), c.expected) << c.name;
}

// --- Settlements --------------------------------------------------------------------------------

// The quarter under whose corner the stress and Steinbrenner's factors are read: the strip as
// b/a = 1000, the circle as the square of its area (side R√π, half side √π / 2 for R = 1).
TEST(FootingPlan, CornerQuarterOfEachShape) {
    const struct {
        const char* name;
        FootingPlan plan;
        PlanQuarter expected;
    } cases[] = {
        {"rectangle", {PlanShape::Rectangle, 3, 5.4}, {1.5, 2.7}},
        {"square", {PlanShape::Square, 2, 9}, {1, 1}},
        {"strip", {PlanShape::Strip, 2, 9}, {1, 1000}},
        {"circle", {PlanShape::Circle, 2, 9}, {0.886226925452758, 0.886226925452758}},
    };
    for (const auto& c : cases) {
        const PlanQuarter q = c.plan.cornerQuarter();
        EXPECT_NEAR(q.a, c.expected.a, kRoundOff) << c.name;
        EXPECT_NEAR(q.b, c.expected.b, kRoundOff) << c.name;
        // Four quarters make the plan's area; the strip's stands for one 2000 m long.
        if (c.plan.shape != PlanShape::Strip) {
            EXPECT_NEAR(4 * q.a * q.b, c.plan.area(), kRoundOff) << c.name;
        }
    }
}

}  // namespace
}  // namespace terval
