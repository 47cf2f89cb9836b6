// The limit-state pages: the check's data, its tables over the same B x D table, one footing
// worked out and the formulas, flowing onto a further page when they do not fit on one.
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "common/number_text.h"
#include "present/footing_texts.h"
#include "present/limit_state_page_texts.h"
#include "present/limit_state_texts.h"
#include "present/sliding_texts.h"
#include "report/limit_state_layout.h"
#include "report/recording_canvas.h"
#include "report/report_page.h"
#include "report/report_parts.h"

namespace terval {

namespace {

using namespace limit_state_page;

// The tables of the grid take the whole width: the header column and 13 widths.

// A cell's text centred in its column, smaller when the column cannot hold it at 8 pt.
void cellText(PageCanvas& c, const ReportGridFrame& f, int k, int n, const QString& text,
              bool bold) {
    // The text is fitted to the column less 60 twips, so each side of the cell keeps a margin of
    // 30 twips.
    fitFont(c, text, f.columnWidth - 60, 8, bold);
    // The width is measured after fitFont, so it is the width at the size actually chosen, and
    // subtracting half of it from the cell's centre centres the text.
    c.text(f.cellCentreX(k) - c.textWidth(text) / 2, f.cellTextY(n, c.lineHeight()), text);
}

// These return the last index to draw: the page's grid caps a larger result and a smaller one
// stops early. With zero widths or depths they return -1, so the `<=` loops draw nothing.
int lastWidth(const LimitStateResult& r) { return std::min(kReportGridWidths, r.widths) - 1; }
int lastDepth(const LimitStateResult& r) { return std::min(kReportGridDepths, r.depths) - 1; }

// A table of the check over the page's grid: its title box, then the text `cellOf` gives each
// computed cell (bold or not), in red.
using CheckCellText = std::function<std::optional<std::pair<QString, bool>>(int k, int n)>;
// The frame starts 400 twips below `y` to leave room for the title box. The return value is the
// frame's bottom, which callers pass to the page flow as the section's end.
double drawCheckTable(PageCanvas& c, const QLocale& locale, const LimitStateResult& r, double y,
                      const QString& title, const CheckCellText& cellOf) {
    sectionTitle(c, y, title);
    const ReportGridFrame f = checkGridFrame(y + 400);
    drawReportGridFrame(c, r.extent, locale, f);
    // Only the cells are red. The colour goes back to black afterwards so that later sections do
    // not inherit it.
    c.setTextColor(kRed);
    for (int n = 0; n <= lastDepth(r); ++n) {
        for (int k = 0; k <= lastWidth(r); ++k) {
            // A cell for which `cellOf` gives nothing stays blank, with only the frame drawn.
            if (const auto cell = cellOf(k, n)) cellText(c, f, k, n, cell->first, cell->second);
        }
    }
    c.setTextColor(kBlack);
    return f.bottom();
}

// Each cell is tested in order: a resultant outside the base shows its outside-base text; a cell
// without qRd is left blank; any other cell shows its resistance. None is bold.
double drawResistanceTable(PageCanvas& c, const QLocale& locale, const LimitStateResult& r,
                           double y) {
    return drawCheckTable(c, locale, r, y,
                          QStringLiteral("RESISTENZA DI PROGETTO qRd (kPa) - B e D in cm"),
                          [&](int k, int n) -> std::optional<std::pair<QString, bool>> {
                              const LimitStateCell& cell = r.cell(k, n);
                              if (cell.outsideBase != OutsideBase::No)
                                  return std::pair{outsideBaseText(cell.outsideBase), false};
                              if (!cell.qRd) return std::nullopt;
                              return std::pair{resistanceText(*cell.qRd, locale), false};
                          });
}

// The legend under the utilisation table: what the marks mean, so that the table reads on a
// black and white print.
std::vector<QString> utilisationLegend(bool twoRuns, bool uplift = false) {
    // The legend always has three lines: two here and one added below.
    std::vector<QString> lines{
        u("Valore = max(Nd / Rd, Hd / Rh,d).   Grassetto con * = larghezza minima verificata per "
          "ogni profondità;   tra parentesi = non verificata"),
        u("Verifiche non soddisfatte:   P = portanza (Nd > Rd)   S = scorrimento (Hd > Rh,d)   "
          "E = eccentricità (oltre B/3, L/3)")};
    // The uplift and two-run marks lengthen the second line instead of adding lines. The line
    // count therefore never changes, which keeps it equal to the count utilisationTableHeight
    // reserves without knowing about uplift.
    if (uplift) lines.back() += u("   N = sollevamento (Nd ≤ 0)");
    if (twoRuns) lines.back() += u("   ² = governa la Comb. 2 (senza segno: la Comb. 1)");
    lines.push_back(
        u("e > B/2, e > L/2 = risultante fuori dalla base (A' = 0, Rd = 0, nessun qRd);   - = "
          "portanza non verificata senza Nd / Rd finito"));
    return lines;
}

// This mirrors drawUtilisationTable: the grid table, the 40-twip gap it adds after the table, and
// one kLineStep for each legend line. With the three lines that is kReportGridTableHeight + 40 + 3
// × kLineStep.
double utilisationTableHeight(bool twoRuns) {
    return kReportGridTableHeight + 40 +
           kLineStep * static_cast<double>(utilisationLegend(twoRuns).size());
}

double drawUtilisationTable(PageCanvas& c, const QLocale& locale, const LimitStateResult& r,
                            bool twoRuns, double y) {
    // A cell without a mark is blank. Only the smallest passing width of a depth is drawn bold.
    const auto cellOf = [&](int k, int n) -> std::optional<std::pair<QString, bool>> {
        const CellMark mark = cellMarkOf(r, k, n);
        if (mark == CellMark::None) return std::nullopt;
        return std::pair{utilisationCellText(r.cell(k, n), mark, twoRuns, locale),
                         mark == CellMark::SmallestPassing};
    };
    double bottom =
        drawCheckTable(c, locale, r, y, QStringLiteral("COEFFICIENTE DI UTILIZZO - B e D in cm"),
                       cellOf) +
        40;
    // The uplift mark joins the legend only when some cell in `r.cells` fails by uplift. This
    // scans every cell of the result, including any beyond the drawn grid.
    const bool uplift = std::any_of(r.cells.begin(), r.cells.end(), [](const LimitStateCell& cell) {
        return cell.verdict == Verdict::FailsUplift;
    });
    for (const QString& line : utilisationLegend(twoRuns, uplift)) {
        // Each legend line is fitted to the content width less 100 twips, starting at 8 pt, and
        // drawn from x = 50.
        fitFont(c, line, kContentWidth - 100, 8, false, true);
        c.text(50, bottom, line);
        bottom += kLineStep;
    }
    return bottom;
}

}  // namespace

namespace limit_state_page {

LinesBox formulasBox(const ProjectState& st, const QLocale& locale, bool seismic) {
    // The unit follows the method: kN/m when actions are per metre, otherwise kN. It is used in
    // the Rd and Nd lines.
    const bool perMetre = actionsPerMetre(st.MethodCode);
    const QString force = perMetre ? QStringLiteral("kN/m") : QStringLiteral("kN");
    LinesBox box;
    box.title = QStringLiteral("FORMULE UTILIZZATE");
    box.italic = true;
    // The lines are fixed in order: nine lines always, and three more for the seismic case.
    box.lines = {
        u("Terreno di progetto:   c'd = c'k / γc'     tan φ'd = tan φ'k / γφ'     "
          "cu,d = cu,k / γcu"),
        u("qlim (t/mq) = formula del metodo (pagina 1) sul terreno di progetto, con B', L' e "
          "l'inclinazione di progetto, senza F"),
        u("qRd = qlim × ") + shortestDouble(kKilopascalsPerTonnePerSquareMetre, locale) +
            u(" / γR (kPa)"),
        areaFormulaText(planShapeOf(st.MethodCode)),
        u("Rd = qRd × A' (") + force + u(")"),
        seismic ? u("Nd = NG1 + Wk + NG2 + ψ2 NQ + NE, Wk = γf D × area in pianta (") + force +
                      u("); verificata se Nd ≤ Rd")
                : u("Nd = γG1 (NG1 + Wk) + γG2 NG2 + γQ NQ, Wk = γf D × area in pianta (") + force +
                      u("); verificata se Nd ≤ Rd"),
        u("Hd, MB,d, ML,d con gli stessi coefficienti;   eB = MB,d / Nd,   eL = ML,d / Nd;   "
          "inclinazione: Hd e Nd in t, o θ = atan(Hd / Nd)"),
        slidingFormulaText(st.LimitState, locale),
        eccentricityLimitText(planShapeOf(st.MethodCode), locale),
    };
    if (seismic) {
        box.lines.push_back(
            u("Sisma: Hd = |H| + kh Wk, l'inerzia della fondazione (NTC 2018 "
              "§7.11.5.3.1), parallela a B o L come H"));
        // The exponents and coefficients go through shortestDouble so that their decimal separator
        // follows the report's locale.
        box.lines.push_back(u("zq = zγ = (1 − kh / tan φ'd)^") + shortestDouble(0.35, locale) +
                            u(" (0 se kh ≥ tan φ'd; 1 se non drenato)     zc = 1 − ") +
                            shortestDouble(0.32, locale) + u(" kh"));
        box.lines.push_back(
            u("zc, zq, zγ moltiplicano in qlim i termini di coesione, di sovraccarico "
              "e di peso proprio"));
    }
    return box;
}

}  // namespace limit_state_page

// Nothing is drawn when the result has no runs. The first run's settings decide whether actions
// and seismic lines appear for every run.
void drawLimitStatePage(PageCanvas& c, const ProjectState& st, const ReportInputs& in,
                        const LimitStateResult& result, int pageNumber, int pages) {
    const QLocale& locale = in.locale;
    const std::vector<RunDesignValues>& runs = result.runs;
    if (runs.empty()) return;
    const LimitStateSettings& first = runs.front().settings;
    const bool twoRuns = runs.size() > 1;

    // The flow carries the title, the identity and the numbering. `place(height)` gives the top
    // for a section of that height, on a new page with the same title when it does not fit, and
    // `advance` records where the section ended.
    PageFlow flow(c,
                  QStringLiteral("VERIFICA AGLI STATI LIMITE ULTIMI: METODO DI ") +
                      reportMethodName(st.MethodCode),
                  in.identity, pageNumber, pages);
    // Each section reserves its height, draws at the top it is given, and passes the bottom its
    // drawing returns back to the flow. Every `draw` given to it must therefore return its bottom
    // y.
    const auto section = [&](double height, const auto& draw) {
        flow.advance(draw(flow.place(height)));
    };

    const LinesBox data = checkDataBox(st, locale, result.combination, runs);
    section(data.height(), [&](double y) { return drawLinesBox(c, y, data); });
    const TextTable soil = soilTable(st, locale, runs);
    section(soil.height(), [&](double y) { return drawTextTable(c, y, soil); });
    // The actions table and the utilisation table need design actions, so both are drawn only when
    // the first run has actions.
    if (first.actions) {
        const TextTable actions = actionsTable(st, locale, runs);
        section(actions.height(), [&](double y) { return drawTextTable(c, y, actions); });
    }
    section(kReportGridTableHeight,
            [&](double y) { return drawResistanceTable(c, locale, result, y); });
    if (first.actions) {
        section(utilisationTableHeight(twoRuns),
                [&](double y) { return drawUtilisationTable(c, locale, result, twoRuns, y); });
    }
    // The whole block is reserved as one height so that a page break never falls inside it.
    if (in.workedFooting) {
        // The footing worked out stays together on one page.
        const WorkedFooting& w = *in.workedFooting;
        // The worked cell is computed with one run's settings: DA1 names the one the table's
        // cell took.
        const int governing =
            w.k < result.widths && w.n < result.depths ? result.cell(w.k, w.n).governing : 0;
        const LinesBox worked = workedFootingBox(st, locale, runs, w, governing);
        const TextTable factors = factorsTable(locale, w);
        std::optional<LinesBox> verdicts;
        if (w.cell.actions) verdicts = verdictsBox(st, locale, w);
        // Two section gaps are always reserved: one after the worked box and one before the
        // verdicts. The second is reserved even when there are no verdicts.
        const double height = worked.height() + factors.height() + 2 * kSectionGap +
                              (verdicts ? verdicts->height() : 0.0);
        double y = flow.place(height);
        y = drawLinesBox(c, y, worked) + kSectionGap;
        y = drawTextTable(c, y, factors);
        if (verdicts) y = drawLinesBox(c, y + kSectionGap, *verdicts);
        flow.advance(y);
    }
    // The formulas come last and follow the first run's seismic flag.
    const LinesBox formulas = formulasBox(st, locale, first.seismic);
    section(formulas.height(), [&](double y) { return drawLinesBox(c, y, formulas); });
    // The footer goes on the page where the flow ends. numberPage then numbers the pages the flow
    // produced.
    drawFooter(c, in.identity);
    flow.numberPage();
}

// The part is laid out on a RecordingCanvas without numbering, and the new-page operations it
// records are counted. This relies on the layout not depending on the canvas's measures. Two
// recorded new pages give three pages. A result without runs records none and still counts one
// page.
int limitStatePageCount(const ProjectState& state, const ReportInputs& inputs,
                        const LimitStateResult& result) {
    RecordingCanvas counting;
    drawLimitStatePage(counting, state, inputs, result);
    return 1 + static_cast<int>(std::count_if(counting.ops.begin(), counting.ops.end(),
                                              [](const RecordingCanvas::Op& op) {
                                                  return op.kind == RecordingCanvas::Op::NewPage;
                                              }));
}

}  // namespace terval
