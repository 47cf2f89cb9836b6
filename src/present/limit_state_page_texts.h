#pragma once

#include <QLocale>
#include <QString>

#include "model/limit_state_combinations.h"
#include "model/limit_state_result.h"
#include "model/method_code.h"
#include "present/limit_state_texts.h"

// The texts of the report's limit-state pages that the window does not show: the clauses applied,
// the marks of the utilisation table and the verdicts.
namespace terval {

// The clauses a combination applies: "NTC 2018 §6.4.2.1, Tab. 6.2.I, 6.2.II, 6.4.I"; seismic,
// "NTC 2018 §2.5.3 eq. 2.5.5; §7.11.5.3.1, Tab. 7.11.II"; "EN 1997-1 §6.5.2-6.5.4, Allegato A"
// for the EC7 combinations, with "Allegato D" when the method is EC7 Annex D.
QString clausesText(LimitStateCombination combination, MethodCode method);

// The governing utilisation of a cell: the larger of Nd / Rd and Hd / Rh,d; nothing without one,
// or when the bearing fails without a finite Nd / Rd.
std::optional<double> governingUtilisation(const LimitStateCell& cell);

// A cell of the utilisation table as printed in black and white: the governing utilisation, "*"
// on the smallest passing width, in brackets when it fails followed by a letter per failing check
// (P bearing, S sliding, E eccentricity), and "²" where the second run of a two-run choice governs.
// "-" in place of the value where the bearing fails without Nd / Rd, "e > B/2" where the resultant
// leaves the base.
QString utilisationCellText(const LimitStateCell& cell, CellMark mark, bool twoRuns,
                            const QLocale& locale);

// The letters of the checks a cell fails: "P", "S", "E", in that order; empty when none.
QString failingChecksText(const LimitStateCell& cell);

// "VERIFICATA" or "NON VERIFICATA".
QString verdictWord(bool passes);

}  // namespace terval
