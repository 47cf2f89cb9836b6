/*
 * Turns the texts the main window's boxes would hold into a SweepInputs: the range and length
 * texts become metres in single precision, the last layer reaches down without bound and the
 * safety factor is stored times ten. inputsOf applies setRanges, setLayers and setSafetyFactor to
 * a fresh SweepInputs; busyInputs starts from it and sets the load, eccentricities, slope, tilt
 * and water table by hand.
 */
#include "sweep_inputs_builders.h"

#include <algorithm>
#include <cstdint>

#include "common/number_math.h"
#include "common/whole_steps.h"
#include "model/table_size.h"

namespace terval::test {

// A value of 150 read from "150" becomes 1.5 before single narrows it to float.
float metres(const std::string& cm) { return single(leadingNumber(cm) / 100.0); }

void setRanges(SweepInputs& in, const Ranges& r, const std::string& lengthCm) {
    in.WidthB = metres(r.bMin);
    in.WidthMax = metres(r.bMax);
    in.WidthStep = metres(r.bStep);
    in.DepthD = metres(r.dMin);
    in.DepthMax = metres(r.dMax);
    in.DepthStep = metres(r.dStep);
    in.LengthL = metres(lengthCm);
    // The width count comes from the texts, not from the narrowed metres, so single-precision
    // rounding cannot add or drop a width; the +1 counts both ends of the range, and the result is
    // capped at kTableSizeLimit.
    const std::int64_t steps = wholeStepsBetween(r.bMin, r.bMax, r.bStep, kTableSizeLimit);
    in.WidthCount = static_cast<int>(std::min<std::int64_t>(steps + 1, kTableSizeLimit));
}

void setLayers(FoundationData& f, const std::vector<Layer>& layers) {
    f.LayerCount = static_cast<int>(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        const bool last = i + 1 == layers.size();
        // The one cohesion given stands for c' and cu alike: the check chooses.
        f.Layers[i] = SoilLayer{last ? kUnbounded : layers[i].bottomM, layers[i].cohesion,
                                layers[i].phi, layers[i].gamma, layers[i].cohesion};
    }
}

void setSafetyFactor(FoundationData& f, double fs) { f.SafetyFactorX10 = fs * 10; }

void setWater(SweepInputs& in, const std::string& cm) {
    // No water table is stored as kUnbounded, the same value the last layer's bottom gets.
    in.WaterDepth = cm.empty() ? kUnbounded : leadingNumber(cm) / 100;
}

SweepInputs inputsOf(MethodCode method, Drainage check, const Ranges& ranges,
                     const std::string& lengthCm, const std::vector<Layer>& layers, double fs) {
    SweepInputs in;
    in.Method = method;
    in.Check = check;
    setRanges(in, ranges, lengthCm);
    setLayers(in, layers);
    setSafetyFactor(in, fs);
    return in;
}

SweepInputs busyInputs() {
    SweepInputs in = inputsOf(MethodCode::BrinchHansen, Drainage::Drained,
                              {"100", "300", "50", "50", "200", "50"}, "500",
                              {{0.8, 1.0, 28, 1.7}, {1.6, 2.5, 22, 1.9}, {0, 0.5, 34, 2.0}});
    in.EccentricityB = 0.10;
    in.EccentricityL = 0.20;
    in.Load = LoadOption::InclinedL;
    in.LoadVertical = 120;
    in.LoadHorizontal = 15;
    in.SlopeAngle = 5;
    in.BaseTiltAngle = 8;
    setWater(in, "150");
    return in;
}

}  // namespace terval::test
