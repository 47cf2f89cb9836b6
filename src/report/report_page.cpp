#include "report/report_page.h"

#include <exception>

#include "model/limit_state_result.h"
#include "report/report_geometry.h"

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

void drawPageNumber(PageCanvas& canvas, int page, int pages) {
    // Below the footer's box, in the margin every page leaves, so that nothing above moves; the
    // drawing state is the page's again afterwards.
    const DrawState before = canvas.state();
    const QString text = QStringLiteral("Pagina %1 di %2").arg(page).arg(pages);
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFont(8, false, true);
    canvas.setTextColor(kBlack);
    canvas.text(kContentWidth - canvas.textWidth(text), kPageNumberTop, text);
    canvas.setFontName(before.fontName);
    canvas.setFont(before.fontSize, before.bold, before.italic);
    canvas.setTextColor(before.textColor);
}

bool drawReportDocument(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                        double stepY) {
    bool complete = true;
    try {
        drawReportPage(canvas, state, inputs, stepY);
        // A report of one page stays as it always was; more pages are numbered.
        const bool settlements = inputs.settlements && inputs.settlementSettings;
        // A chosen check without a result has one page that says why.
        const bool refused = !inputs.limitState && !inputs.limitStateRefusal.isEmpty();
        const int checkPages = inputs.limitState
                                   ? limitStatePageCount(state, inputs, *inputs.limitState)
                                   : (refused ? 1 : 0);
        const int settlementPages = settlements
                                        ? settlementPageCount(state, inputs, *inputs.settlements,
                                                              *inputs.settlementSettings)
                                        : 0;
        const int pages = 1 + checkPages + settlementPages;
        if (pages > 1) drawPageNumber(canvas, 1, pages);
        if (inputs.limitState) {
            canvas.newPage();
            drawLimitStatePage(canvas, state, inputs, *inputs.limitState, 2, pages);
        } else if (refused) {
            canvas.newPage();
            drawLimitStateRefusalPage(canvas, state, inputs.limitStateRefusal, 2, pages);
        }
        if (settlements) {
            canvas.newPage();
            drawSettlementPage(canvas, state, inputs, *inputs.settlements,
                               *inputs.settlementSettings, 2 + checkPages, pages);
        }
    } catch (const std::exception&) {
        complete = false;
    }
    const bool sent = canvas.endDocument();
    return complete && sent;
}

}  // namespace terval
