#pragma once

#include <array>
#include <optional>

#include "model/limit_state_settings.h"
#include "model/sweep_inputs.h"

// What every cell of one run of the check shares, for the page that shows its data: the design
// soil of each layer and the design actions of the rows before the footing's weight is added.
namespace terval {

// Standard gravity: t/m2 to kPa.
inline constexpr double kKilopascalsPerTonnePerSquareMetre = 9.80665;

// The design actions of one cell (kN and m; per metre for the strip).
struct CellDesignActions {
    double weight = 0;         // Wk = γf · D · plan area
    double uplift = 0;         // U = γw · the footing's volume below the water table
    double inertia = 0;        // kh · Wk, in Hd in the seismic combination
    double vertical = 0;       // Nd, the footing's weight less its uplift included
    double horizontal = 0;     // Hd, its magnitude
    double momentB = 0;        // MB,d
    double momentL = 0;        // ML,d
    double favourable = 0;     // Nfav: the vertical load that resists sliding
    double eccentricityB = 0;  // eB = MB,d / Nd, signed
    double eccentricityL = 0;  // eL = ML,d / Nd, signed
    // Nd = 0 under a moment: the resultant is at infinity, eB and eL are left 0 and the cell
    // fails the eccentricity limit.
    bool noResultant = false;
};

struct RunDesignValues {
    LimitStateSettings settings;
    int layerCount = 0;                        // the layers in use, 1..kMaxLayers
    std::array<SoilLayer, kMaxLayers> soil{};  // c'd, φ'd (drained) or cu,d (undrained)
    // Nd, Hd, MB,d, ML,d of the rows alone (weight 0); nothing without actions or when a value is
    // not finite.
    std::optional<CellDesignActions> actions;
    std::optional<double> ed;  // the rows' design vertical action, as the result's `ed`
};

}  // namespace terval
