#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include "common/atomic_file.h"
#include "model/project_state.h"
#include "report/report_inputs.h"

namespace terval {

// The name the report's print job carries, and its PDF's Title when the project names no site.
inline constexpr const char* kReportDocumentName = "Report Terval";

// The PDF's Title (the project's site), Creator ("Terval 1.0") and Author (the designer).
struct PdfProperties {
    QString title;
    QString creator;
    QString author;
};
PdfProperties reportPdfProperties(const ReportInputs& inputs);

// `pdf`, a document of QPdfWriter, with `author` in its document information; the xref offsets
// follow the entry. Unchanged when `author` is empty or the document is not laid out as expected.
QByteArray withPdfAuthor(const QByteArray& pdf, const QString& author);

// Followed by the file's name and, after ": ", the system's reason.
inline constexpr const char* kPdfWriteFailedMessage = "Errore durante la scrittura del file PDF ";

// A4 portrait with side margins of 0, which put x = 0 at (P - kContentWidth)/2 from the sheet's
// edge: the page is centred across the sheet.
QPageLayout reportPageLayout();

// The report as PDF bytes on `layout` at `resolution` dots per inch, with the properties of
// reportPdfProperties. Drawn in memory, so that the file is written, and checked, in one piece;
// `complete` tells whether every operation drew.
QByteArray reportPdfBytes(const QPageLayout& layout, int resolution, const ProjectState& state,
                          const ReportInputs& inputs, double stepY, bool& complete);

// Replaces the file at `path` with a report drawn in memory, only when every page was drawn and
// every byte written; false, with the reason in `error` and the file on disk as it was, otherwise.
// When the file is in place but the system could not confirm it is on the disk for good, true
// with that warning in `warning` (left as it is otherwise).
bool replaceWithReport(const QString& path, const QByteArray& pdf, bool complete, FileSteps& steps,
                       QString* error, QString* warning = nullptr);

// What a print job that could not draw or send every page says.
inline constexpr const char* kPrintInterruptedMessage =
    "Stampa interrotta: il report non è stato stampato per intero";

// The report as a PDF file, without any dialog (terval-batch). False, with the reason in `error`,
// when the step is refused or the file cannot be written in full, which leaves the file on disk as
// it was; `warning` as replaceWithReport's. Needs a QGuiApplication for the fonts.
bool writeReportPdf(const QString& path, const ProjectState& state, const ReportInputs& inputs,
                    double stepY, QString* error, FileSteps& steps = systemFileSteps(),
                    QString* warning = nullptr);

}  // namespace terval
