/*
 * Tests that `writeProjectFile` turns a `ProjectFileContent` into the project file's bytes, and
 * that `readProjectFile` turns such bytes back into a `ProjectFileReading`, using the locale given
 * to each. The file has 18 box lines, a layer-count line (19), a drainage-code line (20), a layer
 * block whose shape depends on that code, and an optional `[terval]` block of key=value options.
 * The writer yields no value when a number cannot be written. The reader yields no value for a
 * file it refuses whole, and otherwise sets `failed` while keeping what it could read. Its second
 * argument carries a layer count and a drainage text that decide the layer block when the file's
 * own values are unusable or missing.
 */
#include "io/project_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "common/number_text.h"
#include "example_file.h"
#include "locales.h"

namespace terval {
namespace {

using test::kItalian;
// The point-decimal locale, set against the test header's `kItalian` comma-decimal one so that
// every number test runs under both separators.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

using test::kExampleFile;

// Content that `WritesTheExampleFileByteForByte` shows writes exactly `kExampleFile` in Italian;
// the other tests start from it and change one thing each.
ProjectFileContent exampleContent() {
    ProjectFileContent c;
    c.boxTexts = {"Impresa Bianchi",
                  "Capannone",
                  QString::fromUtf8("Località Prati"),
                  "",
                  "100",
                  "300",
                  "50",
                  "500",
                  "50",
                  "200",
                  "50",
                  "3",
                  "",
                  "",
                  "",
                  "",
                  "",
                  ""};
    // Two layers of drainage code 1, which is drained, so the block holds four lines per layer.
    c.layerCount = 2;
    c.drainageText = "1";
    c.layers[0] = {3, 0.5, 30, 1.85};
    // An unbounded bottom is written as 100000000000.
    c.layers[1] = {kUnbounded, 0, 35, 2};
    c.layers[2] = {7, 7, 7, 7};  // beyond the count: never written
    return c;
}

// The example file up to its layer count, which every project shares whatever its layers.
QByteArray exampleHead() { return kExampleFile.left(kExampleFile.indexOf(" 2 \r\n1\r\n")); }

QStringList texts(const std::vector<LayerRowTexts>& rows) {
    QStringList out;
    for (const LayerRowTexts& r : rows) {
        for (const auto& t : {r.bottom, r.cohesion, r.phi, r.gamma}) out << t.value_or("<none>");
    }
    return out;
}

// Compares the optional result with the bytes directly, so an empty result also fails.
TEST(ProjectFileWriter, WritesTheExampleFileByteForByte) {
    EXPECT_EQ(writeProjectFile(exampleContent(), kItalian), kExampleFile);
}

// The lines hold cu, as the older program's cohesion of an undrained file; c' and phi' are not
// among them.
TEST(ProjectFileWriter, UndrainedWritesThreeLinesPerLayerWithoutTheAngle) {
    // Values go out a hundred times over as whole numbers. For example 2.5 becomes " 250 " and 1.9
    // becomes " 190 ", while cu 0.125 becomes " 12,5 " in Italian because 12.5 is not whole.
    ProjectFileContent c = exampleContent();
    c.drainageText = "2";
    c.layerCount = 3;
    c.layers[0] = {2.5, 0.5, 24, 1.9, 1.25};
    c.layers[1] = {4, 0.75, 26, 2.05, 0.125};
    c.layers[2] = {kUnbounded, 0, 28, 2, 3};
    // The fifth member of each layer is cu; the second (c') and third (phi') members appear
    // nowhere in the expected bytes.
    const QByteArray expected = exampleHead() +
                                " 3 \r\n2\r\n"
                                " 250 \r\n 125 \r\n 190 \r\n"
                                " 400 \r\n 12,5 \r\n 205 \r\n"
                                " 100000000000 \r\n 300 \r\n 200 \r\n";
    EXPECT_EQ(writeProjectFile(c, kItalian).value().toStdString(), expected.toStdString());
}

TEST(ProjectFileWriter, WritesNoLayerBlockForAnUnknownDrainageCode) {
    ProjectFileContent c = exampleContent();
    c.drainageText = "3";
    // Code 3 is neither drained nor undrained, so the file ends right after the count and code
    // lines.
    const QByteArray expected = exampleHead() + " 2 \r\n3\r\n";
    EXPECT_EQ(writeProjectFile(c, kItalian).value().toStdString(), expected.toStdString());
}

// A line break inside a box becomes blanks so the field stays on one line: CRLF turns into two
// spaces and a bare LF into one, giving "riga  due fine".
TEST(ProjectFileWriter, KeepsOneLinePerFieldAndNegativesTakeTheBlank) {
    ProjectFileContent c = exampleContent();
    c.boxTexts[0] = "riga\r\ndue\nfine";
    c.layers[0].LayerCohesion = -0.5;
    QByteArray expected = kExampleFile;
    expected.replace("Impresa Bianchi\r\n", "riga  due fine\r\n");
    // A positive number is framed by blanks, as in " 50 ", while a negative one puts its sign
    // where the leading blank was: -0.5 gives "-50 ".
    expected.replace(" 300 \r\n 50 \r\n", " 300 \r\n-50 \r\n");
    // Written in English, yet only the two changes differ from the Italian example, since every
    // value there is whole once multiplied.
    EXPECT_EQ(writeProjectFile(c, kEnglish).value().toStdString(), expected.toStdString());
}

TEST(ProjectFileWriter, RefusesAValueThatIsNotFiniteTimesAHundred) {
    ProjectFileContent c = exampleContent();
    // 1e307 times a hundred is 1e309, which is beyond double range and becomes infinite, so the
    // writer returns no value.
    c.layers[1].LayerGamma = 1e307;  // finite, but not a hundred times over
    EXPECT_FALSE(writeProjectFile(c, kItalian).has_value());
    c.layers[1].LayerGamma = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(writeProjectFile(c, kItalian).has_value());
}

TEST(ProjectFileReader, ReadsTheExampleFile) {
    // The bottom comes back as the file's own number ("300" for a bottom of 3), while cohesion,
    // phi and gamma come back divided by a hundred and formatted in the locale ("0,5", "30",
    // "1,85").
    const ProjectFileReading r = readProjectFile(kExampleFile, {0, "1"}, kItalian).value();
    EXPECT_FALSE(r.failed);
    const ProjectFileContent c = exampleContent();
    for (int i = 0; i < kProjectBoxCount; ++i) EXPECT_EQ(r.boxTexts[i], c.boxTexts[i]) << i;
    EXPECT_EQ(r.layerCount, 2);
    EXPECT_EQ(r.drainageText, "1");
    EXPECT_EQ(r.drainage, DrainageCode::Drained);
    EXPECT_EQ(texts(r.rows),
              QStringList({"300", "0,5", "30", "1,85", "100000000000", "0", "35", "2"}));
}

TEST(ProjectFileReader, AcceptsEveryLineEndAndDropsTheBlanksAroundFields) {
    // The same file with LF endings, then with CR endings, then with blanks and tabs around one
    // box and a trailing 0x1A byte; all three must read alike.
    QByteArray lf = kExampleFile;
    lf.replace("\r\n", "\n");
    QByteArray cr = kExampleFile;
    cr.replace("\r\n", "\r");
    QByteArray loose = kExampleFile;
    loose.replace("Capannone", " \t Capannone  ");
    loose.append('\x1A');  // the older editors' end of file
    for (const QByteArray& bytes : {lf, cr, loose}) {
        const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, kItalian).value();
        EXPECT_FALSE(r.failed);
        EXPECT_EQ(r.boxTexts[1], "Capannone");
        EXPECT_EQ(texts(r.rows).last(), "2");
    }
}

TEST(ProjectFileReader, ReadsEachLineAsOneWholeField) {
    QByteArray bytes = kExampleFile;
    bytes.replace("Capannone", "Capannone, lotto \"B\"");
    // Replaces the seventh box ("50", followed by "500") with a text holding a comma, to show a
    // line is not split into several fields.
    bytes.replace("\r\n50\r\n500\r\n", "\r\n12,5\r\n500\r\n");
    const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, kItalian).value();
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.boxTexts[1], "Capannone, lotto \"B\"");
    EXPECT_EQ(r.boxTexts[6], "12,5");
    EXPECT_EQ(r.boxTexts[7], "500");
}

TEST(ProjectFileReader, ReadsTheOlderProgramsAccentedTexts) {
    QByteArray bytes = kExampleFile;
    // Bytes that are not valid UTF-8 are read as Windows-1252, where 0x80 is the euro sign; the
    // test expects exactly these characters.
    bytes.replace("Impresa Bianchi", "Societ\xE0 Edile Per\xF9 \x80");
    const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, kItalian).value();
    EXPECT_EQ(r.boxTexts[0], QString::fromUtf8("Società Edile Perù €"));
    EXPECT_EQ(r.boxTexts[2], QString::fromUtf8("Località Prati"));
}

// A text editor of today marks a file it saved as UTF-8 with a byte-order mark: it is no part of
// the client's name, and the texts after it read as UTF-8 (as Windows-1252 when they are not).
TEST(ProjectFileReader, SkipsAUtf8ByteOrderMark) {
    const QByteArray mark = "\xEF\xBB\xBF";
    QByteArray utf8 = kExampleFile;
    // Re-encodes "Località" as UTF-8, so that both a Windows-1252 body and a UTF-8 body are
    // checked after the mark.
    utf8.replace("Localit\xE0", "Localit\xC3\xA0");
    for (const QByteArray& bytes : {mark + kExampleFile, mark + utf8}) {
        const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, kItalian).value();
        EXPECT_FALSE(r.failed);
        EXPECT_EQ(r.boxTexts[0], "Impresa Bianchi");
        EXPECT_EQ(r.boxTexts[2], QString::fromUtf8("Località Prati"));
        EXPECT_EQ(r.rows.size(), 2u);
    }
}

// Found by the fuzzer: a client's name that begins with the mark's three characters in
// Windows-1252 lost them on the next open.
TEST(ProjectFileReader, AClientNameThatLooksLikeTheMarkIsKeptWhole) {
    ProjectFileContent c = exampleContent();
    // These three characters are EF BB BF in Windows-1252, the same bytes as the UTF-8 mark.
    c.boxTexts[0] = QString::fromUtf8("ï»¿Prova");
    const QByteArray bytes = writeProjectFile(c, kItalian).value();
    // The writer puts a blank before the first box, so the file does not begin with the mark
    // bytes. The reader then keeps them as part of the name.
    EXPECT_TRUE(bytes.startsWith(" \xEF\xBB\xBFProva\r\n"));
    EXPECT_EQ(readProjectFile(bytes, {0, "1"}, kItalian).value().boxTexts[0], c.boxTexts[0]);
}

TEST(ProjectFileReader, UndrainedReadsThreeFieldsPerRow) {
    ProjectFileContent c = exampleContent();
    c.drainageText = "2";
    c.layers[0] = {2.5, 0.5, 24, 1.9, 1.25};
    const QByteArray bytes = writeProjectFile(c, kEnglish).value();
    const ProjectFileReading r = readProjectFile(bytes, {4, "1"}, kEnglish).value();
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.drainage, DrainageCode::Undrained);
    EXPECT_EQ(texts(r.rows),
              QStringList({"250", "1.25", "<none>", "1.9", "100000000000", "0", "<none>", "2"}));
}

TEST(ProjectFileReader, AnUnknownDrainageCodeSkipsTheLayerBlockWithoutFailing) {
    QByteArray bytes = kExampleFile;
    // Code 7 gives `DrainageCode::None`: there are no rows, and this is not a failure.
    bytes.replace(" 2 \r\n1\r\n", " 2 \r\n7\r\n");
    const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, kItalian).value();
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.drainage, DrainageCode::None);
    EXPECT_TRUE(r.rows.empty());
}

// A layer count that names no item of the list fails and leaves the list's count in force,
// which decides how many rows are read.
TEST(ProjectFileReader, ALayerCountThatIsNoItemFailsAndKeepsTheShownCount) {
    // Zero and 11 lie outside the list, "2,5" is not whole, and "due" and an empty line are not
    // numbers; each one fails. The shown count of 1 then reads just the first four-line row.
    for (const char* count : {" 0 ", " 11 ", " 2,5 ", "due", ""}) {
        QByteArray bytes = kExampleFile;
        bytes.replace(" 2 \r\n1\r\n", QByteArray(count) + "\r\n1\r\n");
        const ProjectFileReading r = readProjectFile(bytes, {1, "1"}, kItalian).value();
        EXPECT_TRUE(r.failed) << count;
        EXPECT_FALSE(r.layerCount.has_value()) << count;
        EXPECT_EQ(texts(r.rows), QStringList({"300", "0,5", "30", "1,85"})) << count;
    }
}

// A file travels between systems: its numbers never carry thousands separators, so a point or a
// comma is the decimal separator of whichever system wrote it, and the value stays the same.
TEST(ProjectFileReader, NumberFieldsReadTheSameOnEverySystem) {
    const struct {
        const char* field;
        const char* italian;
        const char* english;
    } cases[] = {
        {" 12,5 ", "0,125", "0.125"},     // an Italian system's cohesion of 0.125 t/m2
        {" 12.5 ", "0,125", "0.125"},     // an English system's
        {" 1.000 ", "0,01", "0.01"},      // a point is never a thousands separator here
        {" -50 ", "-0,5", "-0.5"},        // refused by the box, not by the file
        {" 1.000,5 ", nullptr, nullptr},  // two separators: no number
        {" 1e3 ", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        QByteArray bytes = kExampleFile;
        // Replaces the first layer's cohesion line, which is the first " 50 " line in the file.
        bytes.replace("\r\n 50 \r\n", QByteArray("\r\n") + c.field + "\r\n");
        for (const auto& [locale, expected] :
             {std::pair{kItalian, c.italian}, std::pair{kEnglish, c.english}}) {
            // " 1.000 " reads as 1.0 in both locales and divides to 0.01. "1.000,5" has two
            // separators and "1e3" an exponent, so both set `failed` and leave cohesion unread.
            const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, locale).value();
            EXPECT_EQ(r.failed, expected == nullptr) << c.field;
            EXPECT_EQ(r.rows[0].cohesion.value_or("<none>").toStdString(),
                      expected ? expected : "<none>")
                << c.field << " " << locale.name().toStdString();
        }
    }
}

// The item of the layer-count list is the one whose text is the number on line 19.
TEST(ProjectFileReader, TheLayerCountIsTheNumberOnItsLine) {
    const struct {
        const char* field;
        int count;
    } cases[] = {{" 3 ", 3}, {"10", 10}, {" 1.0 ", 1}, {" 2,0 ", 2}, {"03", 3}};
    for (const auto& c : cases) {
        QByteArray bytes = kExampleFile;
        bytes.replace(" 2 \r\n1\r\n", QByteArray(c.field) + "\r\n1\r\n");
        for (const QLocale& locale : {kItalian, kEnglish}) {
            const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, locale).value();
            EXPECT_EQ(r.layerCount, c.count) << c.field << " " << locale.name().toStdString();
            EXPECT_EQ(static_cast<int>(r.rows.size()), c.count) << c.field;
        }
    }
}

TEST(ProjectFileReader, AnUnreadableLayerValueFailsAndLaterFieldsStayInPlace) {
    QByteArray bytes = kExampleFile;
    // " 3000 " is the first layer's phi (30 times a hundred). Only that field goes missing, and
    // gamma still reads as "1,85" because each line stays one field.
    bytes.replace(" 3000 ", "trenta");
    const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, kItalian).value();
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(texts(r.rows),
              QStringList({"300", "0,5", "<none>", "1,85", "100000000000", "0", "35", "2"}));
}

TEST(ProjectFileReader, ATruncatedFileKeepsWhatWasReadAndFails) {
    struct Case {
        int lines;
        int boxesRead;
        bool countRead;
        int rows;
    };
    const Case cases[] = {{0, 0, false, 0},
                          {5, 5, false, 0},
                          {19, 18, true, 2},
                          {20, 18, true, 2},
                          {26, 18, true, 2}};
    const QList<QByteArray> lines = kExampleFile.split('\n');
    // The first lines whole, each with its line end.
    auto firstLines = [&lines](int n) {
        // Splitting on LF leaves each CR on its piece, so joining and adding LF restores CRLF
        // endings. Zero lines gives an empty file rather than a lone LF.
        return n ? lines.mid(0, n).join('\n') + '\n' : QByteArray();
    };
    for (const Case& c : cases) {
        const QByteArray bytes = firstLines(c.lines);
        const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, kItalian).value();
        EXPECT_TRUE(r.failed) << c.lines;
        int boxes = 0;
        for (const auto& t : r.boxTexts) boxes += t.has_value();
        EXPECT_EQ(boxes, c.boxesRead) << c.lines;
        EXPECT_EQ(r.layerCount.has_value(), c.countRead) << c.lines;
        EXPECT_EQ(static_cast<int>(r.rows.size()), c.rows) << c.lines;
    }
    // Ended before line 20: Text15 as it stood decides the block, whose fields are all missing.
    const ProjectFileReading r = readProjectFile(firstLines(19), {0, "2"}, kItalian).value();
    EXPECT_EQ(r.drainage, DrainageCode::Undrained);
    EXPECT_EQ(texts(r.rows).count("<none>"), 8);
}

TEST(ProjectFileReader, RefusesBinaryAndOversizedFilesWhole) {
    QByteArray withNul = kExampleFile;
    withNul[10] = '\0';
    QByteArray withEscape = kExampleFile;
    withEscape.insert(3, '\x1B');
    // A UTF-16 little-endian mark followed by text whose every other byte is NUL.
    const QByteArray utf16 = QByteArray("\xFF\xFEI\0m\0", 6);
    QByteArray huge = kExampleFile;
    // `huge` exceeds the limit by the example's own size, while `largestAccepted` is exactly
    // `kMaxProjectFileBytes` long: the example, then padding, then CRLF.
    huge.append(QByteArray(kMaxProjectFileBytes, ' '));
    for (const QByteArray& bytes : {withNul, withEscape, utf16, huge}) {
        EXPECT_FALSE(readProjectFile(bytes, {0, "1"}, kItalian).has_value());
    }
    QByteArray largestAccepted = kExampleFile;
    largestAccepted.append(QByteArray(kMaxProjectFileBytes - kExampleFile.size() - 2, ' ') +
                           "\r\n");
    EXPECT_TRUE(readProjectFile(largestAccepted, {0, "1"}, kItalian).has_value());
}

TEST(ProjectFileReader, ReadsBackWhatTheWriterWroteInEitherLocale) {
    ProjectFileContent c = exampleContent();
    c.boxTexts[0] = QString::fromUtf8("Società Edile Perù");
    c.layerCount = 3;
    // 0.125, 27.75 and 1234.5 all have fractions, so their written lines need the locale's decimal
    // separator, and reading them back in the same locale must give the exact doubles.
    c.layers[1] = {6.5, 0.125, 27.75, 1.95};
    c.layers[2] = {kUnbounded, 1234.5, 33, 2.1};
    for (const QLocale& locale : {kItalian, kEnglish}) {
        const QByteArray bytes = writeProjectFile(c, locale).value();
        const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, locale).value();
        EXPECT_FALSE(r.failed);
        EXPECT_EQ(r.boxTexts[0], c.boxTexts[0]);
        EXPECT_EQ(r.layerCount, 3);
        ASSERT_EQ(r.rows.size(), 3u);
        EXPECT_EQ(readUserNumber(*r.rows[1].cohesion, locale), 0.125);
        EXPECT_EQ(readUserNumber(*r.rows[1].phi, locale), 27.75);
        EXPECT_EQ(readUserNumber(*r.rows[2].cohesion, locale), 1234.5);
        EXPECT_EQ(readUserNumber(*r.rows[2].gamma, locale), 2.1);
    }
}

// --- The [terval] block ------------------------------------------------------------------------

const QByteArray kBlock = "[terval]\r\nmethod=vesic\r\nwater-table=yes\r\nload=inclined-b\r\n";

// The options are written after the unchanged layer block, in the order given, as key=value lines
// under a `[terval]` header.
TEST(ProjectOptionBlock, IsAppendedAfterTheUnchangedLayerBlock) {
    ProjectFileContent c = exampleContent();
    c.options = {{"method", "vesic"}, {"water-table", "yes"}, {"load", "inclined-b"}};
    EXPECT_EQ(writeProjectFile(c, kItalian), kExampleFile + kBlock);
}

TEST(ProjectOptionBlock, FollowsLine20WhenTheDrainageCodeGivesNoLayerBlock) {
    ProjectFileContent c = exampleContent();
    c.drainageText = "x";
    // A value with a non-ASCII character: the writer puts è out as the single byte E8, and the
    // reader turns it back into è.
    c.options = {{"test-number", QString::fromUtf8("7 bis è")}};
    const QByteArray bytes = writeProjectFile(c, kItalian).value();
    EXPECT_EQ(bytes, exampleHead() + " 2 \r\nx\r\n[terval]\r\ntest-number=7 bis \xE8\r\n");
    const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, kItalian).value();
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.options, ProjectOptions({{"test-number", QString::fromUtf8("7 bis è")}}));
}

TEST(ProjectOptionBlock, AFileWithoutItReadsNoOptions) {
    const ProjectFileReading r = readProjectFile(kExampleFile, {0, "1"}, kItalian).value();
    // Without a header the options stay unset, which differs from a header with no keys, as in the
    // case "the header alone".
    EXPECT_FALSE(r.options.has_value());
}

TEST(ProjectOptionBlock, ReadsKeysAndValuesAsWritten) {
    struct Case {
        const char* name;
        QByteArray lines;
        ProjectOptions expected;
    };
    // The reader trims blanks around the key and value and splits at the first '=', so it keeps
    // "a=b" and empty values. It skips lines with no key, and stops at any other bracketed header.
    const Case cases[] = {
        {"three keys",
         "method=vesic\r\nwater-table=yes\r\nload=inclined-b\r\n",
         {{"method", "vesic"}, {"water-table", "yes"}, {"load", "inclined-b"}}},
        {"blanks around key and value", " method = meyerhof \r\n", {{"method", "meyerhof"}}},
        {"an equals sign inside the value", "note=a=b\r\n", {{"note", "a=b"}}},
        {"an empty value", "year=\r\n", {{"year", ""}}},
        {"lines without a key skipped",
         "\r\nrubbish\r\n=x\r\nload=vertical\r\n",
         {{"load", "vertical"}}},
        {"another block ends it",
         "method=vesic\r\n[other]\r\nload=vertical\r\n",
         {{"method", "vesic"}}},
        {"line ends of every kind",
         "method=vesic\nload=vertical\rday=3\r\n",
         {{"method", "vesic"}, {"load", "vertical"}, {"day", "3"}}},
        {"the header alone", "", {}},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = kExampleFile + "[terval]\r\n" + c.lines;
        const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, kItalian).value();
        EXPECT_FALSE(r.failed) << c.name;
        EXPECT_EQ(r.options, c.expected) << c.name;
        EXPECT_EQ(r.rows.size(), 2u) << c.name;
    }
}

// A short layer block does not swallow the block's lines as layer values.
TEST(ProjectOptionBlock, AShortLayerBlockFailsAndTheBlockIsStillRead) {
    QByteArray bytes = kExampleFile;
    // Removes the second layer's four lines, so the block's lines follow straight after the first
    // row. The reader must not take them as layer values: bottom stays unread, and all three
    // options are still found.
    bytes.chop(QByteArray(" 100000000000 \r\n 0 \r\n 3500 \r\n 200 \r\n").size());
    bytes += kBlock;
    const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, kItalian).value();
    EXPECT_TRUE(r.failed);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_FALSE(r.rows[1].bottom.has_value());
    EXPECT_EQ(r.options->size(), 3u);
}

// Only a line after line 20 opens the block: a box may hold any text.
TEST(ProjectOptionBlock, AClientNamedLikeTheHeaderIsAClient) {
    QByteArray bytes = kExampleFile;
    bytes.replace("Impresa Bianchi", "[terval]");
    const ProjectFileReading r = readProjectFile(bytes, {0, "1"}, kItalian).value();
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.boxTexts[0], "[terval]");
    EXPECT_FALSE(r.options.has_value());
}

}  // namespace
}  // namespace terval
