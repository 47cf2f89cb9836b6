#pragma once

#include <QLocale>
#include <QString>

#include "model/limit_state_result.h"
#include "model/limit_state_settings.h"

// The limit-state check as the window shows it and the report prints it: its numbers in the user's
// number format, and the marks of the utilisation table.
namespace terval {

// A combination as the window lists it and the report prints it (UTF-8), character for character.
const char* combinationLabel(LimitStateCombination combination);

// A combination within a run's name, short: "A1+M1+R3", "SLV", "DA1 Comb. 1" ...
const char* combinationShortLabel(LimitStateCombination combination);

// A run as a governing cell names it: "A1+M1+R3, lungo termine", "SLV, breve termine".
QString runShortName(const RunKey& key);

// A run in full: "Caso 1, G sfav., Q presente, SLV, breve termine" (with "E+" or "E-" before the
// combination where E has a sign).
QString runName(const RunKey& key);

// The factors in use: "γG1 = 1,3   γG2 = 1,5   γQ = 1,5   γφ' = 1   γc' = 1   γcu = 1   γR = 2,3".
QString partialFactorsText(const PartialFactors& factors, const QLocale& locale);

// "Azioni caratteristiche (kN)", or (kN/m) when the actions are per metre of footing.
QString actionsCaption(bool perMetre);

// "Ed = 485,00 kN", or kN/m when the actions are per metre of footing.
QString designActionText(double ed, bool perMetre, const QLocale& locale);

// A cell of the qRd table (kPa), one decimal.
QString resistanceText(double qRd, const QLocale& locale);

// A cell of the Ed / Rd table, two decimals.
QString utilisationText(double utilisation, const QLocale& locale);

// What a cell whose resultant leaves the base shows in place of qRd and Nd / Rd: "e > B/2" (the
// circle's too, R = B/2) or "e > L/2"; empty when it does not.
QString outsideBaseText(OutsideBase outside);

// How a cell of the utilisation table is marked.
enum class CellMark { None, Passes, Fails, SmallestPassing };
CellMark cellMarkOf(const LimitStateResult& result, int k, int n);

}  // namespace terval
