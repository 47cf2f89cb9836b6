/*
 * Builds the sliding check's texts from the limit-state inputs: the rule for δd, the formula of
 * Rh,d and its undrained part. slidingFormulaText puts them together, taking the rule from
 * in.friction and the undrained part from undrainedSlidingText. With the peak angle and no
 * interface water, it returns one fixed text instead.
 */
#include "present/sliding_texts.h"

#include "common/number_text.h"
#include "common/utf8.h"

namespace terval {

QString baseFrictionRuleText(const LimitStateInputs& in) {
    switch (in.friction) {
        case BaseFriction::Peak:
            // Peak breaks out to share the closing text with any value outside the enum.
            break;
        case BaseFriction::CriticalState:
            return u("φ'cv,d dello strato alla base, tan φ'cv,d = tan φ'cv,k / γφ'");
        case BaseFriction::Fraction:
            // The fraction is shown as the string the inputs hold, without locale formatting.
            return u("k φ'd dello strato alla base, k = ") +
                   QString::fromStdString(in.frictionFraction);
    }
    return u("φ'd dello strato alla base");
}

QString slidingFormulaText(const LimitStateInputs& in, const QLocale& locale) {
    // The text of a check with the peak angle and no water at the interface, as it always read.
    if (in.friction == BaseFriction::Peak && !in.interfaceWater)
        return u(
            "Rh,d = Nfav tan δd / γR,h (drenato, δd = φ'd alla base) o A' cu,d / γR,h (non "
            "drenato);   verificata se Hd ≤ Rh,d");
    // For a friction outside the three cases, the rule stays empty.
    QString rule;
    switch (in.friction) {
        case BaseFriction::Peak:
            rule = u("δd = φ'd");
            break;
        case BaseFriction::CriticalState:
            rule = u("δd = φ'cv,d");
            break;
        case BaseFriction::Fraction:
            rule = u("δd = k φ'd");
            break;
    }
    return u("Rh,d = Nfav tan δd / γR,h (drenato, ") + rule +
           u(" alla base, EN 1997-1 §6.5.3(10)) o ") + undrainedSlidingText(in, locale) +
           u(" (non drenato);   verificata se Hd ≤ Rh,d");
}

QString undrainedSlidingText(const LimitStateInputs& in, const QLocale& locale) {
    // With water at the interface, the undrained resistance is capped at kInterfaceWaterRatio
    // times Nfav, the ratio written as its shortest decimal in `locale`.
    if (in.interfaceWater)
        return u("Rh,d = min(A' cu,d / γR,h; ") + shortestDouble(kInterfaceWaterRatio, locale) +
               u(" Nfav)");
    return u("Rh,d = A' cu,d / γR,h");
}

}  // namespace terval
