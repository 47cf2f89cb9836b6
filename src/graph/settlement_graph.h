#pragma once

#include "graph/graph_model.h"
#include "model/settlement_result.h"
#include "model/sweep_result.h"

// The graph of the allowable pressure limited by the settlement, against B: one curve per depth,
// drawn dashed where the settlement governs, as a graph model that the one painter draws.
namespace terval {

// The name the settlements' window gives the model it shows.
using SettlementGraphModel = GraphModel;

// The graph's title, in its window's saved image and over its figure in the report.
inline constexpr const char* kSettlementGraphTitle =
    "Qamm limitato dal cedimento (kPa) in funzione di B (cm)";

// The curves of `settlements` over the table of `sweep` (GraphKind::Settlement: B in cm across,
// the pressure in kPa up from 0, both axes stepped by a round step). Where the limit changes
// between two widths, the line is cut where the bearing line (Qamm × 9.80665) and the settlement
// line q_s, each taken straight between the two widths, cross: the allowable pressure is their
// lower one. Not drawable without a cell that has a value.
GraphModel buildSettlementGraph(const SettlementResult& settlements, const SweepResult& sweep);

}  // namespace terval
