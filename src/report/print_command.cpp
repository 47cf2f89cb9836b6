#include "report/print_command.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <exception>

#include "common/axis_step.h"
#include "report/print_progress_window.h"
#include "report/qt_page_canvas.h"
#include "report/report_graph.h"
#include "report/report_page.h"

namespace terval {

namespace {

const QString kQuestion = QStringLiteral("Inizio stampa Report + Grafico. Continuare?");
const QString kStepPrompt = QString::fromUtf8(kAxisStepPrompt);
const QString kRefused = QString::fromUtf8(kAxisStepRefused);

// Draws the page and ends the document, also when an operation fails part way.
bool drawAndEnd(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                double stepY) {
    bool complete = true;
    try {
        drawReportPage(canvas, state, inputs, stepY);
    } catch (const std::exception&) {
        complete = false;
    }
    canvas.endDocument();
    return complete;
}

// The page as PDF bytes with the printer's layout, resolution and names. Drawn in memory, so that
// the file is written, and checked, in one piece; `complete` tells whether every operation drew.
QByteArray reportPdfBytes(const QPrinter& printer, const ProjectState& state,
                          const ReportInputs& inputs, double stepY, bool& complete) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        QtPageCanvas canvas(writer);
        complete = drawAndEnd(canvas, state, inputs, stepY);
    }
    return buffer.data();
}

PrintOutcome printToPdfFile(const QPrinter& printer, const ProjectState& state,
                            const ReportInputs& inputs, UserPrompts& prompts, double stepY,
                            const PrintOptions& options) {
    bool complete = false;
    const QByteArray pdf = reportPdfBytes(printer, state, inputs, stepY, complete);
    const QString path = printer.outputFileName();
    if (!replaceFile(path, pdf, options.fileSteps ? *options.fileSteps : systemFileSteps())) {
        prompts.message(QString::fromUtf8(kPdfWriteFailedMessage) + path, MessageIcon::Exclamation);
        return PrintOutcome::NotWritten;
    }
    return complete ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace

void setUpReportPrinter(QPrinter& printer) {
    printer.setDocName(QStringLiteral("Report Terval"));
    printer.setFullPage(false);
    // Side margins of 0 put x = 0 at (P - W)/2 from the sheet's edge: the page is centred.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 18, 0, 18), QPageLayout::Point));
}

PrintOutcome ConfirmPrint(ProjectState& state, const ReportInputs& inputs, UserPrompts& prompts,
                          const PrintOptions& options) {
    if (!prompts.askYesNo(kQuestion)) return PrintOutcome::Declined;
    if (state.PrintScaleY.empty()) state.PrintScaleY = std::string(1, '1');
    const std::optional<QString> answer =
        prompts.inputBox(kStepPrompt, QString::fromStdString(state.PrintScaleY));
    const QString text = answer.value_or(QString());
    state.PrintScaleY = text.toStdString();
    if (text.isEmpty()) return PrintOutcome::NoStep;

    const std::optional<double> step = axisStepOf(text, inputs.locale);
    if (!step || !stepAllowed(state, *step)) {
        prompts.beep();
        prompts.message(kRefused, MessageIcon::Critical);
        state.PrintScaleY.clear();
        return PrintOutcome::RefusedStep;
    }
    return runPrintJob(state, inputs, prompts, *step, options);
}

PrintOutcome runPrintJob(const ProjectState& state, const ReportInputs& inputs,
                         UserPrompts& prompts, double stepY, const PrintOptions& options) {
    std::unique_ptr<PrintProgressWindow> progress;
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
    if (!options.canvasFor && printer.outputFormat() == QPrinter::PdfFormat &&
        !printer.outputFileName().isEmpty()) {
        return printToPdfFile(printer, state, inputs, prompts, stepY, options);
    }

    std::unique_ptr<PageCanvas> canvas =
        options.canvasFor ? options.canvasFor(printer) : std::make_unique<QtPageCanvas>(printer);
    return drawAndEnd(*canvas, state, inputs, stepY) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

bool writeReportPdf(const QString& path, ProjectState& state, const ReportInputs& inputs,
                    double stepY, QString* error, FileSteps& steps) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!stepAllowed(state, stepY)) return fail(kRefused);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    setUpReportPrinter(printer);
    bool complete = false;
    const QByteArray pdf = reportPdfBytes(printer, state, inputs, stepY, complete);
    // A page with a part missing is not worth replacing the file on disk with.
    if (!complete)
        return fail(QStringLiteral("Stampa interrotta: il file ") + path + " non è stato scritto");
    if (!replaceFile(path, pdf, steps))
        return fail(QString::fromUtf8(kPdfWriteFailedMessage) + path);
    return true;
}

}  // namespace terval
