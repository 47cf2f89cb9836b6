/*
 * Checks the PDF report end to end. A one-layer Vesic state is swept by RunSweep, written by
 * writeReportPdf, exported through exportReportPdf or drawn by previewReport, and each resulting
 * file is read back as text with the external pdftotext tool. The export and preview tests compare
 * their text with a file written directly with a step of 5, so all three paths must give the same
 * page. Tests that need pdftotext skip when it is not on the PATH. The failure tests check the
 * error text built from systemReason, and check that a failed write leaves the earlier report and
 * no other file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>

#include "common/number_text.h"
#include "project/sweep/state_sweep.h"
#include "report/print_command.h"
#include "report/report_pdf.h"
#include "report_fixture.h"
#include "scripted_prompts.h"

namespace terval::test {
namespace {

// A drained Vesic calculation on one layer, swept by the engine.
ProjectState sweptState() {
    // The six strings go to makeState as they stand; the fields set below override its layer and
    // geometry, and all of them must be in place before RunSweep reads the state.
    ProjectState st = makeState(MethodCode::Vesic, {"100", "300", "50", "50", "150", "50"});
    st.LayerCount = 1;
    // These layer values match the row typed in siteInputs ("1,5", "30", "1,9"), where the Italian
    // comma is used.
    st.Layers[0] = {kUnbounded, 1.5, 30, 1.9};
    // Stored times ten: 30 reaches the report as "Fattore di sicurezza (F): 3", which
    // HoldsTheExpectedTexts looks for.
    st.SafetyFactorX10 = 30;
    st.LengthL = 10;
    // Printed as "INCLINAZIONE BASE FONDAZIONE 3" in the expected texts below.
    st.BaseTiltAngle = 3;
    // RunSweep fills st.Result, whose QammGrid the tests read back as formatted numbers.
    RunSweep(st);
    return st;
}

// Starts from italianInputs and names the client, site and locality; the accented locality is
// built with fromUtf8 so that the same string can be searched for in the extracted text.
ReportInputs siteInputs() {
    ReportInputs in = italianInputs();
    in.client = "Rossi Costruzioni";
    in.site = "Magazzino";
    in.locality = QString::fromUtf8("Città di Castello");
    in.layers[0] = {"0", "", "1,5", "30", "1,9"};
    return in;
}

// Passes the extra options, the file and "-" so that pdftotext prints to standard output, then
// waits up to 30 seconds and returns whatever was read, which is empty if the tool never started.
QString pdfText(const QString& pdf, const QStringList& extra = {}) {
    QProcess p;
    p.start("pdftotext", extra + QStringList{pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ReportPdf, HoldsTheExpectedTexts) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    ProjectState st = sweptState();
    // A zero first cell would mean the sweep produced nothing, and the Qamm values formatted below
    // would prove nothing.
    ASSERT_GT(st.Result.Grids.QammGrid.at(0, 0), 0.0f);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    QString error;
    ASSERT_TRUE(writeReportPdf(path, st, siteInputs(), 5, &error)) << error.toStdString();

    // -layout keeps each line's words in their physical order, so phrases such as "D = m 1,5" come
    // out as one string.
    const QString text = pdfText(path, {"-layout"});
    // With the Italian locale the "0.##" picture gives a comma and at most two decimals, as the
    // report prints Qamm.
    const QLocale it(QLocale::Italian, QLocale::Italy);
    for (const QString& expected :
         {QString("CALCOLO CAPACITA' PORTANTE: METODO DI VESIC"), QString("Rossi Costruzioni"),
          QString::fromUtf8("Città di Castello"), QString("Fattore di sicurezza (F): 3"),
          QString("FORMULA DI VESIC"), QString("INCLINAZIONE BASE FONDAZIONE 3"),
          QString::fromUtf8("φ"), QString::fromUtf8("γ"), QString("indefinito"),
          QString("SPAZIO RISERVATO DATI PERSONALI"), QString("D = m 1,5"),
          formatPicture(st.Result.Grids.QammGrid.at(0, 0), "0.##", it),
          formatPicture(st.Result.Grids.QammGrid.at(4, 2), "0.##", it)})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

// "Esporta PDF..." asks as STAMPA does, then writes the page of terval-batch --pdf.
TEST(ReportPdf, ExportAsksLikePrintAndWritesTheBatchPage) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    ProjectState st = sweptState();
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    std::string printScaleY;
    prompts.inputAnswers = {QString("5")};
    prompts.fileNames = {dir.filePath("export.pdf")};
    // ScriptedPrompts answers the step box with "5", which is stored in printScaleY, and then the
    // file dialog with export.pdf; no yes/no question is asked.
    EXPECT_EQ(exportReportPdf(st, printScaleY, siteInputs(), prompts), PrintOutcome::Printed);
    ASSERT_EQ(prompts.shown.size(), 2u);  // the step, then the file: no question
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Shown::Input);
    // The filter is a description|pattern pair, as the file dialog receives it.
    EXPECT_EQ(prompts.shown[1].text, "File PDF (*.pdf)|*.pdf|");
    EXPECT_EQ(printScaleY, "5");
    QString error;
    // Written directly with the same step of 5, so equal extracted texts show that the export
    // draws exactly this page.
    ASSERT_TRUE(writeReportPdf(dir.filePath("batch.pdf"), st, siteInputs(), 5, &error));
    const QString text = pdfText(dir.filePath("export.pdf"), {"-layout"});
    EXPECT_TRUE(text.contains("FORMULA DI VESIC"));
    EXPECT_TRUE(text.contains("Rossi Costruzioni"));
    EXPECT_EQ(text, pdfText(dir.filePath("batch.pdf"), {"-layout"}));

    // Annulla at the step, a cancelled dialog, a file that cannot be written.
    prompts = ScriptedPrompts();
    // A nullopt answer is a cancelled step box, which ends the export before any file dialog.
    prompts.inputAnswers = {std::nullopt};
    EXPECT_EQ(exportReportPdf(st, printScaleY, siteInputs(), prompts), PrintOutcome::NoStep);
    // The file names are left empty from the previous script, so the dialog returns no file and
    // the export reports Cancelled.
    prompts.inputAnswers = {QString("5")};
    EXPECT_EQ(exportReportPdf(st, printScaleY, siteInputs(), prompts), PrintOutcome::Cancelled);
    prompts = ScriptedPrompts();
    prompts.inputAnswers = {QString("5")};
    // The folder "manca" does not exist, so the write fails with ENOENT and the reason is shown as
    // a message.
    prompts.fileNames = {dir.filePath("manca/r.pdf")};
    EXPECT_EQ(exportReportPdf(st, printScaleY, siteInputs(), prompts), PrintOutcome::NotWritten);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Errore durante la scrittura del file PDF " +
                          dir.filePath("manca/r.pdf") + ": " + systemReason(ENOENT)});
}

// The preview draws on its printer through the print job's canvas: on a PDF printer, the page of
// terval-batch --pdf.
TEST(ReportPdf, PreviewDrawsTheBatchPage) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    ProjectState st = sweptState();
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    std::string printScaleY;
    prompts.inputAnswers = {QString("5")};
    // The preview hook receives the printer and the painting callback; pointing the printer at a
    // PDF file before calling paint turns the preview's drawing into a file that can be compared.
    prompts.onPreview = [&](QPrinter& printer, const PrinterPainter& paint) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("preview.pdf"));
        paint(printer);
    };
    EXPECT_EQ(previewReport(st, printScaleY, siteInputs(), prompts), PrintOutcome::Previewed);
    QString error;
    ASSERT_TRUE(writeReportPdf(dir.filePath("batch.pdf"), st, siteInputs(), 5, &error));
    const QString text = pdfText(dir.filePath("preview.pdf"), {"-layout"});
    EXPECT_TRUE(text.contains("FORMULA DI VESIC"));
    EXPECT_EQ(text, pdfText(dir.filePath("batch.pdf"), {"-layout"}));
}

TEST(ReportPdf, PageOriginIsCentredOnTheSheet) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    ProjectState st = sweptState();
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    ASSERT_TRUE(writeReportPdf(path, st, siteInputs(), 5, nullptr));

    // "Committente" starts at x = 100 twips; x = 0 lies (P - W)/2 from the sheet's edge.
    const QString boxes = pdfText(path, {"-bbox"});
    // -bbox gives each word with its box in points; the groups capture xMin, yMin and yMax of
    // "Committente".
    const QRegularExpression word(
        "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Committente<");
    const auto match = word.match(boxes);
    ASSERT_TRUE(match.hasMatch());
    // An A4 sheet is 595.28 points wide, at 20 twips per point.
    const double sheetTwips = 595.28 * 20;
    // The word's left edge is expected at the centred origin plus 100 twips, converted back to
    // points, within half a point.
    EXPECT_NEAR(match.captured(1).toDouble(), ((sheetTwips - W) / 2 + 100) / 20, 0.5);
    // Its line ends at y = 1100 twips below the origin, 250 twips under an 18 pt margin.
    EXPECT_NEAR(match.captured(3).toDouble(), 18 + (250 + 1100) / 20.0, 2.0);
}

TEST(ReportPdf, RefusedStepOrUnwritableFile) {
    ProjectState st = sweptState();
    QString error;
    QTemporaryDir dir;
    // A step of 0 is refused before any output, with the same message as the step box, and no file
    // is created.
    EXPECT_FALSE(writeReportPdf(dir.filePath("a.pdf"), st, siteInputs(), 0, &error));
    EXPECT_EQ(error, "VALORE NON CONSENTITO");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a.pdf")));

    const QString unwritable = dir.filePath("missing/dir/report.pdf");
    // A valid step of 1 into a missing folder reaches the write, which fails with ENOENT.
    EXPECT_FALSE(writeReportPdf(unwritable, st, siteInputs(), 1, &error));
    EXPECT_EQ(error, "Errore durante la scrittura del file PDF " + unwritable + ": " +
                         systemReason(ENOENT));
}

// Part of the file written, then the disk is full: the old report stays as it was.
class DiskFullAfterHalf : public FileSteps {
  public:
    // The first call writes only half of the bytes asked for, a short write, and every later call
    // fails with ENOSPC; the writer must go on after the short write for the second call to
    // happen.
    qint64 write(int fd, const char* data, qint64 size) override {
        if (++calls == 1) return FileSteps::write(fd, data, size / 2);
        errno = ENOSPC;
        return -1;
    }
    int calls = 0;
};

TEST(ReportPdf, AFullDiskLeavesTheOldReport) {
    ProjectState st = sweptState();
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    // The first report, written with step 1 and normal file steps, is kept as the bytes that must
    // survive.
    ASSERT_TRUE(writeReportPdf(path, st, siteInputs(), 1, nullptr));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();

    DiskFullAfterHalf steps;
    QString error;
    EXPECT_FALSE(writeReportPdf(path, st, siteInputs(), 5, &error, steps));
    // Two calls: the short write, then the retry of the rest, which fails and stops the writing.
    EXPECT_EQ(steps.calls, 2);
    EXPECT_EQ(error,
              "Errore durante la scrittura del file PDF " + path + ": " + systemReason(ENOSPC));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // Hidden files are listed too, so no partial or extra file may remain beside report.pdf.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

}  // namespace
}  // namespace terval::test
