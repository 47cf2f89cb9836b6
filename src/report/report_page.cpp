#include "report/report_page.h"

#include <exception>

#include "model/limit_state_result.h"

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

bool drawReportDocument(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                        double stepY) {
    bool complete = true;
    try {
        drawReportPage(canvas, state, inputs, stepY);
        if (inputs.limitState) {
            canvas.newPage();
            drawLimitStatePage(canvas, state, inputs, *inputs.limitState);
        }
    } catch (const std::exception&) {
        complete = false;
    }
    const bool sent = canvas.endDocument();
    return complete && sent;
}

}  // namespace terval
