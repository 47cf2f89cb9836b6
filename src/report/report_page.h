#pragma once

#include "model/limit_state_result.h"
#include "model/project_state.h"
#include "model/settlement_result.h"
#include "model/settlement_settings.h"
#include "report/page_canvas.h"
#include "report/report_identity.h"
#include "report/report_inputs.h"

// The report, drawn on a PageCanvas in twips: one page, and the limit-state check's pages (two or
// three) when a combination is chosen. Every section only reads the state.
namespace terval {

// How many pages the parts after page one take.
struct ReportPages {
    int check = 0;  // the check's pages, or its refusal's one
    int settlements = 0;
    bool checkRefused = false;
    int total() const { return 1 + check + settlements; }
};
ReportPages reportPagesOf(const ProjectState& state, const ReportInputs& inputs);

// Page one's heading with a check: its Qamm table is indicative and the design verification
// follows, on the pages named. Empty without a check.
QString pageOneNote(const ReportPages& pages);

// The whole first page in its order; the caller ends the document. `stepY` is the step of the
// graph's vertical axis (t/m2), already accepted by stepAllowed.
void drawReportPage(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                    double stepY);

// The first page; then, when the state names a combination and its check has a result for the
// current table, a new page and the check's pages (two or three), every page then numbered
// ("Pagina 1 di 3") below the footer; then the end of the document, also when an operation fails
// part way. False when one failed: what was drawn before it stands.
bool drawReportDocument(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                        double stepY);

// "Pagina `page` di `pages`", right-aligned below the footer's box; the drawing state is kept.
void drawPageNumber(PageCanvas& canvas, int page, int pages);

// The sections, in the order drawReportPage draws them.
// With `note`, the heading band says it in place of the credit line (page one with a check).
void drawCreditAndTitle(PageCanvas& canvas, const ProjectState& state,
                        const ReportIdentity& identity, const QString& note = {});
void drawSiteBlock(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs);
void drawQammTable(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs);
// With a check chosen, the load and eccentricity lines close in and say that the check reads the
// actions of page two.
void drawFoundationData(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                        bool checkChosen = false);
// With a check chosen, EN 1997-1 Annex D's formula is that of qlim, without a global factor.
void drawFormulaLegend(PageCanvas& canvas, const ProjectState& state, bool checkChosen = false);
void drawGraph(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
               double stepY);

// The check's pages, from the second: the combination, its clauses and factors, the design soil of
// each layer, the actions table when actions are given, the qRd table, the utilisation table with
// its marks, the footing of `inputs.workedFooting` worked out, and the formulas. A section that
// does not fit above the footer goes on a new page with the same title (page three); `result` is
// the project's check of `state`.
// With `pageNumber` > 0 each of its pages is numbered from it, out of `pages`.
void drawLimitStatePage(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                        const LimitStateResult& result, int pageNumber = 0, int pages = 0);

// In place of the check's pages when a combination is chosen and its check has no result: one
// page that says so and why (`reason`, the check's refusal). Numbered as drawLimitStatePage.
void drawLimitStateRefusalPage(PageCanvas& canvas, const ProjectState& state, const QString& reason,
                               const ReportIdentity& identity, int pageNumber = 0, int pages = 0);

// How many pages the check's part takes (its layout does not depend on the canvas's measures).
int limitStatePageCount(const ProjectState& state, const ReportInputs& inputs,
                        const LimitStateResult& result);

// The settlements' page (SLE), after the check's: the inputs, the layers' moduli, the tables
// s_oed, s_el, k and the limited Qamm, and the method's formulas; a section that does not fit goes
// on a new page with the same title. Numbered as drawLimitStatePage.
void drawSettlementPage(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                        const SettlementResult& result, const SettlementSettings& settings,
                        int pageNumber = 0, int pages = 0);
int settlementPageCount(const ProjectState& state, const ReportInputs& inputs,
                        const SettlementResult& result, const SettlementSettings& settings);

}  // namespace terval
