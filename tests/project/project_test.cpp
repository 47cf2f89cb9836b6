#include "project/project.h"

#include <gtest/gtest.h>

#include <cstring>

#include "form_fixture.h"
#include "locales.h"
#include "project/limit_state/entry_rules.h"
#include "scripted_prompts.h"

namespace terval {
namespace {

using test::kItalian;

bool sameGrid(const Grid& a, const Grid& b, int widths, int depths) {
    for (int k = 0; k < widths; ++k)
        for (int n = 0; n < depths; ++n) {
            const float x = a.at(k, n), y = b.at(k, n);
            if (std::memcmp(&x, &y, sizeof(float)) != 0) return false;
        }
    return true;
}

// The largest table the grids hold: 201 widths, 199 depths. One Calculate, one sweep, one check.
TEST(Project, CalculateRunsTheSweepAndTheCheckOnce) {
    ScriptedPrompts prompts;
    Project project(prompts, kItalian);
    test::fillValidProject(project);
    project.setText(Box::WidthMin, QStringLiteral("100"));
    project.setText(Box::WidthMax, QStringLiteral("300"));
    project.setText(Box::WidthStep, QStringLiteral("1"));
    project.setText(Box::DepthMin, QStringLiteral("0"));
    project.setText(Box::DepthMax, QStringLiteral("198"));
    project.setText(Box::DepthStep, QStringLiteral("1"));
    project.chooseCombination("ntc2018");
    const int checksBefore = project.limitStateRuns();

    ASSERT_TRUE(project.calculate()) << test::shownLine(prompts).toStdString();
    EXPECT_EQ(project.sweepRuns(), 1);
    EXPECT_EQ(project.limitStateRuns(), checksBefore + 1);
    EXPECT_EQ(project.sweepResult().Widths, kMaxWidths);
    EXPECT_EQ(project.sweepResult().Depths, kMaxDepths);
    ASSERT_NE(project.limitStateResult(), nullptr);
    EXPECT_EQ(project.limitStateResult()->widths, kMaxWidths);
    EXPECT_TRUE(prompts.shown.empty());
}

// A refused Calculate shows its message and leaves the results of the last accepted one.
TEST(Project, ARefusedCalculateKeepsTheLastResults) {
    ScriptedPrompts prompts;
    Project project(prompts, kItalian);
    test::fillValidProject(project);
    ASSERT_TRUE(project.calculate());
    const SweepResult first = project.sweepResult();

    project.setText(Box::SafetyFactor, QString());
    EXPECT_FALSE(project.calculate());
    EXPECT_EQ(project.sweepRuns(), 1);
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(sameGrid(project.sweepResult().Grids.QammGrid, first.Grids.QammGrid, first.Widths,
                         first.Depths));
    EXPECT_EQ(project.sweepResult().QammMax, first.QammMax);
}

// Choosing a combination or typing an action runs the check again on the last table; the sweep
// is not run again.
TEST(Project, TheCheckFollowsItsInputsWithoutANewSweep) {
    ScriptedPrompts prompts;
    Project project(prompts, kItalian);
    test::fillValidProject(project);
    ASSERT_TRUE(project.calculate());
    EXPECT_EQ(project.limitStateResult(), nullptr);

    project.chooseCombination("ntc2018");
    ASSERT_NE(project.limitStateResult(), nullptr);
    EXPECT_FALSE(project.limitStateResult()->ed);
    const ActionCell g1{ActionRow::PermanentStructural, ActionComponent::Vertical};
    EXPECT_TRUE(project.setLimitStateAction(g1, "200"));
    ASSERT_TRUE(project.limitStateResult()->ed);
    EXPECT_DOUBLE_EQ(*project.limitStateResult()->ed, 1.3 * 200);

    // Refused: the last accepted value stays (issue 26).
    EXPECT_FALSE(project.setLimitStateAction(g1, "-1x"));
    EXPECT_EQ(project.state().LimitState.action(g1), "200");
    EXPECT_EQ(
        prompts.messages(),
        QStringList{QString::fromUtf8("Immettere un numero (cifre e il punto per i decimali)")});
    // A negative action is one: N positive downwards, −50 pulls the base up.
    const ActionCell q{ActionRow::Variable, ActionComponent::Vertical};
    EXPECT_TRUE(project.setLimitStateAction(q, "-50"));
    EXPECT_DOUBLE_EQ(*project.limitStateResult()->ed, 1.3 * 200 - 1.5 * 50);
    EXPECT_EQ(project.sweepRuns(), 1);

    project.chooseCombination("");
    EXPECT_EQ(project.limitStateResult(), nullptr);
}

// Terzaghi's formulas take no inclination: a horizontal action leaves the check with a message
// instead of a resistance computed as if the load were vertical.
TEST(Project, TerzaghiRefusesAHorizontalAction) {
    ScriptedPrompts prompts;
    Project project(prompts, kItalian);
    test::fillValidProject(project);
    ASSERT_TRUE(project.calculate());
    project.chooseCombination("ntc2018");
    ASSERT_TRUE(project.setLimitStateActionsText("g1=300,40"));
    EXPECT_EQ(project.limitStateResult(), nullptr);
    EXPECT_STREQ(project.limitStateRefusal(), limit_state_entry::kMethodTakesNoInclination);
    ASSERT_TRUE(project.setLimitStateActionsText("g1=300,0,10"));
    ASSERT_NE(project.limitStateResult(), nullptr);
    EXPECT_EQ(project.limitStateRefusal(), nullptr);
    // The worked footing by default: the smallest passing width at the smallest depth.
    const auto [k, n] = project.workedCell();
    EXPECT_EQ(n, 0);
    EXPECT_EQ(project.limitStateResult()->smallestPassing[0].value_or(
                  project.limitStateResult()->widths - 1),
              k);
    ASSERT_TRUE(project.workedFooting());
    EXPECT_EQ(project.workedFooting()->cell.rd, project.limitStateResult()->cell(k, 0).rd);
    project.chooseWorkedCell(std::pair{1, 1});
    EXPECT_EQ(project.workedCell(), (std::pair{1, 1}));
}

// The chosen footing belongs to the project: kept by its headers in cm with the check's inputs,
// so that it is saved and reopened (before, it lived in the project object only and every file
// reopened on the default), and the report knows why it works out that footing.
TEST(Project, TheChosenWorkedCellIsSavedWithTheCheck) {
    ScriptedPrompts prompts;
    Project project(prompts, kItalian);
    test::fillValidProject(project);
    ASSERT_TRUE(project.calculate());
    project.chooseCombination("ntc2018");
    ASSERT_TRUE(project.setLimitStateActionsText("g1=300"));
    project.markUnmodified();
    const std::pair<int, int> byDefault = project.workedCell();
    EXPECT_NE(project.workedCellChoice(), WorkedFootingChoice::Chosen);
    // Choosing the footing already worked out chooses nothing.
    project.chooseWorkedCell(byDefault);
    EXPECT_EQ(project.state().LimitState.workedCell, "");
    EXPECT_FALSE(project.isModified());

    project.chooseWorkedCell(std::pair{2, 1});
    EXPECT_TRUE(project.isModified());
    EXPECT_EQ(project.workedCellChoice(), WorkedFootingChoice::Chosen);
    ASSERT_TRUE(project.workedFooting());
    EXPECT_EQ(project.workedFooting()->choice, WorkedFootingChoice::Chosen);
    const std::string saved = project.state().LimitState.workedCell;
    EXPECT_EQ(saved, "200,100");  // B 100 to 300 by 50, D 50 to 200 by 50

    ScriptedPrompts otherPrompts;
    Project reopened(otherPrompts, kItalian);
    test::fillValidProject(reopened);
    ASSERT_TRUE(reopened.applyLimitStateKeys(limitStateFileKeys(project.state().LimitState)));
    ASSERT_TRUE(reopened.calculate());
    EXPECT_EQ(reopened.workedCell(), (std::pair{2, 1}));
    // Out of the table (other ranges), the default again.
    project.chooseWorkedCell(std::nullopt);
    EXPECT_EQ(project.workedCell(), byDefault);
}

// The options reach the windows as signals, whoever chose them (a window, a file).
TEST(Project, OptionsAreAnnouncedOnceWhenTheyChange) {
    ScriptedPrompts prompts;
    Project project(prompts, kItalian);
    QStringList seen;
    QObject::connect(&project, &Project::methodChosen,
                     [&](MethodCode m) { seen << QString::number(static_cast<int>(m)); });
    QObject::connect(&project, &Project::drainageChosen, [&](Drainage) { seen << "check"; });
    QObject::connect(&project, &Project::changed, [&] { seen << "changed"; });
    project.setMethod(MethodCode::Vesic);
    project.setMethod(MethodCode::Vesic);
    project.setDrainage(Drainage::Undrained);
    EXPECT_EQ(seen, QStringList({"4", "changed", "check", "changed"}));
    EXPECT_TRUE(project.isLayerBoxEnabled(LayerBox::Phi, 0));
    EXPECT_TRUE(project.usesLength());
    project.setMethod(MethodCode::TerzaghiSquare);
    EXPECT_FALSE(project.usesLength());
}

// An undrained project computes whatever the user's number format, and its report shows a
// friction angle that format reads back as 0.
TEST(Project, UndrainedProjectsComputeInEveryNumberFormat) {
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        const char* phiText;
    } cases[] = {
        {QLocale::French, QLocale::France, "0"},
        {QLocale::Persian, QLocale::Iran, "0"},
        {QLocale::Arabic, QLocale::Egypt, "0"},
        {QLocale::Italian, QLocale::Italy, "0.0"},
        {QLocale::English, QLocale::UnitedStates, "0.0"},
        {QLocale::German, QLocale::Germany, "0.0"},
        {QLocale::Swedish, QLocale::Sweden, "0"},
        {QLocale::German, QLocale::Switzerland, "0.0"},
    };
    for (const auto& c : cases) {
        const QLocale locale(c.language, c.territory);
        SCOPED_TRACE(locale.name().toStdString());
        ScriptedPrompts prompts;
        Project project(prompts, locale);
        test::fillValidProject(project);  // its "0,5" and "1,85" are not numbers everywhere
        project.setMethod(MethodCode::Vesic);
        project.setDrainage(Drainage::Undrained);
        for (int row = 0; row < 2; ++row) {
            project.setLayerText(LayerBox::UndrainedCohesion, row, QStringLiteral("5"));
            project.setLayerText(LayerBox::Gamma, row, QStringLiteral("2"));
        }
        prompts.clear();
        EXPECT_EQ(project.checkedLayerText(LayerBox::Phi, 0), QString::fromLatin1(c.phiText));
        EXPECT_EQ(project.checkedLayerText(LayerBox::Cohesion, 1), QStringLiteral("5"));
        EXPECT_TRUE(project.calculate()) << test::shownLine(prompts).toStdString();
        EXPECT_TRUE(prompts.messages().isEmpty());
    }
}

// A layer value is saved as its hundredfold in the user's format: where the decimal separator is
// one the project file cannot hold, only whole hundredths are taken, with the message of any
// other bad number.
TEST(Project, LayerBoxesTakeOnlyWhatTheFileCanHold) {
    const QString persianPoint = QString(QChar(0x066B));
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const char* notANumber = "Immettere un numero positivo";
    const struct {
        QLocale locale;
        LayerBox column;
        QString text;
        const char* refusal;  // null: accepted
    } cases[] = {
        {persian, LayerBox::Cohesion, "55" + persianPoint + "5", nullptr},  // 5550 hundredths
        {persian, LayerBox::Cohesion, "0" + persianPoint + "555", notANumber},
        {persian, LayerBox::Gamma, "1" + persianPoint + "855", notANumber},
        {persian, LayerBox::Phi, "30" + persianPoint + "25", nullptr},
        {QLocale(QLocale::Arabic, QLocale::Egypt), LayerBox::Phi, "30" + persianPoint + "255",
         notANumber},
        // A depth is whole centimetres in every format.
        {persian, LayerBox::Bottom, "1" + persianPoint + "5", "Immettere valore intero"},
        {persian, LayerBox::Bottom, "150", nullptr},
        {kItalian, LayerBox::Cohesion, "0,555", nullptr},
        {kItalian, LayerBox::Gamma, "1,8555", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.locale.name() + u' ' + c.text).toStdString());
        ScriptedPrompts prompts;
        Project project(prompts, c.locale);
        project.chooseLayerCount(2);
        project.setLayerText(c.column, 0, c.text);
        EXPECT_EQ(project.layerText(c.column, 0), c.refusal ? QString() : c.text);
        EXPECT_EQ(prompts.messages(),
                  c.refusal ? QStringList{QString::fromUtf8(c.refusal)} : QStringList());
    }
}

// The single-value boxes take the point for decimals, as their message asks, in every number
// format: also where the format has no use for the point (French, Persian, Arabic).
TEST(Project, SingleValueBoxesTakeThePointInEveryNumberFormat) {
    // The eccentricities first, while the footing is wide enough for them.
    const Box boxes[] = {
        Box::EccentricityB, Box::EccentricityL, Box::SafetyFactor, Box::WidthMin,
        Box::Length,        Box::DepthMin,      Box::LoadVertical, Box::LoadHorizontalOrAngle,
        Box::WaterDepth};
    for (const QLocale& locale :
         {test::italian(), test::english(), test::french(), test::persian(), test::arabic()}) {
        SCOPED_TRACE(locale.name().toStdString());
        ScriptedPrompts prompts;
        Project project(prompts, locale);
        test::fillValidProject(project);
        prompts.clear();
        for (const Box box : boxes) {
            SCOPED_TRACE(static_cast<int>(box));
            project.setText(box, QStringLiteral("2.5"));
            EXPECT_EQ(project.text(box), QStringLiteral("2.5"));
            EXPECT_EQ(prompts.messages(), QStringList());
            // The comma, and the format's own decimal separator, as the comma is.
            for (const QString& refused :
                 {QStringLiteral("3,5"), "3" + locale.decimalPoint() + "5"}) {
                if (refused == QStringLiteral("3.5")) continue;
                project.setText(box, refused);
                EXPECT_EQ(project.text(box), QString());
                EXPECT_EQ(prompts.messages(),
                          QStringList{QStringLiteral("Usare il punto per separare i decimali")});
                prompts.clear();
            }
        }
        project.setText(Box::SafetyFactor, QStringLiteral("2.5"));
        project.setText(Box::WidthMin, QStringLiteral("150.5"));
        EXPECT_EQ(project.state().SafetyFactorX10, 25);
        EXPECT_EQ(project.state().WidthB, 1.505f);
    }
}

// A horizontal load above what the base takes leaves no bearing capacity: every cell is 0, a
// value, and Calculate gives the table.
TEST(Project, ATableOfZeroesIsATable) {
    ScriptedPrompts prompts;
    Project project(prompts, kItalian);
    test::fillValidProject(project);
    project.setMethod(MethodCode::Vesic);
    project.setLoad(LoadOption::InclinedB);
    project.setText(Box::LoadVertical, QStringLiteral("10"));
    project.setText(Box::LoadHorizontalOrAngle, QStringLiteral("20"));
    for (int row = 0; row < 2; ++row) project.setLayerText(LayerBox::Cohesion, row, "0");
    ASSERT_TRUE(project.calculate()) << test::shownLine(prompts).toStdString();
    const SweepResult& r = project.sweepResult();
    ASSERT_EQ(r.Widths, 5);
    ASSERT_EQ(r.Depths, 3);
    for (int n = 0; n < r.Depths; ++n)
        for (int k = 0; k < r.Widths; ++k) {
            EXPECT_TRUE(r.Grids.hasValue(k, n)) << k << ' ' << n;
            EXPECT_EQ(r.Grids.QammGrid.at(k, n), 0.0f) << k << ' ' << n;
        }
    EXPECT_EQ(r.QammMax, 0.0f);
    EXPECT_EQ(r.QammMin, 0.0f);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

}  // namespace
}  // namespace terval
