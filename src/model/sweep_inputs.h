#pragma once

#include <array>

#include "model/method_code.h"
#include "model/option_selections.h"

namespace terval {

inline constexpr int kMaxLayers = 10;
// Depth standing for "no water table" and for the bottom of the last layer, in metres.
inline constexpr double kUnbounded = 1000000000.0;

struct SoilLayer {
    double LayerBottom = 0;    // m
    double LayerCohesion = 0;  // t/m2
    double LayerPhi = 0;       // degrees
    double LayerGamma = 0;     // t/m3
};

// Everything a sweep reads, already parsed: a run depends on nothing else, so a second set of
// inputs (other soil, another safety factor) runs without any window.
struct SweepInputs {
    terval::MethodCode Method = terval::MethodCode::TerzaghiStrip;
    CheckKind Check = CheckKind::Drained;
    LoadOption Load = LoadOption::Vertical;

    // Ranges, lengths in m; each row starts again from WidthB.
    float WidthB = 0, WidthMax = 0, WidthStep = 0;
    int WidthCount = 0;  // widths computed, from the exact quotient of the typed ranges
    float LengthL = 0;
    float DepthD = 0, DepthMax = 0, DepthStep = 0;

    double SafetyFactorX10 = 0;
    double EccentricityB = 0, EccentricityL = 0;
    float LoadAngle = 0;
    double LoadVertical = 0, LoadHorizontal = 0;
    float SlopeAngle = 0, BaseTiltAngle = 0;
    double WaterDepth = kUnbounded;  // m below ground level

    int LayerCount = 0;
    std::array<SoilLayer, kMaxLayers> Layers{};
};

}  // namespace terval
