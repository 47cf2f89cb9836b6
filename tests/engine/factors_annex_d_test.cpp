#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/factor_formulas.h"
#include "engine/sweep_cell.h"
#include "factor_expectations.h"
#include "sweep_inputs_builders.h"

namespace terval {
namespace {

using testing::FactorCase;
using testing::FactorValue;
using testing::inclined;
using testing::plus;

constexpr auto kAnnexD = MethodCode::Ec7AnnexD;

// B′ = 2 m, L′ = 4 m, D = 1 m, vertical load, no tilt.
CellConditions baseCell(double phi, Drainage check = Drainage::Drained) {
    return testing::cell(kAnnexD, check, phi, 2, 4, 1);
}

CellConditions tilted(CellConditions in, float alpha) {
    in.baseTiltAngle = alpha;
    return in;
}

CellConditions swapped(CellConditions in) {
    std::swap(in.widthB, in.lengthL);
    return in;
}

// A value worked out apart from this program (double precision, true π), to 1e-12 of itself.
#define TERVAL_WORKED(name, value) \
    FactorValue { TERVAL_FACTOR(name), value, 1e-12 * std::fabs(value) }

// φ = 20°, B′/L′ = 0.5: Nq = e^(π tan φ) tan²(45 + φ/2), Nc = (Nq − 1) cot φ,
// Nγ = 2 (Nq − 1) tan φ, sq = 1 + 0.5 sin φ, sγ = 1 − 0.15, sc = (sq Nq − 1)/(Nq − 1).
const std::vector<FactorValue> kPhi20 = {TERVAL_WORKED(Nq, 6.399393521085211),
                                         TERVAL_WORKED(Nc, 14.834711777931204),
                                         TERVAL_WORKED(Ny, 3.930437049529599),
                                         TERVAL_WORKED(Sq, 1.1710100716628344),
                                         TERVAL_WORKED(Sy, 0.85),
                                         TERVAL_WORKED(Sc, 1.20268216057338),
                                         {TERVAL_FACTOR(Iq), 1, 0},
                                         {TERVAL_FACTOR(Iy), 1, 0},
                                         {TERVAL_FACTOR(Ic), 1, 0},
                                         {TERVAL_FACTOR(Bq), 1, 0},
                                         {TERVAL_FACTOR(By), 1, 0},
                                         {TERVAL_FACTOR(Bc), 1, 0},
                                         {TERVAL_FACTOR(Dc), 1, 0},
                                         {TERVAL_FACTOR(Dq), 1, 0},
                                         {TERVAL_FACTOR(Dy), 1, 0},
                                         {TERVAL_FACTOR(Gc), 1, 0},
                                         {TERVAL_FACTOR(Gq), 1, 0},
                                         {TERVAL_FACTOR(Gy), 1, 0}};

// φ = 35°, B′/L′ = 0.5.
const std::vector<FactorValue> kPhi35 = {TERVAL_WORKED(Nq, 33.29609149141177),
                                         TERVAL_WORKED(Nc, 46.12359868902069),
                                         TERVAL_WORKED(Ny, 45.227933433993975),
                                         TERVAL_WORKED(Sq, 1.286788218175523),
                                         TERVAL_WORKED(Sy, 0.85),
                                         TERVAL_WORKED(Sc, 1.29566818491242)};

class AnnexDFactors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(AnnexDFactors, AsWorkedByHand) {
    CellFactors f;
    EXPECT_TRUE(computeCellFactors(GetParam().in, f));
    testing::expectFactors(f, GetParam().expected, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnnexDFactors,
    ::testing::Values(
        FactorCase{"Phi20Vertical", baseCell(20), kPhi20},
        // The shape factors take the shorter side over the longer.
        FactorCase{"Phi20LengthBelowWidth", swapped(baseCell(20)), kPhi20},
        // V = 100 t, H = 10 t, c′ = 1 t/m2, A′ = 8 m²: 1 − H/(V + A′ c′ cot φ) = 0.9094...;
        // along B m = (2 + 0.5)/(1 + 0.5), along L m = (2 + 2)/(1 + 2).
        FactorCase{"Phi35InclinedAlongB", inclined(baseCell(35), LoadOption::InclinedB, 100, 10, 1),
                   plus(kPhi35, {TERVAL_WORKED(Iq, 0.8549434851537313),
                                 TERVAL_WORKED(Iy, 0.7782154552731718),
                                 TERVAL_WORKED(Ic, 0.8504520278860666)})},
        FactorCase{"Phi35InclinedAlongL", inclined(baseCell(35), LoadOption::InclinedL, 100, 10, 1),
                   plus(kPhi35, {TERVAL_WORKED(Iq, 0.8821652086050389),
                                 TERVAL_WORKED(Iy, 0.8029941292754311),
                                 TERVAL_WORKED(Ic, 0.8785166311471042)})},
        // α = 10°: bq = bγ = (1 − α tan φ)², bc = bq − (1 − bq)/(Nc tan φ).
        FactorCase{"Phi35Tilt10", tilted(baseCell(35), 10),
                   plus(kPhi35, {TERVAL_WORKED(Bq, 0.7705165658662844),
                                 TERVAL_WORKED(By, 0.7705165658662844),
                                 TERVAL_WORKED(Bc, 0.7634109557587969)})},
        // H above V + A′ c′ cot φ, and α tan φ above 1: nothing left, ic and bc held at 0.
        FactorCase{
            "Phi35HorizontalAboveResistance",
            inclined(baseCell(35), LoadOption::InclinedB, 100, 500, 1),
            {{TERVAL_FACTOR(Iq), 0, 0}, {TERVAL_FACTOR(Iy), 0, 0}, {TERVAL_FACTOR(Ic), 0, 0}}},
        FactorCase{
            "Phi35SteepTilt",
            tilted(baseCell(35), 90),
            {{TERVAL_FACTOR(Bq), 0, 0}, {TERVAL_FACTOR(By), 0, 0}, {TERVAL_FACTOR(Bc), 0, 0}}},
        // φ = 0, undrained: Nc = π + 2, sc = 1 + 0.2 B′/L′.
        FactorCase{"UndrainedVertical",
                   baseCell(0, Drainage::Undrained),
                   {TERVAL_WORKED(Nc, std::numbers::pi + 2),
                    {TERVAL_FACTOR(Nq), 1, 0},
                    {TERVAL_FACTOR(Ny), 0, 0},
                    TERVAL_WORKED(Sc, 1.1),
                    {TERVAL_FACTOR(Ic), 1, 0},
                    {TERVAL_FACTOR(Bc), 1, 0},
                    {TERVAL_FACTOR(Dc), 1, 0},
                    {TERVAL_FACTOR(Gc), 1, 0}}},
        // H = 10 t, cu = 5 t/m2, A′ = 8 m²: ic = ½ (1 + √(1 − 10/40)); α = 10°:
        // bc = 1 − 2 α/(π + 2).
        FactorCase{
            "UndrainedInclinedAndTilted",
            tilted(inclined(baseCell(0, Drainage::Undrained), LoadOption::InclinedL, 100, 10, 5),
                   10),
            {TERVAL_WORKED(Ic, 0.9330127018922193), TERVAL_WORKED(Bc, 0.9321093921831491),
             TERVAL_WORKED(Sc, 1.1)}},
        // H = A′ cu: the last horizontal load with a value.
        FactorCase{"UndrainedHorizontalAtTheLimit",
                   inclined(baseCell(0, Drainage::Undrained), LoadOption::InclinedB, 100, 40, 5),
                   {{TERVAL_FACTOR(Ic), 0.5, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Cells without a value: an undrained H above A′ cu (or any H without cohesion), and the drained
// formulas at φ = 0 (cot φ has no value). No factor keeps an infinity or a NaN.
TEST(AnnexDFactors, CellsWithoutAValue) {
    const CellConditions cases[] = {
        inclined(baseCell(0, Drainage::Undrained), LoadOption::InclinedB, 100, 40.001, 5),
        inclined(baseCell(0, Drainage::Undrained), LoadOption::InclinedL, 100, 1, 0),
        baseCell(0),
    };
    for (const CellConditions& in : cases) {
        CellFactors f;
        EXPECT_FALSE(computeCellFactors(in, f));
        for (double x : {f.Nc, f.Nq, f.Ny, f.Sc, f.Sq, f.Sy, f.Ic, f.Iq, f.Iy, f.Bc, f.Bq, f.By})
            EXPECT_TRUE(std::isfinite(x));
    }
}

TEST(AnnexDFactors, UndrainedQlim) {
    CellFactors f;
    const CellConditions in =
        tilted(inclined(baseCell(0, Drainage::Undrained), LoadOption::InclinedL, 100, 10, 5), 10);
    ASSERT_TRUE(computeCellFactors(in, f));
    const double qlim = qammTimesSafetyFactor(kAnnexD, Drainage::Undrained, 5, 1.9, 1.8, 2, f);
    // (π + 2) cu bc sc ic + q
    const double worked =
        5.141592653589793 * 5 * 0.9321093921831491 * 1.1 * 0.9330127018922193 + 1.8;
    EXPECT_NEAR(qlim, worked, 1e-12 * worked);
}

// The published pad: B = 1.5 m, L = 2.5 m, D = 0.5 m, φ′ 35°, c′ 0, γ 1.8355 t/m3 (18 kN/m3), no
// water, vertical load. Worked by hand (D.4): B′/L′ = 0.6, q′ = 1.8355 × 0.5 = 0.91775 t/m2,
// Nq = 33.29609149141177, Nγ = 45.227933433993975, sq = 1 + 0.6 sin 35° = 1.3441458618106277,
// sγ = 1 − 0.3 × 0.6 = 0.82; q′ Nq sq = 41.073720997153785,
// 0.5 γ′ B′ Nγ sγ = 51.054761168129005; qlim = 92.12848216528279 t/m2.
TEST(AnnexDSweep, PublishedPadUnderAVerticalLoad) {
    const SweepInputs in =
        test::inputsOf(kAnnexD, Drainage::Drained, {"150", "150", "50", "50", "50", "50"}, "250",
                       {{0, 0, 35, 1.8355}});
    CellFactors f;
    const CellValues cell = computeCellAt(in, 1.5f, 0.5f, f);
    ASSERT_TRUE(cell.hasValue);
    EXPECT_NEAR(cell.terms.cohesion, 0, 0);
    EXPECT_NEAR(cell.terms.overburden, 41.073720997153785, 1e-9 * 41.07);
    EXPECT_NEAR(cell.terms.selfWeight, 51.054761168129005, 1e-9 * 51.05);
    EXPECT_NEAR(cell.qlim, 92.12848216528279, 1e-9 * 92.13);
    EXPECT_EQ(cell.qamm, single(cell.qlim / 3));
}

}  // namespace
}  // namespace terval
