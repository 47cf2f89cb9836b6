/*
 * Checks that qlimTerms splits the bearing-capacity formula into cohesion, overburden and
 * self-weight terms, and that qlimOf adds them back to exactly the value qammTimesSafetyFactor
 * gives. The parameterised test covers every method in drained and undrained checks, plus inclined
 * and sloped loads. Each case is built by cell and then given its load by inclined. A second test
 * checks, on round factors, which product goes into which term.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/factor_formulas.h"
#include "factor_expectations.h"

namespace terval {
namespace {

using testing::cell;

struct TermsCase {
    const char* name;
    CellConditions in;
};
// Lets gtest show a parameter by its case name, which may repeat, rather than by its bytes.
void PrintTo(const TermsCase& c, std::ostream* os) { *os << c.name; }

// Works on a copy. The load magnitudes, cohesion and eccentricity are the same for every case;
// only the load option, slope and tilt vary.
CellConditions inclined(CellConditions in, LoadOption load, float slope, float tilt) {
    in.load = load;
    in.loadVertical = 120;
    in.loadHorizontal = 15;
    in.loadAngle = 8;
    in.slopeAngle = slope;
    in.baseTiltAngle = tilt;
    in.cohesion = 1.5;
    in.eccentricityB = 0.1;
    return in;
}

// 6 methods × 2 checks, then 2 methods × 2 checks, then 2 single cases: 18 cases in all.
std::vector<TermsCase> termsCases() {
    std::vector<TermsCase> cases;
    const struct {
        const char* name;
        MethodCode method;
    } methods[] = {{"TerzaghiStrip", MethodCode::TerzaghiStrip},
                   {"TerzaghiSquare", MethodCode::TerzaghiSquare},
                   {"TerzaghiCircular", MethodCode::TerzaghiCircular},
                   {"Meyerhof", MethodCode::Meyerhof},
                   {"BrinchHansen", MethodCode::BrinchHansen},
                   {"Vesic", MethodCode::Vesic}};
    for (const auto& m : methods) {
        cases.push_back({m.name, inclined(cell(m.method, Drainage::Drained, 31.7, 1.3f, 3.1f, 1.2f),
                                          LoadOption::Vertical, 0, 0)});
        // Undrained cases pass φ = 0.
        cases.push_back({m.name, inclined(cell(m.method, Drainage::Undrained, 0, 1.3f, 3.1f, 1.2f),
                                          LoadOption::Vertical, 0, 0)});
    }
    for (MethodCode m : {MethodCode::BrinchHansen, MethodCode::Vesic}) {
        for (Drainage k : {Drainage::Drained, Drainage::Undrained}) {
            cases.push_back(
                {"HansenVesicInclinedSloped", inclined(cell(m, k, 27.3, 1.7f, 2.9f, 0.8f),
                                                       LoadOption::InclinedL, 12.5f, 6.25f)});
        }
    }
    cases.push_back({"VesicInclinedB",
                     inclined(cell(MethodCode::Vesic, Drainage::Drained, 33.1, 2.1f, 2.6f, 1.5f),
                              LoadOption::InclinedB, 0, 4)});
    cases.push_back({"MeyerhofInclinedUndrained",
                     inclined(cell(MethodCode::Meyerhof, Drainage::Undrained, 22, 1.3f, 3.1f, 1.2f),
                              LoadOption::InclinedL, 0, 0)});
    return cases;
}

class FormulaTermsSum : public ::testing::TestWithParam<TermsCase> {};

// The seismic check scales the terms one by one: unscaled, they must give the Qamm formula to the
// bit, or the ordinary combinations would not reproduce the sweep's cells.
TEST_P(FormulaTermsSum, EqualsTheFormulaToTheBit) {
    const CellConditions& in = GetParam().in;
    CellFactors f;
    // Stops the case before qlimTerms if the factors cannot be computed.
    ASSERT_TRUE(computeCellFactors(in, f));
    // These values need not match the cell's soil: both functions get the same inputs.
    const double c = 1.5, gamma = 1.83, q = 2.71;
    const FormulaTerms t = qlimTerms(in.method, in.check, c, gamma, q, in.widthB, f);
    // EXPECT_EQ rather than a tolerance: the sum must match to the last bit.
    EXPECT_EQ(qlimOf(t, in.check),
              qammTimesSafetyFactor(in.method, in.check, c, gamma, q, in.widthB, f));
    if (in.check == Drainage::Undrained) {
        EXPECT_EQ(t.overburden, q);
        EXPECT_EQ(t.selfWeight, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(MethodsAndChecks, FormulaTermsSum, ::testing::ValuesIn(termsCases()));

// Which product lands in which term, on round factors: c Nc Sc, q Nq Sq, ½ γ B′ Nγ Sγ.
TEST(FormulaTerms, TerzaghiDrainedTermsByName) {
    CellFactors f;
    // cohesion 2·10·1.2 = 24; overburden 3·5·1 = 15; self-weight ½·1.5·2.0·4·0.75 = 4.5.
    f.Nc = 10, f.Sc = 1.2, f.Nq = 5, f.Sq = 1, f.Ny = 4, f.Sy = 0.75;
    const FormulaTerms t =
        qlimTerms(MethodCode::TerzaghiSquare, Drainage::Drained, 2, 1.5, 3, 2.0f, f);
    EXPECT_DOUBLE_EQ(t.cohesion, 24);
    EXPECT_DOUBLE_EQ(t.overburden, 15);
    EXPECT_DOUBLE_EQ(t.selfWeight, 4.5);
}

}  // namespace
}  // namespace terval
