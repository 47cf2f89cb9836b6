#pragma once

#include "model/settlement_result.h"
#include "model/settlement_settings.h"
#include "model/sweep_inputs.h"
#include "model/sweep_result.h"

// The settlements over the whole B x D table the sweep computed: each footing under its service
// pressure, and the allowable pressure a tolerable settlement leaves it.
namespace terval {

// The gross service pressure of a footing of plan area A at depth D under the actions, kPa:
// (N + γf·D·A) / A.
double actionsPressureKpa(double actionKn, double footingUnitWeight, double depthD,
                          double planArea);

// The settlements of the table of `sweep` (run on `inputs`). A cell the sweep left without a Qamm
// has none.
void runSettlements(const SweepInputs& inputs, const SweepResult& sweep,
                    const SettlementSettings& settings, SettlementResult& result);
SettlementResult runSettlements(const SweepInputs& inputs, const SweepResult& sweep,
                                const SettlementSettings& settings);

}  // namespace terval
