/*
 * Reads and writes the layers' strength text. parseLayerStrength splits on ';' and then on ',',
 * trims the blanks and keeps each field's text as typed. layerStrengthText joins the fields back
 * and drops the empty fields and layers at the end, so a parsed text writes back in its shortest
 * form.
 */
#include "project/layer_strength.h"

#include "model/sweep_inputs.h"

namespace terval {

namespace {

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Unlike the limit-state entry rules, no sign is taken, so a negative field makes the whole text
// malformed. "." alone fails for want of a digit, while "1." and ".5" pass.
bool isPlainNumber(std::string_view text) {
    int digits = 0;
    int points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

// An empty text gives one empty part, and "a;;b" gives three parts with an empty middle one, so
// every separator counts.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
        if (end == text.npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::optional<std::vector<LayerStrengthFields>> parseLayerStrength(std::string_view text) {
    const std::vector<std::string_view> layers = split(text, ';');
    // The raw parts are counted, so a trailing ';' adds an empty layer that counts against
    // kMaxLayers.
    if (layers.size() > static_cast<size_t>(kMaxLayers)) return std::nullopt;
    std::vector<LayerStrengthFields> result;
    for (const std::string_view layer : layers) {
        const std::vector<std::string_view> parts = split(layer, ',');
        if (parts.size() > std::tuple_size_v<LayerStrengthFields>) return std::nullopt;
        LayerStrengthFields fields;
        for (size_t i = 0; i < parts.size(); ++i) {
            const std::string_view field = withoutBlanks(parts[i]);
            if (!field.empty() && !isPlainNumber(field)) return std::nullopt;
            // A field left out keeps the array's empty string, the same as a field typed empty.
            fields[i] = field;
        }
        result.push_back(fields);
    }
    return result;
}

std::string layerStrengthText(const std::vector<LayerStrengthFields>& layers) {
    std::vector<std::string> texts;
    for (const LayerStrengthFields& fields : layers) {
        size_t used = fields.size();
        while (used > 0 && fields[used - 1].empty()) --used;
        std::string text;
        for (size_t i = 0; i < used; ++i) text += (i ? "," : "") + fields[i];
        texts.push_back(text);
    }
    while (!texts.empty() && texts.back().empty()) texts.pop_back();
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i) joined += (i ? ";" : "") + texts[i];
    return joined;
}

}  // namespace terval
