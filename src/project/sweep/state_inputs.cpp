#include "project/sweep/state_inputs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/number_math.h"
#include "common/whole_steps.h"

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
    // The sweep and the check read the strength set of the chosen drainage.
    for (SoilLayer& layer : in.Layers) layer = layerAsChecked(layer, sel.check);
    in.Load = sel.load;
    // The count comes from the typed decimals: 10 to 70 by 10 is 7 widths, where the quotient of
    // the singles falls a hair short.
    const std::int64_t steps =
        wholeStepsBetween(sel.widthMinText, sel.widthMaxText, sel.widthStepText, kTableSizeLimit);
    in.WidthCount = static_cast<int>(std::min<std::int64_t>(steps + 1, kTableSizeLimit));
    in.WaterDepth = waterDepthOf(sel);
    // The windows' runs go on from the factors the last one left, as the older program's did.
    in.StartFactors = s.Result.Factors;
    return in;
}

TableSize computeTableSize(const ProjectState& state) {
    return computeTableSize(sweepInputsOf(state));
}

std::vector<float> headerWidthsCm(const ProjectState& state, int count) {
    return GridExtent::sumHeadersCm(state.WidthB, state.WidthStep, count);
}

std::vector<float> headerDepthsCm(const ProjectState& state, int count) {
    return GridExtent::sumHeadersCm(state.DepthD, state.DepthStep, count);
}

long wholeHeaderCm(float cm) { return std::lround(cm); }

std::optional<int> headerPlaceOfCm(const std::vector<float>& headersCm, long cm) {
    for (size_t i = 0; i < headersCm.size(); ++i)
        if (std::isfinite(headersCm[i]) && wholeHeaderCm(headersCm[i]) == cm)
            return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace terval
