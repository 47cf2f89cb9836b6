#pragma once

#include <QString>
#include <functional>

#include "common/atomic_file.h"
#include "common/user_prompts.h"

// "Salva immagine...": a graph of a result window saved as PNG or SVG.
namespace terval {

inline constexpr const char* kSaveImageCaption = "Salva immagine...";

// The save dialog for a PNG or an SVG, then `write` to the name chosen (busy meanwhile), and its
// message when the file could not be written or its folder not synced. False when cancelled or not
// written.
bool saveImageAs(UserPrompts& prompts,
                 const std::function<ReplaceOutcome(const QString& path)>& write);

}  // namespace terval
