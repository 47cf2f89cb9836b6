#pragma once

#include <array>

#include "model/cell_factors.h"
#include "model/method_code.h"
#include "model/option_selections.h"

namespace terval {

inline constexpr int kMaxLayers = 10;
// Depth standing for "no water table" and for the bottom of the last layer, in metres.
inline constexpr double kUnbounded = 1000000000.0;

// A layer of the project holds both strength sets; the sweep's inputs hold the one its check
// reads in LayerCohesion and LayerPhi (layerAsChecked).
struct SoilLayer {
    double LayerBottom = 0;             // m
    double LayerCohesion = 0;           // t/m2: c'
    double LayerPhi = 0;                // degrees: phi'
    double LayerGamma = 0;              // t/m3
    double LayerUndrainedCohesion = 0;  // t/m2: cu
};

// The layer as a check of the given drainage reads it: undrained, cu with phi = 0 (total stresses,
// EN 1997-1 D.3); drained, c' and phi'.
constexpr SoilLayer layerAsChecked(SoilLayer layer, Drainage check) {
    if (check == Drainage::Undrained) {
        layer.LayerCohesion = layer.LayerUndrainedCohesion;
        layer.LayerPhi = 0;
    }
    return layer;
}

// The numbers of a project as its boxes give them, shared by the windows' state and the sweep's
// inputs (lengths in m). Field names follow the older program.
struct FoundationData {
    float WidthB = 0, WidthMax = 0, WidthStep = 0;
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

// Everything a sweep reads, already parsed: a run depends on nothing else, so a second set of
// inputs (other soil, another safety factor) runs without any window. Each row of widths starts
// again from WidthB.
struct SweepInputs : FoundationData {
    terval::MethodCode Method = terval::MethodCode::TerzaghiStrip;
    Drainage Check = Drainage::Drained;
    LoadOption Load = LoadOption::Vertical;
    int WidthCount = 0;  // widths computed, from the exact quotient of the typed ranges
    // The factors the first cell starts from: a method leaves the ones it does not use as they
    // were, and the grids keep them.
    CellFactors StartFactors;
};

}  // namespace terval
