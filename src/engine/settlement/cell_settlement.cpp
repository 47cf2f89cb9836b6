#include "engine/settlement/cell_settlement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace terval::settlement {

namespace {

constexpr double kKpaPerMpa = 1000;
constexpr double kMmPerM = 1000;
// The influence depth is sought to a micrometre: far below what a settlement reads.
constexpr double kDepthTolerance = 1e-6;

bool allFinite(const SettlementCell& c) {
    return std::isfinite(c.qKpa) && std::isfinite(c.q0Kpa) && std::isfinite(c.qNetKpa) &&
           std::isfinite(c.influenceDepthM) && std::isfinite(c.oedometricMm) &&
           std::isfinite(c.elasticMm) && std::isfinite(c.qAllowableKpa) &&
           (!c.subgradeKnM3 || std::isfinite(*c.subgradeKnM3)) &&
           (!c.qSettlementKpa || std::isfinite(*c.qSettlementKpa));
}

}  // namespace

std::optional<double> influenceDepth(const FootingPlan& f, double qNetKpa, double depthD,
                                     double ratio, const GroundStress& stress, double guess) {
    // Δσz falls and σ'v0 grows with depth: the excess changes sign once.
    const auto excess = [&](double z) {
        return qNetKpa * stressRatio(f, z) - ratio * stress.at(depthD + z);
    };
    double lo = 0, flo = excess(0);
    if (!(flo > 0)) return 0.0;
    // Bracket from the guess (the neighbouring footing's zone), or from the footing's width,
    // widening by doubling; then Illinois' regula falsi. A guess close to the root brackets it
    // tightly, and the regula falsi then needs few steps.
    const double start = guess > 0 ? guess : std::max(f.widthB, 0.1);
    double hi = start, fhi = excess(hi);
    if (fhi > 0) {
        double grow = guess > 0 ? 1.25 : 2;
        while (fhi > 0) {
            lo = hi;
            flo = fhi;
            hi *= grow;
            grow = 2;
            if (hi > 2 * kMaxInfluenceDepthM) return std::nullopt;
            fhi = excess(hi);
        }
    } else if (guess > 0) {
        double shrink = 0.8;
        // Halving reaches the tolerance from any depth in far fewer steps than this.
        for (int i = 0; i < 80; ++i) {
            const double z = hi * shrink;
            if (z <= kDepthTolerance) break;
            const double fz = excess(z);
            if (fz > 0) {
                lo = z;
                flo = fz;
                break;
            }
            hi = z;
            fhi = fz;
            shrink = 0.5;
        }
    }
    if (!(fhi <= 0)) return std::nullopt;  // NaN
    double z = hi;
    int side = 0;
    for (int i = 0; i < 200 && hi - lo > kDepthTolerance; ++i) {
        z = (lo * fhi - hi * flo) / (fhi - flo);
        const double fz = excess(z);
        if (fz > 0) {
            lo = z;
            flo = fz;
            if (side < 0) fhi /= 2;
            side = -1;
        } else if (fz < 0) {
            hi = z;
            fhi = fz;
            if (side > 0) flo /= 2;
            side = 1;
        } else {
            break;
        }
    }
    if (z > kMaxInfluenceDepthM) return std::nullopt;
    return z;
}

Settlements settlementsOf(const FootingPlan& f, double qNetKpa, double depthD, double zoneDepth,
                          const SettlementGround& ground) {
    Settlements s;
    if (!(zoneDepth > 0)) return s;
    const PlanQuarter quarter = f.cornerQuarter();
    const SoilProfile& soil = ground.soil;
    const int n = soil.count();

    // Each layer's slice of the zone, h1 to h2 below the base; the values at a slice's top are
    // those at the bottom of the one above.
    double h1 = 0;
    double g1 = stressIntegral(f, 0);
    SteinbrennerFactors f1 = {};
    for (int i = 0; i < n && h1 < zoneDepth; ++i) {
        const double bottom = i + 1 < n ? soil.bottom(i) - depthD : zoneDepth;
        if (bottom <= h1) continue;
        const double h2 = std::min(bottom, zoneDepth);
        const SettlementLayerModuli& m = (*ground.moduli)[i];

        // Oedometric: ∫ Δσz/Eed dz over the slice, from the exact primitive of the stress.
        const double g2 = stressIntegral(f, h2);
        s.oedometric += qNetKpa * (g2 - g1) / (m.oedometricMpa * kKpaPerMpa);

        // Steinbrenner: 4 q_net a (1 − ν²)/E · [I(h2) − I(h1)], I = F1 + (1 − 2ν)/(1 − ν) F2
        // (four quarters under the centre).
        const SteinbrennerFactors f2 = steinbrennerFactors(quarter.a, quarter.b, h2);
        const double nu = m.poisson;
        const double c = (1 - 2 * nu) / (1 - nu);
        const double di = (f2.f1 - f1.f1) + c * (f2.f2 - f1.f2);
        s.elastic += 4 * qNetKpa * quarter.a * (1 - nu * nu) / (m.youngMpa * kKpaPerMpa) * di;

        h1 = h2;
        g1 = g2;
        f1 = f2;
    }
    return s;
}

SettlementCell computeSettlementCell(const FootingPlan& f, double qKpa, double q0Kpa,
                                     double qammKpa, double depthD, const SettlementGround& ground,
                                     const SettlementSettings& settings, double zoneGuess) {
    SettlementCell c;
    c.qKpa = qKpa;
    c.q0Kpa = q0Kpa;
    c.qNetKpa = qKpa - q0Kpa;
    c.qAllowableKpa = qammKpa;
    c.governs = SettlementGoverns::Bearing;
    if (!std::isfinite(c.qNetKpa) || !std::isfinite(qammKpa)) return SettlementCell{};

    if (c.qNetKpa > 0) {
        const std::optional<double> zone = influenceDepth(
            f, c.qNetKpa, depthD, settings.influenceRatio, *ground.stress, zoneGuess);
        if (!zone) return SettlementCell{};
        c.influenceDepthM = *zone;
        const Settlements s = settlementsOf(f, c.qNetKpa, depthD, *zone, ground);
        c.oedometricMm = s.oedometric * kMmPerM;
        c.elasticMm = s.elastic * kMmPerM;
        if (s.oedometric > 0) c.subgradeKnM3 = qKpa / s.oedometric;
        // Linear in the net pressure: the pressure that brings the larger settlement to s_amm.
        const double governing = std::max(s.oedometric, s.elastic);
        if (governing > 0) {
            const double qs = q0Kpa + c.qNetKpa * (settings.tolerableMm / kMmPerM) / governing;
            c.qSettlementKpa = qs;
            if (qs < qammKpa) {
                c.qAllowableKpa = qs;
                c.governs = SettlementGoverns::Settlement;
            }
        }
    }
    if (!allFinite(c)) return SettlementCell{};
    c.hasValue = true;
    return c;
}

}  // namespace terval::settlement
