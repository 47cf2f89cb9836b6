#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/project_inputs.h"
#include "model/settlement_inputs.h"

// The settlement window's inputs as key=value lines of the project file's [terval] block. The
// values are the boxes' texts, with the point as the decimal separator.
namespace terval {

// Every key of the settlements, in the order they are written:
//   settlement-layer-1 ... -N     E,nu,Eed of each of the project's N layers, as typed (Eed may
//                                 be empty: from E and ν), and of a layer beyond them that holds
//                                 a text (a file's, or one typed before the count was lowered)
//   settlement-pressure           qamm or actions
//   settlement-influence-ratio    the ratio as typed
//   settlement-tolerable          s_amm, mm, as typed
// None when the inputs are the untouched defaults, so that a project that never asked for
// settlements is saved as before.
std::vector<FileKey> settlementFileKeys(const SettlementInputs& inputs, int layerCount);

// Whether a key belongs to the settlements (settlement-layer-N with any N included).
bool isSettlementFileKey(std::string_view key);
// Every key of the settlements, settlement-layer-1 to -10 included.
std::vector<std::string> settlementFileKeyNames();

// One key into the inputs; false for a key that is not the settlements' (the inputs stay as they
// were) or for a value the window's box would refuse (that box is emptied, as the window empties
// it; a layer value without its three parts, or of a layer beyond the tenth, leaves every layer
// as it was; an unknown pressure leaves the pressure as it was).
bool applySettlementFileKey(SettlementInputs& inputs, std::string_view key, std::string_view value);

// The settlements' keys among a file's block, read as one: their order does not matter and a key
// given twice counts once, the last one. Any key of theirs starts the inputs afresh from the
// defaults, so that a file never mixes its settlements with those it replaces. False when a key
// was refused. Keys that are not the settlements' are skipped.
bool applySettlementFileKeys(SettlementInputs& inputs, const std::vector<FileKey>& keys);

}  // namespace terval
