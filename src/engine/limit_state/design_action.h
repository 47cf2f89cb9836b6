#pragma once

#include <optional>

#include "model/limit_state_result.h"
#include "model/limit_state_settings.h"

// The design actions of a cell (NTC 2018 §2.5.3 eq. 2.5.1 and 2.5.5; EN 1997-1 §2.4.7.3.4 with
// Annex A Tab. A.3): one combination's factors on the characteristic rows, the footing's weight
// added to the permanent structural row.
namespace terval {

// The vertical design action of the rows alone (no footing weight), kN: γG1 NG1 + γG2 NG2 + γQ NQ;
// in the seismic combination NG1 + NG2 + ψ2 NQ + NE. Nothing when it has no finite value.
std::optional<double> designAction(const CharacteristicActions& actions,
                                   const LimitStateSettings& settings);

// Nd, Hd, MB,d, ML,d with the weight Wk less the uplift U on G1 (unfavourable), Nfav = (NG1 + Wk
// − U) + γG2,fav NG2 with the variable and seismic vertical rows left out, and the signed
// eccentricities eB = MB,d / Nd, eL = ML,d / Nd (Nd ≤ 0 under a moment: noResultant). In the
// seismic combination Hd = |ΣH| + kh Wk. The strip has no M_L. Nothing when a value is not
// finite.
std::optional<CellDesignActions> designActionsOf(const CharacteristicActions& actions,
                                                 const LimitStateSettings& settings, double weight,
                                                 bool perMetre, double uplift = 0);

}  // namespace terval
