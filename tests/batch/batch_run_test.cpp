#include "batch/batch_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <sstream>

#include "batch_outcome.h"
#include "common/atomic_file.h"
#include "locales.h"
#include "present/table_output.h"
#include "tool_output.h"

namespace terval {
namespace {

using test::kItalian;
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// One undrained layer, c 5 t/m2 and gamma 2 t/m3, no water; B 100 to 250 by 40 cm (four widths,
// a fifth header without values), D 50 to 200 by 50 cm, Fs 3. For the square pad every cell is
// (c * 5.7 * 1.3 + 2 * D) / 3 whatever B: 12.68, 13.02, 13.35 and 13.68 t/m2.
using test::kSquarePad;

using test::Outcome;

Outcome run(const QStringList& arguments, const QLocale& locale = kItalian) {
    return test::runBatchWith(arguments, locale);
}

class BatchRun : public ::testing::Test {
  protected:
    // The project with one line replaced.
    QString variant(int line, const QByteArray& text) { return variant({{line, text}}); }
    // The project with lines replaced; a text may hold several lines ("a\r\nb").
    QString variant(std::initializer_list<std::pair<int, QByteArray>> replacements) {
        QFile in(kSquarePad);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = in.readAll().split('\n');
        for (const auto& [line, text] : replacements) lines[line - 1] = text + '\r';
        const QString path = dir.filePath(QString("variant%1.qam").arg(++count));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n'));
        return path;
    }
    // The project with a [terval] block of these lines after its layer block.
    QString withBlock(const QByteArray& lines) {
        QFile in(kSquarePad);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        const QString path = dir.filePath(QString("block%1.qam").arg(++count));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(in.readAll() + "[terval]\r\n" + lines);
        return path;
    }
    QTemporaryDir dir;
    int count = 0;
};

TEST_F(BatchRun, WritesTheTableAsTheWindowShowsIt) {
    const Outcome r = run({"--method", "terzaghi-square", kSquarePad});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "\tB = 100\tB = 140\tB = 180\tB = 220\tB = 260\n"
              "D = 50\t12,68\t12,68\t12,68\t12,68\t\n"
              "D = 100\t13,02\t13,02\t13,02\t13,02\t\n"
              "D = 150\t13,35\t13,35\t13,35\t13,35\t\n"
              "D = 200\t13,68\t13,68\t13,68\t13,68\t\n");
    EXPECT_EQ(run({"--method=terzaghi-square", "--format=text", kSquarePad}, kEnglish).out,
              "\tB = 100\tB = 140\tB = 180\tB = 220\tB = 260\n"
              "D = 50\t12.68\t12.68\t12.68\t12.68\t\n"
              "D = 100\t13.02\t13.02\t13.02\t13.02\t\n"
              "D = 150\t13.35\t13.35\t13.35\t13.35\t\n"
              "D = 200\t13.68\t13.68\t13.68\t13.68\t\n");
}

TEST_F(BatchRun, WritesCsvWithThePointWhateverTheLocale) {
    const std::string expected =
        ",100,140,180,220,260\r\n"
        "50,12.68,12.68,12.68,12.68,\r\n"
        "100,13.02,13.02,13.02,13.02,\r\n"
        "150,13.35,13.35,13.35,13.35,\r\n"
        "200,13.68,13.68,13.68,13.68,\r\n";
    for (const QLocale& locale : {kItalian, kEnglish}) {
        const Outcome r =
            run({"--format", "csv", "--method", "terzaghi-square", kSquarePad}, locale);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, expected);
    }
}

TEST_F(BatchRun, WritesJsonWithEveryCellInSweepOrder) {
    const Outcome r = run({"--format", "json", "--method", "terzaghi-square", kSquarePad});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(run({"--format", "json", "--method", "terzaghi-square", kSquarePad}, kEnglish).out,
              r.out);
    QJsonParseError error;
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out;

    EXPECT_EQ(json["method"], "terzaghi-square");
    EXPECT_EQ(json["check"], "undrained");
    EXPECT_EQ(json["columns"], 6);
    EXPECT_EQ(json["rows"], 5);
    EXPECT_EQ(json["widths_cm"], QJsonArray({100, 140, 180, 220}));
    EXPECT_EQ(json["depths_cm"], QJsonArray({50, 100, 150, 200}));
    EXPECT_NEAR(json["qamm_max"].toDouble(), 41.05 / 3, 1e-5);
    EXPECT_NEAR(json["qamm_min"].toDouble(), 38.05 / 3, 1e-5);

    const QJsonArray cells = json["cells"].toArray();
    ASSERT_EQ(cells.size(), 16);
    const float qamm[] = {12.68f, 13.02f, 13.35f, 13.68f};
    for (int i = 0; i < 16; ++i) {
        const QJsonObject cell = cells[i].toObject();
        const int n = i / 4;
        EXPECT_EQ(cell["n"], n);
        EXPECT_EQ(cell["k"], i % 4);
        EXPECT_EQ(static_cast<float>(cell["qamm"].toDouble()), qamm[n]) << i;
        EXPECT_EQ(cell["q"].toDouble(), 1.0 + n) << i;
        EXPECT_EQ(static_cast<float>(cell["c"].toDouble()), 5.0f) << i;
        EXPECT_EQ(static_cast<float>(cell["phi"].toDouble()), 0.0f) << i;
        EXPECT_EQ(static_cast<float>(cell["Nc"].toDouble()), 5.7f) << i;
        EXPECT_EQ(static_cast<float>(cell["Sc"].toDouble()), 1.3f) << i;
    }
    // The keys of a cell, in their order.
    const QString first = QString::fromStdString(r.out).section('{', 2, 2).section('}', 0, 0);
    QStringList keys;
    for (const auto& m : QRegularExpression("\"(\\w+)\":").globalMatch(first))
        keys << m.captured(1);
    EXPECT_EQ(keys.join(' '),
              "k n qamm c phi gamma q Nc Nq Ny Sc Sq Sy Dc Dq Dy Ic Iq Iy Bc Bq By Gc Gq Gy");
    EXPECT_FALSE(QString::fromStdString(r.out).contains(QRegularExpression("nan|inf|null")));
}

TEST_F(BatchRun, ReadsTheWaterDepthFromTheFileWhenTheWaterTableIsPresent) {
    // Water at ground level: q is the buoyant weight (2 - 1) * D.
    const Outcome r =
        run({"--format=json", "--water-table", "--method=terzaghi-square", variant(4, "0")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    EXPECT_EQ(json["cells"].toArray()[0].toObject()["q"].toDouble(), 0.5);
    // Without the option the same file is dry.
    const Outcome dry = run({"--format=json", "--method=terzaghi-square", variant(4, "0")});
    const QJsonObject dryJson =
        QJsonDocument::fromJson(QByteArray::fromStdString(dry.out)).object();
    EXPECT_EQ(dryJson["cells"].toArray()[0].toObject()["q"].toDouble(), 1.0);
}

// A key of the block that looks like a misspelt one, and a repeated block, are named on standard
// error; the table is computed from the rest, as the window opens it.
TEST_F(BatchRun, MisspeltKeysAndARepeatedBlockAreNamedAndTheTableComputed) {
    const QString file = withBlock(
        "method=terzaghi-square\r\nfuture-key=42\r\nMethod=vesic\r\n[terval]\r\nloda=x\r\n");
    const Outcome r = run({file});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, run({"--method", "terzaghi-square", kSquarePad}).out);
    EXPECT_EQ(r.err, "Blocco [terval] ripetuto nel file " + file.toStdString() +
                         ": i blocchi sono letti come uno solo, e di una chiave ripetuta vale "
                         "l'ultima\n"
                         "Chiavi non riconosciute (conservate, ma non lette) nel file " +
                         file.toStdString() + ": Method (forse method), loda (forse load)\n");
}

// The options saved in the file are the defaults; the command line overrides them.
TEST_F(BatchRun, TheFilesOptionsAreTheDefaultsAndTheCommandLineOverridesThem) {
    const QString square = withBlock("method=terzaghi-square\r\n");
    const QString wet = withBlock("method=terzaghi-square\r\nwater-table=yes\r\n");
    const QString vesic = withBlock("method=vesic\r\n");
    const QString annexD = withBlock("method=ec7-annex-d\r\n");
    const std::string squareTable = run({"--method", "terzaghi-square", kSquarePad}).out;
    const std::string stripTable = run({kSquarePad}).out;
    const std::string annexDTable = run({"--method", "ec7-annex-d", kSquarePad}).out;
    ASSERT_NE(squareTable, stripTable);
    ASSERT_NE(annexDTable, stripTable);
    struct Case {
        QStringList arguments;
        int status;
        std::string out;
    };
    const Case cases[] = {
        {{square}, 0, squareTable},
        {{"--method", "terzaghi-strip", square}, 0, stripTable},
        {{wet}, 2, ""},  // the file has no water depth
        {{"--no-water-table", wet}, 0, squareTable},
        {{"--load", "inclined-b", square}, 64, ""},  // the file's method has no load section
        {{"--load", "inclined-l", vesic}, 2, ""},    // offered; the file has no load
        {{annexD}, 0, annexDTable},
        {{"--method", "terzaghi-strip", annexD}, 0, stripTable},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.join(' ').toStdString() << r.err;
        EXPECT_EQ(r.out, c.out) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(BatchRun, RefusedDataAndUnreadableFilesExitWithTwoAndTheWindowsMessage) {
    const QString incomplete = QString::fromUtf8(
        "DATI INCOMPLETI PER ESEGUIRE IL CALCOLO. Controllare di aver immesso tutti i dati "
        "necessari per il calcolo. Se si seleziona 'CARICO INCLINATO' o 'FALDA PRESENTE' "
        "riempire le corrispondenti caselle\n");
    const QString missing = dir.filePath("manca.qam");
    struct Case {
        QStringList arguments;
        QString err;
    };
    const Case cases[] = {
        {{missing}, "Impossibile aprire il file " + missing + "\n"},
        {{variant(19, " 12 ")},
         "Impossibile aprire il file " + dir.filePath("variant1.qam") + "\n"},
        {{variant(12, "")}, incomplete},              // no safety factor
        {{"--water-table", kSquarePad}, incomplete},  // no water depth in the file
        {{"--method", "meyerhof", "--load", "inclined", kSquarePad}, incomplete},  // no angle
        {{variant(6, "90")},
         QString::fromUtf8(  // B maximum below B minimum
             "IMMESSI DATI NON CORRETTI. Possibili cause: Lato B MAX inferiore a Lato B MIN - "
             "Prof. D MAX inferiore a prof. D MIN - Lato L inferiore a Lato B MAX - INCREMENTO "
             "troppo elevato\n")},
        {{"--method", "ec7-annex-d", variant(15, "10")},
         QString::fromUtf8(  // a ground slope, which Annex D has no factor for
             "PENDIO NON AMMESSO CON IL METODO EC7 - ALLEGATO D. Il metodo non ha un fattore "
             "correttivo per l'inclinazione del pendio: porre a 0 l'ANGOLO INCLINAZIONE PENDIO o "
             "scegliere Brinch Hansen o Vesic\n")},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(QString::fromStdString(r.err), c.err);
        EXPECT_EQ(r.out, "");
    }
}

// A box that refuses its line is emptied or set to 0: a table of the data that is left would not
// be the file's. The rule's message goes to standard error, one line, and nothing else is written.
TEST_F(BatchRun, ABoxThatRefusesItsLineEndsTheRunWithTwo) {
    const struct {
        int line;
        QByteArray text;
        const char* err;
    } cases[] = {
        {5, "x", "Immettere un numero positivo\n"},                       // B minimum
        {13, "60", "Massima eccentricità per il lato B: 49 cm\n"},        // eB with B min 100
        {15, "95", "Immettere un numero positivo non superiore a 90\n"},  // slope
        {16, "-2", "Immettere un numero positivo non superiore a 90\n"},  // base tilt
        {12, "2,5", "Usare il punto per separare i decimali\n"},          // Fs, older file
        {8, "500,5", "Usare il punto per separare i decimali\n"},         // L
    };
    for (const auto& c : cases) {
        const QString path = variant(c.line, c.text);
        for (const QLocale& locale : {kItalian, kEnglish}) {
            const Outcome r = run({"--method", "terzaghi-square", path}, locale);
            EXPECT_EQ(r.status, 2) << c.line;
            EXPECT_EQ(r.err, c.err) << c.line;
            EXPECT_EQ(r.out, "") << c.line;
        }
    }
    // The point is read as ever.
    const Outcome r = run({"--method", "terzaghi-square", variant(12, "2.5")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.find("\t15,22\t") != std::string::npos) << r.out;
}

// Under a footing 1 m wide the zone lies wholly in the top layer of φ 89°, whose factors pass
// what a value can hold; wider footings reach the layer below. Those cells stay empty in the text
// (as in the window) and in CSV, and JSON gives no number for them.
TEST_F(BatchRun, CellsWithoutAValueStayEmpty) {
    const QString partly =
        variant({{5, "100"},
                 {6, "300"},
                 {7, "100"},
                 {10, "100"},
                 {19, " 2 "},
                 {20, "1"},
                 {21, " 6000 "},
                 {22, " 0 \r\n 8900 \r\n 180 \r\n 100000000000 \r\n 0 \r\n 3000 "},
                 {23, " 180 "}});
    const Outcome text = run({partly});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out,
              "\tB = 100\tB = 200\tB = 300\n"
              "D = 50\t\t33317,11\t1144,68\n"
              "D = 100\t\t30331,42\t1225,32\n");
    EXPECT_EQ(run({"--format", "csv", partly}).out,
              ",100,200,300\r\n"
              "50,,33317.11,1144.68\r\n"
              "100,,30331.42,1225.32\r\n");
    const QJsonArray cells =
        QJsonDocument::fromJson(QByteArray::fromStdString(run({"--format", "json", partly}).out))
            .object()["cells"]
            .toArray();
    ASSERT_EQ(cells.size(), 6);
    EXPECT_TRUE(cells[0].toObject()["qamm"].isNull());
    EXPECT_TRUE(cells[0].toObject()["Ny"].isNull());
    EXPECT_EQ(cells[0].toObject()["phi"].toDouble(), 89.0);
    EXPECT_EQ(static_cast<float>(cells[1].toObject()["qamm"].toDouble()), 33317.11f);
}

// Every cell's factors pass what a value can hold: no table, the window's message, exit 2.
TEST_F(BatchRun, ASweepWithoutAnyValueEndsTheRunWithTwo) {
    const QString phi89 = variant({{20, "1"}, {22, " 0 \r\n 8900 "}});
    const Outcome r = run({phi89});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "NESSUN VALORE CALCOLABILE. Con questi dati nessuna combinazione di B e D dà un "
              "valore di Qamm: controllare i parametri geotecnici\n");
    EXPECT_EQ(r.out, "");
}

// A horizontal load above what the base takes (Vesic, c 0, H 20 t over V 10 t) leaves a bearing
// capacity of 0 in every cell: a table of "0" with its factors, and exit 0.
TEST_F(BatchRun, ATableOfZeroesIsWrittenInEveryFormat) {
    const QString zero = variant({{17, "10"}, {18, "20"}, {20, "1"}, {22, " 0 \r\n 3000 "}});
    const QStringList line = {"--method", "vesic", "--load", "inclined-b"};

    const Outcome text = run(QStringList(line) << zero);
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out,
              "\tB = 100\tB = 140\tB = 180\tB = 220\tB = 260\n"
              "D = 50\t0\t0\t0\t0\t\n"
              "D = 100\t0\t0\t0\t0\t\n"
              "D = 150\t0\t0\t0\t0\t\n"
              "D = 200\t0\t0\t0\t0\t\n");

    const Outcome csv = run(QStringList(line) << "--format"
                                              << "csv" << zero);
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out,
              ",100,140,180,220,260\r\n"
              "50,0,0,0,0,\r\n"
              "100,0,0,0,0,\r\n"
              "150,0,0,0,0,\r\n"
              "200,0,0,0,0,\r\n");

    const Outcome json = run(QStringList(line) << "--format"
                                               << "json" << zero);
    EXPECT_EQ(json.status, 0) << json.err;
    const QJsonObject document =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    EXPECT_EQ(document["qamm_max"].toDouble(-1), 0.0);
    EXPECT_EQ(document["qamm_min"].toDouble(-1), 0.0);
    const QJsonArray cells = document["cells"].toArray();
    ASSERT_EQ(cells.size(), 16);
    for (const QJsonValue& cell : cells) {
        const QJsonObject c = cell.toObject();
        EXPECT_EQ(c["qamm"].toDouble(-1), 0.0);
        EXPECT_EQ(c["Iq"].toDouble(-1), 0.0);
        EXPECT_EQ(c["Iy"].toDouble(-1), 0.0);
        EXPECT_EQ(c["Ic"].toDouble(-1), 0.0);
        EXPECT_GT(c["Nq"].toDouble(-1), 18.0);  // φ 30°: Nq = 18.40
        EXPECT_EQ(c["Dy"].toDouble(-1), 1.0);
    }
}

// A load a method does not take is refused with the methods that take it, from the method table.
TEST_F(BatchRun, ALoadTheMethodDoesNotTakeNamesTheMethodsThatDo) {
    const struct {
        const char* method;
        const char* load;
        std::string line;
    } cases[] = {
        {"terzaghi-square", "inclined",
         "terval-batch: --load applies only to meyerhof, brinch-hansen, vesic and ec7-annex-d\n"},
        {"meyerhof", "inclined-b",
         "terval-batch: --load inclined-b applies only to vesic and ec7-annex-d\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = run({"--method", c.method, "--load", c.load, kSquarePad});
        EXPECT_EQ(r.status, 64) << c.method;
        EXPECT_TRUE(r.err.starts_with(c.line)) << r.err;
    }
}

TEST_F(BatchRun, UsageErrorsExitWith64AndHelpWith0) {
    const QStringList wrong[] = {
        {},
        {"--method", "rankine", kSquarePad},
        {"--method"},
        {"--load", "obliquo", kSquarePad},
        {"--format", "xml", kSquarePad},
        {"--bogus", kSquarePad},
        {kSquarePad, kSquarePad},
        {""},
        {"--load", "inclined", kSquarePad},  // Terzaghi has no load section
        {"--method", "meyerhof", "--load", "inclined-b", kSquarePad},
        {"--scale-y", "5", kSquarePad},
        {"--designer", "Ing. Anna Verdi", kSquarePad},
        {"--pdf", "r.pdf", "--format", "csv", kSquarePad},
    };
    for (const QStringList& arguments : wrong) {
        const Outcome r = run(arguments);
        EXPECT_EQ(r.status, 64) << arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.starts_with("terval-batch: ")) << r.err;
        EXPECT_EQ(r.out, "");
    }
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: terval-batch [options] FILE.qam\n"));
    EXPECT_EQ(help.err, "");
}

TEST_F(BatchRun, AcceptsEveryMethodAndLoadTheWindowOffers) {
    const char* accepted[][2] = {
        {"vesic", "inclined-b"},        {"vesic", "inclined-l"},  {"brinch-hansen", "inclined"},
        {"terzaghi-strip", "vertical"}, {"meyerhof", "vertical"}, {"ec7-annex-d", "inclined-b"},
        {"ec7-annex-d", "inclined-l"},
    };
    for (const auto& [method, load] : accepted) {
        // V 20 t and H 4 t, or an angle of 4 degrees for Meyerhof.
        QString path = variant(17, "20");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        bytes.replace("\r\n\r\n 1 \r\n", "\r\n4\r\n 1 \r\n");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const Outcome r = run({"--method", method, "--load", load, "--format", "csv", path});
        EXPECT_EQ(r.status, 0) << method << " " << load << ": " << r.err;
        EXPECT_TRUE(r.out.starts_with(",100,140,180,220,260\r\n50,")) << r.out;
    }
}

TEST_F(BatchRun, WritesTheReportAsAPdf) {
    const QString pdf = dir.filePath("r.pdf");
    const Outcome r =
        run({"--method", "terzaghi-square", "--pdf", pdf, "--scale-y", "5", kSquarePad});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(5).toStdString(), "%PDF-");
}

using test::toolOutput;

// The report is signed with the user's "Dati del progettista"; --designer names the engineer for
// one run. Without --scale-y the graph takes the smallest readable step.
TEST_F(BatchRun, TheReportIsSignedByTheDesigner) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "no pdfinfo";
    DesignerData designer;
    designer.studio = "Studio Tecnico Rossi";
    designer.engineer = "Ing. Mario Rossi";
    const QString pdf = dir.filePath("r.pdf");
    for (const auto& [line, engineer] :
         {std::pair{QStringList{}, "Ing. Mario Rossi"},
          std::pair{QStringList{"--designer", "Ing. Anna Verdi"}, "Ing. Anna Verdi"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(runBatch(QStringList{"--method", "terzaghi-square", "--pdf", pdf} + line +
                               QStringList{kSquarePad},
                           kItalian, out, err, designer),
                  0)
            << err.str();
        const QString info = toolOutput("pdfinfo", {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author: +") + engineer)))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Creator: +Terval 1.0\n")));
        const QString text = toolOutput("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(text.contains("Studio Tecnico Rossi"));
        EXPECT_TRUE(text.contains(engineer));
        EXPECT_FALSE(text.contains("SPAZIO RISERVATO DATI PERSONALI"));
    }
}

// A report that cannot be written in full leaves the file on disk as it was and exits with 74.
TEST_F(BatchRun, AReportThatCannotBeWrittenExitsWith74AndKeepsTheOldFile) {
    const QString old = dir.filePath("vecchio.pdf");
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("vecchio");
    }
    // Each with the system's reason, as a failed save gives it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("cartella.pdf"));
    const struct {
        QString pdf;
        int reason;
    } cases[] = {
        {QStringLiteral("/dev/full"), EINVAL},  // a device is not replaced by a file
        {dir.filePath("manca/r.pdf"), ENOENT},
        {dir.filePath("cartella.pdf"), EISDIR},
        {dir.filePath(QString(252, u'r') + ".pdf"), ENAMETOOLONG},
    };
    for (const auto& c : cases) {
        const Outcome r = run({"--method", "terzaghi-square", "--pdf", c.pdf, kSquarePad});
        EXPECT_EQ(r.status, 74) << c.pdf.toStdString();
        EXPECT_EQ(r.err, "Errore durante la scrittura del file PDF " + c.pdf.toStdString() + ": " +
                             systemReason(c.reason).toStdString() + "\n");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"vecchio.pdf"});
    // The same file under two names is still the project.
    const QString link = dir.filePath("link.qam");
    ASSERT_TRUE(QFile::link(kSquarePad, link));
    for (const QString& pdf : {kSquarePad, link}) {
        const Outcome r = run({"--method", "terzaghi-square", "--pdf", pdf, kSquarePad});
        EXPECT_EQ(r.status, 64) << pdf.toStdString();
        EXPECT_EQ(r.err,
                  "terval-batch: --pdf names the project file itself\n"
                  "Try 'terval-batch --help'.\n");
    }
    QFile project(kSquarePad);
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    EXPECT_TRUE(project.readAll().startsWith("Prova batch\r\n"));
}

// Reading a FIFO would wait for a writer for ever.
TEST_F(BatchRun, AFifoIsRefusedAtOnce) {
    const QString fifo = dir.filePath("f.qam");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/zero")}) {
        const Outcome r = run({path});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "Impossibile aprire il file " + path.toStdString() + "\n");
    }
}

TEST_F(BatchRun, RefusesAReportStepThePromptWouldRefuse) {
    // "abc" is not a number; 0.0001 would need too many grid lines; a comma is refused as the
    // single-value boxes refuse it, never read as the number before it ("2,5" as 2).
    const struct {
        const char* step;
        const char* err;
    } cases[] = {
        {"abc", "VALORE NON CONSENTITO\n"},
        {"-2", "VALORE NON CONSENTITO\n"},
        {"0.0001", "VALORE NON CONSENTITO\n"},
        {"2,5", "Usare il punto per separare i decimali\n"},
        {"0,5", "Usare il punto per separare i decimali\n"},
        {"5,", "Usare il punto per separare i decimali\n"},
    };
    for (const auto& c : cases) {
        const QString pdf = dir.filePath("refused.pdf");
        const Outcome r =
            run({"--method", "terzaghi-square", "--pdf", pdf, "--scale-y", c.step, kSquarePad});
        EXPECT_EQ(r.status, 2) << c.step;
        EXPECT_EQ(r.err, c.err) << c.step;
        EXPECT_EQ(r.out, "") << c.step;
        EXPECT_FALSE(QFile::exists(pdf)) << c.step;
    }
    // The same with the value joined to the option.
    const QString pdf = dir.filePath("joined.pdf");
    const Outcome r =
        run({"--method", "terzaghi-square", "--pdf", pdf, "--scale-y=2,5", kSquarePad});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "Usare il punto per separare i decimali\n");
    EXPECT_FALSE(QFile::exists(pdf));
}

// A cell the sweep could not compute, and a width not computed, are empty; a Qamm of 0 is a value.
TEST(TableOutput, CsvLeavesTheCellsWithoutAValueEmpty) {
    ProjectState state;
    state.WidthB = 1.0f;
    state.WidthStep = 0.5f;
    state.DepthD = 0.5f;
    state.DepthStep = 0.5f;
    ResultGrids& grids = state.Result.Grids;
    grids.resetQamm(3, 2);
    grids.setQamm(0, 0, 12.5f);
    grids.setQamm(1, 0, 0.0f);
    grids.setQamm(1, 1, -1.5f);
    grids.setQamm(2, 1, 9.0f);  // beyond the widths computed: never shown
    const TableSize size{.columns = 4, .rows = 3, .widths = 2, .depths = 2};
    state.Result.Extent =
        gridExtentOf(size, state.WidthB, state.WidthStep, state.DepthD, state.DepthStep);
    EXPECT_EQ(tableAsCsv(state.Result),
              ",100,150,200\r\n"
              "50,12.5,0,\r\n"
              "100,,-1.5,\r\n");
}

// A script reads the shortest text that gives back the stored bits: 12.26, not 12.2600002.
TEST(TableOutput, JsonNumbersAreTheShortestThatReadBackToTheSameBits) {
    ProjectState state;
    state.WidthB = 1.0f;
    state.WidthStep = 0.35f;
    state.DepthD = 0.5f;
    state.DepthStep = 0.5f;
    ResultGrids& grids = state.Result.Grids;
    grids.resetQamm(2, 2);
    grids.setQamm(0, 0, 12.26f);
    grids.setQamm(1, 0, 1.0f / 3);
    grids.setQamm(0, 1, 1e-7f);
    grids.setQamm(1, 1, 16777216.0f);
    state.Result.Grids.ScGrid.reset(2, 2);
    state.Result.Grids.ScGrid.cell(0, 0) = 1.2f;
    state.Result.OverburdenByDepth[0] = 0.9;
    state.Result.OverburdenByDepth[1] = 0.1 + 0.2;
    state.Result.QammMax = 12.2600002f;
    const TableSize size{.columns = 3, .rows = 3, .widths = 2, .depths = 2};
    state.Result.Extent =
        gridExtentOf(size, state.WidthB, state.WidthStep, state.DepthD, state.DepthStep);
    const std::string json = tableAsJson(state, "terzaghi-strip");

    for (const char* text :
         {"\"widths_cm\": [100, 135]", "\"depths_cm\": [50, 100]", "\"qamm_max\": 12.26,",
          "\"qamm\": 12.26,", "\"qamm\": 0.33333334,", "\"qamm\": 0.0000001,",
          "\"qamm\": 16777216,", "\"Sc\": 1.2,", "\"q\": 0.9,", "\"q\": 0.30000000000000004,"}) {
        EXPECT_NE(json.find(text), std::string::npos) << text;
    }

    // Every number of every cell read back: a single for the grids, a double for q.
    QJsonParseError error;
    const QJsonObject parsed =
        QJsonDocument::fromJson(QByteArray::fromStdString(json), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json;
    const QRegularExpression number("\"(\\w+)\": (-?[0-9.]+)");
    int index = 0;
    for (const QString& cellText : QString::fromStdString(json).split("\n    {").mid(1)) {
        const int k = index % 2, n = index / 2;
        ++index;
        for (const auto& m : number.globalMatch(cellText)) {
            const std::string key = m.captured(1).toStdString();
            const std::string text = m.captured(2).toStdString();
            if (key == "k" || key == "n") continue;
            if (key == "q") {
                double value = 0;
                std::from_chars(text.data(), text.data() + text.size(), value);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(value),
                          std::bit_cast<std::uint64_t>(state.Result.OverburdenByDepth[n]));
                continue;
            }
            // Only the Qamm and Sc grids hold values here; every other grid is 0.
            const float stored = key == "qamm" ? grids.QammGrid.at(k, n)
                                 : key == "Sc" ? state.Result.Grids.ScGrid.at(k, n)
                                               : 0.0f;
            float value = -1;
            std::from_chars(text.data(), text.data() + text.size(), value);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(stored))
                << key << ' ' << text;
        }
    }
    EXPECT_EQ(index, 4);
    EXPECT_EQ(parsed["cells"].toArray().size(), 4);
}

TEST_F(BatchRun, AnOutputThatCannotBeWrittenExitsWith74) {
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(runBatch({"--method", "terzaghi-square", kSquarePad}, kItalian, out, err), 74);
    EXPECT_EQ(err.str(), "terval-batch: the table could not be written\n");

    std::ostringstream helpOut, helpErr;
    helpOut.setstate(std::ios::badbit);
    EXPECT_EQ(runBatch({"--help"}, kItalian, helpOut, helpErr), 74);
    EXPECT_EQ(helpErr.str(), "terval-batch: the help could not be written\n");
}

// A project cut inside a line is refused as unreadable, the table is not computed from it.
TEST_F(BatchRun, AFileCutInsideALineExitsWithTwo) {
    QFile in(kSquarePad);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray whole = in.readAll();
    const QString cut = dir.filePath("tagliato.qam");
    for (const qsizetype size : {whole.size() - 1, whole.size() - 4, qsizetype{60}}) {
        QFile out(cut);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(whole.left(size));
        out.close();
        const Outcome r = run({"--method", "terzaghi-square", cut});
        EXPECT_EQ(r.status, 2) << size;
        EXPECT_EQ(r.err, "Impossibile aprire il file " + cut.toStdString() + "\n") << size;
        EXPECT_EQ(r.out, "") << size;
    }
}

// Bytes that are not UTF-8 would read as U+FFFD and name another file: refused.
TEST(BatchArguments, ArgumentsThatAreNotUtf8AreRefused) {
    std::ostringstream err;
    EXPECT_EQ(batchArgumentsOf({"--pdf", "r\xc3\xa9.pdf", "p.qam"}, err),
              QStringList({"--pdf", QString::fromUtf8("r\xc3\xa9.pdf"), "p.qam"}));
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(batchArgumentsOf({"--pdf", "out\xe8.pdf", "p.qam"}, err), std::nullopt);
    EXPECT_EQ(err.str(),
              "terval-batch: argument 2 is not valid UTF-8 text\nTry 'terval-batch --help'.\n");
}

}  // namespace
}  // namespace terval

namespace terval {
namespace {

// --strength c',phi',cu over the file's layers: a given field replaces the file's, an empty one
// keeps it, and each check reads its own set only.
TEST_F(BatchRun, StrengthOverridesTheFilesLayersForTheCheckThatReadsThem) {
    const QString square = QStringLiteral("terzaghi-square");
    // The file's cu is 5 t/m2; a drained variant of it holds c' 0.5 t/m2 and phi' 30.
    const QString cu6 = variant(22, " 600 ");
    const QString drained = variant({{20, "1"}, {22, " 50 \r\n 3000 "}});
    const QString drained25 = variant({{20, "1"}, {22, " 50 \r\n 2500 "}});
    const QString drained0 = variant({{20, "1"}, {22, " 0 \r\n 3000 "}});
    const struct {
        QStringList line;
        QString sameAs;
    } cases[] = {
        {{"--strength", ",,6", kSquarePad}, cu6},
        {{"--strength", "0.5,25", kSquarePad}, kSquarePad},  // not read by the undrained check
        {{"--strength", ",25", drained}, drained25},
        {{"--strength", "0,", drained}, drained0},
        {{"--strength", ",,6", drained}, drained},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.join(' ').toStdString());
        const Outcome r = run(QStringList{"--method", square} + c.line);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, run({"--method", square, c.sameAs}).out);
    }
    // 12.68 t/m2 at D 50 with cu 5; (6 * 5.7 * 1.3 + 2 * 0.5) / 3 = 15.15 with cu 6.
    EXPECT_TRUE(run({"--method", square, cu6}).out.find("15,15") != std::string::npos);
}

TEST_F(BatchRun, ARefusedOrMalformedStrengthExits) {
    const struct {
        QStringList line;
        int status;
        const char* err;
    } cases[] = {
        {{"--strength", ",0"}, 2, "Immettere valore maggiore di 0\n"},
        {{"--strength", ",90"}, 2, "Immettere un valore inferiore a 90\n"},
        {{"--strength", "a"},
         64,
         "terval-batch: --strength takes c',phi',cu of each layer (t/m2, degrees, point for "
         "decimals; a field may be empty), layers separated by ';'\n"
         "Try 'terval-batch --help'.\n"},
        {{"--strength", "1,2,3,4"},
         64,
         "terval-batch: --strength takes c',phi',cu of each layer (t/m2, degrees, point for "
         "decimals; a field may be empty), layers separated by ';'\n"
         "Try 'terval-batch --help'.\n"},
        {{"--strength", "1,30;2,30"},
         64,
         "terval-batch: --strength gives 2 layers, the project has 1\n"
         "Try 'terval-batch --help'.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.join(' ').toStdString());
        const Outcome r = run(QStringList(c.line) << kSquarePad);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace terval
