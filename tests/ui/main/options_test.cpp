// The options of the main window and what they do to its sections.
#include "case_names.h"
#include "common/titles.h"
#include "form_fixture.h"

namespace terval::test {
namespace {

TEST_F(FormTest, StartsAsTheWindowLoads) {
    EXPECT_EQ(form.method(), MethodCode::TerzaghiStrip);
    EXPECT_EQ(form.check(), Drainage::Drained);
    EXPECT_FALSE(form.waterTablePresent());
    EXPECT_EQ(form.load(), LoadOption::Vertical);
    // WaterDepth starts at the same value that switching the water table to absent puts back later
    // in this file, so a fresh form and one whose table was turned off hold the same depth.
    EXPECT_EQ(form.state().WaterDepth, 1000000000.0);
    EXPECT_EQ(form.state().LayerCount, 0);
    // A layer count of zero shows as an empty box, not as "0", while the state still holds 0.
    EXPECT_EQ(form.layerCountText(), QString());
    EXPECT_EQ(form.windowCaption(), QString::fromUtf8(kAppTitle));
    EXPECT_TRUE(form.isWindowEnabled());
    // The test number, day and month boxes all start on their first list item, "1".
    for (Box box : {Box::TestNumber, Box::Day, Box::Month})
        EXPECT_EQ(form.text(box), QStringLiteral("1"));
    EXPECT_EQ(form.text(Box::DrainageCode), QStringLiteral("1"));
    EXPECT_EQ(form.layerText(LayerBox::Top, 0), QStringLiteral("0"));
    EXPECT_EQ(form.caption(Control::GroupWidth), QStringLiteral("LATO MINORE FONDAZIONE (B)"));
    EXPECT_EQ(form.caption(Control::CohesionHeader), QStringLiteral("Coesione efficace c' (t/mq)"));
    // These four group states match the TerzaghiStrip row of the method table below (load off,
    // length on, eccentricity on, slope off), so the starting layout is the one that method gives.
    EXPECT_FALSE(form.isEnabled(Control::GroupLoad));
    EXPECT_FALSE(form.isEnabled(Control::GroupSlopeAndBaseTilt));
    EXPECT_TRUE(form.isEnabled(Control::GroupLength));
    EXPECT_TRUE(form.isEnabled(Control::GroupEccentricity));
    // Vertical load: its label underlined, the others greyed, both boxes still enabled.
    EXPECT_TRUE(form.isUnderlined(Control::VerticalOptionLabel));
    for (Control c : {Control::InclinedBOptionLabel, Control::InclinedLOptionLabel,
                      Control::LoadVerticalLabel, Control::LoadHorizontalOrAngleLabel})
        EXPECT_FALSE(form.isEnabled(c));
    EXPECT_TRUE(form.isEnabled(Control::LoadVertical));
    EXPECT_TRUE(form.isEnabled(Control::LoadHorizontalOrAngle));
    EXPECT_FALSE(form.isVisible(Control::WaterDepthLabel));
    EXPECT_FALSE(form.isVisible(Control::WaterDepth));
    for (Control c : {Control::LayerNumberHeader, Control::TopHeader, Control::BottomHeader,
                      Control::CohesionHeader, Control::PhiHeader, Control::GammaHeader})
        EXPECT_FALSE(form.isVisible(c));
    // With LayerCount 0 none of the ten layer rows is shown; only rows 0 to 9 are checked.
    for (int row = 0; row < 10; ++row) EXPECT_FALSE(form.isRowVisible(row));
    // listItems is static, so the choices of each list box can be read without a form: 31 days,
    // months up to "12", test numbers up to "20".
    EXPECT_EQ(MainForm::listItems(Box::Day).size(), 31);
    EXPECT_EQ(MainForm::listItems(Box::Month).last(), QStringLiteral("12"));
    EXPECT_EQ(MainForm::listItems(Box::TestNumber).last(), QStringLiteral("20"));
    // Loading the window must show no prompt at all.
    EXPECT_TRUE(prompts.shown.empty());
}

// The frame fields hold, in order, the expected caption of GroupWidth and the expected enabled
// state of GroupLoad, GroupLength, GroupEccentricity and GroupSlopeAndBaseTilt.
struct MethodCase {
    MethodCode method;
    const char* frame6;
    bool frame8, frame9, frame11, frame12;
};

TEST_F(FormTest, MethodOptionsSetCodeCaptionAndSections) {
    // All cases run on one form in this order, so each click starts from the layout the previous
    // method left. For example, Meyerhof enables load, length and eccentricity but leaves slope
    // and base tilt off.
    const MethodCase cases[] = {
        {MethodCode::Vesic, "LATO MINORE FONDAZIONE (B)", true, true, true, true},
        {MethodCode::TerzaghiSquare, "LATO PLINTO QUADRATO (B)", false, false, false, false},
        {MethodCode::TerzaghiCircular, "DIAMETRO PLINTO CIRCOLARE (B)", false, false, false, false},
        {MethodCode::Meyerhof, "LATO MINORE FONDAZIONE (B)", true, true, true, false},
        {MethodCode::BrinchHansen, "LATO MINORE FONDAZIONE (B)", true, true, true, true},
        {MethodCode::TerzaghiStrip, "LATO MINORE FONDAZIONE (B)", false, true, true, false},
        {MethodCode::Ec7AnnexD, "LATO MINORE FONDAZIONE (B)", true, true, true, true},
    };
    for (const MethodCase& c : cases) {
        // SCOPED_TRACE tags each failure with the method name, since every case shares the same
        // expectations.
        SCOPED_TRACE(methodName(c.method));
        form.clickMethod(c.method);
        EXPECT_EQ(form.state().MethodCode, c.method);
        EXPECT_EQ(form.caption(Control::GroupWidth), QString::fromLatin1(c.frame6));
        EXPECT_EQ(form.isEnabled(Control::GroupLoad), c.frame8);
        EXPECT_EQ(form.isEnabled(Control::GroupLength), c.frame9);
        EXPECT_EQ(form.isEnabled(Control::GroupEccentricity), c.frame11);
        EXPECT_EQ(form.isEnabled(Control::GroupSlopeAndBaseTilt), c.frame12);
    }
}

// label30 is the caption of InclinedLOptionLabel and label25 that of LoadHorizontalOrAngleLabel.
// The Shown fields are the visibility of InclinedBOptionLabel, LoadVerticalLabel, InclinedBOption
// and LoadVertical.
struct LoadSectionCase {
    MethodCode method;
    const char* label30;
    bool label36Shown;
    bool label31Shown;
    const char* label25;
    bool option3Shown;
    bool text9Shown;
};

TEST_F(FormTest, MethodOptionsReworkTheLoadSection) {
    // Only the four non-Terzaghi methods appear. Meyerhof alone asks for an angle instead of a
    // horizontal component, and it hides the vertical component and its label.
    const LoadSectionCase cases[] = {
        {MethodCode::Meyerhof, "CARICO INCLINATO", false, false,
         "Angolo di inclinazione rispetto alla verticale (°)", false, false},
        {MethodCode::BrinchHansen, "CARICO INCLINATO", false, true,
         "COMPONENTE ORIZZONTALE DEL CARICO (t)", false, true},
        {MethodCode::Vesic, "CARICO INCLINATO (componente orizz. parallela lato L)", true, true,
         "COMPONENTE ORIZZONTALE DEL CARICO (t)", true, true},
        {MethodCode::Ec7AnnexD, "CARICO INCLINATO (componente orizz. parallela lato L)", true, true,
         "COMPONENTE ORIZZONTALE DEL CARICO (t)", true, true},
    };
    for (const LoadSectionCase& c : cases) {
        SCOPED_TRACE(methodName(c.method));
        form.clickMethod(c.method);
        // A Terzaghi option afterwards leaves the section as this method left it.
        for (MethodCode after : {c.method, MethodCode::TerzaghiSquare}) {
            form.clickMethod(after);
            EXPECT_EQ(form.caption(Control::InclinedLOptionLabel), u8(c.label30));
            EXPECT_EQ(form.isVisible(Control::InclinedBOptionLabel), c.label36Shown);
            EXPECT_EQ(form.isVisible(Control::LoadVerticalLabel), c.label31Shown);
            EXPECT_EQ(form.caption(Control::LoadHorizontalOrAngleLabel), u8(c.label25));
            EXPECT_EQ(form.isVisible(Control::InclinedBOption), c.option3Shown);
            EXPECT_EQ(form.isVisible(Control::LoadVertical), c.text9Shown);
            // The horizontal-or-angle box stays visible under every method.
            EXPECT_TRUE(form.isVisible(Control::LoadHorizontalOrAngle));
        }
    }
    // These two captions never change with the method, so they are checked once, after the last
    // case has left Ec7AnnexD and then TerzaghiSquare.
    EXPECT_EQ(form.caption(Control::InclinedBOptionLabel),
              QStringLiteral("CARICO INCLINATO (componente orizz. parallela lato B)"));
    EXPECT_EQ(form.caption(Control::LoadVerticalLabel),
              QStringLiteral("COMPONENTE VERTICALE DEL CARICO (t)"));
}

TEST_F(FormTest, MethodChangeClearsNothing) {
    form.setText(Box::WidthMin, QStringLiteral("150"));
    form.setText(Box::EccentricityB, QStringLiteral("20"));
    form.clickMethod(MethodCode::TerzaghiSquare);
    EXPECT_EQ(form.text(Box::EccentricityB), QStringLiteral("20"));
    // The typed "20" is kept as text while the state reads it as 0.2, a hundredth of the typed
    // number.
    EXPECT_DOUBLE_EQ(form.state().EccentricityB, 0.2);
    // Option3 stays selected while Meyerhof hides it.
    form.clickMethod(MethodCode::Vesic);
    form.clickLoad(LoadOption::InclinedB);
    form.clickMethod(MethodCode::Meyerhof);
    EXPECT_FALSE(form.isVisible(Control::InclinedBOption));
    // Both the form and the stored selections keep InclinedB even though Meyerhof has hidden its
    // button.
    EXPECT_EQ(form.load(), LoadOption::InclinedB);
    EXPECT_EQ(form.state().Selections.load, LoadOption::InclinedB);
}

// selected is the one label expected to be underlined. The bools give the enabled state of each
// label, named by its number as in LoadSectionCase.
struct LoadCase {
    LoadOption load;
    Control selected;                                  // enabled and underlined
    bool label31, label25, label28, label30, label36;  // enabled
    bool boxes;                                        // Text9 and Text10 enabled
};

TEST_F(FormTest, LoadOptionsUnderlineTheirCaseAndToggleTheBoxes) {
    form.clickMethod(MethodCode::Vesic);
    // Cases run in this order on the Vesic layout, each click starting from the previous
    // selection. InclinedL enables its own label and greys InclinedB's, InclinedB does the
    // reverse, and Vertical greys both value labels and both boxes.
    const LoadCase cases[] = {
        {LoadOption::InclinedB, Control::InclinedBOptionLabel, true, true, false, false, true,
         true},
        {LoadOption::InclinedL, Control::InclinedLOptionLabel, true, true, false, true, false,
         true},
        {LoadOption::Vertical, Control::VerticalOptionLabel, false, false, true, false, false,
         false},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.load));
        form.clickLoad(c.load);
        EXPECT_EQ(form.state().Selections.load, c.load);
        // Exactly one of the five labels is underlined, the selected option's; the two value
        // labels are never underlined here.
        for (Control label : {Control::VerticalOptionLabel, Control::InclinedLOptionLabel,
                              Control::InclinedBOptionLabel, Control::LoadVerticalLabel,
                              Control::LoadHorizontalOrAngleLabel})
            EXPECT_EQ(form.isUnderlined(label), label == c.selected);
        EXPECT_EQ(form.isEnabled(Control::LoadVerticalLabel), c.label31);
        EXPECT_EQ(form.isEnabled(Control::LoadHorizontalOrAngleLabel), c.label25);
        EXPECT_EQ(form.isEnabled(Control::VerticalOptionLabel), c.label28);
        EXPECT_EQ(form.isEnabled(Control::InclinedLOptionLabel), c.label30);
        EXPECT_EQ(form.isEnabled(Control::InclinedBOptionLabel), c.label36);
        EXPECT_EQ(form.isEnabled(Control::LoadVertical), c.boxes);
        EXPECT_EQ(form.isEnabled(Control::LoadHorizontalOrAngle), c.boxes);
    }
}

TEST_F(FormTest, InclinedAlongBMovesTheFocusToTheVerticalComponent) {
    form.clickMethod(MethodCode::Vesic);
    form.clickLoad(LoadOption::InclinedL);
    // Choosing InclinedL asks for no focus, so any focus seen next comes from InclinedB.
    EXPECT_FALSE(focusBox.has_value());
    form.clickLoad(LoadOption::InclinedB);
    ASSERT_TRUE(focusBox.has_value());
    EXPECT_EQ(*focusBox, Box::LoadVertical);
}

// Both strength sets stay as typed: the check only chooses which one the table reads, and the
// headers of that one are underlined.
TEST_F(FormTest, SwitchingTheCheckKeepsBothStrengthSets) {
    // Two rows are shown, so row 7 is hidden, yet its typed text must still survive the switches
    // below.
    form.chooseLayerCount(2);
    form.setLayerText(LayerBox::Cohesion, 0, QStringLiteral("0,5"));
    form.setLayerText(LayerBox::Phi, 0, QStringLiteral("24"));
    form.setLayerText(LayerBox::UndrainedCohesion, 0, QStringLiteral("4"));
    form.setLayerText(LayerBox::Phi, 7, QStringLiteral("25"));  // a hidden row

    // Undrained comes first, so the second pass shows that going back to Drained also loses
    // nothing.
    for (const Drainage check : {Drainage::Undrained, Drainage::Drained}) {
        form.clickCheck(check);
        const bool drained = check == Drainage::Drained;
        EXPECT_EQ(form.state().Selections.check, check);
        // The drainage code box mirrors the check: "1" for drained, "2" for undrained.
        EXPECT_EQ(form.text(Box::DrainageCode),
                  drained ? QStringLiteral("1") : QStringLiteral("2"));
        EXPECT_EQ(form.layerText(LayerBox::Cohesion, 0), QStringLiteral("0,5"));
        EXPECT_EQ(form.layerText(LayerBox::Phi, 0), QStringLiteral("24"));
        EXPECT_EQ(form.layerText(LayerBox::UndrainedCohesion, 0), QStringLiteral("4"));
        EXPECT_EQ(form.layerText(LayerBox::Phi, 7), QStringLiteral("25"));
        const SoilLayer& layer = form.state().Layers[0];
        // "0,5" reads as 0.5, so a comma is taken as the decimal separator.
        EXPECT_EQ(layer.LayerCohesion, 0.5);
        EXPECT_EQ(layer.LayerPhi, 24.0);
        EXPECT_EQ(layer.LayerUndrainedCohesion, 4.0);
        // Every strength column of row 0 stays enabled under both checks; only the underlined
        // headers mark which set is read.
        for (const LayerBox column :
             {LayerBox::Cohesion, LayerBox::Phi, LayerBox::UndrainedCohesion, LayerBox::Gamma})
            EXPECT_TRUE(form.isLayerBoxEnabled(column, 0));
        EXPECT_EQ(form.isUnderlined(Control::CohesionHeader), drained);
        EXPECT_EQ(form.isUnderlined(Control::PhiHeader), drained);
        EXPECT_EQ(form.isUnderlined(Control::UndrainedCohesionHeader), !drained);
        EXPECT_EQ(form.caption(Control::UndrainedCohesionHeader),
                  QStringLiteral("Coesione non drenata cu (t/mq)"));
    }
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(FormTest, ClickingTheSelectedDrainedOptionKeepsTheAngles) {
    form.setLayerText(LayerBox::Phi, 0, QStringLiteral("30"));
    // Drained is already selected at start, so this click must not touch the typed angle.
    form.clickCheck(Drainage::Drained);
    EXPECT_EQ(form.layerText(LayerBox::Phi, 0), QStringLiteral("30"));
}

TEST_F(FormTest, WaterTableShowsItsDepthBoxAndAbsentResetsTheDepth) {
    form.clickWaterTable(true);
    EXPECT_TRUE(form.state().Selections.waterTablePresent);
    EXPECT_TRUE(form.isVisible(Control::WaterDepthLabel));
    EXPECT_TRUE(form.isVisible(Control::WaterDepth));
    ASSERT_TRUE(focusBox.has_value());
    EXPECT_EQ(*focusBox, Box::WaterDepth);

    form.setText(Box::WaterDepth, QStringLiteral("250"));
    // "250" is stored as 2.5, a hundredth of the typed number, while the exact text is kept in the
    // selections.
    EXPECT_DOUBLE_EQ(form.state().WaterDepth, 2.5);
    EXPECT_EQ(form.state().Selections.waterDepthText, "250");

    form.clickWaterTable(false);
    EXPECT_FALSE(form.state().Selections.waterTablePresent);
    EXPECT_FALSE(form.isVisible(Control::WaterDepthLabel));
    EXPECT_FALSE(form.isVisible(Control::WaterDepth));
    // Turning the table off hides the box but keeps its text "250"; only the state depth returns
    // to its starting value.
    EXPECT_EQ(form.text(Box::WaterDepth), QStringLiteral("250"));
    EXPECT_EQ(form.state().WaterDepth, 1000000000.0);

    form.clickWaterTable(true);
    form.setText(Box::WaterDepth, QStringLiteral("0"));
    // A typed "0" gives a depth of 0.0, so zero counts as a real depth rather than as no water
    // table.
    EXPECT_EQ(form.state().WaterDepth, 0.0);
}

TEST_F(FormTest, OneChangedSignalPerOperationAndTheFocusAfterIt) {
    QStringList events;
    QObject::connect(&form, &MainForm::changed, [&] { events << QStringLiteral("changed"); });
    QObject::connect(&form, &MainForm::focusRequested,
                     [&](Box) { events << QStringLiteral("focus"); });
    form.clickWaterTable(true);
    // The changed signal comes before the focus request within one click.
    EXPECT_EQ(events, QStringList({QStringLiteral("changed"), QStringLiteral("focus")}));
    events.clear();
    // Emptying ten boxes, each under its own rule, still sends changed only once for the whole
    // operation.
    form.chooseLayerCount(4);  // empties ten boxes, each with its rule
    EXPECT_EQ(events, QStringList({QStringLiteral("changed")}));
}

// "Save" maps to SaveAs and "Terzaghi" to Calculate. "Print" has no menu command, so it yields
// nullopt.
TEST(ToolbarKeys, RunTheCommandOfTheirMenuItem) {
    EXPECT_EQ(commandForToolbarKey(QStringLiteral("Exit")), Command::Exit);
    EXPECT_EQ(commandForToolbarKey(QStringLiteral("New")), Command::New);
    EXPECT_EQ(commandForToolbarKey(QStringLiteral("Open")), Command::Open);
    EXPECT_EQ(commandForToolbarKey(QStringLiteral("Save")), Command::SaveAs);
    EXPECT_EQ(commandForToolbarKey(QStringLiteral("Terzaghi")), Command::Calculate);
    EXPECT_EQ(commandForToolbarKey(QStringLiteral("Print")), std::nullopt);
}

}  // namespace
}  // namespace terval::test
