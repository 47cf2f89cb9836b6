// The entry rules of the single-value and site boxes.
#include <cmath>

#include "form_fixture.h"

namespace terval::test {
namespace {

constexpr const char* kPositive = "beep | info:Immettere un numero positivo";

// The value a box's rule stored, in the unit of its field.
double stored(const MainForm& form, Box box) {
    const ProjectState& s = form.state();
    switch (box) {
        case Box::Text1:
            return s.WidthB;
        case Box::Text2:
            return s.WidthMax;
        case Box::Text3:
            return s.WidthStep;
        case Box::Text4:
            return s.LengthL;
        case Box::Text5:
            return s.DepthD;
        case Box::Text6:
            return s.DepthMax;
        case Box::Text7:
            return s.DepthStep;
        case Box::Text8:
            return s.SafetyFactorX10;
        case Box::Text10:
            return s.LoadAngle;
        case Box::Text11:
            return s.EccentricityB;
        case Box::Text12:
            return s.EccentricityL;
        case Box::Text13:
            return s.SlopeAngle;
        case Box::Text14:
            return s.BaseTiltAngle;
        case Box::TxtFalda:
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
        {Box::Text1, "150", "", "150", float(1.5)},
        {Box::Text1, "12,5", "", "12,5", float(0.12)},  // the leading number stops at the comma
        {Box::Text1, "0", kPositive, "", 7},
        {Box::Text1, "abc", kPositive, "", 7},
        {Box::Text1, "-5", kPositive, "", 7},
        {Box::Text2, "", "", "", 7},  // empty: kept
        {Box::Text3, "40", "", "40", float(0.4)},
        {Box::Text4, "500", "", "500", float(5)},
        {Box::Text5, "0", "", "0", 0},  // depth minimum may be 0
        {Box::Text5, "-1", kPositive, "", 7},
        {Box::Text6, "200", "", "200", float(2)},
        {Box::Text7, "0", kPositive, "", 7},
        {Box::Text8, "2,5", "", "2,5", 20},  // Italian: reads, leading number 2
        {Box::Text8, "2.5", "", "2.5", 25},  // Italian: fifteen... the leading number is 2.5
        {Box::Text8, "3", "", "3", 30},
        {Box::TxtFalda, "0", "", "0", 0},
        {Box::TxtFalda, "120", "", "120", 1.2},
        {Box::TxtFalda, "x", kPositive, "", 7},
        {Box::Text11, "", "", "", 0},  // empty means 0
        {Box::Text11, "-3", kPositive, "", 0},
        {Box::Text12, "x", kPositive, "", 0},
        {Box::Text13, "90", "", "90", 90},
        {Box::Text13, "91", "beep | info:Immettere un numero positivo non superiore a 90", "", 0},
        {Box::Text14, "0", "", "0", 0},
        {Box::Text14, "12,5", "", "12,5", 12},
        {Box::Text14, "-1", "beep | info:Immettere un numero positivo non superiore a 90", "", 0},
        // Too long for a single: refused rather than stored as infinity.
        {Box::Text1, "1000000000000000000000000000000000000000000", kPositive, "", 7},
        {Box::Text1, "0.0000000000000000000000000000000000000000000000001", kPositive, "", 7},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in box " + std::to_string(static_cast<int>(c.box)));
        // Wide footings, so that no eccentricity limit interferes; then a text the case changes.
        if (c.box != Box::Text1) form.setText(Box::Text1, QStringLiteral("1000"));
        if (c.box != Box::Text4) form.setText(Box::Text4, QStringLiteral("1000"));
        form.setText(c.box, QStringLiteral("9"));
        ProjectState& s = form.state();
        s.WidthB = s.WidthMax = s.WidthStep = s.LengthL = s.DepthD = s.DepthMax = s.DepthStep = 7;
        s.SafetyFactorX10 = s.WaterDepth = s.EccentricityB = s.EccentricityL = 7;
        s.SlopeAngle = s.BaseTiltAngle = 7;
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
        form.setText(Box::Text1, t);
        widths << form.state().WidthB;
    }
    EXPECT_EQ(widths, QList<float>({0.01f, 0.15f, 1.5f}));
    EXPECT_EQ(form.state().Selections.widthMinText, "150");
}

TEST_F(FormTest, SettingTheSameTextRunsNoRule) {
    form.setText(Box::Text1, QStringLiteral("0"));
    prompts.clear();
    form.setText(Box::Text1, QString());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(FormTest, SelectionTextsFollowTheBoxesTheEngineReads) {
    form.setText(Box::Text1, QStringLiteral("100"));
    form.setText(Box::Text2, QStringLiteral("300"));
    form.setText(Box::Text3, QStringLiteral("50"));
    form.setText(Box::Text4, QStringLiteral("500"));
    form.setText(Box::Text5, QStringLiteral("0"));
    form.setText(Box::TxtFalda, QStringLiteral("abc"));  // refused and emptied
    const OptionSelections& s = form.state().Selections;
    EXPECT_EQ(s.widthMinText, "100");
    EXPECT_EQ(s.widthMaxText, "300");
    EXPECT_EQ(s.widthStepText, "50");
    EXPECT_EQ(s.lengthText, "500");
    EXPECT_EQ(s.depthMinText, "0");
    EXPECT_EQ(s.waterDepthText, "");
}

TEST_F(FormTest, LoadAngleIsStoredOnlyUnderMeyerhof) {
    form.setText(Box::Text10, QStringLiteral("15"));
    EXPECT_EQ(form.state().LoadAngle, 0.0f);
    form.clickMethod(MethodCode::Meyerhof);
    form.setText(Box::Text10, QStringLiteral("12,5"));
    EXPECT_EQ(form.state().LoadAngle, 12.0f);
    form.setText(Box::Text9, QStringLiteral("0"));
    EXPECT_EQ(shown(), QString::fromLatin1(kPositive));
}

TEST_F(FormTest, EccentricityAlongBStaysBelowHalfTheMinimumWidth) {
    form.setText(Box::Text1, QStringLiteral("150"));
    type(Box::Text11, QStringLiteral("80"));
    EXPECT_EQ(shown(), u8("info:Massima eccentricità per il lato B: 74 cm"));  // no beep
    EXPECT_EQ(form.text(Box::Text11), QString());
    EXPECT_EQ(form.state().EccentricityB, 0.0);
    ASSERT_TRUE(focusBox.has_value());
    EXPECT_EQ(*focusBox, Box::Text11);

    prompts.clear();
    form.setText(Box::Text11, QStringLiteral("74"));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_DOUBLE_EQ(form.state().EccentricityB, 0.74);
    form.setText(Box::Text11, QStringLiteral("75"));
    EXPECT_EQ(prompts.messages().size(), 1);

    // The offered number is half the stored width less 1 cm, in the user's format.
    prompts.clear();
    form.setText(Box::Text1, QStringLiteral("123"));
    form.setText(Box::Text11, QStringLiteral("70"));
    EXPECT_EQ(shown(), u8("info:Massima eccentricità per il lato B: 60,5 cm"));
}

TEST_F(FormTest, EccentricityAlongLBeepsAndWithoutAMinimumWidthAnyIsRefused) {
    form.setText(Box::Text4, QStringLiteral("300"));
    form.setText(Box::Text12, QStringLiteral("150"));
    EXPECT_EQ(shown(), u8("beep | info:Massima eccentricità per il lato L: 149 cm"));
    EXPECT_EQ(form.state().EccentricityL, 0.0);
    ASSERT_TRUE(focusBox.has_value());
    EXPECT_EQ(*focusBox, Box::Text12);

    prompts.clear();
    form.setText(Box::Text11, QStringLiteral("1"));  // B minimum still empty
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(form.text(Box::Text11), QString());
    // Lowering B afterwards does not test the eccentricity again.
    form.setText(Box::Text1, QStringLiteral("500"));
    form.setText(Box::Text11, QStringLiteral("200"));
    prompts.clear();
    form.setText(Box::Text1, QStringLiteral("100"));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_DOUBLE_EQ(form.state().EccentricityB, 2.0);
}

// Typed under another method, the box becomes Meyerhof's load angle, a single, once Meyerhof is
// chosen: a number too large for one is refused whatever the method.
TEST_F(FormTest, LoadBoxRefusesANumberTooLargeForTheAngleUnderAnyMethod) {
    form.clickMethod(MethodCode::Vesic);
    form.clickLoad(LoadOption::InclinedL);
    form.setText(Box::Text10, QStringLiteral("1") + QString(39, QLatin1Char('0')));
    EXPECT_EQ(shown(), QString::fromLatin1(kPositive));
    EXPECT_EQ(form.text(Box::Text10), QString());
    form.setText(Box::Text10, QStringLiteral("3") + QString(38, QLatin1Char('0')));
    EXPECT_EQ(form.text(Box::Text10), QStringLiteral("3") + QString(38, QLatin1Char('0')));
}

// A minimum width or L of more than 6.8e38 cm still fits a single, half of it in cm does not.
TEST_F(FormTest, EccentricityLimitOfAHugeFootingStillShowsItsNumber) {
    const QString huge = QStringLiteral("1") + QString(39, QLatin1Char('0'));
    form.setText(Box::Text1, huge);
    form.setText(Box::Text11, huge);
    form.setText(Box::Text4, huge);
    form.setText(Box::Text12, huge);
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
        {Box::TxtCommittente, "Rossi, Bianchi", "beep | info:Evitare la virgola", " Bianchi"},
        {Box::TxtCantiere, "Via Roma 1", "", "Via Roma 1"},
        {Box::TxtLocalita, "Lecce,", "beep | info:Evitare la virgola", ""},
        {Box::Combo, "3,", "beep | info:Evitare la virgola", ""},
        {Box::Combo, "21", "", "21"},
        {Box::TxtData, "2024", "", "2024"},
        {Box::TxtData, "0", "beep | info:Immettere un numero positivo", ""},
        {Box::TxtData, "20,5", "info:Immettere valore intero", "5"},
        {Box::TxtData, "x", "beep | info:Immettere un numero positivo", ""},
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
}

TEST_F(FormTest, ChooseOnlyListsTakeOnlyTheirItems) {
    form.setText(Box::ComboGiorno, QStringLiteral("31"));
    form.setText(Box::ComboMese, QStringLiteral("13"));
    EXPECT_EQ(form.text(Box::ComboGiorno), QStringLiteral("31"));
    EXPECT_EQ(form.text(Box::ComboMese), QStringLiteral("1"));
}

}  // namespace
}  // namespace terval::test
