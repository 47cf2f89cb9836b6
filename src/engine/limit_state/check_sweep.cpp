#include "engine/limit_state/check_sweep.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine_math.h"
#include "engine/limit_state/check_math.h"
#include "engine/overburden.h"
#include "engine/soil_profile.h"
#include "model/method_table.h"
#include "model/table_size.h"

namespace terval {

namespace {

using limit_state_math::kRadiansPerDegree;

// γw, kN/m3: the overburden's 1 t/m3.
constexpr double kWaterKn = engine::kWaterUnitWeight * kKilopascalsPerTonnePerSquareMetre;

// What the cells of one depth share.
struct DepthLevel {
    float depth = 0;
    OverburdenAtDepth atDepth;
    double baseFriction = 0;           // degrees
    double baseUndrainedStrength = 0;  // kPa
    double submerged = 0;              // m of the footing's height below the water table
};

class CheckRun {
  public:
    CheckRun(const SweepInputs& base, const LimitStateSettings& settings)
        : design_(limitStateInputsOf(base, settings.factors)),
          settings_(settings),
          soil_(soilProfileOf(design_)),
          work_{layerWeight_, layerShare_, meanGamma_} {}

    const SweepInputs& inputs() const { return design_; }

    DepthLevel levelAt(float depth) {
        DepthLevel level;
        level.depth = depth;
        // A total-stress run reads the soil's full weight above the base: the water table does
        // not lighten it (EN 1997-1 D.3).
        SoilProfile above = soil_;
        if (settings_.totalOverburden) above.waterDepth = kUnbounded;
        level.atDepth = computeOverburdenAt(depth, above, work_);
        const int at = soil_.layerAt(depth);
        const SoilLayer& layer = soil_[at];
        level.baseFriction =
            baseFrictionOf(settings_.sliding, layer.LayerPhi, at, settings_.factors.gammaPhi);
        // The footing and its backfill below the water table, per square metre of plan.
        level.submerged = std::clamp(static_cast<double>(depth) - design_.WaterDepth, 0.0,
                                     static_cast<double>(depth));
        level.baseUndrainedStrength = layer.LayerCohesion * kKilopascalsPerTonnePerSquareMetre;
        return level;
    }

    // The load the factors read and the effective sides, from the cell's design actions.
    void loadOf(const std::optional<CellDesignActions>& a, const FootingPlan& footing,
                CellLoad& load, EffectiveSides& sides) const {
        load = {};
        double eB = 0, eL = 0;
        if (a) {
            // B′ = B − 2 |eB|, L′ = L − 2 |eL| (EN 1997-1 D.1 (2)) whichever side the load moves
            // to.
            eB = std::fabs(a->eccentricityB);
            eL = std::fabs(a->eccentricityL);
            const double t = kKilopascalsPerTonnePerSquareMetre;
            load.vertical = a->vertical / t;
            load.horizontal = a->horizontal / t;
            if (a->horizontal != 0) {
                load.load = settings_.along == HorizontalAlong::B ? LoadOption::InclinedB
                                                                  : LoadOption::InclinedL;
                load.loadAngle = single(std::atan2(a->horizontal, a->vertical) / kRadiansPerDegree);
            }
        }
        // Where L′ is the width it is so in every term, the zone and the depth factor alike, and
        // the horizontal action keeps its side.
        sides = footing.effectiveSides(eB, eL);
        load.eccentricityB = sides.eccentricityB;
        if (sides.swapped) {
            if (load.load == LoadOption::InclinedB) {
                load.load = LoadOption::InclinedL;
            } else if (load.load == LoadOption::InclinedL) {
                load.load = LoadOption::InclinedB;
            }
        }
    }

    LimitStateCell cellAt(const DepthLevel& level, float width, CellValues& values,
                          CellLoad& load) {
        const MethodCode method = design_.Method;
        const FootingPlan footing = footingPlanOf(method, width, design_.LengthL);
        const double weight =
            settings_.footingUnitWeight * static_cast<double>(level.depth) * footing.area();
        // The water the footing displaces lifts it (Archimedes): γw times its submerged volume.
        const double uplift =
            level.submerged > 0 ? kWaterKn * level.submerged * footing.area() : 0.0;
        std::optional<CellDesignActions> actions;
        if (settings_.actions)
            actions = designActionsOf(*settings_.actions, settings_, weight,
                                      perMetre(footing.shape), uplift);
        EffectiveSides sides;
        loadOf(actions, footing, load, sides);
        const float reducedB = sides.width;
        const float reducedL = sides.length;
        computeCell(design_, load, level.atDepth, level.depth, reducedB, reducedL, factors_,
                    values);

        LimitStateCellInputs c;
        c.footing = footing;
        c.check = design_.Check;
        if (values.hasValue) c.terms = values.terms;
        c.designPhi = values.soil.phi;
        c.reducedWidth = reducedB;
        c.reducedLength = reducedL;
        c.actions = actions;
        c.actionsGiven = settings_.actions.has_value();
        if (settings_.actions) c.ed = designAction(*settings_.actions, settings_);
        c.baseFriction = level.baseFriction;
        c.baseUndrainedStrength = level.baseUndrainedStrength;
        // EN 1997-1 D.3: ic = ½ (1 + √(1 − H / (A′ cu))) is defined only for H ≤ A′ cu; beyond it
        // the base slides and bears nothing. H and A′ cu in t, as the factors read them.
        c.beyondSlidingBound =
            !values.hasValue && design_.Check == Drainage::Undrained &&
            methodRow(method).undrainedSlidingBound &&
            load.horizontal > static_cast<double>(reducedB) * reducedL * values.soil.cohesion;
        LimitStateCell cell = evaluateLimitStateCell(c, settings_);
        cell.overburden = level.atDepth.overburden;
        return cell;
    }

    const CellFactors& factors() const { return factors_; }

  private:
    SweepInputs design_;
    const LimitStateSettings& settings_;
    SoilProfile soil_;
    std::array<double, kMaxLayers> layerWeight_{}, layerShare_{};
    double meanGamma_ = 0;
    OverburdenWork work_;
    CellFactors factors_ = design_.StartFactors;
};

// Walks the table as the Qamm sweep does: each row of widths starts again from Bmin and steps as
// the table's headers were made (back from B′ by the main window's eB), depths in single.
template <class Visit>
void walkTable(const SweepInputs& in, int widths, int depths, Visit visit) {
    float depth = in.DepthD;
    for (int n = 0; n < depths; ++n) {
        float width = in.WidthB;
        for (int k = 0; k < widths; ++k) {
            if (!visit(k, n, width, depth)) return;
            width = nextWidthOf(reducedWidthOf(width, in.EccentricityB), in.EccentricityB,
                                in.WidthStep);
        }
        depth = single(depth + static_cast<double>(in.DepthStep));
    }
}

void runOne(const SweepInputs& base, const LimitStateSettings& settings, int widths, int depths,
            std::vector<LimitStateCell>& cells) {
    CheckRun run(base, settings);
    CellValues values;
    CellLoad load;
    DepthLevel level;
    level.depth = -1;
    walkTable(run.inputs(), widths, depths, [&](int k, int n, float width, float depth) {
        if (k == 0) level = run.levelAt(depth);
        cells[static_cast<size_t>(n) * widths + k] = run.cellAt(level, width, values, load);
        return true;
    });
}

}  // namespace

SweepInputs limitStateInputsOf(const SweepInputs& base, const PartialFactors& factors) {
    SweepInputs design = base;
    design.Layers = designLayers(base.Layers, base.LayerCount, factors, base.Check);
    // Fs = 1: the cell's value is the formula's, and a cell has a value when that fits a single.
    design.SafetyFactorX10 = 10;
    return design;
}

void runLimitStateCheck(const SweepInputs& base, std::span<const LimitStateSettings> runs,
                        LimitStateResult& result) {
    const TableSize size = computeTableSize(base);
    result.widths = std::clamp(size.widths, 0, kMaxWidths);
    result.depths = std::clamp(size.depths, 0, kMaxDepths);
    const size_t count = static_cast<size_t>(result.widths) * result.depths;
    result.cells.assign(count, LimitStateCell{});
    result.ed.reset();
    result.secondEd.reset();
    if (runs.empty()) return;
    const auto edOf = [](const LimitStateSettings& run) {
        return run.actions ? designAction(*run.actions, run) : std::nullopt;
    };
    result.ed = edOf(runs.front());
    if (runs.size() > 1) result.secondEd = edOf(runs[1]);
    const LimitStateSettings& first = runs.front();

    runOne(base, first, result.widths, result.depths, result.cells);
    if (runs.size() > 1) {
        result.second.assign(count, LimitStateCell{});
        runOne(base, runs[1], result.widths, result.depths, result.second);
        for (size_t i = 0; i < count; ++i) {
            if (secondGoverns(result.cells[i], result.second[i])) {
                result.cells[i] = result.second[i];
                result.cells[i].governing = 1;
            }
        }
    }

    result.smallestPassing.assign(static_cast<size_t>(result.depths), std::nullopt);
    for (int n = 0; n < result.depths; ++n)
        result.smallestPassing[n] = smallestPassingWidth(result.row(n));
}

LimitStateResult runLimitStateCheck(const SweepInputs& base, const LimitStateSettings& settings) {
    LimitStateResult result;
    runLimitStateCheck(base, std::span<const LimitStateSettings>(&settings, 1), result);
    return result;
}

std::optional<WorkedFooting> workedLimitStateCell(const SweepInputs& base,
                                                  const LimitStateSettings& settings, int k,
                                                  int n) {
    const TableSize size = computeTableSize(base);
    const int widths = std::clamp(size.widths, 0, kMaxWidths);
    const int depths = std::clamp(size.depths, 0, kMaxDepths);
    if (k < 0 || n < 0 || k >= widths || n >= depths) return std::nullopt;
    CheckRun run(base, settings);
    WorkedFooting worked;
    walkTable(run.inputs(), widths, depths, [&](int kk, int nn, float width, float depth) {
        if (kk != k || nn != n) return true;
        const DepthLevel level = run.levelAt(depth);
        CellValues values;
        CellLoad load;
        worked.cell = run.cellAt(level, width, values, load);
        worked.k = k;
        worked.n = n;
        worked.widthB = width;
        worked.depthD = depth;
        worked.overburden = level.atDepth.overburden;
        worked.baseLayer = soilProfileOf(run.inputs()).layerAt(depth);
        // The side of the footing H lies along, as typed, though the factors may have read it
        // along the other side once L′ became the width.
        worked.load = load.load;
        if (load.load != LoadOption::Vertical)
            worked.load = settings.along == HorizontalAlong::B ? LoadOption::InclinedB
                                                               : LoadOption::InclinedL;
        worked.loadVertical = load.vertical;
        worked.loadHorizontal = load.horizontal;
        worked.loadAngle = load.loadAngle;
        worked.cohesion = values.soil.cohesion;
        worked.phi = values.soil.phi;
        worked.gamma = values.soil.gamma;
        worked.cohesionTerm = values.terms.cohesion;
        worked.overburdenTerm = values.terms.overburden;
        worked.selfWeightTerm = values.terms.selfWeight;
        worked.factors = run.factors();
        const KinematicFactors z = kinematicFactorsOf(settings.kh, values.soil.phi, base.Check);
        worked.zc = z.cohesion;
        worked.zq = z.overburden;
        worked.zy = z.selfWeight;
        return false;
    });
    return worked;
}

}  // namespace terval
