/*
 * Checks the settlement boxes' texts against their rules and assembles a project's settlement
 * settings from them. Every box goes through check: trim blanks, treat an empty text as neither
 * value nor message, refuse any comma with kUsePoint, read a point number, then apply the box's
 * problem rule. readSettlementInputs walks the layers in order, then the influence ratio, then the
 * tolerable settlement, and stops at the first refusal. It derives Eed from E and ν wherever the
 * Eed box is empty.
 */
#include "project/settlement/entry_rules.h"

#include <algorithm>
#include <cmath>

namespace terval::settlement_entry {

namespace {

// Only the space and the tab count as blanks; other whitespace stays in the text and makes it
// unreadable.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view t) {
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);
    return t;
}

EntryResult check(std::string_view text, const char* (*problem)(double), const char* refusal) {
    const std::string_view t = trimmed(text);
    // An empty box gives the default result; whether that is allowed is decided by
    // readSettlementInputs.
    if (t.empty()) return {};
    // The comma is checked before reading, so "1,5" gets kUsePoint rather than the box's range
    // message.
    if (t.find(',') != std::string_view::npos) return {std::nullopt, kUsePoint};
    const std::optional<double> value = limit_state_entry::readPointNumber(t);
    // An unreadable text gets the box's own rule message as its refusal.
    if (!value) return {std::nullopt, refusal};
    if (const char* message = problem(*value)) return {std::nullopt, message};
    // A typed -0 is stored as +0: -0.0 == 0 holds, so both become 0.0.
    return {*value == 0 ? 0.0 : *value, nullptr};
}

}  // namespace

double oedometricFromElastic(double youngMpa, double poisson) {
    // Example: E = 10 MPa and ν = 0.3 give 10 · 0.7 / (1.3 · 0.4) = 7 / 0.52 ≈ 13.46 MPa.
    return youngMpa * (1 - poisson) / ((1 + poisson) * (1 - 2 * poisson));
}

const char* youngProblem(double mpa) {
    // A NaN fails both the isfinite test and mpa > 0, so it is refused, as infinity is.
    return std::isfinite(mpa) && mpa > 0 ? nullptr : kYoungAboveZero;
}
// Both ends are accepted; a NaN fails both comparisons and is refused.
const char* poissonProblem(double nu) { return nu >= 0 && nu <= 0.5 ? nullptr : kPoissonRange; }
const char* oedometricProblem(double mpa) {
    return std::isfinite(mpa) && mpa > 0 ? nullptr : kOedometricAboveZero;
}
const char* influenceRatioProblem(double r) {
    // A ratio of 1 is accepted and 0 is refused; a NaN fails r > 0.
    return r > 0 && r <= 1 ? nullptr : kInfluenceRatioRange;
}
const char* tolerableProblem(double mm) {
    return std::isfinite(mm) && mm > 0 ? nullptr : kTolerableAboveZero;
}

EntryResult checkLayerText(SettlementLayerBox box, std::string_view text) {
    switch (box) {
        case SettlementLayerBox::Young:
            return check(text, youngProblem, kYoungAboveZero);
        case SettlementLayerBox::Poisson:
            return check(text, poissonProblem, kPoissonRange);
        case SettlementLayerBox::Oedometric:
            return check(text, oedometricProblem, kOedometricAboveZero);
    }
    // Reached only for a box value outside the three listed cases, which then gets neither a value
    // nor a message.
    return {};
}

EntryResult checkInfluenceRatioText(std::string_view text) {
    return check(text, influenceRatioProblem, kInfluenceRatioRange);
}

EntryResult checkTolerableText(std::string_view text) {
    return check(text, tolerableProblem, kTolerableAboveZero);
}

SettlementReading readSettlementInputs(const SettlementInputs& in, int layerCount) {
    SettlementReading r;
    SettlementSettings s;
    s.pressure = in.pressure;
    // A count of zero or less still reads one layer, and a count above kMaxLayers reads
    // kMaxLayers.
    const int n = std::clamp(layerCount, 1, kMaxLayers);
    for (int i = 0; i < n; ++i) {
        const SettlementLayerTexts& t = in.layers[i];
        // refuse fills r with the message, the field, the layer and the box, and returns a copy;
        // r.settings stays empty.
        const auto refuse = [&](SettlementLayerBox box, const char* message) {
            r.message = message;
            r.field = SettlementField::Layer;
            r.layer = i;
            r.box = box;
            return r;
        };
        const EntryResult e = checkLayerText(SettlementLayerBox::Young, t.young);
        if (e.message) return refuse(SettlementLayerBox::Young, e.message);
        // An empty E or ν is refused with its "missing" message, while an empty Eed is allowed and
        // derived below.
        if (!e.value) return refuse(SettlementLayerBox::Young, kYoungMissing);
        const EntryResult nu = checkLayerText(SettlementLayerBox::Poisson, t.poisson);
        if (nu.message) return refuse(SettlementLayerBox::Poisson, nu.message);
        if (!nu.value) return refuse(SettlementLayerBox::Poisson, kPoissonMissing);
        const EntryResult eed = checkLayerText(SettlementLayerBox::Oedometric, t.oedometric);
        if (eed.message) return refuse(SettlementLayerBox::Oedometric, eed.message);
        // At ν = 0.5 E(1 − ν)/((1 + ν)(1 − 2ν)) has no value: the soil is incompressible
        // without drainage, and only a typed Eed says how it consolidates.
        if (!eed.value && *nu.value >= 0.5)
            return refuse(SettlementLayerBox::Oedometric, kOedometricNeeded);
        const double oedometric =
            eed.value ? *eed.value : oedometricFromElastic(*e.value, *nu.value);
        // E near the largest double with ν near 0.5: the derived Eed is no number.
        if (!std::isfinite(oedometric))
            return refuse(SettlementLayerBox::Oedometric, kOedometricTooLarge);
        s.layers[i] = {*e.value, *nu.value, oedometric};
    }
    const EntryResult ratio = checkInfluenceRatioText(in.influenceRatio);
    if (!ratio.value) {
        // An empty ratio box gives no message from check, so the range message stands in; r.layer
        // stays -1 for this field.
        r.message = ratio.message ? ratio.message : kInfluenceRatioRange;
        r.field = SettlementField::InfluenceRatio;
        return r;
    }
    s.influenceRatio = *ratio.value;
    const EntryResult tolerable = checkTolerableText(in.tolerableMm);
    if (!tolerable.value) {
        r.message = tolerable.message ? tolerable.message : kTolerableAboveZero;
        r.field = SettlementField::Tolerable;
        return r;
    }
    s.tolerableMm = *tolerable.value;
    // Settings are set only after every layer and both global boxes pass.
    r.settings = s;
    return r;
}

}  // namespace terval::settlement_entry
