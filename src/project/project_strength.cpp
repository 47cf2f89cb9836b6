// Both strength sets of the layers: the one the chosen check does not read travels in the
// [terval] block and on terval-batch's line as one text (layer_strength.h).
#include <charconv>

#include "common/number_text.h"
#include "model/project_inputs.h"
#include "project/project.h"
#include "project/project_scope.h"

namespace terval {

namespace {

constexpr std::string_view kStrengthKey = fileKeyOf(Input::LayerStrength);

constexpr std::array<LayerBox, 3> kStrengthBoxes{LayerBox::Cohesion, LayerBox::Phi,
                                                 LayerBox::UndrainedCohesion};

}  // namespace

bool Project::setLayerStrength(const std::vector<LayerStrengthFields>& layers) {
    ChangeScope scope(*this);
    for (size_t row = 0; row < layers.size() && row < size_t{kMaxLayers}; ++row) {
        for (size_t i = 0; i < kStrengthBoxes.size(); ++i) {
            const std::string& field = layers[row][i];
            if (field.empty()) continue;
            double value = 0;
            const auto [end, ec] =
                std::from_chars(field.data(), field.data() + field.size(), value);
            if (ec != std::errc() || end != field.data() + field.size()) return false;
            // The box's own text in the user's format, so that its rule reads it as typed.
            const QString text = shortestDouble(value, locale_);
            setLayerText(kStrengthBoxes[i], static_cast<int>(row), text);
            if (layerText(kStrengthBoxes[i], static_cast<int>(row)) != text) return false;
        }
    }
    return true;
}

std::vector<FileKey> Project::layerStrengthFileKeys() const {
    // The layer lines hold the set the check reads; the key, the other one.
    const bool drained = check() == Drainage::Drained;
    std::vector<LayerStrengthFields> layers;
    for (int row = 0; row < state_.LayerCount; ++row) {
        LayerStrengthFields fields;
        for (size_t i = 0; i < kStrengthBoxes.size(); ++i) {
            const bool undrainedBox = kStrengthBoxes[i] == LayerBox::UndrainedCohesion;
            if (undrainedBox != drained) continue;
            const std::optional<double> value =
                readUserNumber(layerText(kStrengthBoxes[i], row), locale_);
            if (value) fields[i] = shortestDouble(*value, QLocale::c()).toStdString();
        }
        layers.push_back(fields);
    }
    const std::string text = layerStrengthText(layers);
    if (text.empty()) return {};
    return {FileKey{std::string(kStrengthKey), text}};
}

bool Project::isLayerStrengthKey(std::string_view key) { return key == kStrengthKey; }

std::string_view Project::layerStrengthKeyName() { return kStrengthKey; }

bool Project::applyLayerStrengthKeys(const std::vector<FileKey>& keys) {
    const std::string* last = nullptr;
    for (const FileKey& key : keys)
        if (key.first == kStrengthKey) last = &key.second;
    if (!last) return true;
    const std::optional<std::vector<LayerStrengthFields>> layers = parseLayerStrength(*last);
    return layers && setLayerStrength(*layers);
}

}  // namespace terval
