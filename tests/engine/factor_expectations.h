#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/factor_formulas.h"

namespace terval::testing {

// One factor to the digits a reference gives: `tolerance` is half a unit of the last digit.
struct FactorValue {
    const char* name;
    double CellFactors::*field;
    double value;
    double tolerance;
};

inline void expectFactors(const CellFactors& f, const std::vector<FactorValue>& expected,
                          const char* label) {
    for (const FactorValue& e : expected) {
        EXPECT_NEAR(f.*e.field, e.value, e.tolerance) << label << ": " << e.name;
    }
}

#define TERVAL_FACTOR(name) #name, &CellFactors::name

// A cell of the given method and check, friction angle and reduced sizes; the rest as for a
// vertical load with no eccentricity, slope or tilt.
inline CellConditions cell(MethodCode method, Drainage check, double phi, float b, float l,
                           float d) {
    CellConditions in;
    in.method = method;
    in.check = check;
    in.phi = phi;
    in.widthB = b;
    in.lengthL = l;
    in.depthD = d;
    return in;
}

// A named cell and the factors it must give.
struct FactorCase {
    const char* name;
    CellConditions in;
    std::vector<FactorValue> expected;
};
// Test names show the case, not its bytes.
inline void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }

// The cell under an inclined load: its components (v, h) and the base's cohesion.
inline CellConditions inclined(CellConditions in, LoadOption load, double v, double h, double c) {
    in.load = load;
    in.loadVertical = v;
    in.loadHorizontal = h;
    in.cohesion = c;
    return in;
}

// The factors of a case and those a variant adds to them.
inline std::vector<FactorValue> plus(std::vector<FactorValue> a,
                                     const std::vector<FactorValue>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace terval::testing
