#pragma once

#include <array>
#include <string>

#include "model/method_code.h"
#include "model/option_selections.h"
#include "model/sweep_inputs.h"
#include "model/sweep_result.h"

namespace terval {

// What the windows share: the inputs as the boxes derive them and the last sweep's result.
// Field names follow the older program, so that its formulas and files read against the code.
struct ProjectState {
    // Method
    terval::MethodCode MethodCode = terval::MethodCode::TerzaghiStrip;
    // Selections and box texts of the main window
    OptionSelections Selections;

    // Geometry, safety factor, load and inclinations (lengths in m)
    float WidthB = 0, WidthMax = 0, WidthStep = 0;
    float LengthL = 0;
    float DepthD = 0, DepthMax = 0, DepthStep = 0;
    double SafetyFactorX10 = 0;
    double EccentricityB = 0, EccentricityL = 0;
    float LoadAngle = 0;
    double LoadVertical = 0, LoadHorizontal = 0;
    float SlopeAngle = 0, BaseTiltAngle = 0;
    double WaterDepth = kUnbounded;

    // Soil layers
    int LayerCount = 0;
    std::array<SoilLayer, kMaxLayers> Layers{};

    // The last sweep
    SweepResult Result;
};

}  // namespace terval
