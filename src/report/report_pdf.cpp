#include "report/report_pdf.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>

#include "common/axis_step.h"
#include "report/qt_page_canvas.h"
#include "report/report_graph.h"
#include "report/report_page.h"

namespace terval {

QPageLayout ReportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 18, 0, 18),
                       QPageLayout::Point);
}

bool WriteReportPdf(const QString& path, ProjectState& state, const ReportInputs& inputs,
                    double stepY, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!StepAllowed(state, stepY)) return fail(QString::fromUtf8(kAxisStepRefused));

    // The printer's high resolution, so that the file matches the one printed to PDF.
    constexpr int kResolution = 1200;
    QPdfWriter writer(path);
    writer.setResolution(kResolution);
    writer.setTitle(QString::fromUtf8(kReportDocumentName));
    writer.setPageLayout(ReportPageLayout());
    QtPageCanvas canvas(writer, kResolution, false);
    if (!canvas.isOpen()) return fail(QStringLiteral("Impossibile scrivere il file ") + path);
    if (!DrawReportDocument(canvas, state, inputs, stepY))
        return fail(QStringLiteral("Stampa interrotta: il file ") + path + " è incompleto");
    return true;
}

}  // namespace terval
