#include "project/project.h"

#include <gtest/gtest.h>

#include <cstring>

#include "form_fixture.h"
#include "scripted_prompts.h"

namespace terval {
namespace {

const QLocale kItalian(QLocale::Italian, QLocale::Italy);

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
    EXPECT_TRUE(project.setLimitStateText(LimitStateBox::PermanentStructural, "200"));
    ASSERT_TRUE(project.limitStateResult()->ed);
    EXPECT_DOUBLE_EQ(*project.limitStateResult()->ed, 1.3 * 200);

    EXPECT_FALSE(project.setLimitStateText(LimitStateBox::PermanentStructural, "-1"));
    EXPECT_EQ(project.state().LimitState.text(LimitStateBox::PermanentStructural), "");
    EXPECT_EQ(prompts.messages(),
              QStringList{QString::fromUtf8("Le azioni devono essere positive o nulle")});
    EXPECT_EQ(project.sweepRuns(), 1);

    project.chooseCombination("");
    EXPECT_EQ(project.limitStateResult(), nullptr);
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
    EXPECT_FALSE(project.isLayerBoxEnabled(LayerBox::Phi, 0));
    EXPECT_TRUE(project.usesLength());
    project.setMethod(MethodCode::TerzaghiSquare);
    EXPECT_FALSE(project.usesLength());
}

}  // namespace
}  // namespace terval
