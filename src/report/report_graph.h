#pragma once

#include <QLocale>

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

// Whether `step` (t/m2) can scale the printed graph's vertical axis: a finite positive number that
// draws at most kMaxGridLines grid lines.
bool stepAllowed(const ProjectState& state, double step);

}  // namespace terval
