// The entry rules of the project's boxes and the depth column of the layer table.
#include <cmath>

#include "common/number_math.h"
#include "common/number_text.h"
#include "common/single_value.h"
#include "io/windows1252.h"
#include "project/project.h"
#include "project/project_scope.h"
#include "project/project_texts.h"

namespace terval {

using project_texts::u;

namespace {

// A reading that gave infinity or NaN is no number.
std::optional<double> readFinite(const QString& text, const QLocale& locale) {
    const std::optional<double> value = readUserNumber(text, locale);
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace

// A layer value is saved as its hundredfold in the user's number format; a format whose decimal
// separator Windows-1252 cannot hold (Persian, Arabic) can save only whole hundredths.
bool Project::savableLayerValue(double value) const {
    return fitsWindows1252(printFormat(100 * value, locale_));
}

void Project::runRule(Box box) {
    switch (box) {
        case Box::Client:
        case Box::Site:
        case Box::Locality:
        case Box::TestNumber:
            siteTextRule(box);
            break;
        case Box::Year:
            if (CheckIntegerText(text(Box::Year))) setText(Box::Year, QString());
            break;
        case Box::WidthMin:
        case Box::WidthMax:
        case Box::WidthStep:
        case Box::Length:
        case Box::DepthMin:
        case Box::DepthMax:
        case Box::DepthStep:
        case Box::SafetyFactor:
        case Box::LoadVertical:
        case Box::LoadHorizontalOrAngle:
        case Box::WaterDepth:
            singleValueRule(box);
            break;
        case Box::EccentricityB:
        case Box::EccentricityL:
        case Box::SlopeAngle:
        case Box::BaseTiltAngle:
            zeroWhenEmptyRule(box);
            break;
        case Box::Day:
        case Box::Month:
        case Box::DrainageCode:
            break;
    }
}

void Project::runLayerRule(LayerBox column, int row) {
    switch (column) {
        case LayerBox::Top:
            break;
        case LayerBox::Bottom:
            depthRule(row);
            break;
        case LayerBox::Cohesion:
        case LayerBox::UndrainedCohesion:
            cohesionRule(column, row);
            break;
        case LayerBox::Phi:
            phiRule(row);
            break;
        case LayerBox::Gamma:
            gammaRule(row);
            break;
    }
}

void Project::refuse(Box box, const QString& message, MessageIcon icon, bool beep) {
    if (beep) prompts_.beep();
    prompts_.message(message, icon);
    setText(box, QString());
}

void Project::refuseLayer(LayerBox column, int row, const QString& message, MessageIcon icon) {
    prompts_.beep();
    prompts_.message(message, icon);
    setLayerText(column, row, QString());
}

// --- Site data ---------------------------------------------------------------------------------

// The project file and the older program cannot hold a comma here. Only the commas go: the rest
// of what was typed or pasted stays, and the keys typed after it reach the box (a note, not a
// message box that would take them).
void Project::siteTextRule(Box box) {
    QString t = text(box);
    if (!t.contains(QLatin1Char(','))) return;
    prompts_.beep();
    prompts_.note(u(project_texts::kAvoidComma));
    setText(box, t.remove(QLatin1Char(',')));
}

// --- Whole positive numbers --------------------------------------------------------------------

bool Project::CheckIntegerText(const QString& text) {
    integerCheckText_ = text;
    if (text.isEmpty()) return integerCheckFailed_;
    if (!readFinite(text, locale_) || leadingNumberOf(text) <= 0) {
        prompts_.beep();
        prompts_.message(u(project_texts::kPositiveNumber), MessageIcon::Information);
        integerCheckFailed_ = true;
    } else if (text.contains(QLatin1Char('.')) || text.contains(QLatin1Char(',')) ||
               text.contains(locale_.decimalPoint())) {
        prompts_.message(u(project_texts::kWholeNumber), MessageIcon::Information);
        integerCheckText_.clear();
        integerCheckFailed_ = true;
    } else {
        integerCheckFailed_ = false;
    }
    return integerCheckFailed_;
}

// --- Single-value boxes ------------------------------------------------------------------------

// The box's text read as a single value; a comma is refused here, and the box emptied.
SingleValue Project::singleValueOf(Box box) {
    const SingleValue read = readSingleValue(text(box), locale_);
    if (read.comma)
        refuse(box, u(project_texts::kPointForDecimals), MessageIcon::Information, true);
    return read;
}

void Project::singleValueRule(Box box) {
    if (text(box).isEmpty()) return;
    const SingleValue read = singleValueOf(box);
    if (read.comma) return;
    const double n = read.value.value_or(0);
    const bool zeroAllowed = box == Box::DepthMin || box == Box::WaterDepth;
    bool accepted = read.value.has_value() && (zeroAllowed ? n >= 0 : n > 0);

    // The stored value must stay a finite number, and above 0 where 0 is refused: a text too
    // long or too small for a single would otherwise reach the sweep as infinity or 0.
    const float metres = single(n / 100);
    const bool inMetres = box != Box::SafetyFactor && box != Box::LoadVertical &&
                          box != Box::LoadHorizontalOrAngle && box != Box::WaterDepth;
    if (accepted && inMetres) accepted = std::isfinite(metres) && (zeroAllowed || metres > 0);
    if (accepted && box == Box::SafetyFactor) accepted = std::isfinite(n * 10);
    // Whatever the method: the box becomes Meyerhof's load angle, a single, once Meyerhof is
    // chosen.
    if (accepted && box == Box::LoadHorizontalOrAngle) accepted = std::isfinite(single(n));

    if (!accepted) {
        refuse(box, u(project_texts::kPositiveNumber), MessageIcon::Information, true);
        return;
    }
    switch (box) {
        case Box::WidthMin:
            state_.WidthB = metres;
            break;
        case Box::WidthMax:
            state_.WidthMax = metres;
            break;
        case Box::WidthStep:
            state_.WidthStep = metres;
            break;
        case Box::Length:
            state_.LengthL = metres;
            break;
        case Box::DepthMin:
            state_.DepthD = metres;
            break;
        case Box::DepthMax:
            state_.DepthMax = metres;
            break;
        case Box::DepthStep:
            state_.DepthStep = metres;
            break;
        case Box::SafetyFactor:
            state_.SafetyFactorX10 = n * 10;
            break;
        case Box::WaterDepth:
            state_.WaterDepth = n / 100;
            break;
        case Box::LoadHorizontalOrAngle:
            if (state_.MethodCode == MethodCode::Meyerhof) state_.LoadAngle = single(n);
            break;
        default:
            break;
    }
}

// --- Eccentricities and angles: an empty box means 0 -------------------------------------------

void Project::zeroWhenEmptyRule(Box box) {
    const QString t = text(box);
    const bool angle = box == Box::SlopeAngle || box == Box::BaseTiltAngle;
    double value = 0;
    if (!t.isEmpty()) {
        const SingleValue read = singleValueOf(box);
        if (read.comma) return;
        const double n = read.value.value_or(0);
        const bool accepted = read.value.has_value() && n >= 0 && (!angle || n <= 90);
        if (!accepted) {
            // Emptying the box runs this rule again, which sets the field to 0.
            refuse(box, u(angle ? project_texts::kAngleUpTo90 : project_texts::kPositiveNumber),
                   MessageIcon::Information, true);
            return;
        }
        value = angle ? n : n / 100;
    }
    switch (box) {
        case Box::EccentricityB:
            state_.EccentricityB = value;
            break;
        case Box::EccentricityL:
            state_.EccentricityL = value;
            break;
        case Box::SlopeAngle:
            state_.SlopeAngle = single(value);
            break;
        case Box::BaseTiltAngle:
            state_.BaseTiltAngle = single(value);
            break;
        default:
            break;
    }
    if (!t.isEmpty() && !angle) eccentricityLimit(box);
}

// Keeps an eccentricity below half the minimum width (or half of L) as typed; the message
// offers half the stored dimension less 1 cm, computed in single precision like the field.
void Project::eccentricityLimit(Box box) {
    const bool alongB = box == Box::EccentricityB;
    const double eccentricity = alongB ? state_.EccentricityB : state_.EccentricityL;
    const double dimensionCm = leadingNumberOf(text(alongB ? Box::WidthMin : Box::Length));
    if (!(eccentricity > 0 && 200 * eccentricity >= dimensionCm)) return;
    eccentricityMessage(box);
    setText(box, QString());
    requestFocus(box);
}

void Project::eccentricityMessage(Box box) {
    const bool alongB = box == Box::EccentricityB;
    if (!alongB) prompts_.beep();
    const float dimension = alongB ? state_.WidthB : state_.LengthL;
    const float limitCm = 100.0f * dimension / 2.0f - 1.0f;
    // Beyond 6.8e38 cm the dimension still fits a single but its half in cm does not.
    const QString number = std::isfinite(limitCm)
                               ? generalSingle(limitCm, locale_)
                               : shortestDouble(100.0 * dimension / 2.0 - 1.0, locale_);
    prompts_.message(
        u(alongB ? project_texts::kMaxEccentricityB : project_texts::kMaxEccentricityL) + number +
            u(project_texts::kCm),
        MessageIcon::Information);
}

// --- Depth column ------------------------------------------------------------------------------

void Project::depthRule(int k) {
    const int n = state_.LayerCount;
    const QString t = layerText(LayerBox::Bottom, k);
    integerCheckText_ = t;
    if (k < n - 1)
        CheckIntegerText(t);
    else if (k == n - 1)
        integerCheckFailed_ = false;

    if (integerCheckFailed_) {
        setLayerText(LayerBox::Bottom, k, QString());
        setLayerText(LayerBox::Top, k + 1, QString());
        return;
    }
    if (k < n - 1) {
        setLayerText(LayerBox::Top, k + 1, t);
        state_.Layers[k].LayerBottom = leadingNumberOf(t) / 100;
    } else if (k == n - 1) {
        // The bottom layer has no bottom; setting the word runs this rule once more, and
        // setting it again changes nothing, which ends the chain.
        setLayerText(LayerBox::Bottom, k, u(project_texts::kUndefinedBottom));
        state_.Layers[k].LayerBottom = kUnbounded;
        setLayerText(LayerBox::Top, k + 1, layerText(LayerBox::Bottom, k));
    }
}

void Project::depthOrderOnLeave(int k) {
    setLayerText(LayerBox::Top, 1, layerText(LayerBox::Bottom, 0));
    if (k == 0 || k >= state_.LayerCount - 1) return;
    const QString t = layerText(LayerBox::Bottom, k);
    if (leadingNumberOf(layerText(LayerBox::Bottom, k - 1)) < leadingNumberOf(t)) {
        setLayerText(LayerBox::Top, k + 1, t);
    } else {
        // Not deeper than the layer above: refused without a word.
        setLayerText(LayerBox::Bottom, k, QString());
        setLayerText(LayerBox::Top, k + 1, QString());
        requestLayerFocus(LayerBox::Bottom, k - 1);
    }
}

// --- Layer parameters --------------------------------------------------------------------------

// c' and cu alike.
void Project::cohesionRule(LayerBox column, int row) {
    const QString t = layerText(column, row);
    if (t.isEmpty()) return;
    const std::optional<double> value = readFinite(t, locale_);
    if (!value || *value < 0 || !savableLayerValue(*value)) {
        refuseLayer(column, row, u(project_texts::kPositiveNumber), MessageIcon::Critical);
        return;
    }
    SoilLayer& layer = state_.Layers[row];
    (column == LayerBox::UndrainedCohesion ? layer.LayerUndrainedCohesion : layer.LayerCohesion) =
        *value;
}

void Project::phiRule(int row) {
    const QString t = layerText(LayerBox::Phi, row);
    if (t.isEmpty()) return;
    const std::optional<double> value = readFinite(t, locale_);
    if (!value || !savableLayerValue(*value)) {
        refuseLayer(LayerBox::Phi, row, u(project_texts::kPositiveNumber), MessageIcon::Critical);
        return;
    }
    // phi' belongs to the drained check whichever check is chosen: the drained formulas divide by
    // tan phi'.
    if (*value <= 0) {
        refuseLayer(LayerBox::Phi, row, u(project_texts::kAboveZero), MessageIcon::Information);
        return;
    }
    // tan(45° + φ/2) and the factors built on it break down from 90 degrees on.
    if (*value >= 90) {
        refuseLayer(LayerBox::Phi, row, u(project_texts::kPhiBelow90), MessageIcon::Critical);
        return;
    }
    state_.Layers[row].LayerPhi = *value;
}

void Project::gammaRule(int row) {
    const QString t = layerText(LayerBox::Gamma, row);
    if (t.isEmpty()) return;
    const std::optional<double> value = readFinite(t, locale_);
    if (!value || leadingNumberOf(t) <= 0 || !savableLayerValue(*value)) {
        refuseLayer(LayerBox::Gamma, row, u(project_texts::kPositiveNumber), MessageIcon::Critical);
        return;
    }
    state_.Layers[row].LayerGamma = *value;
}

// --- Leaving a box -----------------------------------------------------------------------------

void Project::layerFocusLost(LayerBox column, int row) {
    // A hidden or disabled box cannot have had the focus.
    if (!isRowVisible(row) || !isLayerBoxEnabled(column, row)) return;
    ChangeScope scope(*this);
    switch (column) {
        case LayerBox::Top:
            break;
        case LayerBox::Bottom:
            depthOrderOnLeave(row);
            break;
        case LayerBox::Cohesion:
        case LayerBox::Phi:
        case LayerBox::Gamma:
        case LayerBox::UndrainedCohesion:
            decimalSeparatorOnLeave(column, row);
            break;
    }
}

// The layer values are read in the user's number format: the separator that format does not use
// for decimals is refused when the box is left. True when the text was refused.
bool Project::decimalSeparatorOnLeave(LayerBox column, int row) {
    const bool pointDecimals = locale_.decimalPoint() == QLatin1String(".");
    const QLatin1Char wrong(pointDecimals ? ',' : '.');
    if (!layerText(column, row).contains(wrong)) return false;
    prompts_.beep();
    prompts_.message(u(pointDecimals ? project_texts::kUsePoint : project_texts::kUseComma),
                     MessageIcon::Information);
    setLayerText(column, row, QString());
    requestLayerFocus(column, row);
    return true;
}

}  // namespace terval
