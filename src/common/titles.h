#pragma once

namespace terval {

// The program's one name: the short title, the systems, the title that joins them (the main
// window's caption and every message box's title) and the version. The splash, the about box and
// the caption after New, Save and Open all say it so.
inline constexpr const char* kAppShortTitle = "Terval 2000 PRO";
inline constexpr const char* kAppSystems = "per Windows 9x/ME/2000/XP";
inline constexpr const char* kAppTitle = "Terval 2000 PRO per Windows 9x/ME/2000/XP";
inline constexpr const char* kAppVersion = "Versione 1.0";
// The name and version a document the program writes carries (report headings, PDF Creator).
inline constexpr const char* kProgramNameVersion = "Terval 1.0";
// The caption of a project with a file: the title, three blanks, then the file's name.
inline constexpr const char* kAppFileCaption = "Terval 2000 PRO per Windows 9x/ME/2000/XP   ";

}  // namespace terval
