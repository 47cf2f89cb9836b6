#include <gtest/gtest.h>

#include <algorithm>

#include "engine/settlement/settlement_sweep.h"
#include "limit_state_page_fixture.h"
#include "present/settlement_output.h"
#include "project/settlement/entry_rules.h"
#include "report/report_pdf.h"

// The settlements' page (SLE): after page one and the check's pages, numbered with them, and laid
// out inside the page.
namespace terval::test {
namespace {

struct Settled {
    explicit Settled(const char* combination) : st(clayPad(combination)) {
        st.Settlement.layers[0].young = "10";
        st.Settlement.layers[0].poisson = "0.3";
        st.Settlement.tolerableMm = "5";
        const auto reading = settlement_entry::readSettlementInputs(st.Settlement, st.LayerCount);
        EXPECT_TRUE(reading.settings);
        settings = *reading.settings;
        result = runSettlements(sweepInputsOf(st), st.Result, settings);
        inputs = inputsOf(st, check);
        inputs.settlements = &result;
        inputs.settlementSettings = &settings;
    }
    RecordingCanvas draw() const {
        RecordingCanvas c;
        EXPECT_TRUE(drawReportDocument(c, st, inputs, 5));
        return c;
    }
    ProjectState st;
    SettlementSettings settings;
    SettlementResult result;
    LimitStateResult check;
    ReportInputs inputs;
};

bool hasText(const std::vector<Op>& page, const QString& text) {
    return std::any_of(page.begin(), page.end(),
                       [&](const Op& op) { return op.kind == Op::Text && op.text == text; });
}

TEST(SettlementPage, FollowsTheCheckAndIsNumberedWithIt) {
    for (const char* combination : {"", "ntc2018"}) {
        const Settled s(combination);
        const RecordingCanvas c = s.draw();
        const std::vector<std::vector<Op>> pages = checkPages(c);
        const int checkCount = *combination ? limitStatePageCount(s.st, s.inputs, s.check) : 0;
        ASSERT_EQ(static_cast<int>(pages.size()), checkCount + 1) << combination;
        const std::vector<Op>& page = pages.back();
        const QString total = QString::number(checkCount + 2);
        EXPECT_TRUE(hasText(page, QStringLiteral("VERIFICA DEI CEDIMENTI (SLE)"))) << combination;
        EXPECT_TRUE(hasText(page, QStringLiteral("Pagina %1 di %1").arg(total))) << combination;
        EXPECT_TRUE(hasText(page, QStringLiteral("MODULI DEGLI STRATI")));
        EXPECT_TRUE(hasText(page, QStringLiteral("FORMULE UTILIZZATE")));
        EXPECT_TRUE(hasText(page, QString::fromUtf8("Cedimento ammissibile s_amm = 5 mm")));
        // Eed from E and ν: 10 × 0.7 / (1.3 × 0.4) = 13.46 MPa, marked as derived.
        EXPECT_TRUE(hasText(page, QStringLiteral("13,46 *")));
        // The first cell of the limited table, as the window shows it.
        EXPECT_TRUE(
            hasText(page, settlementCellText(s.result.cell(0, 0), SettlementTable::LimitedBearing,
                                             s.inputs.locale)));
    }
}

TEST(SettlementPage, NothingOutsideThePage) {
    const Settled s("ntc2018");
    const RecordingCanvas c = s.draw();
    const std::vector<Op> page = checkPages(c).back();
    const auto footer = std::find_if(
        page.begin(), page.end(), [](const Op& op) { return op.kind == Op::Box && op.y == 14800; });
    ASSERT_NE(footer, page.end());
    for (auto it = page.begin(); it != footer; ++it) {
        const double bottom = it->kind == Op::Text  ? it->y + h(it->state.fontSize)
                              : it->kind == Op::Box ? it->y + it->v
                                                    : std::max(it->y, it->y2);
        EXPECT_LE(bottom, 14800) << it->text.toStdString();
        if (it->kind != Op::Text) continue;
        EXPECT_GE(it->x, 0) << it->text.toStdString();
        EXPECT_LE(it->x + tw(it->text, it->state.fontSize, it->state.bold, it->state.italic), W)
            << it->text.toStdString();
    }
}

TEST(SettlementPage, NoPageWithoutSettlements) {
    const Settled s("");
    ReportInputs without = s.inputs;
    without.settlements = nullptr;
    RecordingCanvas c;
    EXPECT_TRUE(drawReportDocument(c, s.st, without, 5));
    EXPECT_EQ(newPageOf(c), c.ops.end());
}

}  // namespace
}  // namespace terval::test

namespace terval::test {
namespace {

// With TERVAL_SHOTS set, the report with the check and the settlements as a PDF there, to be
// looked at.
TEST(SettlementPage, WrittenAsPdfToLookAt) {
    const QString dir = qEnvironmentVariable("TERVAL_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "TERVAL_SHOTS not set";
    const Settled s("ntc2018");
    QString error;
    EXPECT_TRUE(writeReportPdf(dir + QStringLiteral("/sui-report.pdf"), s.st, s.inputs, 5, &error))
        << error.toStdString();
}

}  // namespace
}  // namespace terval::test
