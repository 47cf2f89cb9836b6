#include <gtest/gtest.h>

#include <QRectF>
#include <algorithm>

#include "graph/settlement_graph.h"
#include "present/settlement_output.h"
#include "report/report_pdf.h"
#include "settlement_page_fixture.h"

// The settlements' page (SLE): after page one and the check's pages, numbered with them, and laid
// out inside the page.
namespace terval::test {
namespace {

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
        // The tables' page, then the figure's (the tables leave too little room for it).
        ASSERT_EQ(static_cast<int>(pages.size()), checkCount + 2) << combination;
        const std::vector<Op>& page = pages[pages.size() - 2];
        const int total = checkCount + 3;
        EXPECT_TRUE(hasText(page, QStringLiteral("VERIFICA DEI CEDIMENTI (SLE)"))) << combination;
        EXPECT_TRUE(hasText(page, QStringLiteral("Pagina %1 di %2").arg(total - 1).arg(total)))
            << combination;
        EXPECT_TRUE(hasText(pages.back(), QStringLiteral("Pagina %1 di %1").arg(total)));
        EXPECT_TRUE(hasText(page, QStringLiteral("MODULI DEGLI STRATI")));
        // Page one's heading names the check's pages and the settlements'.
        if (checkCount > 0) {
            EXPECT_TRUE(c.hasText(
                QStringLiteral("Tabella Qamm indicativa: verifica di progetto "
                               "(SLU) %1, cedimenti (SLE) alle pagine %2-%3")
                    .arg(checkCount == 1 ? QStringLiteral("a pagina 2")
                                         : QStringLiteral("alle pagine 2-%1").arg(1 + checkCount))
                    .arg(checkCount + 2)
                    .arg(total)));
        }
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

// The settlements' graph drawn by the graph's painter, under its title, after the formulas: the
// captions, the legend, each depth's label, the axes' round numbers.
TEST(SettlementPage, TheFigureOfTheLimitedPressure) {
    const Settled s("");
    const RecordingCanvas c = s.draw();
    const std::vector<std::vector<Op>> pages = checkPages(c);
    const std::vector<Op>& page = pages.back();
    EXPECT_TRUE(hasText(page, QStringLiteral("VERIFICA DEI CEDIMENTI (SLE)")));
    const std::vector<QString> texts{QString::fromUtf8(kSettlementGraphTitle),
                                     QStringLiteral("Qamm limitato (kPa)"),
                                     QStringLiteral("B (cm)"),
                                     QStringLiteral("limitato dalla portanza (Qamm)"),
                                     QStringLiteral("limitato dal cedimento (q_s)"),
                                     QStringLiteral("D = m 0,5"),
                                     QStringLiteral("D = m 1,0"),
                                     QStringLiteral("0"),
                                     QStringLiteral("100"),
                                     QStringLiteral("200")};
    for (const QString& text : texts) EXPECT_TRUE(hasText(page, text)) << text.toStdString();
    // The texts of the figure stand apart.
    std::vector<QRectF> placed;
    for (const Op& op : page) {
        if (op.kind != Op::Text || op.y >= 14800) continue;
        const QRectF box(op.x, op.y, tw(op.text, op.state.fontSize, op.state.bold, op.state.italic),
                         h(op.state.fontSize));
        for (const QRectF& other : placed)
            EXPECT_FALSE(box.intersects(other)) << op.text.toStdString();
        placed.push_back(box);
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
