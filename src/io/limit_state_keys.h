#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/limit_state_inputs.h"

// The limit-state window's inputs as key=value lines of the project file's [terval] block. The
// values are the boxes' texts, with the point as the decimal separator.
namespace terval {

using FileKey = std::pair<std::string, std::string>;

// Every key of the check, in the order they are written:
//   limit_state          the combination's name (ntc2018 ... custom), empty for no check
//   limit_state_g1       G1k as typed (kN, kN/m for the strip), empty when not given
//   limit_state_g2       G2k
//   limit_state_q        Qk
//   limit_state_kh       kh
//   limit_state_factors  the seven custom factors gG1,gG2,gQ,gphi,gc,gcu,gR
std::vector<FileKey> limitStateFileKeys(const LimitStateInputs& inputs);

// Whether a key belongs to the check.
bool isLimitStateFileKey(std::string_view key);

// One key of the check into the inputs; false, leaving the inputs as they were, for a key that is
// not the check's or a value the window's box would refuse.
bool applyLimitStateFileKey(LimitStateInputs& inputs, std::string_view key, std::string_view value);

}  // namespace terval
