// The middle block: the Qamm table and the geometry, load and other data of the left third.
#include <algorithm>
#include <vector>

#include "common/number_math.h"
#include "common/number_text.h"
#include "model/method_table.h"
#include "present/footing_texts.h"
#include "report/limit_state_layout.h"
#include "report/report_geometry.h"
#include "report/report_page.h"
#include "report/report_parts.h"

namespace terval {

namespace {

// A length in metres written in whole centimetres with the picture "00".
QString centimetres(float metres, const QLocale& locale) {
    return formatPicture(single(100.0f * metres), "00", locale);
}

// A section title over the left third: placed by its width in 10 pt italic, drawn bold italic.
void tableSectionTitle(PageCanvas& c, double boxY, double textBaseY, const QString& title) {
    c.box(0, boxY, kContentWidth / 3, 300);
    c.setFont(10, false, true);
    const double x = (kContentWidth / 3 - c.textWidth(title)) / 2;
    c.setFont(10, true, true);
    c.text(x, textBaseY + c.lineHeight() / 2, title);
}

// A cell's number with `picture`, without the separator a whole value would end with ("12." is 12).
QString cellNumber(float q, const char* picture, const QLocale& locale) {
    QString text = formatPicture(q, picture, locale);
    if (text.endsWith(locale.decimalPoint())) text.chop(locale.decimalPoint().size());
    return text;
}

// Every cell of the table in one font and picture, the first of these in which the widest number
// fits its cell: two decimals from 8 pt down to 6.5 pt, then one decimal, then none.
struct CellStyle {
    const char* picture;
    double points;
};
constexpr CellStyle kCellStyles[] = {{"0.##", 8},  {"0.##", 7.5}, {"0.##", 7}, {"0.##", 6.5},
                                     {"0.#", 6.5}, {"0", 6.5},    {"0", 5}};
// Room left in a cell beside its number, so that neighbours never touch.
constexpr double kCellMargin = 60;

bool usesBaseTilt(MethodCode method) {
    return method == MethodCode::BrinchHansen || method == MethodCode::Vesic ||
           method == MethodCode::Ec7AnnexD;
}

}  // namespace

void drawReportGridFrame(PageCanvas& c, const GridExtent& extent, const QLocale& locale,
                         const ReportGridFrame& f) {
    const double rowH = kReportGridRowHeight;
    for (int r = 0; r <= kReportGridDepths + 1; ++r) c.lineBy(f.left, f.top + rowH * r, f.width, 0);
    for (int j = 0; j <= kReportGridWidths + 1; ++j)
        c.lineBy(f.left + j * f.columnWidth, f.top, 0, f.bottom() - f.top);
    c.lineTo(f.left, f.top, f.left + f.columnWidth, f.top + rowH);

    c.setFont(8, true, false);
    c.text(f.left + 50, f.top + rowH - c.lineHeight(), QStringLiteral("D"));
    c.text(f.left + f.cornerB, f.top + 5, QStringLiteral("B"));

    // Summed as the table window sums its headers.
    const std::vector<float> widths = extent.widthHeadersCm(kReportGridWidths);
    for (int j = 1; j <= kReportGridWidths; ++j)
        c.text(f.left + 50 + j * f.columnWidth, f.top + 5,
               formatPicture(widths[j - 1], "00", locale));
    const std::vector<float> depths = extent.depthHeadersCm(kReportGridDepths);
    for (int k = 1; k <= kReportGridDepths; ++k)
        c.text(f.left + 50, f.top + 240 + 245 * k - c.lineHeight(),
               formatPicture(depths[k - 1], "00", locale));
}

void drawQammTable(PageCanvas& c, const ProjectState& st, const ReportInputs& in) {
    c.box(kContentWidth / 3, 2900, 2 * kContentWidth / 3, 300);
    c.setFont(10, true, true);
    const QString title = QStringLiteral("VALORI CAPACITA' PORTANTE AMMISSIBILE (t/mq)");
    c.text(2 * kContentWidth / 3 - c.textWidth(title) / 2, 2850 + c.lineHeight() / 2, title);

    const ReportGridFrame frame{kContentWidth / 3, 3300, 2 * kContentWidth / 3, kContentWidth / 21};
    const GridExtent& extent = st.Result.Extent;
    drawReportGridFrame(c, extent, in.locale, frame);

    c.setTextColor(kRed);
    // Cells beyond the table may hold values of an earlier one; a cell without a value stays
    // empty.
    const int depths = std::min(kReportGridDepths, extent.depths());
    const int widths = std::min(kReportGridWidths, extent.widths());
    const auto fits = [&](const CellStyle& style) {
        c.setFont(style.points, false, false);
        for (int n = 0; n < depths; ++n)
            for (int k = 0; k < widths; ++k)
                if (st.Result.Grids.hasValue(k, n) &&
                    c.textWidth(cellNumber(st.Result.Grids.QammGrid.at(k, n), style.picture,
                                           in.locale)) > frame.columnWidth - kCellMargin)
                    return false;
        return true;
    };
    const CellStyle* style = std::find_if(std::begin(kCellStyles), std::end(kCellStyles) - 1, fits);
    c.setFont(style->points, false, false);
    for (int n = 0; n < depths; ++n) {
        for (int k = 0; k < widths; ++k) {
            if (!st.Result.Grids.hasValue(k, n)) continue;
            const QString text =
                cellNumber(st.Result.Grids.QammGrid.at(k, n), style->picture, in.locale);
            c.text(frame.cellCentreX(k) - c.textWidth(text) / 2, frame.cellTextY(n, c.lineHeight()),
                   text);
        }
    }
    c.setTextColor(kBlack);
}

void drawFoundationData(PageCanvas& c, const ProjectState& st, const ReportInputs& in,
                        bool checkChosen) {
    const QLocale& loc = in.locale;
    const MethodCode method = st.MethodCode;

    // Geometry
    tableSectionTitle(c, 2900, 2850, QStringLiteral("GEOMETRIA DELLA FONDAZIONE"));
    c.lineBy(0, 3300, kContentWidth / 3, 0);
    c.lineBy(0, 7400, kContentWidth, 0);
    c.lineBy(0, 3300, 0, 4100);
    c.lineBy(kContentWidth / 3, 3300, 0, 4100);

    c.setFont(8, false, false);
    auto above = [&](double y, const QString& t) { c.text(50, y - c.lineHeight(), t); };
    const QString plinth = plinthTypeText(planShapeOf(method));
    above(3540, !plinth.isEmpty()
                    ? plinth
                    : QStringLiteral("LATO MAGGIORE (L): cm ") + centimetres(st.LengthL, loc));
    above(3900, QStringLiteral("LATO MINORE (B): da cm ") + centimetres(st.WidthB, loc) +
                    QStringLiteral(" a cm ") + centimetres(st.WidthMax, loc));
    above(4145,
          QStringLiteral("INCREMENTO DIMENSIONE LATO B: cm ") + centimetres(st.WidthStep, loc));
    above(4390, QStringLiteral("PROF. PIANO POSA (D): da cm ") + centimetres(st.DepthD, loc) +
                    QStringLiteral(" a cm ") + centimetres(st.DepthMax, loc));
    above(4635,
          QStringLiteral("INCREMENTO PROF. PIANO POSA: cm ") + centimetres(st.DepthStep, loc));
    // The methods without a base-tilt factor print 0; the typed angle stays in the state for a
    // later Brinch Hansen or Vesic calculation.
    const float tilt = usesBaseTilt(method) ? st.BaseTiltAngle : 0.0f;
    above(5000, QStringLiteral("INCLINAZIONE BASE FONDAZIONE ") + generalSingle(tilt, loc) +
                    QStringLiteral("°"));

    // Load
    tableSectionTitle(c, 5050, 5000, QStringLiteral("DATI APPLICAZIONE CARICO"));
    c.lineBy(0, 5350, kContentWidth, 0);
    c.setFont(8, false, false);
    auto below = [&](double y, const QString& t) { c.text(50, y + c.lineHeight() / 4, t); };
    // The lines at their places; with a check they close in, to leave room for its note.
    int line = 0;
    const double loadSlots[] = {5430, 5675, 5920, 6165};
    auto next = [&](int slot, const QString& t) {
        below(checkChosen ? 5430 + 165.0 * line : loadSlots[slot], t);
        ++line;
    };
    const bool vertical = st.Selections.load == LoadOption::Vertical;
    const QString verticalLoad = QStringLiteral("CARICO VERTICALE");
    if (isTerzaghi(method) || vertical) {
        next(0, verticalLoad);
    } else if (method == MethodCode::Meyerhof) {
        next(0, QStringLiteral("ANGOLO INCLINAZIONE CARICO ") + generalSingle(st.LoadAngle, loc) +
                    QStringLiteral("°"));
    } else {
        next(0, QStringLiteral("COMPONENTE VERTICALE CARICO t ") +
                    shortestDouble(st.LoadVertical, loc));
        next(1, QStringLiteral("COMPONENTE ORIZZONTALE CARICO t ") +
                    shortestDouble(st.LoadHorizontal, loc));
    }
    if (methodRow(method).eccentricities()) {
        next(2, QStringLiteral("ECCENTRICITA' DIREZIONE B: cm ") +
                    shortestDouble(100 * st.EccentricityB, loc));
        next(3, QStringLiteral("ECCENTRICITA' DIREZIONE L: cm ") +
                    shortestDouble(100 * st.EccentricityL, loc));
    }
    if (checkChosen) {
        for (const char* note : {"Carico ed eccentricità: per la tabella Qamm;",
                                 "la verifica legge le azioni di pagina 2."}) {
            const QString text = QString::fromUtf8(note);
            limit_state_page::fitFont(c, text, kContentWidth / 3 - 100, 7, false, true);
            next(0, text);
        }
        c.setFont(8, false, false);
    }

    // Other data
    if (usesBaseTilt(method)) {
        tableSectionTitle(c, 6500, 6450, QStringLiteral("ALTRI DATI"));
        c.setFont(8, false, false);
        above(7200, QStringLiteral("INCLINAZIONE PENDIO ") + generalSingle(st.SlopeAngle, loc) +
                        QStringLiteral("°"));
    }
}

}  // namespace terval
