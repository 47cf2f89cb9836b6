#pragma once

#include <string>
#include <string_view>

#include "model/limit_state_inputs.h"

// The sliding choices as texts, the same in the project file and on terval-batch's line:
//   δd's rule   phi | cv | k=K   (δd = φ'd, φ'cv,d or K φ'd; K as typed, the point for decimals)
//   φ'cv,k      one angle per layer from the first, degrees, separated by ';' ("30;;32": an
//               empty field leaves that layer without one)
namespace terval {

std::string frictionText(const LimitStateInputs& inputs);
// Null when accepted; a refused text leaves the inputs as they were and gives the message: k's
// own, or kFrictionForm.
const char* applyFrictionText(LimitStateInputs& inputs, std::string_view text);

// Up to the last layer with an angle; empty when none has one.
std::string criticalAnglesText(const LimitStateInputs& inputs);
// Replaces every layer's angle; null when accepted, otherwise the angle's message or
// kCriticalAnglesForm (more fields than layers a project can have).
const char* applyCriticalAnglesText(LimitStateInputs& inputs, std::string_view text);

// Why δd cannot be worked out for the first `layerCount` layers; null when it can: k missing,
// or φ'cv missing for a layer (the message names it).
const char* frictionRefusal(const LimitStateInputs& inputs, int layerCount);

inline constexpr const char* kFrictionForm = "δ: scrivere phi, cv oppure k=K (per esempio k=0.667)";
inline constexpr const char* kCriticalAnglesForm =
    "φ'cv: scrivere un angolo per strato (gradi), separati da ;";

}  // namespace terval
