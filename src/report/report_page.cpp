#include "report/report_page.h"

namespace terval {

void drawReportPage(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                    double stepY) {
    drawCreditAndTitle(canvas, state);
    drawSiteBlock(canvas, state, inputs);
    drawQammTable(canvas, state, inputs);
    drawFoundationData(canvas, state, inputs);
    drawFormulaLegend(canvas, state);
    drawGraph(canvas, state, inputs, stepY);
    drawFooter(canvas);
}

}  // namespace terval
