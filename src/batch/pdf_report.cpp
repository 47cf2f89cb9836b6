#include "batch/pdf_report.h"

#include "batch/batch_run.h"

namespace terval {

// The report page is drawn by src/report; until it can draw into a PDF writer, say so.
int writePdfReport(MainForm&, const QString&, const std::optional<QString>&, std::ostream& err) {
    err << "terval-batch: --pdf is not available yet\n";
    return kBatchUnavailable;
}

}  // namespace terval
