// New, Exit, the Calculate checks and the return from the table window.
#include <cmath>

#include "form_fixture.h"
#include "project/sweep/state_sweep.h"

namespace terval::test {
namespace {

// Each expected text is compared whole with what shownLine renders from the recorded prompts,
// prefixes such as "info:" included.
constexpr const char* kIncomplete =
    "info:DATI INCOMPLETI PER ESEGUIRE IL CALCOLO. Controllare di aver immesso tutti i dati "
    "necessari per il calcolo. Se si seleziona 'CARICO INCLINATO' o 'FALDA PRESENTE' riempire "
    "le corrispondenti caselle";
constexpr const char* kInconsistent =
    "info:IMMESSI DATI NON CORRETTI. Possibili cause: Lato B MAX inferiore a Lato B MIN - Prof. "
    "D MAX inferiore a prof. D MIN - Lato L inferiore a Lato B MAX - INCREMENTO troppo elevato";
constexpr const char* kNoValue =
    "info:NESSUN VALORE CALCOLABILE. Con questi dati nessuna combinazione di B e D dà un valore "
    "di Qamm: controllare i parametri geotecnici";
// The caps it names, 201 widths and 199 depths, are pinned by the "201 widths"/"202 widths" and
// "199 depths"/"200 depths" cases below.
constexpr const char* kTooLarge =
    "info:INTERVALLO TROPPO AMPIO PER LA TABELLA. La tabella contiene al massimo 201 valori di B "
    "e 199 valori di D: aumentare l'INCREMENTO o ridurre l'intervallo";

// Each case starts from the valid project, applies change, then runs Calculate alone.
struct CalculateCase {
    const char* name;
    std::function<void(MainForm&)> change;
    const char* shown;  // "" when Calculate passes
};

// Three complete layers, their bottoms typed in this order: the first, the second, the first again.
void threeLayers(MainForm& f, const char* first, const char* second, const char* firstAgain) {
    // The count is chosen first so that row 2 counts as a layer of the project when its texts are
    // typed.
    f.chooseLayerCount(3);
    f.setLayerText(LayerBox::Bottom, 0, QString::fromLatin1(first));
    f.setLayerText(LayerBox::Bottom, 1, QString::fromLatin1(second));
    f.setLayerText(LayerBox::Bottom, 2, QStringLiteral("x"));
    // Row 1 was typed while row 0 still held `first`, so it left its box without complaint; this
    // retyping is what Calculate later weighs, refusing a row 0 bottom of 400 or 300 against row
    // 1's 300 and passing 150.
    f.setLayerText(LayerBox::Bottom, 0, QString::fromLatin1(firstAgain));
    // The valid project fills two layers; the third needs its own cohesion, phi and gamma to be
    // complete.
    f.setLayerText(LayerBox::Cohesion, 2, QStringLiteral("1"));
    f.setLayerText(LayerBox::Phi, 2, QStringLiteral("25"));
    f.setLayerText(LayerBox::Gamma, 2, QStringLiteral("2"));
}

TEST_F(FormTest, CalculateChecksInTheirOrder) {
    // The factories capture box, column, row and the literal's pointer by value, since each
    // returned closure runs long after the factory has returned.
    const auto set = [](Box box, const char* text) {
        return [=](MainForm& f) { f.setText(box, QString::fromUtf8(text)); };
    };
    const auto setLayer = [](LayerBox column, int row, const char* text) {
        return [=](MainForm& f) { f.setLayerText(column, row, QString::fromUtf8(text)); };
    };
    // The cases bear on the valid project's B max of 300 cm and D max of 150 cm: a B min or step
    // of 300 passes where 301 or 350 is refused, and 151 is refused for D.
    const std::vector<CalculateCase> cases = {
        {"complete", [](MainForm&) {}, ""},
        {"no B minimum", set(Box::WidthMin, ""), kIncomplete},
        {"no B increment", set(Box::WidthStep, ""), kIncomplete},
        {"no L", set(Box::Length, ""), kIncomplete},
        {"no L for a square pad",
         [](MainForm& f) {
             // A square pad does not read L, so the empty length box passes once that method is
             // chosen.
             f.setText(Box::Length, QString());
             f.clickMethod(MethodCode::TerzaghiSquare);
         },
         ""},
        {"no Fs", set(Box::SafetyFactor, ""), kIncomplete},
        {"layer gamma empty", setLayer(LayerBox::Gamma, 1, ""), kIncomplete},
        {"last depth never typed", [](MainForm& f) { f.chooseLayerCount(3); }, kIncomplete},
        {"water table present without depth", [](MainForm& f) { f.clickWaterTable(true); },
         kIncomplete},
        {"water table absent without depth",
         [](MainForm& f) {
             // Unticking the water table again makes the empty depth box irrelevant.
             f.clickWaterTable(true);
             f.clickWaterTable(false);
         },
         ""},
        // An empty box is found before an inconsistent range.
        {"empty before inconsistent",
         [](MainForm& f) {
             // A B min of 400 above the B max of 300 would alone give kInconsistent, as the 350
             // case does.
             f.setText(Box::WidthMin, QStringLiteral("400"));
             f.setText(Box::SafetyFactor, QString());
         },
         kIncomplete},
        {"B min above B max", set(Box::WidthMin, "350"), kInconsistent},
        {"B min equals B max, step equals B max",
         [](MainForm& f) {
             // One width: min, max and step all 300 cm; a step equal to B max is allowed, a larger
             // one refused.
             f.setText(Box::WidthMin, QStringLiteral("300"));
             f.setText(Box::WidthStep, QStringLiteral("300"));
         },
         ""},
        {"B step above B max", set(Box::WidthStep, "301"), kInconsistent},
        {"D min above D max", set(Box::DepthMin, "151"), kInconsistent},
        {"D step above D max", set(Box::DepthStep, "151"), kInconsistent},
        {"L equals B max", set(Box::Length, "300"), ""},
        {"L below B max", set(Box::Length, "299"), kInconsistent},
        {"L below B max for a circular pad",
         [](MainForm& f) {
             // An L of 10 cm is below B max, yet a circular pad ignores L, so Calculate passes.
             f.setText(Box::Length, QStringLiteral("10"));
             f.clickMethod(MethodCode::TerzaghiCircular);
         },
         ""},
        {"Meyerhof inclined without angle",
         [](MainForm& f) {
             // Meyerhof's inclined load reads the angle box, left empty here; the vertical case
             // below needs no angle.
             f.clickMethod(MethodCode::Meyerhof);
             f.clickLoad(LoadOption::InclinedL);
         },
         kIncomplete},
        {"Meyerhof vertical without angle",
         [](MainForm& f) { f.clickMethod(MethodCode::Meyerhof); }, ""},
        {"Vesic inclined without H",
         [](MainForm& f) {
             // Vesic's inclined load needs both V and H; only V is typed.
             f.clickMethod(MethodCode::Vesic);
             f.clickLoad(LoadOption::InclinedB);
             f.setText(Box::LoadVertical, QStringLiteral("20"));
         },
         kIncomplete},
        {"Brinch Hansen inclined with V and H",
         [](MainForm& f) {
             // With both components typed the inclined load passes, unlike the Vesic case above.
             f.clickMethod(MethodCode::BrinchHansen);
             f.clickLoad(LoadOption::InclinedL);
             f.setText(Box::LoadVertical, QStringLiteral("20"));
             f.setText(Box::LoadHorizontalOrAngle, QStringLiteral("5"));
         },
         ""},
        // Neither the menu nor the toolbar takes the focus: the box typed into last is not left.
        {"unit weight with a point, its box not yet left", setLayer(LayerBox::Gamma, 1, "1.85"),
         "beep | info:Usare la virgola al posto del punto"},
        {"a point in a hidden row", setLayer(LayerBox::Phi, 5, "2.5"), ""},
        // The depth order is checked only on leaving a box, against the row above as it was then.
        {"a bottom above the one of the row above",
         [](MainForm& f) { threeLayers(f, "200", "300", "400"); }, kInconsistent},
        {"a bottom equal to the one of the row above",
         [](MainForm& f) { threeLayers(f, "200", "300", "300"); }, kInconsistent},
        {"bottoms going deeper", [](MainForm& f) { threeLayers(f, "200", "300", "150"); }, ""},
        // Eccentricities accepted before a smaller B or L leave nothing of the footing: the
        // eccentricity box's own message says so.
        {"reduced width zero",
         [](MainForm& f) {
             // The reduced width is B - 2e: 98 - 2 x 49 = 0, refused; the largest eccentricity
             // named is 48 cm, half of 98 less 1.
             f.setText(Box::EccentricityB, QStringLiteral("49"));
             f.setText(Box::WidthMin, QStringLiteral("98"));
         },
         "info:Massima eccentricità per il lato B: 48 cm"},
        {"reduced width just above zero",
         [](MainForm& f) {
             // 99 - 2 x 49 leaves 1 cm of width, which is enough to pass.
             f.setText(Box::EccentricityB, QStringLiteral("49"));
             f.setText(Box::WidthMin, QStringLiteral("99"));
         },
         ""},
        {"reduced length zero",
         [](MainForm& f) {
             // 400 - 2 x 200 leaves 0 of L; the 199 cm named is half of 400 less 1.
             f.setText(Box::EccentricityL, QStringLiteral("200"));
             f.setText(Box::Length, QStringLiteral("400"));
         },
         "beep | info:Massima eccentricità per il lato L: 199 cm"},
        {"reduced length zero where L is unused",
         [](MainForm& f) {
             // The same zero length passes once the square method leaves L unused.
             f.setText(Box::EccentricityL, QStringLiteral("200"));
             f.setText(Box::Length, QStringLiteral("400"));
             f.clickMethod(MethodCode::TerzaghiSquare);
         },
         ""},
        // Every factor of every cell passes what a value can hold.
        {"no cell has a value",
         [](MainForm& f) {
             // Both of the valid project's layers get phi 89 degrees; the outcome is kNoValue
             // rather than a table of zeros.
             for (int row = 0; row < 2; ++row) f.setLayerText(LayerBox::Phi, row, u8("89"));
         },
         kNoValue},
        {"201 widths",
         [](MainForm& f) {
             // 1 to 201 cm by 1 gives 201 widths, exactly the cap.
             f.setText(Box::WidthMin, QStringLiteral("1"));
             f.setText(Box::WidthMax, QStringLiteral("201"));
             f.setText(Box::WidthStep, QStringLiteral("1"));
         },
         ""},
        {"202 widths",
         [](MainForm& f) {
             // One width more than the cap.
             f.setText(Box::WidthMin, QStringLiteral("1"));
             f.setText(Box::WidthMax, QStringLiteral("202"));
             f.setText(Box::WidthStep, QStringLiteral("1"));
         },
         kTooLarge},
        {"199 depths",
         [](MainForm& f) {
             // 0 to 198 cm by 1 gives 199 depths, exactly the cap.
             f.setText(Box::DepthMin, QStringLiteral("0"));
             f.setText(Box::DepthMax, QStringLiteral("198"));
             f.setText(Box::DepthStep, QStringLiteral("1"));
         },
         ""},
        {"200 depths",
         [](MainForm& f) {
             // 200 depths, one over.
             f.setText(Box::DepthMin, QStringLiteral("0"));
             f.setText(Box::DepthMax, QStringLiteral("199"));
             f.setText(Box::DepthStep, QStringLiteral("1"));
         },
         kTooLarge},
        {"a million widths",
         [](MainForm& f) {
             // L is raised with B max so the range stays consistent and the case reaches the size
             // check; a count this large must still be refused as too large.
             f.setText(Box::Length, QStringLiteral("100000000"));
             f.setText(Box::WidthMin, QStringLiteral("1"));
             f.setText(Box::WidthMax, QStringLiteral("100000000"));
             f.setText(Box::WidthStep, QStringLiteral("1"));
         },
         kTooLarge},
    };
    for (const CalculateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh prompts object and form per case, so no answer, focus or state carries from one
        // case to the next.
        ScriptedPrompts casePrompts;
        MainForm f(casePrompts, locale_);
        terval::test::fillValidProject(f);
        c.change(f);
        // Drops what filling the form showed, so shownLine sees only Calculate's prompts.
        casePrompts.clear();
        const bool passed = f.calculate();
        EXPECT_EQ(shownLine(casePrompts), QString::fromUtf8(c.shown));
        // Calculate passes exactly when it shows nothing.
        EXPECT_EQ(passed, QString::fromUtf8(c.shown).isEmpty());
        // A passed Calculate disables the window until returnFromTable; a refused one leaves it
        // enabled for retyping.
        EXPECT_EQ(f.isWindowEnabled(), !passed);
    }
}

// After "DATI INCOMPLETI..." the focus is in the first empty box the checks met, so that the user
// types there at once: "box:", "layer:" (column, row) or the list of the layer count.
TEST_F(FormTest, IncompleteDataPutsTheFocusInTheFirstEmptyBox) {
    struct Case {
        const char* name;
        std::function<void(MainForm&)> change;
        QString focus;
        bool layers = true;  // the valid project's layers; without, no layer count is chosen
    };
    // Every focus signal becomes one string, so a single QString comparison covers boxes, layer
    // cells and the count list.
    const auto box = [](Box b) { return "box:" + QString::number(int(b)); };
    const auto layer = [](LayerBox column, int row) {
        return "layer:" + QString::number(int(column)) + ',' + QString::number(row);
    };
    const Case cases[] = {
        {"B increment and Fs empty",
         [](MainForm& f) {
             // Two boxes are emptied: the focus goes to the B increment, the first the checks
             // meet, not to Fs.
             f.setText(Box::WidthStep, QString());
             f.setText(Box::SafetyFactor, QString());
         },
         box(Box::WidthStep)},
        {"gamma of the second layer", [](MainForm& f) { f.setLayerText(LayerBox::Gamma, 1, ""); },
         layer(LayerBox::Gamma, 1)},
        {"no layer count", [](MainForm&) {}, "layers", false},
        {"water table without depth", [](MainForm& f) { f.clickWaterTable(true); },
         box(Box::WaterDepth)},
        {"Vesic inclined without H",
         [](MainForm& f) {
             f.clickMethod(MethodCode::Vesic);
             f.clickLoad(LoadOption::InclinedB);
             f.setText(Box::LoadVertical, QStringLiteral("20"));
         },
         box(Box::LoadHorizontalOrAngle)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts casePrompts;
        MainForm f(casePrompts, locale_);
        if (c.layers) {
            terval::test::fillValidProject(f);
        } else {
            // Only the boxes outside the soil are filled, all with 100 so min, max, step and L
            // agree, leaving the layer count as the sole gap.
            for (Box b : {Box::WidthMin, Box::WidthMax, Box::WidthStep, Box::Length, Box::DepthMin,
                          Box::DepthMax, Box::DepthStep, Box::SafetyFactor})
                f.setText(b, QStringLiteral("100"));
            // Confirms a new form starts with no layer count chosen, so the case tests what its
            // name says.
            ASSERT_EQ(f.layerCountText(), QString());
        }
        c.change(f);
        QString focus;
        // Connected after change, so only focus asked for by Calculate is recorded, not any raised
        // while typing.
        QObject::connect(&f, &MainForm::focusRequested, [&](Box b) { focus = box(b); });
        QObject::connect(&f, &MainForm::layerFocusRequested,
                         [&](LayerBox column, int row) { focus = layer(column, row); });
        QObject::connect(&f, &MainForm::layerCountFocusRequested, [&] { focus = "layers"; });
        casePrompts.clear();
        EXPECT_FALSE(f.calculate());
        EXPECT_EQ(shownLine(casePrompts), QString::fromUtf8(kIncomplete));
        EXPECT_EQ(focus, c.focus);
    }
}

TEST_F(FormTest, AnEccentricityThatLeavesNoWidthIsNamedAndGetsTheFocus) {
    fillValidProject();
    // An eccentricity of 40 on a B min of 60 gives 60 - 80, below zero; the largest accepted is 29
    // cm, half of 60 less 1.
    form.setText(Box::EccentricityB, QStringLiteral("40"));
    form.setText(Box::WidthMin, QStringLiteral("60"));
    prompts.clear();
    EXPECT_FALSE(form.calculate());
    EXPECT_EQ(shown(), u8("info:Massima eccentricità per il lato B: 29 cm"));
    EXPECT_EQ(focusBox, Box::EccentricityB);
    // The user decides what to change: the eccentricity stays as typed.
    EXPECT_EQ(form.text(Box::EccentricityB), QStringLiteral("40"));
    EXPECT_TRUE(form.isWindowEnabled());
}

// What the form stores is all the sweep needs: a passed Calculate gives a full, finite table.
TEST_F(FormTest, APassedCalculateFeedsTheSweep) {
    fillValidProject();
    // Water at 120 cm, stored as 1.2 m as checked below.
    form.clickWaterTable(true);
    form.setText(Box::WaterDepth, QStringLiteral("120"));
    ASSERT_TRUE(form.calculate());
    ProjectState& s = form.state();
    RunSweep(s);
    // The valid project's B 100 to 300 by 50 and D 50 to 150 make 5 x 3 cells, each expected to
    // hold a positive finite Qamm.
    for (int k = 0; k < 5; ++k)
        for (int n = 0; n < 3; ++n) {
            const float q = s.Result.Grids.QammGrid.at(k, n);
            EXPECT_TRUE(std::isfinite(q) && q > 0) << k << "," << n;
        }
    // Width index 5 lies beyond the five widths swept, so its cell keeps 0.
    EXPECT_EQ(s.Result.Grids.QammGrid.at(5, 0), 0.0f);
    EXPECT_EQ(s.WidthB, 1.0f);
    EXPECT_EQ(s.DepthD, 0.5f);
    EXPECT_DOUBLE_EQ(s.WaterDepth, 1.2);
}

struct UnleftBoxCase {
    QLocale::Language language;
    QLocale::Country country;
    const char* text;
    const char* shown;
};

// The leave rule runs for the box the focus has not left yet; the user retypes it there.
TEST(CalculateWithABoxNotYetLeft, RefusesTheSeparatorTheUsersFormatDoesNotUseForDecimals) {
    const UnleftBoxCase cases[] = {
        {QLocale::Italian, QLocale::Italy, "1.85",
         "beep | info:Usare la virgola al posto del punto"},
        {QLocale::English, QLocale::UnitedStates, "1,85",
         "beep | info:Usare il punto al posto della virgola"},
    };
    for (const UnleftBoxCase& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedPrompts prompts;
        // The locale decides which separator is the decimal one: Italian uses the comma, US
        // English the point.
        MainForm form(prompts, QLocale(c.language, c.country));
        fillValidProject(form);
        // No other layer text is then read differently by the two formats, so only the box under
        // test can be refused.
        for (int row = 0; row < 2; ++row)  // texts without a separator, alike in both formats
            for (LayerBox column : {LayerBox::Cohesion, LayerBox::Gamma})
                form.setLayerText(column, row, QStringLiteral("2"));
        std::optional<std::pair<LayerBox, int>> focus;
        QObject::connect(&form, &MainForm::layerFocusRequested, [&](LayerBox column, int row) {
            focus = {column, row};
        });
        // Typed last and never left, so Calculate applies this box's leave rule itself.
        form.setLayerText(LayerBox::Gamma, 1, QString::fromLatin1(c.text));
        prompts.clear();
        EXPECT_FALSE(form.calculate());
        EXPECT_EQ(shownLine(prompts), QString::fromLatin1(c.shown));
        // The refused text is emptied and the focus sent back to that cell, where the user retypes
        // it.
        EXPECT_EQ(form.layerText(LayerBox::Gamma, 1), QString());
        EXPECT_EQ(focus, std::make_pair(LayerBox::Gamma, 1));
        EXPECT_TRUE(form.isWindowEnabled());
    }
}

// A fresh form with nothing typed stops at the first check.
TEST_F(FormTest, NoBoxFilledIsIncomplete) {
    EXPECT_FALSE(form.calculate());
    EXPECT_EQ(shown(), QString::fromUtf8(kIncomplete));
    EXPECT_TRUE(form.isWindowEnabled());
}

TEST_F(FormTest, CalculateSetsTheOptionalValuesAndTheLoad) {
    fillValidProject();
    ProjectState& s = form.state();
    // Values written straight into the state show which ones Calculate overwrites from the boxes
    // and which it leaves.
    s.EccentricityB = s.EccentricityL = 0.5;
    s.SlopeAngle = s.BaseTiltAngle = 5;
    s.LoadAngle = 9;
    s.LoadVertical = s.LoadHorizontal = 9;
    ASSERT_TRUE(form.calculate());
    // The empty eccentricity, slope and tilt boxes reset these to 0.
    EXPECT_EQ(s.EccentricityB, 0.0);
    EXPECT_EQ(s.EccentricityL, 0.0);
    EXPECT_EQ(s.SlopeAngle, 0.0f);
    EXPECT_EQ(s.BaseTiltAngle, 0.0f);
    EXPECT_EQ(s.LoadAngle, 9.0f);  // Terzaghi leaves the load alone
    EXPECT_EQ(s.LoadVertical, 9.0);
    EXPECT_FALSE(form.isWindowEnabled());
    form.returnFromTable();

    // Meyerhof: vertical gives 0; inclined takes the angle box.
    form.clickMethod(MethodCode::Meyerhof);
    ASSERT_TRUE(form.calculate());
    EXPECT_EQ(s.LoadAngle, 0.0f);
    form.clickLoad(LoadOption::InclinedL);
    form.setText(Box::LoadHorizontalOrAngle, QStringLiteral("12"));
    // Set to 3 beforehand so that 12 can only come from the angle box.
    s.LoadAngle = 3;
    ASSERT_TRUE(form.calculate());
    EXPECT_EQ(s.LoadAngle, 12.0f);
    // Option3 chosen under Vesic and hidden by Meyerhof: the angle stays as it is.
    form.clickMethod(MethodCode::Vesic);
    form.clickLoad(LoadOption::InclinedB);
    form.clickMethod(MethodCode::Meyerhof);
    s.LoadAngle = 3;
    ASSERT_TRUE(form.calculate());
    EXPECT_EQ(s.LoadAngle, 3.0f);

    // Vesic: vertical gives 0 and 0 whatever the boxes hold.
    form.clickMethod(MethodCode::Vesic);
    // V is typed while the load is still inclined; choosing Vertical then makes both components 0.
    form.setText(Box::LoadVertical, QStringLiteral("20"));
    form.clickLoad(LoadOption::Vertical);
    ASSERT_TRUE(form.calculate());
    EXPECT_EQ(s.LoadVertical, 0.0);
    EXPECT_EQ(s.LoadHorizontal, 0.0);
    // Inclined with H missing: refused after the components were set.
    form.returnFromTable();
    form.clickLoad(LoadOption::InclinedL);
    form.setText(Box::LoadHorizontalOrAngle, QString());
    // V is written from its box before H is found empty, so the refused Calculate still leaves 20
    // in the state.
    EXPECT_FALSE(form.calculate());
    EXPECT_EQ(s.LoadVertical, 20.0);
    EXPECT_EQ(s.LoadHorizontal, 0.0);
    EXPECT_TRUE(form.isWindowEnabled());
}

// Each check needs its own strength set only; the first empty box of it is named, with its layer,
// and takes the focus.
TEST_F(FormTest, CalculateRefusesACheckWhoseStrengthIsMissingNamingTheBox) {
    fillValidProject();  // c' and phi' typed, no cu
    // The undrained check reads cu, so the empty cu of layer 1, row 0, is named first.
    form.clickCheck(Drainage::Undrained);
    prompts.clear();
    EXPECT_FALSE(form.calculate());
    EXPECT_EQ(shown(), QString::fromUtf8("info:DATI INCOMPLETI PER LA VERIFICA IN CONDIZIONI NON "
                                         "DRENATE: manca la coesione non drenata cu (t/mq) dello "
                                         "strato 1"));
    EXPECT_TRUE(focusLayer);
    EXPECT_EQ(focusColumn, LayerBox::UndrainedCohesion);
    EXPECT_EQ(focusRow, 0);

    for (int row = 0; row < 2; ++row)
        form.setLayerText(LayerBox::UndrainedCohesion, row, QStringLiteral("4"));
    EXPECT_TRUE(form.calculate());
    form.returnFromTable();

    // Emptying phi' of layer 2 does not stop the undrained check, which passes without it.
    form.setLayerText(LayerBox::Phi, 1, QString());  // the drained set only
    EXPECT_TRUE(form.calculate());
    form.returnFromTable();
    // The drained check then names that phi' box: layer 2 in the message, row 1 for the focus.
    form.clickCheck(Drainage::Drained);
    prompts.clear();
    EXPECT_FALSE(form.calculate());
    EXPECT_EQ(shown(), QString::fromUtf8("info:DATI INCOMPLETI PER LA VERIFICA IN CONDIZIONI "
                                         "DRENATE: manca l'angolo di attrito efficace φ' (gradi) "
                                         "dello strato 2"));
    EXPECT_EQ(focusColumn, LayerBox::Phi);
    EXPECT_EQ(focusRow, 1);
}

// A check that names both conditions reads cu beside the drained table's c' and φ'; one that
// names none reads the table's set only.
TEST_F(FormTest, CalculateRefusesANamedConditionWhoseStrengthIsMissing) {
    fillValidProject();  // drained, c' and phi' typed, no cu
    ProjectState& s = form.state();
    // With a combination named and no condition set, the table's drained set is read, so the empty
    // cu passes.
    s.LimitState.combination = "ntc2018";
    EXPECT_TRUE(form.calculate());
    form.returnFromTable();
    // "both" adds the undrained check, which stops at the empty cu of layer 1.
    s.LimitState.condition = "both";
    prompts.clear();
    EXPECT_FALSE(form.calculate());
    EXPECT_EQ(shown(), QString::fromUtf8("info:DATI INCOMPLETI PER LA VERIFICA IN CONDIZIONI NON "
                                         "DRENATE: manca la coesione non drenata cu (t/mq) dello "
                                         "strato 1"));
    EXPECT_EQ(focusColumn, LayerBox::UndrainedCohesion);
    EXPECT_EQ(focusRow, 0);
    // Back to the drained condition alone, the same data passes.
    s.LimitState.condition = "drained";
    EXPECT_TRUE(form.calculate());
}

TEST_F(FormTest, TheTableWindowHidesTheSectionsAndChiudiBringsThemBack) {
    const Control sections[] = {Control::GroupSiteData,       Control::GroupMethod,
                                Control::GroupWaterTable,     Control::GroupSoil,
                                Control::GroupFootingAndLoad, Control::GroupWidth,
                                Control::GroupEccentricity,   Control::GroupSlopeAndBaseTilt};
    fillValidProject();
    ASSERT_TRUE(form.calculate());
    // Hiding is a separate call from Calculate; every listed section goes, the depth group stays.
    form.hideInputSections();
    for (Control c : sections) EXPECT_FALSE(form.isVisible(c));
    EXPECT_TRUE(form.isVisible(Control::GroupDepth));
    form.returnFromTable();
    EXPECT_TRUE(form.isWindowEnabled());
    for (Control c : sections) EXPECT_TRUE(form.isVisible(c));
}

TEST_F(FormTest, NewAnsweredNoChangesNothing) {
    fillValidProject();
    form.setText(Box::Client, QStringLiteral("Rossi"));
    // One No answer: the question is recorded and nothing is cleared, the two layers included.
    prompts.yesNoAnswers = {false};
    EXPECT_FALSE(form.newProject());
    EXPECT_EQ(shown(),
              QStringLiteral("ask:Eventuali dati in memoria saranno cancellati. Continuare?"));
    EXPECT_EQ(form.text(Box::Client), QStringLiteral("Rossi"));
    EXPECT_EQ(form.state().LayerCount, 2);
}

TEST_F(FormTest, NewAnsweredYesEmptiesTheBoxesAndKeepsTheOptions) {
    fillValidProject();
    form.setText(Box::Client, QStringLiteral("Rossi"));
    form.setText(Box::Year, QStringLiteral("2024"));
    form.setText(Box::EccentricityB, QStringLiteral("10"));
    form.setText(Box::SlopeAngle, QStringLiteral("10"));
    form.setText(Box::Day, QStringLiteral("12"));
    form.clickMethod(MethodCode::Vesic);
    form.clickWaterTable(true);
    form.setText(Box::WaterDepth, QStringLiteral("100"));
    form.clickLoad(LoadOption::InclinedL);
    form.clickCheck(Drainage::Undrained);
    prompts.clear();
    prompts.yesNoAnswers = {true};

    EXPECT_TRUE(form.newProject());
    EXPECT_EQ(shown(),
              QStringLiteral("ask:Eventuali dati in memoria saranno cancellati. Continuare?"));
    for (Box box : {Box::Client, Box::Year, Box::WaterDepth, Box::WidthMin, Box::SafetyFactor,
                    Box::EccentricityB, Box::SlopeAngle, Box::BaseTiltAngle})
        EXPECT_EQ(form.text(box), QString());
    // The drainage code box shows "1" while the check is back to Drained.
    EXPECT_EQ(form.text(Box::DrainageCode), QStringLiteral("1"));
    EXPECT_EQ(form.state().EccentricityB, 0.0);
    EXPECT_EQ(form.state().SlopeAngle, 0.0f);
    EXPECT_FLOAT_EQ(form.state().WidthB, 1.0f);  // kept until the box is filled again
    // One layer is left, so of the ten rows only row 0 is shown.
    EXPECT_EQ(form.state().LayerCount, 1);
    for (int row = 0; row < 10; ++row) EXPECT_EQ(form.isRowVisible(row), row == 0);
    EXPECT_EQ(form.check(), Drainage::Drained);
    // Row 0 held a depth: emptying it makes the bottom layer's word.
    EXPECT_EQ(form.layerText(LayerBox::Bottom, 0), QStringLiteral("indefinito"));
    for (LayerBox column : {LayerBox::Cohesion, LayerBox::Phi, LayerBox::Gamma})
        EXPECT_EQ(form.layerText(column, 0), QString());
    EXPECT_EQ(form.layerText(LayerBox::Top, 10), QString());
    EXPECT_EQ(form.windowCaption(), QStringLiteral("Terval 2000 PRO per Windows 9x/ME/2000/XP"));
    // The method, water table and load stay as chosen, and the Day box keeps its text while the
    // boxes listed above are emptied.
    EXPECT_EQ(form.method(), MethodCode::Vesic);
    EXPECT_TRUE(form.waterTablePresent());
    EXPECT_EQ(form.load(), LoadOption::InclinedL);
    EXPECT_EQ(form.text(Box::Day), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(form.state().Layers[0].LayerCohesion, 0.5);  // stored values stay
}

// The form's own question; the main window's Esci runs ProjectSession, which asks it only of a
// project with unsaved changes.
TEST_F(FormTest, ExitAsksAndEndsOnlyOnYes) {
    // Answers are consumed in order: the first call gets No and returns false, the second gets
    // Yes; both questions are recorded.
    prompts.yesNoAnswers = {false, true};
    EXPECT_FALSE(form.exitRequested());
    EXPECT_TRUE(form.exitRequested());
    EXPECT_EQ(
        shown(),
        QStringLiteral("ask:I cambiamenti apportati al file non saranno registrati. Continuare? | "
                       "ask:I cambiamenti apportati al file non saranno registrati. Continuare?"));
}

}  // namespace
}  // namespace terval::test
