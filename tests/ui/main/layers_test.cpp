// The layer table: the count, the chained depth column and the layer-parameter rules.
#include "form_fixture.h"

namespace terval::test {
namespace {

// Returns the text of the Bottom box of a row; da below returns the Top box. Top of row n+1 is
// where a bottom typed in row n is chained.
QString a(const MainForm& form, int row) { return form.layerText(LayerBox::Bottom, row); }
QString da(const MainForm& form, int row) { return form.layerText(LayerBox::Top, row); }

// With three layers, only rows 0 to 2 of the ten are shown, with their headers. The first top
// reads "0" and every bottom starts empty.
TEST_F(FormTest, ChoosingTheCountShowsTheRowsWithEmptyDepths) {
    EXPECT_TRUE(form.chooseLayerCount(3));
    EXPECT_EQ(form.state().LayerCount, 3);
    EXPECT_EQ(form.layerCountText(), QStringLiteral("3"));
    for (int row = 0; row < 10; ++row) EXPECT_EQ(form.isRowVisible(row), row < 3);
    for (Control c : {Control::LayerNumberHeader, Control::TopHeader, Control::BottomHeader,
                      Control::CohesionHeader, Control::PhiHeader, Control::GammaHeader,
                      Control::UndrainedCohesionHeader})
        EXPECT_TRUE(form.isVisible(c));
    EXPECT_EQ(da(form, 0), QStringLiteral("0"));
    for (int row = 0; row < 3; ++row) EXPECT_EQ(a(form, row), QString());

    // Any character in the last row's box turns it into the unbounded bottom.
    form.setLayerText(LayerBox::Bottom, 2, QStringLiteral("5"));
    // Row 2 is the last of three, so the typed "5" is not kept as a depth. It is replaced by the
    // unbounded text, which is also copied into the top of hidden row 3.
    EXPECT_EQ(a(form, 2), QStringLiteral("indefinito"));
    EXPECT_EQ(da(form, 3), QStringLiteral("indefinito"));
    // The stored bottom is 1000000000.0, not the 0.05 that "5" cm would give.
    EXPECT_EQ(form.state().Layers[2].LayerBottom, 1000000000.0);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(FormTest, UnknownCountsLeaveTheChoice) {
    form.chooseLayerCount(2);
    // Out-of-range, empty and non-numeric items are each refused, and the earlier count of 2
    // stays.
    for (const char* item : {"0", "11", "", "due"})
        EXPECT_FALSE(form.chooseLayerCountText(QString::fromLatin1(item)));
    EXPECT_FALSE(form.chooseLayerCount(0));
    EXPECT_EQ(form.state().LayerCount, 2);
    // Blanks around the item are tolerated, and 10 is the largest count taken.
    EXPECT_TRUE(form.chooseLayerCountText(QStringLiteral(" 10 ")));
    EXPECT_EQ(form.state().LayerCount, 10);
}

// typeLayer sends the text one keystroke at a time. The bottom in cm is stored divided by 100 (300
// gives 3.0) and copied into the next row's top.
TEST_F(FormTest, DepthChainsIntoTheNextRowsTop) {
    form.chooseLayerCount(3);
    typeLayer(LayerBox::Bottom, 0, QStringLiteral("300"));
    EXPECT_EQ(da(form, 1), QStringLiteral("300"));
    EXPECT_DOUBLE_EQ(form.state().Layers[0].LayerBottom, 3.0);
    EXPECT_TRUE(prompts.shown.empty());
}

// A text typed into a middle bottom box and the prompt line it must produce.
struct DepthRefusal {
    const char* typed;
    const char* shown;
};

// Row 1 is a middle row, so its refusal must also empty row 2's top. A point or comma gives the
// integer message without a beep; zero or a letter gives the positive-number message with one.
TEST_F(FormTest, DepthRefusalsEmptyTheBoxAndTheNextTop) {
    const DepthRefusal cases[] = {
        {"2,", "info:Immettere valore intero"},  // at the comma, no beep
        {"2.", "info:Immettere valore intero"},
        {"0", "beep | info:Immettere un numero positivo"},
        {"a", "beep | info:Immettere un numero positivo"},
    };
    form.chooseLayerCount(3);
    for (const DepthRefusal& c : cases) {
        SCOPED_TRACE(c.typed);
        // Row 1 is first given a valid 400, so that row 2's top holds a text whose emptying can be
        // seen. It is then emptied so that typing starts from a blank box.
        form.setLayerText(LayerBox::Bottom, 1, QStringLiteral("400"));
        form.state().Layers[1].LayerBottom = 4;
        prompts.clear();
        form.setLayerText(LayerBox::Bottom, 1, QString());
        typeLayer(LayerBox::Bottom, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(shown(), QString::fromLatin1(c.shown));
        EXPECT_EQ(a(form, 1), QString());
        EXPECT_EQ(da(form, 2), QString());
    }
}

// Appending a comma to an accepted 400 empties both boxes and sets the integer-check flag. The
// bottom stored from "400" stays 4.0.
TEST_F(FormTest, CommaRefusalKeepsTheBottomStored) {
    form.chooseLayerCount(3);
    form.setLayerText(LayerBox::Bottom, 1, QStringLiteral("400"));
    form.setLayerText(LayerBox::Bottom, 1, QStringLiteral("400,"));
    EXPECT_EQ(a(form, 1), QString());
    EXPECT_EQ(da(form, 2), QString());
    EXPECT_TRUE(form.integerCheckFailed());
    EXPECT_DOUBLE_EQ(form.state().Layers[1].LayerBottom, 4.0);
}

// A bottom of 200 under one of 300 is accepted while typing and chained into the next top. Only on
// focus loss is it emptied, with no message, and the focus is asked for row 0's bottom.
TEST_F(FormTest, LeavingADepthNotDeeperThanTheOneAboveEmptiesItSilently) {
    form.chooseLayerCount(3);
    form.setLayerText(LayerBox::Bottom, 0, QStringLiteral("300"));
    form.setLayerText(LayerBox::Bottom, 1, QStringLiteral("200"));
    EXPECT_EQ(da(form, 2), QStringLiteral("200"));
    form.layerFocusLost(LayerBox::Bottom, 1);
    EXPECT_EQ(a(form, 1), QString());
    EXPECT_EQ(da(form, 2), QString());
    EXPECT_TRUE(focusLayer);
    EXPECT_EQ(focusColumn, LayerBox::Bottom);
    EXPECT_EQ(focusRow, 0);
    EXPECT_TRUE(prompts.shown.empty());

    // A deeper one passes and the next top follows it.
    focusLayer = false;
    // focusLayer is cleared first, so the later check proves that an accepted depth asks for no
    // focus.
    form.setLayerText(LayerBox::Bottom, 1, QStringLiteral("350"));
    form.layerFocusLost(LayerBox::Bottom, 1);
    EXPECT_EQ(a(form, 1), QStringLiteral("350"));
    EXPECT_EQ(da(form, 2), QStringLiteral("350"));
    EXPECT_FALSE(focusLayer);
}

// Leaving row 0 overwrites row 1's top ("zz") with its bottom. Leaving the last row turns any text
// into the unbounded text. Neither shows a prompt or moves the focus.
TEST_F(FormTest, LeavingTheFirstOrTheLastDepthOnlyCopiesTheFirst) {
    form.chooseLayerCount(3);
    form.setLayerText(LayerBox::Bottom, 0, QStringLiteral("300"));
    form.setLayerText(LayerBox::Top, 1, QStringLiteral("zz"));
    form.layerFocusLost(LayerBox::Bottom, 0);
    EXPECT_EQ(da(form, 1), QStringLiteral("300"));
    form.setLayerText(LayerBox::Bottom, 2, QStringLiteral("q"));
    form.layerFocusLost(LayerBox::Bottom, 2);
    EXPECT_EQ(a(form, 2), QStringLiteral("indefinito"));
    EXPECT_FALSE(focusLayer);
    EXPECT_TRUE(prompts.shown.empty());
}

// A new count empties every bottom but keeps the other columns, even those of a row that was
// hidden before.
TEST_F(FormTest, ChangingTheCountEmptiesOnlyTheDepthColumn) {
    form.chooseLayerCount(3);
    form.setLayerText(LayerBox::Bottom, 0, QStringLiteral("100"));
    form.setLayerText(LayerBox::Bottom, 1, QStringLiteral("200"));
    form.setLayerText(LayerBox::Bottom, 2, QStringLiteral("x"));
    for (int row = 0; row < 3; ++row) {
        form.setLayerText(LayerBox::Cohesion, row, QString::number(row + 1));
        form.setLayerText(LayerBox::Phi, row, QString::number(row + 20));
        form.setLayerText(LayerBox::Gamma, row, QStringLiteral("2"));
    }
    // Row 3 is hidden under three layers, yet its box still takes a text, which the count change
    // must not clear.
    form.setLayerText(LayerBox::Cohesion, 3, QStringLiteral("9"));  // a hidden row

    form.chooseLayerCount(5);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(a(form, row), QString()) << row;
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(form.layerText(LayerBox::Cohesion, row), QString::number(row + 1));
        EXPECT_EQ(form.layerText(LayerBox::Phi, row), QString::number(row + 20));
    }
    EXPECT_EQ(form.layerText(LayerBox::Cohesion, 3), QStringLiteral("9"));
    // Row 2's "x" had made row 3's top unbounded; the count change empties that too.
    EXPECT_EQ(da(form, 3), QString());
    for (int row = 0; row < 10; ++row) EXPECT_EQ(form.isRowVisible(row), row < 5);

    // The last row reads "indefinito" after a count change only if it held a text.
    form.setLayerText(LayerBox::Bottom, 1, QStringLiteral("250"));
    // With two layers, row 1 becomes the last. Because it held "250", it is shown unbounded and
    // stored as 1000000000.0.
    form.chooseLayerCount(2);
    EXPECT_EQ(a(form, 1), QStringLiteral("indefinito"));
    EXPECT_EQ(form.state().Layers[1].LayerBottom, 1000000000.0);
    EXPECT_TRUE(prompts.shown.empty());
}

// Row 9 is the last of ten, and its unbounded bottom is copied into a top beyond the visible rows.
TEST_F(FormTest, TenLayersCopyTheLastBottomIntoTheHiddenEleventhTop) {
    form.chooseLayerCount(10);
    form.setLayerText(LayerBox::Bottom, 9, QStringLiteral("1"));
    EXPECT_EQ(a(form, 9), QStringLiteral("indefinito"));
    EXPECT_EQ(da(form, 10), QStringLiteral("indefinito"));
}

// One call of CheckIntegerText: the return value and flag expected, the prompt line, and the check
// text left behind.
struct IntegerCase {
    const char* text;
    bool failed;
    const char* shown;
    const char* checkText;  // IntegerCheckText afterwards
};

// The cases share one form, so their order matters. An empty text shows nothing, clears the check
// text and returns the previous outcome: false after "12", true after "0". A point or comma gives
// the integer message and clears the check text. Other non-positive texts keep it.
TEST_F(FormTest, CheckIntegerTextAcceptsWholePositiveNumbersOnly) {
    const IntegerCase cases[] = {
        {"12", false, "", "12"},
        {"", false, "", ""},  // empty: the previous outcome stays
        {"0", true, "beep | info:Immettere un numero positivo", "0"},
        {"", true, "", ""},
        {"-3", true, "beep | info:Immettere un numero positivo", "-3"},
        {"abc", true, "beep | info:Immettere un numero positivo", "abc"},
        {"1,5", true, "info:Immettere valore intero", ""},
        {"1.500", true, "info:Immettere valore intero", ""},  // fifteen hundred, with a point
        {"7", false, "", "7"},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.text);
        prompts.clear();
        EXPECT_EQ(form.CheckIntegerText(QString::fromLatin1(c.text)), c.failed);
        EXPECT_EQ(form.integerCheckFailed(), c.failed);
        EXPECT_EQ(shown(), QString::fromLatin1(c.shown));
        EXPECT_EQ(form.integerCheckText(), QString::fromLatin1(c.checkText));
    }
}

struct ParameterCase {
    LayerBox column;
    const char* text;
    const char* shown;
    double value;  // the stored value afterwards; rows start at 7
};

// Any column that is not Cohesion, Phi or UndrainedCohesion reads LayerGamma.
double layerValue(const MainForm& form, LayerBox column, int row) {
    const SoilLayer& layer = form.state().Layers[row];
    return column == LayerBox::Cohesion            ? layer.LayerCohesion
           : column == LayerBox::Phi               ? layer.LayerPhi
           : column == LayerBox::UndrainedCohesion ? layer.LayerUndrainedCohesion
                                                   : layer.LayerGamma;
}

// Every case uses row 4. The box is emptied and all four fields are set to 7, so a refused text
// shows as an unchanged 7. A case counts as refused exactly when its expected prompt is non-empty,
// and a refused text must leave the box empty.
void expectParameterRules(MainForm& form, ScriptedPrompts& prompts,
                          const std::vector<ParameterCase>& cases) {
    for (const ParameterCase& c : cases) {
        SCOPED_TRACE(c.text);
        form.setLayerText(c.column, 4, QString());
        SoilLayer& layer = form.state().Layers[4];
        layer.LayerCohesion = layer.LayerPhi = layer.LayerGamma = layer.LayerUndrainedCohesion = 7;
        prompts.clear();
        form.setLayerText(c.column, 4, QString::fromUtf8(c.text));
        EXPECT_EQ(shownLine(prompts), QString::fromUtf8(c.shown));
        EXPECT_DOUBLE_EQ(layerValue(form, c.column, 4), c.value);
        const bool refused = !QString::fromUtf8(c.shown).isEmpty();
        EXPECT_EQ(form.layerText(c.column, 4), refused ? QString() : QString::fromUtf8(c.text));
    }
}

// The positive-number refusal of the layer boxes comes at the critical level, with a beep.
constexpr const char* kCritical = "beep | crit:Immettere un numero positivo";

// In an Italian locale the comma is the decimal mark. Cohesions may be 0, while phi must be above
// 0 and below 90 (89,9 passes, 90 does not). Gamma "0,9" is refused because only its leading 0 is
// read.
TEST_F(FormTest, LayerParameterRulesInAnItalianLocale) {
    expectParameterRules(
        form, prompts,
        {
            {LayerBox::Cohesion, "0,5", "", 0.5},
            {LayerBox::Cohesion, "0", "", 0},
            {LayerBox::Cohesion, "abc", kCritical, 7},
            {LayerBox::Cohesion, "-1", kCritical, 7},
            {LayerBox::Phi, "32,5", "", 32.5},
            {LayerBox::Phi, "x", kCritical, 7},
            {LayerBox::Phi, "0", "beep | info:Immettere valore maggiore di 0", 7},
            {LayerBox::Phi, "-5", "beep | info:Immettere valore maggiore di 0", 7},
            {LayerBox::Phi, "89,9", "", 89.9},
            {LayerBox::Phi, "90", "beep | crit:Immettere un valore inferiore a 90", 7},
            {LayerBox::Gamma, "1,85", "", 1.85},
            {LayerBox::Gamma, "0,9", kCritical, 7},  // leading number 0
            {LayerBox::Gamma, "abc", kCritical, 7},
            {LayerBox::Gamma, "2", "", 2},
            {LayerBox::UndrainedCohesion, "4,5", "", 4.5},
            {LayerBox::UndrainedCohesion, "0", "", 0},
            {LayerBox::UndrainedCohesion, "-1", kCritical, 7},
        });
}

// phi' is the drained check's even while the undrained one is chosen: 0 would divide by zero
// once the user switches.
TEST_F(FormTest, UndrainedCheckStillRefusesAZeroEffectiveAngle) {
    // Selecting the undrained check leaves the phi rule unchanged, as the two cases below show.
    form.clickCheck(Drainage::Undrained);
    expectParameterRules(form, prompts,
                         {
                             {LayerBox::Phi, "0", "beep | info:Immettere valore maggiore di 0", 7},
                             {LayerBox::Phi, "24", "", 24},
                         });
}

// In a comma locale "2.0" is accepted while typing. On focus loss the box is emptied with the
// comma message and the focus is asked back. The value stored while typing stays.
TEST_F(FormTest, LeavingALayerBoxWithAPointEmptiesItInACommaLocale) {
    for (LayerBox column :
         {LayerBox::Cohesion, LayerBox::Phi, LayerBox::Gamma, LayerBox::UndrainedCohesion}) {
        form.chooseLayerCount(2);
        form.setLayerText(column, 1, QStringLiteral("2.0"));  // reads as twenty here
        // The value stored by the "2.0" typed just above, which the emptying must not change.
        const double before = layerValue(form, column, 1);
        prompts.clear();
        // Each pass resets focusLayer, so that every column must ask for the focus itself.
        focusLayer = false;
        form.layerFocusLost(column, 1);
        EXPECT_EQ(shown(), QStringLiteral("beep | info:Usare la virgola al posto del punto"));
        EXPECT_EQ(form.layerText(column, 1), QString());
        EXPECT_DOUBLE_EQ(layerValue(form, column, 1), before);  // not reset by the emptying
        EXPECT_TRUE(focusLayer);
        EXPECT_EQ(focusColumn, column);
        EXPECT_EQ(focusRow, 1);
    }
    prompts.clear();
    // A comma decimal passes the focus-loss rule with no prompt.
    form.setLayerText(LayerBox::Gamma, 1, QStringLiteral("1,9"));
    form.layerFocusLost(LayerBox::Gamma, 1);
    EXPECT_TRUE(prompts.shown.empty());
}

// Under the undrained check the phi box stays enabled, and its focus-loss rule still runs.
TEST_F(FormTest, UndrainedAnglesAreCheckedOnLeavingToo) {
    form.chooseLayerCount(1);
    form.clickCheck(Drainage::Undrained);
    EXPECT_TRUE(form.isLayerBoxEnabled(LayerBox::Phi, 0));
    form.setLayerText(LayerBox::Phi, 0, QStringLiteral("2.0"));  // reads as twenty here
    prompts.clear();
    form.layerFocusLost(LayerBox::Phi, 0);
    EXPECT_EQ(shown(), QStringLiteral("beep | info:Usare la virgola al posto del punto"));
}

class EnglishFormTest : public FormTest {
  protected:
    // The same fixture with a US English locale passed in, where the point is the decimal mark.
    EnglishFormTest() : FormTest(QLocale(QLocale::English, QLocale::UnitedStates)) {}
};

// Here the point decimals pass, and gamma "0.9" is read whole as 0.9. On leaving, a comma is
// refused with its own message and the box is emptied.
TEST_F(EnglishFormTest, LayerBoxesTakeThePointAndRefuseTheCommaOnLeaving) {
    expectParameterRules(form, prompts,
                         {
                             {LayerBox::Cohesion, "0.5", "", 0.5},
                             {LayerBox::Phi, "32.5", "", 32.5},
                             {LayerBox::Gamma, "1.85", "", 1.85},
                             {LayerBox::Gamma, "0.9", "", 0.9},  // leading number 0.9
                         });
    form.chooseLayerCount(1);
    form.setLayerText(LayerBox::Gamma, 0, QStringLiteral("1.9"));
    prompts.clear();
    form.layerFocusLost(LayerBox::Gamma, 0);
    EXPECT_TRUE(prompts.shown.empty());
    form.setLayerText(LayerBox::Gamma, 0, QStringLiteral("1,9"));
    form.layerFocusLost(LayerBox::Gamma, 0);
    EXPECT_EQ(shown(), QStringLiteral("beep | info:Usare il punto al posto della virgola"));
    EXPECT_EQ(form.layerText(LayerBox::Gamma, 0), QString());
}

TEST_F(EnglishFormTest, SingleValueBoxesReadThePointAsDecimalsAndRefuseTheComma) {
    form.setText(Box::SafetyFactor, QStringLiteral("2.5"));
    // The safety factor is stored times ten, so "2.5" gives 25.
    EXPECT_EQ(form.state().SafetyFactorX10, 25.0);
    // Read as a thousands separator or cut at the comma, either would be a wrong Fs.
    form.setText(Box::SafetyFactor, QStringLiteral("2,5"));
    // The comma is refused in this locale too. The box is emptied, and the 25 stored before stays.
    EXPECT_EQ(shown(), QStringLiteral("beep | info:Usare il punto per separare i decimali"));
    EXPECT_EQ(form.text(Box::SafetyFactor), QString());
    EXPECT_EQ(form.state().SafetyFactorX10, 25.0);
    prompts.clear();
    form.chooseLayerCount(2);
    form.setLayerText(LayerBox::Bottom, 0, QStringLiteral("2.5"));
    // A decimal depth is refused as not whole, without a beep, in either locale.
    EXPECT_EQ(shown(), QStringLiteral("info:Immettere valore intero"));
}

}  // namespace
}  // namespace terval::test
