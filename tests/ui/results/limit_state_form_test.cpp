#include "ui/results/limit_state_form.h"

#include <gtest/gtest.h>

#include "model/table_size.h"
#include "project_fixture.h"
#include "scripted_prompts.h"

namespace terval {
namespace {

using Box = LimitStateBox;

// A strip after Calculate: B 100 to 200, D 50 to 100 cm; the table exists.
struct Fixture {
    Fixture() { EXPECT_TRUE(test::calculateSandStrip(project)); }
    ScriptedPrompts prompts;
    Project project{prompts, QLocale::c()};
    ProjectState& state = project.state();
};

TEST(LimitStateForm, OpeningChoosesNtc2018AndShowsItsFactors) {
    Fixture f;
    LimitStateForm form(f.project, QLocale::c());
    EXPECT_EQ(form.combinationIndex(), 0);
    EXPECT_FALSE(form.boxEditable(Box::FootingUnitWeight));
    form.open();
    EXPECT_EQ(form.combinationIndex(), 1);
    EXPECT_EQ(f.state.LimitState.combination, "ntc2018");
    EXPECT_EQ(form.boxText(Box::FactorG1), "1.3");
    EXPECT_EQ(form.boxText(Box::FactorR), "2.3");
    EXPECT_FALSE(form.boxEditable(Box::FactorR));
    EXPECT_TRUE(form.boxEditable(Box::FootingUnitWeight));
    EXPECT_FALSE(form.boxVisible(Box::SeismicCoefficient));
    EXPECT_EQ(form.actionsCaption(), "Azioni caratteristiche (kN/m)");
    EXPECT_EQ(form.factorsText(),
              QString::fromUtf8("γG1 = 1.3   γG2 = 1.5   γQ = 1.5   γφ' = 1   γc' = 1   γcu = 1   "
                                "γR = 2.3"));
    ASSERT_TRUE(form.computed());
    EXPECT_EQ(form.rows(), 3);
    EXPECT_EQ(form.columns(), 4);
    EXPECT_EQ(form.resistanceText(0, 1), "B = 100");
    EXPECT_EQ(form.resistanceText(2, 0), "D = 100");
    // ntc2018: qRd = the Qamm table's formula value × 9.80665 / 2.3.
    const double qlim = f.state.Result.QlimGrid.at(2, 1);
    EXPECT_EQ(form.result().cell(2, 1).qRd, qlim * 9.80665 / 2.3);
    EXPECT_EQ(form.utilisationText(1, 1), "");
    EXPECT_EQ(form.mark(1, 1), CellMark::None);

    const int seismic = 2, custom = 8;
    form.chooseCombination(seismic);
    EXPECT_TRUE(form.boxVisible(Box::SeismicCoefficient));
    form.chooseCombination(custom);
    EXPECT_TRUE(form.boxEditable(Box::FactorR));
    EXPECT_EQ(form.boxText(Box::FactorR), "1");
    form.chooseCombination(0);
    EXPECT_FALSE(form.computed());
    EXPECT_EQ(f.state.LimitState.combination, "");
}

TEST(LimitStateForm, ABadTextIsRefusedWithItsMessageAndTheBoxEmptied) {
    struct Case {
        Box box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {Box::FootingUnitWeight, "1,5", "Usare il punto per separare i decimali"},
        {Box::FootingUnitWeight, "-3",
         "Il peso di volume fondazione + rinterro deve essere compreso tra 0 e 100 kN/m³"},
        {Box::SeismicCoefficient, "1.2",
         "Il coefficiente sismico kh deve essere compreso tra 0 e 1 (escluso)"},
        {Box::FactorR, "0", "Il coefficiente deve essere maggiore di zero"},
        {Box::FactorR, "", "Il coefficiente deve essere maggiore di zero"},
    };
    for (const Case& c : cases) {
        Fixture f;
        LimitStateForm form(f.project, QLocale::c());
        form.chooseCombination(8);
        f.state.LimitState.text(c.box) = "0.5";
        EXPECT_FALSE(form.setBoxText(c.box, QString::fromUtf8(c.text))) << c.text;
        EXPECT_EQ(f.prompts.messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(form.boxText(c.box), "");
    }
}

// Strip, sand: Ed = 1.3 × 150 kN/m; cells are marked against Rd, the first passing width of each
// depth apart.
TEST(LimitStateForm, ActionsMarkEachCellAndTheSmallestPassingWidth) {
    Fixture f;
    LimitStateForm form(f.project, QLocale::c());
    form.open();
    ASSERT_TRUE(f.project.setLimitStateAction(
        {ActionRow::PermanentStructural, ActionComponent::Vertical}, "150"));
    EXPECT_TRUE(form.hasActions());
    EXPECT_EQ(form.designActionText(), "Ed = 195.00 kN/m");
    const LimitStateResult& r = form.result();
    for (int n = 0; n < r.depths; ++n) {
        for (int k = 0; k < r.widths; ++k) {
            const LimitStateCell& cell = r.cell(k, n);
            const CellMark expected = fails(cell.verdict)         ? CellMark::Fails
                                      : r.smallestPassing[n] == k ? CellMark::SmallestPassing
                                                                  : CellMark::Passes;
            EXPECT_EQ(form.mark(n + 1, k + 1), expected) << k << ',' << n;
            EXPECT_EQ(form.utilisationText(n + 1, k + 1),
                      QString::number(cell.actions->vertical / *cell.rd, 'f', 2));
        }
    }
}

}  // namespace
}  // namespace terval
