#include "ui/results/settlement_form.h"

#include <gtest/gtest.h>

#include "project/settlement/entry_rules.h"
#include "project_fixture.h"
#include "scripted_prompts.h"

namespace terval {
namespace {

using Table = SettlementTable;

const SettlementBox kE = SettlementBox::of(0, SettlementLayerBox::Young);
const SettlementBox kNu = SettlementBox::of(0, SettlementLayerBox::Poisson);
const SettlementBox kEed = SettlementBox::of(0, SettlementLayerBox::Oedometric);

// The sand strip after Calculate (B 100 to 200, D 50 to 100 cm; one layer).
struct SettlementFixture {
    SettlementFixture() { EXPECT_TRUE(test::calculateSandStrip(project)); }
    void type(SettlementBox box, const char* text) {
        QString typed;
        for (const char ch : std::string(text)) form.typeBoxText(box, typed += QLatin1Char(ch));
    }
    ScriptedPrompts prompts;
    Project project{prompts, QLocale::c()};
    SettlementForm form{project, QLocale::c()};
};

TEST(SettlementForm, WithoutModuliTheRefusalNamesTheBox) {
    SettlementFixture f;
    f.form.refresh();
    EXPECT_FALSE(f.form.computed());
    EXPECT_EQ(f.form.refusal(),
              QStringLiteral("Strato 1, E: ") + QString::fromUtf8(settlement_entry::kYoungMissing));
    f.type(kE, "5");
    EXPECT_EQ(f.form.refusal(), QString::fromUtf8("Strato 1, ν: ") +
                                    QString::fromUtf8(settlement_entry::kPoissonMissing));
    // ν = 0.5 is taken as typed; without Eed the settlements cannot run.
    f.type(kNu, "0.5");
    EXPECT_EQ(f.form.refusal(), QStringLiteral("Strato 1, Eed: ") +
                                    QString::fromUtf8(settlement_entry::kOedometricNeeded));
    EXPECT_TRUE(f.prompts.messages().isEmpty());
    f.type(kEed, "6");
    EXPECT_EQ(f.form.refusal(), QString());
    EXPECT_TRUE(f.form.computed());
}

// Values each accepted with which no cell settles by a number (E of 1e-308 MPa): the window says
// why instead of showing four empty tables (before, no refusal and empty tables).
TEST(SettlementForm, NoCellWithAValueSaysWhy) {
    SettlementFixture f;
    f.type(kNu, "0.3");
    f.type(kE, ("0." + std::string(307, '0') + "1").c_str());
    f.form.refresh();
    EXPECT_FALSE(f.form.computed());
    EXPECT_EQ(f.form.refusal(), QString::fromUtf8(settlement_entry::kNoSettlementValue));
    EXPECT_TRUE(f.prompts.messages().isEmpty());
    f.type(kE, "5");
    f.form.refresh();
    EXPECT_TRUE(f.form.computed());
    EXPECT_EQ(f.form.refusal(), QString());
}

// Each key the rule accepts reaches the tables at once; a refused one waits for Enter.
TEST(SettlementForm, ATypedValueReachesTheTablesAsTyped) {
    SettlementFixture f;
    f.type(kNu, "0.3");
    f.type(kE, "5");
    ASSERT_TRUE(f.form.computed());
    const double at5 = f.form.result().cell(0, 0).oedometricMm;
    ASSERT_GT(at5, 0);
    EXPECT_EQ(f.form.cellText(Table::Oedometric, 1, 1),
              settlementCellText(f.form.result().cell(0, 0), Table::Oedometric, QLocale::c()));
    EXPECT_EQ(f.form.cellText(Table::Oedometric, 0, 1), QStringLiteral("B = 100"));
    f.type(kE, "50");  // "5", then "50": Eed from E, ten times stiffer
    EXPECT_EQ(f.project.state().Settlement.layers[0].young, "50");
    EXPECT_NEAR(f.form.result().cell(0, 0).oedometricMm * 10, at5, at5 * 1e-3);
    EXPECT_TRUE(f.prompts.messages().isEmpty());

    // A ratio above 1 waits, the tables those of the last accepted text, until Enter.
    f.type(kE, "");
    f.form.typeBoxText(SettlementBox::ratio(), QStringLiteral("2"));
    EXPECT_TRUE(f.form.pending());
    EXPECT_EQ(f.form.boxText(SettlementBox::ratio()), QStringLiteral("2"));
    EXPECT_EQ(f.project.state().Settlement.influenceRatio, "0.2");
    EXPECT_FALSE(f.form.setBoxText(SettlementBox::ratio(), QStringLiteral("2")));
    EXPECT_EQ(f.prompts.messages(),
              QStringList{QString::fromUtf8(settlement_entry::kInfluenceRatioRange)});
    EXPECT_FALSE(f.form.pending());
}

// Issue 26: a comma popped a message box that took the keys after it: "0,3" as ν applied 0,
// "600,5" applied 600. The text waits, the value from before the edit stays in force, and
// leaving the box gives the message and puts that value back.
TEST(SettlementForm, ACommaWaitsAndNoShorterNumberIsApplied) {
    struct Case {
        SettlementBox box;
        const char* before;
        const char* typed;
    };
    const Case cases[] = {
        {kNu, "0.25", "0,3"},
        {kE, "40", "600,5"},
        {SettlementBox::tolerable(), "25", "2,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SettlementFixture f;
        ASSERT_TRUE(f.form.setBoxText(c.box, QString::fromLatin1(c.before)));
        f.type(c.box, c.typed);
        EXPECT_TRUE(f.prompts.messages().isEmpty());
        EXPECT_EQ(f.form.boxText(c.box), QString::fromLatin1(c.typed));
        EXPECT_EQ(f.form.pendingMessages(),
                  QStringList{QString::fromUtf8(settlement_entry::kUsePoint)});
        EXPECT_EQ(f.form.boxText(c.box), QString::fromLatin1(c.typed));
        f.form.leaveBox(c.box);
        EXPECT_EQ(f.prompts.messages(),
                  QStringList{QString::fromUtf8(settlement_entry::kUsePoint)});
        EXPECT_EQ(f.form.boxText(c.box), QString::fromLatin1(c.before));
        EXPECT_FALSE(f.form.pending());
    }
    // A refused text leaves the last accepted value; the next edit starts from it.
    SettlementFixture f;
    f.type(kNu, "0.3");
    f.form.leaveBox(kNu);
    f.type(kNu, "abc");
    f.form.leaveBox(kNu);
    EXPECT_EQ(f.project.state().Settlement.layers[0].poisson, "0.3");
}

TEST(SettlementForm, TheLimitedTableMarksWhereTheSettlementGoverns) {
    SettlementFixture f;
    f.type(kNu, "0.3");
    f.type(kE, "1");
    f.type(SettlementBox::tolerable(), "1");  // 1 mm on 1 MPa: the settlement governs
    ASSERT_TRUE(f.form.computed());
    EXPECT_TRUE(f.form.settlementGoverns(1, 1));
    EXPECT_TRUE(f.form.cellText(Table::LimitedBearing, 1, 1).endsWith(QStringLiteral(" *")));
    const QString copied = f.form.copyText(Table::LimitedBearing);
    EXPECT_TRUE(copied.startsWith(QStringLiteral("\tB = 100\tB = 150\tB = 200\n")))
        << copied.toStdString();
    const SettlementGraphModel graph = f.form.graph();
    ASSERT_TRUE(graph.drawable);
    EXPECT_EQ(graph.curves.size(), 2u);
    for (const GraphCurve& c : graph.curves)
        for (const std::vector<GraphPoint>& run : c.runs)
            for (size_t k = 1; k < run.size(); ++k) EXPECT_TRUE(run[k].dashed);
}

}  // namespace
}  // namespace terval
