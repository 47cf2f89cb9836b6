#pragma once

#include <QString>

#include "model/method_code.h"

namespace terval {

inline constexpr const char* kGraphDesignCaption = "grafico";

// The caption that "GRAFICO" gives the graph window for a method.
QString graphCaption(MethodCode method);

}  // namespace terval
