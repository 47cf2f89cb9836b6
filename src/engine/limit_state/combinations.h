#pragma once

#include <optional>
#include <span>
#include <string_view>

// The combinations of partial factors of the limit-state check (NTC 2018 Tab. 6.2.I, 6.2.II and
// 6.4.I; EN 1997-1 Annex A): names are kept character for character as files and the batch
// write them.
namespace terval {

enum class LimitStateCombination {
    Ntc2018,
    Ntc2018Seismic,
    Ec7Da1Comb1,
    Ec7Da1Comb2,
    Ec7Da2,
    Ec7Da3,
    Custom,
};

// Partial factors: on the actions (G1, G2, Q), on the soil (tan φ', c', cu) and on the resistance.
struct PartialFactors {
    double gammaG1 = 1, gammaG2 = 1, gammaQ = 1;
    double gammaPhi = 1, gammaCohesion = 1, gammaUndrained = 1;
    double gammaR = 1;

    friend bool operator==(const PartialFactors&, const PartialFactors&) = default;
};

struct CombinationInfo {
    LimitStateCombination id;
    const char* name;        // batch option and file value
    PartialFactors factors;  // for Custom, the values its boxes start from
    bool seismic;            // the actions typed are the seismic combination's, kh applies
    bool userTyped;          // the factors come from the user's boxes
};

// Every combination, in the order the window lists them.
std::span<const CombinationInfo> limitStateCombinations();

const CombinationInfo& combinationInfoOf(LimitStateCombination c);

// The combination of a name as the batch and the files write it ("ec7-da1-2"); nothing for an
// unknown name.
std::optional<LimitStateCombination> combinationByName(std::string_view name);

// The factors a check uses: the table's, or the user's for Custom.
PartialFactors factorsInUse(LimitStateCombination c, const PartialFactors& typed);

}  // namespace terval
