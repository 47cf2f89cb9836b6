#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The strength of the layers as one text, "C',PHI',CU;C',PHI',CU;...": the layers from the first,
// ';' between layers, t/m2 and degrees with the point for decimals. An empty field, or one left
// out at the end of a layer, gives nothing. The [terval] key layer-strength and terval-batch's
// --strength take it.
namespace terval {

// c', phi', cu of one layer; an empty field is not given.
using LayerStrengthFields = std::array<std::string, 3>;

// Empty when malformed: more layers than the table holds, more than three fields in a layer, a
// field that is not a plain number (digits with at most one point).
std::optional<std::vector<LayerStrengthFields>> parseLayerStrength(std::string_view text);

// The text of the layers, trailing empty fields and layers left out.
std::string layerStrengthText(const std::vector<LayerStrengthFields>& layers);

}  // namespace terval
