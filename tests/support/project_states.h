#pragma once

#include <string>
#include <vector>

#include "model/project_state.h"
#include "sweep_inputs_builders.h"

// Builders of project states as the main window's entry rules leave them: the box texts and the
// fields derived from them. Standard C++ only; the layers and the safety factor are set by the
// builders of sweep inputs (setLayers, setSafetyFactor), which take a state too.
namespace terval::test {

// The ranges as the main window leaves them after Calculate: the texts as typed, the fields in m.
void setRanges(ProjectState& s, const Ranges& r);

// The footing's length L as typed in centimetres.
void setLength(ProjectState& s, const std::string& cm);

// The ranges and the length L, as the project's tests give them.
void setRanges(ProjectState& s, const Ranges& r, const std::string& lengthCm);

// Water table at `cm` below ground level; an empty text means none.
void setWater(ProjectState& s, const std::string& cm);

// Brinch Hansen over 5 x 4 cells with every option that sets a factor: three layers, water
// inside the zones, eccentric inclined load, slope and tilt.
ProjectState busyState();

// A state the main window could leave after Calculate: one sandy (drained) or clayey (undrained)
// layer under a strip footing 50 m long with a vertical load, Fs 3.
ProjectState makeState(MethodCode method, Drainage check, const Ranges& r);

}  // namespace terval::test
