#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/cell_factors.h"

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

}  // namespace terval::testing
