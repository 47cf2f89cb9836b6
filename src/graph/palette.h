#pragma once

#include <array>

namespace terval {

// A colour of the standard 16-colour palette, 0 to 255 per channel.
struct PaletteColour {
    int red = 0, green = 0, blue = 0;
    bool operator==(const PaletteColour&) const = default;
};

// The standard 16-colour palette that colours the curves of both graphs.
inline constexpr std::array<PaletteColour, 16> kPalette16{{{0, 0, 0},
                                                           {0, 0, 128},
                                                           {0, 128, 0},
                                                           {0, 128, 128},
                                                           {128, 0, 0},
                                                           {128, 0, 128},
                                                           {128, 128, 0},
                                                           {192, 192, 192},
                                                           {128, 128, 128},
                                                           {0, 0, 255},
                                                           {0, 255, 0},
                                                           {0, 255, 255},
                                                           {255, 0, 0},
                                                           {255, 0, 255},
                                                           {255, 255, 0},
                                                           {255, 255, 255}}};

// The palette colour of `index`, clamped to 0..15.
PaletteColour paletteColour(int index);

// The two pictures number their curves' colours alike, each with its own exceptions.
enum class CurveColours {
    // The graph window: from the 45th depth on the index passes 15 and the curve is not drawn.
    Window,
    // The printed report: the fifth to eighth depths take 9, 10, 11 and 8, and from the 45th depth
    // on the palette simply starts again.
    Report,
};

// The palette index of the curve of the n-th depth (n = 0 for the smallest): n + 1 up to the 13th
// depth, then n - 13 and n - 28, so that the 14th and the 29th are black and the 44th white.
// -1 where the picture gives the curve no colour.
int curvePaletteIndex(CurveColours picture, int n);

}  // namespace terval
