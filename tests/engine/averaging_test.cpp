/*
 * Checks averageOverZone, which finds how deep the soil under one footing counts and the
 * thickness-weighted mean cohesion, friction angle and unit weight over that zone. The zone
 * reaches (B/2)·tan(45° + φ/2) below the foundation level, with φ taken at the foundation, so it
 * is B/2 deep when φ is 0. Below the water table the unit weight counts as the mean less one.
 * zoneState builds the soil from test layers, gets φ at the foundation from computeOverburdenAt
 * and then averages, because the averaging needs that angle to size the zone.
 */
#include "engine/averaging.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/overburden.h"
#include "sweep_inputs_builders.h"

namespace terval {
namespace {

using test::Layer;

// For D = 1 m, B = 2 m and φ = 30°: 1 + 1·tan(45° + 15°).
constexpr double kZi = 2.732050807569153;  // 1 + tan 60° with the program's π

// The values the averaging leaves for one footing.
struct Zone {
    // The first two fields receive the angle from computeOverburdenAt and the zone depth; the
    // arrays receive each layer's share of the zone and its weighted values.
    double PhiAtFoundation = 0, InfluenceDepth = 0;
    double AvgCohesion = 0, AvgPhi = 0, AvgGamma = 0;
    std::array<double, kMaxLayers> LayerZonePart{}, WeightedCohesion{}, WeightedPhi{},
        WeightedGamma{};
};

// The depth and width arrive as singles, like the sizes the sweep uses, and widen to doubles
// inside the computation.
Zone zoneState(const std::vector<Layer>& layers, double water, float depth, float width) {
    FoundationData s;
    test::setLayers(s, layers);
    // soil points at s.Layers, so s must outlive every use of soil in this function.
    const SoilProfile soil{s.LayerCount, &s.Layers, water};
    std::array<double, kMaxLayers> weight{}, share{};
    double meanGamma = 0;
    // Working storage computeOverburdenAt fills; only its angle at the foundation is used here.
    OverburdenWork overburdenWork{weight, share, meanGamma};
    Zone z;
    z.PhiAtFoundation = computeOverburdenAt(depth, soil, overburdenWork).phiAtFoundation;
    // The work arrays are the Zone's own fields, so the per-layer parts come back with the result.
    ZoneWork work{z.LayerZonePart, z.WeightedCohesion, z.WeightedPhi, z.WeightedGamma};
    const SoilAverages avg = averageOverZone(depth, width, z.PhiAtFoundation, soil, work);
    z.InfluenceDepth = avg.influenceDepth;
    z.AvgCohesion = avg.cohesion;
    z.AvgPhi = avg.phi;
    z.AvgGamma = avg.gamma;
    return z;
}

struct WaterCase {
    double water;
    double gamma;
};

// Water at 2 m splits the zone 1 m dry to 0.732 m submerged: (1.8·1 + 0.8·0.732)/1.732 ≈
// 1.3773503. Water at or above the foundation submerges all of it (0.8), and water at or below the
// zone bottom leaves all of it dry (1.8).
TEST(AverageSoilParameters, OneLayerWithTheWaterTableAnywhere) {
    const std::vector<Layer> layer = {{0, 1.0, 30, 1.8}};
    const WaterCase cases[] = {
        {2.0, (1.8 * 1.0 + 0.8 * 0.7320508075688772) / 1.7320508075688772},  // 1.3773503
        {1.0, 0.8},  // at the foundation level
        {0.0, 0.8},
        {0.5, 0.8},
        {kZi, 1.8},  // at the bottom of the zone
        {3.0, 1.8},
        {kUnbounded, 1.8},
    };
    for (const WaterCase& c : cases) {
        const Zone s = zoneState(layer, c.water, 1.0f, 2.0f);
        // The water table changes only the unit weight; the zone depth is the same in every case.
        EXPECT_NEAR(s.InfluenceDepth, kZi, 1e-12);
        EXPECT_EQ(s.AvgCohesion, 1.0);
        EXPECT_EQ(s.AvgPhi, 30.0);
        EXPECT_NEAR(s.AvgGamma, c.gamma, 1e-12) << c.water;
    }
    // Pins the first case to its seven-digit value as well as to the formula.
    EXPECT_NEAR(zoneState(layer, 2.0, 1.0f, 2.0f).AvgGamma, 1.3773503, 5e-8);
}

// The first layer ends at 1.5 m, so of the zone from 1 m to 2.732 m it holds 0.5 m and the second
// 1.232 m. The cohesion is (1·0.5 + 2·1.232)/1.732 ≈ 1.7113.
TEST(AverageSoilParameters, ThicknessWeightedOverTwoLayers) {
    const Zone s = zoneState({{1.5, 1.0, 30, 1.8}, {0, 2.0, 20, 2.0}}, kUnbounded, 1.0f, 2.0f);
    EXPECT_NEAR(s.LayerZonePart[0], 0.5, 1e-15);
    EXPECT_NEAR(s.LayerZonePart[1], 1.2320508, 5e-8);
    EXPECT_NEAR(s.AvgCohesion, 1.7113249, 5e-8);
    EXPECT_NEAR(s.AvgPhi, 22.886751, 5e-7);
    EXPECT_NEAR(s.AvgGamma, 1.9422650, 5e-8);
    // The weighted values are already divided by the zone depth, so adding them gives the mean.
    EXPECT_NEAR(s.WeightedCohesion[0] + s.WeightedCohesion[1], s.AvgCohesion, 1e-15);
}

// Both layers have φ = 0, so the zone is B/2 = 1.5 m deep from 1 m. It lies wholly in the second
// layer, which starts at 0.5 m.
TEST(AverageSoilParameters, UndrainedZoneIsHalfTheWidthDeep) {
    const Zone s = zoneState({{0.5, 5, 0, 1.8}, {0, 8, 0, 1.9}}, kUnbounded, 1.0f, 3.0f);
    EXPECT_NEAR(s.InfluenceDepth, 1.0 + 0.5 * 3.0, 1e-12);
    EXPECT_EQ(s.AvgCohesion, 8.0);
}

TEST(AverageSoilParameters, LevelOnABoundaryUsesTheLayerBelow) {
    // φD of the lower layer (20°) sets the zone; the lower layer is the last, so its values rule.
    // Typed as 70 cm, the level is 0.69999999f and the bottom 0.7 m: the level is still on it.
    const struct {
        double bottom;
        float depth;
    } cases[] = {{1.0, 1.0f}, {0.7, 0.7f}};
    for (const auto& c : cases) {
        const Zone s =
            zoneState({{c.bottom, 1.0, 40, 1.7}, {0, 2.0, 20, 2.0}}, kUnbounded, c.depth, 2.0f);
        EXPECT_EQ(s.PhiAtFoundation, 20.0) << c.bottom;
        EXPECT_NEAR(s.InfluenceDepth, c.depth + 1.4281480067423065, 1e-12) << c.bottom;  // tan 55°
        EXPECT_EQ(s.AvgCohesion, 2.0) << c.bottom;
        EXPECT_EQ(s.AvgPhi, 20.0) << c.bottom;
        EXPECT_EQ(s.AvgGamma, 2.0) << c.bottom;
    }
}

// The first layer ends exactly where a one-layer zone would end, so the layer below gets no share
// and the means equal the first layer's values.
TEST(AverageSoilParameters, ZoneEndingOnTheFoundationLayerBottom) {
    const double zi = zoneState({{0, 1.0, 30, 1.8}}, kUnbounded, 1.0f, 2.0f).InfluenceDepth;
    const Zone s = zoneState({{zi, 1.0, 30, 1.8}, {0, 9.0, 10, 2.2}}, kUnbounded, 1.0f, 2.0f);
    EXPECT_EQ(s.AvgCohesion, 1.0);
    EXPECT_EQ(s.AvgPhi, 30.0);
    EXPECT_EQ(s.AvgGamma, 1.8);
}

// The third layer starts at the zone bottom, so its part and weighted cohesion stay zero. The mean
// matches the two-layer case because the second layer still covers 1.5 m to the bottom.
TEST(AverageSoilParameters, ZoneEndingOnALowerBoundaryGivesTheNextLayerNothing) {
    const double zi = zoneState({{0, 1.0, 30, 1.8}}, kUnbounded, 1.0f, 2.0f).InfluenceDepth;
    const Zone s = zoneState({{1.5, 1.0, 30, 1.8}, {zi, 2.0, 20, 2.0}, {0, 9.0, 10, 2.2}},
                             kUnbounded, 1.0f, 2.0f);
    EXPECT_EQ(s.LayerZonePart[2], 0.0);
    EXPECT_EQ(s.WeightedCohesion[2], 0.0);
    EXPECT_NEAR(s.AvgCohesion, 1.7113249, 5e-8);
}

TEST(AverageSoilParameters, FoundationInTheLastLayerWhateverTheZone) {
    const Zone s =
        zoneState({{0.5, 1.0, 30, 1.8}, {1.0, 2.0, 20, 2.0}, {0, 3.0, 35, 2.1}}, 2.0, 1.2f, 50.0f);
    EXPECT_EQ(s.AvgCohesion, 3.0);
    EXPECT_EQ(s.AvgPhi, 35.0);
    // Water inside the zone, which reaches far below it.
    const double h = s.InfluenceDepth - 1.2f;
    EXPECT_NEAR(s.AvgGamma, (2.1 * (2.0 - 1.2f) + 1.1 * (s.InfluenceDepth - 2.0)) / h, 1e-12);
}

// Water at 0.5 m is above the foundation, so the whole zone takes the dry mean less one. With
// water at 2 m the dry mean weights the first 1 m of the zone and the mean less one weights the
// remaining kZi − 2 m.
TEST(AverageSoilParameters, WaterTableAppliedToTheMeanOfSeveralLayers) {
    const std::vector<Layer> layers = {{1.5, 1.0, 30, 1.8}, {0, 2.0, 20, 2.0}};
    const double mean = 1.9422649730810466;
    EXPECT_NEAR(zoneState(layers, 0.5, 1.0f, 2.0f).AvgGamma, mean - 1, 1e-9);
    const double h = kZi - 1.0;
    EXPECT_NEAR(zoneState(layers, 2.0, 1.0f, 2.0f).AvgGamma,
                (mean * 1.0 + (mean - 1) * (kZi - 2.0)) / h, 1e-9);
}

}  // namespace
}  // namespace terval
