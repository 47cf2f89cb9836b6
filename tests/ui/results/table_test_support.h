#pragma once

#include <functional>
#include <string>

#include "common/number_math.h"
#include "model/project_state.h"
#include "ui/results/table_host.h"

namespace terval::testing {

// Records what the table asked of the main window.
struct FakeHost : TableHost {
    void hideInputSections() override { ++hides; }
    void returnFromTable() override {
        ++returns;
        if (onReturn) onReturn();
    }
    int hides = 0;
    int returns = 0;
    std::function<void()> onReturn;
};

// A state the main window could have left after Calculate: the ranges in cm as typed, one soil
// layer, a strip footing under a vertical load.
inline void setRanges(ProjectState& s, int bMin, int bMax, int bStep, int dMin, int dMax,
                      int dStep) {
    auto metres = [](int cm) { return single(cm / 100.0); };
    s.Selections.widthMinText = std::to_string(bMin);
    s.Selections.widthMaxText = std::to_string(bMax);
    s.Selections.widthStepText = std::to_string(bStep);
    s.Selections.depthMinText = std::to_string(dMin);
    s.WidthB = metres(bMin);
    s.WidthMax = metres(bMax);
    s.WidthStep = metres(bStep);
    s.DepthD = metres(dMin);
    s.DepthMax = metres(dMax);
    s.DepthStep = metres(dStep);
}

inline ProjectState makeState(int bMin, int bMax, int bStep, int dMin, int dMax, int dStep) {
    ProjectState s;
    s.MethodCode = MethodCode::TerzaghiStrip;
    s.Selections.lengthText = "5000";
    s.LengthL = 50;
    s.SafetyFactorX10 = 30;
    s.LayerCount = 1;
    s.Layers[0] = SoilLayer{kUnbounded, 1.0, 30.0, 1.8};
    setRanges(s, bMin, bMax, bStep, dMin, dMax, dStep);
    return s;
}

}  // namespace terval::testing
