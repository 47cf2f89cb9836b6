#pragma once

#include <QString>

namespace terval {

// Our sources are UTF-8; their Italian texts (°, φ, ≤) become QStrings through this.
inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace terval
