#pragma once

#include <vector>

namespace terval {

// A step that would draw more horizontal grid lines than this is refused at the prompt.
inline constexpr int kMaxGridLines = 1000;

// The vertical scale of the graphs: from Q0, the floor of QammMin, up to Qmax, QammMax.
struct VerticalScale {
    double bottom = 0;  // Q0
    double top = 0;     // Qmax

    // R, the vertical range.
    double range() const { return top - bottom; }
    // A range that cannot set a scale: every Qamm the same whole number, or no value at all.
    bool flat() const { return !(range() > 0); }
};

// The scale of a sweep's QammMin and QammMax; a value that is not finite counts as 0.
VerticalScale verticalScaleOf(float qammMin, float qammMax);

// The printed report's scale: a range that cannot set one (every Qamm the same whole number, or no
// value at all) is drawn as one unit above Q0.
VerticalScale printedScaleOf(float qammMin, float qammMax);

// A scale that the picture sets itself (the settlements' graph has no step typed for it), with
// the step of its grid lines.
struct RoundedScale {
    VerticalScale scale;
    double step = 1;
};

// From `low` down and `high` up to multiples of a round step, 1, 2 or 5 times a power of ten,
// that divides the range into about `steps`. A range of 0 spans one step; a bound that is not
// finite counts as 0.
RoundedScale roundedScaleOf(double low, double high, int steps);

// How the pictures step from one horizontal grid line to the next.
enum class GridStepping {
    // y = Q0, then y + s, (y + s) + s, ...: the graph window's running sum.
    RepeatedAddition,
    // Q0 + j s for j = 0, 1, ...: the printed report.
    Multiples,
};

// The values of the horizontal grid lines, from Q0 up while they do not pass Qmax, at most `limit`
// of them; none for a step that is not a finite positive number.
std::vector<double> gridValues(const VerticalScale& scale, double step, GridStepping stepping,
                               int limit = kMaxGridLines);

// How many horizontal grid lines the step draws (kMaxGridLines + 1 for any more, and for a step
// that is not a finite positive number).
int gridLineCount(const VerticalScale& scale, double step, GridStepping stepping);

// Whether `step` can scale the vertical axis: a finite positive number that draws at most
// kMaxGridLines grid lines.
bool stepAllowed(const VerticalScale& scale, double step, GridStepping stepping);

}  // namespace terval
