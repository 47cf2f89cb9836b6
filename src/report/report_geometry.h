#pragma once

// The fixed measures of the report page, in twips.
namespace terval {

// W: the content width, which is also the width of the progress window.
inline constexpr double kContentWidth = 10575;
// y = 0 lies this far below the top of the printable area; above it only the credit line.
inline constexpr double kTopOffset = 250;

}  // namespace terval
