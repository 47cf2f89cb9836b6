#include <gtest/gtest.h>

#include "engine/engine_math.h"
#include "project/sweep/state_sweep.h"
#include "project_states.h"

// The sweep of a project state: the inputs read from the boxes, the state's own result.
namespace terval {
namespace {

TEST(RunSweep, LeavesTheInputsAsTheBoxesGiveThem) {
    ProjectState s = test::busyState();
    RunSweep(s);
    EXPECT_EQ(s.WidthB, 1.0f);
    EXPECT_EQ(s.LengthL, 5.0f);
    EXPECT_EQ(s.DepthD, 0.5f);
    EXPECT_EQ(s.WaterDepth, 1.5);
    EXPECT_EQ(s.Result.GridRows, 5);

    test::setWater(s, "");
    s.WaterDepth = 2.0;  // stale: the sweep takes the option
    RunSweep(s);
    EXPECT_EQ(s.WaterDepth, kUnbounded);
}

// Three layers, the water table inside most zones, eccentric inclined load on a tilted base.
ProjectState layeredState() {
    ProjectState s;
    s.MethodCode = MethodCode::BrinchHansen;
    s.Selections.check = Drainage::Drained;
    test::setRanges(s, {"100", "300", "50", "50", "200", "50"}, "500");
    test::setLayers(s, {{0.8, 1.0, 28, 1.7}, {1.6, 2.5, 22, 1.9}, {0, 0.5, 34, 2.0}});
    test::setSafetyFactor(s, 3);
    test::setWater(s, "150");
    s.EccentricityB = 0.10;
    s.EccentricityL = 0.20;
    s.Selections.load = LoadOption::InclinedL;
    s.LoadAngle = 10;
    s.LoadVertical = 120;
    s.LoadHorizontal = 15;
    s.SlopeAngle = 5;
    s.BaseTiltAngle = 8;
    return s;
}

// A second set of inputs, its soil changed and no safety factor, runs beside the window's state
// and leaves it as it was.
TEST(RunSweep, ASecondRunOnOtherInputsLeavesTheStateAlone) {
    ProjectState s = layeredState();
    RunSweep(s);
    const ProjectState before = s;

    SweepInputs factored = sweepInputsOf(s);
    for (SoilLayer& layer : factored.Layers) layer.LayerCohesion /= 1.25;
    factored.SafetyFactorX10 = 10;
    SweepResult other;
    RunSweep(factored, other);

    EXPECT_EQ(s.Layers[0].LayerCohesion, before.Layers[0].LayerCohesion);
    EXPECT_EQ(s.SafetyFactorX10, before.SafetyFactorX10);
    for (int n = 0; n < 4; ++n) {
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(s.Result.Grids.QammGrid.at(k, n), before.Result.Grids.QammGrid.at(k, n));
            // Without the safety factor Qamm is Qlim; the grid keeps it unrounded.
            EXPECT_LT(other.QlimGrid.at(k, n), s.Result.QlimGrid.at(k, n));
            EXPECT_EQ(other.Grids.QammGrid.at(k, n),
                      engine::storable(roundSingleToDecimals(other.QlimGrid.at(k, n), 2)));
        }
    }
    EXPECT_EQ(s.Result.QammMax, before.Result.QammMax);
}

}  // namespace
}  // namespace terval

namespace terval {
namespace {

// A layer holds both strength sets; the sweep and the check read the one of the chosen check:
// undrained, cu with phi 0 (total stresses), drained, c' and phi'.
TEST(SweepInputsOf, TheCheckChoosesTheStrengthSet) {
    const struct {
        Drainage check;
        double cohesion, phi;
    } cases[] = {{Drainage::Drained, 0.5, 24}, {Drainage::Undrained, 4, 0}};
    for (const auto& c : cases) {
        ProjectState s = test::busyState();
        s.Selections.check = c.check;
        s.Layers[1] = SoilLayer{1.6, 0.5, 24, 1.9, 4};
        const SweepInputs in = sweepInputsOf(s);
        EXPECT_EQ(in.Check, c.check);
        EXPECT_EQ(in.Layers[1].LayerCohesion, c.cohesion);
        EXPECT_EQ(in.Layers[1].LayerPhi, c.phi);
        EXPECT_EQ(in.Layers[1].LayerGamma, 1.9);
        EXPECT_EQ(in.Layers[1].LayerBottom, 1.6);
        // The state keeps both sets as typed.
        EXPECT_EQ(s.Layers[1].LayerCohesion, 0.5);
        EXPECT_EQ(s.Layers[1].LayerUndrainedCohesion, 4.0);
    }
}

}  // namespace
}  // namespace terval
