// The Calculate command: the gate between the boxes and the sweep, and the runs it starts.
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_math.h"
#include "project/limit_state/check_settings.h"
#include "project/limit_state/entry_rules.h"
#include "project/limit_state/project_check.h"
#include "project/project.h"
#include "project/project_scope.h"
#include "project/project_texts.h"
#include "project/sweep/state_inputs.h"
#include "project/sweep/state_sweep.h"

namespace terval {

using project_texts::u;

namespace {

// Beyond this many steps a range cannot fit the grids whatever the rounding; checked before the
// table size is computed, so that no huge quotient reaches its integer arithmetic.
constexpr double kStepsBound = 100000;

bool quotientFits(float from, float to, float step) {
    const double q = (static_cast<double>(to) - from) / step;
    return q <= kStepsBound;  // false for NaN as well
}

}  // namespace

// After the message the focus goes to the empty box, so that the user types there at once.
bool Project::incomplete(const Focus& empty) {
    prompts_.message(u(project_texts::kIncompleteData), MessageIcon::Information);
    pendingFocus_ = empty;
    return false;
}

bool Project::incomplete(Box box) { return incomplete(Focus{false, box, LayerBox::Bottom, 0}); }

bool Project::missingStrength(LayerBox column, int row) {
    const char* box = column == LayerBox::Cohesion ? project_texts::kCohesionBox
                      : column == LayerBox::Phi    ? project_texts::kPhiBox
                                                   : project_texts::kUndrainedCohesionBox;
    prompts_.message(u(column == LayerBox::UndrainedCohesion ? project_texts::kMissingUndrained
                                                             : project_texts::kMissingDrained) +
                         u(box) + u(project_texts::kOfLayer) + QString::number(row + 1),
                     MessageIcon::Information);
    requestLayerFocus(column, row);
    return false;
}

bool Project::inconsistent() {
    prompts_.message(u(project_texts::kInconsistentData), MessageIcon::Information);
    return false;
}

bool Project::calculateChecks() {
    ProjectState& s = state_;
    const bool lengthUsed = usesLength();

    // Neither the menu nor the toolbar takes the focus, so the box typed into last has not been
    // left: a separator its leave rule refuses would reach the sweep read as a thousands separator
    // (1.85 as 185 on an Italian system). The leave rule runs here instead.
    const std::vector<LayerBox> checked = checkedLayerBoxes();
    for (int row = 0; row < s.LayerCount; ++row)
        for (LayerBox column : checked)
            if (column != LayerBox::Bottom && decimalSeparatorOnLeave(column, row)) return false;

    // 1. Geometry and safety factor
    for (Box box : {Box::WidthMin, Box::WidthMax, Box::WidthStep})
        if (text(box).isEmpty()) return incomplete(box);
    if (lengthUsed && text(Box::Length).isEmpty()) return incomplete(Box::Length);
    for (Box box : {Box::DepthMin, Box::DepthMax, Box::DepthStep, Box::SafetyFactor})
        if (text(box).isEmpty()) return incomplete(box);

    // 2. Layer count, 3. layer rows
    if (layerCountText().isEmpty()) return incomplete(Focus{.layerCount = true});
    // Only the strength set of the chosen check counts; its empty box is named.
    for (int row = 0; row < s.LayerCount; ++row)
        for (LayerBox column : checked)
            if (layerText(column, row).isEmpty()) {
                if (column == LayerBox::Bottom || column == LayerBox::Gamma)
                    return incomplete(Focus{true, Box::WidthMin, column, row});
                return missingStrength(column, row);
            }
    // A check that names its conditions reads the other set of strengths too.
    if (chosenCombination(s.LimitState))
        for (const Drainage condition : conditionsRunOf(s.LimitState, check()))
            for (int row = 0; row < s.LayerCount; ++row)
                for (LayerBox column : strengthBoxesOf(condition))
                    if (layerText(column, row).isEmpty()) return missingStrength(column, row);

    // 4. Water table
    if (waterTablePresent() && text(Box::WaterDepth).isEmpty()) return incomplete(Box::WaterDepth);

    // 5. Ranges: the increments are compared with the maxima, equal values pass.
    if (s.WidthB > s.WidthMax || s.WidthStep > s.WidthMax || s.DepthD > s.DepthMax ||
        s.DepthStep > s.DepthMax || (lengthUsed && s.WidthMax > s.LengthL))
        return inconsistent();

    // 6. Optional boxes left empty
    if (text(Box::EccentricityB).isEmpty()) s.EccentricityB = 0;
    if (text(Box::EccentricityL).isEmpty()) s.EccentricityL = 0;
    if (text(Box::SlopeAngle).isEmpty()) s.SlopeAngle = 0;
    if (text(Box::BaseTiltAngle).isEmpty()) s.BaseTiltAngle = 0;

    // EN 1997-1 Annex D has no ground-slope factor: its table would ignore the slope typed.
    if (s.MethodCode == MethodCode::Ec7AnnexD && s.SlopeAngle != 0) {
        prompts_.message(u(project_texts::kAnnexDSlope), MessageIcon::Information);
        requestFocus(Box::SlopeAngle);
        return false;
    }

    // 7. Meyerhof's load angle
    if (s.MethodCode == MethodCode::Meyerhof) {
        if (load() == LoadOption::Vertical) {
            s.LoadAngle = 0;
        } else if (load() == LoadOption::InclinedL) {
            s.LoadAngle = single(leadingNumberOf(text(Box::LoadHorizontalOrAngle)));
            if (s.LoadAngle == 0) return incomplete(Box::LoadHorizontalOrAngle);
        }
    }

    // 8. The load components of Brinch Hansen, Vesic and EC7 Annex D
    if (s.MethodCode == MethodCode::BrinchHansen || s.MethodCode == MethodCode::Vesic ||
        s.MethodCode == MethodCode::Ec7AnnexD) {
        if (load() == LoadOption::Vertical) {
            s.LoadVertical = 0;
            s.LoadHorizontal = 0;
        } else {
            s.LoadVertical = leadingNumberOf(text(Box::LoadVertical));
            s.LoadHorizontal = leadingNumberOf(text(Box::LoadHorizontalOrAngle));
            if (s.LoadVertical == 0) return incomplete(Box::LoadVertical);
            if (s.LoadHorizontal == 0) return incomplete(Box::LoadHorizontalOrAngle);
        }
    }

    // The depth order is checked on leaving a box against the row above as it was then: a row
    // above deepened afterwards, or a box never left, would give a layer of no or negative
    // thickness.
    for (int row = 1; row < s.LayerCount; ++row)
        if (!(s.Layers[row].LayerBottom > s.Layers[row - 1].LayerBottom)) return inconsistent();

    // An eccentricity accepted before a smaller B or L was typed would leave the sweep a reduced
    // width or length of zero or less. L counts only where its section is in use.
    // Compared in single precision as well, so that B = 2 eB as typed counts as zero.
    const auto nothingLeft = [](float dimension, double eccentricity) {
        return !(dimension > single(2 * eccentricity)) || single(dimension - 2 * eccentricity) <= 0;
    };
    // The cause is the eccentricity: its box's own message names the largest it may be.
    for (const Box box : {Box::EccentricityB, Box::EccentricityL}) {
        const bool alongB = box == Box::EccentricityB;
        if (!alongB && !lengthUsed) continue;
        if (nothingLeft(alongB ? s.WidthB : s.LengthL,
                        alongB ? s.EccentricityB : s.EccentricityL)) {
            eccentricityMessage(box);
            requestFocus(box);
            return false;
        }
    }

    // The grids hold 201 widths (202 columns with the header) and 199 depths.
    bool fits = quotientFits(s.WidthB, s.WidthMax, s.WidthStep) &&
                quotientFits(s.DepthD, s.DepthMax, s.DepthStep);
    if (fits) {
        const TableSize size = computeTableSize(s);
        fits = size.widths <= kMaxWidths && size.columns <= kMaxWidths + 1 &&
               size.depths <= kMaxDepths;
    }
    if (!fits) {
        prompts_.message(u(project_texts::kTableTooLarge), MessageIcon::Information);
        return false;
    }

    return true;
}

bool Project::calculate() {
    ChangeScope scope(*this);
    if (!calculateChecks()) return false;

    // A table, graph and report without a single value would show nothing, or 0 everywhere. The
    // run starts from the factors the last one left, as every run of the table did.
    SweepResult result;
    SweepInputs inputs = sweepInputsOf(state_);
    RunSweep(inputs, result);
    ++sweepRuns_;
    // The table's extent, taken once from the inputs of this Calculate: each result over the
    // table carries it, whatever the boxes say afterwards.
    result.Extent = gridExtentOf(inputs);
    if (!anyCellHasValue(result)) {
        prompts_.message(u(project_texts::kNoValue), MessageIcon::Information);
        return false;
    }
    state_.WaterDepth = inputs.WaterDepth;
    state_.Result = std::move(result);
    // The check's own run starts from the factors the table's run left, as the table's next would.
    inputs.StartFactors = state_.Result.Factors;
    calculatedInputs_ = inputs;
    calculatedLayers_ = state_.Layers;
    recomputeLimitState();
    if (state_.Settlement.pressure != ServicePressure::Actions) recomputeSettlements();
    emit calculated();
    return true;
}

void Project::recomputeLimitState() {
    ChangeScope scope(*this);
    limitStateComputed_ = false;
    if (!calculatedInputs_) return;
    // A custom factor the user emptied, or a horizontal action on Terzaghi's table: nothing to
    // show until the inputs change.
    // Settlements under the service actions follow the check's actions and unit weight.
    if (state_.Settlement.pressure == ServicePressure::Actions) recomputeSettlements();
    if (!runLimitStateCheckOf(state_.LimitState, *calculatedInputs_, calculatedLayers_,
                              state_.Result.Extent, limitStateResult_))
        return;
    ++limitStateRuns_;
    limitStateComputed_ = true;
}

const char* Project::limitStateRefusal() const {
    if (!calculatedInputs_ || !chosenCombination(state_.LimitState)) return nullptr;
    return limitStateCheckRefusal(state_.LimitState, calculatedInputs_->Method,
                                  calculatedInputs_->LayerCount);
}

std::optional<std::pair<int, int>> Project::chosenWorkedCell() const {
    const LimitStateResult& r = limitStateResult_;
    const std::string& text = state_.LimitState.workedCell;
    const size_t comma = text.find(',');
    if (!limitStateComputed_ || comma == std::string::npos) return std::nullopt;
    long cm[2] = {-1, -1};
    std::from_chars(text.data(), text.data() + comma, cm[0]);
    std::from_chars(text.data() + comma + 1, text.data() + text.size(), cm[1]);
    const std::optional<int> k = headerPlaceOfCm(r.extent.widthHeadersCm(r.widths), cm[0]);
    const std::optional<int> n = headerPlaceOfCm(r.extent.depthHeadersCm(r.depths), cm[1]);
    if (!k || !n) return std::nullopt;
    return std::pair{*k, *n};
}

void Project::chooseWorkedCell(std::optional<std::pair<int, int>> cell) {
    ChangeScope scope(*this);
    const LimitStateResult& r = limitStateResult_;
    if (!cell) {
        state_.LimitState.workedCell.clear();
        return;
    }
    const auto [k, n] = *cell;
    if (!limitStateComputed_ || k < 0 || n < 0 || k >= r.widths || n >= r.depths ||
        *cell == workedCell())
        return;
    const std::vector<float> widths = r.extent.widthHeadersCm(r.widths);
    const std::vector<float> depths = r.extent.depthHeadersCm(r.depths);
    if (!std::isfinite(widths[k]) || !std::isfinite(depths[n])) return;
    state_.LimitState.workedCell =
        std::to_string(wholeHeaderCm(widths[k])) + ',' + std::to_string(wholeHeaderCm(depths[n]));
}

std::pair<int, int> Project::workedCell() const {
    const LimitStateResult& r = limitStateResult_;
    if (!limitStateComputed_ || r.widths <= 0 || r.depths <= 0) return {0, 0};
    if (const std::optional<std::pair<int, int>> chosen = chosenWorkedCell()) return *chosen;
    return {r.smallestPassing.empty() ? r.widths - 1 : r.smallestPassing[0].value_or(r.widths - 1),
            0};
}

WorkedFootingChoice Project::workedCellChoice() const {
    if (chosenWorkedCell()) return WorkedFootingChoice::Chosen;
    const LimitStateResult& r = limitStateResult_;
    return !r.smallestPassing.empty() && r.smallestPassing[0]
               ? WorkedFootingChoice::SmallestPassing
               : WorkedFootingChoice::WidestNonePassing;
}

std::optional<WorkedFooting> Project::workedFooting() const {
    if (!limitStateComputed_ || !calculatedInputs_) return std::nullopt;
    const auto [k, n] = workedCell();
    std::optional<WorkedFooting> worked = workedCellOf(state_.LimitState, *calculatedInputs_,
                                                       calculatedLayers_, limitStateResult_, k, n);
    if (worked) {
        // The cell as the check gave it, design actions and resistance kept with the result.
        worked->cell = limitStateResult_.cell(k, n);
        worked->choice = workedCellChoice();
    }
    return worked;
}

}  // namespace terval
