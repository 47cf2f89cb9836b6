#include "batch/pdf_report.h"

#include "batch/batch_run.h"
#include "common/axis_step.h"
#include "common/number_math.h"
#include "common/single_value.h"
#include "report/report_pdf.h"
#include "wiring/project_report_inputs.h"

namespace terval {

// The same step rule as the print command's prompt; the step given on the command line stands for
// the answer typed there (default "1").
int writePdfReport(const Project& project, const QString& path,
                   const std::optional<QString>& scaleY, std::ostream& err, FileSteps& steps) {
    const QString stepText = scaleY && !scaleY->isEmpty() ? *scaleY : QStringLiteral("1");
    const AxisStep read = axisStepOf(stepText, project.locale());
    if (!read.step) {
        err << (read.comma ? kPointForDecimals : kAxisStepRefused) << '\n';
        return kBatchRefused;
    }
    QString error;
    QString warning;
    if (!writeReportPdf(path, project.state(), reportInputsOf(project), *read.step, &error, steps,
                        &warning)) {
        err << error.toStdString() << '\n';
        return error == QString::fromUtf8(kAxisStepRefused) ? kBatchRefused : kBatchWriteFailed;
    }
    // The report is in place: a warning, not a failure, when its durability is not confirmed.
    if (!warning.isEmpty()) err << warning.toStdString() << '\n';
    return kBatchDone;
}

}  // namespace terval
