#pragma once

#include <vector>

#include "model/settlement_result.h"
#include "model/sweep_result.h"

// The graph of the allowable pressure limited by the settlement, against B: one curve per depth,
// drawn dashed where the settlement governs (standard C++, before any picture places it).
namespace terval {

// A straight piece of a curve, B in m and the pressure in kPa.
struct SettlementGraphSegment {
    double x1 = 0, q1 = 0, x2 = 0, q2 = 0;
    bool dashed = false;  // the settlement governs along it
    bool operator==(const SettlementGraphSegment&) const = default;
};

struct SettlementGraphCurve {
    double depthM = 0;
    int paletteIndex = 0;
    std::vector<SettlementGraphSegment> segments;  // a width without a value breaks the curve
    double labelX = 0, labelQ = 0;                 // the last point: where "D = ..." stands
};

struct SettlementGraphModel {
    bool drawable = false;  // at least one curve with a segment or a point
    double xFirst = 0, xLast = 0;
    double qTop = 0, qStep = 0;  // the vertical axis, 0 to qTop by qStep (kPa)
    std::vector<SettlementGraphCurve> curves;
};

// The curves of `settlements` over the table of `sweep`. Where the limit changes between two
// widths, the piece is cut where the bearing line (Qamm × 9.80665) and the settlement line q_s,
// each taken straight between the two widths, cross: the allowable pressure is their lower one.
SettlementGraphModel buildSettlementGraph(const SettlementResult& settlements,
                                          const SweepResult& sweep);

// A round step that divides `top` into about `parts` (1, 2 or 5 times a power of ten).
double roundGraphStep(double top, int parts);

}  // namespace terval
