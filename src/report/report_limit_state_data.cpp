// The check's data on its first page: the combination and its clauses, the design soil of each
// layer and the actions table.
#include "common/number_text.h"
#include "present/limit_state_page_texts.h"
#include "present/limit_state_texts.h"
#include "present/limit_state_views.h"
#include "report/limit_state_layout.h"

namespace terval::limit_state_page {

namespace {

// The bottom of a layer; the last one reaches down without bound.
QString bottomText(double bottom, const QLocale& locale) {
    // A bottom at or beyond kUnbounded prints as ∞. Any other bottom prints with two decimals in
    // the locale.
    return bottom >= kUnbounded ? QString::fromUtf8("∞") : formatPicture(bottom, "0.00", locale);
}

// " C1", " C2" after a run's own column or row when the choice runs two.
QString runTag(const std::vector<RunDesignValues>& runs, size_t run) {
    // Runs are numbered from 0, so run 0 gets " C1". With a single run the tag is empty and the
    // headers read as plain names.
    return runs.size() > 1 ? QStringLiteral(" C%1").arg(run + 1) : QString();
}

}  // namespace

// Reads runs.front(), so `runs` must not be empty. The box contains the title with the
// combination, a line naming both DA1 combinations when there are two runs, the clauses, the
// factors of each run, then the actions or their absence, kh, and the per-metre note.
LinesBox checkDataBox(const ProjectState& st, const QLocale& locale,
                      LimitStateCombination combination, const std::vector<RunDesignValues>& runs) {
    LinesBox box;
    box.title = QStringLiteral("COMBINAZIONE: ") + u(combinationLabel(combination));
    std::vector<QString>& lines = box.lines;
    if (runs.size() > 1) {
        lines.push_back(QStringLiteral("Combinazioni:   ") +
                        u(combinationLabel(LimitStateCombination::Ec7Da1Comb1)) +
                        QStringLiteral(" e ") +
                        u(combinationLabel(LimitStateCombination::Ec7Da1Comb2)) +
                        u("; in ogni cella governa la più gravosa"));
    }
    lines.push_back(QStringLiteral("Norme applicate:   ") +
                    clausesText(combination, st.MethodCode));
    // There is one factors line per run, prefixed with its combination number only when there is
    // more than one run.
    for (size_t r = 0; r < runs.size(); ++r) {
        const QString prefix = runs.size() > 1
                                   ? QStringLiteral("Comb. %1 - coefficienti parziali").arg(r + 1)
                                   : QStringLiteral("Coefficienti parziali");
        lines.push_back(prefix + QStringLiteral(":   ") +
                        partialFactorsText(runs[r].settings.factors, locale));
    }
    // The first run's settings decide every flag and value on the lines below, including γf, ψ2,
    // H's direction and kh.
    const LimitStateSettings& first = runs.front().settings;
    const bool perMetre = actionsPerMetre(st.MethodCode);
    if (first.actions) {
        QString line = u("Peso di volume fondazione + rinterro:   γf = ") +
                       shortestDouble(first.footingUnitWeight, locale) + u(" kN/m³");
        if (first.seismic) line += u("     ψ2 = ") + shortestDouble(first.psi2, locale);
        line += first.along == HorizontalAlong::B ? u("     azione orizzontale H parallela a B")
                                                  : u("     azione orizzontale H parallela a L");
        lines.push_back(line);
    } else {
        lines.push_back(actionsCaption(perMetre) +
                        QStringLiteral(": non assegnate, solo la resistenza di progetto"));
    }
    if (first.seismic)
        lines.push_back(QStringLiteral("Coefficiente sismico orizzontale:   kh = ") +
                        shortestDouble(first.kh, locale));
    if (perMetre) lines.push_back(perMetreActionsNote());
    return box;
}

// In the drained case the header is: layer, range, γ, c'k, one c'd per run, φ'k, and one φ'd per
// run. Two drained runs give 3 + 1 + 2 + 1 + 2 = 9 columns. In the undrained case φ gets one
// column with no design values.
TextTable soilTable(const ProjectState& st, const QLocale& locale,
                    const std::vector<RunDesignValues>& runs) {
    const bool undrained = st.Selections.check == Drainage::Undrained;
    TextTable t;
    t.title = undrained ? u("TERRENO: PARAMETRI CARATTERISTICI E DI PROGETTO (NON DRENATO)")
                        : u("TERRENO: PARAMETRI CARATTERISTICI E DI PROGETTO (DRENATO)");
    t.header = {u("Strato"), u("da - a (m)"), u("γ (t/mc)")};
    const QString c = undrained ? u("cu") : u("c'");
    t.header.push_back(c + u(",k (t/mq)"));
    for (size_t r = 0; r < runs.size(); ++r) t.header.push_back(c + u(",d") + runTag(runs, r));
    if (undrained) {
        t.header.push_back(u("φ (°)"));
    } else {
        t.header.push_back(u("φ'k (°)"));
        for (size_t r = 0; r < runs.size(); ++r) t.header.push_back(u("φ'd") + runTag(runs, r));
    }
    t.widths = columnsAfter(900, static_cast<int>(t.header.size()) - 1);
    // Each row's range runs from the previous layer's bottom, starting at 0, down to this layer's
    // bottom.
    double top = 0;
    // The layer count comes from the first run. Every run's `soil` is indexed with the same `i`,
    // so each must hold at least that many layers.
    for (int i = 0; i < runs.front().layerCount; ++i) {
        // The characteristic columns come from the layer as the selected drainage checks it, not
        // from the stored layer directly.
        const SoilLayer k = layerAsChecked(st.Layers[i], st.Selections.check);
        std::vector<QString> row{QString::number(i + 1),
                                 formatPicture(top, "0.00", locale) + QStringLiteral(" - ") +
                                     bottomText(k.LayerBottom, locale),
                                 formatPicture(k.LayerGamma, "0.00", locale),
                                 formatPicture(k.LayerCohesion, "0.00", locale)};
        for (const RunDesignValues& run : runs)
            row.push_back(formatPicture(run.soil[i].LayerCohesion, "0.00", locale));
        // This column is always the characteristic φ. Only the drained case adds design φ values
        // after it.
        row.push_back(formatPicture(k.LayerPhi, "0.00", locale));
        if (!undrained) {
            for (const RunDesignValues& run : runs)
                row.push_back(formatPicture(run.soil[i].LayerPhi, "0.00", locale));
        }
        t.rows.push_back(row);
        top = k.LayerBottom;
    }
    t.note = (undrained ? u("cu,d = cu,k / γcu;  1 t/mq = ")
                        : u("c'd = c'k / γc',  tan φ'd = tan φ'k / γφ';  1 t/mq = ")) +
             shortestDouble(kKilopascalsPerTonnePerSquareMetre, locale) + u(" kPa");
    return t;
}

// Dereferences the first run's actions, so it may be called only when they are set, as
// drawLimitStatePage does.
TextTable actionsTable(const ProjectState& st, const QLocale& locale,
                       const std::vector<RunDesignValues>& runs) {
    const LimitStateSettings& first = runs.front().settings;
    const bool perMetre = actionsPerMetre(st.MethodCode);
    const CharacteristicActions& a = *first.actions;
    TextTable t;
    const QString units = perMetre ? u("(kN/m, kNm/m)") : u("(kN, kNm)");
    t.title = first.seismic ? u("AZIONI DELLA COMBINAZIONE SISMICA NEL CENTRO DELLA BASE ") + units
                            : u("AZIONI CARATTERISTICHE NEL CENTRO DELLA BASE ") + units;
    t.header = {u("Azione"), u("N"), u("H"), u("M_B"), u("M_L")};
    for (size_t r = 0; r < runs.size(); ++r)
        t.header.push_back((first.seismic ? u("γ, ψ2") : u("γ")) + runTag(runs, r));
    t.widths = columnsAfter(3000, static_cast<int>(t.header.size()) - 1);

    // Each row pairs an action with its label and the PartialFactors member that scales it. The
    // seismic row has no factor member.
    struct RowInfo {
        ActionRow row;
        const char* name;
        double PartialFactors::*factor;
    };
    const RowInfo rows[] = {
        {ActionRow::PermanentStructural, "G1 permanenti strutturali", &PartialFactors::gammaG1},
        {ActionRow::PermanentNonStructural, "G2 permanenti non strutturali",
         &PartialFactors::gammaG2},
        {ActionRow::Variable, "Q variabili", &PartialFactors::gammaQ},
        {ActionRow::Seismic, "E azione sismica", nullptr}};
    for (const RowInfo& info : rows) {
        // The seismic row appears only in a seismic combination.
        if (info.row == ActionRow::Seismic && !first.seismic) continue;
        std::vector<QString> cells{u(info.name)};
        for (int comp = 0; comp < kActionComponents; ++comp) {
            const auto component = static_cast<ActionComponent>(comp);
            // When actions are per metre, the moment about L is shown as a dash rather than a
            // value.
            cells.push_back(perMetre && component == ActionComponent::MomentL
                                ? u("-")
                                : shortestDouble(a[info.row][component], locale));
        }
        for (const RunDesignValues& run : runs) {
            // The seismic combination takes every row as it is, the variable one by ψ2.
            double factor = 1;
            // In the seismic case the factor is ψ2 for the variable row and 1 for every other row.
            // Otherwise it is the run's member factor, so a γG1 of 1.3 prints with the locale's
            // separator. A row without a member keeps 1.
            if (first.seismic)
                factor = info.row == ActionRow::Variable ? run.settings.psi2 : 1.0;
            else if (info.factor)
                factor = run.settings.factors.*info.factor;
            cells.push_back(shortestDouble(factor, locale));
        }
        t.rows.push_back(cells);
    }
    // One row of design values per run, in the header's order N, H, M_B, M_L. A run without design
    // actions shows dashes throughout.
    for (size_t r = 0; r < runs.size(); ++r) {
        std::vector<QString> cells{u("Valori di progetto, senza Wk") + runTag(runs, r)};
        if (const std::optional<CellDesignActions>& d = runs[r].actions) {
            for (double v : {d->vertical, d->horizontal, d->momentB, d->momentL})
                cells.push_back(formatPicture(v, "0.00", locale));
            // Index 4 is the M_L column, because index 0 holds the row's label.
            if (perMetre) cells[4] = u("-");
        } else {
            for (int i = 0; i < kActionComponents; ++i) cells.push_back(u("-"));
        }
        t.rows.push_back(cells);
    }
    t.note = first.seismic
                 ? u("In ogni cella Nd = NG1 + Wk + NG2 + ψ2 NQ + NE con Wk = γf D × area in "
                     "pianta; Nfav = NG1 + Wk + γG2,fav NG2")
                 : u("In ogni cella Nd = γG1 (NG1 + Wk) + γG2 NG2 + γQ NQ con Wk = γf D × area "
                     "in pianta; Nfav = NG1 + Wk + γG2,fav NG2");
    return t;
}

}  // namespace terval::limit_state_page
