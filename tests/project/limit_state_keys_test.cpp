#include <gtest/gtest.h>

#include <algorithm>

#include "project/limit_state/actions_text.h"
#include "project/limit_state/file_keys.h"

namespace terval {
namespace {

constexpr ActionCell kG1{ActionRow::PermanentStructural, ActionComponent::Vertical};
constexpr ActionCell kQ{ActionRow::Variable, ActionComponent::Vertical};

int boxNumber(LimitStateBox box) { return static_cast<int>(box); }

LimitStateInputs customInputs() {
    LimitStateInputs in;
    in.combination = "custom";
    in.action(kG1) = "250.5";
    in.action(kQ) = "80";
    in.texts[static_cast<int>(LimitStateBox::FactorR)] = "1.8";
    in.texts[static_cast<int>(LimitStateBox::FactorPhi)] = "1.25";
    return in;
}

TEST(LimitStateKeys, WrittenInOrderAndReadBack) {
    const LimitStateInputs in = customInputs();
    const std::vector<FileKey> keys = limitStateFileKeys(in);
    EXPECT_EQ(keys, (std::vector<FileKey>{{"limit-state", "custom"},
                                          {"limit-state-actions", "g1=250.5;q=80"},
                                          {"limit-state-kh", ""},
                                          {"limit-state-footing-unit-weight", "20"},
                                          {"limit-state-psi2", "0.3"},
                                          {"limit-state-gamma-g2-fav", "1"},
                                          {"limit-state-gamma-r-sliding", "1"},
                                          {"limit-state-horizontal-along", "b"},
                                          {"limit-state-factors", "1,1,1,1.25,1,1,1.8"}}));
    LimitStateInputs back;
    back.along = HorizontalAlong::L;
    for (const auto& [key, value] : keys) {
        EXPECT_TRUE(isLimitStateFileKey(key));
        EXPECT_TRUE(applyLimitStateFileKey(back, key, value)) << key;
    }
    EXPECT_EQ(back, in);
}

// Files saved before the keys took the block's hyphens read the same.
TEST(LimitStateKeys, TheFormerUnderscoreSpellingReadsTheSame) {
    const LimitStateInputs in = customInputs();
    LimitStateInputs back;
    for (auto [key, value] : limitStateFileKeys(in)) {
        // Only the keys of that time had the older spelling.
        if (key == "limit-state" || key == "limit-state-kh" || key == "limit-state-factors")
            std::replace(key.begin(), key.end(), '-', '_');
        EXPECT_TRUE(isLimitStateFileKey(key)) << key;
        EXPECT_TRUE(applyLimitStateFileKey(back, key, value)) << key;
    }
    EXPECT_EQ(back, in);
    for (const char* mixed : {"limit-state_g1", "limit_state-q", "limitstate"})
        EXPECT_FALSE(isLimitStateFileKey(mixed)) << mixed;
}

// A value the window's box would refuse empties that box, as the window does; the rest stays. A
// refused actions text or side leaves the table as it was.
TEST(LimitStateKeys, ValuesTheWindowWouldRefuseEmptyTheirBox) {
    std::vector<int> listed;
    for (int b = boxNumber(LimitStateBox::FactorG1); b <= boxNumber(LimitStateBox::FactorR); ++b)
        listed.push_back(b);
    const struct {
        const char* key;
        const char* value;
        std::vector<int> emptied;         // boxes, by LimitStateBox
        std::vector<ActionCell> actions;  // cells of the actions table
    } refused[] = {
        {"limit-state-g1", "-1x", {}, {kG1}},
        {"limit-state-q", "1,5", {}, {kQ}},
        {"limit-state-actions", "g1=1,-2e9", {}, {}},
        {"limit-state-actions", "w=1", {}, {}},
        {"limit-state-actions", "g1=1,2,3,4,5", {}, {}},
        {"limit-state-horizontal-along", "B", {}, {}},
        {"limit-state-kh", "1", {boxNumber(LimitStateBox::SeismicCoefficient)}, {}},
        {"limit_state_kh", "1", {boxNumber(LimitStateBox::SeismicCoefficient)}, {}},
        {"limit-state-psi2", "1.5", {boxNumber(LimitStateBox::Psi2)}, {}},
        {"limit-state-footing-unit-weight",
         "-1",
         {boxNumber(LimitStateBox::FootingUnitWeight)},
         {}},
        {"limit-state-gamma-r-sliding", "0", {boxNumber(LimitStateBox::FactorRSliding)}, {}},
        {"limit-state-factors", "1,1,1", listed, {}},
        {"limit-state-factors", "1,1,1,1,1,1,0", listed, {}},
        {"limit-state-factors", "1,1,1,1,1,1,1,1", listed, {}},
        {"limit_state_factors", "1,1,1,1,1,1,-2", listed, {}},
        {"limit-state-other", "1", {}, {}},
    };
    const LimitStateInputs in = customInputs();
    for (const auto& r : refused) {
        LimitStateInputs after = in;
        EXPECT_FALSE(applyLimitStateFileKey(after, r.key, r.value)) << r.key << '=' << r.value;
        LimitStateInputs expected = in;
        for (int box : r.emptied) expected.texts[box].clear();
        for (ActionCell cell : r.actions) expected.action(cell).clear();
        EXPECT_EQ(after, expected) << r.key << '=' << r.value;
    }
    EXPECT_FALSE(isLimitStateFileKey("limit-state-other"));
}

// The footing the report works out is saved once chosen, as B and D in cm, and read back; a file
// without the key (every file before it) has the default footing. An unreadable value is refused
// and leaves the default.
TEST(LimitStateKeys, TheWorkedCellIsSavedOnceChosen) {
    LimitStateInputs in = customInputs();
    const std::vector<FileKey> unchosen = limitStateFileKeys(in);
    EXPECT_TRUE(std::none_of(unchosen.begin(), unchosen.end(), [](const FileKey& k) {
        return k.first == "limit-state-worked-cell";
    }));
    in.workedCell = "150,50";
    const std::vector<FileKey> keys = limitStateFileKeys(in);
    EXPECT_EQ(keys.back(), (FileKey{"limit-state-worked-cell", "150,50"}));
    LimitStateInputs back;
    EXPECT_TRUE(applyLimitStateFileKeys(back, keys));
    EXPECT_EQ(back, in);

    for (const char* value : {" 150 , 050", "150,50"}) {
        LimitStateInputs read;
        EXPECT_TRUE(applyLimitStateFileKey(read, "limit-state-worked-cell", value)) << value;
        EXPECT_EQ(read.workedCell, "150,50") << value;
    }
    for (const char* value : {"150", "150,50,2", "-1,50", "1.5,50", "a,b", "150;50"}) {
        LimitStateInputs read;
        read.workedCell = "100,50";
        EXPECT_FALSE(applyLimitStateFileKey(read, "limit-state-worked-cell", value)) << value;
        EXPECT_EQ(read.workedCell, "") << value;
    }
}

// The actions as one text: rows in any order, a missing row or trailing number 0 (left empty),
// an empty number kept empty, blanks dropped; written back row by row up to each row's last value.
TEST(LimitStateKeys, TheActionsText) {
    LimitStateInputs in;
    EXPECT_EQ(applyActionsText(in, " q=450,50 ; g1=800,100,0,0;e=,,5"), nullptr);
    EXPECT_EQ(in.action(kG1), "800");
    EXPECT_EQ(in.action({ActionRow::PermanentStructural, ActionComponent::MomentL}), "0");
    EXPECT_EQ(in.action({ActionRow::Variable, ActionComponent::Horizontal}), "50");
    EXPECT_EQ(in.action({ActionRow::Variable, ActionComponent::MomentB}), "");
    EXPECT_EQ(in.action({ActionRow::Seismic, ActionComponent::MomentB}), "5");
    EXPECT_EQ(actionsText(in), "g1=800,100,0,0;q=450,50;e=,,5");
    EXPECT_EQ(applyActionsText(in, ""), nullptr);
    EXPECT_EQ(actionsText(in), "");
    // Signed: N positive downwards, an uplift and moments of either sign.
    EXPECT_EQ(applyActionsText(in, "g1=500;g2=120;q=200;e=-150,90,-140"), nullptr);
    EXPECT_EQ(in.action({ActionRow::Seismic, ActionComponent::Vertical}), "-150");
    EXPECT_EQ(actionsText(in), "g1=500;g2=120;q=200;e=-150,90,-140");

    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {"g1=800;g1=10", kActionsTextForm},
        {"g3=1", kActionsTextForm},
        {"g1 800", kActionsTextForm},
        {"g1=1,2,3,4,5", kActionsTextForm},
        {"g1=-inf", "Immettere un numero (cifre e il punto per i decimali)"},
        {"g1=nan", "Immettere un numero (cifre e il punto per i decimali)"},
        {"g1=-2000000000", "Le azioni non devono superare 1000000000 kN"},
        {"q=2e9", "Immettere un numero (cifre e il punto per i decimali)"},
        {"q=2000000000", "Le azioni non devono superare 1000000000 kN"},
    };
    for (const auto& r : refused) {
        LimitStateInputs kept = customInputs();
        EXPECT_STREQ(applyActionsText(kept, r.text), r.message) << r.text;
        EXPECT_EQ(kept, customInputs()) << r.text;
    }
}

// Files saved before the actions table hold G1k, G2k and Qk: N of their rows.
TEST(LimitStateKeys, TheFormerVerticalActionsReadAsN) {
    LimitStateInputs in;
    EXPECT_TRUE(applyLimitStateFileKeys(in, {{"limit-state", "ntc2018"},
                                             {"limit-state-g1", "300"},
                                             {"limit_state_g2", "50"},
                                             {"limit-state-q", "100"}}));
    EXPECT_EQ(actionsText(in), "g1=300;g2=50;q=100");
    // A table given as well replaces them.
    EXPECT_TRUE(applyLimitStateFileKeys(
        in, {{"limit-state-g1", "300"}, {"limit-state-actions", "g1=10,1"}}));
    EXPECT_EQ(actionsText(in), "g1=10,1");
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
    expected.action(kG1) = "120";
    expected.action(kQ) = "35.5";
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
    expected.action(kG1) = "100";
    for (int box = boxNumber(LimitStateBox::FactorG1); box <= boxNumber(LimitStateBox::FactorR);
         ++box)
        expected.texts[box].clear();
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

namespace terval {
namespace {

// The sliding choices are written once made, after the horizontal's side, and read back; a
// project that keeps δd = φ'd, no φ'cv and no water at the interface writes none of them.
TEST(LimitStateKeys, TheSlidingChoicesOnceMade) {
    LimitStateInputs in = customInputs();
    in.friction = BaseFriction::Fraction;
    in.frictionFraction = "0.667";
    in.criticalAngles[0] = "28";
    in.criticalAngles[2] = "31.5";
    in.interfaceWater = true;
    const std::vector<FileKey> keys = limitStateFileKeys(in);
    const auto along = std::find_if(keys.begin(), keys.end(), [](const FileKey& k) {
        return k.first == "limit-state-horizontal-along";
    });
    ASSERT_NE(along, keys.end());
    EXPECT_EQ(std::vector<FileKey>(along + 1, along + 4),
              (std::vector<FileKey>{{"limit-state-delta", "k=0.667"},
                                    {"limit-state-phi-cv", "28;;31.5"},
                                    {"limit-state-interface-water", "yes"}}));
    LimitStateInputs back;
    EXPECT_TRUE(applyLimitStateFileKeys(back, keys));
    EXPECT_EQ(back, in);

    const struct {
        const char* key;
        const char* value;
    } refused[] = {{"limit-state-delta", "k=0"},
                   {"limit-state-delta", "peak"},
                   {"limit-state-phi-cv", "28;90"},
                   {"limit-state-phi-cv", "1;2;3;4;5;6;7;8;9;10;11"},
                   {"limit-state-interface-water", "1"}};
    for (const auto& r : refused) {
        LimitStateInputs kept;
        EXPECT_FALSE(applyLimitStateFileKey(kept, r.key, r.value)) << r.key << '=' << r.value;
        EXPECT_EQ(kept, LimitStateInputs{}) << r.key << '=' << r.value;
    }
    LimitStateInputs cv;
    EXPECT_TRUE(applyLimitStateFileKey(cv, "limit-state-delta", "cv"));
    EXPECT_EQ(cv.friction, BaseFriction::CriticalState);
}

}  // namespace
}  // namespace terval
