/*
 * Converts the sliding choices between the inputs and their texts. frictionText and
 * criticalAnglesText write the texts. applyFrictionText and applyCriticalAnglesText parse them and
 * touch the inputs only once the whole text is accepted. frictionRefusal reports whether the
 * chosen rule has the numbers it needs.
 */
#include "project/limit_state/sliding_text.h"

#include <algorithm>
#include <array>

#include "project/limit_state/entry_rules.h"

namespace terval {

namespace {

constexpr std::string_view kFractionPrefix = "k=";

// Trims only spaces and tabs, at both ends; other whitespace stays.
std::string_view withoutSpaces(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// "δ = φ'cv,d: manca φ'cv dello strato N", one text per layer so that it outlives the call.
const char* missingCriticalAngle(int layer) {
    // The texts are built once, on the first call; c_str of a static string stays valid after the
    // call returns. layer must lie between 0 and kMaxLayers - 1, and the message counts layers
    // from 1.
    static const std::array<std::string, kMaxLayers> kMessages = [] {
        std::array<std::string, kMaxLayers> m;
        for (int i = 0; i < kMaxLayers; ++i)
            m[static_cast<size_t>(i)] =
                "δ = φ'cv,d: manca φ'cv dello strato " + std::to_string(i + 1);
        return m;
    }();
    return kMessages[static_cast<size_t>(layer)].c_str();
}

}  // namespace

std::string frictionText(const LimitStateInputs& in) {
    switch (in.friction) {
        case BaseFriction::Peak:
            break;
        case BaseFriction::CriticalState:
            return "cv";
        case BaseFriction::Fraction:
            // The fraction is written exactly as stored, so a stored "0.667" becomes "k=0.667".
            return std::string(kFractionPrefix) + in.frictionFraction;
    }
    // Peak, and any value the switch does not return for, is written as phi.
    return "phi";
}

const char* applyFrictionText(LimitStateInputs& in, std::string_view text) {
    const std::string_view t = withoutSpaces(text);
    // The words must match exactly after trimming, so " cv " selects the critical state but "CV"
    // is refused.
    if (t == "phi" || t == "cv") {
        in.friction = t == "phi" ? BaseFriction::Peak : BaseFriction::CriticalState;
        return nullptr;
    }
    if (!t.starts_with(kFractionPrefix)) return kFrictionForm;
    // Blanks after the prefix are dropped too, so "k= 0.667" stores "0.667".
    const std::string_view k = withoutSpaces(t.substr(kFractionPrefix.size()));
    const limit_state_entry::EntryResult r = limit_state_entry::checkFrictionFractionText(k);
    if (r.message) return r.message;
    // A text that raises no message but gives no value is still refused, with the form message.
    if (!r.value) return kFrictionForm;
    in.friction = BaseFriction::Fraction;
    in.frictionFraction = k;
    return nullptr;
}

std::string criticalAnglesText(const LimitStateInputs& in) {
    const auto& angles = in.criticalAngles;
    // Searching from the back finds the last non-empty angle, and last.base() points just past it,
    // so trailing empty layers are not written; {"30","","32","",""} gives "30;;32", and all empty
    // gives "".
    const auto last = std::find_if(angles.rbegin(), angles.rend(),
                                   [](const std::string& a) { return !a.empty(); });
    std::string text;
    for (auto it = angles.begin(); it != last.base(); ++it) {
        if (it != angles.begin()) text += ';';
        text += *it;
    }
    return text;
}

const char* applyCriticalAnglesText(LimitStateInputs& in, std::string_view text) {
    std::array<std::string, kMaxLayers> angles{};
    std::string_view rest = withoutSpaces(text);
    // The fields are filled into a local array, so a refused text leaves the inputs unchanged; the
    // loop ends once rest is empty, so a trailing ';' adds no field ("30;" gives one angle).
    for (size_t i = 0; !rest.empty(); ++i) {
        if (i == angles.size()) return kCriticalAnglesForm;
        const size_t at = rest.find(';');
        const std::string_view field = withoutSpaces(rest.substr(0, at));
        if (const char* message = limit_state_entry::checkCriticalAngleText(field).message)
            return message;
        angles[i] = field;
        rest = at == std::string_view::npos ? std::string_view{} : rest.substr(at + 1);
    }
    // Layers past the last field are cleared, because angles starts out empty.
    in.criticalAngles = angles;
    return nullptr;
}

const char* frictionRefusal(const LimitStateInputs& in, int layerCount) {
    if (in.friction == BaseFriction::Fraction && in.frictionFraction.empty())
        return limit_state_entry::kFrictionFractionMissing;
    if (in.friction != BaseFriction::CriticalState) return nullptr;
    // Only the first layerCount layers, clamped to the range 1 to kMaxLayers, need an angle, so a
    // layerCount of 0 still checks layer 1.
    const int layers = std::clamp(layerCount, 1, kMaxLayers);
    for (int i = 0; i < layers; ++i)
        if (in.criticalAngles[static_cast<size_t>(i)].empty()) return missingCriticalAngle(i);
    return nullptr;
}

}  // namespace terval
