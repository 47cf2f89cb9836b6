#pragma once

#include <string>
#include <vector>

#include "model/sweep_inputs.h"

// Builders of a sweep's inputs, as the boxes of the main window give them: the ranges and the
// length typed in centimetres, the layers, the water table and the safety factor. Standard C++
// only: the engine's tests build their inputs with these alone, the project's states build on them.
namespace terval::test {

// The methods the older program has (EC7 Annex D is ours).
inline constexpr MethodCode kOlderMethods[] = {
    MethodCode::TerzaghiStrip, MethodCode::TerzaghiSquare, MethodCode::TerzaghiCircular,
    MethodCode::Meyerhof,      MethodCode::BrinchHansen,   MethodCode::Vesic};

// The ranges in centimetres, as typed in the boxes.
struct Ranges {
    std::string bMin = "100", bMax = "200", bStep = "50";
    std::string dMin = "50", dMax = "100", dStep = "50";
};

// A length typed in centimetres, in metres as the entry rules read it (single precision).
float metres(const std::string& cm);

// The ranges' fields in m and the count of widths from the exact quotient of the texts, as the
// boxes give them; the footing's length L typed in centimetres.
void setRanges(SweepInputs& in, const Ranges& r, const std::string& lengthCm);

struct Layer {
    double bottomM;  // ignored for the last layer
    double cohesion, phi, gamma;
};

// The soil's layers from the top; the last one reaches down without bound.
void setLayers(FoundationData& f, const std::vector<Layer>& layers);

// Safety factor as typed.
void setSafetyFactor(FoundationData& f, double fs);

// Water table at `cm` below ground level; an empty text means none.
void setWater(SweepInputs& in, const std::string& cm);

// The inputs of one method and check over the ranges, with the length, layers and safety factor
// typed: a vertical load, no eccentricity, no water table.
SweepInputs inputsOf(MethodCode method, Drainage check, const Ranges& ranges,
                     const std::string& lengthCm, const std::vector<Layer>& layers, double fs = 3);

// Brinch Hansen over 5 x 4 cells with every option that sets a factor: three layers, water
// inside the zones, eccentric inclined load, slope and tilt.
SweepInputs busyInputs();

}  // namespace terval::test
