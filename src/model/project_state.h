#pragma once

#include <array>
#include <string>

#include "model/limit_state_inputs.h"
#include "model/method_code.h"
#include "model/option_selections.h"
#include "model/settlement_inputs.h"
#include "model/sweep_inputs.h"
#include "model/sweep_result.h"

namespace terval {

// What the windows share: the inputs as the boxes derive them and the last sweep's result.
// Field names follow the older program, so that its formulas and files read against the code.
struct ProjectState : FoundationData {
    // Method
    terval::MethodCode MethodCode = terval::MethodCode::TerzaghiStrip;
    // Selections and box texts of the main window
    OptionSelections Selections;

    // The last sweep
    SweepResult Result;

    // The limit-state window's inputs, saved and printed with the project
    LimitStateInputs LimitState;
    // The settlement window's inputs, saved and printed with the project
    SettlementInputs Settlement;
};

}  // namespace terval
