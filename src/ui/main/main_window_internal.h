#pragma once

#include <QRect>
#include <QString>

#include "common/utf8.h"
#include "ui/main/main_form.h"

// Shared by the files of the main window's widgets.
namespace terval::main_window {

// The older layout is in twips, 15 to a pixel on a screen of 96 dots per inch.
inline int px(int twips) { return qRound(twips / 15.0); }
inline int index(Box box) { return static_cast<int>(box); }
inline int index(Control control) { return static_cast<int>(control); }
using ::terval::u;

// Properties that tie a widget to the form: which box, which layer cell, which option.
inline constexpr const char* kBoxProperty = "tervalBox";
inline constexpr const char* kLayerColumnProperty = "tervalLayerColumn";
inline constexpr const char* kLayerRowProperty = "tervalLayerRow";
inline constexpr const char* kOptionProperty = "tervalOption";

}  // namespace terval::main_window
