/*
 * Checks the effective overburden and the friction angle at a foundation level against hand sums,
 * for dry profiles, water at several depths, levels on a layer boundary and zero depth. Each case
 * goes through computeOverburden, which builds the layers with test::setLayers and calls
 * computeOverburdenAt with an Overburden's arrays and mean as the work it fills. Below the water
 * table a layer counts at γ − 1: 1.8 becomes 0.8.
 */
#include "engine/overburden.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>

#include "sweep_inputs_builders.h"

namespace terval {
namespace {

using test::Layer;

struct OverburdenCase {
    const char* name;
    std::vector<Layer> layers;
    double waterDepth;  // m
    float depth;        // m
    double overburden;
    double phiAtFoundation;
};
// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const OverburdenCase& c, std::ostream* os) { *os << c.name; }

// The values the overburden routine leaves at one depth; `work` may come from an earlier depth.
struct Overburden {
    // The tests read the layer shares and the mean back from here after the call, so a second call
    // on the same object reuses what the first one left.
    double Overburden = 0, PhiAtFoundation = 0, MeanGammaAboveFoundation = 0;
    std::array<double, kMaxLayers> LayerWeight{}, LayerGammaShare{};
};

void computeOverburden(const std::vector<Layer>& layers, double water, float depth, Overburden& o) {
    FoundationData s;
    test::setLayers(s, layers);
    OverburdenWork work{o.LayerWeight, o.LayerGammaShare, o.MeanGammaAboveFoundation};
    const OverburdenAtDepth at =
        computeOverburdenAt(depth, SoilProfile{s.LayerCount, &s.Layers, water}, work);
    o.Overburden = at.overburden;
    o.PhiAtFoundation = at.phiAtFoundation;
}

class OverburdenTest : public ::testing::TestWithParam<OverburdenCase> {};

// The stress comes within 1e-12, but φ must match exactly, because it is the chosen layer's own
// value.
TEST_P(OverburdenTest, EffectiveStressAtTheFoundationLevel) {
    const OverburdenCase& c = GetParam();
    Overburden s;
    computeOverburden(c.layers, c.waterDepth, c.depth, s);
    EXPECT_NEAR(s.Overburden, c.overburden, 1e-12);
    // With the light layers, γ − 1 is below zero, so a zero depth must still come back as +0, not
    // −0.
    EXPECT_FALSE(std::signbit(s.Overburden));
    EXPECT_EQ(s.PhiAtFoundation, c.phiAtFoundation);
}

const std::vector<Layer> kOneLayer = {{0, 1, 30, 1.8}};
// The last layer's bottom of 0 does not stop it: TwoLayersDry reaches 1.5 m as 1.6 + 0.5 · 2.0 =
// 2.6.
const std::vector<Layer> kTwoLayers = {{1.0, 1, 28, 1.6}, {0, 2, 20, 2.0}};
const std::vector<Layer> kLightLayers = {{1.0, 0, 25, 0.9}, {0, 0, 35, 0.8}};

INSTANTIATE_TEST_SUITE_P(
    Cases, OverburdenTest,
    ::testing::Values(
        OverburdenCase{"OneLayerDry", kOneLayer, kUnbounded, 1.5f, 2.7, 30},
        OverburdenCase{"OneLayerWaterAbove", kOneLayer, 1.0, 1.5f, 1.0 * 1.8 + 0.5 * 0.8, 30},
        OverburdenCase{"OneLayerWaterAtGround", kOneLayer, 0, 1.5f, 1.5 * 0.8, 30},
        OverburdenCase{"OneLayerWaterAtFoundation", kOneLayer, 1.5, 1.5f, 2.7, 30},
        OverburdenCase{"TwoLayersDry", kTwoLayers, kUnbounded, 1.5f, 1.6 + 0.5 * 2.0, 20},
        OverburdenCase{"TwoLayersWaterAbove", kTwoLayers, 0.5, 1.5f, 1.6, 20},
        OverburdenCase{"TwoLayersWaterAtGround", kTwoLayers, 0, 1.5f, 1.0 * 0.6 + 0.5 * 1.0, 20},
        OverburdenCase{"TwoLayersInFirst", kTwoLayers, kUnbounded, 0.5f, 0.8, 28},
        // A level on the boundary belongs to the layer below.
        OverburdenCase{"OnTheBoundary", kTwoLayers, kUnbounded, 1.0f, 1.6, 20},
        // 70 cm is 0.69999999f as a depth and 0.7 as a bottom: still on the boundary.
        OverburdenCase{"OnABoundaryTypedInCm",
                       {{0.7, 1, 28, 1.6}, {0, 2, 20, 2.0}},
                       kUnbounded,
                       0.7f,
                       1.6 * 0.7f,
                       20},
        OverburdenCase{"ZeroDepthDry", kTwoLayers, kUnbounded, 0.0f, 0, 28},
        OverburdenCase{"ZeroDepthWaterAtGround", kLightLayers, 0, 0.0f, 0, 25},
        OverburdenCase{"ZeroDepthOneLightLayer", {{0, 0, 25, 0.9}}, 0, 0.0f, 0, 25}),
    [](const auto& info) { return std::string(info.param.name); });

// Water at 0.5 m does not lower the mean: (1.0 · 1.6 + 0.5 · 2.0) / 1.5 = 1.7333, from total unit
// weights.
TEST(Overburden, MeanUnitWeightAboveTheFoundation) {
    Overburden s;
    computeOverburden(kTwoLayers, 0.5, 1.5f, s);
    EXPECT_NEAR(s.MeanGammaAboveFoundation, 1.7333333333333334, 1e-12);
    EXPECT_NEAR(s.LayerGammaShare[0], 1.0 / 1.5 * 1.6, 1e-15);
    EXPECT_NEAR(s.LayerGammaShare[1], 0.5 / 1.5 * 2.0, 1e-15);
}

TEST(Overburden, ThicknessesComeFromTheCurrentBottoms) {
    // Four layers, the second bottom edited after a first computation: the result is the one of a
    // profile typed that way from the start.
    const std::vector<Layer> before = {
        {1.0, 0, 30, 1.7}, {2.0, 0, 30, 1.9}, {3.0, 0, 30, 2.0}, {0, 0, 30, 2.1}};
    std::vector<Layer> after = before;
    after[1].bottomM = 1.2;
    for (const double water : {kUnbounded, 0.5, 0.0}) {
        Overburden edited;
        computeOverburden(before, water, 2.5f, edited);
        // Each loop computes `edited` twice, once before and once after the bottom change. It must
        // then equal a fresh object, so nothing left from the old thicknesses may leak into the
        // result.
        computeOverburden(after, water, 2.5f, edited);

        Overburden fresh;
        computeOverburden(after, water, 2.5f, fresh);
        EXPECT_EQ(edited.Overburden, fresh.Overburden);
        const double total = 1.0 * 1.7 + 0.2 * 1.9 + 1.3 * 2.0;
        // For example, 1.7 + 0.38 + 2.6 = 4.68 dry. Water at 0.5 m takes off 2.0, one unit per
        // submerged metre, which gives 2.68.
        const double expected = water >= 2.5 ? total : total - (2.5 - water);
        EXPECT_NEAR(fresh.Overburden, expected, 1e-12) << water;
    }
}

}  // namespace
}  // namespace terval
