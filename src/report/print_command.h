#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "common/atomic_file.h"
#include "common/user_prompts.h"
#include "model/project_state.h"
#include "report/page_canvas.h"
#include "report/report_inputs.h"
#include "report/report_pdf.h"

class QPrinter;

namespace terval {

// How a print command ended.
enum class PrintOutcome {
    Declined,     // No at STAMPA's question
    NoStep,       // empty answer or Cancel at the axis-step prompt
    RefusedStep,  // "VALORE NON CONSENTITO"
    Cancelled,    // Cancel in the print dialog
    Failed,       // a drawing operation failed; what was drawn before it was printed
    NotWritten,   // the PDF file could not be written; the file on disk is as it was
    Previewed,    // the print preview was closed without printing
    Printed,
};

using CanvasFactory = std::function<std::unique_ptr<PageCanvas>(QPrinter&)>;

struct PrintOptions {
    // Show the progress window `Frmprint` during the job; needs a QApplication.
    bool showProgressWindow = true;
    // The canvas the page is drawn on once the printer is chosen; by default a QtPageCanvas.
    CanvasFactory canvasFor;
    // How a PDF file chosen in the print dialog replaces the file on disk; by default the system's.
    FileSteps* fileSteps = nullptr;
};

// The "STAMPA" command of the table window: the question, the axis-step prompt (whose default and
// record is `printScaleY`, the step as last typed, shared with the graph window) and, for an
// accepted step, the print job.
PrintOutcome ConfirmPrint(const ProjectState& state, std::string& printScaleY,
                          const ReportInputs& inputs, UserPrompts& prompts,
                          const PrintOptions& options = {});

inline constexpr const char* kPdfFileFilter = "File PDF (*.pdf)|*.pdf|";

// "Esporta PDF..." of the table window: the axis-step prompt of STAMPA (not its question), then
// the save dialog and the page of terval-batch --pdf, written through replaceFile; no print
// dialog. Printed when written; Cancelled for a cancelled dialog; NotWritten after the message.
PrintOutcome exportReportPdf(const ProjectState& state, std::string& printScaleY,
                             const ReportInputs& inputs, UserPrompts& prompts,
                             FileSteps& steps = systemFileSteps());

// "Anteprima di stampa" of the table window: the axis-step prompt of STAMPA (not its question),
// then the report in the print preview, drawn by the canvas of the print job; printing from the
// preview runs the print job of STAMPA (its dialog, its PDF file) without asking again.
// Previewed when closed; Failed when a drawing operation of the preview failed.
PrintOutcome previewReport(const ProjectState& state, std::string& printScaleY,
                           const ReportInputs& inputs, UserPrompts& prompts,
                           const PrintOptions& options = {});

// The print job alone: the print dialog, then the page on the chosen printer. A PDF file is drawn
// in memory and replaces the file on disk only when every byte was written; otherwise the message.
PrintOutcome runPrintJob(const ProjectState& state, const ReportInputs& inputs,
                         UserPrompts& prompts, double stepY, const PrintOptions& options = {});

// A4 portrait, the document name, and margins that leave the page centred across the sheet.
void setUpReportPrinter(QPrinter& printer);

}  // namespace terval
