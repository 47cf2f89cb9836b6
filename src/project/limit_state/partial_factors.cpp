#include "project/limit_state/partial_factors.h"

#include <array>

namespace terval {

namespace {

using B = LimitStateBox;
using F = PartialFactors;

constexpr std::array<PartialFactorInfo, kLimitStateFactorBoxes> kFactors{{
    {B::FactorG1, "γG1", "gG1", &F::gammaG1},
    {B::FactorG2, "γG2", "gG2", &F::gammaG2},
    {B::FactorQ, "γQ", "gQ", &F::gammaQ},
    {B::FactorPhi, "γφ'", "gphi", &F::gammaPhi},
    {B::FactorCohesion, "γc'", "gc", &F::gammaCohesion},
    {B::FactorUndrained, "γcu", "gcu", &F::gammaUndrained},
    {B::FactorR, "γR", "gR", &F::gammaR},
}};

}  // namespace

std::span<const PartialFactorInfo> partialFactorTable() { return kFactors; }

const PartialFactorInfo* partialFactorOfBox(LimitStateBox box) {
    for (const PartialFactorInfo& f : kFactors)
        if (f.box == box) return &f;
    return nullptr;
}

}  // namespace terval
