/*
 * Tests the print and preview commands through ScriptedPrompts, which supplies answers and records
 * every prompt shown, and through a CapturingCanvas that PrintOptions::canvasFor hands to the job
 * in place of a printer's canvas. ConfirmPrintTest drives ConfirmPrint (question, step, print
 * dialog) and previewReport (step, preview, optional print). It checks the outcome, the prompts in
 * order, the step left in printScaleY, which is also the next default, and the drawing operations
 * kept in Capture. The later tests call runPrintJob directly with prompt subclasses that inspect
 * or set the QPrinter. They cover the PDF fallback without printers, PDF files over failing
 * FileSteps, and the progress window.
 */
#include "report/print_command.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <cerrno>

#include "report/print_progress_window.h"
#include "report/report_page.h"
#include "report_fixture.h"
#include "scripted_prompts.h"

namespace terval::test {
namespace {

// The exact text of the step box, compared with what the prompts recorded.
const QString kPrompt = "SCALA ASSE Y (usare il punto per separare i decimali)";

// Keeps what the print job drew after the job has dropped its canvas.
struct Capture {
    // Copied from the canvas when it is destroyed, so it holds the last job's operations only.
    std::vector<RecordingCanvas::Op> ops;
    // Counts the canvases created, one for each job that got as far as drawing; 0 shows that
    // nothing was printed.
    int canvases = 0;
    // Handed to RecordingCanvas::failFrom; left at -1 where no drawing operation should fail.
    int failFrom = -1;
    // When set, the canvas is told to fail at sending, as a printer refusing the job would.
    bool sendingFails = false;
};

class CapturingCanvas : public RecordingCanvas {
  public:
    // Each new canvas counts itself and takes the failure settings before the job draws anything
    // on it.
    explicit CapturingCanvas(Capture& capture) : capture_(capture) {
        ++capture_.canvases;
        failFrom(capture_.failFrom);
        if (capture_.sendingFails) failSending();
    }
    // The job drops its canvas when it ends, so the operations are copied out here before they are
    // lost.
    ~CapturingCanvas() override { capture_.ops = ops; }

  private:
    Capture& capture_;
};

class ConfirmPrintTest : public ::testing::Test {
  protected:
    // The progress window is turned off, and every job gets a canvas that writes into this
    // fixture's capture.
    PrintOutcome run() {
        PrintOptions options;
        options.showProgressWindow = false;
        options.canvasFor = [this](QPrinter&) {
            return std::make_unique<CapturingCanvas>(capture);
        };
        // ConfirmPrint reads and updates printScaleY, which the tests check after each run.
        return ConfirmPrint(st, printScaleY, in, prompts, options);
    }
    PrintOutcome preview() {
        PrintOptions options;
        options.showProgressWindow = false;
        options.canvasFor = [this](QPrinter&) {
            return std::make_unique<CapturingCanvas>(capture);
        };
        return previewReport(st, printScaleY, in, prompts, options);
    }
    // The kinds of the prompts shown, in the order they appeared.
    std::vector<ScriptedPrompts::Shown::Kind> kinds() const {
        std::vector<ScriptedPrompts::Shown::Kind> all;
        for (const auto& s : prompts.shown) all.push_back(s.kind);
        return all;
    }
    // The default text of the last input box.
    QString lastDefault() const {
        for (auto it = prompts.shown.rbegin(); it != prompts.shown.rend(); ++it)
            if (it->kind == ScriptedPrompts::Shown::Input) return it->defaultText;
        return "<none>";
    }
    bool dialogShown() const {
        for (const auto& s : prompts.shown)
            if (s.kind == ScriptedPrompts::Shown::PrintDialog) return true;
        return false;
    }
    // Matches whole text operations exactly, spaces included, as the grid labels such as " 11 "
    // are drawn.
    bool drew(const QString& text) const {
        for (const auto& op : capture.ops)
            if (op.kind == RecordingCanvas::Op::Text && op.text == text) return true;
        return false;
    }

    // The existing comment gives the Qamm range that the step is counted over in these tests.
    ProjectState st = makeState(MethodCode::Meyerhof);  // QammMin 10, QammMax 20
    std::string printScaleY;  // the step as last typed, shared with the graph window
    ReportInputs in = italianInputs();
    ScriptedPrompts prompts;
    Capture capture;
};

TEST_F(ConfirmPrintTest, FirstPromptOffersOneAndPrintsTheWholePage) {
    // Yes to the question, "1" for the step, and OK in the print dialog.
    prompts.yesNoAnswers = {true};
    prompts.inputAnswers = {QString("1")};
    prompts.printAnswers = {true};
    EXPECT_EQ(run(), PrintOutcome::Printed);

    ASSERT_EQ(prompts.shown.size(), 3u);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Shown::Question);
    EXPECT_EQ(prompts.shown[0].text, "Inizio stampa Report + Grafico. Continuare?");
    EXPECT_EQ(prompts.shown[1].text, kPrompt);
    // With printScaleY empty, the step box offers "1".
    EXPECT_EQ(prompts.shown[1].defaultText, "1");
    EXPECT_EQ(prompts.shown[2].kind, ScriptedPrompts::Shown::PrintDialog);
    EXPECT_EQ(printScaleY, "1");

    // The sections in their order, then the end of the document.
    const QStringList order = {QString::fromUtf8(kReportCreditLine),
                               "   CALCOLO CAPACITA' PORTANTE: METODO DI MEYERHOF  ",
                               "GENERALITA' CANTIERE",
                               "PARAMETRI GEOTECNICI",
                               "VALORI CAPACITA' PORTANTE AMMISSIBILE (t/mq)",
                               "GEOMETRIA DELLA FONDAZIONE",
                               "DATI APPLICAZIONE CARICO",
                               "FORMULA DI MEYERHOF",
                               "GRAFICO VALORI CAPACITA' PORTANTE Qamm (t/mq)",
                               "SPAZIO RISERVATO DATI PERSONALI"};
    // Keeps only the first occurrence of each heading, so repeats later on the page do not upset
    // the order check.
    QStringList seen;
    for (const auto& op : capture.ops)
        if (op.kind == RecordingCanvas::Op::Text && order.contains(op.text) &&
            !seen.contains(op.text))
            seen << op.text;
    EXPECT_EQ(seen, order);
    ASSERT_FALSE(capture.ops.empty());
    // The job always closes the document, which the failure tests below also rely on.
    EXPECT_EQ(capture.ops.back().kind, RecordingCanvas::Op::EndDocument);
    EXPECT_TRUE(drew(" 11 ") && drew(" 19 "));  // step 1 over 10..20
}

using Kind = ScriptedPrompts::Shown::Kind;

TEST_F(ConfirmPrintTest, PreviewAsksOnlyForTheStepThenShowsThePage) {
    prompts.inputAnswers = {QString("1")};
    EXPECT_EQ(preview(), PrintOutcome::Previewed);
    // The preview asks no yes/no question: only the step box, then the preview itself.
    EXPECT_EQ(kinds(), (std::vector{Kind::Input, Kind::PrintPreview}));
    EXPECT_EQ(prompts.shown[0].text, kPrompt);
    EXPECT_EQ(printScaleY, "1");
    // A single canvas: the preview's drawing, with no print job behind it.
    EXPECT_EQ(capture.canvases, 1);
    ASSERT_FALSE(capture.ops.empty());
    EXPECT_EQ(capture.ops.back().kind, RecordingCanvas::Op::EndDocument);
    EXPECT_TRUE(drew(" 11 ") && drew(" 19 "));  // step 1 over 10..20
}

// "Stampa..." in the preview is the print job of STAMPA, without asking again.
TEST_F(ConfirmPrintTest, PrintingFromThePreviewRunsThePrintJob) {
    struct Case {
        const char* name;
        bool printInDialog;
        PrintOutcome outcome;
        int canvases;
    };
    // Printing from the preview makes a second canvas for the print job; cancelling its dialog
    // leaves only the preview's canvas.
    const Case cases[] = {{"printed", true, PrintOutcome::Printed, 2},
                          {"cancelled in the print dialog", false, PrintOutcome::Cancelled, 1}};
    for (const Case& c : cases) {
        prompts = ScriptedPrompts();
        capture = Capture();
        prompts.inputAnswers = {QString("2")};
        // True stands for choosing "Stampa..." in the preview, which goes straight to the print
        // dialog without a new step box.
        prompts.previewAnswers = {true};
        prompts.printAnswers = {c.printInDialog};
        EXPECT_EQ(preview(), c.outcome) << c.name;
        EXPECT_EQ(kinds(), (std::vector{Kind::Input, Kind::PrintPreview, Kind::PrintDialog}))
            << c.name;
        EXPECT_EQ(capture.canvases, c.canvases) << c.name;
    }
}

TEST_F(ConfirmPrintTest, PreviewEndsWhereThePromptsEndIt) {
    // "0" is refused at the step; the nullopt that follows cancels the box; neither run reaches
    // the preview or creates a canvas.
    prompts.inputAnswers = {QString("0")};
    EXPECT_EQ(preview(), PrintOutcome::RefusedStep);
    prompts.inputAnswers = {std::nullopt};
    EXPECT_EQ(preview(), PrintOutcome::NoStep);
    for (const auto& s : prompts.shown) EXPECT_NE(s.kind, Kind::PrintPreview);
    EXPECT_EQ(capture.canvases, 0);
}

TEST_F(ConfirmPrintTest, AFailingOperationInThePreviewIsReported) {
    // Drawing fails from operation 5 onward, yet the preview still ends the document and reports
    // the stop.
    capture.failFrom = 5;
    prompts.inputAnswers = {QString("1")};
    EXPECT_EQ(preview(), PrintOutcome::Failed);
    ASSERT_FALSE(capture.ops.empty());
    EXPECT_EQ(capture.ops.back().kind, RecordingCanvas::Op::EndDocument);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Stampa interrotta: il report non è stato stampato per intero"});
}

TEST_F(ConfirmPrintTest, NoAtTheQuestionDoesNothing) {
    // No yes/no answer is scripted, so the question is declined and it is the only prompt shown.
    EXPECT_EQ(run(), PrintOutcome::Declined);
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(printScaleY.empty());
    EXPECT_EQ(capture.canvases, 0);
}

TEST_F(ConfirmPrintTest, RefusedAnswersPrintNothingAndTheNextPromptOffersOne) {
    // Zero, a negative number, text and exponent notation are all refused.
    for (const char* answer : {"0", "-2", "abc", "1e3"}) {
        prompts.clear();
        // The refused box offers "2" as its default; the refusal then empties printScaleY, so the
        // next box falls back to "1".
        printScaleY = "2";
        prompts.yesNoAnswers = {true};
        prompts.inputAnswers = {QString(answer)};
        EXPECT_EQ(run(), PrintOutcome::RefusedStep) << answer;
        EXPECT_EQ(lastDefault(), "2");
        EXPECT_EQ(prompts.beeps(), 1) << answer;
        EXPECT_EQ(prompts.messages(), QStringList{"VALORE NON CONSENTITO"});
        EXPECT_EQ(prompts.shown.back().icon, MessageIcon::Critical);
        EXPECT_FALSE(dialogShown());
        EXPECT_TRUE(printScaleY.empty());

        prompts.clear();
        prompts.yesNoAnswers = {true};
        // No step answer is scripted, so this run only records the default the box offers.
        EXPECT_EQ(run(), PrintOutcome::NoStep);  // cancelled: only to see the default
        EXPECT_EQ(lastDefault(), "1") << answer;
    }
    EXPECT_EQ(capture.canvases, 0);
}

TEST_F(ConfirmPrintTest, EmptyAnswerOrCancelEndsQuietly) {
    // An empty answer and a cancelled box both end with NoStep, without beep or message.
    for (std::optional<QString> answer : {std::optional<QString>(""), std::optional<QString>()}) {
        prompts.clear();
        prompts.yesNoAnswers = {true};
        prompts.inputAnswers = {answer};
        EXPECT_EQ(run(), PrintOutcome::NoStep);
        EXPECT_EQ(prompts.shown.size(), 2u);
        EXPECT_EQ(prompts.beeps(), 0);
        EXPECT_TRUE(printScaleY.empty());
    }
    EXPECT_EQ(capture.canvases, 0);
}

// A comma is refused as the single-value boxes refuse it: "1,5" once printed with a step of 1.
TEST_F(ConfirmPrintTest, ACommaInTheStepIsRefusedAsInTheBoxes) {
    for (const char* answer : {"1,5", "2,5", "0,5"}) {
        prompts.clear();
        printScaleY = "2";
        prompts.yesNoAnswers = {true};
        prompts.inputAnswers = {QString(answer)};
        EXPECT_EQ(run(), PrintOutcome::RefusedStep) << answer;
        EXPECT_EQ(prompts.beeps(), 1) << answer;
        // The comma gets its own message, with an Information icon rather than Critical.
        EXPECT_EQ(prompts.messages(), QStringList{"Usare il punto per separare i decimali"});
        EXPECT_EQ(prompts.shown.back().icon, MessageIcon::Information);
        EXPECT_FALSE(dialogShown());
        EXPECT_TRUE(printScaleY.empty());
    }
    EXPECT_EQ(capture.canvases, 0);
}

TEST_F(ConfirmPrintTest, ThePointIsTheDecimalSeparatorOfTheStep) {
    prompts.yesNoAnswers = {true};
    prompts.inputAnswers = {QString("0.5")};
    prompts.printAnswers = {true};
    EXPECT_EQ(run(), PrintOutcome::Printed);
    // A step of 0.5 from 10 gives the label 10,5 in Italian format; 10,25 would mean a finer step
    // had been used.
    EXPECT_TRUE(drew(" 10,5 "));
    EXPECT_FALSE(drew(" 10,25 "));
    EXPECT_EQ(printScaleY, "0.5");  // the next default, here and in the graph window
}

TEST_F(ConfirmPrintTest, TooFineAStepIsRefused) {
    prompts.yesNoAnswers = {true};
    prompts.inputAnswers = {QString("0.001")};  // 10000 grid lines over 10..20
    // A step that would need too many grid lines gets the same message as zero or negative steps.
    EXPECT_EQ(run(), PrintOutcome::RefusedStep);
    EXPECT_EQ(prompts.messages(), QStringList{"VALORE NON CONSENTITO"});
    EXPECT_TRUE(printScaleY.empty());
}

TEST_F(ConfirmPrintTest, CancelInThePrintDialogPrintsNothing) {
    printScaleY = "2.5";  // typed last in the graph window
    prompts.yesNoAnswers = {true};
    prompts.inputAnswers = {QString("2.5")};
    prompts.printAnswers = {false};
    EXPECT_EQ(run(), PrintOutcome::Cancelled);
    // The box offered the step last typed in the graph window, read from printScaleY.
    EXPECT_EQ(lastDefault(), "2.5");
    EXPECT_TRUE(dialogShown());
    // Cancelling the dialog happens before the job asks for a canvas, so none is created.
    EXPECT_EQ(capture.canvases, 0);
}

// A job that stops part way ends the document with what was drawn, and says that it stopped.
TEST_F(ConfirmPrintTest, AFailingJobEndsTheDocumentAndSaysSo) {
    const struct {
        const char* name;
        int failFrom;
        bool sendingFails;
        size_t ops;
    } cases[] = {{"a drawing operation fails", 10, false, 11u},
                 {"the printer refuses the job", -1, true, 0u}};
    for (const auto& c : cases) {
        prompts = ScriptedPrompts();
        capture = Capture();
        capture.failFrom = c.failFrom;
        capture.sendingFails = c.sendingFails;
        prompts.yesNoAnswers = {true};
        prompts.inputAnswers = {QString("1")};
        prompts.printAnswers = {true};
        EXPECT_EQ(run(), PrintOutcome::Failed) << c.name;
        // The count is checked only for the drawing failure; a refused job's operation count is
        // not fixed here.
        if (c.ops > 0) {
            EXPECT_EQ(capture.ops.size(), c.ops) << c.name;
        }
        ASSERT_FALSE(capture.ops.empty()) << c.name;
        EXPECT_EQ(capture.ops.back().kind, RecordingCanvas::Op::EndDocument) << c.name;
        EXPECT_EQ(prompts.messages(),
                  QStringList{"Stampa interrotta: il report non è stato stampato per intero"})
            << c.name;
    }
}

// Looks for the progress window while the print dialog is up.
class WatchingPrompts : public ScriptedPrompts {
  public:
    // The dialog is shown while the progress window is up, so this scan sees it; the window's
    // title and background are kept, then the scripted answer is given.
    bool printDialog(QPrinter& printer) override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PrintProgressWindow*>(w); p && p->isVisible())
                progressCaption = p->windowTitle(),
                background = p->palette().color(QPalette::Window);
        return ScriptedPrompts::printDialog(printer);
    }
    QString progressCaption;
    QColor background;
};

// Keeps what the print dialog was offered.
class DialogPrompts : public ScriptedPrompts {
  public:
    // Records the output format and file name that the job set on the printer before showing the
    // dialog.
    bool printDialog(QPrinter& printer) override {
        format = printer.outputFormat();
        fileName = printer.outputFileName();
        return ScriptedPrompts::printDialog(printer);
    }
    QPrinter::OutputFormat format = QPrinter::NativeFormat;
    QString fileName;
};

TEST(PrintDialog, WithoutPrintersItOffersAPdfFile) {
    // Without printers the job prepares a PDF file; where a printer exists the dialog would start
    // from it instead, so the test skips.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    DialogPrompts prompts;
    // No dialog answer is scripted, so the dialog is cancelled after the printer has been
    // inspected.
    EXPECT_EQ(runPrintJob(makeState(MethodCode::Vesic), italianInputs(), prompts, 1,
                          PrintOptions{false, {}}),
              PrintOutcome::Cancelled);
    EXPECT_EQ(prompts.format, QPrinter::PdfFormat);
    // The PDF file offered is "Report Terval.pdf" in the home folder.
    EXPECT_EQ(prompts.fileName, QDir::home().filePath("Report Terval.pdf"));
}

// "Print to File (PDF)" chosen in the dialog, with the file named.
class PdfFilePrompts : public ScriptedPrompts {
  public:
    explicit PdfFilePrompts(QString path) : path_(std::move(path)) {}
    // Stands for choosing print to PDF in the dialog: it sets PDF output to the given path and
    // accepts.
    bool printDialog(QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        return true;
    }

  private:
    QString path_;
};

// Every write fails, as on a full disk.
class FullDisk : public FileSteps {
  public:
    // Fails every write with ENOSPC, so not even part of the new file can be written.
    qint64 write(int, const char*, qint64) override {
        errno = ENOSPC;
        return -1;
    }
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

TEST(PrintToPdfFile, WritesTheWholeFileOrKeepsTheOldOneAndSaysSo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The earlier content that the failed write must leave untouched.
        old.write("vecchio");
    }
    FullDisk fullDisk;
    // The FileSteps pointer routes the job's file writes through FullDisk.
    PrintOptions options{false, {}, &fullDisk};
    PdfFilePrompts prompts(path);
    EXPECT_EQ(runPrintJob(makeState(MethodCode::Vesic), italianInputs(), prompts, 1, options),
              PrintOutcome::NotWritten);
    EXPECT_EQ(fileBytes(path), "vecchio");
    EXPECT_EQ(prompts.messages(), QStringList{"Errore durante la scrittura del file PDF " + path +
                                              ": " + systemReason(ENOSPC)});
    // Write errors are shown with the Exclamation icon.
    EXPECT_EQ(prompts.shown.back().icon, MessageIcon::Exclamation);

    // With the real file steps, a missing folder fails at creating the file, with ENOENT.
    const QString missingFolder = dir.filePath("manca/report.pdf");
    PdfFilePrompts elsewhere(missingFolder);
    EXPECT_EQ(runPrintJob(makeState(MethodCode::Vesic), italianInputs(), elsewhere, 1,
                          PrintOptions{false, {}}),
              PrintOutcome::NotWritten);
    EXPECT_EQ(elsewhere.messages(), QStringList{"Errore durante la scrittura del file PDF " +
                                                missingFolder + ": " + systemReason(ENOENT)});

    // A job with normal writes replaces "vecchio" with a complete PDF and shows no message.
    PdfFilePrompts written(path);
    EXPECT_EQ(runPrintJob(makeState(MethodCode::Vesic), italianInputs(), written, 1,
                          PrintOptions{false, {}}),
              PrintOutcome::Printed);
    const QByteArray pdf = fileBytes(path);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The header and the end-of-file marker show that the file was written to its end.
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(written.messages(), QStringList{});
    // Hidden files are listed too, so the writes leave nothing beside the report.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

TEST(PrintProgress, ShownDuringTheJobAndGoneAfterIt) {
    ProjectState st = makeState(MethodCode::Vesic);
    WatchingPrompts prompts;
    // The dialog is cancelled, but the window's title and colour were already recorded while it
    // was open.
    prompts.printAnswers = {false};
    EXPECT_EQ(runPrintJob(st, italianInputs(), prompts, 1), PrintOutcome::Cancelled);
    EXPECT_EQ(prompts.progressCaption, "ATTENDERE LA CONCLUSIONE DELLA STAMPA");
    EXPECT_EQ(prompts.background, QColor(0, 0, 128));
    // The window must be destroyed after the job, not only hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<PrintProgressWindow*>(w), nullptr);
}

}  // namespace
}  // namespace terval::test
