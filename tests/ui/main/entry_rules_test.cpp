// The entry rules of the single-value and site boxes.
#include <cmath>

#include "form_fixture.h"

namespace terval::test {
namespace {

constexpr const char* kPositive = "beep | info:Immettere un numero positivo";
constexpr const char* kUsePoint = "beep | info:Usare il punto per separare i decimali";

// The value a box's rule stored, in the unit of its field.
double stored(const MainForm& form, Box box) {
    const ProjectState& s = form.state();
    switch (box) {
        case Box::WidthMin:
            return s.WidthB;
        case Box::WidthMax:
            return s.WidthMax;
        case Box::WidthStep:
            return s.WidthStep;
        case Box::Length:
            return s.LengthL;
        case Box::DepthMin:
            return s.DepthD;
        case Box::DepthMax:
            return s.DepthMax;
        case Box::DepthStep:
            return s.DepthStep;
        case Box::SafetyFactor:
            return s.SafetyFactorX10;
        case Box::LoadHorizontalOrAngle:
            return s.LoadAngle;
        case Box::LoadVertical:
            return s.LoadVertical;
        case Box::EccentricityB:
            return s.EccentricityB;
        case Box::EccentricityL:
            return s.EccentricityL;
        case Box::SlopeAngle:
            return s.SlopeAngle;
        case Box::BaseTiltAngle:
            return s.BaseTiltAngle;
        case Box::WaterDepth:
            return s.WaterDepth;
        default:
            return NAN;
    }
}

struct EntryCase {
    Box box;
    const char* text;
    const char* shown;  // what the prompts showed
    const char* after;  // the box's text afterwards
    double value;       // the field afterwards; fields start at 7 (so a kept value shows)
};

TEST_F(FormTest, SingleValueAndZeroWhenEmptyBoxes) {
    const EntryCase cases[] = {
        {Box::WidthMin, "150", "", "150", float(1.5)},
        // The leading number would stop at a comma: refused, whatever the number format.
        {Box::WidthMin, "150,5", kUsePoint, "", 7},
        {Box::WidthMin, "150.5", "", "150.5", float(1.505)},
        {Box::WidthMin, "0", kPositive, "", 7},
        {Box::WidthMin, "abc", kPositive, "", 7},
        {Box::WidthMin, "-5", kPositive, "", 7},
        {Box::WidthMax, "", "", "", 7},  // empty: kept
        {Box::WidthStep, "40", "", "40", float(0.4)},
        {Box::Length, "500", "", "500", float(5)},
        {Box::DepthMin, "0", "", "0", 0},  // depth minimum may be 0
        {Box::DepthMin, "-1", kPositive, "", 7},
        {Box::DepthMax, "200", "", "200", float(2)},
        {Box::DepthStep, "0", kPositive, "", 7},
        {Box::SafetyFactor, "2,5", kUsePoint, "", 7},
        {Box::SafetyFactor, "2.5", "", "2.5", 25},  // Italian: fifteen... the leading number is 2.5
        {Box::SafetyFactor, "3", "", "3", 30},
        {Box::WaterDepth, "0", "", "0", 0},
        {Box::WaterDepth, "120", "", "120", 1.2},
        {Box::WaterDepth, "x", kPositive, "", 7},
        {Box::EccentricityB, "", "", "", 0},  // empty means 0
        {Box::EccentricityB, "-3", kPositive, "", 0},
        {Box::EccentricityL, "x", kPositive, "", 0},
        {Box::SlopeAngle, "90", "", "90", 90},
        {Box::SlopeAngle, "91", "beep | info:Immettere un numero positivo non superiore a 90", "",
         0},
        {Box::BaseTiltAngle, "0", "", "0", 0},
        {Box::BaseTiltAngle, "12,5", kUsePoint, "", 0},
        {Box::SlopeAngle, "12.5", "", "12.5", 12.5},
        {Box::EccentricityB, "1,5", kUsePoint, "", 0},
        {Box::LoadVertical, "2,5", kUsePoint, "", 7},
        {Box::LoadHorizontalOrAngle, "12,5", kUsePoint, "", 7},
        {Box::WaterDepth, "1,5", kUsePoint, "", 7},
        {Box::BaseTiltAngle, "-1", "beep | info:Immettere un numero positivo non superiore a 90",
         "", 0},
        // Too long for a single: refused rather than stored as infinity.
        {Box::WidthMin, "1000000000000000000000000000000000000000000", kPositive, "", 7},
        {Box::WidthMin, "0.0000000000000000000000000000000000000000000000001", kPositive, "", 7},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in box " + std::to_string(static_cast<int>(c.box)));
        // Wide footings, so that no eccentricity limit interferes; then a text the case changes.
        if (c.box != Box::WidthMin) form.setText(Box::WidthMin, QStringLiteral("1000"));
        if (c.box != Box::Length) form.setText(Box::Length, QStringLiteral("1000"));
        form.setText(c.box, QStringLiteral("9"));
        ProjectState& s = form.state();
        s.WidthB = s.WidthMax = s.WidthStep = s.LengthL = s.DepthD = s.DepthMax = s.DepthStep = 7;
        s.SafetyFactorX10 = s.WaterDepth = s.EccentricityB = s.EccentricityL = 7;
        s.SlopeAngle = s.BaseTiltAngle = 7;
        s.LoadVertical = s.LoadAngle = 7;
        prompts.clear();

        form.setText(c.box, QString::fromUtf8(c.text));
        EXPECT_EQ(shown(), QString::fromUtf8(c.shown));
        EXPECT_EQ(form.text(c.box), QString::fromUtf8(c.after));
        EXPECT_DOUBLE_EQ(stored(form, c.box), c.value);
    }
}

TEST_F(FormTest, TypingStoresAtEveryKeystroke) {
    QList<float> widths;
    for (QString t : {QStringLiteral("1"), QStringLiteral("15"), QStringLiteral("150")}) {
        form.setText(Box::WidthMin, t);
        widths << form.state().WidthB;
    }
    EXPECT_EQ(widths, QList<float>({0.01f, 0.15f, 1.5f}));
    EXPECT_EQ(form.state().Selections.widthMinText, "150");
}

TEST_F(FormTest, SettingTheSameTextRunsNoRule) {
    form.setText(Box::WidthMin, QStringLiteral("0"));
    prompts.clear();
    form.setText(Box::WidthMin, QString());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(FormTest, SelectionTextsFollowTheBoxesTheEngineReads) {
    form.setText(Box::WidthMin, QStringLiteral("100"));
    form.setText(Box::WidthMax, QStringLiteral("300"));
    form.setText(Box::WidthStep, QStringLiteral("50"));
    form.setText(Box::Length, QStringLiteral("500"));
    form.setText(Box::DepthMin, QStringLiteral("0"));
    form.setText(Box::WaterDepth, QStringLiteral("abc"));  // refused and emptied
    const OptionSelections& s = form.state().Selections;
    EXPECT_EQ(s.widthMinText, "100");
    EXPECT_EQ(s.widthMaxText, "300");
    EXPECT_EQ(s.widthStepText, "50");
    EXPECT_EQ(s.lengthText, "500");
    EXPECT_EQ(s.depthMinText, "0");
    EXPECT_EQ(s.waterDepthText, "");
}

TEST_F(FormTest, LoadAngleIsStoredOnlyUnderMeyerhof) {
    form.setText(Box::LoadHorizontalOrAngle, QStringLiteral("15"));
    EXPECT_EQ(form.state().LoadAngle, 0.0f);
    form.clickMethod(MethodCode::Meyerhof);
    form.setText(Box::LoadHorizontalOrAngle, QStringLiteral("12.5"));
    EXPECT_EQ(form.state().LoadAngle, 12.5f);
    form.setText(Box::LoadVertical, QStringLiteral("0"));
    EXPECT_EQ(shown(), QString::fromLatin1(kPositive));
}

TEST_F(FormTest, EccentricityAlongBStaysBelowHalfTheMinimumWidth) {
    form.setText(Box::WidthMin, QStringLiteral("150"));
    type(Box::EccentricityB, QStringLiteral("80"));
    EXPECT_EQ(shown(), u8("info:Massima eccentricità per il lato B: 74 cm"));  // no beep
    EXPECT_EQ(form.text(Box::EccentricityB), QString());
    EXPECT_EQ(form.state().EccentricityB, 0.0);
    ASSERT_TRUE(focusBox.has_value());
    EXPECT_EQ(*focusBox, Box::EccentricityB);

    prompts.clear();
    form.setText(Box::EccentricityB, QStringLiteral("74"));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_DOUBLE_EQ(form.state().EccentricityB, 0.74);
    form.setText(Box::EccentricityB, QStringLiteral("75"));
    EXPECT_EQ(prompts.messages().size(), 1);

    // The offered number is half the stored width less 1 cm, in the user's format.
    prompts.clear();
    form.setText(Box::WidthMin, QStringLiteral("123"));
    form.setText(Box::EccentricityB, QStringLiteral("70"));
    EXPECT_EQ(shown(), u8("info:Massima eccentricità per il lato B: 60,5 cm"));
}

TEST_F(FormTest, EccentricityAlongLBeepsAndWithoutAMinimumWidthAnyIsRefused) {
    form.setText(Box::Length, QStringLiteral("300"));
    form.setText(Box::EccentricityL, QStringLiteral("150"));
    EXPECT_EQ(shown(), u8("beep | info:Massima eccentricità per il lato L: 149 cm"));
    EXPECT_EQ(form.state().EccentricityL, 0.0);
    ASSERT_TRUE(focusBox.has_value());
    EXPECT_EQ(*focusBox, Box::EccentricityL);

    prompts.clear();
    form.setText(Box::EccentricityB, QStringLiteral("1"));  // B minimum still empty
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(form.text(Box::EccentricityB), QString());
    // Lowering B afterwards does not test the eccentricity again.
    form.setText(Box::WidthMin, QStringLiteral("500"));
    form.setText(Box::EccentricityB, QStringLiteral("200"));
    prompts.clear();
    form.setText(Box::WidthMin, QStringLiteral("100"));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_DOUBLE_EQ(form.state().EccentricityB, 2.0);
}

// Typed under another method, the box becomes Meyerhof's load angle, a single, once Meyerhof is
// chosen: a number too large for one is refused whatever the method.
TEST_F(FormTest, LoadBoxRefusesANumberTooLargeForTheAngleUnderAnyMethod) {
    form.clickMethod(MethodCode::Vesic);
    form.clickLoad(LoadOption::InclinedL);
    form.setText(Box::LoadHorizontalOrAngle, QStringLiteral("1") + QString(39, QLatin1Char('0')));
    EXPECT_EQ(shown(), QString::fromLatin1(kPositive));
    EXPECT_EQ(form.text(Box::LoadHorizontalOrAngle), QString());
    form.setText(Box::LoadHorizontalOrAngle, QStringLiteral("3") + QString(38, QLatin1Char('0')));
    EXPECT_EQ(form.text(Box::LoadHorizontalOrAngle),
              QStringLiteral("3") + QString(38, QLatin1Char('0')));
}

// A minimum width or L of more than 6.8e38 cm still fits a single, half of it in cm does not.
TEST_F(FormTest, EccentricityLimitOfAHugeFootingStillShowsItsNumber) {
    const QString huge = QStringLiteral("1") + QString(39, QLatin1Char('0'));
    form.setText(Box::WidthMin, huge);
    form.setText(Box::EccentricityB, huge);
    form.setText(Box::Length, huge);
    form.setText(Box::EccentricityL, huge);
    const QString half = QStringLiteral("499999996690791") + QString(24, QLatin1Char('0'));
    EXPECT_EQ(shown(), u8("info:Massima eccentricità per il lato B: ") + half +
                           u8(" cm | beep | ") + u8("info:Massima eccentricità per il lato L: ") +
                           half + u8(" cm"));
}

struct SiteCase {
    Box box;
    const char* typed;
    const char* shown;
    const char* after;  // the box's text when typing is over
};

TEST_F(FormTest, SiteBoxesRefuseACommaAndTheYearAWholePositiveNumberOnly) {
    const SiteCase cases[] = {
        // Only the comma goes, with a note that takes no keys (issue 26: a message box took the
        // blank after it); what was typed before and after it stays.
        {Box::Client, "Rossi, Mario", "beep | note:Evitare la virgola", "Rossi Mario"},
        {Box::Site, "Bergamo, via Brigata Lupi", "beep | note:Evitare la virgola",
         "Bergamo via Brigata Lupi"},
        {Box::Site, "Via Roma 1", "", "Via Roma 1"},
        {Box::Locality, "Lecce,", "beep | note:Evitare la virgola", "Lecce"},
        {Box::TestNumber, "3,", "beep | note:Evitare la virgola", "3"},
        {Box::TestNumber, "21", "", "21"},
        {Box::Year, "2024", "", "2024"},
        {Box::Year, "0", "beep | info:Immettere un numero positivo", ""},
        {Box::Year, "20,5", "info:Immettere valore intero", "5"},
        {Box::Year, "x", "beep | info:Immettere un numero positivo", ""},
    };
    for (const SiteCase& c : cases) {
        SCOPED_TRACE(c.typed);
        form.setText(c.box, QString());
        prompts.clear();
        type(c.box, u8(c.typed));
        // After a refusal the later keystrokes go on into the emptied box.
        EXPECT_EQ(form.text(c.box), u8(c.after));
        EXPECT_EQ(shown(), u8(c.shown));
    }
    // A pasted text arrives whole: one message, every comma out.
    prompts.clear();
    form.setText(Box::Site, u8("Capannone, lotto 3,4"));
    EXPECT_EQ(form.text(Box::Site), u8("Capannone lotto 34"));
    EXPECT_EQ(shown(), u8("beep | note:Evitare la virgola"));
}

TEST_F(FormTest, ChooseOnlyListsTakeOnlyTheirItems) {
    form.setText(Box::Day, QStringLiteral("31"));
    form.setText(Box::Month, QStringLiteral("13"));
    EXPECT_EQ(form.text(Box::Day), QStringLiteral("31"));
    EXPECT_EQ(form.text(Box::Month), QStringLiteral("1"));
}

}  // namespace
}  // namespace terval::test
