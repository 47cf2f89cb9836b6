#pragma once

#include <numbers>

#include "model/method_code.h"

// The footing's plan as the methods take it: the strip per metre of its length, the square B x B,
// the circle of diameter B, the others B x L.
namespace terval {

inline constexpr double kDefaultFootingUnitWeight = 20;  // kN/m3, concrete and backfill

// Plan area, m2 (m2 per metre for the strip).
inline double planArea(MethodCode method, double widthB, double lengthL) {
    switch (method) {
        case MethodCode::TerzaghiStrip:
            return widthB * 1.0;
        case MethodCode::TerzaghiSquare:
            return widthB * widthB;
        case MethodCode::TerzaghiCircular:
            return std::numbers::pi * widthB * widthB / 4;
        case MethodCode::Meyerhof:
        case MethodCode::BrinchHansen:
        case MethodCode::Vesic:
        case MethodCode::Ec7AnnexD:
            break;
    }
    return widthB * lengthL;
}

// The side L of a footing as the check takes it: B for the square and the circle, 1 m for the
// strip (its actions are per metre), L otherwise.
inline double checkedLength(MethodCode method, double widthB, double lengthL) {
    switch (method) {
        case MethodCode::TerzaghiStrip:
            return 1.0;
        case MethodCode::TerzaghiSquare:
        case MethodCode::TerzaghiCircular:
            return widthB;
        case MethodCode::Meyerhof:
        case MethodCode::BrinchHansen:
        case MethodCode::Vesic:
        case MethodCode::Ec7AnnexD:
            break;
    }
    return lengthL;
}

}  // namespace terval
