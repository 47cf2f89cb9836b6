/*
 * Implements the limit-state entry rules. readPointNumber turns a point-decimal text into a finite
 * double, and each *Problem function tests a value against its box's range. check joins the two
 * for the check*Text functions: it trims the blanks, refuses commas, and returns either the value
 * or a message. checkBoxText picks the rule by box, and factorsProblem and actionsProblem run the
 * value rules over whole sets, stopping at the first refusal.
 */
#include "project/limit_state/entry_rules.h"

#include <charconv>
#include <cmath>
#include <string>

#include "model/partial_factors.h"

namespace terval::limit_state_entry {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// One leading sign, digits, at most one point: the form of a number, whatever its size.
bool hasNumberForm(std::string_view t) {
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    bool digit = false;
    int points = 0;
    for (char c : t) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digit && points <= 1;
}

// The order of refusal: an empty text gives neither value nor message, then any comma (even "1,5")
// gives kUsePoint before the form is tested, then an unreadable text, and finally the range.
EntryResult check(std::string_view text, const char* (*problem)(double)) {
    std::string_view t = text;
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
    if (t.empty()) return {};
    if (t.find(',') != std::string_view::npos) return {std::nullopt, kUsePoint};
    const std::optional<double> value = readPointNumber(t);
    if (!value) {
        // Digits past what a double holds are a number out of the box's range, not a typo.
        if (!hasNumberForm(t)) return {std::nullopt, kNotANumber};
        // Too many digits for a double reach the rule as plus or minus infinity, and every rule
        // here refuses infinity with its range message (actionProblem gives kActionsTooLarge). The
        // kNotANumber fallback applies only if a rule returned null for it.
        const char* message = problem(t.front() == '-' ? -HUGE_VAL : HUGE_VAL);
        return {std::nullopt, message ? message : kNotANumber};
    }
    if (const char* message = problem(*value)) return {std::nullopt, message};
    // Folds −0 into 0, so "-0" is stored as 0 and later prints without a sign.
    return {*value == 0 ? 0.0 : *value, nullptr};
}

}  // namespace

std::optional<double> readPointNumber(std::string_view text) {
    std::string_view t = text;
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    bool digit = false;
    int points = 0;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.') {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a lone sign or a lone "." (no digit), and "1.2.3" (more than one point).
    if (!digit || points > 1) return std::nullopt;
    // from_chars reads neither a leading point nor a trailing one; the digits around it suffice.
    std::string digits(t);
    // ".5" becomes "0.5" and "5." becomes "5" before parsing.
    if (digits.front() == '.') digits.insert(digits.begin(), '0');
    if (digits.back() == '.') digits.pop_back();
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value, std::chars_format::fixed);
    // Digits that overflow make from_chars fail with result_out_of_range, and the text is refused
    // here; the isfinite test guards the same outcome.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    // The sign is applied after parsing, so "-0" gives −0.0 here; check then turns it into 0.
    return negative ? -value : value;
}

const char* factorProblem(double value) {
    return std::isfinite(value) && value > 0 ? nullptr : kFactorAboveZero;
}

const char* actionProblem(double value) {
    // NaN fails the comparison below, so without this test it would be reported as too large
    // instead of as no number.
    if (std::isnan(value)) return kNotANumber;
    return std::fabs(value) <= kMaxActionKn ? nullptr : kActionsTooLarge;
}

// NaN fails both comparisons here and in the range rules below, so each rule refuses NaN with its
// own range message.
const char* seismicCoefficientProblem(double value) {
    return value >= 0 && value < 1 ? nullptr : kSeismicCoefficientRange;
}

const char* unitWeightProblem(double value) {
    return value >= 0 && value <= 100 ? nullptr : kUnitWeightRange;
}

const char* psi2Problem(double value) { return value >= 0 && value <= 1 ? nullptr : kPsi2Range; }

const char* frictionFractionProblem(double value) {
    // The interval is open at 0 and closed at 1: 0 is refused and 1 is accepted.
    return value > 0 && value <= 1 ? nullptr : kFrictionFractionRange;
}

const char* criticalAngleProblem(double value) {
    return value > 0 && value < 90 ? nullptr : kCriticalAngleRange;
}

const char* factorsProblem(const PartialFactors& f) {
    for (const PartialFactorInfo& factor : partialFactorTable()) {
        if (const char* message = factorProblem(f.*factor.member)) return message;
    }
    return nullptr;
}

const char* actionsProblem(const CharacteristicActions& a) {
    for (const ActionValues& row : a.rows) {
        for (double v : row.of)
            if (const char* message = actionProblem(v)) return message;
    }
    return nullptr;
}

EntryResult checkFactorText(std::string_view text) { return check(text, factorProblem); }

EntryResult checkActionText(std::string_view text) { return check(text, actionProblem); }

EntryResult checkSeismicCoefficientText(std::string_view text) {
    return check(text, seismicCoefficientProblem);
}

EntryResult checkUnitWeightText(std::string_view text) { return check(text, unitWeightProblem); }

EntryResult checkPsi2Text(std::string_view text) { return check(text, psi2Problem); }

EntryResult checkFrictionFractionText(std::string_view text) {
    return check(text, frictionFractionProblem);
}

EntryResult checkCriticalAngleText(std::string_view text) {
    return check(text, criticalAngleProblem);
}

EntryResult checkBoxText(LimitStateBox box, std::string_view text) {
    switch (box) {
        case LimitStateBox::SeismicCoefficient:
            return checkSeismicCoefficientText(text);
        case LimitStateBox::FootingUnitWeight:
            return checkUnitWeightText(text);
        case LimitStateBox::Psi2:
            return checkPsi2Text(text);
        // Every box not named above is checked as a partial factor, which must be above 0.
        default:
            return checkFactorText(text);
    }
}

}  // namespace terval::limit_state_entry
