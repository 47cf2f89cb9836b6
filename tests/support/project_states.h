#pragma once

#include <string>

#include "model/project_state.h"

namespace terval::test {

// The ranges in centimetres, as typed in the boxes.
struct Ranges {
    std::string bMin = "100", bMax = "200", bStep = "50";
    std::string dMin = "50", dMax = "100", dStep = "50";
};

// The ranges as the main window leaves them after Calculate: the texts as typed, the fields in m.
void setRanges(ProjectState& s, const Ranges& r);

// A state the main window could leave after Calculate: one sandy (drained) or clayey (undrained)
// layer under a strip footing 50 m long with a vertical load, Fs 3.
ProjectState makeState(MethodCode method, CheckKind check, const Ranges& r);

}  // namespace terval::test
