#include "report/report_page.h"

#include <exception>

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

bool DrawReportDocument(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                        double stepY) {
    bool complete = true;
    try {
        DrawReportPage(canvas, state, inputs, stepY);
    } catch (const std::exception&) {
        complete = false;
    }
    canvas.endDocument();
    return complete;
}

}  // namespace terval
