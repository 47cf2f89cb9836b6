#include "engine/limit_state/design_action.h"

#include "engine/limit_state/check_math.h"

namespace terval {

std::optional<double> designAction(const CharacteristicActions& a, const PartialFactors& f) {
    return limit_state_math::finiteOrNothing(f.gammaG1 * a.permanentStructural +
                                             f.gammaG2 * a.permanentNonStructural +
                                             f.gammaQ * a.variable);
}

}  // namespace terval
