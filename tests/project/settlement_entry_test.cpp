/*
 * Tests the settlement entry rules at two levels. Single boxes go through checkLayerText,
 * checkInfluenceRatioText and checkTolerableText, each returning an EntryResult whose message is
 * null on acceptance or one of the shared message constants on refusal. Whole forms go through
 * readSettlementInputs, which reads the first n layers into settings or reports the first refused
 * field, layer index and box. The tests pin which texts each box takes, how Eed comes from E and ν
 * when its box is empty, and that layers past the count are not read.
 */
#include <gtest/gtest.h>

#include <string>

#include "project/settlement/entry_rules.h"

namespace terval {
namespace {

using namespace settlement_entry;

TEST(SettlementEntry, EachBoxRefusesWhatItCannotTake) {
    const struct {
        SettlementLayerBox box;
        const char* text;
        const char* message;  // null: accepted
    } cases[] = {
        {SettlementLayerBox::Young, "15", nullptr},
        {SettlementLayerBox::Young, "0", kYoungAboveZero},
        {SettlementLayerBox::Young, "-3", kYoungAboveZero},
        {SettlementLayerBox::Young, "1,5", kUsePoint},
        {SettlementLayerBox::Young, "abc", kYoungAboveZero},
        {SettlementLayerBox::Poisson, "0", nullptr},
        {SettlementLayerBox::Poisson, "0.5", nullptr},  // with Eed typed: see below
        {SettlementLayerBox::Poisson, "0.51", kPoissonRange},
        {SettlementLayerBox::Poisson, "-0.1", kPoissonRange},
        {SettlementLayerBox::Oedometric, "", nullptr},  // from E and ν
        {SettlementLayerBox::Oedometric, "0", kOedometricAboveZero},
    };
    // EXPECT_STREQ counts two null pointers as equal, so one assertion checks both acceptance and
    // the expected refusal message.
    for (const auto& c : cases) {
        // A box is judged alone here, so ν 0.5 and an empty Eed both pass; the rule joining them
        // is exercised below through readSettlementInputs.
        const EntryResult r = checkLayerText(c.box, c.text);
        EXPECT_STREQ(r.message, c.message) << c.text;
    }
    EXPECT_EQ(checkInfluenceRatioText("1").message, nullptr);
    EXPECT_STREQ(checkInfluenceRatioText("0").message, kInfluenceRatioRange);
    EXPECT_STREQ(checkInfluenceRatioText("1.01").message, kInfluenceRatioRange);
    EXPECT_STREQ(checkTolerableText("0").message, kTolerableAboveZero);
    // Surrounding spaces are accepted, and value holds the parsed number on acceptance.
    EXPECT_EQ(*checkTolerableText(" 40 ").value, 40);
}

// E 10 MPa, ν 0.3: Eed = 10·0.7/(1.3·0.4) = 13.461538 MPa; ν 0: Eed = E.
TEST(SettlementEntry, ReadsTheLayersWithEedFromEAndNu) {
    SettlementInputs in;
    in.layers[0] = {"10", "0.3", ""};
    // At ν 0.5 the factor (1 − 2ν) is zero, so the typed Eed of 5 is what the layer gets.
    in.layers[1] = {"15", "0.5", "5"};
    // With ν 0 the factor (1 − ν)/((1 + ν)(1 − 2ν)) is 1, so Eed equals E, 20.
    in.layers[2] = {"20", "0", ""};
    in.pressure = ServicePressure::Actions;
    in.influenceRatio = "0.1";
    in.tolerableMm = "40";
    const SettlementReading r = readSettlementInputs(in, 3);
    // settings is empty on refusal, and message then says why.
    ASSERT_TRUE(r.settings) << r.message;
    EXPECT_NEAR(r.settings->layers[0].oedometricMpa, 13.461538, 1e-6);
    EXPECT_EQ(r.settings->layers[1].oedometricMpa, 5);
    EXPECT_EQ(r.settings->layers[2].oedometricMpa, 20);
    EXPECT_EQ(r.settings->pressure, ServicePressure::Actions);
    EXPECT_EQ(r.settings->influenceRatio, 0.1);
    EXPECT_EQ(r.settings->tolerableMm, 40);
}

TEST(SettlementEntry, TheFirstRefusalNamesItsBox) {
    const struct {
        const char* name;
        SettlementLayerTexts second;  // the first layer is valid
        const char* ratio;
        SettlementField field;
        SettlementLayerBox box;
        const char* message;
    } cases[] = {
        {"empty E",
         {"", "0.3", ""},
         "0.2",
         SettlementField::Layer,
         SettlementLayerBox::Young,
         kYoungMissing},
        {"empty ν",
         {"10", "", ""},
         "0.2",
         SettlementField::Layer,
         SettlementLayerBox::Poisson,
         kPoissonMissing},
        {"ν 0.5 without Eed",
         {"10", "0.5", ""},
         "0.2",
         SettlementField::Layer,
         SettlementLayerBox::Oedometric,
         kOedometricNeeded},
        {"ratio",
         {"10", "0.3", ""},
         "",
         SettlementField::InfluenceRatio,
         SettlementLayerBox::Young,
         kInfluenceRatioRange},
    };
    for (const auto& c : cases) {
        SettlementInputs in;
        in.layers[0] = {"10", "0.3", ""};
        in.layers[1] = c.second;
        in.influenceRatio = c.ratio;
        // With two layers read, a refusal in the second reports the zero-based layer index 1.
        const SettlementReading r = readSettlementInputs(in, 2);
        EXPECT_FALSE(r.settings) << c.name;
        EXPECT_EQ(r.field, c.field) << c.name;
        EXPECT_STREQ(r.message, c.message) << c.name;
        // layer and box are checked only for layer refusals; the ratio case leaves them unchecked.
        if (c.field == SettlementField::Layer) {
            EXPECT_EQ(r.layer, 1) << c.name;
            EXPECT_EQ(r.box, c.box) << c.name;
        }
    }
    // Layers beyond the project's are not read.
    SettlementInputs in;
    in.layers[0] = {"10", "0.3", ""};
    // This read succeeds, so the default influence ratio and tolerable texts must pass, unlike the
    // empty ratio above.
    EXPECT_TRUE(readSettlementInputs(in, 1).settings);
}

}  // namespace
}  // namespace terval
