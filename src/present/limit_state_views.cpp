/*
 * Gives each view of the limit-state table its title, cell texts, marks and whole-table text or
 * CSV, plus the headings, legend and notes printed around it and the labels of the actions table.
 * limitStateCellText is the one source of a cell's text. limitStateViewText lays those texts into
 * the tab-separated grid, and limitStateViewCsv lays them into a CSV in the locale's dialect.
 * viewMarkOf gives the matching mark for the same view. The per-cell functions check the indices
 * with inResult before reading a cell.
 */
#include "present/limit_state_views.h"

#include "common/number_text.h"
#include "common/utf8.h"
#include "present/footing_texts.h"
#include "present/grid_output.h"
#include "present/limit_state_texts.h"
#include "present/table_output.h"

namespace terval {

namespace {

// Both indices must lie in [0, widths) and [0, depths); negative indices are rejected too.
bool inResult(const LimitStateResult& r, int k, int n) {
    return k >= 0 && n >= 0 && k < r.widths && n < r.depths;
}

}  // namespace

QString limitStateViewTitle(LimitStateView view) {
    switch (view) {
        case LimitStateView::Resistance:
            return QStringLiteral("qRd (kPa)");
        case LimitStateView::Bearing:
            return QStringLiteral("Nd / Rd");
        case LimitStateView::Sliding:
            return QStringLiteral("Hd / Rh,d");
        case LimitStateView::Verdict:
            return QStringLiteral("Verifica");
        case LimitStateView::Governing:
            return QStringLiteral("Combinazione");
    }
    return {};
}

// The eccentricity failure text depends on the plan shape, so it comes from
// eccentricityFailureText rather than a fixed string.
QString verdictText(Verdict verdict, PlanShape plan, const QLocale& locale) {
    switch (verdict) {
        case Verdict::NoValue:
            return {};
        case Verdict::Passes:
            return QStringLiteral("OK");
        case Verdict::FailsBearing:
            return QStringLiteral("Nd > Rd");
        case Verdict::FailsSliding:
            return QStringLiteral("Hd > Rh,d");
        case Verdict::FailsEccentricity:
            return eccentricityFailureText(plan, locale);
        case Verdict::FailsUplift:
            return QStringLiteral("sollevamento");
    }
    return {};
}

// Runs are numbered from one for display: index 0 reads "Comb. 1".
QString governingText(int run) { return QStringLiteral("Comb. %1").arg(run + 1); }

// Each view reads its own fields of the cell. A missing optional value gives an empty text, except
// where a zero resistance or the undrained bound explains the gap.
QString limitStateCellText(const LimitStateResult& r, LimitStateView view, int k, int n,
                           PlanShape plan, const QLocale& locale) {
    if (!inResult(r, k, n)) return {};
    const LimitStateCell& c = r.cell(k, n);
    // A resultant beyond the base leaves no bearing figure: the formula's would read a width < 0.
    const bool outside = c.outsideBase != OutsideBase::No;
    switch (view) {
        case LimitStateView::Resistance:
            if (outside) return outsideBaseText(c.outsideBase);
            return c.qRd ? resistanceText(*c.qRd, locale) : QString();
        case LimitStateView::Bearing:
            if (outside) return outsideBaseText(c.outsideBase);
            if (c.utilisation) return utilisationText(*c.utilisation, locale);
            // Beyond the method's undrained bound (EN 1997-1 D.3) the formula has no value.
            if (fails(c.verdict) && !c.bearingPasses && !c.rd) return u("Hd > A' cu");
            // A cell with actions whose Rd is exactly 0 says so. Without actions or without Rd it
            // stays empty.
            return c.actions && c.rd && *c.rd == 0 ? QStringLiteral("Rd = 0") : QString();
        case LimitStateView::Sliding:
            if (c.slidingUtilisation) return utilisationText(*c.slidingUtilisation, locale);
            // With no sliding resistance the cell stays empty, as the legend explains for a cell
            // with no horizontal action. A resistance of exactly 0 is written out.
            return c.slidingResistance && *c.slidingResistance == 0 ? QStringLiteral("Rh,d = 0")
                                                                    : QString();
        case LimitStateView::Verdict:
            // When an eccentricity failure comes from a resultant leaving the base, the verdict
            // names the side it leaves instead of the plan's eccentricity text.
            if (c.verdict == Verdict::FailsEccentricity && outside)
                return outsideBaseText(c.outsideBase);
            return verdictText(c.verdict, plan, locale);
        case LimitStateView::Governing: {
            // Only a cell with neither a verdict nor a qRd names no run; a cell with a qRd but no
            // verdict still names one.
            if (c.verdict == Verdict::NoValue && !c.qRd) return {};
            const size_t run = static_cast<size_t>(c.governing);
            // Named conditions: the run by its combination and condition.
            if (r.conditionsNamed && run < r.runs.size())
                return runShortName(r.runs[run].settings.key);
            // Without named conditions, or with an index past the runs, the run is named by its
            // number.
            return governingText(c.governing);
        }
    }
    return {};
}

std::string limitStateViewText(const LimitStateResult& r, LimitStateView view,
                               const LimitStateTableFrame& frame, PlanShape plan,
                               const QLocale& locale) {
    return gridText(frame, [&](int k, int n) {
        return limitStateCellText(r, view, k, n, plan, locale).toStdString();
    });
}

std::string limitStateViewCsv(const LimitStateResult& r, LimitStateView view,
                              const LimitStateTableFrame& frame, PlanShape plan,
                              const QLocale& locale) {
    // The dialect comes from the locale. Its corner cell carries the view's title and the axes,
    // e.g. "Nd / Rd - D / B (cm)", passed through csvShownText so it is quoted when needed. Each
    // cell goes through csvShownText in the same dialect as the headers.
    CsvDialect dialect = localeCsvDialect(locale);
    dialect.corner =
        csvShownText(limitStateViewTitle(view) + QStringLiteral(" - D / B (cm)"), dialect);
    return gridCsv(
        frame,
        [&](int k, int n) {
            return csvShownText(limitStateCellText(r, view, k, n, plan, locale), dialect);
        },
        dialect);
}

// Only the seismic heading differs, adding moment units; the non-seismic heading is the plain
// caption.
QString actionsHeading(bool perMetre, bool seismic) {
    if (!seismic) return actionsCaption(perMetre);
    return perMetre ? u("Azioni caratteristiche - combinazione sismica SLV (kN/m, kNm/m)")
                    : u("Azioni caratteristiche - combinazione sismica SLV (kN, kNm)");
}

// The eccentricity label comes from verdictText, so the legend reads as the plan's cells do. The
// line naming the two runs is added only for a two-run choice.
QStringList limitStateLegend(PlanShape plan, bool twoRuns, const QLocale& locale) {
    QStringList lines{
        u("Nd > Rd: carico limite   Hd > Rh,d: scorrimento   ") +
            verdictText(Verdict::FailsEccentricity, plan, locale) +
            u(": eccentricità   Hd / Rh,d vuota: nessuna azione orizzontale"),
        u("e > B/2, e > L/2: risultante fuori dalla base, A' = 0 e Rd = 0 (nessun qRd)   "
          "sollevamento: Nd ≤ 0"),
    };
    if (twoRuns)
        lines << u(
            "Combinazione: Comb. 1 = EC7 - DA1 Comb. 1 (A1+M1+R1), Comb. 2 = EC7 - DA1 "
            "Comb. 2 (A2+M2+R1), quella che governa la cella");
    return lines;
}

QString perMetreActionsNote() {
    return u(
        "Terzaghi nastriforme: le azioni sono per metro di fondazione (kN/m, kNm/m); M_L "
        "non è usato");
}

// kh is written with shortestDouble in the user's locale, as the factors are.
QString kinematicZeroNote(double kh, const QLocale& locale) {
    return u("kh = ") + shortestDouble(kh, locale) +
           u(" ≥ tan φ'd in alcune celle: lì i fattori cinematici zq e zγ sono zero (NTC 2018 "
             "§7.11.5.3.1) e qRd ha il solo termine coesivo");
}

}  // namespace terval

namespace terval {

// Each view marks its own check. Verdict defers to cellMarkOf. Bearing fails on the bearing flag
// alone and keeps the star only when cellMarkOf gives it, so a cell failing only on sliding shows
// as passing there. Sliding is unmarked without a sliding resistance. Resistance and Governing are
// never marked, and an unvalued cell is unmarked in every view.
CellMark viewMarkOf(const LimitStateResult& r, LimitStateView view, int k, int n) {
    if (!inResult(r, k, n)) return CellMark::None;
    const LimitStateCell& c = r.cell(k, n);
    if (c.verdict == Verdict::NoValue) return CellMark::None;
    switch (view) {
        case LimitStateView::Verdict:
            return cellMarkOf(r, k, n);
        case LimitStateView::Bearing:
            if (!c.bearingPasses) return CellMark::Fails;
            return cellMarkOf(r, k, n) == CellMark::SmallestPassing ? CellMark::SmallestPassing
                                                                    : CellMark::Passes;
        case LimitStateView::Sliding:
            if (!c.slidingResistance) return CellMark::None;
            return c.slidingPasses ? CellMark::Passes : CellMark::Fails;
        case LimitStateView::Resistance:
        case LimitStateView::Governing:
            break;
    }
    return CellMark::None;
}

QString actionRowLabel(ActionRow row) {
    switch (row) {
        case ActionRow::PermanentStructural:
            return QStringLiteral("G1 (permanenti strutturali)");
        case ActionRow::PermanentNonStructural:
            return QStringLiteral("G2 (permanenti non strutturali)");
        case ActionRow::Variable:
            return QStringLiteral("Q (variabili)");
        case ActionRow::Seismic:
            return QStringLiteral("E (azione sismica)");
    }
    return {};
}

// Per metre, M_L carries no unit, in line with the note that M_L is not used.
QString actionComponentLabel(ActionComponent component, bool perMetre) {
    const QString force = perMetre ? QStringLiteral("kN/m") : QStringLiteral("kN");
    const QString moment = perMetre ? QStringLiteral("kNm/m") : QStringLiteral("kNm");
    switch (component) {
        case ActionComponent::Vertical:
            return QStringLiteral("N (%1)").arg(force);
        case ActionComponent::Horizontal:
            return QStringLiteral("H (%1)").arg(force);
        case ActionComponent::MomentB:
            return QStringLiteral("M_B (%1)").arg(moment);
        case ActionComponent::MomentL:
            return perMetre ? QStringLiteral("M_L") : QStringLiteral("M_L (%1)").arg(moment);
    }
    return {};
}

}  // namespace terval
