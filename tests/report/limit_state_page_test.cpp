#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

#include "present/limit_state_page_texts.h"
#include "project/limit_state/actions_text.h"
#include "project/limit_state/project_check.h"
#include "project/sweep/state_inputs.h"
#include "project/sweep/state_sweep.h"
#include "project_states.h"
#include "report/qt_page_canvas.h"
#include "report/report_page.h"
#include "report/report_pdf.h"
#include "report_fixture.h"

namespace terval::test {
namespace {

using Op = RecordingCanvas::Op;

// A square pad on clay after Calculate: c 5 t/m2, γ 1.8 t/m3, B 100 to 200 by 50, D 50 to 100 by
// 50 cm. qlim = 5 × 5.7 × 1.3 + 1.8 D whatever B: 37.95 and 38.85 t/m2; NTC 2018 qRd = qlim ×
// 9.80665 / 2.3 = 161.81 and 165.65 kPa; A' = B × B. `actions` as the file writes them.
ProjectState clayPad(const char* combination = "ntc2018", const char* actions = "g1=200") {
    ProjectState st = makeState(MethodCode::TerzaghiSquare, Drainage::Undrained, {});
    RunSweep(st);
    st.LimitState.combination = combination;
    EXPECT_EQ(applyActionsText(st.LimitState, actions), nullptr) << actions;
    return st;
}

// The report's inputs with the check the project keeps for `st`, as the project runs it, and the
// footing it works out by default: the smallest passing width at the smallest depth, else the
// widest.
ReportInputs inputsOf(const ProjectState& st, LimitStateResult& check) {
    ReportInputs inputs = italianInputs();
    if (runProjectLimitStateCheck(st, check)) {
        inputs.limitState = &check;
        const int k = check.smallestPassing.empty()
                          ? check.widths - 1
                          : check.smallestPassing[0].value_or(check.widths - 1);
        inputs.workedFooting = workedCellOf(st.LimitState, sweepInputsOf(st), check, k, 0);
    }
    return inputs;
}

RecordingCanvas document(const ProjectState& st, bool* complete = nullptr) {
    RecordingCanvas c;
    LimitStateResult check;
    const bool done = drawReportDocument(c, st, inputsOf(st, check), 5);
    if (complete) *complete = done;
    return c;
}

std::vector<Op>::const_iterator newPageOf(const RecordingCanvas& c) {
    return std::find_if(c.ops.begin(), c.ops.end(),
                        [](const Op& op) { return op.kind == Op::NewPage; });
}

// The operations of each page after the first, in drawing order.
std::vector<std::vector<Op>> checkPages(const RecordingCanvas& c) {
    std::vector<std::vector<Op>> pages;
    for (auto it = newPageOf(c); it != c.ops.end(); ++it) {
        if (it->kind == Op::NewPage)
            pages.emplace_back();
        else
            pages.back().push_back(*it);
    }
    return pages;
}

// The texts drawn after the first page.
std::vector<Op> pageTwoTexts(const RecordingCanvas& c) {
    std::vector<Op> out;
    for (auto it = newPageOf(c); it != c.ops.end(); ++it)
        if (it->kind == Op::Text) out.push_back(*it);
    return out;
}

bool pageTwoHas(const RecordingCanvas& c, const QString& text) {
    const std::vector<Op> texts = pageTwoTexts(c);
    return std::any_of(texts.begin(), texts.end(), [&](const Op& op) { return op.text == text; });
}

// The values of the tables (red), in drawing order.
std::vector<Op> pageTwoCells(const RecordingCanvas& c) {
    std::vector<Op> out;
    for (const Op& op : pageTwoTexts(c))
        if (op.state.textColor == kRed) out.push_back(op);
    return out;
}

QString u(const char* t) { return QString::fromUtf8(t); }

TEST(LimitStatePage, PageOneIsDrawnAsWithoutACombination) {
    ProjectState without = clayPad("");
    const RecordingCanvas plain = document(without);
    ASSERT_TRUE(plain.ended());
    const std::vector<Op> pageOne(plain.ops.begin(), plain.ops.end() - 1);
    EXPECT_EQ(newPageOf(plain), plain.ops.end());

    for (const char* combination : {"ntc2018", "ntc2018-seismic", "ec7-da1-2", "ec7-da1"}) {
        const RecordingCanvas checked = document(clayPad(combination));
        const auto page = newPageOf(checked);
        ASSERT_NE(page, checked.ops.end()) << combination;
        EXPECT_TRUE(std::vector<Op>(checked.ops.begin(), page) == pageOne) << combination;
        EXPECT_TRUE(checked.ended());
    }
}

TEST(LimitStatePage, NoSecondPageWithoutACheckToShow) {
    ProjectState noTable = clayPad();
    noTable.Result = SweepResult{};
    ProjectState emptiedFactor = clayPad("custom");
    emptiedFactor.LimitState.text(LimitStateBox::FactorR) = "";
    const struct {
        const char* name;
        ProjectState state;
    } cases[] = {{"no combination", clayPad("")},
                 {"unknown combination", clayPad("ntc2099")},
                 {"no table yet", noTable},
                 {"a custom factor emptied", emptiedFactor}};
    for (const auto& c : cases) {
        bool complete = false;
        const RecordingCanvas canvas = document(c.state, &complete);
        EXPECT_TRUE(complete) << c.name;
        EXPECT_EQ(newPageOf(canvas), canvas.ops.end()) << c.name;
    }
}

TEST(LimitStatePage, HeadingFactorsActionsAndTables) {
    const RecordingCanvas c = document(clayPad());
    for (const QString& text :
         {u("VERIFICA AGLI STATI LIMITE ULTIMI: METODO DI TERZAGHI"),
          u("COMBINAZIONE: NTC 2018 - Approccio 2 (A1+M1+R3)"),
          u("Norme applicate:   NTC 2018 §6.4.2.1, Tab. 6.2.I, 6.2.II, 6.4.I"),
          u("Coefficienti parziali:   γG1 = 1,3   γG2 = 1,5   γQ = 1,5   γφ' = 1   γc' = 1   "
            "γcu = 1   γR = 2,3   γG2,fav = 0,8   γR,h = 1,1"),
          u("AZIONI CARATTERISTICHE NEL CENTRO DELLA BASE (kN, kNm)"),
          u("G1 permanenti strutturali"), u("200"), u("1,3"), u("260,00"),
          u("qRd = qlim × 9,80665 / γR (kPa)"), u("A' = B' × B (mq), B' = B − 2 eB"),
          u("Rd = qRd × A' (kN)"), u("SPAZIO RISERVATO DATI PERSONALI")})
        EXPECT_TRUE(pageTwoHas(c, text)) << text.toStdString();
    EXPECT_FALSE(pageTwoHas(c, u("Coefficiente sismico orizzontale:   kh = 0")));
    EXPECT_FALSE(pageTwoHas(c, u("E azione sismica")));

    // qRd by depth then width, then the utilisation Nd / Rd with Nd = 1.3 (200 + 20 D B²): at D
    // 0.5 m 273, 289.25, 312 kN over 161.81 B². The first passing width of each depth bold with an
    // asterisk, the failing ones in brackets with the check they fail.
    const std::vector<Op> cells = pageTwoCells(c);
    const char* expected[] = {"161,8",   "161,8", "161,8", "165,6",   "165,6", "165,6",
                              "(1,69)P", "0,79*", "0,48",  "(1,73)P", "0,85*", "0,55"};
    ASSERT_EQ(cells.size(), std::size(expected));
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].text, expected[i]) << i;
        EXPECT_EQ(cells[i].state.bold, cells[i].text.endsWith('*')) << i;
        // Three widths a row: each width right of the one before, on the row's line.
        if (i % 3 != 0) {
            EXPECT_GT(cells[i].x, cells[i - 1].x) << i;
            EXPECT_EQ(cells[i].y, cells[i - 1].y) << i;
        }
    }
    // Every value centred in its column of the whole-width table: the header column and 13 widths.
    const double column = W / 14;
    for (size_t i = 0; i < cells.size(); ++i) {
        const double centre =
            cells[i].x + tw(cells[i].text, cells[i].state.fontSize, cells[i].state.bold) / 2;
        EXPECT_DOUBLE_EQ(centre, (static_cast<double>(i % 3) + 1.5) * column) << i;
    }
}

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
    };
    for (const auto& c : cases)
        EXPECT_EQ(utilisationCellText(c.cell, c.mark, c.twoRuns, it), u(c.text)) << c.text;
}

TEST(LimitStatePage, WithoutActionsOnlyTheResistance) {
    const RecordingCanvas c = document(clayPad("ntc2018", ""));
    EXPECT_TRUE(pageTwoHas(c, u("Azioni caratteristiche (kN): non assegnate, "
                                "solo la resistenza di progetto")));
    EXPECT_FALSE(pageTwoHas(c, u("COEFFICIENTE DI UTILIZZO - B e D in cm")));
    EXPECT_FALSE(pageTwoHas(c, u("ESITO DELLE VERIFICHE DELLA FONDAZIONE DI CALCOLO")));
    EXPECT_TRUE(pageTwoHas(c, u("COEFFICIENTI DELLA FORMULA (FONDAZIONE DI CALCOLO)")));
    EXPECT_EQ(pageTwoCells(c).size(), 6u);
}

TEST(LimitStatePage, TheKinematicFactorsOnlyWhenSeismic) {
    const QString zFormula =
        u("zq = zγ = (1 − kh / tan φ'd)^0,35 (0 se kh ≥ tan φ'd; 1 se non drenato)     "
          "zc = 1 − 0,32 kh");
    ProjectState seismic = clayPad("ntc2018-seismic");
    seismic.LimitState.text(LimitStateBox::SeismicCoefficient) = "0.1";
    const RecordingCanvas s = document(seismic);
    EXPECT_TRUE(pageTwoHas(s, zFormula));
    EXPECT_TRUE(pageTwoHas(s, u("Coefficiente sismico orizzontale:   kh = 0,1")));
    EXPECT_TRUE(pageTwoHas(s, u("COMBINAZIONE: NTC 2018 - combinazione sismica SLV")));
    // Undrained: zc = 1 − 0.32 × 0.1 scales the cohesion term only, q = 0.9 t/m2 stays.
    EXPECT_EQ(pageTwoCells(s).front().text, "156,8");

    const RecordingCanvas plain = document(clayPad());
    EXPECT_FALSE(pageTwoHas(plain, zFormula));
}

// The strip's actions and resistance are per metre of footing, and it has no M_L.
TEST(LimitStatePage, TheStripIsPerMetre) {
    ProjectState st = makeState(MethodCode::TerzaghiStrip, Drainage::Drained, {});
    RunSweep(st);
    st.LimitState.combination = "ntc2018";
    ASSERT_EQ(applyActionsText(st.LimitState, "q=10"), nullptr);
    const RecordingCanvas c = document(st);
    for (const char* text :
         {"AZIONI CARATTERISTICHE NEL CENTRO DELLA BASE (kN/m, kNm/m)", "15,00",
          "A' = B' × 1 (mq per metro di fondazione), B' = B − 2 eB", "Rd = qRd × A' (kN/m)"})
        EXPECT_TRUE(pageTwoHas(c, u(text))) << text;
    for (const Op& op : pageTwoTexts(c)) {
        EXPECT_FALSE(op.text.contains(u("L' ="))) << op.text.toStdString();
        EXPECT_FALSE(op.text.contains(u("ML,d ="))) << op.text.toStdString();
    }
}

TEST(LimitStatePage, AFailedNewPageLeavesTheDocumentIncomplete) {
    const RecordingCanvas full = document(clayPad());
    const auto page = newPageOf(full);
    ASSERT_NE(page, full.ops.end());

    RecordingCanvas c;
    c.failFrom(static_cast<int>(page - full.ops.begin()));
    const ProjectState pad = clayPad();
    LimitStateResult check;
    EXPECT_FALSE(drawReportDocument(c, pad, inputsOf(pad, check), 5));
    EXPECT_TRUE(c.ended());
    EXPECT_EQ(c.ops.size(), static_cast<size_t>(page - full.ops.begin()) + 1);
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
    const struct {
        const char* combination;
        std::vector<const char*> texts;
    } cases[] = {
        {"ntc2018-seismic",
         {"COMBINAZIONE: NTC 2018 - combinazione sismica SLV",
          "Norme applicate:   NTC 2018 §6.4.2.1, Tab. 6.2.I, 6.2.II, 6.4.I; §7.11.5.3.1, "
          "Tab. 7.11.II",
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

// Seven long custom factors and long actions: the data lines are set smaller, not past the frame.
TEST(LimitStatePage, LongFactorsAndActionsStayInsideTheWidth) {
    ProjectState st = clayPad("custom", "g1=123456789.125;q=98765432.25");
    for (int b = static_cast<int>(LimitStateBox::FactorG1); b < kLimitStateBoxes; ++b)
        st.LimitState.texts[b] = "1.123456789";
    const RecordingCanvas c = document(st);
    const std::vector<Op> texts = pageTwoTexts(c);
    ASSERT_FALSE(texts.empty());
    bool smaller = false;
    for (const Op& op : texts) {
        EXPECT_LE(op.x + tw(op.text, op.state.fontSize, op.state.bold, op.state.italic), W)
            << op.text.toStdString();
        if (op.text.startsWith(QStringLiteral("Coefficienti parziali")))
            smaller = op.state.fontSize < 9;
    }
    EXPECT_TRUE(smaller);
}

// A PDF writer whose device refuses to begin another page.
class NoSecondPage : public QPdfWriter {
  public:
    using QPdfWriter::QPdfWriter;
    bool newPage() override { return false; }
};

TEST(LimitStatePage, ADeviceThatRefusesTheNewPageLeavesTheDocumentIncomplete) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    NoSecondPage writer(&buffer);
    writer.setPageLayout(reportPageLayout());
    writer.setResolution(1200);
    QtPageCanvas canvas(writer, 1200, false);
    ASSERT_TRUE(canvas.isOpen());
    const ProjectState pad = clayPad();
    LimitStateResult check;
    EXPECT_FALSE(drawReportDocument(canvas, pad, inputsOf(pad, check), 5));
}

int pdfPages(const QString& path) {
    QProcess p;
    p.start("pdfinfo", {path});
    p.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

TEST(LimitStatePage, ThePdfHasTheCheckPagesWithACombination) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "no pdfinfo";
    QTemporaryDir dir;
    for (const char* combination : {"", "ntc2018"}) {
        ProjectState st = clayPad(combination);
        const QString path = dir.filePath(QString("r%1.pdf").arg(*combination ? 2 : 1));
        QString error;
        LimitStateResult check;
        ASSERT_TRUE(writeReportPdf(path, st, inputsOf(st, check), 5, &error))
            << error.toStdString();
        // The footing worked out does not fit under the tables: page three.
        EXPECT_EQ(pdfPages(path), *combination ? 3 : 1) << combination;
    }
}

}  // namespace
}  // namespace terval::test
