/*
 * Turns the limit-state check's combinations, run keys and factors into the fixed Italian labels
 * and locale-formatted numbers the window and report show, and classes result cells for marking.
 * runName extends runShortName, which builds on combinationShortLabel. The factor line walks the
 * shared partial-factor table. cellMarkOf classes a cell by its verdict and by its row's smallest
 * passing width.
 */
#include "present/limit_state_texts.h"

#include "common/number_text.h"
#include "model/partial_factors.h"

namespace terval {

const char* combinationLabel(LimitStateCombination combination) {
    switch (combination) {
        case LimitStateCombination::Ntc2018:
            return "NTC 2018 - Approccio 2 (A1+M1+R3)";
        case LimitStateCombination::Ntc2018Seismic:
            return "NTC 2018 - combinazione sismica SLV";
        case LimitStateCombination::Ec7Da1:
            return "EC7 - DA1";
        case LimitStateCombination::Ec7Da1Comb1:
            return "EC7 - DA1 Comb. 1 (A1+M1+R1)";
        case LimitStateCombination::Ec7Da1Comb2:
            return "EC7 - DA1 Comb. 2 (A2+M2+R1)";
        case LimitStateCombination::Ec7Da2:
            return "EC7 - DA2 (A1+M1+R2)";
        case LimitStateCombination::Ec7Da3:
            return "EC7 - DA3 (A1*+M2+R3)";
        case LimitStateCombination::Custom:
            return "Coefficienti personalizzati";
    }
    // Reached only for a value outside the enumeration, which gets an empty label rather than a
    // null pointer.
    return "";
}

const char* combinationShortLabel(LimitStateCombination combination) {
    switch (combination) {
        case LimitStateCombination::Ntc2018:
            return "A1+M1+R3";
        case LimitStateCombination::Ntc2018Seismic:
            return "SLV";
        case LimitStateCombination::Ec7Da1:
            return "DA1";
        case LimitStateCombination::Ec7Da1Comb1:
            return "DA1 Comb. 1";
        case LimitStateCombination::Ec7Da1Comb2:
            return "DA1 Comb. 2";
        case LimitStateCombination::Ec7Da2:
            return "DA2";
        case LimitStateCombination::Ec7Da3:
            return "DA3";
        case LimitStateCombination::Custom:
            return "personalizzata";
    }
    return "";
}

// Only Undrained reads short term; any other condition reads long term. Example: Ec7Da2 drained
// gives "DA2, lungo termine".
QString runShortName(const RunKey& key) {
    return QString::fromUtf8(combinationShortLabel(key.combination)) +
           (key.condition == Drainage::Undrained ? QStringLiteral(", breve termine")
                                                 : QStringLiteral(", lungo termine"));
}

// The parts keep a fixed order: load case, G set, Q set, the seismic sign only when non-zero, then
// the short name. Example: case "Caso 2", favourable G, absent Q, sign -1 and Ntc2018Seismic
// undrained read "Caso 2, G fav., Q assente, E-, SLV, breve termine".
QString runName(const RunKey& key) {
    QString text = QString::fromStdString(key.loadCase);
    text += key.permanent == PermanentSet::Favourable ? QStringLiteral(", G fav.")
                                                      : QStringLiteral(", G sfav.");
    text += key.variable == VariableSet::Absent ? QStringLiteral(", Q assente")
                                                : QStringLiteral(", Q presente");
    if (key.seismicSign != 0)
        text += key.seismicSign > 0 ? QStringLiteral(", E+") : QStringLiteral(", E-");
    return text + QStringLiteral(", ") + runShortName(key);
}

// The factors follow the table's order, separated by three spaces with none before the first. Each
// value goes through shortestDouble in the given locale, so the separator follows the user's
// format.
QString partialFactorsText(const PartialFactors& f, const QLocale& locale) {
    QString text;
    for (const PartialFactorInfo& factor : partialFactorTable()) {
        if (!text.isEmpty()) text += QStringLiteral("   ");
        text += QString::fromUtf8(factor.label) + QStringLiteral(" = ") +
                shortestDouble(f.*factor.member, locale);
    }
    return text;
}

QString actionsCaption(bool perMetre) {
    return perMetre ? QStringLiteral("Azioni caratteristiche (kN/m)")
                    : QStringLiteral("Azioni caratteristiche (kN)");
}

// Only the unit depends on perMetre; the picture "0.00" always gives two decimals.
QString designActionText(double ed, bool perMetre, const QLocale& locale) {
    return QStringLiteral("Ed = ") + formatPicture(ed, "0.00", locale) +
           (perMetre ? QStringLiteral(" kN/m") : QStringLiteral(" kN"));
}

QString resistanceText(double qRd, const QLocale& locale) {
    return formatPicture(qRd, "0.0", locale);
}

QString utilisationText(double utilisation, const QLocale& locale) {
    return formatPicture(utilisation, "0.00", locale);
}

// No breaks out of the switch to the empty text, as does a value outside the enumeration.
QString outsideBaseText(OutsideBase outside) {
    switch (outside) {
        case OutsideBase::No:
            break;
        case OutsideBase::AcrossB:
            return QStringLiteral("e > B/2");
        case OutsideBase::AlongL:
            return QStringLiteral("e > L/2");
    }
    return {};
}

// Indices outside the result return None before result.cell is read. Any failing verdict is marked
// Fails whatever the width.
CellMark cellMarkOf(const LimitStateResult& result, int k, int n) {
    if (k < 0 || n < 0 || k >= result.widths || n >= result.depths) return CellMark::None;
    switch (result.cell(k, n).verdict) {
        case Verdict::NoValue:
            return CellMark::None;
        case Verdict::FailsBearing:
        case Verdict::FailsSliding:
        case Verdict::FailsEccentricity:
        case Verdict::FailsUplift:
            return CellMark::Fails;
        case Verdict::Passes:
            break;
    }
    // A passing cell is starred only when smallestPassing for its depth row n holds its width
    // index k. Example: with smallestPassing[2] == 3, cell (3, 2) is SmallestPassing and cell (4,
    // 2) is plain Passes.
    return result.smallestPassing[n] == k ? CellMark::SmallestPassing : CellMark::Passes;
}

}  // namespace terval
