#pragma once

#include <array>

#include "model/project_state.h"
#include "report/page_canvas.h"

namespace terval {

// The standard 16-colour palette that colours the curves of both graphs.
inline constexpr std::array<Rgb, 16> kPalette16{{{0, 0, 0},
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

// The palette index of the printed curve of the n-th depth (n = 0 for the smallest). The first
// 44 depths follow the printout's own order; from the 45th on the palette simply starts again.
int reportCurvePaletteIndex(int n);

// The vertical scale of the printed graph: `top` at y = 8300, `bottom` (the floor of QammMin) at
// y = 14300, and `range` = top - bottom. A sweep whose range is not positive (every Qamm the same
// whole number, or no value at all) is drawn as one unit above the bottom.
struct VerticalScale {
    double top = 1;
    double bottom = 0;
    double range = 1;
};
VerticalScale verticalScaleOf(const ProjectState& state);

// The most horizontal grid lines the graph draws; a smaller step is refused.
inline constexpr int kMaxGridLines = 1000;

// Whether `step` (t/m2) can scale the graph's vertical axis: a finite positive number that draws
// at most kMaxGridLines grid lines.
bool stepAllowed(const ProjectState& state, double step);

}  // namespace terval
