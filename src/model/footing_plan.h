#pragma once

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "common/number_math.h"

// The footing's plan as the methods take it, and all that the check and the settlements read from
// it: its area, its side L, the effective footing under eccentric actions, the eccentricity limits
// and the quarter under whose corner the settlements read the stress. Each method's plan is a
// column of the method table (method_table.h).
namespace terval {

// Where the resultant of a cell's design actions leaves the base (EN 1997-1 §6.5.4): eB ≥ B/2 (the
// circle's e ≥ B/2, or Nd ≤ 0 under a moment: the resultant at infinity), or eL ≥ L/2. The base
// then has no effective area: A′ = 0 and Rd = 0, whatever the formula reads from B′ ≤ 0.
enum class OutsideBase { No, AcrossB, AlongL };

inline constexpr double kDefaultFootingUnitWeight = 20;  // kN/m3, concrete and backfill

// Terzaghi's strip (taken per metre of its length), square B x B and circle of diameter B; the
// rectangle B x L of the other methods.
enum class PlanShape { Strip, Square, Circle, Rectangle };

// The strip's actions, areas and resistances are per metre of its length.
constexpr bool perMetre(PlanShape shape) { return shape == PlanShape::Strip; }

// Whether the footing has a side L of its own that the user types, and eccentricities along both
// sides: the square and the circle are B across every way.
constexpr bool hasOwnLength(PlanShape shape) {
    return shape == PlanShape::Strip || shape == PlanShape::Rectangle;
}

// The sides of the effective footing, in single as the tables were made.
struct EffectiveSides {
    float width = 0;           // B′, the shorter side
    float length = 0;          // L′
    double eccentricityB = 0;  // the eccentricity across B′, m
    bool swapped = false;  // eL left L′ below B′: the sides exchanged, and the load's with them
};

// The check's limits on the eccentricities (EN 1997-1 §6.5.4: beyond a third of the width of a
// rectangle, or 0.6 of the radius of a circle, special precautions are needed).
struct EccentricityLimits {
    double acrossB = 0;            // eB ≤ B/3; the circle's resultant e ≤ 0.3 B
    std::optional<double> alongL;  // eL ≤ L/3; none for the strip and the circle
    bool onResultant = false;      // the circle: the limit bounds e = √(eB² + eL²)
};
inline constexpr double kCircleEccentricityRatio = 0.3;  // 0.6 R = 0.3 B

// The half sides a x b of a rectangle whose four quarters meet at the centre of the footing.
struct PlanQuarter {
    double a = 0, b = 0;
};
// The strip as a rectangle for Steinbrenner's factors (b/a).
inline constexpr double kStripAspect = 1000;

struct FootingPlan {
    PlanShape shape = PlanShape::Rectangle;
    double widthB = 0;   // B, the circle's diameter, m
    double lengthL = 0;  // L as typed, m; the square and the circle ignore it

    // L as the method reads it: the typed one for the strip (its shape factor reads it) and the
    // rectangle, B for the square and the circle.
    double length() const { return hasOwnLength(shape) ? lengthL : widthB; }

    // The plan area, m2 (m2 per metre for the strip).
    double area() const {
        switch (shape) {
            case PlanShape::Strip:
                return widthB * 1.0;
            case PlanShape::Square:
                return widthB * widthB;
            case PlanShape::Circle:
                return std::numbers::pi * widthB * widthB / 4;
            case PlanShape::Rectangle:
                break;
        }
        return widthB * lengthL;
    }

    // The effective footing under the eccentricities eB and eL (EN 1997-1 D.1 (2): B′ = B − 2 eB,
    // L′ = L − 2 eL; B′ ≤ L′): where eL leaves L′ below B′, L′ is the width. The circle reads
    // the resultant e both ways; the strip has no L′ of its own, and keeps its sides.
    EffectiveSides effectiveSides(double eB, double eL) const {
        EffectiveSides s;
        if (shape == PlanShape::Circle) {
            s.eccentricityB = std::hypot(eB, eL);
            s.width = single(widthB - 2 * s.eccentricityB);
            s.length = s.width;
            return s;
        }
        s.eccentricityB = eB;
        s.width = single(widthB - 2 * eB);
        s.length = single(length() - 2 * eL);
        if (shape != PlanShape::Strip && s.length < s.width) {
            std::swap(s.width, s.length);
            s.eccentricityB = eL;
            s.swapped = true;
        }
        return s;
    }

    // The effective area A′, m2, on which qRd acts (EN 1997-1 D.1 (2), A′ = B′ × L′; per metre of
    // footing for the strip, B′ × 1). The circle's is the area that the load at eccentricity e
    // (the resultant of eB and eL) sees as centred: twice the segment beyond the chord at e. 0 when
    // the eccentricity leaves nothing.
    double effectiveArea(float reducedWidth, float reducedLength, double eccentricity) const {
        const double bReduced = reducedWidth;
        double area = 0;
        switch (shape) {
            case PlanShape::Strip:
                area = bReduced * 1.0;
                break;
            case PlanShape::Circle: {
                const double r = widthB / 2;
                const double e = std::fabs(eccentricity);
                if (r > 0 && e < r)
                    area = 2 * (r * r * std::acos(e / r) - e * std::sqrt(r * r - e * e));
                break;
            }
            case PlanShape::Square:
            case PlanShape::Rectangle:
                if (reducedLength > 0) area = bReduced * static_cast<double>(reducedLength);
                break;
        }
        return std::isfinite(area) && area > 0 ? area : 0.0;
    }

    EccentricityLimits eccentricityLimits() const {
        if (shape == PlanShape::Circle) return {kCircleEccentricityRatio * widthB, {}, true};
        if (shape == PlanShape::Strip) return {widthB / 3, {}, false};
        return {widthB / 3, length() / 3, false};
    }

    bool withinEccentricityLimits(double eB, double eL) const {
        const EccentricityLimits limits = eccentricityLimits();
        if (limits.onResultant) return std::hypot(eB, eL) <= limits.acrossB;
        return eB <= limits.acrossB && (!limits.alongL || eL <= *limits.alongL);
    }

    // Where the resultant at eB, eL leaves the base: at B/2 across (the circle's resultant e at
    // its radius), at L/2 along a footing with sides of its own.
    OutsideBase outsideBase(double eB, double eL) const {
        const double halfB = widthB / 2;
        switch (shape) {
            case PlanShape::Circle:
                return std::hypot(eB, eL) >= halfB ? OutsideBase::AcrossB : OutsideBase::No;
            case PlanShape::Strip:
                return eB >= halfB ? OutsideBase::AcrossB : OutsideBase::No;
            case PlanShape::Square:
            case PlanShape::Rectangle:
                break;
        }
        if (eB >= halfB) return OutsideBase::AcrossB;
        return eL >= length() / 2 ? OutsideBase::AlongL : OutsideBase::No;
    }

    // The quarter whose corner lies under the centre, for the rectangle's stress and Steinbrenner's
    // factors: the strip as b/a = 1000, the circle as the square of equal area (side R√π).
    PlanQuarter cornerQuarter() const {
        const double a = widthB / 2;
        switch (shape) {
            case PlanShape::Strip:
                return {a, kStripAspect * a};
            case PlanShape::Square:
                return {a, a};
            case PlanShape::Circle: {
                const double half = a * std::sqrt(std::numbers::pi) / 2;
                return {half, half};
            }
            case PlanShape::Rectangle:
                break;
        }
        return {a, lengthL / 2};
    }
};

}  // namespace terval
