/*
 * Tests the round trip between SettlementInputs and the project file's key–value pairs.
 * settlementFileKeys writes one key per counted layer, its three texts joined by commas, then
 * pressure, influence ratio and tolerable settlement. applySettlementFileKeys and
 * applySettlementFileKey read them back. The tests also pin that untouched inputs write nothing,
 * that a refused value either empties its box or leaves the field as it was, and that a block
 * holding settlement keys resets the inputs before applying them in order.
 */
#include <gtest/gtest.h>

#include "project/settlement/file_keys.h"

namespace terval {
namespace {

// Every field is typed, and the second layer has an empty Eed, so both layer forms show in the
// written keys.
SettlementInputs typedInputs() {
    SettlementInputs in;
    in.layers[0] = {"15", "0.5", "5"};
    in.layers[1] = {"30", "0.25", ""};
    in.pressure = ServicePressure::Actions;
    in.influenceRatio = "0.1";
    in.tolerableMm = "40";
    return in;
}

TEST(SettlementKeys, WrittenInOrderAndReadBack) {
    const SettlementInputs in = typedInputs();
    // Layer keys are numbered from 1, and an empty Eed leaves a trailing comma, as in "30,0.25,".
    const std::vector<FileKey> keys = settlementFileKeys(in, 2);
    EXPECT_EQ(keys, (std::vector<FileKey>{{"settlement-layer-1", "15,0.5,5"},
                                          {"settlement-layer-2", "30,0.25,"},
                                          {"settlement-pressure", "actions"},
                                          {"settlement-influence-ratio", "0.1"},
                                          {"settlement-tolerable", "40"}}));
    SettlementInputs back;
    // Reading into fresh inputs must give back every field unchanged, so no typed text is
    // reformatted on the way.
    EXPECT_TRUE(applySettlementFileKeys(back, keys));
    EXPECT_EQ(back, in);
    // One key at a time reads the same.
    SettlementInputs oneByOne;
    for (const auto& [key, value] : keys) {
        EXPECT_TRUE(isSettlementFileKey(key)) << key;
        EXPECT_TRUE(applySettlementFileKey(oneByOne, key, value)) << key;
    }
    EXPECT_EQ(oneByOne, in);
}

// A project that never asked for settlements saves as before, and reads back the defaults.
TEST(SettlementKeys, UntouchedInputsWriteNothing) {
    EXPECT_TRUE(settlementFileKeys(SettlementInputs{}, 3).empty());
    SettlementInputs in = typedInputs();
    // With no settlement key in the block, the inputs keep their typed values and the call still
    // returns true.
    EXPECT_TRUE(applySettlementFileKeys(in, {{"method", "vesic"}}));
    EXPECT_EQ(in, typedInputs());
}

TEST(SettlementKeys, RefusedValuesEmptyTheirBox) {
    const struct {
        const char* key;
        const char* value;
    } refused[] = {
        {"settlement-layer-1", "0,0.3,"},    // E ≤ 0: E emptied
        {"settlement-layer-1", "15,0.3"},    // two parts: nothing read
        {"settlement-layer-11", "15,0.3,"},  // no eleventh layer
        {"settlement-layer-x", "15,0.3,"},     {"settlement-pressure", "service"},
        {"settlement-influence-ratio", "1.5"}, {"settlement-tolerable", "-5"},
    };
    for (const auto& r : refused) {
        SettlementInputs in = typedInputs();
        // Each refused key is still recognised as a settlement key; only its value is refused.
        EXPECT_TRUE(isSettlementFileKey(r.key)) << r.key;
        EXPECT_FALSE(applySettlementFileKey(in, r.key, r.value)) << r.key << '=' << r.value;
    }
    SettlementInputs in = typedInputs();
    // A layer is not refused as a whole: E at 0 is emptied while ν and Eed are kept.
    applySettlementFileKey(in, "settlement-layer-1", "0,0.3,2");
    EXPECT_EQ(in.layers[0], (SettlementLayerTexts{"", "0.3", "2"}));
    // A value with two parts instead of three is not read, so layer 2 keeps its earlier texts.
    applySettlementFileKey(in, "settlement-layer-2", "15,0.3");
    EXPECT_EQ(in.layers[1], typedInputs().layers[1]);
    applySettlementFileKey(in, "settlement-influence-ratio", "0");
    EXPECT_EQ(in.influenceRatio, "");
    // An unknown pressure leaves the pressure as it was, while a refused ratio above was emptied.
    applySettlementFileKey(in, "settlement-pressure", "x");
    EXPECT_EQ(in.pressure, ServicePressure::Actions);
    EXPECT_FALSE(isSettlementFileKey("settlement"));
}

// The block read as one: the last of a key given twice counts, and the inputs start afresh.
TEST(SettlementKeys, TheBlockStartsAfreshAndTheLastValueCounts) {
    SettlementInputs in = typedInputs();
    // Layer 2, pressure and ratio go back to their defaults because the block resets the inputs,
    // and the second tolerable value overwrites the first.
    EXPECT_TRUE(applySettlementFileKeys(in, {{"settlement-tolerable", "30"},
                                             {"settlement-layer-1", "8,0.2,"},
                                             {"settlement-tolerable", "35"}}));
    SettlementInputs expected;
    expected.layers[0] = {"8", "0.2", ""};
    expected.tolerableMm = "35";
    EXPECT_EQ(in, expected);
}

}  // namespace
}  // namespace terval
