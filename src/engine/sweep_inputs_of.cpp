#include <algorithm>
#include <cstdint>

#include "common/number_math.h"
#include "engine/sweep.h"
#include "engine/whole_steps.h"

namespace terval {

double waterDepthOf(const OptionSelections& sel) {
    return sel.waterTablePresent ? leadingNumber(sel.waterDepthText) / 100 : kUnbounded;
}

SweepInputs sweepInputsOf(const ProjectState& s) {
    const OptionSelections& sel = s.Selections;
    SweepInputs in;
    static_cast<FoundationData&>(in) = s;
    in.Method = s.MethodCode;
    in.Check = sel.check;
    in.Load = sel.load;
    // The count comes from the typed decimals: 10 to 70 by 10 is 7 widths, where the quotient of
    // the singles falls a hair short.
    const std::int64_t steps = engine::wholeStepsBetween(sel.widthMinText, sel.widthMaxText,
                                                         sel.widthStepText, kTableSizeLimit);
    in.WidthCount = static_cast<int>(std::min<std::int64_t>(steps + 1, kTableSizeLimit));
    in.WaterDepth = waterDepthOf(sel);
    // The windows' runs go on from the factors the last one left, as the older program's did.
    in.StartFactors = s.Result.Factors;
    return in;
}

}  // namespace terval
