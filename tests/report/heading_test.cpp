/*
 * Checks how the report's heading is drawn, using a RecordingCanvas that logs each draw call with
 * its position and text state. It covers the title band for every calculation method, the credit
 * line above that band, and the site block: the client rows, the safety factor, the water table
 * and the layer table. Each test builds a ProjectState with makeState and draws into a fresh
 * canvas, or clears c.ops before drawing again. It then reads back texts, boxes and lines and
 * compares their coordinates with values worked out from W, tw and h.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "report/report_page.h"
#include "report_fixture.h"

namespace terval::test {
namespace {

// Pairs a method with its expected title exactly as drawn, padding spaces included, because the
// test looks the string up verbatim.
struct TitleCase {
    MethodCode method;
    const char* title;
};
// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const TitleCase& c, std::ostream* os) { *os << methodName(c.method); }

class TitleTest : public ::testing::TestWithParam<TitleCase> {};

// Every title, padded or not, is expected at x = (W - bh) / 2, where bh is the width of the
// unpadded Brinch Hansen title. The padded titles therefore share one x and are not centred on
// their own widths. y centres a 13-point line in the 350-high band.
TEST_P(TitleTest, EveryTitleIsPlacedByTheBrinchHansenWidth) {
    ProjectState st = makeState(GetParam().method);
    RecordingCanvas c;
    // An empty ReportIdentity carries no test number, date or designer, so only the title band
    // matters here.
    drawCreditAndTitle(c, st, ReportIdentity{});

    const auto& title = c.findText(GetParam().title);
    const double bh = tw("CALCOLO CAPACITA' PORTANTE: METODO DI BRINCH HANSEN", 13, true, true);
    EXPECT_DOUBLE_EQ(title.x, (W - bh) / 2);
    EXPECT_DOUBLE_EQ(title.y, (350 - h(13)) / 2);
    EXPECT_EQ(title.state.textColor, kBlue);
    EXPECT_TRUE(title.state.bold);
    EXPECT_TRUE(title.state.italic);
    EXPECT_EQ(title.state.fontSize, 13);
    // The title is blue, so the canvas must be set back to black; otherwise later text on the page
    // would inherit the blue.
    EXPECT_EQ(c.state().textColor, kBlack);  // back to black afterwards

    // Exactly one box is drawn: the full-width band from y 0 to 350 that frames the title.
    const auto boxes = c.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x, 0);
    EXPECT_EQ(boxes[0].y, 0);
    EXPECT_EQ(boxes[0].w, W);
    EXPECT_EQ(boxes[0].v, 350);
}

// The three Terzaghi shapes share one title, so the method code alone does not pick the text.
INSTANTIATE_TEST_SUITE_P(
    Methods, TitleTest,
    ::testing::Values(
        TitleCase{MethodCode::TerzaghiStrip, "   CALCOLO CAPACITA' PORTANTE: METODO DI TERZAGHI  "},
        TitleCase{MethodCode::TerzaghiSquare,
                  "   CALCOLO CAPACITA' PORTANTE: METODO DI TERZAGHI  "},
        TitleCase{MethodCode::TerzaghiCircular,
                  "   CALCOLO CAPACITA' PORTANTE: METODO DI TERZAGHI  "},
        TitleCase{MethodCode::Meyerhof, "   CALCOLO CAPACITA' PORTANTE: METODO DI MEYERHOF  "},
        TitleCase{MethodCode::BrinchHansen, "CALCOLO CAPACITA' PORTANTE: METODO DI BRINCH HANSEN"},
        TitleCase{MethodCode::Vesic, "    CALCOLO CAPACITA' PORTANTE: METODO DI VESIC    "}));

// The credit is the first text drawn. Its top is no higher than -250 and its bottom (y plus line
// height) no lower than 0, so it stays above the title band that starts at y 0.
TEST(CreditLine, StaysInTheTopBandAndNamesNoMaker) {
    RecordingCanvas c;
    drawCreditAndTitle(c, makeState(MethodCode::Vesic), ReportIdentity{});
    const auto credit = c.texts().front();
    EXPECT_EQ(credit.text,
              QString::fromUtf8("Terval - capacità portante delle fondazioni superficiali"));
    EXPECT_GE(credit.y, -250);
    EXPECT_LE(credit.y + h(credit.state.fontSize), 0);
}

// Each test edits st and in before calling draw(), which reads the members as they stand at that
// moment.
class SiteBlockTest : public ::testing::Test {
  protected:
    void draw() { drawSiteBlock(c, st, in); }
    ProjectState st = makeState(MethodCode::TerzaghiStrip);
    ReportInputs in = italianInputs();
    RecordingCanvas c;
};

TEST_F(SiteBlockTest, FrameAndSiteRows) {
    in.client = "Rossi S.p.A.";
    in.site = "Capannone";
    in.locality = "Lodi";
    draw();

    // Four boxes are expected: the outer frame (y 400, height 2400, so down to 2800), then one
    // value frame per site row.
    const auto boxes = c.boxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].y, 400);
    EXPECT_EQ(boxes[0].v, 2400);
    const auto lines = c.lines();
    // The rule at y 700 spans the full width and separates the heading from the rows. The vertical
    // rule at W / 2 runs down to 2800 and splits the site rows from the layer table.
    EXPECT_EQ(lines[0].y, 700);
    EXPECT_EQ(lines[0].x2, W);
    EXPECT_EQ(lines[1].x, W / 2);
    EXPECT_EQ(lines[1].y2, 2800);

    const auto& heading = c.findText("GENERALITA' CANTIERE");
    // The heading is centred in the left half of the page, width W / 2, not across the whole page.
    EXPECT_DOUBLE_EQ(heading.x, (W / 2 - tw("GENERALITA' CANTIERE", 10, true, true)) / 2);
    EXPECT_DOUBLE_EQ(heading.y, (1100 - h(10)) / 2);

    struct Row {
        double y;
        const char* label;
        QString text;
    };
    // Rows sit 400 apart at y 1100, 1500 and 1900. Label and value are drawn h(10) above the row
    // y, and the value box starts 280 above it with height 300. For the first row that box spans
    // 820 to 1120.
    const Row rows[] = {{1100, "Committente", in.client},
                        {1500, "Cantiere", in.site},
                        {1900, "Località", in.locality}};
    for (int i = 0; i < 3; ++i) {
        const auto& label = c.findText(QString::fromUtf8(rows[i].label));
        EXPECT_EQ(label.x, 100);
        EXPECT_EQ(label.y, rows[i].y - h(10));
        EXPECT_FALSE(label.state.bold || label.state.italic);
        const auto& text = c.findText(rows[i].text);
        EXPECT_EQ(text.x, 1350);
        EXPECT_EQ(text.y, rows[i].y - h(10));
        EXPECT_TRUE(text.state.italic && !text.state.bold);
        // The index is offset by one because boxes[0] is the outer frame.
        EXPECT_EQ(boxes[i + 1].x, 1300);
        EXPECT_EQ(boxes[i + 1].y, rows[i].y - 280);
        EXPECT_EQ(boxes[i + 1].w, 3900);
        EXPECT_EQ(boxes[i + 1].v, 300);
    }
}

// SafetyFactorX10 holds ten times the factor: 30 prints "3" and 25 prints "2,5", with a decimal
// comma and no trailing ",0". Both strings are expected at the x computed from the "3" text, so
// the longer one is not recentred.
TEST_F(SiteBlockTest, SafetyFactorInShortestForm) {
    const double x = (W / 2 - tw("Fattore di sicurezza (F): 3", 10, true, true)) / 2;
    for (auto [x10, text] : {std::pair{30.0, "Fattore di sicurezza (F): 3"},
                             std::pair{25.0, "Fattore di sicurezza (F): 2,5"}}) {
        st.SafetyFactorX10 = x10;
        // The canvas is cleared so that findText cannot match the text left over from the previous
        // pass.
        c.ops.clear();
        draw();
        const auto& fs = c.findText(text);
        EXPECT_DOUBLE_EQ(fs.x, x);
        EXPECT_DOUBLE_EQ(fs.y, 2020 + h(10) / 2);
        EXPECT_TRUE(fs.state.bold && fs.state.italic);
    }
}

TEST_F(SiteBlockTest, WaterTableAbsentOrAtItsDepth) {
    // Both the ASSENTE text and the depth text are expected at the x computed from the ASSENTE
    // text, 2400 plus half a line height down.
    const double x = (W / 2 - tw("Falda acquifera (cm dal p.c.): ASSENTE", 10)) / 2;
    draw();
    const auto& absent = c.findText("Falda acquifera (cm dal p.c.): ASSENTE");
    EXPECT_DOUBLE_EQ(absent.x, x);
    EXPECT_DOUBLE_EQ(absent.y, 2400 + h(10) / 2);
    EXPECT_TRUE(absent.state.bold && absent.state.italic);

    st.Selections.waterTablePresent = true;
    // A depth of 1.5 prints as 150, that is, the stored value times 100.
    st.WaterDepth = 1.5;
    c.ops.clear();
    draw();
    EXPECT_DOUBLE_EQ(c.findText("Falda acquifera (cm dal p.c.): 150").x, x);
}

TEST_F(SiteBlockTest, LayerTableRulesAndHeadings) {
    draw();
    // The layer table starts at c0 = W / 2 + 200 and has six equal columns of width cw. Lines left
    // of c0 are skipped so that the frame rules are not counted.
    const double c0 = W / 2 + 200, cw = (W / 2 - 200) / 6;
    std::vector<RecordingCanvas::Op> horizontal, vertical;
    for (const auto& l : c.lines()) {
        if (l.x < c0) continue;
        (l.y == l.y2 ? horizontal : vertical).push_back(l);
    }
    // There are eleven horizontal rules from 990 to 2740, which is 10 gaps of 175 each, the same
    // 175 row pitch used in TenLayersFillEveryBand.
    ASSERT_EQ(horizontal.size(), 11u);
    EXPECT_EQ(horizontal.front().y, 990);
    EXPECT_EQ(horizontal.back().y, 2740);
    EXPECT_EQ(horizontal.back().x2, W);
    // There are seven vertical rules, the last at the right edge W, running from 710 to 2745.
    ASSERT_EQ(vertical.size(), 7u);
    EXPECT_DOUBLE_EQ(vertical.back().x, W);
    EXPECT_EQ(vertical.front().y, 710);
    EXPECT_EQ(vertical.front().y2, 2745);

    // Column headings are centred on c0 + (k + 0.5) * cw, with their y half a line below 630.
    const double y = 630 + h(8) / 2;
    EXPECT_DOUBLE_EQ(c.findText("STRATO").x, c0 + 0.5 * cw - tw("STRATO", 8) / 2);
    EXPECT_DOUBLE_EQ(c.findText("da cm").x, c0 + 1.5 * cw - tw("da cm", 8) / 2);
    EXPECT_DOUBLE_EQ(c.findText("a cm").y, y);
    // The C' heading is centred by the width of "Cu (t/mq)", so both drainage variants sit at the
    // same x.
    EXPECT_DOUBLE_EQ(c.findText("C' (t/mq)").x, c0 + 3.5 * cw - tw("Cu (t/mq)", 8) / 2);
    // The Greek letter is a separate text in Arial, centred as though the heading read "o (°)".
    // Its suffix " (°)" is placed from W / 2 + 240, which is 40 right of c0.
    const auto& phi = c.findText("φ ");
    EXPECT_DOUBLE_EQ(phi.x, c0 + 4.5 * cw - tw("o (°)", 8) / 2);
    EXPECT_DOUBLE_EQ(phi.y, y);
    EXPECT_EQ(phi.state.fontName, "Arial");
    EXPECT_DOUBLE_EQ(c.findText(" (°)").x, W / 2 + 240 + 4.5 * cw - tw("(°)", 8) / 2);
    EXPECT_DOUBLE_EQ(c.findText("γ").x, c0 + 5.5 * cw - tw("y (t/mc)", 8) / 2);
    EXPECT_DOUBLE_EQ(c.findText(" (t/mc)").x, W / 2 + 240 + 5.5 * cw - tw("(t/mc)", 8) / 2);

    // Switching to an undrained check replaces the C' heading with Cu at the same position.
    st.Selections.check = Drainage::Undrained;
    c.ops.clear();
    draw();
    EXPECT_DOUBLE_EQ(c.findText("Cu (t/mq)").x, c0 + 3.5 * cw - tw("Cu (t/mq)", 8) / 2);
    EXPECT_FALSE(c.hasText("C' (t/mq)"));
}

// A layer with an empty bottom depth prints "indefinito" in that column.
TEST_F(SiteBlockTest, OneLayerReadsIndefinito) {
    in.layers[0] = {"0", "", "1,5", "28", "1,9"};
    draw();
    // The row's texts sit at y 995, except the top depth, which is drawn at 1000 and so is not
    // among the five.
    const auto row = textsAt(c, 995);
    ASSERT_EQ(row.size(), 5u);
    // The layer number is padded with spaces but centred by the width of the bare number. Columns
    // are centred at W / 2 plus 580, 1450, 2350, 3150, 4050 and 4950.
    EXPECT_EQ(row[0].text, " 1 ");
    EXPECT_DOUBLE_EQ(row[0].x, W / 2 + 580 - tw("1", 7) / 2);
    EXPECT_EQ(row[0].state.fontSize, 7);
    EXPECT_EQ(row[1].text, "indefinito");
    EXPECT_DOUBLE_EQ(row[1].x, W / 2 + 2350 - tw("indefinito", 7) / 2);
    EXPECT_EQ(row[2].text, "1,5");
    EXPECT_DOUBLE_EQ(row[2].x, W / 2 + 3150 - tw("1,5", 7) / 2);
    EXPECT_DOUBLE_EQ(row[3].x, W / 2 + 4050 - tw("28", 7) / 2);
    EXPECT_DOUBLE_EQ(row[4].x, W / 2 + 4950 - tw("1,9", 7) / 2);
    const auto& top = c.findText("0");
    EXPECT_EQ(top.y, 1000);  // the "da cm" column sits 5 twips lower
    EXPECT_DOUBLE_EQ(top.x, W / 2 + 1450 - tw("0", 7) / 2);
    // y 1170 is 995 + 175, the second row's position, and it must stay empty.
    EXPECT_TRUE(textsAt(c, 1170).empty());
}

TEST_F(SiteBlockTest, TenLayersFillEveryBand) {
    st.LayerCount = 10;
    for (int i = 0; i < 10; ++i) {
        const QString top = QString::number(i * 100), bottom = QString::number(i * 100 + 100);
        in.layers[i] = {top, bottom, "2", "30", "1,8"};
    }
    draw();
    // Row r sits at 820 + 175r, from 995 for the first layer to 2570 for the tenth.
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(textsAt(c, 820 + 175 * r).size(), 5u) << r;
    const auto last = textsAt(c, 820 + 175 * 10);
    EXPECT_EQ(last[0].text, " 10 ");
    EXPECT_DOUBLE_EQ(last[0].x, W / 2 + 580 - tw("10", 7) / 2);
    EXPECT_EQ(last[1].text, "indefinito");  // whatever its box holds
    // The ninth row's bottom column shows in.layers[8]'s bottom value, 8 * 100 + 100 = 900.
    EXPECT_EQ(textsAt(c, 820 + 175 * 9)[1].text, "900");
}

}  // namespace
}  // namespace terval::test
