#pragma once

#include <QPageLayout>
#include <QString>

#include "model/project_state.h"
#include "report/report_inputs.h"

namespace terval {

// The name the report's print job and PDF file carry.
inline constexpr const char* kReportDocumentName = "Report Terval";

// A4 portrait with side margins of 0, which put x = 0 at (P - W)/2 from the sheet's edge: the page
// is centred across the sheet.
QPageLayout ReportPageLayout();

// The report as a PDF file, without any dialog (terval-batch). False, with the reason in `error`,
// when the step is refused or the file cannot be written. Needs a QGuiApplication for the fonts.
bool WriteReportPdf(const QString& path, ProjectState& state, const ReportInputs& inputs,
                    double stepY, QString* error);

}  // namespace terval
