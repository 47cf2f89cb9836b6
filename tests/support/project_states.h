#pragma once

#include <string>
#include <vector>

#include "model/project_state.h"

// Builders of project states as the main window's entry rules leave them: the box texts and the
// fields derived from them. Standard C++ only, so that the engine's tests use them too.
namespace terval::test {

// The ranges in centimetres, as typed in the boxes.
struct Ranges {
    std::string bMin = "100", bMax = "200", bStep = "50";
    std::string dMin = "50", dMax = "100", dStep = "50";
};

// A length typed in centimetres, in metres as the entry rules read it (single precision).
float metres(const std::string& cm);

// The ranges as the main window leaves them after Calculate: the texts as typed, the fields in m.
void setRanges(ProjectState& s, const Ranges& r);

// The footing's length L as typed in centimetres.
void setLength(ProjectState& s, const std::string& cm);

// The ranges and the length L, as the engine's tests give them.
void setRanges(ProjectState& s, const Ranges& r, const std::string& lengthCm);

struct Layer {
    double bottomM;  // ignored for the last layer
    double cohesion, phi, gamma;
};

// The soil's layers from the top; the last one reaches down without bound.
void setLayers(ProjectState& s, const std::vector<Layer>& layers);

// Water table at `cm` below ground level; an empty text means none.
void setWater(ProjectState& s, const std::string& cm);

// Safety factor as typed.
void setSafetyFactor(ProjectState& s, double fs);

// Brinch Hansen over 5 x 4 cells with every option that sets a factor: three layers, water
// inside the zones, eccentric inclined load, slope and tilt.
ProjectState busyState();

// A state the main window could leave after Calculate: one sandy (drained) or clayey (undrained)
// layer under a strip footing 50 m long with a vertical load, Fs 3.
ProjectState makeState(MethodCode method, Drainage check, const Ranges& r);

}  // namespace terval::test
