/*
 * Maps the limit-state inputs to the project file's keys and back through one table, kKeys, whose
 * rows are checked against the registry at compile time. Writing walks the table and skips
 * read-only rows and optional keys left at their default. Reading finds a row by its current or
 * former name and dispatches on its role to a parser that refuses bad values.
 * applyLimitStateFileKeys applies a whole file in table order with the last value of each key
 * winning, and starts from fresh inputs when the file gives a combination.
 */
#include "project/limit_state/file_keys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <span>

#include "model/limit_state_combinations.h"
#include "model/limit_state_runs.h"
#include "project/limit_state/actions_text.h"
#include "project/limit_state/entry_rules.h"
#include "project/limit_state/partial_factors.h"
#include "project/limit_state/sliding_text.h"

namespace terval {

namespace entry = limit_state_entry;

namespace {

enum class KeyRole {
    Combination,
    Condition,
    VerticalAction,
    Actions,
    Box,
    Along,
    Friction,
    CriticalAngles,
    InterfaceWater,
    Factors,
    WorkedCell
};

// One row of kKeys. box and row are meaningful only for the roles noted beside them and otherwise
// stay at their enum's zero value.
struct KeyInfo {
    Input input;  // the key and its older spelling: the registry's row
    KeyRole role;
    LimitStateBox box = {};  // for KeyRole::Box
    ActionRow row = {};      // for KeyRole::VerticalAction
    bool written = true;     // false: read from older files only

    // Both names come from the registry; an empty former name means the key never had another
    // spelling.
    std::string_view key() const { return fileKeyOf(input); }
    std::string_view formerly() const { return formerKeyOf(input); }
};

using B = LimitStateBox;

// In the order they are read, and written. G1k, G2k and Qk of files saved before the actions
// table are N of its rows; a table given as well comes after them and replaces them.
constexpr std::array<KeyInfo, 17> kKeys{{
    {Input::Combination, KeyRole::Combination},
    {Input::Condition, KeyRole::Condition},
    {Input::ActionG1, KeyRole::VerticalAction, {}, ActionRow::PermanentStructural, false},
    {Input::ActionG2, KeyRole::VerticalAction, {}, ActionRow::PermanentNonStructural, false},
    {Input::ActionQ, KeyRole::VerticalAction, {}, ActionRow::Variable, false},
    {Input::Actions, KeyRole::Actions},
    {Input::SeismicCoefficient, KeyRole::Box, B::SeismicCoefficient},
    {Input::FootingUnitWeight, KeyRole::Box, B::FootingUnitWeight},
    {Input::Psi2, KeyRole::Box, B::Psi2},
    {Input::FactorG2Favourable, KeyRole::Box, B::FactorG2Favourable},
    {Input::FactorRSliding, KeyRole::Box, B::FactorRSliding},
    {Input::HorizontalAlong, KeyRole::Along},
    {Input::BaseFriction, KeyRole::Friction},
    {Input::CriticalAngles, KeyRole::CriticalAngles},
    {Input::InterfaceWater, KeyRole::InterfaceWater},
    {Input::Factors, KeyRole::Factors},
    {Input::WorkedCell, KeyRole::WorkedCell},
}};

// The registry's rows of the check, each here at its place: a key added there alone does not
// compile.
constexpr bool keysFollowTheRegistry() {
    // The check's Input values must run without gaps from Combination to WorkedCell. The size test
    // and the per-row test together make kKeys a one-to-one copy of that span.
    const auto first = static_cast<size_t>(Input::Combination);
    if (kKeys.size() != static_cast<size_t>(Input::WorkedCell) - first + 1) return false;
    for (size_t i = 0; i < kKeys.size(); ++i)
        if (static_cast<size_t>(kKeys[i].input) != first + i) return false;
    return true;
}
static_assert(keysFollowTheRegistry(), "kKeys: one row per input of the check, in kInputs' order");

// Linear search through the rows, where the first match wins, so a key's name must not equal
// another key's former name.
const KeyInfo* keyInfoOf(std::string_view key) {
    for (const KeyInfo& k : kKeys)
        if (key == k.key() || (!k.formerly().empty() && key == k.formerly())) return &k;
    return nullptr;
}

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// "150,50": two whole numbers of cm, as --cell takes them; blanks around each allowed.
std::optional<std::string> workedCellText(std::string_view value) {
    // Only the first comma splits, so in "1,2,3" the second part is "2,3", which from_chars then
    // refuses because characters remain.
    const size_t comma = value.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::string text;
    for (const std::string_view part : {value.substr(0, comma), value.substr(comma + 1)}) {
        const std::string_view digits = withoutBlanks(part);
        int cm = 0;
        // from_chars reads a leading '-' for int, so "-5" is read and then refused by cm < 0. A
        // leading '+' is not read and fails, and a number beyond int's range fails with an error.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), cm);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            cm < 0)
            return std::nullopt;
        if (!text.empty()) text += ',';
        // Writes the numbers back normalized: " 0150 , 50" is stored as "150,50".
        text += std::to_string(cm);
    }
    return text;
}

void clearFactors(LimitStateInputs& in) {
    // Empties every box the factor list covers, leaving the other boxes' texts as they are.
    for (const PartialFactorInfo& factor : listedPartialFactors()) in.text(factor.box).clear();
}

std::string factorListOf(const LimitStateInputs& in) {
    std::string list;
    bool first = true;
    for (const PartialFactorInfo& factor : listedPartialFactors()) {
        if (!first) list += ',';
        first = false;
        list += in.text(factor.box);
    }
    return list;
}

// Expects exactly one entry per listed factor. Too few or too many commas, or an entry that is not
// a valid factor, clear every listed box and return false; on success all the boxes are set
// together.
bool applyFactorList(LimitStateInputs& in, std::string_view value) {
    const std::span<const PartialFactorInfo> factors = listedPartialFactors();
    std::array<std::string, kListedFactors> texts;
    size_t start = 0;
    for (size_t i = 0; i < factors.size(); ++i) {
        const size_t comma = value.find(',', start);
        const bool last = i + 1 == factors.size();
        const std::string_view text =
            withoutBlanks(value.substr(start, last ? value.npos : comma - start));
        // A factor box the user emptied is saved empty, and reads back so: the custom check then
        // shows nothing, as in the window.
        if ((comma == std::string_view::npos) != last ||
            (!text.empty() && entry::checkFactorText(text).message)) {
            clearFactors(in);
            return false;
        }
        texts[i] = text;
        // On the last pass comma may be npos, so start wraps to 0, but it is not used again.
        start = comma + 1;
    }
    for (size_t i = 0; i < factors.size(); ++i) in.text(factors[i].box) = texts[i];
    return true;
}

}  // namespace

std::vector<FileKey> limitStateFileKeys(const LimitStateInputs& in) {
    std::vector<FileKey> keys;
    for (const KeyInfo& k : kKeys) {
        // Rows marked not written are never saved; the Actions key carries their values in the
        // table.
        if (!k.written) continue;
        switch (k.role) {
            case KeyRole::Combination:
                keys.emplace_back(k.key(), in.combination);
                break;
            case KeyRole::Condition:
                // A check that names no condition is written as before.
                if (!in.condition.empty()) keys.emplace_back(k.key(), in.condition);
                break;
            case KeyRole::VerticalAction:
                break;
            case KeyRole::Actions:
                keys.emplace_back(k.key(), actionsText(in));
                break;
            case KeyRole::Along:
                // Saved as "l" or "b", the only two values the reader accepts.
                keys.emplace_back(k.key(), in.along == HorizontalAlong::L ? "l" : "b");
                break;
            case KeyRole::Box:
                keys.emplace_back(k.key(), in.text(k.box));
                break;
            // The sliding choices are written once made: a file that keeps δd = φ'd and no φ'cv
            // stays as before.
            case KeyRole::Friction:
                if (in.friction != BaseFriction::Peak) keys.emplace_back(k.key(), frictionText(in));
                break;
            case KeyRole::CriticalAngles:
                if (const std::string angles = criticalAnglesText(in); !angles.empty())
                    keys.emplace_back(k.key(), angles);
                break;
            case KeyRole::InterfaceWater:
                if (in.interfaceWater) keys.emplace_back(k.key(), "yes");
                break;
            case KeyRole::Factors:
                // Written even for a combination whose factors are not typed; empty boxes give a
                // list of bare commas.
                keys.emplace_back(k.key(), factorListOf(in));
                break;
            case KeyRole::WorkedCell:
                // A file of a project whose cell was never chosen stays as before.
                if (!in.workedCell.empty()) keys.emplace_back(k.key(), in.workedCell);
                break;
        }
    }
    return keys;
}

bool isLimitStateFileKey(std::string_view key) { return keyInfoOf(key) != nullptr; }

std::vector<std::string_view> limitStateFileKeyNames() {
    std::vector<std::string_view> names;
    for (const KeyInfo& k : kKeys) {
        names.push_back(k.key());
        if (!k.formerly().empty()) names.push_back(k.formerly());
    }
    return names;
}

bool applyLimitStateFileKey(LimitStateInputs& in, std::string_view key, std::string_view value) {
    const KeyInfo* k = keyInfoOf(key);
    if (!k) return false;
    switch (k->role) {
        case KeyRole::Combination:
            // An empty name is accepted and means no check. An unknown name clears the combination
            // and reports the key unread.
            if (!value.empty() && !combinationByName(value)) {
                in.combination.clear();
                return false;
            }
            in.combination = value;
            return true;
        case KeyRole::Condition:
            if (!value.empty() && !conditionByName(value)) {
                in.condition.clear();
                return false;
            }
            in.condition = value;
            return true;
        case KeyRole::VerticalAction: {
            // Sets only the row's vertical cell. The rest of the table is untouched, and a later
            // Actions key can still replace it.
            std::string& text = in.action({k->row, ActionComponent::Vertical});
            if (entry::checkActionText(value).message) {
                text.clear();
                return false;
            }
            text = value;
            return true;
        }
        case KeyRole::Actions:
            // A refused table leaves the inputs' table as it was, unlike a refused box, which is
            // cleared.
            return applyActionsText(in, value) == nullptr;
        case KeyRole::Along:
            // Any other value leaves the side unchanged and reports the key unread.
            if (value != "b" && value != "l") return false;
            in.along = value == "l" ? HorizontalAlong::L : HorizontalAlong::B;
            return true;
        case KeyRole::Box:
            // checkBoxText gives no message for an empty value, so an emptied box is stored empty.
            if (entry::checkBoxText(k->box, value).message) {
                in.text(k->box).clear();
                return false;
            }
            in.text(k->box) = value;
            return true;
        case KeyRole::Friction:
            return applyFrictionText(in, value) == nullptr;
        case KeyRole::CriticalAngles:
            return applyCriticalAnglesText(in, value) == nullptr;
        case KeyRole::InterfaceWater:
            if (value != "yes" && value != "no") return false;
            in.interfaceWater = value == "yes";
            return true;
        case KeyRole::Factors:
            return applyFactorList(in, value);
        case KeyRole::WorkedCell: {
            // Empty, or unreadable: the default footing.
            const std::optional<std::string> cell = workedCellText(value);
            in.workedCell = cell.value_or(std::string());
            // An empty value counts as read; an unreadable one, though cleared the same way,
            // reports failure.
            return value.empty() || cell.has_value();
        }
    }
    return false;
}

bool applyLimitStateFileKeys(LimitStateInputs& in, const std::vector<FileKey>& keys) {
    // The last value of each key, by the key's place in kKeys.
    std::array<const std::string*, kKeys.size()> last{};
    for (const FileKey& key : keys) {
        // k - kKeys.data() is the row's index. A key given twice, or under both its names, keeps
        // its last value.
        if (const KeyInfo* k = keyInfoOf(key.first)) last[k - kKeys.data()] = &key.second;
    }
    const std::string* combination = last.front();
    // A combination key means the file describes the whole check, so the inputs restart from
    // default-constructed ones and absent keys keep no old values. Without it, the keys apply over
    // the current inputs.
    if (combination) in = LimitStateInputs{};
    bool read = true;
    // Applies the keys in kKeys order, not the file's, so the Actions table always comes after
    // G1k, G2k and Qk and replaces their values.
    for (size_t i = 0; i < kKeys.size(); ++i) {
        // A failed key marks the read as failed, but the remaining keys are still applied.
        if (last[i] && !applyLimitStateFileKey(in, kKeys[i].key(), *last[i])) read = false;
    }
    const auto factorsKey = std::find_if(
        kKeys.begin(), kKeys.end(), [](const KeyInfo& k) { return k.role == KeyRole::Factors; });
    const bool factorsGiven = last[static_cast<size_t>(factorsKey - kKeys.begin())] != nullptr;
    const std::optional<LimitStateCombination> chosen = combinationByName(in.combination);
    // A user-typed combination read from a file that gives no factor list has no factors to run,
    // so its listed boxes are cleared and the read is reported as failed.
    if (combination && chosen && combinationInfoOf(*chosen).userTyped && !factorsGiven) {
        clearFactors(in);
        return false;
    }
    return read;
}

}  // namespace terval
