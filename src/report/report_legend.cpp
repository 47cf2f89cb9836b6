// The formula of the method and the legend of its symbols, below the Qamm table.
#include <vector>

#include "report/report_geometry.h"
#include "report/report_page.h"
#include "report/report_parts.h"

namespace terval {

namespace {

// The y also marks the formula: drawFormulaLegend treats the line at 5400 as the formula.
struct LegendLine {
    double y;
    const char* text;
};

// An unknown method yields just "FORMULA DI ", since reportMethodName returns an empty name.
QString formulaTitle(MethodCode method) {
    return QStringLiteral("FORMULA DI ") + reportMethodName(method);
}

// The formula first (at 5400), then the explanations.
std::vector<LegendLine> legendLines(MethodCode method, bool drained, bool vertical) {
    // Terzaghi's legend ignores the load option. Its three explanations run 300 apart from 6400.
    if (isTerzaghi(method)) {
        if (drained)
            return {{5400, "Qamm = (C' Nc Sc + q Nq + 0.5 y B Ny Sy) / F"},
                    {6400, "q = press. litostatica efficace sul piano di posa fondazione"},
                    {6700, "Nc, Nq, Ny = fattori adimensionali capacità portante"},
                    {7000, "Sc, Sy = fattori correttivi di forma della fondazione"}};
        return {{5400, "Qamm = (Cu Nc Sc' + q) / F"},
                {6400, "q = press. litostatica efficace sul piano di posa fondazione"},
                {6700, "Nc = fattore adimensionale capacità portante"},
                {7000, "Sc' = fattore correttivo di forma della fondazione"}};
    }
    // A vertical load shows the shape factors S; any other load shows the inclination factors I.
    // The lines run 200 apart from 6300.
    if (method == MethodCode::Meyerhof) {
        if (drained)
            return {
                {5400, vertical ? "Qamm = (C' Nc Sc Dc + q Nq Sq Dq + 0.5 y B Ny Sy Dy) / F"
                                : "Qamm = (C' Nc Dc Ic + q Nq Dq Iq + 0.5 y B Ny Dy Iy) / F"},
                {6300, "q = pressione litostatica efficace sul piano di posa fondazione"},
                {6500, "Nc, Nq, Ny = fattori adimensionali capacità portante"},
                {6700, "Dc, Dq, Dy = fattori correttivi di profondità piano di posa"},
                {6900, vertical ? "Sc, Sq, Sy = fattori correttivi di forma della fondazione"
                                : "Ic, Iq, Iy = fattori correttivi di inclinazione del carico"}};
        return {
            {5400, vertical ? "Qamm = (Cu Nc Dc' Sc' + q) / F" : "Qamm = (Cu Nc Dc' Ic' + q) / F"},
            {6300, "q = pressione litostatica efficace sul piano di posa fondazione"},
            {6500, "Nc = fattore adimensionale capacità portante"},
            {6700, "Dc' = fattore correttivo di profondità del piano di posa"},
            {6900, vertical ? "Sc' = fattore correttivo di forma della fondazione"
                            : "Ic' = fattore correttivo di inclinazione del carico"}};
    }
    // The load option is not consulted here. Both shape and inclination factors are listed, in
    // five lines from 6100.
    if (method == MethodCode::Ec7AnnexD) {
        // EN 1997-1 D.4 and D.3: shape and inclination together, no depth or slope factors.
        if (drained)
            return {{5400, "Qamm = (C' Nc Bc Sc Ic + q Nq Bq Sq Iq + 0.5 y B Ny By Sy Iy) / F"},
                    {6100, "q = press. litostatica efficace sul piano di posa fondazione"},
                    {6300, "Nc, Nq, Ny = fattori adimensionali capacità portante"},
                    {6500, "Sc, Sq, Sy = fattori correttivi di forma della fondazione"},
                    {6700, "Ic, Iq, Iy = fattori correttivi di inclinazione del carico"},
                    {6900, "Bc, Bq, By = fattori correttivi di inclinazione base fondazione"}};
        return {{5400, "Qamm = (Cu Nc Bc' Sc' Ic' + q) / F"},
                {6100, "q = pressione litostatica efficace sul piano di posa fondazione"},
                {6300, "Nc = π + 2 = fattore adimensionale capacità portante"},
                {6500, "Sc' = fattore correttivo di forma della fondazione"},
                {6700, "Ic' = fattore correttivo di inclinazione del carico"},
                {6900, "Bc' = fattore correttivo di inclinazione base fondazione"}};
    }
    // Brinch Hansen and Vesic
    if (drained)
        return {
            {5400, vertical ? "Qamm = (C' Nc Dc Sc Gc Bc + q Nq Dq Sq Gq Bq + 0.5 y B Ny Dy Sy Gy "
                              "By) / F"
                            : "Qamm = (C' Nc Dc Ic Gc Bc + q Nq Dq Iq Gq Bq + 0.5 y B Ny Dy Iy Gy "
                              "By) / F"},
            {5900, "q = press. litostatica efficace sul piano di posa fondazione"},
            {6100, "Nc, Nq, Ny = fattori adimensionali capacità portante"},
            {6300, "Dc, Dq, Dy = fattori correttivi di profondità piano di posa"},
            {6500, vertical ? "Sc, Sq, Sy = fattori correttivi di forma della fondazione"
                            : "Ic, Iq, Iy = fattori correttivi di inclinazione del carico"},
            {6700, "Gc, Gq, Gy = fattori correttivi di inclinazione del pendio"},
            {6900, "Bc, Bq, By = fattori correttivi di inclinazione base fondazione"}};
    // The undrained form writes its correction factors as a sum with Nc, not as a product.
    return {{5400, vertical ? "Qamm = (Cu Nc (1 + Dc' + Sc' - Gc' - Bc') + q) / F"
                            : "Qamm = (Cu Nc (1 + Dc' - Ic' - Gc' - Bc') + q) / F"},
            {5900, "q = pressione litostatica efficace sul piano di posa fondazione"},
            {6100, "Nc = fattore adimensionale capacità portante"},
            {6300, "Dc' = fattore correttivo di profondità del piano di posa"},
            {6500, vertical ? "Sc' = fattore correttivo di forma della fondazione"
                            : "Ic' = fattore correttivo di inclinazione del carico"},
            {6700, "Gc' = fattore correttivo di inclinazione del pendio"},
            {6900, "Bc' = fattore correttivo di inclinazione base fondazione"}};
}

// EN 1997-1 Annex D gives qlim, which the check divides by its partial factor gR, not by F.
QString limitFormula(const QString& formula) {
    // Replacing the first four characters turns "Qamm" into "qlim". chop(4) removes " / F" and
    // keeps the closing bracket.
    QString text = formula;
    if (text.startsWith(QStringLiteral("Qamm = "))) text.replace(0, 4, QStringLiteral("qlim"));
    if (text.endsWith(QStringLiteral(") / F"))) {
        text.chop(4);
        // "(a + b)" without a divisor needs no brackets.
        if (text.startsWith(QStringLiteral("qlim = (")) && text.endsWith(QLatin1Char(')'))) {
            // Index 7 is the bracket after "qlim = ". For example, "Qamm = (Cu Nc Bc' Sc' Ic' + q)
            // / F" becomes "qlim = Cu Nc Bc' Sc' Ic' + q".
            text.remove(7, 1);
            text.chop(1);
        }
    }
    return text;
}

}  // namespace

// Writes in the right two thirds of the content width, each line centred there. The divisor is
// dropped only when a check is chosen and the method is Ec7AnnexD.
void drawFormulaLegend(PageCanvas& c, const ProjectState& st, bool checkChosen) {
    // The title takes the place measured for a text that is never drawn.
    c.setFont(10, false, true);
    // The title starts where that never-drawn text would be centred; it is not centred on its own
    // width.
    const double titleX =
        kContentWidth / 3 +
        (2 * kContentWidth / 3 - c.textWidth(QStringLiteral("Formula usata per il calcolo"))) / 2;
    c.setFont(10, true, true);
    c.text(titleX, 5000 + c.lineHeight() / 2, formulaTitle(st.MethodCode));

    const bool drained = st.Selections.check == Drainage::Drained;
    const bool vertical = st.Selections.load == LoadOption::Vertical;
    const bool limitOnly = checkChosen && st.MethodCode == MethodCode::Ec7AnnexD;
    for (const LegendLine& line : legendLines(st.MethodCode, drained, vertical)) {
        // Only the formula line is bold; every line is italic.
        c.setFont(9, line.y == 5400, true);
        QString text = QString::fromUtf8(line.text);
        if (limitOnly && line.y == 5400) text = limitFormula(text);
        c.text(kContentWidth / 3 + (2 * kContentWidth / 3 - c.textWidth(text)) / 2,
               line.y + c.lineHeight() / 4, text);
    }

    c.setLineWidth(1);
    // A vertical rule at the right edge runs from 5050 down to 7400.
    c.lineBy(kContentWidth, 5050, 0, 2350);
}

}  // namespace terval
