/*
 * Checks how the limit-state check's inputs go to file keys and back. limitStateFileKeys writes a
 * fixed sequence of keys, and isLimitStateFileKey recognises them. applyLimitStateFileKey reads
 * one key into a LimitStateInputs and returns false when it refuses the value. A refused value
 * empties only the boxes its key fills, while the combination's key resets the whole input.
 */
#include "io/limit_state_keys.h"

#include <gtest/gtest.h>

namespace terval {
namespace {

// Boxes are set both through text() and through texts by LimitStateBox index. Factor boxes left
// alone keep their starting text, which the keys write as 1.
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
    // The seven factor slots share one comma-separated value: FactorPhi lands in the fourth slot
    // and FactorR in the last, and the others keep 1.
    EXPECT_EQ(keys, (std::vector<FileKey>{{"limit_state", "custom"},
                                          {"limit_state_g1", "250.5"},
                                          {"limit_state_g2", ""},
                                          {"limit_state_q", "80"},
                                          {"limit_state_kh", ""},
                                          {"limit_state_factors", "1,1,1,1.25,1,1,1.8"}}));
    // Reading every written key into fresh inputs must rebuild the same combination and texts.
    LimitStateInputs back;
    for (const auto& [key, value] : keys) {
        EXPECT_TRUE(isLimitStateFileKey(key));
        EXPECT_TRUE(applyLimitStateFileKey(back, key, value)) << key;
    }
    EXPECT_EQ(back.combination, in.combination);
    EXPECT_EQ(back.texts, in.texts);
}

// A value the window's box would refuse empties that box, as the window does; the rest stays.
TEST(LimitStateKeys, ValuesTheWindowWouldRefuseEmptyTheirBox) {
    // The seven factor boxes by LimitStateBox index, all emptied together when their key is
    // refused.
    const std::vector<int> kFactors = {4, 5, 6, 7, 8, 9, 10};
    const struct {
        const char* key;
        const char* value;
        std::vector<int> emptied;  // boxes, by LimitStateBox
    } refused[] = {
        {"limit_state_g1", "-1", {0}},
        {"limit_state_q", "1,5", {2}},
        {"limit_state_kh", "1", {3}},
        {"limit_state_factors", "1,1,1", kFactors},
        {"limit_state_factors", "1,1,1,1,1,1,0", kFactors},
        {"limit_state_factors", "1,1,1,1,1,1,1,1", kFactors},
        {"limit_state_factors", "1,1,1,1,1,1,-2", kFactors},
        {"limit_state_other", "1", {}},
    };
    // Each refused key starts from the same custom inputs. The refused values are a negative g1, a
    // decimal comma in q, a kh of 1, factor lists with three or eight slots, and a zero or a
    // negative factor. An unknown key returns false and empties nothing.
    const LimitStateInputs in = customInputs();
    for (const auto& r : refused) {
        LimitStateInputs after = in;
        EXPECT_FALSE(applyLimitStateFileKey(after, r.key, r.value)) << r.key << '=' << r.value;
        LimitStateInputs expected = in;
        for (int box : r.emptied) expected.texts[box].clear();
        EXPECT_EQ(after, expected) << r.key << '=' << r.value;
    }
    EXPECT_FALSE(isLimitStateFileKey("limit_state_other"));
}

// The combination's key starts the check afresh: a file's check never keeps values of the one it
// replaces, even when one of its own keys is refused.
TEST(LimitStateKeys, TheCombinationStartsTheCheckAfresh) {
    LimitStateInputs inputs = customInputs();
    // A known combination leaves nothing of the earlier check but its own name.
    EXPECT_TRUE(applyLimitStateFileKey(inputs, "limit_state", "ntc2018-seismic"));
    LimitStateInputs expected;
    expected.combination = "ntc2018-seismic";
    EXPECT_EQ(inputs, expected);

    inputs = customInputs();
    // An unknown combination is refused, yet the earlier values are gone too, combination
    // included.
    EXPECT_FALSE(applyLimitStateFileKey(inputs, "limit_state", "ntc2008"));
    EXPECT_EQ(inputs, LimitStateInputs{});

    inputs = customInputs();
    // An empty combination is accepted and leaves the starting inputs.
    EXPECT_TRUE(applyLimitStateFileKey(inputs, "limit_state", ""));
    EXPECT_EQ(inputs, LimitStateInputs{});
}

// A factor box the user emptied saves as an empty slot and reads back so.
TEST(LimitStateKeys, AnEmptiedFactorReadsBackEmpty) {
    LimitStateInputs in = customInputs();
    in.text(LimitStateBox::FactorR).clear();
    const std::vector<FileKey> keys = limitStateFileKeys(in);
    // The cleared FactorR writes as an empty last slot, not as 1.
    EXPECT_EQ(keys.back(), (FileKey{"limit_state_factors", "1,1,1,1.25,1,1,"}));
    LimitStateInputs back;
    for (const auto& [key, value] : keys) EXPECT_TRUE(applyLimitStateFileKey(back, key, value));
    EXPECT_EQ(back, in);
}

}  // namespace
}  // namespace terval
