#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "limit_state_page_fixture.h"
#include "present/limit_state_page_texts.h"

// The check's pages as a reviewer reads them: the marks of the utilisation table, one footing
// worked out, and pages two and three laid out without anything over anything else.
namespace terval::test {
namespace {

// The marks of the utilisation table read without colour: a letter per failing check, "*" on the
// smallest passing width, "²" where DA1's second combination governs.
TEST(LimitStatePage, UtilisationMarks) {
    const QLocale it(QLocale::Italian, QLocale::Italy);
    const auto cellOf = [](Verdict v, bool bearing, bool sliding, bool eccentricity,
                           std::optional<double> nd, std::optional<double> hd, int governing) {
        LimitStateCell cell;
        cell.verdict = v;
        cell.bearingPasses = bearing;
        cell.slidingPasses = sliding;
        cell.eccentricityPasses = eccentricity;
        cell.utilisation = nd;
        cell.slidingUtilisation = hd;
        cell.governing = governing;
        return cell;
    };
    const struct {
        LimitStateCell cell;
        CellMark mark;
        bool twoRuns;
        const char* text;
    } cases[] = {
        {cellOf(Verdict::Passes, true, true, true, 0.5, 0.7, 0), CellMark::Passes, false, "0,70"},
        {cellOf(Verdict::Passes, true, true, true, 0.9, {}, 0), CellMark::SmallestPassing, false,
         "0,90*"},
        {cellOf(Verdict::FailsBearing, false, true, true, 1.2, 0.3, 0), CellMark::Fails, false,
         "(1,20)P"},
        {cellOf(Verdict::FailsSliding, true, false, true, 0.4, 1.5, 1), CellMark::Fails, true,
         "(1,50)S²"},
        {cellOf(Verdict::FailsEccentricity, false, true, false, {}, {}, 0), CellMark::Fails, true,
         "(-)PE"},
        {cellOf(Verdict::Passes, true, true, true, 0.5, {}, 1), CellMark::Passes, false, "0,50"},
        {cellOf(Verdict::NoValue, false, false, false, {}, {}, 0), CellMark::None, true, ""},
        // Rd = 0 (kh ≥ tan φ'd on a soil without cohesion): the sliding figure below 1 is not the
        // cell's utilisation.
        {cellOf(Verdict::FailsBearing, false, true, true, {}, 0.3, 0), CellMark::Fails, false,
         "(-)P"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utilisationCellText(c.cell, c.mark, c.twoRuns, it), u(c.text)) << c.text;

    // e ≥ B/2: it printed "(0,29)PE", the drained sliding figure of a base with no area.
    LimitStateCell outside = cellOf(Verdict::FailsEccentricity, false, true, false, {}, 0.29, 0);
    outside.outsideBase = OutsideBase::AcrossB;
    EXPECT_EQ(utilisationCellText(outside, CellMark::Fails, false, it), u("(e > B/2)PE"));
    outside.outsideBase = OutsideBase::AlongL;
    EXPECT_EQ(utilisationCellText(outside, CellMark::Fails, false, it), u("(e > L/2)PE"));
}

// The bottom of what an operation draws.
double bottomOf(const Op& op) {
    return op.kind == Op::Text  ? op.y + h(op.state.fontSize)
           : op.kind == Op::Box ? op.y + op.v
                                : std::max(op.y, op.y2);
}

// Every page of the check: texts within the width, everything but the footer above it, and no
// two texts on each other.
void expectPagesLaidOut(const RecordingCanvas& c, const std::string& name) {
    for (const std::vector<Op>& page : checkPages(c)) {
        const auto footer = std::find_if(page.begin(), page.end(), [](const Op& op) {
            return op.kind == Op::Box && op.y == 14800;
        });
        ASSERT_NE(footer, page.end()) << name;
        std::vector<Op> texts;
        for (auto it = page.begin(); it != footer; ++it) {
            EXPECT_LE(bottomOf(*it), 14800) << name << " " << it->text.toStdString();
            if (it->kind != Op::Text) continue;
            EXPECT_GE(it->x, 0) << name << " " << it->text.toStdString();
            EXPECT_LE(it->x + tw(it->text, it->state.fontSize, it->state.bold, it->state.italic), W)
                << name << " " << it->text.toStdString();
            texts.push_back(*it);
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            const Op& a = texts[i];
            const double aw = tw(a.text, a.state.fontSize, a.state.bold, a.state.italic);
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const Op& b = texts[j];
                const double bw = tw(b.text, b.state.fontSize, b.state.bold, b.state.italic);
                const bool apart = a.x + aw <= b.x || b.x + bw <= a.x ||
                                   a.y + h(a.state.fontSize) <= b.y ||
                                   b.y + h(b.state.fontSize) <= a.y;
                EXPECT_TRUE(apart) << name << ": \"" << a.text.toStdString() << "\" on \""
                                   << b.text.toStdString() << "\"";
            }
        }
    }
}

// Every text of the check's pages stays within the content width, for the widest table page one
// allows.
TEST(LimitStatePage, TheLargestTableFitsTheWidth) {
    ProjectState st = makeState(MethodCode::BrinchHansen, Drainage::Drained,
                                {"100", "2000", "50", "50", "1000", "50"});
    st.Layers[0].LayerPhi = 40;
    RunSweep(st);
    st.LimitState.combination = "ntc2018-seismic";
    st.LimitState.text(LimitStateBox::SeismicCoefficient) = "0.1";
    ASSERT_EQ(applyActionsText(st.LimitState, "g1=1000"), nullptr);
    const RecordingCanvas c = document(st);
    EXPECT_EQ(pageTwoCells(c).size(), 2u * 13u * 6u);
    expectPagesLaidOut(c, "largest");
}

// A Vesic pad on three layers under eccentric inclined actions with their seismic row, in the
// seismic combination and in EC7 - DA1: the combination and its clauses, the soil and the actions,
// both tables and the footing worked out, on pages two and three, nothing over anything else.
TEST(LimitStatePage, SeismicAndDa1PagesAreLaidOut) {
    const auto pad = [](const char* combination) {
        ProjectState st = makeState(MethodCode::Vesic, Drainage::Drained,
                                    {"100", "300", "50", "50", "150", "50"});
        setLength(st, "250");
        setLayers(st, {{1.0, 0, 28, 1.8}, {3.0, 1, 32, 1.9}, {0, 0, 35, 2.0}});
        RunSweep(st);
        st.LimitState.combination = combination;
        st.LimitState.text(LimitStateBox::SeismicCoefficient) = "0.1";
        EXPECT_EQ(applyActionsText(st.LimitState, "g1=800,50,20,0;q=300,20;e=0,80,40"), nullptr);
        return st;
    };
    // Every action at 1 (NTC 2018 eq. 2.5.5), a favourable G2 too.
    const char* const seismicFactors =
        "Coefficienti parziali:   γG1 = 1   γG2 = 1   γQ = 1   γφ' = 1   γc' = 1   γcu = 1   "
        "γR = 2,3   γG2,fav = 1   γR,h = 1,1";
    const struct {
        const char* combination;
        std::vector<const char*> texts;
    } cases[] = {
        {"ntc2018-seismic",
         {"COMBINAZIONE: NTC 2018 - combinazione sismica SLV",
          "Norme applicate:   NTC 2018 §2.5.3 eq. 2.5.5; §7.11.5.3.1, Tab. 7.11.II", seismicFactors,
          "AZIONI DELLA COMBINAZIONE SISMICA NEL CENTRO DELLA BASE (kN, kNm)", "E azione sismica",
          "γ, ψ2", "φ'd", "3,00 - ∞"}},
        {"ec7-da1",
         {"COMBINAZIONE: EC7 - DA1", "Norme applicate:   EN 1997-1 §6.5.2-6.5.4, Allegato A",
          "AZIONI CARATTERISTICHE NEL CENTRO DELLA BASE (kN, kNm)", "φ'd C1", "φ'd C2", "γ C2",
          "Valori di progetto, senza Wk C2"}},
    };
    for (const auto& c : cases) {
        const RecordingCanvas canvas = document(pad(c.combination));
        const std::vector<std::vector<Op>> pages = checkPages(canvas);
        EXPECT_EQ(pages.size(), 2u) << c.combination;
        for (const char* text : c.texts)
            EXPECT_TRUE(pageTwoHas(canvas, u(text))) << c.combination << " " << text;
        // The worked footing and the verdicts of every check.
        std::vector<QString> starts{u("FONDAZIONE DI CALCOLO:   B = "), u("Geometria:   B = "),
                                    u("Azioni di progetto:   Wk = "),   u("Portanza:   Nd = "),
                                    u("Scorrimento:   Hd = "),          u("Eccentricità:   eB = "),
                                    u("Resistenza:   qlim = ")};
        for (const QString& start : starts) {
            const std::vector<Op> texts = pageTwoTexts(canvas);
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [&](const Op& op) { return op.text.startsWith(start); }))
                << c.combination << " " << start.toStdString();
        }
        expectPagesLaidOut(canvas, c.combination);
    }

    // DA1's footing is worked out with the combination that governs its cell, and says which.
    const ProjectState da1 = pad("ec7-da1");
    LimitStateResult check;
    const ReportInputs inputs = inputsOf(da1, check);
    ASSERT_TRUE(inputs.workedFooting);
    const WorkedFooting& w = *inputs.workedFooting;
    const int governing = check.cell(w.k, w.n).governing;
    EXPECT_EQ(governing, 1);  // on drained soil the second combination governs
    EXPECT_EQ(w.cell.utilisation, check.cell(w.k, w.n).utilisation);
    const QString title =
        u("FONDAZIONE DI CALCOLO:   B = %1 cm   D = %2 cm   (governa la Comb. %3)")
            .arg(qRound(w.widthB * 100))
            .arg(qRound(w.depthD * 100))
            .arg(governing + 1);
    EXPECT_TRUE(pageTwoHas(document(da1), title)) << title.toStdString();
}

// The clay pad's default footing, the smallest passing width at the smallest depth (B 150, D 50
// cm), worked out by hand: Wk = 20 × 0.5 × 1.5² = 22.5 kN, Nd = 1.3 × (200 + 22.5) = 289.25 kN,
// qlim = 37.95 t/m2 = 372.2 kPa, qRd = 161.8 kPa, Rd = 161.81 × 2.25 = 364.07 kN.
TEST(LimitStatePage, TheClayPadsFootingWorkedOut) {
    const RecordingCanvas c = document(clayPad());
    for (const char* text :
         {"FONDAZIONE DI CALCOLO:   B = 150 cm   D = 50 cm",
          "Geometria:   B = 1,50 m   L = 1,50 m   D = 0,50 m   eB = 0,000 m   eL = 0,000 m   "
          "B' = 1,500 m   L' = 1,500 m   A' = 2,250 mq",
          "Azioni di progetto:   Wk = 22,50 kN   Nd = 289,25 kN   Hd = 0,00 kN   MB,d = 0,00 kNm   "
          "ML,d = 0,00 kNm   Nfav = 222,50 kN",
          "Resistenza:   qlim = zc Tc + zq Tq + zγ Tγ = 37,95 t/mq = 372,2 kPa   qRd = qlim / γR = "
          "161,8 kPa   Rd = qRd × A' = 364,07 kN",
          "Scorrimento:   nessuna azione orizzontale (Hd = 0): verifica non necessaria",
          "Portanza:   Nd = 289,25 kN ≤ Rd = 364,07 kN   Nd / Rd = 0,79   VERIFICATA",
          "Fondazione B = 150 cm, D = 50 cm:   VERIFICATA"})
        EXPECT_TRUE(pageTwoHas(c, u(text))) << text;
}

}  // namespace
}  // namespace terval::test
