#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

#include "limit_state_page_fixture.h"
#include "present/limit_state_views.h"
#include "project/limit_state/entry_rules.h"
#include "report/qt_page_canvas.h"
#include "report/report_pdf.h"

namespace terval::test {
namespace {

// Page one with a check is page one without, but for its heading, which says that the Qamm table is
// indicative and where the check is, and the load lines, which say that the check reads the actions
// of page two.
TEST(LimitStatePage, PageOneWithACheckNamesItsPages) {
    ProjectState without = clayPad("");
    const RecordingCanvas plain = document(without);
    ASSERT_TRUE(plain.ended());
    EXPECT_EQ(newPageOf(plain), plain.ops.end());
    // The heading's left text and the load block's lines, which differ on purpose.
    const auto differs = [](const Op& op) {
        return op.kind == Op::Text &&
               ((op.x == 0 && op.y == -200) || (op.x == 50 && op.y > 5350 && op.y < 6500) ||
                op.text.startsWith(QStringLiteral("Pagina 1 di ")));
    };
    std::vector<Op> pageOne;
    std::remove_copy_if(plain.ops.begin(), plain.ops.end() - 1, std::back_inserter(pageOne),
                        differs);
    EXPECT_TRUE(plain.hasText(u("Terval - capacità portante delle fondazioni superficiali")));
    EXPECT_TRUE(plain.hasText("CARICO VERTICALE"));

    for (const char* combination : {"ntc2018", "ntc2018-seismic", "ec7-da1-2", "ec7-da1"}) {
        SCOPED_TRACE(combination);
        const RecordingCanvas checked = document(clayPad(combination));
        const auto page = newPageOf(checked);
        ASSERT_NE(page, checked.ops.end());
        std::vector<Op> checkedPageOne;
        std::remove_copy_if(checked.ops.begin(), page, std::back_inserter(checkedPageOne), differs);
        EXPECT_TRUE(checkedPageOne == pageOne);
        EXPECT_TRUE(checked.ended());

        const int pages = static_cast<int>(checkPages(checked).size()) + 1;
        const QString note =
            QStringLiteral("Tabella Qamm indicativa: verifica di progetto (SLU) ") +
            (pages == 2 ? QStringLiteral("a pagina 2")
                        : QStringLiteral("alle pagine 2-%1").arg(pages));
        const Op& heading = checked.findText(note);
        EXPECT_EQ(heading.x, 0);
        EXPECT_TRUE(heading.state.bold);
        EXPECT_TRUE(std::none_of(checked.ops.cbegin(), page, [](const Op& op) {
            return op.text == u("Terval - capacità portante delle fondazioni superficiali");
        }));
        EXPECT_TRUE(checked.hasText("la verifica legge le azioni di pagina 2."));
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

// A chosen check without a result (a horizontal action on Terzaghi's formulas) no longer drops its
// pages without a word: one page says that the check was not run, and why.
TEST(LimitStatePage, ARefusedCheckPrintsWhy) {
    ProjectState st = clayPad("ntc2018", "g1=200,40");
    LimitStateResult check;
    ReportInputs inputs = inputsOf(st, check);
    ASSERT_EQ(inputs.limitState, nullptr);
    inputs.limitStateRefusal = u(limit_state_entry::kMethodTakesNoInclination);
    RecordingCanvas c;
    EXPECT_TRUE(drawReportDocument(c, st, inputs, 5));
    EXPECT_EQ(checkPages(c).size(), 1U);
    for (const char* text :
         {"VERIFICA AGLI STATI LIMITE ULTIMI: METODO DI TERZAGHI", "VERIFICA NON ESEGUITA",
          "La combinazione scelta non dà valori con i dati attuali: le pagine della verifica non "
          "sono stampate.",
          "IL METODO DI TERZAGHI NON CONSIDERA L'INCLINAZIONE DEL CARICO: CON AZIONI ORIZZONTALI "
          "SCEGLIERE MEYERHOF,",
          "BRINCH HANSEN, VESIC O EC7 - ALLEGATO D", "Pagina 2 di 2"})
        EXPECT_TRUE(pageTwoHas(c, u(text))) << text;
    // Page one's heading says so too.
    EXPECT_TRUE(c.hasText(
        "Tabella Qamm indicativa: verifica di progetto (SLU) non eseguita, motivo a pagina 2"));
}

// The worked footing says why it is the one worked out.
TEST(LimitStatePage, TheWorkedFootingSaysWhyItIsWorkedOut) {
    LimitStateResult check;
    ProjectState st = clayPad();
    ReportInputs inputs = inputsOf(st, check);
    ASSERT_TRUE(inputs.workedFooting);
    const struct {
        WorkedFootingChoice choice;
        const char* line;
    } cases[] = {
        {WorkedFootingChoice::SmallestPassing,
         "Fondazione sviluppata:   la larghezza minima verificata alla profondità minima"},
        {WorkedFootingChoice::WidestNonePassing,
         "Fondazione sviluppata:   nessuna larghezza verificata alla profondità minima: la più "
         "larga"},
        {WorkedFootingChoice::Chosen,
         "Fondazione sviluppata:   la cella scelta nelle tabelle della verifica"},
    };
    for (const auto& cs : cases) {
        inputs.workedFooting->choice = cs.choice;
        RecordingCanvas c;
        drawReportDocument(c, st, inputs, 5);
        EXPECT_TRUE(pageTwoHas(c, u(cs.line))) << cs.line;
    }
    // A chosen footing that fails says so.
    inputs.workedFooting = workedCellOf(st.LimitState, sweepInputsOf(st), st.Layers, check, 0, 0);
    ASSERT_NE(check.cell(0, 0).verdict, Verdict::Passes);
    inputs.workedFooting->choice = WorkedFootingChoice::Chosen;
    RecordingCanvas c;
    drawReportDocument(c, st, inputs, 5);
    EXPECT_TRUE(pageTwoHas(
        c, u("Fondazione sviluppata:   la cella scelta nelle tabelle della verifica, non "
             "verificata")));
}

// The strip reads the actions per metre: the report says so.
TEST(LimitStatePage, TheStripSaysItsActionsArePerMetre) {
    ProjectState st = makeState(MethodCode::TerzaghiStrip, Drainage::Drained, {});
    RunSweep(st);
    st.LimitState.combination = "ntc2018";
    ASSERT_EQ(applyActionsText(st.LimitState, "g1=600"), nullptr);
    EXPECT_TRUE(pageTwoHas(document(st), perMetreActionsNote()));
    EXPECT_FALSE(pageTwoHas(document(clayPad()), perMetreActionsNote()));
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
          u("qRd = qlim × 9,80665 / γR (kPa)"),
          u("A' = B' × L' (mq), B' ≤ L' i lati B − 2 eB e B − 2 eL"), u("Rd = qRd × A' (kN)"),
          u("SPAZIO RISERVATO DATI PERSONALI")})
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

// M_B 400 kN m on G1 200: eB = 520 / (1.3 (200 + 20 D B²)) ≥ 1.67 m, beyond B/2 in every cell.
// The pages printed qRd 161,8 from the formula and "(-)PE"; the worked footing qlim and qRd.
TEST(LimitStatePage, AResultantBeyondTheBaseHasNoResistance) {
    const RecordingCanvas c = document(clayPad("ntc2018", "g1=200,0,400"));
    const std::vector<Op> cells = pageTwoCells(c);
    ASSERT_EQ(cells.size(), 12u);
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i].text, i < 6 ? u("e > B/2") : u("(e > B/2)PE")) << i;
    EXPECT_TRUE(pageTwoHas(c, u("Resistenza:   e > B/2: la risultante è fuori dalla base, A' = 0 "
                                "e Rd = 0 (nessun qlim né qRd)")));
    for (const Op& op : pageTwoTexts(c)) {
        EXPECT_FALSE(op.text.startsWith(u("Termini della formula"))) << op.text.toStdString();
        EXPECT_FALSE(op.text.contains(u("qlim = zc"))) << op.text.toStdString();
    }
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
    // Terzaghi takes no horizontal action: a weightless footing has no inertia kh Wk.
    seismic.LimitState.text(LimitStateBox::FootingUnitWeight) = "0";
    const RecordingCanvas s = document(seismic);
    EXPECT_TRUE(pageTwoHas(s, zFormula));
    EXPECT_TRUE(pageTwoHas(s, u("Coefficiente sismico orizzontale:   kh = 0,1")));
    EXPECT_TRUE(pageTwoHas(s, u("COMBINAZIONE: NTC 2018 - combinazione sismica SLV")));
    // Undrained: zc = 1 − 0.32 × 0.1 scales the cohesion term only, q = 0.9 t/m2 stays.
    ASSERT_FALSE(pageTwoCells(s).empty());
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
