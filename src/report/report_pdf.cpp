#include "report/report_pdf.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>

#include "common/axis_step.h"
#include "report/qt_page_canvas.h"
#include "report/report_graph.h"
#include "report/report_page.h"

namespace terval {

QPageLayout reportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 18, 0, 18),
                       QPageLayout::Point);
}

QByteArray reportPdfBytes(const QPageLayout& layout, int resolution, const QString& title,
                          const ProjectState& state, const ReportInputs& inputs, double stepY,
                          bool& complete) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(resolution);
        writer.setTitle(title);
        QtPageCanvas canvas(writer, resolution, false);
        complete = canvas.isOpen() && drawReportDocument(canvas, state, inputs, stepY);
    }
    return buffer.data();
}

bool writeReportPdf(const QString& path, const ProjectState& state, const ReportInputs& inputs,
                    double stepY, QString* error, FileSteps& steps, QString* warning) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!stepAllowed(state, stepY)) return fail(QString::fromUtf8(kAxisStepRefused));

    // The printer's high resolution, so that the file matches the one printed to PDF.
    constexpr int kResolution = 1200;
    bool complete = false;
    const QByteArray pdf =
        reportPdfBytes(reportPageLayout(), kResolution, QString::fromUtf8(kReportDocumentName),
                       state, inputs, stepY, complete);
    return replaceWithReport(path, pdf, complete, steps, error, warning);
}

bool replaceWithReport(const QString& path, const QByteArray& pdf, bool complete, FileSteps& steps,
                       QString* error, QString* warning) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // A page with a part missing is not worth replacing the file on disk with.
    if (!complete)
        return fail(QStringLiteral("Stampa interrotta: il file ") + path + " non è stato scritto");
    int reason = 0;
    const ReplaceOutcome outcome = replaceFile(path, pdf, steps, &reason);
    // The file and the system's reason, as a failed save says them.
    if (outcome == ReplaceOutcome::Failed)
        return fail(QString::fromUtf8(kPdfWriteFailedMessage) + path + QStringLiteral(": ") +
                    systemReason(reason));
    if (outcome == ReplaceOutcome::Unconfirmed && warning)
        *warning = QString::fromUtf8(kUnconfirmedWriteMessage) + path;
    return true;
}

}  // namespace terval
