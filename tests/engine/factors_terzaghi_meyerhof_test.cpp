/*
 * Checks the factors that computeCellFactors gives for the three Terzaghi shapes and for Meyerhof
 * against values stated to a fixed number of digits. Each case is built by cell from method,
 * check, φ, width, length and depth, and helpers return a copy with a load angle or an
 * eccentricity set. A parameterized suite compares the factors each case lists. Two more tests
 * cover the single-precision shape ratio and the pole of Ny past φ = 64.29°.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/factor_formulas.h"
#include "engine/sweep.h"
#include "factor_expectations.h"

namespace terval {
namespace {

using testing::cell;
using testing::FactorCase;
using testing::FactorValue;

class TerzaghiMeyerhofFactors : public ::testing::TestWithParam<FactorCase> {};

// A true return means the cell has a value; the case name labels any failure in expectFactors.
TEST_P(TerzaghiMeyerhofFactors, ToTheDigitsGiven) {
    CellFactors f;
    EXPECT_TRUE(computeCellFactors(GetParam().in, f));
    testing::expectFactors(f, GetParam().expected, GetParam().name);
}

constexpr auto kDrained = Drainage::Drained;
constexpr auto kUndrained = Drainage::Undrained;
constexpr auto kStrip = MethodCode::TerzaghiStrip;
constexpr auto kSquare = MethodCode::TerzaghiSquare;
constexpr auto kCircular = MethodCode::TerzaghiCircular;
constexpr auto kMeyerhof = MethodCode::Meyerhof;

// θ is the angle of the load from the vertical, in degrees. Meyerhof's Ic and Iq follow (1 −
// θ/90)² and Iy follows (1 − θ/φ)². At 10° this gives 0.79012 and 0.44444, and at 40° Ic is
// 0.30864.
CellConditions withLoadAngle(CellConditions in, float theta) {
    in.loadAngle = theta;
    return in;
}

// The cell's width stands as B′, so the nominal B comes back as B′ + 2eB. With 1.5 and 0.25 that
// is 2.0, and D/B = 0.5 gives Dc = 1 + 0.2 √3 × 0.5 = 1.1732, the same as the case with B = 1 and
// D = 0.5.
CellConditions withEccentricity(CellConditions in, double eB) {
    in.eccentricityB = eB;
    return in;
}

// Meyerhof at φ = 30° has Kp = tan²60° = 3, giving Sc = 1 + 0.2 × 3 × 0.5 = 1.3 and Sq = Sy = 1 +
// 0.1 × 3 × 0.5 = 1.15. Undrained cells have Kp = 1, so Sc = 1.1. Terzaghi's square and circular
// shapes take fixed factors whatever B/L is, so the undrained square is given a length of 0. The
// strip shape moves with B/L = 0.2: Sc = 1.04 and Sy = 0.96.
INSTANTIATE_TEST_SUITE_P(
    Cases, TerzaghiMeyerhofFactors,
    ::testing::Values(
        FactorCase{"TerzaghiPhi30",
                   cell(kSquare, kDrained, 30, 2, 4, 1),
                   {{TERVAL_FACTOR(Nq), 22.456, 5e-4},
                    {TERVAL_FACTOR(Nc), 37.162, 5e-4},
                    {TERVAL_FACTOR(Ny), 19.319, 5e-4}}},
        FactorCase{"TerzaghiPhi10",
                   cell(kStrip, kDrained, 10, 2, 4, 1),
                   {{TERVAL_FACTOR(Nq), 2.694, 5e-4},
                    {TERVAL_FACTOR(Nc), 9.605, 5e-4},
                    {TERVAL_FACTOR(Ny), 0.422, 5e-4}}},
        FactorCase{"TerzaghiStripShape",
                   cell(kStrip, kDrained, 30, 1, 5, 1),
                   {{TERVAL_FACTOR(Sc), 1.04, 1e-15},
                    {TERVAL_FACTOR(Sq), 1, 0},
                    {TERVAL_FACTOR(Sy), 0.96, 1e-15}}},
        FactorCase{
            "TerzaghiSquareShape",
            cell(kSquare, kDrained, 30, 1, 5, 1),
            {{TERVAL_FACTOR(Sc), 1.3, 0}, {TERVAL_FACTOR(Sq), 1, 0}, {TERVAL_FACTOR(Sy), 0.8, 0}}},
        FactorCase{
            "TerzaghiCircularShape",
            cell(kCircular, kDrained, 30, 1, 5, 1),
            {{TERVAL_FACTOR(Sc), 1.3, 0}, {TERVAL_FACTOR(Sq), 1, 0}, {TERVAL_FACTOR(Sy), 0.6, 0}}},
        FactorCase{"TerzaghiUndrainedSquare",
                   cell(kSquare, kUndrained, 0, 3, 0, 1),
                   {{TERVAL_FACTOR(Nc), 5.7, 0},
                    {TERVAL_FACTOR(Nq), 1, 0},
                    {TERVAL_FACTOR(Ny), 0, 0},
                    {TERVAL_FACTOR(Sc), 1.3, 0}}},
        FactorCase{"TerzaghiUndrainedCircular",
                   cell(kCircular, kUndrained, 0, 0.5f, 9, 1),
                   {{TERVAL_FACTOR(Nc), 5.7, 0}, {TERVAL_FACTOR(Sc), 1.3, 0}}},
        FactorCase{"TerzaghiUndrainedStrip",
                   cell(kStrip, kUndrained, 0, 1, 5, 1),
                   {{TERVAL_FACTOR(Sc), 1.04, 1e-15}}},
        FactorCase{"MeyerhofPhi30",
                   cell(kMeyerhof, kDrained, 30, 1, 2, 0.5f),
                   {{TERVAL_FACTOR(PassiveCoefficient), 3.0, 5e-12},
                    {TERVAL_FACTOR(Nq), 18.401, 5e-4},
                    {TERVAL_FACTOR(Nc), 30.140, 5e-4},
                    {TERVAL_FACTOR(Ny), 15.668, 5e-4},
                    {TERVAL_FACTOR(Sc), 1.3, 5e-12},
                    {TERVAL_FACTOR(Sq), 1.15, 5e-12},
                    {TERVAL_FACTOR(Sy), 1.15, 5e-12},
                    {TERVAL_FACTOR(Dc), 1.1732, 5e-5},
                    {TERVAL_FACTOR(Dq), 1.0866, 5e-5},
                    {TERVAL_FACTOR(Dy), 1.0866, 5e-5},
                    {TERVAL_FACTOR(Ic), 1, 0},
                    {TERVAL_FACTOR(Iq), 1, 0},
                    {TERVAL_FACTOR(Iy), 1, 0}}},
        FactorCase{"MeyerhofLoadAngle10",
                   withLoadAngle(cell(kMeyerhof, kDrained, 30, 1, 2, 0.5f), 10),
                   {{TERVAL_FACTOR(Ic), 0.79012, 5e-6},
                    {TERVAL_FACTOR(Iq), 0.79012, 5e-6},
                    {TERVAL_FACTOR(Iy), 0.44444, 5e-6}}},
        // Past θ = φ the γ term has no inclination left (the square would grow again).
        FactorCase{"MeyerhofLoadAngleAbovePhi",
                   withLoadAngle(cell(kMeyerhof, kDrained, 30, 1, 2, 0.5f), 40),
                   {{TERVAL_FACTOR(Iy), 0, 0}, {TERVAL_FACTOR(Ic), 0.30864, 5e-6}}},
        FactorCase{"MeyerhofLoadAngleEqualToPhi",
                   withLoadAngle(cell(kMeyerhof, kDrained, 30, 1, 2, 0.5f), 30),
                   {{TERVAL_FACTOR(Iy), 0, 0}}},
        // A load at 90° or more from the vertical bears nothing.
        FactorCase{
            "MeyerhofLoadAngle120",
            withLoadAngle(cell(kMeyerhof, kDrained, 30, 1, 2, 0.5f), 120),
            {{TERVAL_FACTOR(Ic), 0, 0}, {TERVAL_FACTOR(Iq), 0, 0}, {TERVAL_FACTOR(Iy), 0, 0}}},
        FactorCase{"MeyerhofUndrainedLoadAngle135",
                   withLoadAngle(cell(kMeyerhof, kUndrained, 0, 1, 2, 0.5f), 135),
                   {{TERVAL_FACTOR(Ic), 0, 0}}},
        // The depth factors use the nominal width: D/B = 1.0/2.0, not 1.0/1.5.
        FactorCase{"MeyerhofNominalWidth",
                   withEccentricity(cell(kMeyerhof, kDrained, 30, 1.5f, 3, 1), 0.25),
                   {{TERVAL_FACTOR(Dc), 1.1732, 5e-5}, {TERVAL_FACTOR(Dq), 1.0866, 5e-5}}},
        FactorCase{"MeyerhofUndrained",
                   withLoadAngle(cell(kMeyerhof, kUndrained, 0, 1, 2, 0.5f), 10),
                   {{TERVAL_FACTOR(Nc), 5.14, 0},
                    {TERVAL_FACTOR(Nq), 1, 0},
                    {TERVAL_FACTOR(Ny), 0, 0},
                    {TERVAL_FACTOR(PassiveCoefficient), 1, 1e-12},
                    {TERVAL_FACTOR(Sc), 1.1, 1e-12},
                    {TERVAL_FACTOR(Dc), 1.1, 1e-12},
                    {TERVAL_FACTOR(Ic), 0.79012, 5e-6}}},
        FactorCase{"MeyerhofUndrainedVertical",
                   cell(kMeyerhof, kUndrained, 0, 1, 2, 0.5f),
                   {{TERVAL_FACTOR(Ic), 1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TerzaghiMeyerhofFactors, MeyerhofShapeRatioIsRoundedToSingle) {
    // B′/L′ = 1/3 is 0.3333333432674408 in single: Sc carries that value, not the double third.
    CellFactors f;
    // B′/L′ = 1/3 is formed in single precision before it enters Sc. The exact EXPECT_EQ below
    // holds only with that rounded ratio.
    computeCellFactors(cell(kMeyerhof, kDrained, 30, 1, 3, 1), f);
    // Kp is read back from the factors so the expected value repeats the same double arithmetic.
    const double kp = f.PassiveCoefficient;
    EXPECT_EQ(f.Sc, 1 + 0.2 * kp * 0.3333333432674408);
    EXPECT_NE(f.Sc, 1 + 0.2 * kp / 3);
}

// Terzaghi and Meyerhof's Ny = (Nq − 1)·tan(1.4 φ) has its pole at φ = 64.29°: beyond it the cell
// has no value rather than a negative Ny; below it the factors stay finite.
TEST(TerzaghiMeyerhofFactors, NyPastItsPoleLeavesTheCellWithoutValue) {
    // 64° is below the pole of tan(1.4 φ) and 65° is above it, where the tangent turns negative.
    for (const MethodCode m : {kStrip, kSquare, kCircular, kMeyerhof}) {
        CellFactors f;
        EXPECT_TRUE(computeCellFactors(cell(m, kDrained, 64, 1, 2, 1), f));
        EXPECT_GT(f.Ny, 0);
        // A cell without a value leaves Ny at 0 rather than negative, while Nq, which has no pole,
        // stays positive.
        EXPECT_FALSE(computeCellFactors(cell(m, kDrained, 65, 1, 2, 1), f));
        EXPECT_EQ(f.Ny, 0);
        EXPECT_GT(f.Nq, 0);
    }
}

}  // namespace
}  // namespace terval
