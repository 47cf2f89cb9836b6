#pragma once

#include <QLocale>
#include <optional>

#include "graph/graph_model.h"
#include "graph/vertical_scale.h"
#include "model/project_state.h"
#include "report/page_canvas.h"

namespace terval {

// The vertical scale of the printed graph: Qmax at y = 8300 and Q0 at y = 14300. A sweep whose
// range cannot set a scale (every Qamm the same whole number, or no value at all) is drawn as one
// unit above Q0.
VerticalScale reportScaleOf(const ProjectState& state);

// The settlements' graph (GraphKind::Settlement) over the whole width from `top`, `height` high,
// drawn by the graph's one painter in the report's fonts; the bottom of what it took.
double drawSettlementFigure(PageCanvas& canvas, const GraphModel& model, double top, double height,
                            const QLocale& locale);

// The closest two value labels of the printed graph may stand, in twips: about one and a half
// lines of their 9 pt font.
inline constexpr double kMinValueLabelSpacing = 300;

// The step the printed graph draws (t/m2): `typed` while its value labels stand at least
// kMinValueLabelSpacing apart; otherwise, and without `typed` ("auto"), the smallest step of 1, 2
// or 5 times a power of ten, not below `typed`, that keeps them so.
double printedAxisStep(const ProjectState& state, std::optional<double> typed);

// Whether `step` (t/m2) can scale the printed graph's vertical axis: a finite positive number that
// draws at most kMaxGridLines grid lines.
bool stepAllowed(const ProjectState& state, double step);

}  // namespace terval
