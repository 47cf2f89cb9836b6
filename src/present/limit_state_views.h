#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <string>

#include "model/footing_plan.h"
#include "model/limit_state_actions.h"
#include "model/limit_state_result.h"
#include "present/limit_state_output.h"
#include "present/limit_state_texts.h"

// The check's window one table at a time: what each tab shows, its cells as shown, and the shown
// table as Copia and "Esporta CSV..." write it.
namespace terval {

enum class LimitStateView {
    Resistance,  // qRd, kPa
    Bearing,     // Nd / Rd
    Sliding,     // Hd / Rh,d
    Verdict,     // the check that fails, or OK
    Governing,   // EC7 - DA1: the combination that governs
};
inline constexpr int kLimitStateViews = 5;

// The tab's caption: "qRd (kPa)", "Nd / Rd", "Hd / Rh,d", "Verifica", "Combinazione".
QString limitStateViewTitle(LimitStateView view);

// What a verdict cell reads: "OK", "Nd > Rd", "Hd > Rh,d", or the plan's eccentricity limit
// ("e > B/3"; the circle's "e > 0,3 B", footing_texts.h); empty without a verdict.
QString verdictText(Verdict verdict, PlanShape plan, const QLocale& locale);

// The DA1 run that governs: "Comb. 1" or "Comb. 2".
QString governingText(int run);

// A cell of a view as shown; empty where it has no value. A utilisation over a resistance of 0
// (a kinematic factor of 0 on a soil without cohesion) reads "Rd = 0" / "Rh,d = 0".
QString limitStateCellText(const LimitStateResult& result, LimitStateView view, int k, int n,
                           PlanShape plan, const QLocale& locale);

// The shown table for the clipboard: tab-separated, the table's headers, one row per line.
std::string limitStateViewText(const LimitStateResult& result, LimitStateView view,
                               const LimitStateTableFrame& frame, PlanShape plan,
                               const QLocale& locale);

// The shown table as "Esporta CSV..." writes it, in the table window's dialect for `locale`
// (localeCsvDialect): the corner names the view and its unit ("qRd (kPa) - D / B (cm)"), each
// cell reads as the window shows it.
std::string limitStateViewCsv(const LimitStateResult& result, LimitStateView view,
                              const LimitStateTableFrame& frame, PlanShape plan,
                              const QLocale& locale);

// "Azioni caratteristiche (kN)" or, in the seismic combination, "Azioni caratteristiche -
// combinazione sismica SLV (kN)"; kN/m per metre of footing.
QString actionsHeading(bool perMetre, bool seismic);

// The legend of the marks under the tables (the colours are the window's own), a line each.
QStringList limitStateLegend(PlanShape plan, bool twoRuns, const QLocale& locale);

// Said wherever the strip's actions are shown (the window, the report): they are per metre of
// footing, which a load of the whole footing in kN is not.
QString perMetreActionsNote();

// Said under the tables when kh ≥ tan φ'd somewhere: the kinematic factors zq and zγ are 0 there.
QString kinematicZeroNote(double kh, const QLocale& locale);

}  // namespace terval

namespace terval {

// How a cell of a view is coloured: the verdict view by the cell's verdict (cellMarkOf), the
// bearing and sliding views by their own check (the smallest passing width marked on the bearing
// view as well), the others not at all.
CellMark viewMarkOf(const LimitStateResult& result, LimitStateView view, int k, int n);

// The actions table's captions: "G1 (permanenti strutturali)" ...; "N (kN)", "M_B (kNm/m)" ...
QString actionRowLabel(ActionRow row);
QString actionComponentLabel(ActionComponent component, bool perMetre);

}  // namespace terval
