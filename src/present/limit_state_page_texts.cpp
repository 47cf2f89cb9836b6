/*
 * Builds the report's limit-state texts that hang on a cell's checks: the clauses a combination
 * cites, a cell's governing utilisation, the letters of its failing checks, the printed
 * utilisation cell and the verdict word. utilisationCellText takes its number from
 * governingUtilisation and, for a failing cell, its suffix from failingChecksText. Those two
 * functions must therefore agree on when a cell has no figure.
 */
#include "present/limit_state_page_texts.h"

#include <algorithm>

namespace terval {

// The two NTC combinations return fixed texts. Every other combination falls through to the EN
// 1997-1 text, which gains ", Allegato A" unless the combination is Custom, gains ", Allegato D"
// for the Annex D method, and ends with the user's-factors note for Custom. Example: Ec7Da2 with
// Annex D gives "EN 1997-1 §6.5.2-6.5.4, Allegato A, Allegato D".
QString clausesText(LimitStateCombination combination, MethodCode method) {
    using C = LimitStateCombination;
    switch (combination) {
        case C::Ntc2018:
            return QString::fromUtf8("NTC 2018 §6.4.2.1, Tab. 6.2.I, 6.2.II, 6.4.I");
        case C::Ntc2018Seismic:
            return QString::fromUtf8("NTC 2018 §2.5.3 eq. 2.5.5; §7.11.5.3.1, Tab. 7.11.II");
        case C::Ec7Da1:
        case C::Ec7Da1Comb1:
        case C::Ec7Da1Comb2:
        case C::Ec7Da2:
        case C::Ec7Da3:
        case C::Custom:
            break;
    }
    QString text = QString::fromUtf8("EN 1997-1 §6.5.2-6.5.4");
    if (combination != C::Custom) text += QStringLiteral(", Allegato A");
    if (method == MethodCode::Ec7AnnexD) text += QStringLiteral(", Allegato D");
    if (combination == C::Custom) text += QStringLiteral("; coefficienti parziali dell'utente");
    return text;
}

std::optional<double> governingUtilisation(const LimitStateCell& cell) {
    // A bearing that fails without a finite Nd / Rd is the worst of the two: no number says it.
    if (!cell.bearingPasses && !cell.utilisation && fails(cell.verdict)) return std::nullopt;
    // With both ratios the larger wins: bearing 0.8 and sliding 1.1 give 1.1. With one, that one
    // is returned; with neither, nothing.
    if (cell.utilisation && cell.slidingUtilisation)
        return std::max(*cell.utilisation, *cell.slidingUtilisation);
    return cell.utilisation ? cell.utilisation : cell.slidingUtilisation;
}

QString failingChecksText(const LimitStateCell& cell) {
    // A cell with no value gets no letters, whatever its pass flags hold.
    if (cell.verdict == Verdict::NoValue) return {};
    QString letters;
    // Nd ≤ 0: the base lifts, whatever the other checks read.
    if (cell.verdict == Verdict::FailsUplift) letters += QLatin1Char('N');
    if (!cell.bearingPasses) letters += QLatin1Char('P');
    if (!cell.slidingPasses) letters += QLatin1Char('S');
    if (!cell.eccentricityPasses) letters += QLatin1Char('E');
    return letters;
}

QString utilisationCellText(const LimitStateCell& cell, CellMark mark, bool twoRuns,
                            const QLocale& locale) {
    const std::optional<double> ratio = governingUtilisation(cell);
    QString value = ratio ? utilisationText(*ratio, locale) : QStringLiteral("-");
    // The outside-base text replaces the number even where a ratio exists.
    if (cell.outsideBase != OutsideBase::No) value = outsideBaseText(cell.outsideBase);
    QString text;
    // None blanks the cell and drops the run mark too. A failing cell with bearing and sliding
    // failures and a ratio of 1.2 reads "(1,20)PS" in an Italian locale.
    switch (mark) {
        case CellMark::None:
            return {};
        case CellMark::Passes:
            text = value;
            break;
        case CellMark::SmallestPassing:
            text = value + QLatin1Char('*');
            break;
        case CellMark::Fails:
            // No ratio when Rd is 0: the cell still fails.
            text = QLatin1Char('(') + value + QLatin1Char(')') + failingChecksText(cell);
            break;
    }
    // governing is a run index, so "²" marks only cells the second run (index 1) decides, and only
    // when the caller says there are two runs.
    if (twoRuns && cell.governing == 1) text += QString::fromUtf8("²");
    return text;
}

QString verdictWord(bool passes) {
    return passes ? QStringLiteral("VERIFICATA") : QStringLiteral("NON VERIFICATA");
}

}  // namespace terval
