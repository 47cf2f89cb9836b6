#pragma once

#include <QLocale>
#include <QRectF>

#include "graph/graph_painter.h"
#include "graph/settlement_graph.h"

namespace terval {

// Draws `model` in `area` of `surface` (its own coordinates): the axes with their grid, B (m)
// across and the pressure (kPa) up, each curve in its colour, solid where the bearing governs and
// dashed where the settlement does, "D = ... m" at its end, and the legend of the two lines under
// the axes. Nothing when the model is not drawable.
void paintSettlementGraph(GraphSurface& surface, const SettlementGraphModel& model,
                          const QRectF& area, const QLocale& locale);

inline const QString kSettlementGraphTitle =
    QStringLiteral("Qamm limitato dal cedimento (kPa) in funzione di B (m)");

}  // namespace terval
