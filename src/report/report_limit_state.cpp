// Page two: the limit-state check of the chosen combination over the same B x D table.
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "common/number_text.h"
#include "present/limit_state_texts.h"
#include "project/limit_state/check_settings.h"
#include "report/report_geometry.h"
#include "report/report_page.h"
#include "report/report_parts.h"

namespace terval {

namespace {

constexpr double W = kContentWidth;
// The tables of this page take the whole width: the header column and 13 widths.
constexpr double kColumnWidth = W / (kReportGridWidths + 1);
constexpr double kSectionGap = 100;
constexpr double kLineStep = 250;

QString u(const char* text) { return QString::fromUtf8(text); }

// A′ as the check computes it for the footing's shape.
QString areaFormula(MethodCode method) {
    switch (method) {
        case MethodCode::TerzaghiStrip:
            return u("A' = B' × 1 (mq per metro di fondazione), B' = B − 2 eB");
        case MethodCode::TerzaghiSquare:
            return u("A' = B' × B (mq), B' = B − 2 eB");
        case MethodCode::TerzaghiCircular:
            return u("A' = 2 [R² acos(e/R) − e √(R² − e²)] (mq), R = B/2, e = eB");
        case MethodCode::Meyerhof:
        case MethodCode::BrinchHansen:
        case MethodCode::Vesic:
        case MethodCode::Ec7AnnexD:
            return u("A' = B' × L' (mq), B' = B − 2 eB, L' = L − 2 eL");
    }
    return {};
}

// A section title over the whole width, in its box: 10 pt bold italic, centred.
double sectionTitle(PageCanvas& c, double y, const QString& title) {
    c.box(0, y, W, 300);
    c.setFont(10, true, true);
    c.text((W - c.textWidth(title)) / 2, y + (300 - c.lineHeight()) / 2, title);
    return y + 300;
}

// The font of `points`, made smaller (down to 5 pt) until `text` fits in `width`.
void fitFont(PageCanvas& c, const QString& text, double width, double points, bool bold) {
    c.setFont(points, bold, false);
    while (c.state().fontSize > 5 && c.textWidth(text) > width)
        c.setFont(c.state().fontSize - 0.5, bold, false);
}

// A cell's text centred in its column, smaller when the column cannot hold it at 8 pt.
void cellText(PageCanvas& c, const ReportGridFrame& f, int k, int n, const QString& text,
              bool bold) {
    fitFont(c, text, f.columnWidth - 60, 8, bold);
    c.text(f.cellCentreX(k) - c.textWidth(text) / 2, f.cellTextY(n, c.lineHeight()), text);
}

// The grid of a table of this page, its title box above it; returns the frame.
ReportGridFrame gridTable(PageCanvas& c, const ProjectState& st, const QLocale& locale, double y,
                          const QString& title) {
    sectionTitle(c, y, title);
    const ReportGridFrame frame{0, y + 400, W, kColumnWidth, kColumnWidth - 150, kColumnWidth / 2};
    drawReportGridFrame(c, st, locale, frame);
    return frame;
}

int lastWidth(const LimitStateResult& r) { return std::min(kReportGridWidths, r.widths) - 1; }
int lastDepth(const LimitStateResult& r) { return std::min(kReportGridDepths, r.depths) - 1; }

// The combination, its factors, the actions, Ed and kh; returns the block's bottom.
double drawCheckData(PageCanvas& c, const ProjectState& st, const QLocale& locale,
                     const CombinationInfo& combination, const LimitStateSettings& check,
                     const LimitStateResult& result) {
    const QString heading = QStringLiteral("COMBINAZIONE: ") + u(combinationLabel(combination.id));

    std::vector<QString> lines;
    lines.push_back(QStringLiteral("Coefficienti parziali:   ") +
                    partialFactorsText(check.factors, locale));
    const bool perMetre = actionsPerMetre(st.MethodCode);
    if (check.actions) {
        const CharacteristicActions& a = *check.actions;
        lines.push_back(
            actionsCaption(perMetre) + QStringLiteral(":   G1k = ") +
            shortestDouble(a[ActionRow::PermanentStructural][ActionComponent::Vertical], locale) +
            QStringLiteral("   G2k = ") +
            shortestDouble(a[ActionRow::PermanentNonStructural][ActionComponent::Vertical],
                           locale) +
            QStringLiteral("   Qk = ") +
            shortestDouble(a[ActionRow::Variable][ActionComponent::Vertical], locale));
        if (result.ed)
            lines.push_back(QStringLiteral("Azione di progetto:   ") +
                            designActionText(*result.ed, perMetre, locale));
    } else {
        lines.push_back(actionsCaption(perMetre) +
                        QStringLiteral(": non assegnate, solo la resistenza di progetto"));
    }
    if (combination.seismic)
        lines.push_back(QStringLiteral("Coefficiente sismico orizzontale:   kh = ") +
                        shortestDouble(check.kh, locale));

    const double top = 400;
    const double bottom = 700 + 100 + kLineStep * static_cast<double>(lines.size());
    c.box(0, top, W, bottom - top);
    c.lineBy(0, 700, W, 0);
    c.setFont(10, true, true);
    c.text((W - c.textWidth(heading)) / 2, top + (300 - c.lineHeight()) / 2, heading);
    double y = 750;
    for (const QString& line : lines) {
        // Long custom factors or actions are set smaller rather than past the frame.
        fitFont(c, line, W - 200, 9, false);
        c.text(100, y + (kLineStep - c.lineHeight()) / 2, line);
        y += kLineStep;
    }
    return bottom;
}

// A table of the check over the page's grid: its title box, then the text `cellOf` gives each
// computed cell (bold or not), in red.
using CheckCellText = std::function<std::optional<std::pair<QString, bool>>(int k, int n)>;
ReportGridFrame drawCheckTable(PageCanvas& c, const ProjectState& st, const QLocale& locale,
                               const LimitStateResult& r, double y, const QString& title,
                               const CheckCellText& cellOf) {
    const ReportGridFrame f = gridTable(c, st, locale, y, title);
    c.setTextColor(kRed);
    for (int n = 0; n <= lastDepth(r); ++n) {
        for (int k = 0; k <= lastWidth(r); ++k) {
            if (const auto cell = cellOf(k, n)) cellText(c, f, k, n, cell->first, cell->second);
        }
    }
    c.setTextColor(kBlack);
    return f;
}

double drawResistanceTable(PageCanvas& c, const ProjectState& st, const QLocale& locale,
                           const LimitStateResult& r, double y) {
    return drawCheckTable(c, st, locale, r, y,
                          QStringLiteral("RESISTENZA DI PROGETTO qRd (kPa) - B e D in cm"),
                          [&](int k, int n) -> std::optional<std::pair<QString, bool>> {
                              const std::optional<double> qRd = r.cell(k, n).qRd;
                              if (!qRd) return std::nullopt;
                              return std::pair{resistanceText(*qRd, locale), false};
                          })
        .bottom();
}

double drawUtilisationTable(PageCanvas& c, const ProjectState& st, const QLocale& locale,
                            const LimitStateResult& r, double y) {
    const auto cellOf = [&](int k, int n) -> std::optional<std::pair<QString, bool>> {
        const std::optional<double> ratio = r.cell(k, n).utilisation;
        const QString text = ratio ? utilisationText(*ratio, locale) : QString();
        // Marked so that it reads on a black and white print too.
        switch (cellMarkOf(r, k, n)) {
            case CellMark::None:
                return std::nullopt;
            case CellMark::Passes:
                return std::pair{text, false};
            case CellMark::SmallestPassing:
                return std::pair{text + QStringLiteral("*"), true};
            case CellMark::Fails:
                // No ratio when Rd is 0: the cell still fails.
                return std::pair{QStringLiteral("(") +
                                     (text.isEmpty() ? QStringLiteral("-") : text) +
                                     QStringLiteral(")"),
                                 false};
        }
        return std::nullopt;
    };
    const double bottom =
        drawCheckTable(c, st, locale, r, y,
                       QStringLiteral("COEFFICIENTE DI UTILIZZO Ed / Rd - B e D in cm"), cellOf)
            .bottom();
    c.setFont(8, false, true);
    c.text(50, bottom + 40,
           u("Grassetto con * = larghezza minima verificata per ogni profondità (Ed ≤ Rd);   "
             "tra parentesi = non verificata (Ed > Rd)"));
    return bottom + 40 + c.lineHeight();
}

double drawFormulas(PageCanvas& c, const ProjectState& st, const QLocale& locale, bool seismic,
                    double y) {
    y = sectionTitle(c, y, QStringLiteral("FORMULE UTILIZZATE"));
    const bool perMetre = actionsPerMetre(st.MethodCode);
    const QString force = perMetre ? QStringLiteral("kN/m") : QStringLiteral("kN");
    std::vector<QString> lines{
        u("Terreno di progetto:   c'd = c'k / γc'     tan φ'd = tan φ'k / γφ'     "
          "cu,d = cu,k / γcu"),
        u("qlim (t/mq) = formula del metodo (pagina 1) sul terreno di progetto, senza F"),
        u("qRd = qlim × ") + shortestDouble(kKilopascalsPerTonnePerSquareMetre, locale) +
            u(" / γR (kPa)"),
        areaFormula(st.MethodCode),
        u("Rd = qRd × A' (") + force + u(")"),
        u("Ed = γG1 G1k + γG2 G2k + γQ Qk (") + force + u("); verificata se Ed ≤ Rd"),
    };
    if (seismic) {
        lines.push_back(u("zq = zγ = (1 − kh / tan φ'd)^") + shortestDouble(0.35, locale) +
                        u(" (0 se kh ≥ tan φ'd; 1 se non drenato)     zc = 1 − ") +
                        shortestDouble(0.32, locale) + u(" kh"));
        lines.push_back(
            u("zc, zq, zγ moltiplicano in qlim i termini di coesione, di sovraccarico "
              "e di peso proprio"));
    }
    const double height = 100 + kLineStep * static_cast<double>(lines.size());
    c.box(0, y, W, height);
    c.setFont(9, false, true);
    double lineY = y + 50;
    for (const QString& line : lines) {
        c.text(100, lineY + (kLineStep - c.lineHeight()) / 2, line);
        lineY += kLineStep;
    }
    return y + height;
}

}  // namespace

void drawLimitStatePage(PageCanvas& c, const ProjectState& st, const ReportInputs& in,
                        const LimitStateResult& result) {
    const QLocale& locale = in.locale;
    const LimitStateSettings check = limitStateSettingsOf(st.LimitState);
    const CombinationInfo& combination = combinationInfoOf(
        chosenCombination(st.LimitState).value_or(LimitStateCombination::Ntc2018));

    const QString title = QStringLiteral("VERIFICA AGLI STATI LIMITE ULTIMI: METODO DI ") +
                          reportMethodName(st.MethodCode);
    drawPageTitle(c, title, title);

    double y = drawCheckData(c, st, locale, combination, check, result) + kSectionGap;
    y = drawResistanceTable(c, st, locale, result, y) + kSectionGap;
    if (check.actions) y = drawUtilisationTable(c, st, locale, result, y) + kSectionGap;
    drawFormulas(c, st, locale, combination.seismic, y);
    drawFooter(c);
}

}  // namespace terval
