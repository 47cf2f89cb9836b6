#include <algorithm>
#include <cstdint>

#include "common/number_math.h"
#include "engine/sweep.h"
#include "engine/whole_steps.h"

namespace terval {

SweepInputs sweepInputsOf(const ProjectState& s) {
    const OptionSelections& sel = s.Selections;
    SweepInputs in;
    in.Method = s.MethodCode;
    in.Check = sel.check;
    in.Load = sel.load;
    in.WidthB = s.WidthB;
    in.WidthMax = s.WidthMax;
    in.WidthStep = s.WidthStep;
    // The count comes from the typed decimals: 10 to 70 by 10 is 7 widths, where the quotient of
    // the singles falls a hair short.
    const std::int64_t steps = engine::wholeStepsBetween(sel.widthMinText, sel.widthMaxText,
                                                         sel.widthStepText, kTableSizeLimit);
    in.WidthCount = static_cast<int>(std::min<std::int64_t>(steps + 1, kTableSizeLimit));
    in.LengthL = s.LengthL;
    in.DepthD = s.DepthD;
    in.DepthMax = s.DepthMax;
    in.DepthStep = s.DepthStep;
    in.SafetyFactorX10 = s.SafetyFactorX10;
    in.EccentricityB = s.EccentricityB;
    in.EccentricityL = s.EccentricityL;
    in.LoadAngle = s.LoadAngle;
    in.LoadVertical = s.LoadVertical;
    in.LoadHorizontal = s.LoadHorizontal;
    in.SlopeAngle = s.SlopeAngle;
    in.BaseTiltAngle = s.BaseTiltAngle;
    // The option decides: a depth kept from before the water table was removed does not count.
    in.WaterDepth = sel.waterTablePresent ? leadingNumber(sel.waterDepthText) / 100 : kUnbounded;
    in.LayerCount = s.LayerCount;
    in.Layers = s.Layers;
    return in;
}

}  // namespace terval
