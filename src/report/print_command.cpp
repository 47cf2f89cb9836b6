/*
 * Runs the report's print commands. STAMPA, the PDF export and the print preview all start with
 * confirmReportStep, which asks the optional question and reads the vertical axis step. STAMPA and
 * printing from the preview then go through runPrintJob. runPrintJob opens the print dialog, then
 * either renders a PDF in memory and replaces the chosen file, or draws on a canvas from canvasOn.
 * Each prompt rewrites printScaleY with the text typed, and a refused step clears it. Every path
 * returns the PrintOutcome of the point where it stopped.
 */
#include "report/print_command.h"

#include <QApplication>
#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <variant>

#include "common/axis_step.h"
#include "common/single_value.h"
#include "common/titles.h"
#include "report/print_progress_window.h"
#include "report/qt_page_canvas.h"
#include "report/report_graph.h"
#include "report/report_page.h"

namespace terval {

namespace {

const QString kQuestion = QStringLiteral("Inizio stampa Report + Grafico. Continuare?");
const QString kStepPrompt = QString::fromUtf8(kAxisStepPrompt);
const QString kRefused = QString::fromUtf8(kAxisStepRefused);

PrintOutcome printToPdfFile(const QPrinter& printer, const ProjectState& state,
                            const ReportInputs& inputs, UserPrompts& prompts, double stepY,
                            const PrintOptions& options) {
    // reportPdfBytes sets complete to tell whether every drawing operation succeeded; the failure
    // outcome below depends on it.
    bool complete = false;
    const QByteArray pdf =
        reportPdfBytes(printer.pageLayout(), printer.resolution(), state, inputs, stepY, complete);
    QString error;
    QString warning;
    // options.fileSteps, when set, stands in for the system's file steps. On false the error is
    // shown, and the outcome is NotWritten if the drawing was complete and Failed otherwise.
    if (!replaceWithReport(printer.outputFileName(), pdf, complete,
                           options.fileSteps ? *options.fileSteps : systemFileSteps(), &error,
                           &warning)) {
        prompts.message(error, MessageIcon::Exclamation);
        return complete ? PrintOutcome::NotWritten : PrintOutcome::Failed;
    }
    // A warning does not change the outcome: the file was written, so the result is still Printed.
    if (!warning.isEmpty()) prompts.message(warning, MessageIcon::Exclamation);
    return PrintOutcome::Printed;
}

}  // namespace

void setUpReportPrinter(QPrinter& printer) {
    printer.setDocName(QString::fromUtf8(kReportDocumentName));
    printer.setCreator(QString::fromUtf8(kProgramNameVersion));
    printer.setFullPage(false);
    printer.setPageLayout(reportPageLayout());
}

namespace {

// Whether a command asks "Inizio stampa..." before the step: only STAMPA, which sends paper;
// the preview and the export are undone by closing them.
enum class Question { Ask, Skip };

// The question and the axis-step prompt that every way out of the report starts with: the step,
// or how the command ended.
std::variant<double, PrintOutcome> confirmReportStep(const ProjectState& state,
                                                     std::string& printScaleY,
                                                     const ReportInputs& inputs,
                                                     UserPrompts& prompts, Question question) {
    // Only STAMPA asks the question; a No returns before any prompt and leaves printScaleY
    // untouched.
    if (question == Question::Ask && !prompts.askYesNo(kQuestion)) return PrintOutcome::Declined;
    // An empty record makes the prompt's default "1".
    if (printScaleY.empty()) printScaleY = std::string(1, '1');
    const std::optional<QString> answer =
        prompts.inputBox(kStepPrompt, QString::fromStdString(printScaleY));
    // Cancel gives no value and reads as empty text, so it ends as NoStep like an empty answer,
    // and the record becomes empty either way.
    const QString text = answer.value_or(QString());
    printScaleY = text.toStdString();
    if (text.isEmpty()) return PrintOutcome::NoStep;

    const AxisStep read = axisStepOf(text, inputs.locale);
    // Refused when no step could be read or the step is not allowed for this project. When the
    // reading flagged a comma, the decimal-point hint is shown instead of the refusal message.
    if (!read.step || !stepAllowed(state, *read.step)) {
        prompts.beep();
        if (read.comma)
            prompts.message(QString::fromUtf8(kPointForDecimals), MessageIcon::Information);
        else
            prompts.message(kRefused, MessageIcon::Critical);
        // A refused text is not kept as the next prompt's default.
        printScaleY.clear();
        return PrintOutcome::RefusedStep;
    }
    return *read.step;
}

}  // namespace

PrintOutcome ConfirmPrint(const ProjectState& state, std::string& printScaleY,
                          const ReportInputs& inputs, UserPrompts& prompts,
                          const PrintOptions& options) {
    const auto step = confirmReportStep(state, printScaleY, inputs, prompts, Question::Ask);
    // get_if is non-null only when the prompt ended the command; otherwise the variant holds the
    // step.
    if (const auto* ended = std::get_if<PrintOutcome>(&step)) return *ended;
    return runPrintJob(state, inputs, prompts, std::get<double>(step), options);
}

PrintOutcome exportReportPdf(const ProjectState& state, std::string& printScaleY,
                             const ReportInputs& inputs, UserPrompts& prompts, FileSteps& steps) {
    const auto step = confirmReportStep(state, printScaleY, inputs, prompts, Question::Skip);
    if (const auto* ended = std::get_if<PrintOutcome>(&step)) return *ended;
    // The export has no print dialog; an empty path from the save dialog counts as a cancel.
    const QString path = prompts.saveFileName(QString::fromLatin1(kPdfFileFilter));
    if (path.isEmpty()) return PrintOutcome::Cancelled;
    // Busy is cleared before either message, so it covers only the writing.
    prompts.setBusy(true);
    QString error;
    QString warning;
    const bool written =
        writeReportPdf(path, state, inputs, std::get<double>(step), &error, steps, &warning);
    prompts.setBusy(false);
    if (!written) {
        prompts.message(error, MessageIcon::Exclamation);
        return PrintOutcome::NotWritten;
    }
    if (!warning.isEmpty()) prompts.message(warning, MessageIcon::Exclamation);
    return PrintOutcome::Printed;
}

namespace {

std::unique_ptr<PageCanvas> canvasOn(QPrinter& printer, const PrintOptions& options) {
    // A factory in the options takes the place of the default QtPageCanvas, which is built at the
    // printer's resolution and full-page setting.
    if (options.canvasFor) return options.canvasFor(printer);
    return std::make_unique<QtPageCanvas>(printer, printer.resolution(), printer.fullPage());
}

}  // namespace

PrintOutcome previewReport(const ProjectState& state, std::string& printScaleY,
                           const ReportInputs& inputs, UserPrompts& prompts,
                           const PrintOptions& options) {
    const auto step = confirmReportStep(state, printScaleY, inputs, prompts, Question::Skip);
    if (const auto* ended = std::get_if<PrintOutcome>(&step)) return *ended;
    const double stepY = std::get<double>(step);

    QPrinter printer(QPrinter::HighResolution);
    setUpReportPrinter(printer);
    // complete starts true and, once the drawing callback sets it false, stays false.
    bool complete = true;
    const bool print = prompts.printPreview(printer, [&](QPrinter& target) {
        std::unique_ptr<PageCanvas> canvas = canvasOn(target, options);
        if (!drawReportDocument(*canvas, state, inputs, stepY)) complete = false;
    });
    // Printing from the preview starts a new print job with its own dialog; the preview's complete
    // flag is not consulted on that path.
    if (print) return runPrintJob(state, inputs, prompts, stepY, options);
    if (!complete) {
        prompts.message(QString::fromUtf8(kPrintInterruptedMessage), MessageIcon::Exclamation);
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Previewed;
}

PrintOutcome runPrintJob(const ProjectState& state, const ReportInputs& inputs,
                         UserPrompts& prompts, double stepY, const PrintOptions& options) {
    std::unique_ptr<PrintProgressWindow> progress;
    // The window is a widget, so it is created only under a QApplication; qobject_cast gives null
    // for a plain QCoreApplication.
    if (options.showProgressWindow && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        progress = std::make_unique<PrintProgressWindow>();
        progress->show();
        progress->repaint();
    }

    QPrinter printer(QPrinter::HighResolution);
    setUpReportPrinter(printer);
    // Without any printer the dialog offers only "Print to File (PDF)"; give it a file name, which
    // the dialog otherwise fills with a bare folder on some platforms.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::home().filePath(printer.docName() + ".pdf"));
    }
    // Cancel ends a document that holds nothing: no page is sent.
    if (!prompts.printDialog(printer)) return PrintOutcome::Cancelled;
    // A canvas factory takes precedence: with one set, even a PDF target is drawn through the
    // canvas rather than rendered in memory.
    if (!options.canvasFor && printer.outputFormat() == QPrinter::PdfFormat &&
        !printer.outputFileName().isEmpty()) {
        return printToPdfFile(printer, state, inputs, prompts, stepY, options);
    }

    std::unique_ptr<PageCanvas> canvas = canvasOn(printer, options);
    if (!drawReportDocument(*canvas, state, inputs, stepY)) {
        // Destroying the progress window first takes it off the screen before the message; on the
        // other paths it is destroyed on return.
        progress.reset();
        prompts.message(QString::fromUtf8(kPrintInterruptedMessage), MessageIcon::Exclamation);
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

}  // namespace terval
