// The settlements' page (SLE): the inputs, the layers' moduli, the four tables over the same
// B x D grid and the method's formulas, flowing onto a further page when they do not fit on one.
#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "graph/settlement_graph.h"
#include "model/limit_state_result.h"
#include "model/limit_state_settings.h"
#include "present/footing_texts.h"
#include "present/settlement_output.h"
#include "report/limit_state_layout.h"
#include "report/recording_canvas.h"
#include "report/report_graph.h"
#include "report/report_page.h"
#include "report/report_parts.h"

namespace terval {

namespace {

using namespace limit_state_page;

QString number(double v, const QLocale& locale) { return shortestDouble(v, locale); }

// A modulus or ν as the table prints it: two decimals at most (a derived Eed has many).
QString modulus(double v, const QLocale& locale) {
    // The value is rounded to hundredths before formatting: 12.3456 becomes 1234.56, rounds to
    // 1235 and prints as 12.35.
    return shortestDouble(std::round(v * 100) / 100, locale);
}

LinesBox dataBox(const ProjectState& st, const QLocale& locale, const SettlementSettings& s) {
    LinesBox box;
    box.title = QStringLiteral("DATI DELLA VERIFICA");
    // With Qamm chosen, the pressure is the table's Qamm converted to kPa. Otherwise it is the
    // service actions plus the footing's weight spread over the plan area.
    if (s.pressure == ServicePressure::Qamm) {
        box.lines.push_back(u("Pressione di esercizio q: Qamm della tabella × ") +
                            number(kKilopascalsPerTonnePerSquareMetre, locale) + u(" (kPa)"));
    } else {
        // Methods whose actions are per metre of strip print kN/m; the others print kN.
        const bool strip = actionsPerMetre(st.MethodCode);
        box.lines.push_back(
            u("Pressione di esercizio q: azioni di esercizio N = G1k + G2k + Qk = ") +
            number(s.actionKn, locale) + (strip ? u(" kN/m") : u(" kN")) +
            u(", più il peso della fondazione γf D A (γf = ") +
            number(s.footingUnitWeight, locale) + u(" kN/m³), sull'area in pianta A"));
    }
    box.lines.push_back(u("Fondazione flessibile, cedimenti sotto il centro; pianta ") +
                        settlementPlanText(planShapeOf(st.MethodCode)));
    box.lines.push_back(u("Rapporto di influenza: la zona che cede termina dove Δσz = ") +
                        number(s.influenceRatio, locale) + u(" σ'v0"));
    box.lines.push_back(u("Cedimento ammissibile s_amm = ") + number(s.tolerableMm, locale) +
                        u(" mm"));
    return box;
}

TextTable moduliTable(const ProjectState& st, const ReportInputs& in, const SettlementSettings& s) {
    TextTable t;
    t.title = QStringLiteral("MODULI DEGLI STRATI");
    t.widths = columnsAfter(kContentWidth / 7, 5);
    t.header = {u("Strato"), u("da cm"), u("a cm"), u("E (MPa)"), u("ν"), u("Eed (MPa)")};
    // The count is clamped to 1..kMaxLayers, so a count of 0 still lists one layer and a larger
    // count never indexes past the layer arrays.
    const int layers = std::clamp(st.LayerCount, 1, kMaxLayers);
    bool derived = false;
    for (int i = 0; i < layers; ++i) {
        const SettlementLayerModuli& m = s.layers[i];
        QString eed = modulus(m.oedometricMpa, in.locale);
        // An empty oedometric input means Eed was derived from E and ν. Such a value gets an
        // asterisk, and the table's note explaining it is added once for all such layers.
        if (st.Settlement.layers[i].oedometric.empty()) {
            eed += u(" *");
            derived = true;
        }
        t.rows.push_back({QString::number(i + 1), in.layers[i].top, in.layers[i].bottom,
                          modulus(m.youngMpa, in.locale), modulus(m.poisson, in.locale), eed});
    }
    if (derived) t.note = u("* Eed = E (1 − ν)/((1 + ν)(1 − 2ν)), non inserito");
    return t;
}

LinesBox settlementFormulasBox(const QLocale& locale) {
    LinesBox box;
    box.title = QStringLiteral("FORMULE UTILIZZATE");
    box.italic = true;
    box.lines = {
        u("q0 = sovraccarico alla profondità D (kPa);   q_net = q − q0 (nessun cedimento se "
          "q_net ≤ 0)"),
        u("Boussinesq, rettangolo: Δσz = 4 Δσ_angolo(a, b, z), a = B/2, b = L/2, soluzione chiusa "
          "dell'angolo di un'area uniformemente caricata"),
        u("Nastro: Δσz = (q_net / π)(2θ + sin 2θ), θ = atan(B / 2z);   cerchio: Δσz = q_net [1 − "
          "(1 + (R/z)²)^(−3/2)], R = B/2"),
        u("Profondità di influenza: Δσz = r σ'v0, σ'v0 dai pesi di volume degli strati (γ − ") +
            number(kKilopascalsPerTonnePerSquareMetre, locale) + u(" kN/m³ sotto falda)"),
        u("Cedimento edometrico: s_oed = ∫ Δσz / Eed dz dalla base alla profondità di influenza"),
        u("Steinbrenner: s_el = Σ 4 q_net a (1 − ν²)/E [I(h2) − I(h1)],   I = F1 + (1 − 2ν)/(1 − "
          "ν) "
          "F2 all'angolo del quarto a × b"),
        u("k = q / s_oed (kN/m³);   q_s = q0 + q_net · s_amm / max(s_oed, s_el);   Qamm limitato = "
          "min(Qamm × ") +
            number(kKilopascalsPerTonnePerSquareMetre, locale) + u(", q_s) (kPa)"),
    };
    return box;
}

// The figure of the limited pressure takes the room left above the footer when there is this
// much (its title and a plot that shows the curves apart), at most the second; otherwise the
// second on a page of its own. The page of four tables leaves about 1500 twips for one layer.
constexpr double kFigureMinHeight = 3500;
constexpr double kFigureMaxHeight = 6000;

double drawFigure(PageCanvas& c, const GraphModel& graph, const QLocale& locale, double y,
                  double height) {
    // The plot starts 60 below the title and fills what is left of `height`, so the figure never
    // runs past the room it was given.
    const double top = sectionTitle(c, y, QString::fromUtf8(kSettlementGraphTitle));
    return drawSettlementFigure(c, graph, top + 60, y + height - top - 60, locale);
}

double drawSettlementTable(PageCanvas& c, const QLocale& locale, const SettlementResult& r,
                           SettlementTable table, double y) {
    sectionTitle(c, y, u(settlementTableTitle(table)) + u(" - B e D in cm"));
    // The grid starts 400 below the section title, the same 400 that kReportGridTableHeight
    // reserves above the rows.
    const ReportGridFrame f = checkGridFrame(y + 400);
    drawReportGridFrame(c, r.extent, locale, f);
    c.setTextColor(kRed);
    // Cells are drawn only where the result has them, and never beyond the 13 × 6 headers the
    // frame draws.
    for (int n = 0; n < std::min(kReportGridDepths, r.depths); ++n) {
        for (int k = 0; k < std::min(kReportGridWidths, r.widths); ++k) {
            const SettlementCell& cell = r.cell(k, n);
            const QString text = settlementCellText(cell, table, locale);
            // A cell with no text for this table stays blank.
            if (text.isEmpty()) continue;
            // The font shrinks until the text fits the column less 60 twips. It is bold only in
            // the limited-bearing table, and only where the settlement governs.
            fitFont(c, text, f.columnWidth - 60, 8,
                    table == SettlementTable::LimitedBearing &&
                        cell.governs == SettlementGoverns::Settlement);
            c.text(f.cellCentreX(k) - c.textWidth(text) / 2, f.cellTextY(n, c.lineHeight()), text);
        }
    }
    // The colour goes back to black so that the legend and later sections are not drawn in red.
    c.setTextColor(kBlack);
    double bottom = f.bottom();
    // The legend adds 40 + kLineStep below the grid, the same extra height drawSettlementPage
    // reserves for this table. Without it, the next section could overlap the legend.
    if (table == SettlementTable::LimitedBearing) {
        const QString legend =
            u("* (grassetto) = limitato dal cedimento: q_s < Qamm;   senza segno: Qamm della "
              "tabella in kPa");
        fitFont(c, legend, kContentWidth - 100, 8, false, true);
        c.text(50, bottom + 40, legend);
        bottom += 40 + kLineStep;
    }
    return bottom;
}

}  // namespace

void drawSettlementPage(PageCanvas& c, const ProjectState& st, const ReportInputs& in,
                        const SettlementResult& result, const SettlementSettings& settings,
                        int pageNumber, int pages) {
    const QLocale& locale = in.locale;
    PageFlow flow(c, QStringLiteral("VERIFICA DEI CEDIMENTI (SLE)"), in.identity, pageNumber,
                  pages);
    // flow.place(height) gives the y for a block of that height, and flow.advance takes the bottom
    // that the drawing returns. Each section is therefore sized before it is drawn.
    const auto section = [&](double height, const auto& draw) {
        flow.advance(draw(flow.place(height)));
    };
    const LinesBox data = dataBox(st, locale, settings);
    section(data.height(), [&](double y) { return drawLinesBox(c, y, data); });
    const TextTable moduli = moduliTable(st, in, settings);
    section(moduli.height(), [&](double y) { return drawTextTable(c, y, moduli); });
    // The tables come in a fixed order, each reserving the grid's full height.
    for (SettlementTable table : {SettlementTable::Oedometric, SettlementTable::Elastic,
                                  SettlementTable::Subgrade, SettlementTable::LimitedBearing}) {
        const double height = kReportGridTableHeight +
                              (table == SettlementTable::LimitedBearing ? 40 + kLineStep : 0);
        section(height, [&](double y) { return drawSettlementTable(c, locale, result, table, y); });
    }
    const LinesBox formulas = settlementFormulasBox(locale);
    section(formulas.height(), [&](double y) { return drawLinesBox(c, y, formulas); });
    // Last, so that nothing above it moves: in the room left, or on a page of its own.
    const GraphModel graph = buildSettlementGraph(result, st.Result);
    // When the graph has nothing drawable, the page ends after the formulas with no figure.
    if (graph.drawable) {
        // For example, 4000 twips of room gives a figure 4000 high; 7000 gives the 6000 maximum;
        // 2000 is under 3500, so the figure asks for 6000 and does not fit the room left.
        const double room = kPageBottom - flow.y();
        const double height =
            room >= kFigureMinHeight ? std::min(room, kFigureMaxHeight) : kFigureMaxHeight;
        section(height, [&](double y) { return drawFigure(c, graph, locale, y, height); });
    }
    // The footer and the page number come after every section, so they land on the last page the
    // flow reached.
    drawFooter(c, in.identity);
    flow.numberPage();
}

int settlementPageCount(const ProjectState& state, const ReportInputs& inputs,
                        const SettlementResult& result, const SettlementSettings& settings) {
    // The count comes from drawing the whole page onto a recording canvas, with the default page
    // numbers. The answer is one more than the NewPage operations it recorded, so it follows the
    // same flow as the real drawing.
    RecordingCanvas counting;
    drawSettlementPage(counting, state, inputs, result, settings);
    return 1 + static_cast<int>(std::count_if(counting.ops.begin(), counting.ops.end(),
                                              [](const RecordingCanvas::Op& op) {
                                                  return op.kind == RecordingCanvas::Op::NewPage;
                                              }));
}

}  // namespace terval
