/*
 * Keeps one static table of the partial factors, where each row ties a window box to its two
 * labels and the PartialFactors member it fills; every lookup returns a span of, or a pointer
 * into, that one array.
 */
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
    {B::FactorG2Favourable, "γG2,fav", "gG2fav", &F::gammaG2Favourable},
    {B::FactorRSliding, "γR,h", "gRh", &F::gammaRSliding},
}};

}  // namespace

std::span<const PartialFactorInfo> partialFactorTable() { return kFactors; }

std::span<const PartialFactorInfo> listedPartialFactors() {
    // The listed factors are the leading kListedFactors rows, so moving a row across that boundary
    // changes which factors are listed.
    return std::span(kFactors).first(kListedFactors);
}

const PartialFactorInfo* partialFactorOfBox(LimitStateBox box) {
    for (const PartialFactorInfo& f : kFactors)
        if (f.box == box) return &f;
    // Null for a box that has no row in the table.
    return nullptr;
}

}  // namespace terval
