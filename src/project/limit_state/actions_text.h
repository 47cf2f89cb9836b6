#pragma once

#include <string>
#include <string_view>

#include "model/limit_state_inputs.h"

// The actions table as one text, the same in the project file and on terval-batch's line: rows
// separated by ';', each NAME=N,H,MB,ML with NAME one of g1, g2, q, e; a missing row or trailing
// number is 0 and an empty number stays empty; the point for decimals ("g1=800,100,0,0;q=450,50").
namespace terval {

// The row's name in the text: "g1", "g2", "q", "e".
const char* actionRowName(ActionRow row);

// The text of the table as typed: each row with a value, up to its last one.
std::string actionsText(const LimitStateInputs& inputs);

// Reads a text into the table, replacing every cell; null when accepted. A refused text leaves the
// table as it was and gives the message: the actions' own (a negative or too large value, a comma
// for the point) or kActionsTextForm for a text of another form.
const char* applyActionsText(LimitStateInputs& inputs, std::string_view text);

inline constexpr const char* kActionsTextForm =
    "Azioni: scrivere le righe come g1=N,H,MB,ML separate da ; (righe g1, g2, q, e)";

}  // namespace terval
