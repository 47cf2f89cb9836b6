// One footing of the check worked out, and the formulas the check uses.
#include <cmath>

#include "common/number_text.h"
#include "model/method_table.h"
#include "present/footing_texts.h"
#include "present/limit_state_page_texts.h"
#include "present/limit_state_texts.h"
#include "present/sliding_texts.h"
#include "present/worked_footing_texts.h"
#include "report/limit_state_layout.h"

namespace terval::limit_state_page {

namespace {

// A value of the worked footing; one the formulas could not give prints as "-".
QString num(double v, const char* picture, const QLocale& locale) {
    // std::isfinite rejects both NaN and ±infinity, so a value the formulas could not give, for
    // example from a division by a zero B', prints as "-" and never as "inf" or "nan".
    return std::isfinite(v) ? formatPicture(v, picture, locale) : QStringLiteral("-");
}

// Only Undrained counts; any other Drainage value is read as drained, which picks the c'd and φ'd
// labels and the drained sliding text.
bool undrainedOf(const ProjectState& st) { return st.Selections.check == Drainage::Undrained; }

// The worked footing's plan: its B, and L as typed.
FootingPlan planOf(const ProjectState& st, const WorkedFooting& w) {
    // B is the worked footing's own width, while L is the LengthL typed in the state.
    // footingPlanOf also receives the method code, so the plan is built per method.
    return footingPlanOf(st.MethodCode, w.widthB, st.LengthL);
}

// Vertical is tested first, so a vertical load prints Hd = 0 even for a method that reads the load
// by angle. Otherwise an angle method prints θ, and any other method prints V and H with their
// side.
QString loadLine(const ProjectState& st, const QLocale& locale, const WorkedFooting& w) {
    const QString head = u("Carico letto dai coefficienti d'inclinazione:   ");
    if (w.load == LoadOption::Vertical) return head + u("verticale (Hd = 0)");
    if (methodRow(st.MethodCode).loadByAngle)
        return head + u("θ = atan(Hd / Nd) = ") + num(w.loadAngle, "0.00", locale) + u("°");
    return head + u("V = Nd = ") + num(w.loadVertical, "0.00", locale) + u(" t   H = Hd = ") +
           num(w.loadHorizontal, "0.00", locale) +
           (w.load == LoadOption::InclinedB ? u(" t, parallelo a B") : u(" t, parallelo a L"));
}

}  // namespace

// Builds the worked footing's main box: title, why this footing, geometry, design actions,
// averaged soil, load, formula terms, resistance and sliding. Lines that need cell.actions are
// skipped when it is empty. Units switch between per metre and absolute by method.
LinesBox workedFootingBox(const ProjectState& st, const QLocale& locale,
                          const std::vector<RunDesignValues>& runs, const WorkedFooting& w,
                          int governing) {
    const LimitStateCell& cell = w.cell;
    // For per-metre methods, every line drops L, eL and L' and prints forces in kN/m and moments
    // in kNm/m.
    const bool perMetre = actionsPerMetre(st.MethodCode);
    const QString force = perMetre ? u(" kN/m") : u(" kN");
    const QString moment = perMetre ? u(" kNm/m") : u(" kNm");
    LinesBox box;
    // B and D are held in metres; ×100 with picture "0" prints whole centimetres, so B = 1.25
    // prints 125.
    box.title = u("FONDAZIONE DI CALCOLO:   B = ") + num(w.widthB * 100.0, "0", locale) +
                u(" cm   D = ") + num(w.depthD * 100.0, "0", locale) + u(" cm");
    // governing is zero-based, so 0 prints "Comb. 1". The note appears only when there is more
    // than one run.
    if (runs.size() > 1) box.title += u("   (governa la Comb. %1)").arg(governing + 1);
    auto& lines = box.lines;
    // Why this footing, so that a failing one worked out is never read as the design's.
    const bool fails = cell.verdict != Verdict::Passes && cell.verdict != Verdict::NoValue;
    // The "non verificata" tag is added only for the Chosen footing. A footing worked out for
    // another choice carries only its reason text.
    lines.push_back(
        u("Fondazione sviluppata:   ") + workedFootingReason(w.choice) +
        (fails && w.choice == WorkedFootingChoice::Chosen ? u(", non verificata") : QString()));

    QString geometry = u("Geometria:   B = ") + num(w.widthB, "0.00", locale) + u(" m");
    // L comes from the plan, not from the state directly, so it is the length the method's plan
    // gives.
    if (!perMetre) geometry += u("   L = ") + num(planOf(st, w).length(), "0.00", locale) + u(" m");
    geometry += u("   D = ") + num(w.depthD, "0.00", locale) + u(" m");
    // Eccentricities print only when actions exist, while B', L' and A' print in every case,
    // showing "-" when not finite.
    if (cell.actions) {
        geometry += u("   eB = ") + num(cell.actions->eccentricityB, "0.000", locale) + u(" m");
        if (!perMetre)
            geometry += u("   eL = ") + num(cell.actions->eccentricityL, "0.000", locale) + u(" m");
    }
    geometry += u("   B' = ") + num(cell.reducedWidth, "0.000", locale) + u(" m");
    if (!perMetre) geometry += u("   L' = ") + num(cell.reducedLength, "0.000", locale) + u(" m");
    geometry +=
        u("   A' = ") + num(cell.area, "0.000", locale) + (perMetre ? u(" mq/m") : u(" mq"));
    lines.push_back(geometry);

    // The optional is bound by reference and tested in the same statement, so a is used only while
    // it holds a value.
    if (const std::optional<CellDesignActions>& a = cell.actions) {
        QString actions = u("Azioni di progetto:   Wk = ") + num(a->weight, "0.00", locale) + force;
        // The footing's weight below the water table less the water it displaces.
        if (a->uplift > 0) actions += u("   U = γw Vw = ") + num(a->uplift, "0.00", locale) + force;
        actions += u("   Nd = ") + num(a->vertical, "0.00", locale) + force + u("   Hd = ") +
                   num(a->horizontal, "0.00", locale) + force;
        // The seismic inertia kh Wk prints only when it is positive, in brackets after Hd, because
        // it is part of Hd.
        if (a->inertia > 0)
            actions += u(" (kh Wk = ") + num(a->inertia, "0.00", locale) + force + u(")");
        actions += u("   MB,d = ") + num(a->momentB, "0.00", locale) + moment;
        if (!perMetre) actions += u("   ML,d = ") + num(a->momentL, "0.00", locale) + moment;
        // Nfav is the favourable vertical action that the drained sliding resistance Rh,d uses
        // below.
        actions += u("   Nfav = ") + num(a->favourable, "0.00", locale) + force;
        lines.push_back(actions);
    }

    // Evaluated once and used both for the soil labels and for the sliding text.
    const bool undrained = undrainedOf(st);
    lines.push_back(u("Terreno di progetto mediato sotto la base:   ") +
                    (undrained ? u("cu,d = ") : u("c'd = ")) + num(w.cohesion, "0.00", locale) +
                    u(" t/mq   ") + (undrained ? u("φ = ") : u("φ'd = ")) +
                    num(w.phi, "0.00", locale) + u("°   γ = ") + num(w.gamma, "0.00", locale) +
                    u(" t/mc   q' = ") + num(w.overburden, "0.00", locale) +
                    u(" t/mq   strato alla base: ") + QString::number(w.baseLayer + 1));
    lines.push_back(loadLine(st, locale, w));
    // Beyond the base the formula would read B′ ≤ 0: neither its terms nor qlim are worth printing.
    const QString outside = outsideBaseText(cell.outsideBase);
    // An empty text means the resultant lies inside the base, the only case in which the formula
    // terms are printed.
    if (outside.isEmpty())
        lines.push_back(u("Termini della formula prima dei coefficienti cinematici (t/mq):   "
                          "coesione Tc = ") +
                        num(w.cohesionTerm, "0.00", locale) + u("   sovraccarico Tq = ") +
                        num(w.overburdenTerm, "0.00", locale) + u("   peso proprio Tγ = ") +
                        num(w.selfWeightTerm, "0.00", locale));

    // There are three outcomes: resultant outside the base, Rd = 0; all four results present, the
    // full chain; anything else, "nessun valore".
    QString resistance = u("Resistenza:   qlim = zc Tc + zq Tq + zγ Tγ = ");
    if (!outside.isEmpty()) {
        resistance = u("Resistenza:   ") + outside +
                     u(": la risultante è fuori dalla base, A' = 0 e Rd = 0 (nessun qlim né qRd)");
    } else if (cell.qlim && cell.qlimKpa && cell.qRd && cell.rd) {
        // qlim is printed in t/mq and again in kPa, then qRd = qlim / γR in kPa, then Rd = qRd ×
        // A' in the force unit.
        resistance += num(*cell.qlim, "0.00", locale) + u(" t/mq = ") +
                      num(*cell.qlimKpa, "0.0", locale) + u(" kPa   qRd = qlim / γR = ") +
                      num(*cell.qRd, "0.0", locale) + u(" kPa   Rd = qRd × A' = ") +
                      num(*cell.rd, "0.00", locale) + force;
    } else {
        resistance += u("nessun valore per questa cella");
    }
    lines.push_back(resistance);

    if (cell.actions) {
        QString sliding = u("Scorrimento:   ");
        // An exact compare: only Hd equal to 0 skips the check, and any nonzero Hd prints the
        // sliding resistance.
        if (cell.actions->horizontal == 0) {
            sliding += u("nessuna azione orizzontale (Hd = 0): verifica non necessaria");
        } else {
            // Undrained prints the limit state's own sliding text. Drained prints δd with its rule
            // and the formula Nfav tan δd / γR,h.
            sliding += undrained ? undrainedSlidingText(st.LimitState, locale)
                                 : u("δd = ") + num(cell.baseFriction, "0.00", locale) + u("° (") +
                                       baseFrictionRuleText(st.LimitState) +
                                       u(")   Rh,d = Nfav tan δd / γR,h");
            // The value or its absence is appended to either text, so both kinds end with the same
            // tail.
            sliding += cell.slidingResistance
                           ? u(" = ") + num(*cell.slidingResistance, "0.00", locale) + force
                           : u(": nessun valore");
        }
        lines.push_back(sliding);
    }
    return box;
}

// Builds the coefficient table with rows N, s, d, i, b and g from the cell's factors, plus the
// seismic z row from the worked footing itself. Each row has columns for cohesion, overburden and
// self weight.
TextTable factorsTable(const QLocale& locale, const WorkedFooting& w) {
    const CellFactors& f = w.factors;
    TextTable t;
    t.title = u("COEFFICIENTI DELLA FORMULA (FONDAZIONE DI CALCOLO)");
    t.header = {u("Coefficiente"), u("c (coesione)"), u("q (sovraccarico)"), u("γ (peso proprio)")};
    t.widths = columnsAfter(3600, 3);
    const struct {
        const char* name;
        double c, q, y;
    } rows[] = {{"N  capacità portante", f.Nc, f.Nq, f.Ny},
                {"s  forma", f.Sc, f.Sq, f.Sy},
                {"d  profondità", f.Dc, f.Dq, f.Dy},
                {"i  inclinazione del carico", f.Ic, f.Iq, f.Iy},
                {"b  inclinazione della base", f.Bc, f.Bq, f.By},
                {"g  inclinazione del piano campagna", f.Gc, f.Gq, f.Gy},
                {"z  cinematici (sisma)", w.zc, w.zq, w.zy}};
    for (const auto& row : rows) {
        // A method sets only the factors it has; the others read 0 and are not printed.
        const bool used = row.c != 0 || row.q != 0 || row.y != 0;
        t.rows.push_back({u(row.name), used ? num(row.c, "0.000", locale) : u("-"),
                          used ? num(row.q, "0.000", locale) : u("-"),
                          used ? num(row.y, "0.000", locale) : u("-")});
    }
    t.note = u("- = coefficiente non previsto dal metodo");
    return t;
}

// Builds the verdict box: uplift, bearing, sliding, eccentricity and the overall line.
// cell.actions is dereferenced without a test, so callers must pass a cell that holds actions.
LinesBox verdictsBox(const ProjectState& st, const QLocale& locale, const WorkedFooting& w) {
    const LimitStateCell& cell = w.cell;
    const CellDesignActions& a = *cell.actions;
    const bool perMetre = actionsPerMetre(st.MethodCode);
    const QString force = perMetre ? u(" kN/m") : u(" kN");
    LinesBox box;
    box.title = u("ESITO DELLE VERIFICHE DELLA FONDAZIONE DI CALCOLO");
    box.points = 9;

    // The uplift line appears only for the FailsUplift verdict and always carries the failing
    // word.
    if (cell.verdict == Verdict::FailsUplift)
        box.lines.push_back(u("Sollevamento:   Nd = ") + num(a.vertical, "0.00", locale) + force +
                            u(" ≤ 0, la base si solleva   ") + verdictWord(false));
    QString bearing = u("Portanza:   Nd = ") + num(a.vertical, "0.00", locale) + force;
    if (cell.rd) {
        // The ≤ or > sign follows bearingPasses and is not a fresh comparison of Nd with Rd, so
        // the sign and the verdict word always agree.
        bearing += (cell.bearingPasses ? u(" ≤ Rd = ") : u(" > Rd = ")) +
                   num(*cell.rd, "0.00", locale) + force;
        if (cell.utilisation)
            bearing += u("   Nd / Rd = ") + utilisationText(*cell.utilisation, locale);
    } else if (!cell.bearingPasses) {
        bearing += u(", Hd > A' cu: la formula non ha resistenza (EN 1997-1 D.3)");
    }
    box.lines.push_back(bearing + u("   ") + verdictWord(cell.bearingPasses));

    QString sliding = u("Scorrimento:   Hd = ") + num(a.horizontal, "0.00", locale) + force;
    if (cell.slidingResistance) {
        // As with bearing, the sign follows slidingPasses. Without a sliding resistance, the line
        // shows Hd and the verdict only.
        sliding += (cell.slidingPasses ? u(" ≤ Rh,d = ") : u(" > Rh,d = ")) +
                   num(*cell.slidingResistance, "0.00", locale) + force;
        if (cell.slidingUtilisation)
            sliding += u("   Hd / Rh,d = ") + utilisationText(*cell.slidingUtilisation, locale);
    }
    box.lines.push_back(sliding + u("   ") + verdictWord(cell.slidingPasses));

    // The limits bound |eB| and |eL|, whichever side the load moves to.
    const QString eccentricity =
        u("Eccentricità:   ") + eccentricitiesAgainstLimitsText(planOf(st, w),
                                                                std::fabs(a.eccentricityB),
                                                                std::fabs(a.eccentricityL), locale);
    // The word follows eccentricityPasses and not the limits text, which only states the values
    // against their limits.
    box.lines.push_back(eccentricity + u("   ") + verdictWord(cell.eccentricityPasses));

    QString overall = u("Fondazione B = ") + num(w.widthB * 100.0, "0", locale) + u(" cm, D = ") +
                      num(w.depthD * 100.0, "0", locale) + u(" cm:   ") +
                      verdictWord(cell.verdict == Verdict::Passes);
    // A failing overall verdict lists its failing checks in brackets. A NoValue verdict is still
    // printed with the not-passing word.
    if (fails(cell.verdict)) overall += u(" (") + failingChecksText(cell) + u(")");
    box.lines.push_back(overall);
    return box;
}

}  // namespace terval::limit_state_page
