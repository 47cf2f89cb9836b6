#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

#include "project/limit_state/project_check.h"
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
// 9.80665 / 2.3 = 161.81 and 165.65 kPa; A' = B × B. G1k 200 kN: Ed = 1.3 × 200 = 260 kN.
ProjectState clayPad(const char* combination = "ntc2018", const char* g1 = "200") {
    ProjectState st = makeState(MethodCode::TerzaghiSquare, Drainage::Undrained, {});
    RunSweep(st);
    st.LimitState.combination = combination;
    st.LimitState.action({ActionRow::PermanentStructural, ActionComponent::Vertical}) = g1;
    return st;
}

// The report's inputs with the check the project keeps for `st`, as the project runs it.
ReportInputs inputsOf(const ProjectState& st, LimitStateResult& check) {
    ReportInputs inputs = italianInputs();
    if (runProjectLimitStateCheck(st, check)) inputs.limitState = &check;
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

// The texts drawn after the new page.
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

TEST(LimitStatePage, PageOneIsDrawnAsWithoutACombination) {
    ProjectState without = clayPad("");
    const RecordingCanvas plain = document(without);
    ASSERT_TRUE(plain.ended());
    const std::vector<Op> pageOne(plain.ops.begin(), plain.ops.end() - 1);
    EXPECT_EQ(newPageOf(plain), plain.ops.end());

    for (const char* combination : {"ntc2018", "ntc2018-seismic", "ec7-da1-2"}) {
        const RecordingCanvas checked = document(clayPad(combination));
        const auto page = newPageOf(checked);
        ASSERT_NE(page, checked.ops.end()) << combination;
        // Nothing on it moves: the page number "Pagina 1 di 2" only follows what it had.
        ASSERT_EQ(page - checked.ops.begin(), static_cast<std::ptrdiff_t>(pageOne.size() + 1));
        EXPECT_TRUE(std::vector<Op>(checked.ops.begin(), page - 1) == pageOne) << combination;
        EXPECT_EQ((page - 1)->text, QStringLiteral("Pagina 1 di 2")) << combination;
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
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    for (const QString& text :
         {u("VERIFICA AGLI STATI LIMITE ULTIMI: METODO DI TERZAGHI"),
          u("COMBINAZIONE: NTC 2018 - Approccio 2 (A1+M1+R3)"),
          u("Coefficienti parziali:   γG1 = 1,3   γG2 = 1,5   γQ = 1,5   γφ' = 1   γc' = 1   "
            "γcu = 1   γR = 2,3"),
          u("Azioni caratteristiche (kN):   G1k = 200   G2k = 0   Qk = 0"),
          u("Azione di progetto:   Ed = 260,00 kN"), u("qRd = qlim × 9,80665 / γR (kPa)"),
          u("A' = B' × B (mq), B' = B − 2 eB"), u("Rd = qRd × A' (kN)"),
          u("SPAZIO RISERVATO DATI PERSONALI")})
        EXPECT_TRUE(pageTwoHas(c, text)) << text.toStdString();
    EXPECT_FALSE(pageTwoHas(c, u("Coefficiente sismico orizzontale:   kh = 0")));

    // qRd by depth then width, then Ed / Rd: 260 / (161.81 × B²); the first passing width of each
    // depth bold with an asterisk, the failing ones in brackets.
    const std::vector<Op> cells = pageTwoCells(c);
    const char* expected[] = {"161,8",  "161,8", "161,8", "165,6",  "165,6", "165,6",
                              "(1,61)", "0,71*", "0,40",  "(1,57)", "0,70*", "0,39"};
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
        const double centre = cells[i].x + tw(cells[i].text, 8, cells[i].state.bold) / 2;
        EXPECT_DOUBLE_EQ(centre, (static_cast<double>(i % 3) + 1.5) * column) << i;
    }
}

TEST(LimitStatePage, WithoutActionsOnlyTheResistance) {
    const RecordingCanvas c = document(clayPad("ntc2018", ""));
    EXPECT_TRUE(pageTwoHas(c, QString::fromUtf8("Azioni caratteristiche (kN): non assegnate, "
                                                "solo la resistenza di progetto")));
    EXPECT_FALSE(
        pageTwoHas(c, QString::fromUtf8("COEFFICIENTE DI UTILIZZO Ed / Rd - B e D in cm")));
    EXPECT_EQ(pageTwoCells(c).size(), 6u);
}

TEST(LimitStatePage, TheKinematicFactorsOnlyWhenSeismic) {
    const QString zFormula = QString::fromUtf8(
        "zq = zγ = (1 − kh / tan φ'd)^0,35 (0 se kh ≥ tan φ'd; 1 se non drenato)     "
        "zc = 1 − 0,32 kh");
    ProjectState seismic = clayPad("ntc2018-seismic");
    seismic.LimitState.text(LimitStateBox::SeismicCoefficient) = "0.1";
    const RecordingCanvas s = document(seismic);
    EXPECT_TRUE(pageTwoHas(s, zFormula));
    EXPECT_TRUE(pageTwoHas(s, QString::fromUtf8("Coefficiente sismico orizzontale:   kh = 0,1")));
    EXPECT_TRUE(pageTwoHas(
        s, QString::fromUtf8("COMBINAZIONE: NTC 2018 - SLV sismica (A1+M1+R3, azioni sismiche)")));
    // Undrained: zc = 1 − 0.32 × 0.1 scales the cohesion term only, q = 0.9 t/m2 stays.
    EXPECT_EQ(pageTwoCells(s).front().text, "156,8");

    const RecordingCanvas plain = document(clayPad());
    EXPECT_FALSE(pageTwoHas(plain, zFormula));
}

// The strip's actions and resistance are per metre of footing.
TEST(LimitStatePage, TheStripIsPerMetre) {
    ProjectState st = makeState(MethodCode::TerzaghiStrip, Drainage::Drained, {});
    RunSweep(st);
    st.LimitState.combination = "ntc2018";
    st.LimitState.action({ActionRow::Variable, ActionComponent::Vertical}) = "10";
    const RecordingCanvas c = document(st);
    for (const char* text :
         {"Azioni caratteristiche (kN/m):   G1k = 0   G2k = 0   Qk = 10",
          "Azione di progetto:   Ed = 15,00 kN/m",
          "A' = B' × 1 (mq per metro di fondazione), B' = B − 2 eB", "Rd = qRd × A' (kN/m)"})
        EXPECT_TRUE(pageTwoHas(c, QString::fromUtf8(text))) << text;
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

// Every text of page two stays within the content width, for the widest table page one allows.
TEST(LimitStatePage, TheLargestTableFitsTheWidth) {
    ProjectState st = makeState(MethodCode::BrinchHansen, Drainage::Drained,
                                {"100", "2000", "50", "50", "1000", "50"});
    st.Layers[0].LayerPhi = 40;
    RunSweep(st);
    st.LimitState.combination = "ntc2018-seismic";
    st.LimitState.text(LimitStateBox::SeismicCoefficient) = "0.1";
    st.LimitState.action({ActionRow::PermanentStructural, ActionComponent::Vertical}) = "1000";
    const RecordingCanvas c = document(st);
    EXPECT_EQ(pageTwoCells(c).size(), 2u * 13u * 6u);
    for (const Op& op : pageTwoTexts(c)) {
        EXPECT_GE(op.x, 0) << op.text.toStdString();
        EXPECT_LE(op.x + tw(op.text, op.state.fontSize, op.state.bold, op.state.italic), W)
            << op.text.toStdString();
    }
    // Everything but the footer ends above it.
    const auto footer = std::find_if(newPageOf(c), c.ops.end(), [](const Op& op) {
        return op.kind == Op::Box && op.y == 14800;
    });
    ASSERT_NE(footer, c.ops.end());
    for (auto it = newPageOf(c); it != footer; ++it) {
        const double bottom = it->kind == Op::Text  ? it->y + h(it->state.fontSize)
                              : it->kind == Op::Box ? it->y + it->v
                                                    : std::max(it->y, it->y2);
        EXPECT_LE(bottom, 14800) << it->text.toStdString();
    }
}

// Seven long custom factors and long actions: the data lines are set smaller, not past the frame.
TEST(LimitStatePage, LongFactorsAndActionsStayInsideTheWidth) {
    ProjectState st = clayPad("custom", "123456789012.5");
    st.LimitState.action({ActionRow::Variable, ActionComponent::Vertical}) = "98765432109.25";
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

TEST(LimitStatePage, ThePdfHasTwoPagesWithACombination) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "no pdfinfo";
    QTemporaryDir dir;
    for (const char* combination : {"", "ntc2018"}) {
        ProjectState st = clayPad(combination);
        const QString path = dir.filePath(QString("r%1.pdf").arg(*combination ? 2 : 1));
        QString error;
        LimitStateResult check;
        ASSERT_TRUE(writeReportPdf(path, st, inputsOf(st, check), 5, &error))
            << error.toStdString();
        EXPECT_EQ(pdfPages(path), *combination ? 2 : 1) << combination;
    }
}

}  // namespace
}  // namespace terval::test
