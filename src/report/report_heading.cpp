// The top of the page: credit line, title box, site data and the soil layer table.
#include <algorithm>

#include "common/number_text.h"
#include "model/method_table.h"
#include "report/report_geometry.h"
#include "report/report_page.h"
#include "report/report_parts.h"

namespace terval {

namespace {

// The method's title text comes from its row in the method table.
QString methodTitle(MethodCode method) { return QLatin1String(methodRow(method).reportTitle); }

// Fills the left half of the site block: the heading, three labelled rows, the safety factor and
// the water table.
void drawSiteData(PageCanvas& c, const ProjectState& st, const ReportInputs& in) {
    c.setFont(10, true, true);
    const QString heading = QStringLiteral("GENERALITA' CANTIERE");
    // Centred in the left half; vertically it stands at half of 1100 less one line height.
    c.text((kContentWidth / 2 - c.textWidth(heading)) / 2, (1100 - c.lineHeight()) / 2, heading);

    struct Row {
        double y;
        const char* label;
        // A reference into `in`, valid only while `in` is, which is the whole of this function.
        const QString& text;
    };
    const Row rows[] = {{1100, "Committente", in.client},
                        {1500, "Cantiere", in.site},
                        {1900, "Località", in.locality}};
    for (const Row& row : rows) {
        c.setFont(10, false, false);
        // Each text stands one line height above its row's y. Its box runs from y − 280 and is 300
        // high.
        c.text(100, row.y - c.lineHeight(), QString::fromUtf8(row.label));
        c.box(1300, row.y - 280, 3900, 300);
        c.setFont(10, false, true);
        c.text(1350, row.y - c.lineHeight(), row.text);
    }
    c.lineBy(0, 2100, kContentWidth / 2, 0);

    c.setFont(10, true, true);
    // The x comes from the width of the text with the value "3". Any other value keeps the same
    // start but ends at a different place.
    const double fsX =
        (kContentWidth / 2 - c.textWidth(QStringLiteral("Fattore di sicurezza (F): 3"))) / 2;
    c.text(fsX, 2020 + c.lineHeight() / 2,
           QStringLiteral("Fattore di sicurezza (F): ") +
               shortestDouble(st.SafetyFactorX10 / 10, in.locale));
    c.lineBy(0, 2450, kContentWidth / 2, 0);

    const QString absent = QStringLiteral("Falda acquifera (cm dal p.c.): ASSENTE");
    c.setFont(10, false, false);
    // The start is measured on the "ASSENTE" text in the plain font, then the line is drawn in
    // bold italic. Both texts therefore start at this same x.
    const double waterX = (kContentWidth / 2 - c.textWidth(absent)) / 2;
    c.setFont(10, true, true);
    const QString water = st.Selections.waterTablePresent
                              ? QStringLiteral("Falda acquifera (cm dal p.c.): ") +
                                    shortestDouble(100 * st.WaterDepth, in.locale)
                              : absent;
    c.text(waterX, 2400 + c.lineHeight() / 2, water);
}

// Fills the right half. It starts 200 past the centre and uses six equal columns: with a content
// width of 10575, c0 = 5487.5 and cw ≈ 847.9.
void drawLayerTable(PageCanvas& c, const ProjectState& st, const ReportInputs& in) {
    const double c0 = kContentWidth / 2 + 200;
    const double cw = (kContentWidth / 2 - 200) / 6;

    c.setFont(10, true, true);
    const QString heading = QStringLiteral("PARAMETRI GEOTECNICI");
    c.text(kContentWidth / 2 + (kContentWidth / 2 - c.textWidth(heading)) / 2,
           (1100 - c.lineHeight()) / 2, heading);

    // Eleven rules run at 990 to 2740 in steps of 175. Seven column lines run from 710 down to
    // 2745.
    for (int k = 1; k <= 11; ++k) c.lineBy(c0, 815 + 175 * k, kContentWidth / 2 - 200, 0);
    for (int j = 0; j <= 6; ++j) c.lineBy(c0 + j * cw, 710, 0, 2035);

    c.setFont(8, false, false);
    const double headY = 630 + c.lineHeight() / 2;
    // Columns are numbered 1 to 6; this gives each column's middle.
    auto centreOf = [&](int column) { return c0 + (column - 0.5) * cw; };
    const QString strato = QStringLiteral("STRATO");
    c.text(centreOf(1) - c.textWidth(strato) / 2, headY, strato);
    const QString from = QStringLiteral("da cm");
    c.text(centreOf(2) - c.textWidth(from) / 2, headY, from);
    const QString to = QStringLiteral("a cm");
    c.text(centreOf(3) - c.textWidth(to) / 2, headY, to);
    const QString undrainedHead = QStringLiteral("Cu (t/mq)");
    const bool drained = st.Selections.check == Drainage::Drained;
    c.text(centreOf(4) - c.textWidth(undrainedHead) / 2, headY,
           drained ? QStringLiteral("C' (t/mq)") : undrainedHead);
    // The older printout took phi and gamma from a symbol font; the letters come from Arial here,
    // at the places measured for that font.
    c.text(c0 + 4.5 * cw - c.textWidth(QStringLiteral("o (°)")) / 2, headY, QStringLiteral("φ "));
    c.text(kContentWidth / 2 + 240 + 4.5 * cw - c.textWidth(QStringLiteral("(°)")) / 2, headY,
           QStringLiteral(" (°)"));
    c.text(c0 + 5.5 * cw - c.textWidth(QStringLiteral("y (t/mc)")) / 2, headY, QStringLiteral("γ"));
    c.text(kContentWidth / 2 + 240 + 5.5 * cw - c.textWidth(QStringLiteral("(t/mc)")) / 2, headY,
           QStringLiteral(" (t/mc)"));

    c.setFont(7, false, false);
    // Clamping keeps r − 1 within in.layers; a count of 0 or less draws no rows.
    const int count = std::clamp(st.LayerCount, 0, kMaxLayers);
    auto centred = [&](double x, double y, const QString& t) {
        c.text(x - c.textWidth(t) / 2, y, t);
    };
    for (int r = 1; r <= count; ++r) {
        const ReportLayerTexts& layer = in.layers[r - 1];
        const double y = 820 + 175.0 * r;
        // The row number is centred on QString::number's width but printed through printFormat in
        // the user's locale.
        c.text(kContentWidth / 2 + 580 - c.textWidth(QString::number(r)) / 2, y,
               printFormat(r, in.locale));
        // The "da cm" column stands 5 twips lower than the rest of its row.
        centred(kContentWidth / 2 + 1450, 825 + 175.0 * r, layer.top);
        // The last layer has no bottom, so it reads "indefinito" in place of the typed text.
        centred(kContentWidth / 2 + 2350, y,
                r == count ? QStringLiteral("indefinito") : layer.bottom);
        centred(kContentWidth / 2 + 3150, y, layer.cohesion);
        centred(kContentWidth / 2 + 4050, y, layer.phi);
        centred(kContentWidth / 2 + 4950, y, layer.gamma);
    }
}

}  // namespace

// Returns an empty string when the method has no row in the table.
QString reportMethodName(MethodCode method) {
    const MethodRow* row = methodRowOf(method);
    return row ? QLatin1String(row->reportName) : QString();
}

void drawCreditAndTitle(PageCanvas& c, const ProjectState& st, const ReportIdentity& identity,
                        const QString& note) {
    // Every title is placed by the width of the Brinch Hansen one; the blanks of the others bring
    // them close to the centre.
    drawPageTitle(c, methodTitle(st.MethodCode), methodTitle(MethodCode::BrinchHansen), identity,
                  note);
}

// Draws a frame from 400 to 2800 with a rule at 700 and a divider at the centre, then the two
// halves inside it.
void drawSiteBlock(PageCanvas& c, const ProjectState& st, const ReportInputs& in) {
    c.box(0, 400, kContentWidth, 2400);
    c.lineBy(0, 700, kContentWidth, 0);
    c.lineBy(kContentWidth / 2, 400, 0, 2400);
    drawSiteData(c, st, in);
    drawLayerTable(c, st, in);
}

}  // namespace terval
