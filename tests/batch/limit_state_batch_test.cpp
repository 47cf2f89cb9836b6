#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <sstream>

#include "batch/batch_run.h"
#include "batch_outcome.h"
#include "file_bytes.h"
#include "locales.h"
#include "project/limit_state/entry_rules.h"

namespace terval {
namespace {

using test::kItalian;

// The square pad of the batch tests: undrained, c 5 t/m2, γ 2 t/m3, Fs 3; qlim = 5 × 5.7 × 1.3 +
// 2 D = 38.05, 39.05, 40.05, 41.05 t/m2 at D 50 to 200 cm, whatever B (B 100 to 220 by 40 cm).
// NTC 2018: qRd = 38.05 × 9.80665 / 2.3 = 162.236 kPa ... 175.027 kPa; A′ = B × B.
using test::kSquarePad;

using test::Outcome;
using test::runOnProject;

// G1k 100 kN and the footing, 20 kN/m3 · D · B²: at D 50, B 100 Nd = 1.3 (100 + 10) = 143 kN,
// Rd = 162.236 × 1 kN, Nd / Rd = 0.881; at D 200, B 100 Nd = 1.3 · 140 = 182 kN, 182 / 175.0
// = 1.04.
TEST(LimitStateBatch, TextWritesTheResistanceThenTheUtilisation) {
    const Outcome r =
        runOnProject({"--method", "terzaghi-square", "--limit-state", "ntc2018", "--g1", "100"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "\tB = 100\tB = 140\tB = 180\tB = 220\tB = 260\n"
              "D = 50\t162,2\t162,2\t162,2\t162,2\t\n"
              "D = 100\t166,5\t166,5\t166,5\t166,5\t\n"
              "D = 150\t170,8\t170,8\t170,8\t170,8\t\n"
              "D = 200\t175,0\t175,0\t175,0\t175,0\t\n"
              "\n"
              "\tB = 100\tB = 140\tB = 180\tB = 220\tB = 260\n"
              "D = 50\t0,88\t0,49\t0,33\t0,25\t\n"
              "D = 100\t0,94\t0,55\t0,40\t0,32\t\n"
              "D = 150\t0,99\t0,62\t0,46\t0,39\t\n"
              "D = 200\t1,04\t0,68\t0,53\t0,45\t\n");
    // Without actions, the resistance only.
    const Outcome plain =
        runOnProject({"--method", "terzaghi-square", "--limit-state", "ec7-da1-1"});
    EXPECT_EQ(plain.out.find("\n\n"), std::string::npos);
    EXPECT_TRUE(plain.out.starts_with("\tB = 100")) << plain.out;
}

TEST(LimitStateBatch, CsvWritesTheShortestValuesWithThePoint) {
    const Outcome r = runOnProject({"--method", "terzaghi-square", "--format", "csv",
                                    "--limit-state", "custom", "--factors", "1,1,1,1,1,1,1"});
    ASSERT_EQ(r.status, 0) << r.err;
    // γR = 1: qRd = single(38.05) × 9.80665.
    const std::string first = r.out.substr(0, r.out.find("\r\n", r.out.find("\r\n") + 2));
    EXPECT_EQ(first,
              ",100,140,180,220,260\r\n"
              "50,373.1430250181198,373.1430250181198,373.1430250181198,373.1430250181198,");
}

// Widths summed in single precision from 50 by 10 cm are a hair off the decimals (70.00001); both
// tables head their columns as the table window rounds them, in whole cm (before: "70.00001"),
// without the window's two-digit padding: a depth of 5 cm heads its record "5", not "05".
TEST(LimitStateBatch, CsvHeadersAreTheQammTables) {
    QTemporaryDir dir;
    const QString fine = dir.filePath("fine.qam");
    test::writeAll(
        fine, test::readAll(kSquarePad)
                  .replace("100\r\n250\r\n40\r\n500\r\n50\r\n", "50\r\n150\r\n10\r\n500\r\n5\r\n"));
    const Outcome qamm = runOnProject({"--method", "terzaghi-square", "--format", "csv"}, fine);
    const Outcome check = runOnProject(
        {"--method", "terzaghi-square", "--format", "csv", "--limit-state", "ntc2018"}, fine);
    ASSERT_EQ(qamm.status, 0) << qamm.err;
    ASSERT_EQ(check.status, 0) << check.err;
    const std::string header = qamm.out.substr(0, qamm.out.find("\r\n"));
    EXPECT_EQ(header, ",50,60,70,80,90,100,110,120,130,140,150");
    EXPECT_EQ(check.out.substr(0, check.out.find("\r\n")), header);
    EXPECT_EQ(qamm.out.substr(header.size() + 2, 2), "5,");
}

TEST(LimitStateBatch, JsonAddsTheCheckAfterTheCells) {
    const Outcome r = runOnProject({"--method", "terzaghi-square", "--format", "json",
                                    "--limit-state", "ntc2018", "--g1", "100", "--q", "20"});
    ASSERT_EQ(r.status, 0) << r.err;
    QJsonParseError error;
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out;
    const QJsonObject ls = json["limit_state"].toObject();
    EXPECT_EQ(ls["combination"], "ntc2018");
    EXPECT_EQ(ls["factors"].toObject(), QJsonObject({{"gG1", 1.3},
                                                     {"gG2", 1.5},
                                                     {"gQ", 1.5},
                                                     {"gphi", 1.0},
                                                     {"gc", 1.0},
                                                     {"gcu", 1.0},
                                                     {"gR", 2.3},
                                                     {"gG2fav", 0.8},
                                                     {"gRh", 1.1}}));
    EXPECT_EQ(ls["kh"], 0);
    EXPECT_EQ(ls["ed_kn"].toDouble(), 1.3 * 100 + 1.5 * 20);
    const QJsonArray cells = ls["cells"].toArray();
    ASSERT_EQ(cells.size(), json["cells"].toArray().size());
    const QJsonObject c = cells[5].toObject();  // k 1, n 1: B 140, D 100
    EXPECT_EQ(c["k"], 1);
    EXPECT_EQ(c["n"], 1);
    const double qlim = static_cast<double>(39.05f);
    // qlim is a single, written in the shortest form that reads back to it.
    EXPECT_EQ(static_cast<float>(c["qlim"].toDouble()), 39.05f);
    EXPECT_EQ(c["qlim_kpa"].toDouble(), qlim * 9.80665);
    EXPECT_EQ(c["qrd_kpa"].toDouble(), qlim * 9.80665 / 2.3);
    EXPECT_NEAR(c["area_m2"].toDouble(), 1.96, 1e-6);
    EXPECT_NEAR(c["rd_kn"].toDouble(), 166.49985870353035 * 1.96, 1e-4);
    // Nd = 1.3 (100 + 20 · 1 · 1.96) + 1.5 · 20 = 210.96 kN, the footing's 39.2 kN included.
    EXPECT_NEAR(c["n_d_kn"].toDouble(), 210.96, 1e-4);
    EXPECT_NEAR(c["weight_kn"].toDouble(), 39.2, 1e-5);
    EXPECT_EQ(c["h_d_kn"], 0);
    EXPECT_EQ(c["e_b_m"], 0);
    EXPECT_TRUE(c["sliding_rd_kn"].isNull());
    EXPECT_NEAR(c["utilisation"].toDouble(), 210.96 / (166.49985870353035 * 1.96), 1e-6);
    EXPECT_EQ(c["bearing_utilisation"], c["utilisation"]);
    EXPECT_EQ(c["verdict"], "passes");
    EXPECT_FALSE(c.contains("governing"));

    const Outcome plain = runOnProject(
        {"--method", "terzaghi-square", "--format", "json", "--limit-state", "ec7-da2"});
    const QJsonObject noActions = QJsonDocument::fromJson(QByteArray::fromStdString(plain.out))
                                      .object()["limit_state"]
                                      .toObject();
    EXPECT_TRUE(noActions["ed_kn"].isNull());
    EXPECT_TRUE(noActions["cells"].toArray()[0].toObject()["utilisation"].isNull());
    EXPECT_TRUE(noActions["cells"].toArray()[0].toObject()["verdict"].isNull());
    EXPECT_FALSE(QJsonDocument::fromJson(
                     QByteArray::fromStdString(
                         runOnProject({"--method", "terzaghi-square", "--format", "json"}).out))
                     .object()
                     .contains("limit_state"));
}

// --pdf with a combination writes the report's check pages, with the check the table output
// gives: at D 50, B 100 qRd = 162.2 kPa and, with the footing's 10 kN, Nd / Rd = 1.3 · 310 /
// 162.24 = 2.48, failing in bearing (P).
TEST(LimitStateBatch, PdfWritesTheCheckOnASecondPage) {
    QTemporaryDir dir;
    const QString checked = dir.filePath("slu.pdf");
    const QString plain = dir.filePath("qamm.pdf");
    ASSERT_EQ(runOnProject({"--method", "terzaghi-square", "--pdf", checked, "--limit-state",
                            "ntc2018", "--g1", "300"})
                  .status,
              0);
    ASSERT_EQ(runOnProject({"--method", "terzaghi-square", "--pdf", plain}).status, 0);
    // The page tree counts the pages.
    const QRegularExpression count(QStringLiteral("/Type /Pages\\s[^>]*/Count (\\d+)"));
    const auto pagesOf = [&](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return count.match(QString::fromLatin1(file.readAll())).captured(1);
    };
    EXPECT_EQ(pagesOf(checked), "3");
    EXPECT_EQ(pagesOf(plain), "1");

    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    QProcess p;
    p.start("pdftotext", {"-f", "2", "-l", "3", "-layout", checked, "-"});
    p.waitForFinished(30000);
    const QString page = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* text : {"VERIFICA AGLI STATI LIMITE ULTIMI: METODO DI TERZAGHI",
                             "COMBINAZIONE: NTC 2018 - Approccio 2 (A1+M1+R3)", "162,2", "(2,48)P",
                             "Pagina 2 di 3", "Pagina 3 di 3"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << "\n" << page.toStdString();
}

TEST(LimitStateBatch, RefusedValuesExitWithTwoAndTheWindowsMessage) {
    struct Case {
        QStringList arguments;
        const char* err;
    };
    const Case cases[] = {
        {{"--limit-state", "ntc2018", "--g1", "-5x"},
         "Immettere un numero (cifre e il punto per i decimali)\n"},
        {{"--limit-state", "ntc2018", "--q", "abc"},
         "Immettere un numero (cifre e il punto per i decimali)\n"},
        {{"--limit-state", "ntc2018", "--g2", "1,5"}, "Usare il punto per separare i decimali\n"},
        {{"--limit-state", "ntc2018-seismic", "--kh", "1"},
         "Il coefficiente sismico kh deve essere compreso tra 0 e 1 (escluso)\n"},
        {{"--limit-state", "custom", "--factors", "1,1,1,1,1,1,0"},
         "Il coefficiente deve essere maggiore di zero\n"},
        {{"--limit-state", "custom", "--factors", "1,1,,1,1,1,1"},
         "Il coefficiente deve essere maggiore di zero\n"},
        {{"--limit-state", "ntc2018", "--q", "1000000000.5"},
         "Le azioni non devono superare 1000000000 kN\n"},
        {{"--limit-state", "ntc2018", "--g1", "1" + QString(308, u'0')},
         "Le azioni non devono superare 1000000000 kN\n"},
        {{"--limit-state", "ntc2018", "--actions", "g1=100,-2000000000"},
         "Le azioni non devono superare 1000000000 kN\n"},
        {{"--limit-state", "ntc2018", "--delta", "k=1.5"},
         "Il coefficiente k di δ = k φ'd deve essere compreso tra 0 (escluso) e 1\n"},
        {{"--limit-state", "ntc2018", "--delta", "peak"},
         "δ: scrivere phi, cv oppure k=K (per esempio k=0.667)\n"},
        {{"--limit-state", "ntc2018", "--phi-cv", "30;95"},
         "L'angolo φ'cv deve essere compreso tra 0 e 90 gradi (esclusi)\n"},
        {{"--limit-state", "ntc2018", "--actions", "g1=100;x=1"},
         "Azioni: scrivere le righe come g1=N,H,MB,ML separate da ; (righe g1, g2, q, e)\n"},
        {{"--limit-state", "ntc2018", "--footing-unit-weight", "101"},
         "Il peso di volume fondazione + rinterro deve essere compreso tra 0 e 100 kN/m³\n"},
        {{"--limit-state", "ntc2018-seismic", "--psi2", "1.5"},
         "Il coefficiente ψ2 deve essere compreso tra 0 e 1\n"},
        // Terzaghi's square takes no inclination.
        {{"--method", "terzaghi-square", "--limit-state", "ntc2018", "--actions", "g1=100,10"},
         "IL METODO DI TERZAGHI NON CONSIDERA L'INCLINAZIONE DEL CARICO: CON AZIONI ORIZZONTALI "
         "SCEGLIERE MEYERHOF, BRINCH HANSEN, VESIC O EC7 - ALLEGATO D\n"},
        {{"--limit-state", "ntc2018", "--cell", "999,50", "--pdf", "/tmp/terval-never.pdf"},
         "--cell: la tabella non ha la colonna B = 999 cm\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = runOnProject(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

// A check without a value in any cell says so as the Qamm table does, and exits 2: φ′ divided by
// γφ′ = 1e-7 reaches 90°, where no factor has a value.
TEST(LimitStateBatch, ACheckWithoutAnyValueEndsTheRunWithTwo) {
    QTemporaryDir dir;
    QFile in(kSquarePad);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    // Drained, c 0, φ 30°.
    bytes.replace("2\r\n 100000000000 \r\n 500 \r\n", "1\r\n 100000000000 \r\n 0 \r\n 3000 \r\n");
    const QString drained = dir.filePath("drained.qam");
    QFile out(drained);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
    out.close();
    ASSERT_EQ(runOnProject({"--method", "terzaghi-square"}, drained).status, 0);

    const Outcome r = runOnProject({"--method", "terzaghi-square", "--limit-state", "custom",
                                    "--factors", "1,1,1,0.0000001,1,1,1"},
                                   drained);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "NESSUN VALORE CALCOLABILE. Con questi dati nessuna combinazione di B e D dà un "
              "valore di Qamm: controllare i parametri geotecnici\n");
    EXPECT_EQ(r.out, "");
}

QJsonObject limitStateOf(const Outcome& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out))
        .object()["limit_state"]
        .toObject();
}

// The drained copy of the project: c 0, φ 30°.
QString drainedSand(const QTemporaryDir& dir) {
    const QString path = dir.filePath("sand.qam");
    test::writeAll(path, test::readAll(kSquarePad)
                             .replace("2\r\n 100000000000 \r\n 500 \r\n",
                                      "1\r\n 100000000000 \r\n 0 \r\n 3000 \r\n"));
    return path;
}

// Every footing fails and none has a finite Nd / Rd: the table of failing cells, not the refusal
// ("NESSUN VALORE CALCOLABILE", exit 2) it was. M_B,d = 1.3 · 300 = 390 kNm over Nd = 130 kN puts
// the resultant 3 m off the centre, beyond B/2 everywhere: no qRd, "e > B/2" in both tables.
TEST(LimitStateBatch, EveryResultantBeyondTheBaseGivesTheFailingTable) {
    const QStringList check{"--method",  "vesic",        "--limit-state",         "ntc2018",
                            "--actions", "g1=100,0,300", "--footing-unit-weight", "0"};
    const Outcome r = runOnProject(check);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string row = "\te > B/2\te > B/2\te > B/2\te > B/2\t\n";
    const std::string table =
        "\tB = 100\tB = 140\tB = 180\tB = 220\tB = 260\n"
        "D = 50" +
        row + "D = 100" + row + "D = 150" + row + "D = 200" + row;
    EXPECT_EQ(r.out, table + "\n" + table);

    const Outcome csv = runOnProject(QStringList(check) << "--format"
                                                        << "csv");
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_TRUE(
        csv.out.starts_with(",100,140,180,220,260\r\n50,e > B/2,e > B/2,e > B/2,e > B/2,\r\n"))
        << csv.out;

    const Outcome json = runOnProject(QStringList(check) << "--format"
                                                         << "json");
    ASSERT_EQ(json.status, 0) << json.err;
    const QJsonObject cell = limitStateOf(json)["cells"].toArray()[0].toObject();
    for (const char* key : {"qlim", "qlim_kpa", "qrd_kpa", "utilisation", "bearing_utilisation"})
        EXPECT_TRUE(cell[key].isNull()) << key;
    EXPECT_EQ(cell["area_m2"], 0);
    EXPECT_EQ(cell["rd_kn"], 0);
    EXPECT_EQ(cell["e_b_m"], 3);
    EXPECT_EQ(cell["verdict"], "fails-eccentricity");
}

// kh = 0.6 ≥ tan 30° on sand without cohesion: zq = zγ = 0, qRd = 0 and Rd = 0 in every cell, all
// failing bearing; the run was refused. A footing without weight has no inertia kh Wk, which
// Terzaghi's formulas, taking no inclination, would refuse.
TEST(LimitStateBatch, KinematicFactorsOfZeroEverywhereGiveTheFailingTable) {
    QTemporaryDir dir;
    const QStringList check{
        "--method", "terzaghi-square", "--limit-state", "ntc2018-seismic",       "--kh",
        "0.6",      "--actions",       "g1=100",        "--footing-unit-weight", "0"};
    const Outcome r = runOnProject(check, drainedSand(dir));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string resistance = "\t0,0\t0,0\t0,0\t0,0\t\n";
    const std::string bearing = "\tRd = 0\tRd = 0\tRd = 0\tRd = 0\t\n";
    const std::string head = "\tB = 100\tB = 140\tB = 180\tB = 220\tB = 260\n";
    EXPECT_EQ(r.out, head + "D = 50" + resistance + "D = 100" + resistance + "D = 150" +
                         resistance + "D = 200" + resistance + "\n" + head + "D = 50" + bearing +
                         "D = 100" + bearing + "D = 150" + bearing + "D = 200" + bearing);
    const Outcome weighs = runOnProject(check.first(check.size() - 2), drainedSand(dir));
    EXPECT_EQ(weighs.status, 2);
    EXPECT_EQ(weighs.err, std::string(limit_state_entry::kMethodTakesNoInclination) + "\n");
}

// Annex D undrained holds for H ≤ A' cu (EN 1997-1 D.3). Hd = 1.3 · 400 = 520 kN = 53.03 t;
// A' cu = B · 5 m · 5 t/m2 = 25, 35, 45, 55 t for B 100 to 220: the first three are beyond and
// had no verdict nor sliding check. They fail bearing and sliding: Rh,d = 5 B · 49.03325 / 1.1.
TEST(LimitStateBatch, AnnexDBeyondItsUndrainedBoundFailsBearingAndSliding) {
    const Outcome r = runOnProject({"--method", "ec7-annex-d", "--format", "json", "--limit-state",
                                    "ntc2018", "--actions", "g1=100,400"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonArray cells = limitStateOf(r)["cells"].toArray();
    for (int k = 0; k < 3; ++k) {
        const QJsonObject cell = cells[k].toObject();
        const double width = 1 + 0.4 * k;
        EXPECT_EQ(cell["verdict"], "fails-bearing") << k;
        EXPECT_TRUE(cell["rd_kn"].isNull()) << k;
        EXPECT_NEAR(cell["sliding_utilisation"].toDouble(), 520 / (5 * width * 49.03325 / 1.1),
                    1e-6)
            << k;
    }
    EXPECT_FALSE(cells[3].toObject()["rd_kn"].isNull());
}

// Nd = 0 under a moment or a horizontal action: Nd / Rd read 0 beside "fails-eccentricity". The
// moment puts the resultant at infinity, beyond the base; H alone leaves no bearing figure.
// Nothing presses the base: both lift ("fails-uplift").
TEST(LimitStateBatch, NoVerticalActionGivesNoBearingFigure) {
    const struct {
        const char* actions;
        bool outside;
        const char* verdict;
    } cases[] = {{"g1=0,0,10", true, "fails-uplift"}, {"g1=0,10", false, "fails-uplift"}};
    for (const auto& c : cases) {
        const Outcome r =
            runOnProject({"--method", "vesic", "--format", "json", "--limit-state", "ntc2018",
                          "--actions", c.actions, "--footing-unit-weight", "0"});
        ASSERT_EQ(r.status, 0) << r.err;
        const QJsonObject cell = limitStateOf(r)["cells"].toArray()[0].toObject();
        EXPECT_EQ(cell["n_d_kn"], 0) << c.actions;
        EXPECT_TRUE(cell["utilisation"].isNull()) << c.actions;
        EXPECT_EQ(cell["qrd_kpa"].isNull(), c.outside) << c.actions;
        EXPECT_EQ(cell["verdict"], c.verdict) << c.actions;
    }
}

// DA1: G1 100 kN and M_B of Q 40 kNm, no footing weight. At B = 100: Comb. 1 eB = 1.5 · 40 /
// 135 = 0.444 m fails the B/3 limit with a finite Nd / Rd, Comb. 2 eB = 1.3 · 40 / 100 = 0.52 m
// is beyond B/2: it governs. The JSON keeps `factors` and `ed_kn` (Comb. 1's) and adds each run.
TEST(LimitStateBatch, Da1NamesEachRunAndTheOneWithoutResistanceGoverns) {
    const Outcome r =
        runOnProject({"--method", "vesic", "--format", "json", "--limit-state", "ec7-da1",
                      "--actions", "g1=100;q=0,0,40", "--footing-unit-weight", "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject ls = limitStateOf(r);
    EXPECT_EQ(ls["ed_kn"], 135);
    EXPECT_EQ(ls["factors"].toObject()["gG1"], 1.35);
    const QJsonArray runs = ls["runs"].toArray();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].toObject()["combination"], "ec7-da1-1");
    EXPECT_EQ(runs[0].toObject()["ed_kn"], 135);
    EXPECT_EQ(runs[0].toObject()["factors"], ls["factors"]);
    EXPECT_EQ(runs[1].toObject()["combination"], "ec7-da1-2");
    EXPECT_EQ(runs[1].toObject()["ed_kn"], 100);
    EXPECT_EQ(runs[1].toObject()["factors"].toObject(), QJsonObject({{"gG1", 1.0},
                                                                     {"gG2", 1.0},
                                                                     {"gQ", 1.3},
                                                                     {"gphi", 1.25},
                                                                     {"gc", 1.25},
                                                                     {"gcu", 1.4},
                                                                     {"gR", 1.0},
                                                                     {"gG2fav", 1.0},
                                                                     {"gRh", 1.0}}));
    const QJsonObject cell = ls["cells"].toArray()[0].toObject();
    EXPECT_EQ(cell["governing"], "ec7-da1-2");
    EXPECT_EQ(cell["verdict"], "fails-eccentricity");
    EXPECT_TRUE(cell["utilisation"].isNull());
    // One run: no "runs".
    EXPECT_FALSE(limitStateOf(runOnProject({"--method", "vesic", "--format", "json",
                                            "--limit-state", "ec7-da1-2", "--actions", "g1=100"}))
                     .contains("runs"));
}

// A check saved with the project runs as if it were on the command line; what the line gives
// overrides the saved values, and --no-limit-state sets the check aside.
TEST(LimitStateBatch, TheCheckSavedInTheFileIsTheDefault) {
    QTemporaryDir dir;
    const QString saved = dir.filePath("verifica.qam");
    // Spelled as files saved before the keys took hyphens.
    test::writeAll(saved, test::readAll(kSquarePad) +
                              "[terval]\r\nmethod=terzaghi-square\r\nlimit_state=ntc2018\r\n"
                              "limit_state_g1=100\r\n");
    const Outcome fromFile = runOnProject({}, saved);
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, runOnProject({"--method", "terzaghi-square", "--limit-state", "ntc2018",
                                          "--g1", "100"})
                                .out);

    EXPECT_EQ(runOnProject({"--limit-state", "ec7-da2", "--q", "20"}, saved).out,
              runOnProject({"--method", "terzaghi-square", "--limit-state", "ec7-da2", "--g1",
                            "100", "--q", "20"})
                  .out);
    const Outcome plain = runOnProject({"--no-limit-state"}, saved);
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out, runOnProject({"--method", "terzaghi-square"}).out);

    // A custom check saved with a factor box emptied: the window's message, no table.
    const QString emptied = dir.filePath("vuoto.qam");
    test::writeAll(emptied, test::readAll(kSquarePad) +
                                "[terval]\r\nlimit-state=custom\r\n"
                                "limit-state-factors=1,1,1,1,1,1,\r\n");
    const Outcome refused = runOnProject({}, emptied);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "Il coefficiente deve essere maggiore di zero\n");
    EXPECT_EQ(refused.out, "");
}

// The block's keys read the same in any order: the combination after the actions keeps them, and
// a key given twice counts once, the last one.
TEST(LimitStateBatch, TheSavedCheckDoesNotDependOnTheKeysOrder) {
    QTemporaryDir dir;
    const Outcome expected = runOnProject({"--method", "terzaghi-square", "--format", "json",
                                           "--limit-state", "ntc2018", "--g1", "100", "--q", "20"});
    ASSERT_EQ(expected.status, 0) << expected.err;
    ASSERT_NE(expected.out.find("\"ed_kn\": 160,"), std::string::npos) << expected.out;
    const char* blocks[] = {
        "limit-state=ntc2018\r\nlimit-state-g1=100\r\nlimit-state-q=20\r\n",
        "limit-state-g1=100\r\nlimit-state-q=20\r\nlimit-state=ntc2018\r\n",
        "limit_state_q=20\r\nlimit-state-g1=100\r\nlimit_state=ntc2018\r\nlimit-state=ntc2018\r\n",
        ("limit-state-g1=-5\r\nlimit-state=ec7-da2\r\nlimit-state-q=20\r\nlimit_state_g1=100\r\n"
         "limit-state=ntc2018\r\n"),
    };
    int n = 0;
    for (const char* block : blocks) {
        const QString saved = dir.filePath(QString("ordine%1.qam").arg(++n));
        test::writeAll(
            saved, test::readAll(kSquarePad) + "[terval]\r\nmethod=terzaghi-square\r\n" + block);
        const Outcome r = runOnProject({"--format", "json"}, saved);
        EXPECT_EQ(r.status, 0) << block << r.err;
        EXPECT_EQ(r.out, expected.out) << block;
    }
}

// The custom combination saved without its factors is refused as the command line refuses it:
// seven factors of 1 would be no partial safety at all.
TEST(LimitStateBatch, ASavedCustomCheckWithoutItsFactorsIsRefused) {
    QTemporaryDir dir;
    const QString saved = dir.filePath("senza-fattori.qam");
    test::writeAll(saved, test::readAll(kSquarePad) +
                              "[terval]\r\nmethod=terzaghi-square\r\nlimit-state=custom\r\n"
                              "limit-state-g1=100\r\n");
    const Outcome r = runOnProject({}, saved);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "Impossibile aprire il file " + saved.toStdString() + "\n");
    EXPECT_EQ(r.out, "");
}

TEST(LimitStateBatch, WrongCommandLinesExitWith64) {
    const QStringList wrong[] = {
        {"--limit-state", "ntc2008"},
        {"--g1", "100"},
        {"--kh", "0.1"},
        {"--factors", "1,1,1,1,1,1,1"},
        {"--limit-state", "ntc2018", "--kh", "0.1"},
        {"--limit-state", "ntc2018", "--factors", "1,1,1,1,1,1,1"},
        {"--limit-state", "custom"},
        {"--limit-state", "custom", "--factors", "1,1,1,1,1,1"},
        {"--limit-state", "custom", "--factors", "1,1,1,1,1,1,1,1"},
        {"--limit-state", "ntc2018", "--no-limit-state"},
        {"--pdf", "r.pdf", "--no-limit-state", "--cell", "100,50"},
    };
    for (const QStringList& arguments : wrong) {
        const Outcome r = runOnProject(arguments);
        EXPECT_EQ(r.status, 64) << arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.starts_with("terval-batch: ")) << r.err;
    }
}

// The published Eurocode pad through the batch: Annex D, Gk 800 kN plus the footing at 25 kN/m3,
// Qk 450 kN; Ed / Rd 0.537, 0.968, 0.751, 1.229 within 0.5 %, and DA1 as one choice keeps DA1-2.
TEST(LimitStateBatch, ThePublishedAnnexDPadForEachDesignApproach) {
    const QString pad = QStringLiteral(TERVAL_BATCH_DATA "/annex_d_pad.qam");
    const struct {
        const char* combination;
        double utilisation;
        const char* verdict;
    } cases[] = {{"ec7-da1-1", 0.537, "passes"},
                 {"ec7-da1-2", 0.968, "passes"},
                 {"ec7-da2", 0.751, "passes"},
                 {"ec7-da3", 1.229, "fails-bearing"},
                 {"ec7-da1", 0.968, "passes"}};
    for (const auto& c : cases) {
        const Outcome r = runOnProject(
            {"--method", "ec7-annex-d", "--format", "json", "--limit-state", c.combination,
             "--actions", "g1=800;q=450", "--footing-unit-weight", "25"},
            pad);
        ASSERT_EQ(r.status, 0) << r.err;
        const QJsonObject cell = QJsonDocument::fromJson(QByteArray::fromStdString(r.out))
                                     .object()["limit_state"]
                                     .toObject()["cells"]
                                     .toArray()[0]
                                     .toObject();
        EXPECT_NEAR(cell["bearing_utilisation"].toDouble(), c.utilisation, 0.005 * c.utilisation)
            << c.combination;
        EXPECT_NEAR(cell["weight_kn"].toDouble(), 46.875, 1e-5);
        EXPECT_EQ(cell["verdict"], c.verdict) << c.combination;
        EXPECT_EQ(cell.contains("governing"), std::string(c.combination) == "ec7-da1");
    }
}

// Options of the check that the line cannot take.
TEST(LimitStateBatch, TheChecksOptionsOutOfPlace) {
    const struct {
        QStringList arguments;
        const char* err;
    } cases[] = {
        {{"--actions", "g1=1"},
         "--actions, --g1, --g2, --q and --footing-unit-weight apply only to --limit-state or "
         "--settlements"},
        {{"--kh", "0.1"},
         "--kh, --psi2, --factors and --horizontal-along apply only to --limit-state"},
        {{"--limit-state", "ntc2018", "--psi2", "0.2"},
         "--psi2 applies only to --limit-state ntc2018-seismic"},
        {{"--limit-state", "ntc2018", "--horizontal-along", "x"},
         "--horizontal-along takes b or l"},
        {{"--limit-state", "ntc2018", "--cell", "100"},
         "--cell takes the width and the depth in cm: B_CM,D_CM"},
        {{"--limit-state", "ntc2018", "--cell", "100,50"}, "--cell applies only to --pdf"},
    };
    for (const auto& c : cases) {
        const Outcome r = runOnProject(c.arguments);
        EXPECT_EQ(r.status, 64) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(r.err, std::string("terval-batch: ") + c.err + "\nTry 'terval-batch --help'.\n");
    }
}

QJsonObject checkOf(const Outcome& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out))
        .object()["limit_state"]
        .toObject();
}

// An empty γf or ψ2 is the default (20 kN/m3, 0.3), as the usage says: before, it read 0 and the
// footing's weight (at D 50, B 100: 20 × 0.5 × 1 = 10 kN) or ψ2 Q dropped out of Nd.
TEST(LimitStateBatch, AnEmptyUnitWeightOrPsi2IsTheDefault) {
    const struct {
        QStringList given, empty;
    } cases[] = {
        {{"--limit-state", "ntc2018", "--g1", "100"},
         {"--limit-state", "ntc2018", "--g1", "100", "--footing-unit-weight", ""}},
        {{"--limit-state", "ntc2018-seismic", "--actions", "g1=100;q=100"},
         {"--limit-state", "ntc2018-seismic", "--actions", "g1=100;q=100", "--psi2", ""}},
    };
    for (const auto& c : cases) {
        const Outcome given =
            runOnProject(QStringList{"--method", "terzaghi-square", "--format", "json"} + c.given);
        const Outcome empty =
            runOnProject(QStringList{"--method", "terzaghi-square", "--format", "json"} + c.empty);
        ASSERT_EQ(empty.status, 0) << empty.err;
        EXPECT_EQ(empty.out, given.out) << c.empty.join(' ').toStdString();
    }
    // At D 50, B 100: Nd = 1.3 (100 + 10) = 143 kN; seismic, 100 + 10 + 0.3 × 100 = 140 kN.
    const auto nd = [](const QStringList& arguments) {
        return checkOf(runOnProject(QStringList{"--method", "terzaghi-square", "--format", "json"} +
                                    arguments))["cells"]
            .toArray()[0]
            .toObject()["n_d_kn"]
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(nd(cases[0].empty), 143);
    EXPECT_DOUBLE_EQ(nd(cases[1].empty), 140);
}

// The row E counts in the seismic combination only; elsewhere standard error says that it is left
// out (before, nothing was said).
TEST(LimitStateBatch, TheSeismicRowOutsideTheSeismicCombinationIsNoted) {
    const QStringList line = {"--method", "terzaghi-square", "--limit-state",
                              "ntc2018",  "--actions",       "g1=100;e=50"};
    const Outcome r = runOnProject(line);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err,
              "terval-batch: the row e of the actions (seismic) applies only to ntc2018-seismic: "
              "left out of ntc2018\n");
    EXPECT_EQ(r.out, runOnProject({"--method", "terzaghi-square", "--limit-state", "ntc2018",
                                   "--actions", "g1=100"})
                         .out);
    EXPECT_EQ(runOnProject({"--method", "terzaghi-square", "--limit-state", "ntc2018-seismic",
                            "--actions", "g1=100;e=50"})
                  .err,
              "");
}

// custom's γG2,fav and γR,h through the line: --factors takes seven (as before) or nine.
TEST(LimitStateBatch, FactorsTakeSevenOrNine) {
    const Outcome nine =
        runOnProject({"--method", "terzaghi-square", "--format", "json", "--limit-state", "custom",
                      "--factors", "1.3,1.5,1.5,1,1,1,2.3,0.5,1.25"});
    ASSERT_EQ(nine.status, 0) << nine.err;
    const QJsonObject factors = checkOf(nine)["factors"].toObject();
    EXPECT_EQ(factors["gR"], 2.3);
    EXPECT_EQ(factors["gG2fav"], 0.5);
    EXPECT_EQ(factors["gRh"], 1.25);
    const Outcome seven =
        runOnProject({"--method", "terzaghi-square", "--format", "json", "--limit-state", "custom",
                      "--factors", "1.3,1.5,1.5,1,1,1,2.3"});
    ASSERT_EQ(seven.status, 0) << seven.err;
    EXPECT_EQ(checkOf(seven)["factors"].toObject()["gG2fav"], 1);
    const Outcome refused = runOnProject({"--method", "terzaghi-square", "--limit-state", "custom",
                                          "--factors", "1.3,1.5,1.5,1,1,1,2.3,0.5,0"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "Il coefficiente deve essere maggiore di zero\n");
}

// --cell is for a check's worked footing: without one it is refused, not ignored; a footing not in
// the table names what is missing (before: "la colonna B = 125 cm e la riga D = 50 cm" when only
// the column was).
TEST(LimitStateBatch, TheCellNeedsACheckAndNamesWhatIsMissing) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("r.pdf");
    const Outcome plain =
        runOnProject({"--method", "terzaghi-square", "--pdf", pdf, "--cell", "100,50"});
    EXPECT_EQ(plain.status, 64);
    EXPECT_EQ(plain.err,
              "terval-batch: --cell applies only to a limit-state check (--limit-state, or one "
              "saved in the file)\nTry 'terval-batch --help'.\n");
    EXPECT_FALSE(QFile::exists(pdf));
    const struct {
        const char* cell;
        const char* err;
    } cases[] = {
        {"125,50", "--cell: la tabella non ha la colonna B = 125 cm\n"},
        {"100,75", "--cell: la tabella non ha la riga D = 75 cm\n"},
        {"125,75", "--cell: la tabella non ha la colonna B = 125 cm e la riga D = 75 cm\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = runOnProject({"--method", "terzaghi-square", "--pdf", pdf,
                                        "--limit-state", "ntc2018", "--cell", c.cell});
        EXPECT_EQ(r.status, 2) << c.cell;
        EXPECT_EQ(r.err, c.err);
    }
    EXPECT_EQ(runOnProject({"--method", "terzaghi-square", "--pdf", pdf, "--limit-state", "ntc2018",
                            "--cell", "140,100"})
                  .status,
              0);
}

// The inclination and the eccentricity are those of the design actions: raising N of G1 under the
// same H and M_B moves qRd (Vesic, H along B).
TEST(LimitStateBatch, RaisingG1MovesTheResistance) {
    const auto qrdOf = [](const char* actions) {
        const Outcome r =
            runOnProject({"--method", "vesic", "--format", "json", "--limit-state", "ntc2018",
                          "--actions", actions, "--horizontal-along", "b"});
        EXPECT_EQ(r.status, 0) << r.err;
        const QJsonObject cell = QJsonDocument::fromJson(QByteArray::fromStdString(r.out))
                                     .object()["limit_state"]
                                     .toObject()["cells"]
                                     .toArray()[0]
                                     .toObject();
        return std::pair{cell["qrd_kpa"].toDouble(), cell["e_b_m"].toDouble()};
    };
    const auto [light, lightE] = qrdOf("g1=200,60,30");
    const auto [heavy, heavyE] = qrdOf("g1=2000,60,30");
    EXPECT_NE(light, heavy);
    EXPECT_GT(lightE, heavyE);
}

// Vesic 2 x 2 m at D 0.5 m, φ′ 35°, γ 1.9 t/m3, EC7 DA1-1, G1 750 kN with M_L 600 kNm, Q 300 kN,
// γf 0: L′ = 0.892 m is the width. By hand qlim 77.60 t/m2, Rd 1358 kN, Nd / Rd = 1462.5 / 1358
// = 1.077, fails (with B′ = 2 m in ½ γ B′ Nγ: 119.12 t/m2, 2085 kN, 0.70, passed).
TEST(LimitStateBatch, AMomentAlongLMakesLPrimeTheWidth) {
    const Outcome r =
        runOnProject({"--method", "vesic", "--format", "json", "--limit-state", "ec7-da1-1",
                      "--actions", "g1=750,0,0,600;q=300", "--footing-unit-weight", "0"},
                     QStringLiteral(TERVAL_BATCH_DATA "/vesic_moment_pad.qam"));
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject cell = QJsonDocument::fromJson(QByteArray::fromStdString(r.out))
                                 .object()["limit_state"]
                                 .toObject()["cells"]
                                 .toArray()[0]
                                 .toObject();
    EXPECT_NEAR(cell["qlim"].toDouble(), 77.6035, 5e-5);
    EXPECT_NEAR(cell["rd_kn"].toDouble(), 1358.15, 5e-3);
    EXPECT_NEAR(cell["bearing_utilisation"].toDouble(), 1.07684, 5e-6);
    EXPECT_EQ(cell["verdict"], "fails-bearing");
}

// The clay footing (Vesic, B = L = 2 m, D 1 to 2 m; layer 1 to 1.5 m γ 1.90, c' 0.5, φ' 24°,
// cu 4; layer 2 γ 1.95, c' 0.8, φ' 25°, cu 6; water at 1.5 m; NTC 2018, g1=200;q=50,70), saved
// without a condition: both conditions on the line. At D 2 m the long-term run reads the
// effective q, 3.325 t/m2 = 32.61 kPa, the short-term one the total, 3.825 t/m2 = 37.51 kPa;
// long-term sliding governs at every depth (at D 2 m, 0.5 m below the water table, the footing's
// uplift lightens Nfav: sliding 0.728 against short-term bearing 0.706).
const QString kClayFooting = QStringLiteral(TERVAL_BATCH_DATA "/clay_footing.qam");

TEST(LimitStateBatch, ConditionBothWritesEveryRunAndTheEnvelope) {
    const Outcome r = runOnProject({"--format", "json", "--condition", "both"}, kClayFooting);
    ASSERT_EQ(r.status, 0) << r.err;
    QJsonParseError error;
    const QJsonObject ls = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error)
                               .object()["limit_state"]
                               .toObject();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out;
    const QJsonArray runs = ls["runs"].toArray();
    ASSERT_EQ(runs.size(), 2);
    const auto keyOf = [](const QJsonObject& o) {
        return QStringList{o["load_case"].toString(),   o["permanent"].toString(),
                           o["variable"].toString(),    o["seismic_sign"].isNull() ? "null" : "?",
                           o["combination"].toString(), o["condition"].toString()};
    };
    EXPECT_EQ(keyOf(runs[0].toObject()),
              (QStringList{"Caso 1", "unfavourable", "present", "null", "ntc2018", "drained"}));
    EXPECT_EQ(keyOf(runs[1].toObject()),
              (QStringList{"Caso 1", "unfavourable", "present", "null", "ntc2018", "undrained"}));
    const auto qAtTwoMetres = [&](int run) {
        const QJsonObject cell = runs[run].toObject()["cells"].toArray()[2].toObject();
        EXPECT_EQ(cell["n"], 2);
        return QString::number(cell["q_kpa"].toDouble(), 'f', 2);
    };
    EXPECT_EQ(qAtTwoMetres(0), "32.61");
    EXPECT_EQ(qAtTwoMetres(1), "37.51");
    const QJsonArray envelope = ls["envelope"].toObject()["cells"].toArray();
    ASSERT_EQ(envelope.size(), 3);
    QStringList governing;
    for (const QJsonValue& v : envelope) {
        const QJsonObject cell = v.toObject();
        EXPECT_EQ(cell["verdict"], "passes");
        governing << cell["governing"].toObject()["condition"].toString();
    }
    EXPECT_EQ(governing, (QStringList{"drained", "drained", "drained"}));
    EXPECT_EQ(QString::number(envelope[0].toObject()["utilisation"].toDouble(), 'f', 3), "0.926");
    // Today's keys stay: the envelope's cells in today's format, the governing run's combination.
    EXPECT_EQ(ls["cells"].toArray().size(), 3);
    EXPECT_EQ(ls["cells"].toArray()[2].toObject()["governing"], "ntc2018");

    // Saved without the choice, the file is checked as before: the table's drainage alone.
    const Outcome before = runOnProject({"--format", "json"}, kClayFooting);
    ASSERT_EQ(before.status, 0) << before.err;
    const QJsonObject old = QJsonDocument::fromJson(QByteArray::fromStdString(before.out))
                                .object()["limit_state"]
                                .toObject();
    EXPECT_FALSE(old.contains("envelope"));
    EXPECT_FALSE(old.contains("runs"));
}

TEST(LimitStateBatch, ConditionTakesItsThreeNamesAndNeedsACheck) {
    const Outcome wrong = runOnProject({"--condition", "long"}, kClayFooting);
    EXPECT_EQ(wrong.status, 64);
    EXPECT_NE(wrong.err.find("--condition takes drained, undrained or both"), std::string::npos)
        << wrong.err;
    const Outcome none = runOnProject({"--condition", "both", "--no-limit-state"}, kClayFooting);
    EXPECT_EQ(none.status, 64);
    EXPECT_NE(none.err.find("--condition applies only to a limit-state check"), std::string::npos)
        << none.err;
    // With --condition, NTC 2018 takes kh and runs SLV beside A1+M1+R3.
    const Outcome seismic = runOnProject(
        {"--format", "json", "--limit-state", "ntc2018", "--condition", "undrained", "--kh", "0.1"},
        kClayFooting);
    ASSERT_EQ(seismic.status, 0) << seismic.err;
    const QJsonArray runs = QJsonDocument::fromJson(QByteArray::fromStdString(seismic.out))
                                .object()["limit_state"]
                                .toObject()["runs"]
                                .toArray();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[1].toObject()["combination"], "ntc2018-seismic");
    EXPECT_EQ(runs[1].toObject()["condition"], "undrained");
}

}  // namespace
}  // namespace terval
