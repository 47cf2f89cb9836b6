/*
 * Counts the pages that follow page one, writes page one's heading note from that count, and draws
 * the whole document. Page one comes first, then either the check's pages or its refusal page,
 * then the settlements' page, each part opened with newPage and numbered out of the total that
 * reportPagesOf gives. reportPagesOf runs inside drawReportPage for the note and again in
 * drawReportDocument for the numbering, so both read the same state and agree. The document is
 * always ended, even after an exception part way.
 */
#include "report/report_page.h"

#include <exception>

#include "model/limit_state_result.h"
#include "report/report_geometry.h"

namespace terval {

// The check is refused only when there is no result and the refusal has a reason. A refusal takes
// exactly one page. Settlements count only when both the result and its settings are present.
ReportPages reportPagesOf(const ProjectState& state, const ReportInputs& inputs) {
    ReportPages pages;
    // A chosen check without a result has one page that says why.
    pages.checkRefused = !inputs.limitState && !inputs.limitStateRefusal.isEmpty();
    if (inputs.limitState)
        pages.check = limitStatePageCount(state, inputs, *inputs.limitState);
    else if (pages.checkRefused)
        pages.check = 1;
    if (inputs.settlements && inputs.settlementSettings)
        pages.settlements =
            settlementPageCount(state, inputs, *inputs.settlements, *inputs.settlementSettings);
    return pages;
}

namespace {

// "a pagina 2", "alle pagine 2-3".
QString onPages(int first, int count) {
    // onPages(2, 1) gives "a pagina 2"; onPages(2, 2) gives "alle pagine 2-3".
    if (count == 1) return QStringLiteral("a pagina %1").arg(first);
    return QStringLiteral("alle pagine %1-%2").arg(first).arg(first + count - 1);
}

}  // namespace

QString pageOneNote(const ReportPages& pages) {
    // Without a check page the note is empty, even when settlement pages follow.
    if (pages.check == 0) return {};
    QString note = QStringLiteral("Tabella Qamm indicativa: ");
    note += pages.checkRefused
                ? QStringLiteral("verifica di progetto (SLU) non eseguita, motivo a pagina 2")
                : QStringLiteral("verifica di progetto (SLU) ") + onPages(2, pages.check);
    if (pages.settlements > 0)
        note += QStringLiteral(", cedimenti (SLE) ") + onPages(2 + pages.check, pages.settlements);
    return note;
}

void drawReportPage(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                    double stepY) {
    const ReportPages pages = reportPagesOf(state, inputs);
    // A refused check also counts as chosen, because it still takes page two.
    const bool checkChosen = pages.check > 0;
    drawCreditAndTitle(canvas, state, inputs.identity, pageOneNote(pages));
    drawSiteBlock(canvas, state, inputs);
    drawQammTable(canvas, state, inputs);
    drawFoundationData(canvas, state, inputs, checkChosen);
    drawFormulaLegend(canvas, state, checkChosen);
    drawGraph(canvas, state, inputs, stepY);
    drawFooter(canvas, inputs.identity);
}

void drawPageNumber(PageCanvas& canvas, int page, int pages) {
    // Below the footer's box, in the margin every page leaves, so that nothing above moves; the
    // drawing state is the page's again afterwards.
    const DrawState before = canvas.state();
    const QString text = QStringLiteral("Pagina %1 di %2").arg(page).arg(pages);
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFont(8, false, true);
    canvas.setTextColor(kBlack);
    // Right-aligned: the text ends at the content width, whatever size the font gives it.
    canvas.text(kContentWidth - canvas.textWidth(text), kPageNumberTop, text);
    canvas.setFontName(before.fontName);
    canvas.setFont(before.fontSize, before.bold, before.italic);
    canvas.setTextColor(before.textColor);
}

bool drawReportDocument(PageCanvas& canvas, const ProjectState& state, const ReportInputs& inputs,
                        double stepY) {
    // `complete` turns false when any drawing step throws. endDocument is still called, so the
    // document is ended either way, and true is returned only when drawing and sending both
    // succeed.
    bool complete = true;
    try {
        drawReportPage(canvas, state, inputs, stepY);
        // A report of one page stays as it always was; more pages are numbered.
        const ReportPages parts = reportPagesOf(state, inputs);
        const bool settlements = parts.settlements > 0;
        const bool refused = parts.checkRefused;
        const int checkPages = parts.check;
        const int pages = parts.total();
        // A report of a single page gets no page number.
        if (pages > 1) drawPageNumber(canvas, 1, pages);
        if (inputs.limitState) {
            canvas.newPage();
            drawLimitStatePage(canvas, state, inputs, *inputs.limitState, 2, pages);
        } else if (refused) {
            canvas.newPage();
            drawLimitStateRefusalPage(canvas, state, inputs.limitStateRefusal, inputs.identity, 2,
                                      pages);
        }
        if (settlements) {
            canvas.newPage();
            // Settlements start after the check's pages; after a refusal page that is page 3.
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
