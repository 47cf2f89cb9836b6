#include "engine/limit_state/cell_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/limit_state/check_math.h"

namespace terval {

using limit_state_math::finiteOrNothing;
using limit_state_math::kRadiansPerDegree;

namespace {

void checkBearing(const LimitStateCellInputs& in, const LimitStateSettings& settings,
                  LimitStateCell& cell) {
    if (!in.terms) return;
    cell.qlim = factoredQlim(*in.terms, kinematicFactorsOf(settings.kh, in.designPhi, in.check));
    if (!cell.qlim) return;
    cell.qlimKpa =
        finiteOrNothing(static_cast<double>(*cell.qlim) * kKilopascalsPerTonnePerSquareMetre);
    cell.qRd = finiteOrNothing(static_cast<double>(*cell.qlim) *
                               kKilopascalsPerTonnePerSquareMetre / settings.factors.gammaR);
    if (!cell.qRd) return;
    cell.rd = finiteOrNothing(*cell.qRd * cell.area);
    if (!cell.rd || !cell.actions) return;
    const CellDesignActions& a = *cell.actions;
    // Nd ≤ 0 bears nothing (the base lifts): Nd / Rd would read as a safe 0 or less.
    if (*cell.rd > 0 && a.vertical > 0) cell.utilisation = finiteOrNothing(a.vertical / *cell.rd);
    cell.bearingPasses = a.vertical <= *cell.rd;
}

void checkSliding(const LimitStateCellInputs& in, const LimitStateSettings& settings,
                  LimitStateCell& cell) {
    const CellDesignActions& a = *cell.actions;
    cell.baseFriction = in.baseFriction;
    if (a.horizontal == 0) {
        cell.slidingPasses = true;
        return;
    }
    cell.slidingResistance = finiteOrNothing(slidingResistance(
        in.check, a.favourable, in.baseFriction, cell.area, in.baseUndrainedStrength,
        settings.factors.gammaRSliding, settings.sliding.interfaceWater));
    if (!cell.slidingResistance) return;
    if (*cell.slidingResistance > 0)
        cell.slidingUtilisation = finiteOrNothing(a.horizontal / *cell.slidingResistance);
    cell.slidingPasses = a.horizontal <= *cell.slidingResistance;
}

bool liftsOff(const LimitStateCellInputs& in) {
    return in.actionsGiven && in.actions && !(in.actions->vertical > 0);
}

// Uplift first (Nd ≤ 0: nothing presses the base down), then eccentricity: beyond its limit the
// base lifts and the bearing figures mean little.
Verdict verdictOf(const LimitStateCell& c) {
    if (c.actions && !(c.actions->vertical > 0)) return Verdict::FailsUplift;
    if (!c.eccentricityPasses) return Verdict::FailsEccentricity;
    if (!c.bearingPasses) return Verdict::FailsBearing;
    if (!c.slidingPasses) return Verdict::FailsSliding;
    return Verdict::Passes;
}

}  // namespace

double slidingResistance(Drainage check, double favourable, double baseFriction, double area,
                         double undrainedStrength, double gammaRSliding, bool interfaceWater) {
    // A vertical load that pulls the base up presses nothing against the soil.
    const double pressing = std::max(favourable, 0.0);
    if (check == Drainage::Undrained) {
        const double resistance = area * undrainedStrength / gammaRSliding;
        // EN 1997-1 §6.5.3 (12): with water or air at the interface, Rd ≤ 0.4 Vd.
        return interfaceWater ? std::min(resistance, kInterfaceWaterRatio * pressing) : resistance;
    }
    return pressing * std::tan(baseFriction * kRadiansPerDegree) / gammaRSliding;
}

double baseFrictionOf(const SlidingSettings& sliding, double designPhi, int layer,
                      double gammaPhi) {
    switch (sliding.friction) {
        case BaseFriction::Peak:
            return designPhi;
        case BaseFriction::CriticalState: {
            const double cv = sliding.criticalAngle[static_cast<size_t>(layer)];
            return std::atan(std::tan(cv * kRadiansPerDegree) / gammaPhi) / kRadiansPerDegree;
        }
        case BaseFriction::Fraction:
            return sliding.fraction * designPhi;
    }
    return designPhi;
}

OutsideBase outsideBaseOf(const LimitStateCellInputs& in) {
    if (!in.actionsGiven || !in.actions) return OutsideBase::No;
    const CellDesignActions& a = *in.actions;
    if (a.noResultant) return OutsideBase::AcrossB;
    return in.footing.outsideBase(std::fabs(a.eccentricityB), std::fabs(a.eccentricityL));
}

LimitStateCell evaluateLimitStateCell(const LimitStateCellInputs& in,
                                      const LimitStateSettings& settings) {
    LimitStateCell cell;
    cell.reducedWidth = in.reducedWidth;
    cell.reducedLength = in.reducedLength;
    cell.ed = in.ed;
    cell.actions = in.actions;
    cell.outsideBase = outsideBaseOf(in);
    if (cell.outsideBase != OutsideBase::No) {
        // The base lifts off whole: nothing bears, whatever the formula reads from B′ ≤ 0.
        cell.rd = 0.0;
    } else {
        const double e =
            in.actions ? std::hypot(in.actions->eccentricityB, in.actions->eccentricityL) : 0.0;
        cell.area = in.footing.effectiveArea(in.reducedWidth, in.reducedLength, e);
        checkBearing(in, settings, cell);
    }
    // The load beyond the method's sliding bound leaves no resistance: the cell fails bearing.
    const bool bearingKnown = cell.rd || in.beyondSlidingBound;
    if (!in.actionsGiven || !in.actions || !bearingKnown) {
        // A base that lifts fails whatever the soil gives.
        if (liftsOff(in)) cell.verdict = Verdict::FailsUplift;
        return cell;
    }
    checkSliding(in, settings, cell);
    cell.eccentricityPasses = !in.actions->noResultant && in.footing.withinEccentricityLimits(
                                                              std::fabs(in.actions->eccentricityB),
                                                              std::fabs(in.actions->eccentricityL));
    cell.verdict = verdictOf(cell);
    return cell;
}

std::optional<int> smallestPassingWidth(std::span<const LimitStateCell> row) {
    const auto it = std::find_if(row.begin(), row.end(), [](const LimitStateCell& c) {
        return c.verdict == Verdict::Passes;
    });
    if (it == row.end()) return std::nullopt;
    return static_cast<int>(it - row.begin());
}

namespace {

// How badly a cell fares: failing beats passing, then the larger utilisation; a failing cell
// without a finite Nd / Rd (Rd = 0, or no resistance at all) fares worst.
double severity(const LimitStateCell& c) {
    if (fails(c.verdict) && !c.utilisation) return std::numeric_limits<double>::infinity();
    double worst = 0;
    if (c.utilisation) worst = std::max(worst, *c.utilisation);
    if (c.slidingUtilisation) worst = std::max(worst, *c.slidingUtilisation);
    return worst;
}

}  // namespace

bool secondGoverns(const LimitStateCell& first, const LimitStateCell& second) {
    // Without actions, the smaller resistance.
    if (first.verdict == Verdict::NoValue && second.verdict == Verdict::NoValue)
        return second.rd && (!first.rd || *second.rd < *first.rd);
    if (first.verdict == Verdict::NoValue) return true;
    if (second.verdict == Verdict::NoValue) return false;
    if (fails(first.verdict) != fails(second.verdict)) return fails(second.verdict);
    return severity(second) > severity(first);
}

}  // namespace terval
