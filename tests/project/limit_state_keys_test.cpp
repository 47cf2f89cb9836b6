#include <gtest/gtest.h>

#include <algorithm>

#include "project/limit_state/file_keys.h"

namespace terval {
namespace {

LimitStateInputs customInputs() {
    LimitStateInputs in;
    in.combination = "custom";
    in.text(LimitStateBox::PermanentStructural) = "250.5";
    in.text(LimitStateBox::Variable) = "80";
    in.texts[static_cast<int>(LimitStateBox::FactorR)] = "1.8";
    in.texts[static_cast<int>(LimitStateBox::FactorPhi)] = "1.25";
    return in;
}

TEST(LimitStateKeys, WrittenInOrderAndReadBack) {
    const LimitStateInputs in = customInputs();
    const std::vector<FileKey> keys = limitStateFileKeys(in);
    EXPECT_EQ(keys, (std::vector<FileKey>{{"limit-state", "custom"},
                                          {"limit-state-g1", "250.5"},
                                          {"limit-state-g2", ""},
                                          {"limit-state-q", "80"},
                                          {"limit-state-kh", ""},
                                          {"limit-state-factors", "1,1,1,1.25,1,1,1.8"}}));
    LimitStateInputs back;
    for (const auto& [key, value] : keys) {
        EXPECT_TRUE(isLimitStateFileKey(key));
        EXPECT_TRUE(applyLimitStateFileKey(back, key, value)) << key;
    }
    EXPECT_EQ(back.combination, in.combination);
    EXPECT_EQ(back.texts, in.texts);
}

// Files saved before the keys took the block's hyphens read the same.
TEST(LimitStateKeys, TheFormerUnderscoreSpellingReadsTheSame) {
    const LimitStateInputs in = customInputs();
    LimitStateInputs back;
    for (auto [key, value] : limitStateFileKeys(in)) {
        std::replace(key.begin(), key.end(), '-', '_');
        EXPECT_TRUE(isLimitStateFileKey(key)) << key;
        EXPECT_TRUE(applyLimitStateFileKey(back, key, value)) << key;
    }
    EXPECT_EQ(back, in);
    for (const char* mixed : {"limit-state_g1", "limit_state-q", "limitstate"})
        EXPECT_FALSE(isLimitStateFileKey(mixed)) << mixed;
}

// A value the window's box would refuse empties that box, as the window does; the rest stays.
TEST(LimitStateKeys, ValuesTheWindowWouldRefuseEmptyTheirBox) {
    const std::vector<int> kFactors = {4, 5, 6, 7, 8, 9, 10};
    const struct {
        const char* key;
        const char* value;
        std::vector<int> emptied;  // boxes, by LimitStateBox
    } refused[] = {
        {"limit-state-g1", "-1", {0}},
        {"limit-state-q", "1,5", {2}},
        {"limit-state-kh", "1", {3}},
        {"limit_state_kh", "1", {3}},
        {"limit-state-factors", "1,1,1", kFactors},
        {"limit-state-factors", "1,1,1,1,1,1,0", kFactors},
        {"limit-state-factors", "1,1,1,1,1,1,1,1", kFactors},
        {"limit_state_factors", "1,1,1,1,1,1,-2", kFactors},
        {"limit-state-other", "1", {}},
    };
    const LimitStateInputs in = customInputs();
    for (const auto& r : refused) {
        LimitStateInputs after = in;
        EXPECT_FALSE(applyLimitStateFileKey(after, r.key, r.value)) << r.key << '=' << r.value;
        LimitStateInputs expected = in;
        for (int box : r.emptied) expected.texts[box].clear();
        EXPECT_EQ(after, expected) << r.key << '=' << r.value;
    }
    EXPECT_FALSE(isLimitStateFileKey("limit-state-other"));
}

// A block that names the combination starts the check afresh: a file's check never keeps values
// of the one it replaces, even when one of its own keys is refused.
TEST(LimitStateKeys, TheCombinationStartsTheCheckAfresh) {
    LimitStateInputs inputs = customInputs();
    EXPECT_TRUE(applyLimitStateFileKeys(inputs, {{"limit-state", "ntc2018-seismic"}}));
    LimitStateInputs expected;
    expected.combination = "ntc2018-seismic";
    EXPECT_EQ(inputs, expected);

    inputs = customInputs();
    EXPECT_FALSE(applyLimitStateFileKeys(inputs, {{"limit-state", "ntc2008"}}));
    EXPECT_EQ(inputs, LimitStateInputs{});

    inputs = customInputs();
    EXPECT_TRUE(applyLimitStateFileKeys(inputs, {{"limit-state", ""}}));
    EXPECT_EQ(inputs, LimitStateInputs{});
}

// The block's keys read the same in any order; a key given twice, in either spelling, counts once,
// the last one (an earlier refused value is no fault).
TEST(LimitStateKeys, ReadingDoesNotDependOnTheKeysOrder) {
    const std::vector<FileKey> written = limitStateFileKeys(customInputs());
    std::vector<FileKey> reversed(written.rbegin(), written.rend());
    std::vector<FileKey> rotated = written;
    std::rotate(rotated.begin(), rotated.begin() + 1, rotated.end());  // the combination last
    for (const auto& keys : {written, reversed, rotated}) {
        LimitStateInputs back;
        back.text(LimitStateBox::SeismicCoefficient) = "0.3";  // a check the file replaces
        EXPECT_TRUE(applyLimitStateFileKeys(back, keys));
        EXPECT_EQ(back, customInputs()) << keys.front().first;
    }

    LimitStateInputs twice;
    EXPECT_TRUE(applyLimitStateFileKeys(twice, {{"limit-state-g1", "-1"},
                                                {"limit-state", "ntc2018"},
                                                {"limit_state_g1", "120"},
                                                {"limit-state-q", "30"},
                                                {"limit_state", "ec7-da2"},
                                                {"limit-state-q", "35.5"}}));
    LimitStateInputs expected;
    expected.combination = "ec7-da2";
    expected.text(LimitStateBox::PermanentStructural) = "120";
    expected.text(LimitStateBox::Variable) = "35.5";
    EXPECT_EQ(twice, expected);
}

// The custom combination without its factors is refused: seven factors of 1 would be no partial
// safety at all. Its boxes are emptied, so that no check is computed from them.
TEST(LimitStateKeys, CustomWithoutItsFactorsIsRefused) {
    LimitStateInputs inputs;
    EXPECT_FALSE(
        applyLimitStateFileKeys(inputs, {{"limit-state", "custom"}, {"limit-state-g1", "100"}}));
    LimitStateInputs expected;
    expected.combination = "custom";
    expected.text(LimitStateBox::PermanentStructural) = "100";
    for (int box = 4; box < kLimitStateBoxes; ++box) expected.texts[box].clear();
    EXPECT_EQ(inputs, expected);

    LimitStateInputs given;
    EXPECT_TRUE(applyLimitStateFileKeys(
        given,
        {{"limit_state_factors", "1.3,1.5,1.5,1.25,1.25,1.4,1.8"}, {"limit-state", "custom"}}));
    EXPECT_EQ(given.text(LimitStateBox::FactorR), "1.8");
}

// Blanks around a factor of the list are dropped: a blank factor is an empty one.
TEST(LimitStateKeys, BlanksAroundAFactorAreDropped) {
    LimitStateInputs inputs;
    EXPECT_TRUE(applyLimitStateFileKey(inputs, "limit_state_factors", "1,1,1,1,1, ,1"));
    EXPECT_EQ(inputs.text(LimitStateBox::FactorUndrained), "");
    EXPECT_TRUE(applyLimitStateFileKey(inputs, "limit-state-factors", " 1.3,1,1,1,1,1,\t2 "));
    EXPECT_EQ(inputs.text(LimitStateBox::FactorG1), "1.3");
    EXPECT_EQ(inputs.text(LimitStateBox::FactorR), "2");
}

// A factor box the user emptied saves as an empty slot and reads back so.
TEST(LimitStateKeys, AnEmptiedFactorReadsBackEmpty) {
    LimitStateInputs in = customInputs();
    in.text(LimitStateBox::FactorR).clear();
    const std::vector<FileKey> keys = limitStateFileKeys(in);
    EXPECT_EQ(keys.back(), (FileKey{"limit-state-factors", "1,1,1,1.25,1,1,"}));
    LimitStateInputs back;
    for (const auto& [key, value] : keys) EXPECT_TRUE(applyLimitStateFileKey(back, key, value));
    EXPECT_EQ(back, in);
}

}  // namespace
}  // namespace terval
