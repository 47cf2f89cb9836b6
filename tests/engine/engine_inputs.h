#pragma once

#include <string>
#include <vector>

#include "common/number_math.h"
#include "model/project_state.h"

// Small builders of engine inputs: box texts and the fields the entry rules derive from them.
namespace terval::testing {

struct Ranges {
    std::string bMin = "200", bMax = "200", bStep = "50";  // cm
    std::string length = "400";                            // cm
    std::string dMin = "100", dMax = "100", dStep = "50";  // cm
};

inline float metres(const std::string& cm) { return single(leadingNumber(cm) / 100); }

inline void setRanges(ProjectState& s, const Ranges& r) {
    OptionSelections& sel = s.Selections;
    sel.widthMinText = r.bMin;
    sel.widthMaxText = r.bMax;
    sel.widthStepText = r.bStep;
    sel.lengthText = r.length;
    sel.depthMinText = r.dMin;
    s.WidthB = metres(r.bMin);
    s.WidthMax = metres(r.bMax);
    s.WidthStep = metres(r.bStep);
    s.LengthL = metres(r.length);
    s.DepthD = metres(r.dMin);
    s.DepthMax = metres(r.dMax);
    s.DepthStep = metres(r.dStep);
}

struct Layer {
    double bottomM;  // ignored for the last layer
    double cohesion, phi, gamma;
};

inline void setLayers(ProjectState& s, const std::vector<Layer>& layers) {
    s.LayerCount = static_cast<int>(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        const bool last = i + 1 == layers.size();
        s.Layers[i] = SoilLayer{last ? kUnbounded : layers[i].bottomM, layers[i].cohesion,
                                layers[i].phi, layers[i].gamma};
    }
}

// Water table at `cm` below ground level; an empty text means none.
inline void setWater(ProjectState& s, const std::string& cm) {
    s.Selections.waterTablePresent = !cm.empty();
    s.Selections.waterDepthText = cm;
    s.WaterDepth = cm.empty() ? kUnbounded : leadingNumber(cm) / 100;
}

// Safety factor as typed.
inline void setSafetyFactor(ProjectState& s, double fs) { s.SafetyFactorX10 = fs * 10; }

// Brinch Hansen over 5 x 4 cells with every option that sets a factor: three layers, water
// inside the zones, eccentric inclined load, slope and tilt.
inline ProjectState busyState() {
    ProjectState s;
    s.MethodCode = MethodCode::BrinchHansen;
    s.Selections.check = CheckKind::Drained;
    setRanges(s, {"100", "300", "50", "500", "50", "200", "50"});
    setLayers(s, {{0.8, 1.0, 28, 1.7}, {1.6, 2.5, 22, 1.9}, {0, 0.5, 34, 2.0}});
    setSafetyFactor(s, 3);
    s.EccentricityB = 0.10;
    s.EccentricityL = 0.20;
    s.Selections.load = LoadOption::InclinedL;
    s.LoadVertical = 120;
    s.LoadHorizontal = 15;
    s.SlopeAngle = 5;
    s.BaseTiltAngle = 8;
    setWater(s, "150");
    return s;
}

}  // namespace terval::testing
