/*
 * Checks every limit-state combination's label against the text the window lists and the report
 * prints.
 */
#include "present/limit_state_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace terval {
namespace {

// The labels are shown in the window's list and printed on the report's second page.
TEST(LimitStateTexts, CombinationLabelsAsShownAndPrinted) {
    const struct {
        LimitStateCombination combination;
        const char* label;
    } expected[] = {
        {LimitStateCombination::Ntc2018, "NTC 2018 - Approccio 2 (A1+M1+R3)"},
        {LimitStateCombination::Ntc2018Seismic, "NTC 2018 - combinazione sismica SLV"},
        {LimitStateCombination::Ec7Da1, "EC7 - DA1"},
        {LimitStateCombination::Ec7Da1Comb1, "EC7 - DA1 Comb. 1 (A1+M1+R1)"},
        {LimitStateCombination::Ec7Da1Comb2, "EC7 - DA1 Comb. 2 (A2+M2+R1)"},
        {LimitStateCombination::Ec7Da2, "EC7 - DA2 (A1+M1+R2)"},
        {LimitStateCombination::Ec7Da3, "EC7 - DA3 (A1*+M2+R3)"},
        {LimitStateCombination::Custom, "Coefficienti personalizzati"},
    };
    // ASSERT stops the test when the table and limitStateCombinations() differ in count, so a
    // combination added without a label here fails instead of going unchecked.
    ASSERT_EQ(std::size(expected), limitStateCombinations().size());
    // Wrapping the label in std::string makes EXPECT_EQ compare characters, not pointers.
    for (const auto& e : expected) EXPECT_EQ(std::string(combinationLabel(e.combination)), e.label);
}

}  // namespace
}  // namespace terval
