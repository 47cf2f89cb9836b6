#include "report/report_page.h"

namespace terval {

void DrawReportPage(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                    double stepY) {
    DrawCreditAndTitle(canvas, state);
    DrawSiteBlock(canvas, state, inputs);
    DrawQammTable(canvas, state, inputs);
    DrawFoundationData(canvas, state, inputs);
    DrawFormulaLegend(canvas, state);
    DrawGraph(canvas, state, inputs, stepY);
    DrawFooter(canvas);
}

}  // namespace terval
