#pragma once

#include "model/method_code.h"

// The stress and the elastic settlement factors under the centre of a flexible footing carrying a
// uniform pressure on an elastic half-space (Boussinesq; Steinbrenner). Depths z and h are below
// the base, m; stresses are per unit pressure.
namespace terval::settlement {

enum class FootingShape { Rectangle, Strip, Circle };

// A footing's plan: a and b are the half sides of a rectangle (the centre is the common corner of
// four a x b quarters); r is a circle's radius.
struct Footing {
    FootingShape shape = FootingShape::Rectangle;
    double a = 0, b = 0;  // m, rectangle: B/2 and L/2; strip: B/2
    double r = 0;         // m, circle: B/2

    // The plan area, m2 (m2 per metre for the strip).
    double planArea() const;
};

// The footing of width (or diameter) B the method computes: L for the rectangles (Meyerhof,
// Brinch Hansen, Vesic, Annex D), B for the square, the circle of diameter B, the strip infinite.
Footing footingOf(MethodCode method, double widthB, double lengthL);

// Δσz / q under the centre at depth z ≥ 0 (1 at the base).
double stressRatio(const Footing& f, double z);

// A primitive of stressRatio in z, m: ∫ Δσz/q dz between two depths is the difference of its
// values there. Exact, so the oedometric settlement carries no integration error.
double stressIntegral(const Footing& f, double z);

// Steinbrenner's factors at the corner of an a x b quarter over a layer from the base to depth h.
struct SteinbrennerFactors {
    double f1 = 0, f2 = 0;
};
SteinbrennerFactors steinbrennerFactors(double a, double b, double h);

// The quarter the elastic settlement reads: the rectangle's own, the strip as b/a = 1000, the
// circle as the square of equal area.
struct Quarter {
    double a = 0, b = 0;
};
Quarter steinbrennerQuarter(const Footing& f);

}  // namespace terval::settlement
