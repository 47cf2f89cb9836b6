#include "engine/limit_state/cell_check.h"

#include <algorithm>

#include "engine/limit_state/check_math.h"

namespace terval {

using limit_state_math::finiteOrNothing;

LimitStateCell evaluateLimitStateCell(const LimitStateCellInputs& in,
                                      const LimitStateSettings& settings) {
    LimitStateCell cell;
    cell.area =
        effectiveArea(in.method, in.widthB, in.reducedWidth, in.reducedLength, in.eccentricityB);
    if (settings.actions) cell.ed = designAction(*settings.actions, settings.factors);
    if (!in.terms) return cell;

    cell.qlim = factoredQlim(*in.terms, kinematicFactorsOf(settings.kh, in.designPhi, in.check));
    if (!cell.qlim) return cell;
    cell.qlimKpa =
        finiteOrNothing(static_cast<double>(*cell.qlim) * kKilopascalsPerTonnePerSquareMetre);
    cell.qRd = finiteOrNothing(static_cast<double>(*cell.qlim) *
                               kKilopascalsPerTonnePerSquareMetre / settings.factors.gammaR);
    if (!cell.qRd) return cell;
    cell.rd = finiteOrNothing(*cell.qRd * cell.area);
    if (!cell.rd || !cell.ed) return cell;

    if (*cell.rd > 0) cell.utilisation = finiteOrNothing(*cell.ed / *cell.rd);
    cell.verdict = *cell.ed <= *cell.rd ? Verdict::Passes : Verdict::Fails;
    return cell;
}

std::optional<int> smallestPassingWidth(std::span<const LimitStateCell> row) {
    const auto it = std::find_if(row.begin(), row.end(), [](const LimitStateCell& c) {
        return c.verdict == Verdict::Passes;
    });
    if (it == row.end()) return std::nullopt;
    return static_cast<int>(it - row.begin());
}

}  // namespace terval
