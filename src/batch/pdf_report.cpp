#include "batch/pdf_report.h"

#include "batch/batch_run.h"
#include "common/axis_step.h"
#include "common/number_math.h"
#include "common/single_value.h"
#include "report/report_graph.h"
#include "report/report_pdf.h"
#include "wiring/project_report_inputs.h"

namespace terval {

// The same step rule as the print command's prompt; the step given on the command line stands for
// the answer typed there. Without one, or with "auto", the smallest readable step.
int writePdfReport(const Project& project, const QString& path,
                   const std::optional<QString>& scaleY, const DesignerData& designer,
                   std::ostream& err, FileSteps& steps) {
    double step = 0;
    if (!scaleY || scaleY->isEmpty() || *scaleY == QLatin1String(kAutoAxisStep)) {
        step = printedAxisStep(project.state(), std::nullopt);
    } else {
        const AxisStep read = axisStepOf(*scaleY, project.locale());
        if (!read.step) {
            err << (read.comma ? kPointForDecimals : kAxisStepRefused) << '\n';
            return kBatchRefused;
        }
        step = *read.step;
    }
    QString error;
    QString warning;
    if (!writeReportPdf(path, project.state(), reportInputsOf(project, designer), step, &error,
                        steps, &warning)) {
        err << error.toStdString() << '\n';
        return error == QString::fromUtf8(kAxisStepRefused) ? kBatchRefused : kBatchWriteFailed;
    }
    // The report is in place: a warning, not a failure, when its durability is not confirmed.
    if (!warning.isEmpty()) err << warning.toStdString() << '\n';
    return kBatchDone;
}

}  // namespace terval
