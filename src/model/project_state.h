#pragma once

#include <array>
#include <string>

#include "model/method_code.h"
#include "model/option_selections.h"
#include "model/result_grids.h"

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

// The one record of inputs, working values and results that every window and routine shares.
// Field names follow the older program, so that its formulas and files read against the code.
struct ProjectState {
    // Method
    terval::MethodCode MethodCode = terval::MethodCode::TerzaghiStrip;
    // Selections and box texts of the main window that the engine reads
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

    // Working values of the engine for the current cell
    double Overburden = 0, PhiAtFoundation = 0, InfluenceDepth = 0;
    double AvgCohesion = 0, AvgPhi = 0, AvgGamma = 0;
    double PassiveCoefficient = 0;
    double Nc = 0, Nq = 0, Ny = 0;
    double Sc = 0, Sq = 0, Sy = 0;
    double Dc = 0, Dq = 0, Dy = 0;
    double Ic = 0, Iq = 0, Iy = 0;
    double Gc = 0, Gq = 0, Gy = 0;
    double Bc = 0, Bq = 0, By = 0;
    int WidthIndex = 0;
    int GridRows = 0;

    // Per-layer work values
    std::array<double, kMaxLayers> LayerWeight{}, LayerGammaShare{};
    double MeanGammaAboveFoundation = 0;
    std::array<double, kMaxLayers> LayerZonePart{}, WeightedCohesion{}, WeightedPhi{},
        WeightedGamma{};

    // Results of the last sweep
    ResultGrids Grids;
    std::array<double, kMaxDepths> OverburdenByDepth{};
    float QammMax = 0, QammMin = 0;

    // Values owned by the windows and only kept here
    std::string PrintScaleY;  // step of the graphs' vertical axis, as last typed
};

}  // namespace terval
