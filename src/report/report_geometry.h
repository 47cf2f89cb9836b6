#pragma once

// The fixed measures of the report page, in twips.
namespace terval {

// The content width, which is also the width of the progress window.
inline constexpr double kContentWidth = 10575;
// y = 0 lies this far below the top of the printable area; above it only the credit line.
inline constexpr double kTopOffset = 250;
// The top of the page number, below the footer's box (14800 to 15350) and above the printable
// area's end (A4 less 18 pt margins: 16120 twips, less kTopOffset).
inline constexpr double kPageNumberTop = 15450;

}  // namespace terval
