#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/limit_state_combinations.h"
#include "model/option_selections.h"

// The runs of a limit-state check: each drainage condition the project is checked in, times each
// combination its choice runs (NTC 2018 §6.4.2.1 and §2.5.3; EN 1997-1 §6.5.2.2 and Annex A),
// checked independently; each cell's envelope keeps the run that governs it.
namespace terval {

// The drainage conditions a check may be asked to run in. Short term: undrained, cu with φ = 0 and
// the total overburden at the base (EN 1997-1 D.3); long term: drained, c', φ' and the effective
// overburden (D.4).
enum class CheckCondition { Drained, Undrained, Both };

struct ConditionInfo {
    CheckCondition id;
    const char* name;     // batch option and file value
    const char* caption;  // UTF-8, the check window's
    bool drained, undrained;
};

// clang-format off
inline constexpr std::array<ConditionInfo, 3> kConditions{{
    {CheckCondition::Drained, "drained", "Lungo termine (drenata)", true, false},
    {CheckCondition::Undrained, "undrained", "Breve termine (non drenata)", false, true},
    {CheckCondition::Both, "both", "Breve e lungo termine", true, true},
}};
// clang-format on

inline std::span<const ConditionInfo> checkConditions() { return kConditions; }

inline std::optional<CheckCondition> conditionByName(std::string_view name) {
    for (const ConditionInfo& c : kConditions)
        if (name == c.name) return c.id;
    return std::nullopt;
}

inline const ConditionInfo& conditionInfoOf(CheckCondition c) {
    for (const ConditionInfo& info : kConditions)
        if (info.id == c) return info;
    return kConditions.front();
}

// The seismic combination a choice runs beside its own where the project has seismic data (kh or
// an E row): NTC 2018 checks the static combination and the SLV one together (§2.5.3, §7.11.5.3).
struct SeismicCompanion {
    LimitStateCombination choice, seismic;
};
inline constexpr std::array<SeismicCompanion, 1> kSeismicCompanions{{
    {LimitStateCombination::Ntc2018, LimitStateCombination::Ntc2018Seismic},
}};

inline std::optional<LimitStateCombination> seismicCompanionOf(LimitStateCombination choice) {
    for (const SeismicCompanion& s : kSeismicCompanions)
        if (s.choice == choice) return s.seismic;
    return std::nullopt;
}

enum class PermanentSet { Unfavourable, Favourable };
enum class VariableSet { Present, Absent };

// What names one run. The load case, the permanent and variable sets and the sign of E have one
// value each so far: the actions table is one load case, its permanent actions unfavourable, its
// variable ones present, E without a sign (0); the envelope's key has room for them.
struct RunKey {
    std::string loadCase = "Caso 1";
    PermanentSet permanent = PermanentSet::Unfavourable;
    VariableSet variable = VariableSet::Present;
    int seismicSign = 0;  // +1, -1; 0: no seismic action
    LimitStateCombination combination = LimitStateCombination::Ntc2018;
    Drainage condition = Drainage::Drained;

    friend bool operator==(const RunKey&, const RunKey&) = default;
};

}  // namespace terval
