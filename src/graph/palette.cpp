/*
 * Maps a curve's depth number to a palette index by each picture's rules, and any index to its
 * colour.
 */
#include "graph/palette.h"

#include <algorithm>

namespace terval {

PaletteColour paletteColour(int index) {
    return kPalette16[static_cast<size_t>(std::clamp(index, 0, 15))];
}

int curvePaletteIndex(CurveColours picture, int n) {
    const bool report = picture == CurveColours::Report;
    // A negative n is black in the report and uncoloured in the window.
    if (n < 0) return report ? 0 : -1;
    if (report) {
        switch (n) {
            case 4:
                return 9;
            case 5:
                return 10;
            case 6:
                return 11;
            case 7:
                return 8;
            default:
                break;
        }
    }
    if (n <= 12) return n + 1;
    // For example n = 20 gives 20 - 13 = 7, and n = 40 gives 40 - 28 = 12.
    if (n <= 27) return n - 13;
    if (n <= 43) return n - 28;
    // From n = 44 the report wraps, so n = 50 gives 6.
    return report ? (n - 44) % 16 : -1;
}

}  // namespace terval
