#pragma once

#include "model/project_state.h"
#include "report/page_canvas.h"
#include "report/report_inputs.h"

// The one-page report, drawn on a PageCanvas in twips. Every section only reads the state.
namespace terval {

// The whole page in its order; the caller ends the document. `stepY` is the step of the graph's
// vertical axis (t/m2), already accepted by stepAllowed.
void drawReportPage(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                    double stepY);

// The whole page, then the end of the document, also when an operation fails part way. False when
// one failed: what was drawn before it stands.
bool drawReportDocument(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                        double stepY);

// The sections, in the order drawReportPage draws them.
void drawCreditAndTitle(PageCanvas& canvas, const ProjectState& state);
void drawSiteBlock(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs);
void drawQammTable(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs);
void drawFoundationData(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs);
void drawFormulaLegend(PageCanvas& canvas, const ProjectState& state);
void drawGraph(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
               double stepY);
void drawFooter(PageCanvas& canvas);

// Our own credit line, in the band above the title box.
inline constexpr const char* kReportCreditLine =
    "Terval - capacità portante delle fondazioni superficiali";

}  // namespace terval
