/*
 * Checks the factors that computeCellFactors gives for the Brinch Hansen and Vesic methods against
 * values stated to a fixed number of digits, each with a tolerance at half the last digit. Every
 * case starts from one shared base cell, and small helpers return a changed copy of it. Each case
 * pairs those conditions with the factors it checks, and expectFactors compares them. A last test
 * feeds the factors left by computeCellFactors into qammTimesSafetyFactor for an undrained
 * vertical load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/factor_formulas.h"
#include "engine/sweep.h"
#include "factor_expectations.h"

namespace terval {
namespace {

using testing::FactorCase;
using testing::FactorValue;
using testing::inclined;
using testing::plus;

constexpr auto kHansen = MethodCode::BrinchHansen;
constexpr auto kVesic = MethodCode::Vesic;

// φ = 30°, B′ = 2 m, L′ = 4 m, D = 1 m, no eccentricity, vertical load, η = β = 0.
CellConditions baseCell(MethodCode method, Drainage check = Drainage::Drained) {
    // Drained cells get φ = 30° and undrained cells φ = 0. Both use B′ = 2, L′ = 4 and D = 1, in
    // the argument order method, check, φ, B′, L′, D.
    return testing::cell(method, check, check == Drainage::Drained ? 30 : 0, 2, 4, 1);
}

// The copy keeps B′ = 2, so D = 3 gives D/B′ = 1.5 and D = 2 gives exactly 1. These are the two
// sides of the depth-factor switch.
CellConditions atDepth(CellConditions in, float d) {
    in.depthD = d;
    return in;
}

// Both angles are in degrees: η tilts the base and β is the ground slope. The cases push them to
// 60° and 90° to reach the clamped and unbounded branches.
CellConditions tilted(CellConditions in, float eta, float beta) {
    in.baseTiltAngle = eta;
    in.slopeAngle = beta;
    return in;
}

class HansenVesicFactors : public ::testing::TestWithParam<FactorCase> {};

// A true return means the cell has a value, and each listed factor must then match within its
// tolerance. The case name labels any failure.
TEST_P(HansenVesicFactors, ToTheDigitsGiven) {
    CellFactors f;
    EXPECT_TRUE(computeCellFactors(GetParam().in, f));
    testing::expectFactors(f, GetParam().expected, GetParam().name);
}

// These are the factors shared by both methods at φ = 30° and B′/L′ = 0.5; only Ny differs, and
// plus adds it per method. Worked: Sc = 1 + (Nq/Nc)(B′/L′) = 1 + 18.401/30.140 × 0.5 = 1.30526, Sq
// = 1 + 0.5 tan 30° = 1.28868, Sy = 1 − 0.4 × 0.5 = 0.8, and Dc = 1 + 0.4 × D/B′ = 1.2.
const std::vector<FactorValue> kVerticalCommon = {
    {TERVAL_FACTOR(Nq), 18.401, 5e-4},  {TERVAL_FACTOR(Nc), 30.140, 5e-4},
    {TERVAL_FACTOR(Sc), 1.30526, 5e-6}, {TERVAL_FACTOR(Sq), 1.28868, 5e-6},
    {TERVAL_FACTOR(Sy), 0.8, 1e-15},    {TERVAL_FACTOR(Dc), 1.2, 1e-15},
    {TERVAL_FACTOR(Dq), 1.14434, 5e-6}, {TERVAL_FACTOR(Dy), 1, 0},
    {TERVAL_FACTOR(Ic), 1, 0},          {TERVAL_FACTOR(Iq), 1, 0},
    {TERVAL_FACTOR(Iy), 1, 0},          {TERVAL_FACTOR(Bc), 1, 0},
    {TERVAL_FACTOR(Bq), 1, 0},          {TERVAL_FACTOR(By), 1, 0},
    {TERVAL_FACTOR(Gc), 1, 0},          {TERVAL_FACTOR(Gq), 1, 0},
    {TERVAL_FACTOR(Gy), 1, 0}};

// Hansen's inclination works on Q = V + A′ c cot φ = 100 + 8 × 1 × 1.732 = 113.856. Worked for H =
// 10: Iq = (1 − 0.5 × 10/113.856)^5 = 0.79888 and Iy = (1 − 0.7 × 10/113.856)^5 = 0.72814. At H =
// 200, 0.7 H = 140 exceeds Q, so Iy clamps to 0 while Iq keeps (1 − 100/113.856)^5. Under any
// inclined load, the inclined cases expect every shape factor to be 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, HansenVesicFactors,
    ::testing::Values(
        FactorCase{"HansenVertical", baseCell(kHansen),
                   plus(kVerticalCommon, {{TERVAL_FACTOR(Ny), 15.070, 5e-4}})},
        FactorCase{"VesicVertical", baseCell(kVesic),
                   plus(kVerticalCommon, {{TERVAL_FACTOR(Ny), 22.402, 5e-4}})},
        // D/B′ = 1.5 > 1: k = arctan 1.5.
        FactorCase{"DeepFooting",
                   atDepth(baseCell(kHansen), 3),
                   {{TERVAL_FACTOR(Dc), 1 + 0.4 * 0.98279, 5e-6}}},
        // D/B′ exactly 1 still takes k = D/B.
        FactorCase{
            "DepthEqualToWidth", atDepth(baseCell(kVesic), 2), {{TERVAL_FACTOR(Dc), 1.4, 1e-15}}},
        FactorCase{"HansenInclined",
                   inclined(baseCell(kHansen), LoadOption::InclinedL, 100, 10, 1),
                   {{TERVAL_FACTOR(Iq), 0.79888, 5e-6},
                    {TERVAL_FACTOR(Iy), 0.72814, 5e-6},
                    {TERVAL_FACTOR(Ic), 0.78732, 5e-6},
                    {TERVAL_FACTOR(Sc), 1, 0},
                    {TERVAL_FACTOR(Sq), 1, 0},
                    {TERVAL_FACTOR(Sy), 1, 0}}},
        FactorCase{"VesicInclinedAlongB",
                   inclined(baseCell(kVesic), LoadOption::InclinedB, 100, 10, 1),
                   {{TERVAL_FACTOR(Iq), 0.85795, 5e-6},
                    {TERVAL_FACTOR(Iy), 0.78259, 5e-6},
                    {TERVAL_FACTOR(Ic), 0.84978, 5e-6},
                    {TERVAL_FACTOR(Sc), 1, 0},
                    {TERVAL_FACTOR(Sq), 1, 0},
                    {TERVAL_FACTOR(Sy), 1, 0}}},
        // m = (2 + 2)/(1 + 2) = 1.33333: Iq = (1 − H/Q)^m with Q = 113.856.
        FactorCase{"VesicInclinedAlongL",
                   inclined(baseCell(kVesic), LoadOption::InclinedL, 100, 10, 1),
                   {{TERVAL_FACTOR(Iq), std::pow(1 - 10 / 113.85640646055102, 1.33333), 5e-6}}},
        FactorCase{"HansenTiltAndSlope",
                   tilted(baseCell(kHansen), 10, 10),
                   {{TERVAL_FACTOR(Bc), 0.93197, 5e-6},
                    {TERVAL_FACTOR(Bq), 0.81748, 5e-6},
                    {TERVAL_FACTOR(By), 0.76180, 5e-6},
                    {TERVAL_FACTOR(Gc), 0.93197, 5e-6},
                    {TERVAL_FACTOR(Gq), 0.63035, 5e-6},
                    {TERVAL_FACTOR(Gy), 0.63035, 5e-6}}},
        FactorCase{"VesicTiltAndSlope",
                   tilted(baseCell(kVesic), 10, 10),
                   {{TERVAL_FACTOR(Bc), 0.93197, 5e-6},
                    {TERVAL_FACTOR(Bq), 0.80862, 5e-6},
                    {TERVAL_FACTOR(By), 0.80862, 5e-6},
                    {TERVAL_FACTOR(Gc), 0.93197, 5e-6},
                    {TERVAL_FACTOR(Gq), 0.67844, 5e-6},
                    {TERVAL_FACTOR(Gy), 0.67844, 5e-6}}},
        // Bases that would turn negative stop at 0: a slope steeper than the formula allows, a
        // tilt with η·tan φ above 1, a vertical slope (whose tangent has no finite value).
        FactorCase{"VesicSlopeAbove45",
                   tilted(baseCell(kVesic), 0, 60),
                   {{TERVAL_FACTOR(Gq), 0, 0}, {TERVAL_FACTOR(Gy), 0, 0}}},
        FactorCase{"HansenSlopeAbove63",
                   tilted(baseCell(kHansen), 0, 70),
                   {{TERVAL_FACTOR(Gq), 0, 0}, {TERVAL_FACTOR(Gc), 0.52381, 5e-6}}},
        FactorCase{"VesicVerticalSlope",
                   tilted(baseCell(kVesic), 0, 90),
                   {{TERVAL_FACTOR(Gq), 0, 0}, {TERVAL_FACTOR(Gy), 0, 0}}},
        FactorCase{"HansenVerticalSlope",
                   tilted(baseCell(kHansen), 0, 90),
                   {{TERVAL_FACTOR(Gq), 0, 0}, {TERVAL_FACTOR(Gy), 0, 0}}},
        FactorCase{"VesicSteepTilt",
                   tilted(baseCell(kVesic), 90, 0),
                   {{TERVAL_FACTOR(Bq), 0.0086677, 5e-7}, {TERVAL_FACTOR(Bc), 0.387755, 5e-7}}},
        FactorCase{
            "HansenSteepTilt",
            tilted(baseCell(kHansen), 90, 0),
            {{TERVAL_FACTOR(Bq), std::exp(-2 * 1.5707963267949999 * 0.57735026918962573), 1e-12}}},
        // A horizontal component that outweighs the resistance leaves no inclination factor.
        FactorCase{
            "HansenHugeHorizontal",
            inclined(baseCell(kHansen), LoadOption::InclinedL, 100, 400, 1),
            {{TERVAL_FACTOR(Iq), 0, 0}, {TERVAL_FACTOR(Iy), 0, 0}, {TERVAL_FACTOR(Ic), 0, 0}}},
        FactorCase{"HansenLargeHorizontal",
                   inclined(baseCell(kHansen), LoadOption::InclinedL, 100, 200, 1),
                   {{TERVAL_FACTOR(Iq), std::pow(1 - 100 / 113.85640646055102, 5), 5e-9},
                    {TERVAL_FACTOR(Iy), 0, 0},
                    {TERVAL_FACTOR(Ic), 0, 0}}},
        FactorCase{
            "VesicHorizontalAboveQ",
            inclined(baseCell(kVesic), LoadOption::InclinedB, 100, 150, 1),
            {{TERVAL_FACTOR(Iq), 0, 0}, {TERVAL_FACTOR(Iy), 0, 0}, {TERVAL_FACTOR(Ic), 0, 0}}},
        FactorCase{"UndrainedVertical",
                   baseCell(kVesic, Drainage::Undrained),
                   {{TERVAL_FACTOR(Nc), 5.14, 0},
                    {TERVAL_FACTOR(Nq), 1, 0},
                    {TERVAL_FACTOR(Ny), 0, 0},
                    {TERVAL_FACTOR(Sc), 0.1, 1e-15},
                    {TERVAL_FACTOR(Dc), 0.2, 1e-15},
                    {TERVAL_FACTOR(Ic), 0, 0},
                    {TERVAL_FACTOR(Bc), 0, 0},
                    {TERVAL_FACTOR(Gc), 0, 0}}},
        FactorCase{"UndrainedTiltAndSlope",
                   tilted(baseCell(kHansen, Drainage::Undrained), 10, 20),
                   {{TERVAL_FACTOR(Bc), 0.068027, 5e-7}, {TERVAL_FACTOR(Gc), 0.136054, 5e-7}}},
        // m = 1.66667, H = 10 t, A = 8 m², c = 5 t/m2: the additive Ic = m H / (A c Nc) =
        // 16.6667 / 205.6 = 0.08106 (the multiplicative 1 − 0.08106 = 0.91894 made the formula
        // lose nearly all its cohesion term under any H).
        FactorCase{
            "UndrainedInclined",
            inclined(baseCell(kHansen, Drainage::Undrained), LoadOption::InclinedL, 100, 10, 5),
            {{TERVAL_FACTOR(Ic), 1.6666666f * 10.0 / (8 * 5 * 5.14), 1e-15},
             {TERVAL_FACTOR(Sc), 0, 0}}},
        FactorCase{
            "UndrainedVesicAlongL",
            inclined(baseCell(kVesic, Drainage::Undrained), LoadOption::InclinedL, 100, 10, 5),
            {{TERVAL_FACTOR(Ic), 1.3333334f * 10.0 / (8 * 5 * 5.14), 1e-15}}},
        // H above A c Nc / m takes the whole cohesion term: Ic stops at 1.
        FactorCase{
            "UndrainedLargeHorizontal",
            inclined(baseCell(kVesic, Drainage::Undrained), LoadOption::InclinedB, 100, 500, 5),
            {{TERVAL_FACTOR(Ic), 1, 0}}},
        // No cohesion: nothing resists the horizontal component.
        FactorCase{
            "UndrainedNoCohesion",
            inclined(baseCell(kHansen, Drainage::Undrained), LoadOption::InclinedL, 100, 10, 0),
            {{TERVAL_FACTOR(Ic), 1, 0}, {TERVAL_FACTOR(Sc), 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Undrained factors are additive here: the vertical case has Sc = 0.2 × B′/L′ = 0.1, Dc = 0.4 ×
// D/B′ = 0.2, and 0 for Ic, Bc and Gc. The bracket is therefore 1 + 0.1 + 0.2 = 1.3.
TEST(HansenVesicFactors, UndrainedQammOfAVerticalLoad) {
    CellFactors f;
    // The return value is not checked; only the factors it fills matter to the product below.
    computeCellFactors(baseCell(kHansen, Drainage::Undrained), f);
    const double c = 4, q = 1.8;
    // The expected value uses only Nc, c, the 1.3 bracket and q. The other two numeric arguments
    // do not enter it.
    EXPECT_NEAR(qammTimesSafetyFactor(kHansen, Drainage::Undrained, c, 1.9, q, 2, f),
                5.14 * c * 1.3 + q, 1e-12);
}

}  // namespace
}  // namespace terval
