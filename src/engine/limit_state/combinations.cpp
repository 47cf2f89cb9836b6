/*
 * Holds a fixed table of seven partial-factor combinations and answers lookups on it by id or by
 * name. factorsInUse then picks between the table's factors and the ones the user typed, the
 * latter only for the row flagged as typed by the user.
 */
#include "engine/limit_state/combinations.h"

#include <array>

namespace terval {

namespace {

using C = LimitStateCombination;

// name, {γG1, γG2, γQ, γφ', γc', γcu, γR}, seismic, typed by the user
// clang-format off
constexpr std::array<CombinationInfo, 7> kCombinations{{
    {C::Ntc2018, "ntc2018", {1.3, 1.5, 1.5, 1.0, 1.0, 1.0, 2.3}, false, false},
    {C::Ntc2018Seismic, "ntc2018-seismic", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 2.3}, true, false},
    {C::Ec7Da1Comb1, "ec7-da1-1", {1.35, 1.35, 1.5, 1.0, 1.0, 1.0, 1.0}, false, false},
    {C::Ec7Da1Comb2, "ec7-da1-2", {1.0, 1.0, 1.3, 1.25, 1.25, 1.4, 1.0}, false, false},
    {C::Ec7Da2, "ec7-da2", {1.35, 1.35, 1.5, 1.0, 1.0, 1.0, 1.4}, false, false},
    {C::Ec7Da3, "ec7-da3", {1.35, 1.35, 1.5, 1.25, 1.25, 1.4, 1.0}, false, false},
    // The custom boxes start from 1.
    {C::Custom, "custom", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, false, true},
}};
// clang-format on

}  // namespace

std::span<const CombinationInfo> limitStateCombinations() { return kCombinations; }

const CombinationInfo& combinationInfoOf(LimitStateCombination c) {
    for (const CombinationInfo& info : kCombinations) {
        if (info.id == c) return info;
    }
    // An id not found in the table falls back to the first row, so the returned reference always
    // points into the static table.
    return kCombinations.front();
}

std::optional<LimitStateCombination> combinationByName(std::string_view name) {
    for (const CombinationInfo& info : kCombinations) {
        // Exact comparison of the whole name: "EC7-DA2", or a name with trailing spaces, gives
        // nothing.
        if (name == info.name) return info.id;
    }
    return std::nullopt;
}

PartialFactors factorsInUse(LimitStateCombination c, const PartialFactors& typed) {
    const CombinationInfo& info = combinationInfoOf(c);
    // For Custom the typed values come back unchanged; the table's row only supplies starting
    // values for the boxes.
    return info.userTyped ? typed : info.factors;
}

}  // namespace terval
