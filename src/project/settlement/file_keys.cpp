/*
 * Writes the settlement inputs as key=value pairs of the project file and reads them back into
 * SettlementInputs. Each layer is written as settlement-layer-N with its three texts joined by
 * commas, followed by the pressure, ratio and tolerable keys. Reading uses the window's entry
 * rules: a refused text empties its box and makes the key report false, while an accepted text is
 * stored trimmed. applySettlementFileKeys resets the inputs to their defaults before applying, but
 * only when at least one settlement key is present.
 */
#include "project/settlement/file_keys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>

#include "project/settlement/entry_rules.h"

namespace terval {

namespace entry = settlement_entry;

namespace {

constexpr std::string_view kLayerPrefix = kPerLayerKey;
constexpr std::string_view kPressureKey = fileKeyOf(Input::SettlementPressure);
constexpr std::string_view kRatioKey = fileKeyOf(Input::InfluenceRatio);
constexpr std::string_view kTolerableKey = fileKeyOf(Input::TolerableSettlement);
// Checked at compile time: the per-layer prefix must be the SettlementLayer input's key.
static_assert(kLayerPrefix == fileKeyOf(Input::SettlementLayer));

constexpr std::array<SettlementLayerBox, 3> kLayerBoxes{
    SettlementLayerBox::Young, SettlementLayerBox::Poisson, SettlementLayerBox::Oedometric};

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The 0-based layer of a settlement-layer-N key; none for another key or N outside 1..10.
std::optional<int> layerOfKey(std::string_view key) {
    if (!key.starts_with(kLayerPrefix)) return std::nullopt;
    const std::string_view digits = key.substr(kLayerPrefix.size());
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // An empty number fails from_chars first, so front() is read only on a non-empty tail. Leading
    // zeros pass: "settlement-layer-03" gives layer 2, and "settlement-layer-11" gives none.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.front() == '+' ||
        number < 1 || number > kMaxLayers)
        return std::nullopt;
    return number - 1;
}

bool applyLayer(SettlementInputs& in, int layer, std::string_view value) {
    std::array<std::string_view, 3> parts;
    size_t start = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const size_t comma = value.find(',', start);
        const bool last = i + 1 == parts.size();
        // Exactly two commas are required: "1,2" fails at the second part and "1,2,3,4" at the
        // third, both before any text is stored.
        if ((comma == std::string_view::npos) != last) return false;
        // For the last part npos as the length takes the rest of the value.
        parts[i] = withoutBlanks(value.substr(start, last ? value.npos : comma - start));
        start = comma + 1;
    }
    bool read = true;
    SettlementLayerTexts& texts = in.layers[layer];
    for (size_t i = 0; i < parts.size(); ++i) {
        // Each part is judged on its own: a refused part empties its box while the accepted parts
        // are still stored, and the key reports false.
        if (entry::checkLayerText(kLayerBoxes[i], parts[i]).message) {
            texts.text(kLayerBoxes[i]).clear();
            read = false;
        } else {
            texts.text(kLayerBoxes[i]) = parts[i];
        }
    }
    return read;
}

bool applyText(std::string& box, std::string_view value,
               entry::EntryResult (*rule)(std::string_view)) {
    if (rule(value).message) {
        box.clear();
        return false;
    }
    // The rule trims the text itself, and the box stores the trimmed text.
    box = withoutBlanks(value);
    return true;
}

}  // namespace

std::vector<FileKey> settlementFileKeys(const SettlementInputs& in, int layerCount) {
    std::vector<FileKey> keys;
    // Untouched defaults write no key at all.
    if (in == SettlementInputs{}) return keys;
    int n = std::clamp(layerCount, 1, kMaxLayers);
    // A layer beyond the count keeps what it holds (a file's settlement-layer-5 in a project of
    // two layers, the moduli typed before the count was lowered): a save must not drop it.
    for (int i = n; i < kMaxLayers; ++i)
        if (in.layers[i] != SettlementLayerTexts{}) n = i + 1;
    for (int i = 0; i < n; ++i) {
        const SettlementLayerTexts& t = in.layers[i];
        // An empty layer is written as ",,"; applyLayer reads it back as three empty texts, which
        // the rules accept.
        keys.emplace_back(std::string(kLayerPrefix) + std::to_string(i + 1),
                          t.young + ',' + t.poisson + ',' + t.oedometric);
    }
    keys.emplace_back(kPressureKey, servicePressureName(in.pressure));
    keys.emplace_back(kRatioKey, in.influenceRatio);
    keys.emplace_back(kTolerableKey, in.tolerableMm);
    return keys;
}

std::vector<std::string> settlementFileKeyNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= kMaxLayers; ++i)
        names.push_back(std::string(kLayerPrefix) + std::to_string(i));
    for (const std::string_view key : {kPressureKey, kRatioKey, kTolerableKey})
        names.emplace_back(key);
    return names;
}

bool isSettlementFileKey(std::string_view key) {
    // Any key with the prefix counts, even settlement-layer-99 or settlement-layer-x;
    // applySettlementFileKey then returns false for it.
    return key.starts_with(kLayerPrefix) || key == kPressureKey || key == kRatioKey ||
           key == kTolerableKey;
}

bool applySettlementFileKey(SettlementInputs& in, std::string_view key, std::string_view value) {
    if (key.starts_with(kLayerPrefix)) {
        const std::optional<int> layer = layerOfKey(key);
        // A bad layer number returns false before applyLayer, so no layer is touched.
        return layer && applyLayer(in, *layer, value);
    }
    if (key == kPressureKey) {
        const std::optional<ServicePressure> p = servicePressureByName(withoutBlanks(value));
        // An unknown name leaves the pressure as it was and returns false.
        if (p) in.pressure = *p;
        return p.has_value();
    }
    if (key == kRatioKey)
        return applyText(in.influenceRatio, value, entry::checkInfluenceRatioText);
    if (key == kTolerableKey) return applyText(in.tolerableMm, value, entry::checkTolerableText);
    return false;
}

bool applySettlementFileKeys(SettlementInputs& in, const std::vector<FileKey>& keys) {
    // The last value of each key, in the order they are written.
    std::map<std::string, const std::string*> last;
    for (const FileKey& key : keys)
        if (isSettlementFileKey(key.first)) last[key.first] = &key.second;
    // No settlement key leaves the inputs untouched and reports success.
    if (last.empty()) return true;
    in = SettlementInputs{};
    bool read = true;
    // Every key is applied even after a refusal, so one bad key does not lose the others.
    for (const auto& [key, value] : last)
        if (!applySettlementFileKey(in, key, *value)) read = false;
    return read;
}

}  // namespace terval
