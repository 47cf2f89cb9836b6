#include "project_states.h"

#include "common/number_math.h"

namespace terval::test {

void setRanges(ProjectState& s, const Ranges& r) {
    const auto metres = [](const std::string& cm) { return single(leadingNumber(cm) / 100.0); };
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

ProjectState makeState(MethodCode method, CheckKind check, const Ranges& r) {
    const bool drained = check == CheckKind::Drained;
    ProjectState s;
    s.MethodCode = method;
    s.Selections.check = check;
    s.Selections.lengthText = "5000";
    s.LengthL = 50;
    s.SafetyFactorX10 = 30;
    s.LayerCount = 1;
    s.Layers[0] = SoilLayer{kUnbounded, drained ? 1.0 : 5.0, drained ? 30.0 : 0.0, 1.8};
    setRanges(s, r);
    return s;
}

}  // namespace terval::test
