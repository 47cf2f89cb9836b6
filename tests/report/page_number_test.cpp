// The report's page numbers: only a report of more than one page has them, below the footer.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "project/limit_state/project_check.h"
#include "project/limit_state/run_design_values.h"
#include "project/sweep/state_sweep.h"
#include "project_states.h"
#include "report/report_geometry.h"
#include "report/report_page.h"
#include "report/report_pdf.h"
#include "report_fixture.h"

namespace terval::test {
namespace {

using Op = RecordingCanvas::Op;

// A square pad on clay after Calculate, with the check of `combination` ("" for none).
ProjectState checkedClayPad(const char* combination) {
    ProjectState st = makeState(MethodCode::TerzaghiSquare, Drainage::Undrained, {});
    RunSweep(st);
    st.LimitState.combination = combination;
    st.LimitState.action({ActionRow::PermanentStructural, ActionComponent::Vertical}) = "200";
    return st;
}

// The texts of each page, in drawing order.
std::vector<std::vector<Op>> pageTexts(const RecordingCanvas& c) {
    std::vector<std::vector<Op>> pages(1);
    for (const Op& op : c.ops) {
        if (op.kind == Op::NewPage) pages.emplace_back();
        if (op.kind == Op::Text) pages.back().push_back(op);
    }
    return pages;
}

TEST(PageNumbers, OnlyAReportOfMoreThanOnePageIsNumbered) {
    const struct {
        const char* combination;
        std::vector<QString> numbers;  // the last text of each page when numbered
    } cases[] = {{"", {}}, {"ntc2018", {"Pagina 1 di 2", "Pagina 2 di 2"}}};
    for (const auto& c : cases) {
        const ProjectState st = checkedClayPad(c.combination);
        LimitStateResult check;
        ReportInputs inputs = italianInputs();
        if (runProjectLimitStateCheck(st, check)) {
            inputs.limitState = &check;
        }
        RecordingCanvas canvas;
        ASSERT_TRUE(drawReportDocument(canvas, st, inputs, 5)) << c.combination;
        const auto pages = pageTexts(canvas);
        if (c.numbers.empty()) {
            ASSERT_EQ(pages.size(), 1u);
            for (const Op& op : pages[0]) EXPECT_FALSE(op.text.startsWith("Pagina"));
            continue;
        }
        ASSERT_EQ(pages.size(), c.numbers.size()) << c.combination;
        for (size_t i = 0; i < pages.size(); ++i) {
            const Op& number = pages[i].back();
            EXPECT_EQ(number.text, c.numbers[i]);
            // Right-aligned below the footer's box, in the printable area, the page's own state
            // unchanged for whatever follows.
            EXPECT_EQ(number.y, kPageNumberTop);
            EXPECT_GT(number.y, 14800 + 550);
            EXPECT_LT(number.x, kContentWidth);
            EXPECT_GT(number.x, kContentWidth / 2);
        }
    }
}

// Printed, the number is on its page: in the page's text, not cut off by the margin.
TEST(PageNumbers, ArePrintedOnTheirPages) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    const ProjectState st = checkedClayPad("ntc2018");
    LimitStateResult check;
    ReportInputs inputs = italianInputs();
    ASSERT_TRUE(runProjectLimitStateCheck(st, check));
    inputs.limitState = &check;
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    ASSERT_TRUE(writeReportPdf(path, st, inputs, 5, nullptr));
    for (int page : {1, 2}) {
        QProcess p;
        p.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), path, "-"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QString("Pagina %1 di 2").arg(page))) << page;
        EXPECT_FALSE(text.contains(QString("Pagina %1 di 2").arg(3 - page))) << page;
    }
}

}  // namespace
}  // namespace terval::test
