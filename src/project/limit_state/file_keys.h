#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/limit_state_inputs.h"
#include "model/project_inputs.h"

// The limit-state window's inputs as key=value lines of the project file's [terval] block. The
// values are the boxes' texts, with the point as the decimal separator.
namespace terval {

// Every key of the check, in the order they are written:
//   limit-state                      the combination's name (ntc2018 ... custom), empty: no check
//   limit-state-condition            drained, undrained or both: the drainage conditions checked,
//                                    written only once chosen (without it, the Qamm table's)
//   limit-state-actions              the actions table as one text (actions_text.h)
//   limit-state-kh                   kh
//   limit-state-footing-unit-weight  γf, kN/m3
//   limit-state-psi2                 ψ2
//   limit-state-gamma-g2-fav         γG2,fav of the custom combination
//   limit-state-gamma-r-sliding      γR,h of the custom combination
//   limit-state-horizontal-along     b or l: the side the horizontal actions are parallel to
//   limit-state-delta                phi, cv or k=K: δd of sliding (sliding_text.h), written
//                                    unless phi
//   limit-state-phi-cv               φ'cv,k of each layer, "30;;32", written once one is given
//   limit-state-interface-water      yes: water or air reaches the base (undrained Rh,d ≤ 0.4
//                                    Vd), written only then
//   limit-state-factors              the seven listed custom factors (listedPartialFactors())
//   limit-state-worked-cell          B_CM,D_CM: the footing the report works out, written only
//                                    once chosen (without it, the default footing)
// Files saved before the actions table hold limit-state-g1, -g2 and -q: N of G1, G2 and Q. Files
// saved before the keys took the block's hyphens spell the older ones with underscores
// (limit_state_g1); both spellings read the same.
std::vector<FileKey> limitStateFileKeys(const LimitStateInputs& inputs);

// Whether a key belongs to the check.
bool isLimitStateFileKey(std::string_view key);
// Every key of the check, in both spellings, those read from older files only included.
std::vector<std::string_view> limitStateFileKeyNames();

// One key of the check into the inputs; false for a key that is not the check's (the inputs stay
// as they were) or for a value the window's box would refuse (that box is emptied, as the window
// empties it; an unreadable factor list empties all seven). An empty factor is kept empty, as the
// window keeps a factor box the user emptied; blanks around a factor are dropped.
bool applyLimitStateFileKey(LimitStateInputs& inputs, std::string_view key, std::string_view value);

// The keys of the check among a file's block, read as one: their order does not matter and a key
// given twice (in either spelling) counts once, the last one. A block that names the combination
// starts the check afresh, so that a file never mixes its check with the one it replaces. False
// when a key was refused, or when the custom combination comes without its factors (the seven
// boxes are then emptied: factors of 1 would be no partial safety at all). Keys that are not the
// check's are skipped.
bool applyLimitStateFileKeys(LimitStateInputs& inputs, const std::vector<FileKey>& keys);

}  // namespace terval
