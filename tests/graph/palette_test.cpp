/*
 * Pins the sixteen palette colours, clamping outside 0 to 15, and the colour index each picture
 * gives a curve by its depth index.
 */
#include "graph/palette.h"

#include <gtest/gtest.h>

namespace terval {
namespace {

TEST(Palette, StandardColours) {
    EXPECT_EQ(paletteColour(0), (PaletteColour{0, 0, 0}));
    EXPECT_EQ(paletteColour(1), (PaletteColour{0, 0, 128}));
    EXPECT_EQ(paletteColour(7), (PaletteColour{192, 192, 192}));
    EXPECT_EQ(paletteColour(8), (PaletteColour{128, 128, 128}));
    EXPECT_EQ(paletteColour(9), (PaletteColour{0, 0, 255}));
    EXPECT_EQ(paletteColour(15), (PaletteColour{255, 255, 255}));
    // Indices below 0 give entry 0 and indices above 15 give entry 15.
    EXPECT_EQ(paletteColour(-1), paletteColour(0));
    EXPECT_EQ(paletteColour(16), paletteColour(15));
}

struct CurveColourCase {
    int n;
    int window;
    int report;
};

TEST(CurveColours, ByDepthInEachPicture) {
    // The window has no exceptions at the fifth to eighth depth and no colour past the 44th.
    const CurveColourCase cases[] = {
        {0, 1, 1},   {3, 4, 4},    {4, 5, 9},   {5, 6, 10},   {6, 7, 11}, {7, 8, 8},
        {8, 9, 9},   {12, 13, 13}, {13, 0, 0},  {27, 14, 14}, {28, 0, 0}, {43, 15, 15},
        {44, -1, 0}, {59, -1, 15}, {60, -1, 0}, {-1, -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(curvePaletteIndex(CurveColours::Window, c.n), c.window) << c.n;
        EXPECT_EQ(curvePaletteIndex(CurveColours::Report, c.n), c.report) << c.n;
    }
}

}  // namespace
}  // namespace terval
