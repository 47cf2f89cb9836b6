#include "io/limit_state_keys.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(keys, (std::vector<FileKey>{{"limit_state", "custom"},
                                          {"limit_state_g1", "250.5"},
                                          {"limit_state_g2", ""},
                                          {"limit_state_q", "80"},
                                          {"limit_state_kh", ""},
                                          {"limit_state_factors", "1,1,1,1.25,1,1,1.8"}}));
    LimitStateInputs back;
    for (const auto& [key, value] : keys) {
        EXPECT_TRUE(isLimitStateFileKey(key));
        EXPECT_TRUE(applyLimitStateFileKey(back, key, value)) << key;
    }
    EXPECT_EQ(back.combination, in.combination);
    EXPECT_EQ(back.texts, in.texts);
}

TEST(LimitStateKeys, ValuesTheWindowWouldRefuseLeaveTheInputsAlone) {
    const struct {
        const char* key;
        const char* value;
    } refused[] = {
        {"limit_state", "ntc2008"},
        {"limit_state_g1", "-1"},
        {"limit_state_q", "1,5"},
        {"limit_state_kh", "1"},
        {"limit_state_factors", "1,1,1"},
        {"limit_state_factors", "1,1,1,1,1,1,0"},
        {"limit_state_factors", "1,1,1,1,1,1,1,1"},
        {"limit_state_factors", "1,1,,1,1,1,1"},
        {"limit_state_other", "1"},
    };
    const LimitStateInputs in = customInputs();
    for (const auto& r : refused) {
        LimitStateInputs after = in;
        EXPECT_FALSE(applyLimitStateFileKey(after, r.key, r.value)) << r.key << '=' << r.value;
        EXPECT_EQ(after.texts, in.texts);
        EXPECT_EQ(after.combination, in.combination);
    }
    EXPECT_FALSE(isLimitStateFileKey("limit_state_other"));
    LimitStateInputs none = in;
    EXPECT_TRUE(applyLimitStateFileKey(none, "limit_state", ""));
    EXPECT_EQ(none.combination, "");
}

}  // namespace
}  // namespace terval
