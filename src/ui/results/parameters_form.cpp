#include "ui/results/parameters_form.h"

#include <algorithm>
#include <cmath>

#include "common/number_math.h"
#include "common/number_text.h"
#include "model/factor_table.h"
#include "model/method_table.h"

namespace terval {

namespace {

constexpr const char* kFactorPicture = "#0.000";
constexpr const char* kQammPicture = "#0.00";

// The items of a list: the k-th value first + k * step in cm, cut to its whole part. The product,
// unlike the sweep's running sum, carries no drift, so the 201st width of 1 cm steps is 201, not
// 200.998; and the value is first written with seven significant digits, so that a single a hair
// below a whole number (69.999999 for 0.7 m) is not cut to the number below.
QStringList wholeCentimetres(float first, float step, int count) {
    QStringList items;
    items.reserve(count);
    for (int k = 0; k < count; ++k) {
        const float cm = single((static_cast<double>(first) + k * static_cast<double>(step)) * 100);
        const double seven = roundSingleToDecimals(cm, 9);
        items << QString::number(static_cast<long long>(std::trunc(seven)));
    }
    return items;
}

void hide(ParametersSetUp& setUp, std::initializer_list<ParamField> fields) {
    for (const ParamField f : fields) setUp.fieldVisible[static_cast<int>(f)] = false;
}

void disable(ParametersSetUp& setUp, std::initializer_list<FactorGroup> groups) {
    for (const FactorGroup g : groups) setUp.groupEnabled[static_cast<int>(g)] = false;
}

// The fields Nc..Gy hold the factors in the order of kFactors.
static_assert(static_cast<int>(ParamField::Gy) - static_cast<int>(ParamField::Nc) + 1 ==
              kFactorCount);
ParamField factorField(int factor) {
    return static_cast<ParamField>(static_cast<int>(ParamField::Nc) + factor);
}
const FactorRow* factorOfField(ParamField field) {
    const int i = static_cast<int>(field) - static_cast<int>(ParamField::Nc);
    return i >= 0 && i < kFactorCount ? &kFactors[i] : nullptr;
}

}  // namespace

ParametersSetUp ParametersForm::setUpFor(const ProjectState& state) {
    ParametersSetUp setUp;
    const bool drained = state.Selections.check == Drainage::Drained;
    setUp.cohesionCaption =
        QString::fromUtf8(drained ? kDrainedCohesionCaption : kUndrainedCohesionCaption);

    // The positions of the table of the last Calculate, never one the grids cannot hold.
    const GridExtent& extent = state.Result.Extent;
    setUp.widthItems = wholeCentimetres(extent.widthMin, extent.widthStep, extent.widths());
    setUp.depthItems = wholeCentimetres(extent.depthMin, extent.depthStep, extent.depths());

    setUp.groupEnabled.fill(true);
    const MethodRow& method = methodRow(state.MethodCode);
    if (!method.depthAndInclinationFactors)
        disable(setUp, {FactorGroup::Depth, FactorGroup::LoadInclination});
    if (!method.slopeAndTilt) disable(setUp, {FactorGroup::BaseTilt, FactorGroup::GroundSlope});

    // The undrained formulas have no q and γ terms but the overburden alone.
    setUp.fieldVisible.fill(true);
    if (!drained) {
        hide(setUp, {ParamField::Sq, ParamField::Sy});
        if (method.depthAndInclinationFactors) {
            hide(setUp, {ParamField::Dq, ParamField::Dy, ParamField::Iq, ParamField::Iy});
        }
        if (method.slopeAndTilt) {
            hide(setUp, {ParamField::Gq, ParamField::Gy, ParamField::Bq, ParamField::By});
        }
    }
    return setUp;
}

void ParametersForm::load(const ProjectState& state) {
    setUp_ = setUpFor(state);
    width_ = -1;
    depth_ = -1;
    texts_.fill(QString());
}

void ParametersForm::showAgain(const ProjectState& state) {
    if (setUpFor(state) != setUp_) {
        load(state);
        return;
    }
    if (width_ >= 0 || depth_ >= 0) fill(state);
}

void ParametersForm::chooseWidth(int position, const ProjectState& state) {
    width_ = position >= 0 && position < setUp_.widthItems.size() ? position : -1;
    fill(state);
}

void ParametersForm::chooseDepth(int position, const ProjectState& state) {
    depth_ = position >= 0 && position < setUp_.depthItems.size() ? position : -1;
    fill(state);
}

FactorGroup ParametersForm::groupOf(ParamField field) {
    switch (field) {
        case ParamField::Sc:
        case ParamField::Sq:
        case ParamField::Sy:
            return FactorGroup::Shape;
        case ParamField::Dc:
        case ParamField::Dq:
        case ParamField::Dy:
            return FactorGroup::Depth;
        case ParamField::Ic:
        case ParamField::Iq:
        case ParamField::Iy:
            return FactorGroup::LoadInclination;
        case ParamField::Bc:
        case ParamField::Bq:
        case ParamField::By:
            return FactorGroup::BaseTilt;
        case ParamField::Gc:
        case ParamField::Gq:
        case ParamField::Gy:
            return FactorGroup::GroundSlope;
        default:
            return FactorGroup::BearingCapacity;
    }
}

QString ParametersForm::fieldCaption(ParamField field) {
    if (const FactorRow* factor = factorOfField(field)) return QLatin1String(factor->name);
    switch (field) {
        case ParamField::Overburden:
            return QStringLiteral(
                "Pressione litostatica efficace a livello del piano di posa della fondazione "
                "(t/mq)");
        case ParamField::Phi:
            return QStringLiteral(
                "Angolo di attrito dello strato significativo di terreno sotto il piano di posa "
                "della fondazione (gradi)");
        case ParamField::Gamma:
            return QStringLiteral(
                "Peso di volume dello strato significativo di terreno sotto il piano di posa della "
                "fondazione (t/mc)");
        case ParamField::Qamm:
            return QStringLiteral("CAPACITA' PORTANTE AMMISSIBILE (t/mq)");
        default:  // the cohesion, captioned by the check, and the factors, named by kFactors
            return {};
    }
}

void ParametersForm::fill(const ProjectState& state) {
    const int b = width_;
    const int d = depth_;
    const bool hasDepth = d >= 0 && d < kMaxDepths;
    const ResultGrids& g = state.Result.Grids;

    if (hasDepth) {
        set(ParamField::Overburden,
            formatPicture(state.Result.OverburdenByDepth[d], kFactorPicture, locale_));
    }
    // Every other field reads the cell [b][d]: without a width there is none, and each of those
    // steps is skipped. Without a depth the cell reads as one whose values are all 0.
    if (b < 0 || b >= kMaxWidths) return;
    // A cell the sweep gave no value shows its factors and Qamm empty: what its failed
    // computation left in them is no result. The soil's averages stay, they do not fail.
    const bool hasValue = !hasDepth || g.hasValue(b, d);
    const auto show = [&](ParamField field, const Grid& grid, const char* picture) {
        const float value = hasDepth ? grid.at(b, d) : 0.0f;
        set(field, formatPicture(value, picture, locale_));
    };
    const auto showResult = [&](ParamField field, const Grid& grid, const char* picture) {
        if (hasValue)
            show(field, grid, picture);
        else
            set(field, QString());
    };
    // A disabled group's fields keep their texts.
    for (int i = 0; i < kFactorCount; ++i) {
        const ParamField field = factorField(i);
        if (groupEnabled(groupOf(field))) showResult(field, g.*kFactors[i].grid, kFactorPicture);
    }
    show(ParamField::Cohesion, g.CohesionGrid, kFactorPicture);
    show(ParamField::Phi, g.PhiGrid, kFactorPicture);
    show(ParamField::Gamma, g.GammaGrid, kFactorPicture);
    showResult(ParamField::Qamm, g.QammGrid, kQammPicture);
}

}  // namespace terval
