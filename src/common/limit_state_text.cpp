/*
 * Builds the report texts of a limit-state check: the partial factors on one line, the caption of
 * the characteristic actions, and the design action, resistance and utilisation in fixed pictures
 * of the given locale.
 */
#include "common/limit_state_text.h"

#include "common/number_text.h"

namespace terval {

QString partialFactorsText(const PartialFactors& f, const QLocale& locale) {
    // The factors' display order; their names are UTF-8 literals, hence fromUtf8 below.
    const struct {
        const char* name;
        double value;
    } factors[] = {{"γG1", f.gammaG1},  {"γG2", f.gammaG2},       {"γQ", f.gammaQ},
                   {"γφ'", f.gammaPhi}, {"γc'", f.gammaCohesion}, {"γcu", f.gammaUndrained},
                   {"γR", f.gammaR}};
    QString text;
    for (const auto& factor : factors) {
        // Three blanks between factors, none before the first: "γG1 = 1,3   γG2 = 1,5" in Italian.
        if (!text.isEmpty()) text += QStringLiteral("   ");
        text += QString::fromUtf8(factor.name) + QStringLiteral(" = ") +
                shortestDouble(factor.value, locale);
    }
    return text;
}

QString actionsCaption(bool perMetre) {
    return perMetre ? QStringLiteral("Azioni caratteristiche (kN/m)")
                    : QStringLiteral("Azioni caratteristiche (kN)");
}

QString designActionText(double ed, bool perMetre, const QLocale& locale) {
    // Two decimals always shown: 12.5 per metre gives "Ed = 12,50 kN/m" in Italian.
    return QStringLiteral("Ed = ") + formatPicture(ed, "0.00", locale) +
           (perMetre ? QStringLiteral(" kN/m") : QStringLiteral(" kN"));
}

QString resistanceText(double qRd, const QLocale& locale) {
    return formatPicture(qRd, "0.0", locale);
}

QString utilisationText(double utilisation, const QLocale& locale) {
    return formatPicture(utilisation, "0.00", locale);
}

}  // namespace terval
