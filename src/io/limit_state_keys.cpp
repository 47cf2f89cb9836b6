/*
 * Turns the limit-state inputs into key/value pairs for the project file and applies such pairs
 * back one at a time. Writing gives the combination key, the four text keys in table order, then
 * every factor box joined by commas. Applying the combination key resets all inputs, so it must
 * come before the other keys. Text keys pass the same entry check as their box, with kh checked as
 * a seismic coefficient.
 */
#include "io/limit_state_keys.h"

#include <array>

#include "engine/limit_state_combinations.h"
#include "engine/limit_state_entry.h"

namespace terval {

namespace entry = limit_state_entry;

namespace {

struct TextKey {
    const char* key;
    LimitStateBox box;
};

constexpr std::array<TextKey, 4> kTextKeys{{
    {"limit_state_g1", LimitStateBox::PermanentStructural},
    {"limit_state_g2", LimitStateBox::PermanentNonStructural},
    {"limit_state_q", LimitStateBox::Variable},
    {"limit_state_kh", LimitStateBox::SeismicCoefficient},
}};

constexpr const char* kCombinationKey = "limit_state";
constexpr const char* kFactorsKey = "limit_state_factors";

// Relies on the factor boxes being consecutive enumerators starting at FactorG1: i = 2 gives
// FactorG1 + 2.
LimitStateBox factorBox(int i) {
    return static_cast<LimitStateBox>(static_cast<int>(LimitStateBox::FactorG1) + i);
}

}  // namespace

std::vector<FileKey> limitStateFileKeys(const LimitStateInputs& in) {
    std::vector<FileKey> keys{{kCombinationKey, in.combination}};
    for (const TextKey& k : kTextKeys) keys.emplace_back(k.key, in.text(k.box));
    std::string factors;
    for (int i = 0; i < kLimitStateFactorBoxes; ++i) {
        if (i > 0) factors += ',';
        factors += in.text(factorBox(i));
    }
    keys.emplace_back(kFactorsKey, factors);
    return keys;
}

bool isLimitStateFileKey(std::string_view key) {
    if (key == kCombinationKey || key == kFactorsKey) return true;
    for (const TextKey& k : kTextKeys)
        if (key == k.key) return true;
    return false;
}

bool applyLimitStateFileKey(LimitStateInputs& in, std::string_view key, std::string_view value) {
    if (key == kCombinationKey) {
        in = LimitStateInputs{};
        if (!value.empty() && !combinationByName(value)) return false;
        in.combination = value;
        return true;
    }
    for (const TextKey& k : kTextKeys) {
        if (key != k.key) continue;
        const entry::EntryResult r = k.box == LimitStateBox::SeismicCoefficient
                                         ? entry::checkSeismicCoefficientText(value)
                                         : entry::checkActionText(value);
        if (r.message) {
            in.text(k.box).clear();
            return false;
        }
        in.text(k.box) = value;
        return true;
    }
    if (key != kFactorsKey) return false;
    std::array<std::string, kLimitStateFactorBoxes> factors;
    size_t start = 0;
    for (int i = 0; i < kLimitStateFactorBoxes; ++i) {
        const size_t comma = value.find(',', start);
        const bool last = i + 1 == kLimitStateFactorBoxes;
        // For a part that is not the last and has no comma after it, comma - start is huge and
        // substr takes the rest; the check below then refuses it. So exactly
        // kLimitStateFactorBoxes - 1 commas are needed. With seven boxes, "1,2" fails at the third
        // part, and an eighth part fails because the last part still finds a comma.
        const std::string_view text = value.substr(start, last ? value.npos : comma - start);
        // A factor box the user emptied is saved empty, and reads back so: the custom check then
        // shows nothing, as in the window.
        if ((comma == std::string_view::npos) != last ||
            (!text.empty() && entry::checkFactorText(text).message)) {
            for (int j = 0; j < kLimitStateFactorBoxes; ++j) in.text(factorBox(j)).clear();
            return false;
        }
        factors[i] = text;
        start = comma + 1;
    }
    // The boxes change only after every part has passed.
    for (int i = 0; i < kLimitStateFactorBoxes; ++i) in.text(factorBox(i)) = factors[i];
    return true;
}

}  // namespace terval
