/*
 * Converts the actions table to and from its one-line text. The table is a flat array indexed row
 * * kActionComponents + component. actionsText writes each row up to its last typed cell and skips
 * empty rows. applyActionsText parses into a fresh table and checks each number with the entry
 * rules, then replaces the inputs' table only at the end, so a refusal leaves the table untouched.
 */
#include "project/limit_state/actions_text.h"

#include <array>

#include "project/limit_state/entry_rules.h"

namespace terval {

namespace {

// Indexed by ActionRow's value, so the names must stay in the enum's order.
constexpr std::array<const char*, kActionRows> kRowNames{"g1", "g2", "q", "e"};

std::string_view trimmed(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// Returns the text up to the separator and moves rest past it. With no separator left, the whole
// rest is the field and rest becomes empty, which ends the callers' loops.
std::string_view nextField(std::string_view& rest, char separator) {
    const size_t at = rest.find(separator);
    const std::string_view field = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view{} : rest.substr(at + 1);
    return field;
}

}  // namespace

const char* actionRowName(ActionRow row) { return kRowNames[static_cast<int>(row)]; }

std::string actionsText(const LimitStateInputs& in) {
    std::string text;
    for (int r = 0; r < kActionRows; ++r) {
        int last = -1;
        for (int c = 0; c < kActionComponents; ++c)
            if (!in.actions[r * kActionComponents + c].empty()) last = c;
        if (last < 0) continue;
        if (!text.empty()) text += ';';
        text += kRowNames[r];
        text += '=';
        for (int c = 0; c <= last; ++c) {
            if (c > 0) text += ',';
            text += in.actions[r * kActionComponents + c];
        }
    }
    return text;
}

const char* applyActionsText(LimitStateInputs& in, std::string_view text) {
    std::array<std::string, kActionCells> table{};
    std::array<bool, kActionRows> seen{};
    std::string_view rest = trimmed(text);
    while (!rest.empty()) {
        std::string_view row = trimmed(nextField(rest, ';'));
        if (row.empty()) continue;  // "g1=1;" and ";;" have nothing more to say
        const size_t equals = row.find('=');
        if (equals == std::string_view::npos) return kActionsTextForm;
        const std::string_view name = trimmed(row.substr(0, equals));
        int r = 0;
        while (r < kActionRows && name != kRowNames[r]) ++r;
        // A second row with the same name is refused rather than overwriting the first.
        if (r == kActionRows || seen[r]) return kActionsTextForm;
        seen[r] = true;
        std::string_view numbers = row.substr(equals + 1);
        for (int c = 0; c < kActionComponents; ++c) {
            const std::string_view field = trimmed(nextField(numbers, ','));
            if (const char* message = limit_state_entry::checkActionText(field).message)
                return message;
            table[r * kActionComponents + c] = field;
            // Stops after the field that used up the text. If four fields were read and text still
            // remains ("g1=1,2,3,4,5"), the test below refuses it.
            if (numbers.empty()) break;
        }
        if (!numbers.empty()) return kActionsTextForm;  // a fifth number
    }
    in.actions = table;
    return nullptr;
}

}  // namespace terval
