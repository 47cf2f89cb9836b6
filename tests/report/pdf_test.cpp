#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/number_text.h"
#include "engine/sweep.h"
#include "report/report_pdf.h"
#include "report_fixture.h"

namespace terval::test {
namespace {

// A drained Vesic calculation on one layer, swept by the engine.
ProjectState SweptState() {
    ProjectState st = MakeState(MethodCode::Vesic, {100, 300, 50, 50, 150, 50});
    st.LayerCount = 1;
    st.Layers[0] = {kUnbounded, 1.5, 30, 1.9};
    st.SafetyFactorX10 = 30;
    st.LengthL = 10;
    st.BaseTiltAngle = 3;
    RunSweep(st);
    return st;
}

ReportInputs SiteInputs() {
    ReportInputs in = ItalianInputs();
    in.client = "Rossi Costruzioni";
    in.site = "Magazzino";
    in.locality = QString::fromUtf8("Città di Castello");
    in.layers[0] = {"0", "", "1,5", "30", "1,9"};
    return in;
}

QString PdfText(const QString& pdf, const QStringList& extra = {}) {
    QProcess p;
    p.start("pdftotext", extra + QStringList{pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ReportPdf, HoldsTheExpectedTexts) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    ProjectState st = SweptState();
    ASSERT_GT(st.Grids.QammGrid.at(0, 0), 0.0f);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    QString error;
    ASSERT_TRUE(WriteReportPdf(path, st, SiteInputs(), 5, &error)) << error.toStdString();

    const QString text = PdfText(path, {"-layout"});
    const QLocale it(QLocale::Italian, QLocale::Italy);
    for (const QString& expected :
         {QString("CALCOLO CAPACITA' PORTANTE: METODO DI VESIC"), QString("Rossi Costruzioni"),
          QString::fromUtf8("Città di Castello"), QString("Fattore di sicurezza (F): 3"),
          QString("FORMULA DI VESIC"), QString("INCLINAZIONE BASE FONDAZIONE 3"),
          QString::fromUtf8("φ"), QString::fromUtf8("γ"), QString("indefinito"),
          QString("SPAZIO RISERVATO DATI PERSONALI"), QString("D = m 1,5"),
          formatPicture(st.Grids.QammGrid.at(0, 0), "0.##", it),
          formatPicture(st.Grids.QammGrid.at(4, 2), "0.##", it)})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

TEST(ReportPdf, PageOriginIsCentredOnTheSheet) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    ProjectState st = SweptState();
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    ASSERT_TRUE(WriteReportPdf(path, st, SiteInputs(), 5, nullptr));

    // "Committente" starts at x = 100 twips; x = 0 lies (P - W)/2 from the sheet's edge.
    const QString boxes = PdfText(path, {"-bbox"});
    const QRegularExpression word(
        "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Committente<");
    const auto match = word.match(boxes);
    ASSERT_TRUE(match.hasMatch());
    const double sheetTwips = 595.28 * 20;
    EXPECT_NEAR(match.captured(1).toDouble(), ((sheetTwips - W) / 2 + 100) / 20, 0.5);
    // Its line ends at y = 1100 twips below the origin, 250 twips under an 18 pt margin.
    EXPECT_NEAR(match.captured(3).toDouble(), 18 + (250 + 1100) / 20.0, 2.0);
}

TEST(ReportPdf, RefusedStepOrUnwritableFile) {
    ProjectState st = SweptState();
    QString error;
    QTemporaryDir dir;
    EXPECT_FALSE(WriteReportPdf(dir.filePath("a.pdf"), st, SiteInputs(), 0, &error));
    EXPECT_EQ(error, "VALORE NON CONSENTITO");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a.pdf")));

    const QString unwritable = dir.filePath("missing/dir/report.pdf");
    EXPECT_FALSE(WriteReportPdf(unwritable, st, SiteInputs(), 1, &error));
    EXPECT_TRUE(error.contains(unwritable));
}

}  // namespace
}  // namespace terval::test
