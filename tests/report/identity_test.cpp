/*
 * Checks who signs the report and where that shows. It covers how reportDate builds the date from
 * its fields, the right-aligned project line beside the credit, and the footer box with its
 * designer lines, placeholder and optional logo. It also checks that both appear on every page of
 * a full settled report, and then at file level: pdfinfo and pdftotext read the written PDF, and
 * withPdfAuthor is tested on a hand-built PDF.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "report/report_pdf.h"
#include "settlement_page_fixture.h"
#include "tool_output.h"

// Who signs the report and for which project: every page's heading band and reserved box, and the
// PDF's properties.
namespace terval::test {
namespace {

// Fills all four designer fields, so the footer prints both its lines.
DesignerData rossi() {
    DesignerData d;
    d.studio = "Studio Tecnico Rossi";
    d.engineer = "Ing. Niccolò Rossi";
    d.registry = "Ordine degli Ingegneri di Lodi n. 1234";
    d.address = "Via Roma 1, Lodi";
    return d;
}

std::vector<Op> textsOf(const RecordingCanvas& c) { return c.texts(); }

// The day and month are padded to two digits and the year is trimmed. An empty field, day 32 or
// month 13 gives an empty string.
TEST(ReportDate, DayMonthAndYearOrNothing) {
    struct Case {
        const char *day, *month, *year, *date;
    };
    const Case cases[] = {{"5", "3", "2024", "05/03/2024"},
                          {"31", "12", " 1999 ", "31/12/1999"},
                          {"1", "1", "", ""},
                          {"", "3", "2024", ""},
                          {"32", "1", "2024", ""},
                          {"1", "13", "2024", ""}};
    for (const Case& e : cases)
        EXPECT_EQ(reportDate(e.day, e.month, e.year), QString::fromUtf8(e.date)) << e.day;
}

TEST(Heading, CreditLineLeftProjectAndProgramRight) {
    ReportIdentity identity;
    identity.testNumber = "7";
    identity.date = "05/03/2024";
    RecordingCanvas c;
    drawCreditAndTitle(c, makeState(MethodCode::Vesic), identity);
    // The project line joins the test number, the date and the program as "Verifica n. N - Data D
    // - Terval 1.0". It is right-aligned (x = W minus its width) at y -200.
    const QString right = "Verifica n. 7 - Data 05/03/2024 - Terval 1.0";
    const auto& project = c.findText(right);
    EXPECT_DOUBLE_EQ(project.x, W - tw(right, 7, false, true));
    EXPECT_EQ(project.y, -200);
    const auto& credit = c.findText(u("Terval - capacità portante delle fondazioni superficiali"));
    EXPECT_EQ(credit.x, 0);
    // The credit must end before the project line begins, so the two never overlap.
    EXPECT_LT(tw(credit.text, 7, false, true), project.x);

    // Without a test number or a date, the program alone.
    RecordingCanvas bare;
    drawCreditAndTitle(bare, makeState(MethodCode::Vesic), ReportIdentity{});
    EXPECT_TRUE(bare.hasText("Terval 1.0"));
}

TEST(Footer, TheDesignerInTheReservedBox) {
    ReportIdentity identity;
    identity.designer = rossi();
    RecordingCanvas c;
    drawFooter(c, identity);
    const auto boxes = c.boxes();
    ASSERT_EQ(boxes.size(), 1u);  // the box keeps its size
    // The box starts at 14800 with height 550. The name line sits at 14815 in size 11; the second
    // line sits at 15100 in size 9, joins its parts with " - " and is centred on W.
    EXPECT_EQ(boxes[0].y, 14800);
    EXPECT_EQ(boxes[0].w, W);
    EXPECT_EQ(boxes[0].v, 550);
    const auto texts = textsOf(c);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Studio Tecnico Rossi");
    EXPECT_EQ(texts[0].y, 14815);
    EXPECT_EQ(texts[0].state.fontSize, 11);
    const QString second =
        u("Ing. Niccolò Rossi - Ordine degli Ingegneri di Lodi n. 1234 - Via "
          "Roma 1, Lodi");
    EXPECT_EQ(texts[1].text, second);
    EXPECT_EQ(texts[1].y, 15100);
    EXPECT_EQ(texts[1].state.fontSize, 9);
    EXPECT_DOUBLE_EQ(texts[1].x, (W - tw(second, 9, true, true)) / 2);
}

// An empty field prints nothing, not even its separator; the placeholder only without any data.
TEST(Footer, EmptyFieldsPrintNothing) {
    struct Case {
        DesignerData data;
        QStringList texts;
    };
    DesignerData engineer;
    engineer.engineer = "Ing. Anna Bianchi";
    DesignerData registryAndAddress;
    registryAndAddress.registry = "Albo n. 5";
    registryAndAddress.address = "Lodi";
    // The placeholder appears twice, once in place of each line, only when every designer field is
    // empty.
    const Case cases[] = {
        {engineer, {"Ing. Anna Bianchi"}},
        {registryAndAddress, {"Albo n. 5", "Lodi"}},
        {DesignerData{}, {"SPAZIO RISERVATO DATI PERSONALI", "SPAZIO RISERVATO DATI PERSONALI"}}};
    for (const Case& e : cases) {
        ReportIdentity identity;
        identity.designer = e.data;
        RecordingCanvas c;
        drawFooter(c, identity);
        QStringList texts;
        for (const auto& op : c.texts()) texts << op.text;
        EXPECT_EQ(texts, e.texts);
    }
}

TEST(Footer, TheLogoAtTheLeftTheTextsBesideIt) {
    ReportIdentity identity;
    identity.designer.engineer = "Ing. Anna Bianchi";
    // A 200 by 100 image is scaled to height 450 at (50, 14850). Keeping its 2:1 ratio gives width
    // 900, so the logo ends at x 950.
    identity.logo = QImage(200, 100, QImage::Format_RGB32);
    RecordingCanvas c;
    drawFooter(c, identity);
    ASSERT_EQ(c.ops.size(), 3u);  // box, logo, name
    const Op& logo = c.ops[1];
    EXPECT_EQ(logo.kind, Op::Image);
    EXPECT_EQ(logo.x, 50);
    EXPECT_EQ(logo.y, 14850);
    EXPECT_EQ(logo.v, 450);
    EXPECT_EQ(logo.w, 900);  // its proportions kept
    const Op& name = c.ops[2];
    // The name is centred in the space right of the logo, from 950 to W.
    EXPECT_DOUBLE_EQ(name.x, 950 + (W - 950 - tw(name.text, 11, true, true)) / 2);
}

// Every page of a report with the check and the settlements carries the designer, the project's
// date and test number and the program.
TEST(Identity, OnEveryPage) {
    Settled s("ntc2018");
    s.inputs.identity.designer = rossi();
    s.inputs.identity.date = "05/03/2024";
    s.inputs.identity.testNumber = "12";
    const RecordingCanvas c = s.draw();
    // Ops before the first NewPage belong to page 0, and each NewPage starts the next page.
    std::vector<std::vector<Op>> pages(1);
    for (const Op& op : c.ops) {
        if (op.kind == Op::NewPage)
            pages.emplace_back();
        else
            pages.back().push_back(op);
    }
    ASSERT_GE(pages.size(), 4u);
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        QStringList texts;
        for (const Op& op : pages[p])
            if (op.kind == Op::Text) texts << op.text;
        EXPECT_TRUE(texts.contains("Verifica n. 12 - Data 05/03/2024 - Terval 1.0"));
        EXPECT_TRUE(texts.contains("Studio Tecnico Rossi"));
        EXPECT_FALSE(texts.contains("SPAZIO RISERVATO DATI PERSONALI"));
    }
}

using test::toolOutput;

// pdfinfo reads Title (the site), Creator (the program) and Author (the designer), and pdftotext
// every page's heading and reserved box.
TEST(ReportPdfProperties, TitleCreatorAuthor) {
    // Skipped where pdfinfo is not installed; pdftotext is assumed present alongside it.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "no pdfinfo";
    Settled s("ntc2018");
    s.inputs.site = "Capannone (lotto 2)";
    s.inputs.identity.designer = rossi();
    s.inputs.identity.date = "05/03/2024";
    s.inputs.identity.testNumber = "12";
    QTemporaryDir dir;
    const QString path = dir.filePath("r.pdf");
    QString error;
    ASSERT_TRUE(writeReportPdf(path, s.st, s.inputs, 5, &error)) << error.toStdString();
    const QString info = toolOutput("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +Capannone \\(lotto 2\\)\n")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Creator: +Terval 1.0\n")));
    EXPECT_TRUE(info.contains(QRegularExpression(u("Author: +Ing. Niccolò Rossi\n"))));
    EXPECT_FALSE(toolOutput("pdfinfo", {"-meta", path}).contains("Syntax Error"));
    // pdftotext ends each page with a form feed, so the last piece after the final one is not a
    // page and the loop stops before it.
    const QStringList pages = toolOutput("pdftotext", {"-layout", path, "-"}).split('\f');
    ASSERT_GE(pages.size(), 4);
    for (int p = 0; p + 1 < pages.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(pages[p].contains(u("Ing. Niccolò Rossi")));
        EXPECT_TRUE(pages[p].contains("Verifica n. 12 - Data 05/03/2024 - Terval 1.0"));
        EXPECT_FALSE(pages[p].contains("SPAZIO RISERVATO DATI PERSONALI"));
    }

    // Without a site or a designer: the document's name, and no Author.
    ReportInputs bare = s.inputs;
    bare.site.clear();
    bare.identity.designer = {};
    // Without a site the Title falls back to "Report Terval", and with no designer no Author entry
    // is written.
    ASSERT_TRUE(writeReportPdf(path, s.st, bare, 5, &error));
    const QString plain = toolOutput("pdfinfo", {path});
    EXPECT_TRUE(plain.contains(QRegularExpression("Title: +Report Terval\n")));
    EXPECT_FALSE(plain.contains("Author:"));
}

// The entry moves every object after it: each xref offset still points at its object.
TEST(ReportPdfProperties, AuthorKeepsTheCrossReferences) {
    // A minimal PDF whose xref entries (9 and 41) and startxref (62) match the real offsets, as
    // the two asserts confirm.
    const QByteArray pdf =
        "%PDF-1.4\n1 0 obj\n<<\n/Title (x)\n>>\nendobj\n2 0 obj\n<<\n>>\nendobj\n"
        "xref\n0 3\n0000000000 65535 f \n0000000009 00000 n \n"
        "0000000041 00000 n \ntrailer\n<<\n/Size 3\n/Info 1 0 R\n>>\nstartxref\n"
        "62 \n%%EOF\n";
    ASSERT_EQ(pdf.indexOf("2 0 obj"), 41);
    ASSERT_EQ(pdf.indexOf("xref"), 62);
    const QByteArray signed_ = withPdfAuthor(pdf, "Ab");
    const QByteArray entry = "/Author <FEFF00410062>\n";
    // The entry goes in right after "<<\n" of object 1: 9 + 8 for "1 0 obj\n" + 3 = 20. At 23
    // bytes it moves object 2 from 41 to 64 and the xref from 62 to 85, while object 1's offset of
    // 9 stays as it is.
    EXPECT_EQ(signed_.indexOf(entry), 20);
    EXPECT_EQ(signed_.indexOf("2 0 obj"), 41 + entry.size());
    EXPECT_TRUE(signed_.contains("0000000009 00000 n \n0000000064 00000 n \n"));
    EXPECT_TRUE(signed_.contains("startxref\n85\n%%EOF\n"));
    // An empty author or input that is not a PDF comes back unchanged.
    EXPECT_EQ(withPdfAuthor(pdf, QString()), pdf);
    EXPECT_EQ(withPdfAuthor("not a pdf", "Ab"), QByteArray("not a pdf"));
}

}  // namespace
}  // namespace terval::test
