#include "ui/results/limit_state_form.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "project/limit_state/entry_rules.h"
#include "project_fixture.h"
#include "scripted_prompts.h"

namespace terval {
namespace {

using Box = LimitStateBox;
using View = LimitStateView;

// The list's entries: "Nessuna verifica", then the combinations in their order.
constexpr int kNone = 0, kNtc = 1, kSeismic = 2, kDa1 = 3, kCustom = 8;

constexpr ActionCell kG1N{ActionRow::PermanentStructural, ActionComponent::Vertical};
constexpr ActionCell kG1H{ActionRow::PermanentStructural, ActionComponent::Horizontal};

// A strip after Calculate: B 100 to 200, D 50 to 100 cm, c 1, φ 30°; the table exists.
struct CheckFixture {
    CheckFixture() { EXPECT_TRUE(test::calculateSandStrip(project)); }
    ScriptedPrompts prompts;
    Project project{prompts, QLocale::c()};
    ProjectState& state = project.state();
    LimitStateForm form{project, QLocale::c()};
};

// Issue 26: opening the window to look changes nothing: no combination chosen, the project not
// modified, no page added to the report.
TEST(LimitStateForm, OpeningChangesNothing) {
    CheckFixture f;
    f.project.markUnmodified();
    f.form.open();
    EXPECT_EQ(f.form.combinationIndex(), kNone);
    EXPECT_EQ(f.state.LimitState.combination, "");
    EXPECT_FALSE(f.project.isModified());
    EXPECT_FALSE(f.project.limitStateResult());
    EXPECT_FALSE(f.form.computed());
    EXPECT_TRUE(f.prompts.shown.empty());
}

TEST(LimitStateForm, Ntc2018ShowsItsFactorsAndNoCheckShowsNone) {
    CheckFixture f;
    EXPECT_EQ(f.form.combinationIndex(), kNone);
    EXPECT_EQ(f.form.boxText(Box::FactorG1), "");
    EXPECT_EQ(f.form.factorsText(), "");
    EXPECT_FALSE(f.form.boxEditable(Box::FootingUnitWeight));
    f.form.chooseCombination(kNtc);
    EXPECT_EQ(f.form.combinationIndex(), kNtc);
    EXPECT_EQ(f.form.boxText(Box::FactorR), "2.3");
    EXPECT_EQ(f.form.boxText(Box::FactorRSliding), "1.1");
    EXPECT_FALSE(f.form.boxEditable(Box::FactorR));
    EXPECT_TRUE(f.form.boxEditable(Box::FootingUnitWeight));
    // A fresh check names its condition: NTC 2018 then runs SLV with kh, ψ2 and E beside the
    // static combination, and shows their boxes.
    EXPECT_TRUE(f.form.boxVisible(Box::Psi2));
    EXPECT_TRUE(f.form.actionRowVisible(ActionRow::Seismic));
    f.project.chooseCheckCondition("");
    EXPECT_FALSE(f.form.boxVisible(Box::Psi2));
    EXPECT_FALSE(f.form.actionRowVisible(ActionRow::Seismic));
    EXPECT_FALSE(f.form.actionEditable({ActionRow::Variable, ActionComponent::MomentL}));
    EXPECT_EQ(f.form.actionsHeading(), "Azioni caratteristiche (kN/m)");
    EXPECT_EQ(f.form.factorsText(),
              QString::fromUtf8("γG1 = 1.3   γG2 = 1.5   γQ = 1.5   γφ' = 1   γc' = 1   γcu = 1   "
                                "γR = 2.3   γG2,fav = 0.8   γR,h = 1.1"));
    ASSERT_TRUE(f.form.computed());
    EXPECT_EQ(f.form.cellText(View::Resistance, 0, 1), "B = 100");
    EXPECT_FALSE(f.form.viewAvailable(View::Bearing));
    EXPECT_FALSE(f.form.viewAvailable(View::Governing));

    f.form.chooseCombination(kSeismic);
    EXPECT_TRUE(f.form.boxVisible(Box::Psi2));
    EXPECT_EQ(f.form.factorsText(),
              QString::fromUtf8("γG1 = 1   γG2 = 1   γQ = 1   γφ' = 1   γc' = 1   γcu = 1   "
                                "γR = 2.3   γG2,fav = 1   γR,h = 1.1"));
    EXPECT_TRUE(f.form.actionRowVisible(ActionRow::Seismic));
    EXPECT_EQ(f.form.actionsHeading(),
              "Azioni caratteristiche - combinazione sismica SLV (kN/m, kNm/m)");
    f.form.chooseCombination(kCustom);
    EXPECT_TRUE(f.form.boxEditable(Box::FactorRSliding));
    f.form.chooseCombination(kNone);
    EXPECT_FALSE(f.form.computed());
    EXPECT_EQ(f.form.boxText(Box::FactorR), "");
    EXPECT_EQ(f.form.factorsText(), "");
}

// Issue 20: each accepted key applies at once, without a message, so the tables follow the boxes
// before any Enter or change of focus; a text the rule refuses waits (the tables marked out of
// date) and gives its message on Enter.
TEST(LimitStateForm, ATypedValueReachesTheTablesAsTyped) {
    CheckFixture f;
    f.form.chooseCombination(kNtc);
    for (const char* typed : {"1", "15", "150"}) f.form.typeActionText(kG1N, typed);
    EXPECT_EQ(f.state.LimitState.action(kG1N), "150");
    EXPECT_TRUE(f.prompts.messages().isEmpty());
    EXPECT_FALSE(f.form.pending());
    ASSERT_TRUE(f.form.viewAvailable(View::Bearing));
    const LimitStateCell& cell = f.form.result().cell(1, 0);
    ASSERT_TRUE(cell.utilisation);
    EXPECT_EQ(f.form.cellText(View::Bearing, 1, 2), QString::number(*cell.utilisation, 'f', 2));
    EXPECT_EQ(f.form.designActionText(), "Ed = 195.00 kN/m");

    f.form.typeActionText(kG1N, "-");
    EXPECT_TRUE(f.form.pending());
    EXPECT_EQ(f.form.actionText(kG1N), "-");
    EXPECT_EQ(f.state.LimitState.action(kG1N), "150");
    EXPECT_TRUE(f.prompts.messages().isEmpty());
    EXPECT_FALSE(f.form.setActionText(kG1N, "-"));
    EXPECT_EQ(f.prompts.messages(), QStringList{QString::fromUtf8(limit_state_entry::kNotANumber)});
    EXPECT_FALSE(f.form.pending());
    EXPECT_EQ(f.form.actionText(kG1N), "150");

    // A custom factor emptied while typing waits too: a factor divides.
    f.form.chooseCombination(kCustom);
    f.form.typeBoxText(Box::FactorR, "");
    EXPECT_TRUE(f.form.boxPending(Box::FactorR));
    f.form.typeBoxText(Box::FactorR, "2");
    EXPECT_FALSE(f.form.pending());
    EXPECT_EQ(f.form.settings().factors.gammaR, 2);
}

// Issue 26: a comma pops no message box (it took the keys that followed: "2,3" applied 2); the
// text waits with the rule's message as a note, the value from before the edit in force, and
// Enter gives the message and puts that value back. No shorter number is ever left applied.
TEST(LimitStateForm, ACommaOrALetterWaitsAndNoShorterNumberIsApplied) {
    struct Case {
        Box box;
        const char* before;
        const char* typed;  // key by key
        const char* message;
    };
    const Case cases[] = {
        {Box::FactorR, "1.8", "2,3", limit_state_entry::kUsePoint},
        {Box::FootingUnitWeight, "20", "18,5", limit_state_entry::kUsePoint},
        {Box::FactorG1, "1.3", "12abc", limit_state_entry::kNotANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CheckFixture f;
        f.form.chooseCombination(kCustom);
        ASSERT_TRUE(f.form.setBoxText(c.box, c.before));
        const QString typed = QString::fromUtf8(c.typed);
        for (qsizetype n = 1; n <= typed.size(); ++n) f.form.typeBoxText(c.box, typed.left(n));
        EXPECT_TRUE(f.prompts.messages().isEmpty());
        EXPECT_EQ(f.form.boxText(c.box), typed);
        EXPECT_EQ(f.state.LimitState.text(c.box), c.before);
        EXPECT_EQ(f.form.pendingMessages(), QStringList{QString::fromUtf8(c.message)});
        f.form.leaveBox(c.box);
        EXPECT_EQ(f.prompts.messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(f.form.boxText(c.box), c.before);
        EXPECT_EQ(f.state.LimitState.text(c.box), c.before);
        EXPECT_FALSE(f.form.pending());
    }
    // An action: "600,5" over 600 leaves 600, never the 6 or 60 typed on the way.
    CheckFixture f;
    f.form.chooseCombination(kNtc);
    ASSERT_TRUE(f.form.setActionText(kG1N, "600"));
    for (const char* typed : {"6", "60", "600", "600,", "600,5"})
        f.form.typeActionText(kG1N, typed);
    EXPECT_EQ(f.state.LimitState.action(kG1N), "600");
    EXPECT_EQ(f.form.actionText(kG1N), "600,5");
    EXPECT_EQ(f.form.pendingMessages(),
              QStringList{QString::fromUtf8(limit_state_entry::kUsePoint)});
    f.form.leaveAction(kG1N);
    EXPECT_EQ(f.prompts.messages(), QStringList{QString::fromUtf8(limit_state_entry::kUsePoint)});
    EXPECT_EQ(f.form.actionText(kG1N), "600");
    // The next edit starts from the value accepted last.
    for (const char* typed : {"6", "65", "650"}) f.form.typeActionText(kG1N, typed);
    f.form.leaveAction(kG1N);
    for (const char* typed : {"6", "6x"}) f.form.typeActionText(kG1N, typed);
    EXPECT_EQ(f.state.LimitState.action(kG1N), "650");
}

// Issue 26: G1 N 600, "abc" typed, the window closed: the message, and G1 N still 600 (it was
// emptied: Ed 1050 went to 450 kN). "12abc" is no number, not a negative action.
TEST(LimitStateForm, ARefusedTextLeavesTheLastAcceptedValue) {
    CheckFixture f;
    f.form.chooseCombination(kNtc);
    ASSERT_TRUE(f.form.setActionText(kG1N, "600"));
    const QString ed = f.form.designActionText();
    for (const char* typed : {"a", "ab", "abc"}) f.form.typeActionText(kG1N, typed);
    f.form.leaveAction(kG1N);
    EXPECT_EQ(f.prompts.messages(), QStringList{QString::fromUtf8(limit_state_entry::kNotANumber)});
    EXPECT_EQ(f.state.LimitState.action(kG1N), "600");
    EXPECT_EQ(f.form.actionText(kG1N), "600");
    EXPECT_EQ(f.form.designActionText(), ed);
    EXPECT_STREQ(limit_state_entry::checkActionText("12abc").message,
                 limit_state_entry::kNotANumber);
    EXPECT_EQ(limit_state_entry::checkActionText("-12").value, -12.0);
}

TEST(LimitStateForm, ABadTextIsRefusedOnEnterWithItsMessageAndTheValueKept) {
    struct Case {
        Box box;
        const char* text;
        const char* message;
        const char* kept;
    };
    const Case cases[] = {
        {Box::SeismicCoefficient, "1.2", limit_state_entry::kSeismicCoefficientRange, ""},
        {Box::FootingUnitWeight, "101", limit_state_entry::kUnitWeightRange, "20"},
        {Box::FactorR, "0", limit_state_entry::kFactorAboveZero, "1"},
        {Box::FactorRSliding, "", limit_state_entry::kFactorAboveZero, "1"},
    };
    for (const Case& c : cases) {
        CheckFixture f;
        f.form.chooseCombination(kCustom);
        f.form.typeBoxText(c.box, QString::fromUtf8(c.text));
        EXPECT_TRUE(f.prompts.messages().isEmpty()) << c.text;
        EXPECT_FALSE(f.form.setBoxText(c.box, QString::fromUtf8(c.text))) << c.text;
        EXPECT_EQ(f.prompts.messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(f.form.boxText(c.box), c.kept);
    }
}

TEST(LimitStateForm, Da1NamesTheRunThatGovernsEachCell) {
    CheckFixture f;
    f.form.chooseCombination(kDa1);
    // As a project saved before the condition was chosen: the table's drainage alone.
    f.project.chooseCheckCondition("");
    f.form.typeActionText(kG1N, "150");
    ASSERT_TRUE(f.form.viewAvailable(View::Governing));
    const LimitStateResult& r = f.form.result();
    bool both[2] = {false, false};
    for (int n = 0; n < r.depths; ++n) {
        for (int k = 0; k < r.widths; ++k) {
            const int run = r.cell(k, n).governing;
            both[run] = true;
            EXPECT_EQ(f.form.cellText(View::Governing, n + 1, k + 1),
                      run == 0 ? "Comb. 1" : "Comb. 2");
        }
    }
    // φ 30°: γφ' 1.25 of Comb. 2 costs more than the 1.35 on G1 of Comb. 1.
    EXPECT_TRUE(both[1]);
    EXPECT_EQ(f.form.legend().size(), 3);
    // Each run's factors and Ed, named as the cells name them: they showed Comb. 1's alone.
    EXPECT_EQ(f.form.factorsText(),
              QString::fromUtf8("Comb. 1: γG1 = 1.35   γG2 = 1.35   γQ = 1.5   γφ' = 1   γc' = 1   "
                                "γcu = 1   γR = 1   γG2,fav = 1   γR,h = 1\n"
                                "Comb. 2: γG1 = 1   γG2 = 1   γQ = 1.3   γφ' = 1.25   γc' = 1.25   "
                                "γcu = 1.4   γR = 1   γG2,fav = 1   γR,h = 1"));
    EXPECT_EQ(f.form.designActionText(), "Comb. 1: Ed = 202.50 kN/m     Comb. 2: Ed = 150.00 kN/m");
}

TEST(LimitStateForm, ARefusedCheckGivesItsMessageInsteadOfTables) {
    CheckFixture f;
    f.form.chooseCombination(kNtc);
    EXPECT_EQ(f.form.refusal(), "");
    f.form.typeActionText(kG1N, "150");
    f.form.typeActionText(kG1H, "10");
    EXPECT_FALSE(f.form.computed());
    EXPECT_EQ(f.form.refusal(), QString::fromUtf8(limit_state_entry::kMethodTakesNoInclination));
    EXPECT_EQ(f.form.copyText(View::Resistance), "");
    f.form.typeActionText(kG1H, "");
    EXPECT_TRUE(f.form.computed());
    EXPECT_EQ(f.form.refusal(), "");
}

// φ 30°: tan φ 0.577. Above it the kinematic factors zq and zγ are 0 and the window says so.
TEST(LimitStateForm, KinematicFactorsOfZeroAreSaid) {
    CheckFixture f;
    f.form.chooseCombination(kSeismic);
    f.form.typeBoxText(Box::SeismicCoefficient, "0.5");
    EXPECT_EQ(f.form.kinematicNote(), "");
    f.form.typeBoxText(Box::SeismicCoefficient, "0.6");
    EXPECT_EQ(f.form.kinematicNote(), kinematicZeroNote(0.6, QLocale::c()));
    f.form.chooseCombination(kNtc);  // kh is the seismic combination's only
    EXPECT_EQ(f.form.kinematicNote(), "");
}

TEST(LimitStateForm, CopyGivesTheShownViewTabSeparated) {
    CheckFixture f;
    f.form.chooseCombination(kNtc);
    f.form.typeActionText(kG1N, "150");
    const QString text = f.form.copyText(View::Verdict);
    const QStringList lines = text.split(u'\n');
    ASSERT_EQ(lines.size(), 4);  // header, two depths, the final newline
    EXPECT_EQ(lines[0], "\tB = 100\tB = 150\tB = 200");
    for (int n = 1; n <= 2; ++n) {
        QStringList expected{f.form.headerText(n, 0)};
        for (int c = 1; c <= 3; ++c) expected << f.form.cellText(View::Verdict, n, c);
        EXPECT_EQ(lines[n], expected.join(u'\t'));
    }
}

// "Esporta CSV..." writes the shown view; the current cell is the footing the report works out.
TEST(LimitStateForm, ExportsTheShownViewAndChoosesTheWorkedCell) {
    CheckFixture f;
    f.form.chooseCombination(kNtc);
    f.form.typeActionText(kG1N, "150");
    QTemporaryDir dir;
    const QString path = dir.filePath("verifica.csv");
    f.prompts.fileNames.push_back(path);
    ASSERT_TRUE(f.form.exportCsv(View::Bearing));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> records = file.readAll().split('\n');
    ASSERT_GE(records.size(), 3);
    EXPECT_EQ(records[0], "Nd / Rd - D / B (cm),100,150,200\r");
    const LimitStateCell& cell = f.form.result().cell(0, 1);
    EXPECT_TRUE(records[2].startsWith(
        "100," + utilisationText(*cell.utilisation, QLocale::c()).toLatin1() + ","))
        << records[2].toStdString();

    f.form.chooseCell(2, 3);
    EXPECT_EQ(f.project.workedCell(), (std::pair<int, int>{2, 1}));
}

// A check chosen afresh names its conditions: the long term alone on a soil without cu, both where
// a layer has one; each cell then names its governing run, and each run shows alone on choice.
TEST(LimitStateForm, AFreshCheckNamesItsConditionsAndShowsEachRun) {
    CheckFixture f;
    f.form.chooseCombination(kNtc);
    EXPECT_EQ(f.state.LimitState.condition, "drained");
    EXPECT_EQ(f.form.conditionIndex(), 0);
    EXPECT_TRUE(f.form.shownLabels().isEmpty());

    CheckFixture clay;
    clay.project.setLayerText(LayerBox::UndrainedCohesion, 0, QStringLiteral("2"));
    ASSERT_TRUE(clay.project.calculate());
    clay.form.chooseCombination(kNtc);
    EXPECT_EQ(clay.state.LimitState.condition, "both");
    clay.form.typeActionText(kG1N, "150");
    EXPECT_EQ(clay.form.shownLabels(),
              (QStringList{"Inviluppo", "Caso 1, G sfav., Q presente, A1+M1+R3, lungo termine",
                           "Caso 1, G sfav., Q presente, A1+M1+R3, breve termine"}));
    ASSERT_TRUE(clay.form.viewAvailable(View::Governing));
    // cu 2 t/m2 with φ = 0 bears less than c' 1 t/m2 with φ' 30°: the short term governs.
    EXPECT_EQ(clay.form.cellText(View::Governing, 1, 1), "A1+M1+R3, breve termine");
    const QString envelope = clay.form.cellText(View::Bearing, 1, 1);
    clay.form.chooseShown(1);
    EXPECT_FALSE(clay.form.viewAvailable(View::Governing));
    EXPECT_NE(clay.form.cellText(View::Bearing, 1, 1), envelope);
    clay.form.chooseShown(2);
    EXPECT_EQ(clay.form.cellText(View::Bearing, 1, 1), envelope);
    clay.form.chooseCondition(0);
    EXPECT_EQ(clay.state.LimitState.condition, "drained");
    EXPECT_TRUE(clay.form.shownLabels().isEmpty());
}

}  // namespace
}  // namespace terval
