#include "engine/settlement/footing_stress.h"

#include <cmath>
#include <numbers>

namespace terval::settlement {

namespace {

constexpr double kPi = std::numbers::pi;

// Δσz / q under the corner of a uniformly loaded a x b rectangle (Boussinesq, integrated by
// Newmark; e.g. Bowles, Foundation Analysis and Design, §5.5).
double cornerStress(double a, double b, double z) {
    if (z <= 0) return 0.25;
    const double a2 = a * a, b2 = b * b, z2 = z * z;
    const double r = std::sqrt(a2 + b2 + z2);
    return (std::atan(a * b / (z * r)) + a * b * z / r * (1 / (a2 + z2) + 1 / (b2 + z2))) /
           (2 * kPi);
}

// A primitive of cornerStress in z (by parts): [z·atan(ab/zR) + b·ln((R−a)/(R+a)) +
// a·ln((R−b)/(R+b))] / 2π, R = √(a² + b² + z²); it tends to 0 as z grows.
double cornerStressIntegral(double a, double b, double z) {
    const double r = std::sqrt(a * a + b * b + z * z);
    const double top = z > 0 ? z * std::atan(a * b / (z * r)) : 0.0;
    // (R − a)/(R + a) as (b² + z²)/(R + a)²: no cancellation when a is small beside R.
    const double ra = r + a, rb = r + b;
    return (top + b * std::log((b * b + z * z) / (ra * ra)) +
            a * std::log((a * a + z * z) / (rb * rb))) /
           (2 * kPi);
}

}  // namespace

double stressRatio(const FootingPlan& f, double z) {
    switch (f.shape) {
        case PlanShape::Square:
        case PlanShape::Rectangle: {
            const PlanQuarter q = f.cornerQuarter();
            return 4 * cornerStress(q.a, q.b, z);
        }
        case PlanShape::Strip: {
            // (2θ + sin 2θ)/π, θ = atan(B/2z); sin 2θ = 2·a·z/(a² + z²).
            if (z <= 0) return 1;
            const double a = f.widthB / 2;
            const double theta = std::atan(a / z);
            return (2 * theta + 2 * a * z / (a * a + z * z)) / kPi;
        }
        case PlanShape::Circle: {
            // 1 − (1 + (R/z)²)^(−3/2) = 1 − (z/√(z² + R²))³.
            const double r = f.widthB / 2;
            const double c = z / std::sqrt(z * z + r * r);
            return 1 - c * c * c;
        }
    }
    return 0;
}

double stressIntegral(const FootingPlan& f, double z) {
    switch (f.shape) {
        case PlanShape::Square:
        case PlanShape::Rectangle: {
            const PlanQuarter q = f.cornerQuarter();
            return 4 * cornerStressIntegral(q.a, q.b, z);
        }
        case PlanShape::Strip: {
            // [2z·atan(a/z) + 2a·ln((z² + a²)/a²)] / π
            const double a = f.widthB / 2;
            const double top = z > 0 ? 2 * z * std::atan(a / z) : 0.0;
            return (top + 2 * a * std::log1p(z * z / (a * a))) / kPi;
        }
        case PlanShape::Circle: {
            // z − √(z² + R²) − R²/√(z² + R²)
            const double r = f.widthB / 2;
            const double s = std::sqrt(z * z + r * r);
            return z - s - r * r / s;
        }
    }
    return 0;
}

// Steinbrenner (1934) at the corner, with M = b/a and N = h/a (Bowles, §5.16):
//   F1 = [M·ln((1 + √(M²+1))·√(M²+N²) / (M·(1 + √(M²+N²+1))))
//         + ln((M + √(M²+1))·√(1+N²) / (M + √(M²+N²+1)))] / π
//   F2 = N/(2π)·atan(M / (N·√(M²+N²+1)))
SteinbrennerFactors steinbrennerFactors(double a, double b, double h) {
    if (h <= 0) return {};
    const double m = b / a, n = h / a;
    const double m2 = m * m, n2 = n * n;
    const double s1 = std::sqrt(m2 + 1), s = std::sqrt(m2 + n2 + 1);
    const double f1 = (m * std::log((1 + s1) * std::sqrt(m2 + n2) / (m * (1 + s))) +
                       std::log((m + s1) * std::sqrt(1 + n2) / (m + s))) /
                      kPi;
    const double f2 = n / (2 * kPi) * std::atan(m / (n * s));
    return {f1, f2};
}

}  // namespace terval::settlement
