#pragma once

namespace terval {

inline constexpr const char* kAppShortTitle = "Terval 2000 PRO";
inline constexpr const char* kAppTitle = "Terval 2000 PRO per Windows 9x/ME/2000/XP";

}  // namespace terval
