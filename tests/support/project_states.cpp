/*
 * Builds ProjectState values the way the main window leaves them after Calculate: the box texts in
 * Selections, in centimetres, and the numeric fields in metres. makeState gives a one-layer base
 * state, and busyState sets every option at once.
 */
#include "project_states.h"

#include "common/number_math.h"

namespace terval::test {

// Each numeric field is converted from its centimetre text through metres.
void setRanges(ProjectState& s, const Ranges& r) {
    s.Selections.widthMinText = r.bMin;
    s.Selections.widthMaxText = r.bMax;
    s.Selections.widthStepText = r.bStep;
    s.Selections.depthMinText = r.dMin;
    s.WidthB = metres(r.bMin);
    s.WidthMax = metres(r.bMax);
    s.WidthStep = metres(r.bStep);
    s.DepthD = metres(r.dMin);
    s.DepthMax = metres(r.dMax);
    s.DepthStep = metres(r.dStep);
}

void setLength(ProjectState& s, const std::string& cm) {
    s.Selections.lengthText = cm;
    s.LengthL = metres(cm);
}

void setRanges(ProjectState& s, const Ranges& r, const std::string& lengthCm) {
    setRanges(s, r);
    setLength(s, lengthCm);
}

void setWater(ProjectState& s, const std::string& cm) {
    s.Selections.waterTablePresent = !cm.empty();
    s.Selections.waterDepthText = cm;
    // An empty text means no water table, with the depth at kUnbounded. Otherwise the depth is the
    // leading number in cm over 100, so "150" gives 1.5 m.
    s.WaterDepth = cm.empty() ? kUnbounded : leadingNumber(cm) / 100;
}

ProjectState makeState(MethodCode method, Drainage check, const Ranges& r) {
    const bool drained = check == Drainage::Drained;
    ProjectState s;
    s.MethodCode = method;
    s.Selections.check = check;
    s.Selections.lengthText = "5000";
    s.LengthL = 50;
    // Fs 3, kept as ten times its value.
    s.SafetyFactorX10 = 30;
    s.LayerCount = 1;
    // The drained layer has c 1 and φ 30°, the undrained one c 5 and φ 0. Both reach down to
    // kUnbounded with γ 1.8.
    s.Layers[0] = SoilLayer{kUnbounded, drained ? 1.0 : 5.0, drained ? 30.0 : 0.0, 1.8, 5.0};
    setRanges(s, r);
    return s;
}

ProjectState busyState() {
    ProjectState s;
    s.MethodCode = MethodCode::BrinchHansen;
    s.Selections.check = Drainage::Drained;
    // 5 widths (100..300 by 50) by 4 depths (50..200 by 50) give the 5 × 4 cells, with L 500.
    setRanges(s, {"100", "300", "50", "50", "200", "50"}, "500");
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

}  // namespace terval::test
