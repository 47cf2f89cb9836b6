// terval-batch --settlements: the file's settlement inputs, the line's overrides, the outputs.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <sstream>

#include "batch/batch_run.h"
#include "batch_outcome.h"
#include "file_bytes.h"
#include "locales.h"

namespace terval {
namespace {

using test::kItalian;

using test::kSquarePad;
// The square pad, here on a clay of E 10 MPa, ν 0.3 (Eed 13.46 MPa).
const QStringList kSquare = {"--method", "terzaghi-square", "--settlements", "--moduli", "10,0.3"};

using test::Outcome;
using test::runOnProject;

QJsonObject settlementsOf(const Outcome& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out))
        .object()
        .value("settlements")
        .toObject();
}

QJsonObject cellOf(const QJsonObject& settlements, int index) {
    return settlements.value("cells").toArray().at(index).toObject();
}

// Under Qamm (124.3 kPa at D 50 whatever B) the wider footings settle more than 10 mm: at B 140,
// D 50, q_s = 9.807 + 114.54 × 10 / 12.48 = 101.6 kPa governs.
TEST(SettlementBatch, TextWritesTheFourTablesInsteadOfQamm) {
    const Outcome r = runOnProject(kSquare + QStringList{"--tolerable-settlement", "10"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "Cedimento edometrico s_oed (mm)\n"
              "\tB = 100\tB = 140\tB = 180\tB = 220\tB = 260\n"
              "D = 50\t7,7\t10,6\t13,3\t16,0\t\n"
              "D = 100\t7,1\t9,8\t12,3\t14,8\t\n"
              "D = 150\t6,6\t9,0\t11,3\t13,6\t\n"
              "D = 200\t6,0\t8,2\t10,3\t12,4\t\n"
              "\n"
              "Cedimento elastico s_el (mm)\n"
              "\tB = 100\tB = 140\tB = 180\tB = 220\tB = 260\n"
              "D = 50\t9,2\t12,5\t15,7\t18,7\t\n"
              "D = 100\t8,4\t11,5\t14,4\t17,2\t\n"
              "D = 150\t7,7\t10,5\t13,2\t15,8\t\n"
              "D = 200\t7,0\t9,5\t12,0\t14,3\t\n"
              "\n"
              "Modulo di reazione k (kN/m³)\n"
              "\tB = 100\tB = 140\tB = 180\tB = 220\tB = 260\n"
              "D = 50\t16064\t11760\t9341\t7785\t\n"
              "D = 100\t17858\t13065\t10374\t8645\t\n"
              "D = 150\t19961\t14595\t11585\t9654\t\n"
              "D = 200\t22453\t16407\t13020\t10849\t\n"
              "\n"
              "Qamm limitato dal cedimento (kPa)\n"
              "\tB = 100\tB = 140\tB = 180\tB = 220\tB = 260\n"
              "D = 50\t124,3\t101,6 *\t83,0 *\t71,0 *\t\n"
              "D = 100\t127,7\t113,7 *\t94,6 *\t82,3 *\t\n"
              "D = 150\t130,9\t126,0 *\t106,4 *\t93,8 *\t\n"
              "D = 200\t134,2\t134,2\t118,6 *\t105,6 *\t\n"
              "* limitato dal cedimento\n");
}

TEST(SettlementBatch, CsvWritesTheShortestValuesAndWhatGoverns) {
    const Outcome r =
        runOnProject(kSquare + QStringList{"--format", "csv", "--tolerable-settlement", "10"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with(
        ",100,140,180,220,260\r\n"
        "50,7.740830385533989,10.573704734571589,13.31264389671523,15.972070142997875,\r\n"))
        << r.out;
    EXPECT_TRUE(
        r.out.ends_with(",100,140,180,220,260\r\n"
                        "50,bearing,settlement,settlement,settlement,\r\n"
                        "100,bearing,settlement,settlement,settlement,\r\n"
                        "150,bearing,settlement,settlement,settlement,\r\n"
                        "200,bearing,bearing,settlement,settlement,\r\n"))
        << r.out;
}

// The member's keys are exactly these, in this order; the values follow the line.
TEST(SettlementBatch, JsonAddsTheSettlementsMember) {
    const Outcome r = runOnProject(kSquare + QStringList{"--format", "json", "--influence-ratio",
                                                         "0.1", "--tolerable-settlement", "40"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    EXPECT_EQ(root.keys(),
              (QStringList{"cells", "check", "columns", "depths_cm", "method", "qamm_max",
                           "qamm_min", "rows", "settlements", "widths_cm"}));
    const QJsonObject s = root.value("settlements").toObject();
    EXPECT_EQ(s.keys(),
              (QStringList{"cells", "influence_ratio", "layers", "pressure", "tolerable_mm"}));
    EXPECT_EQ(s.value("pressure").toString(), "qamm");
    EXPECT_EQ(s.value("influence_ratio").toDouble(), 0.1);
    EXPECT_EQ(s.value("tolerable_mm").toDouble(), 40);
    const QJsonArray layers = s.value("layers").toArray();
    ASSERT_EQ(layers.size(), 1);
    EXPECT_EQ(layers[0].toObject().value("e_mpa").toDouble(), 10);
    EXPECT_EQ(layers[0].toObject().value("nu").toDouble(), 0.3);
    // Eed = E (1 − ν)/((1 + ν)(1 − 2ν)) = 10 × 0.7 / 0.52.
    EXPECT_NEAR(layers[0].toObject().value("eed_mpa").toDouble(), 13.461538461538462, 1e-12);
    // Every cell of the table, in the order of the table's own cells.
    EXPECT_EQ(s.value("cells").toArray().size(), 16);
    EXPECT_EQ(root.value("cells").toArray().size(), 16);
    EXPECT_EQ(cellOf(s, 5).value("k").toInt(), 1);
    EXPECT_EQ(cellOf(s, 5).value("n").toInt(), 1);
    const QJsonObject first = cellOf(s, 0);
    EXPECT_EQ(first.keys(), (QStringList{"elastic_mm", "governs", "influence_depth_m", "k", "n",
                                         "oedometric_mm", "q_allowable_kpa", "q_kpa", "q_net_kpa",
                                         "q_settlement_kpa", "subgrade_kn_m3"}));
    EXPECT_EQ(first.value("governs").toString(), "bearing");

    // With the check on the line too, its member comes first and the settlements after it.
    const Outcome both =
        runOnProject(kSquare + QStringList{"--format", "json", "--limit-state", "ntc2018"});
    ASSERT_EQ(both.status, 0) << both.err;
    EXPECT_LT(both.out.find("\"limit_state\""), both.out.find("\"settlements\""));
    EXPECT_EQ(settlementsOf(both),
              settlementsOf(runOnProject(kSquare + QStringList{"--format", "json"})));
}

// Under the service actions q = (N + γf D A) / A: at B 100, D 50, (100 + 20 × 0.5 × 1) / 1 = 110
// kPa; the check's actions come from --g1 or --actions, with or without --limit-state, and its
// unit weight from --footing-unit-weight.
TEST(SettlementBatch, ServiceActionsTakeTheChecksActions) {
    const QStringList json = kSquare + QStringList{"--format", "json", "--service", "actions"};
    const struct {
        QStringList arguments;
        double qKpa;
    } cases[] = {
        {{"--g1", "100"}, 110},
        {{"--actions", "g1=100;q=50"}, 160},
        {{"--g1", "100", "--footing-unit-weight", "0"}, 100},
        {{"--limit-state", "ntc2018", "--g1", "100"}, 110},
    };
    for (const auto& c : cases) {
        const Outcome r = runOnProject(json + c.arguments);
        ASSERT_EQ(r.status, 0) << r.err;
        const QJsonObject s = settlementsOf(r);
        EXPECT_EQ(s.value("pressure").toString(), "actions");
        EXPECT_DOUBLE_EQ(cellOf(s, 0).value("q_kpa").toDouble(), c.qKpa)
            << c.arguments.join(' ').toStdString();
    }
    // The check on the line runs beside them and changes none of their values.
    EXPECT_EQ(
        settlementsOf(runOnProject(json + QStringList{"--limit-state", "ntc2018", "--g1", "100"})),
        settlementsOf(runOnProject(json + QStringList{"--g1", "100"})));
    // Worked by hand for B 100, D 50 under 110 kPa (q0 = 9.807 kPa): the zone ends at 2.077 m,
    // s_oed 6.69 mm, s_el 7.92 mm.
    const QJsonObject cell =
        cellOf(settlementsOf(runOnProject(json + QStringList{"--g1", "100"})), 0);
    EXPECT_NEAR(cell.value("q_net_kpa").toDouble(), 100.19335, 1e-9);
    EXPECT_NEAR(cell.value("influence_depth_m").toDouble(), 2.0772, 1e-4);
    EXPECT_NEAR(cell.value("oedometric_mm").toDouble(), 6.6937, 1e-3);
    EXPECT_NEAR(cell.value("elastic_mm").toDouble(), 7.9167, 1e-3);
    // Under Qamm instead, another pressure.
    EXPECT_NE(cellOf(settlementsOf(runOnProject(kSquare + QStringList{"--format", "json"})), 0)
                  .value("q_kpa")
                  .toDouble(),
              110);
}

// The inputs saved in the file are the defaults, which the line overrides.
TEST(SettlementBatch, TheFilesInputsAreTheDefaults) {
    QTemporaryDir dir;
    const QString saved = dir.filePath("cedimenti.qam");
    test::writeAll(saved, test::readAll(kSquarePad) +
                              "[terval]\r\nmethod=terzaghi-square\r\n"
                              "settlement-layer-1=10,0.3,\r\nsettlement-tolerable=40\r\n");
    const Outcome fromFile = runOnProject({"--settlements", "--format", "json"}, saved);
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(settlementsOf(fromFile),
              settlementsOf(runOnProject(
                  kSquare + QStringList{"--format", "json", "--tolerable-settlement", "40"})));
    const QJsonObject overridden = settlementsOf(
        runOnProject({"--settlements", "--format", "json", "--moduli", "20,0.3,30"}, saved));
    const QJsonObject layer = overridden.value("layers").toArray()[0].toObject();
    EXPECT_EQ(layer.value("e_mpa").toDouble(), 20);
    EXPECT_EQ(layer.value("eed_mpa").toDouble(), 30);
    EXPECT_EQ(overridden.value("tolerable_mm").toDouble(), 40);
    // Without --settlements the file's inputs change nothing.
    EXPECT_EQ(runOnProject({}, saved).out, runOnProject({"--method", "terzaghi-square"}).out);
}

// 1e-308 and 1e308 written out: the boxes take no exponent.
const QString kTiny = QStringLiteral("0.") + QString(307, u'0') + QStringLiteral("1");
const QString kHuge = QStringLiteral("1") + QString(308, u'0');
constexpr const char* kNoSettlement =
    "NESSUN VALORE CALCOLABILE. Con questi dati nessuna combinazione di B e D d\u00e0 un "
    "cedimento: controllare i moduli, il rapporto di influenza e il cedimento ammissibile\n";

// A value the settlement window refuses, or settlements that cannot run: its message, exit 2.
TEST(SettlementBatch, RefusalsExitTwoWithTheBoxsMessage) {
    const struct {
        QStringList arguments;
        const char* err;
    } cases[] = {
        // The layer's boxes are named as the window names them (before: the message alone).
        {{"--moduli", "-5,0.3"},
         "Strato 1, E: Il modulo di Young E deve essere maggiore di zero\n"},
        {{"--moduli", "10,0.6"},
         "Strato 1, \u03bd: Il coefficiente di Poisson \u03bd deve essere compreso tra 0 e 0.5\n"},
        {{"--moduli", "10,0.5"},
         "Strato 1, Eed: Con \u03bd = 0.5 il modulo edometrico Eed deve essere inserito\n"},
        {{"--moduli", "10,0.3,0"},
         "Strato 1, Eed: Il modulo edometrico Eed deve essere maggiore di zero\n"},
        {{"--moduli", "10,0.3", "--influence-ratio", "1.5"},
         "Il rapporto di influenza deve essere maggiore di zero e non superiore a 1\n"},
        {{"--moduli", "10,0.3", "--tolerable-settlement", "0"},
         "Il cedimento ammissibile deve essere maggiore di zero\n"},
        {{"--moduli", "10,0.3", "--tolerable-settlement", "2,5"},
         "Usare il punto per separare i decimali\n"},
        {{}, "Strato 1, E: Inserire il modulo di Young E dello strato\n"},
        // Inputs each accepted with which no cell settles by a number: before, exit 0 and four
        // empty tables.
        {{"--moduli", kTiny + ",0.3"}, kNoSettlement},
        {{"--moduli", "10,0.3", "--influence-ratio", kTiny}, kNoSettlement},
        {{"--moduli", "10,0.3", "--tolerable-settlement", kHuge}, kNoSettlement},
        // Eed from E and ν overflows: before, exit 0 and tables of 0.
        {{"--moduli", kHuge + ",0.49"},
         "Strato 1, Eed: Il modulo edometrico Eed ricavato da E e \u03bd \u00e8 troppo grande: "
         "inserire Eed\n"},
    };
    for (const auto& c : cases) {
        const Outcome r =
            runOnProject(QStringList{"--method", "terzaghi-square", "--settlements"} + c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(r.err, c.err) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(r.out, "");
    }
}

TEST(SettlementBatch, AMalformedLineExits64) {
    const struct {
        QStringList arguments;
        const char* err;
    } cases[] = {
        {{"--settlements", "--moduli", "10"},
         "--moduli takes E,nu,Eed of each layer (Eed may be empty), layers separated by ';'"},
        {{"--settlements", "--moduli", "10,0.3,12,4"},
         "--moduli takes E,nu,Eed of each layer (Eed may be empty), layers separated by ';'"},
        {{"--settlements", "--moduli", "10,0.3;"},
         "--moduli takes E,nu,Eed of each layer (Eed may be empty), layers separated by ';'"},
        {{"--settlements", "--moduli", ",0.3"},
         "--moduli takes E,nu,Eed of each layer (Eed may be empty), layers separated by ';'"},
        {{"--settlements", "--moduli", "10,0.3;12,0.3"},
         "--moduli gives 2 layers, the project has 1"},
        {{"--settlements", "--service", "gross"}, "--service takes qamm or actions"},
        {{"--moduli", "10,0.3"},
         "--moduli, --service, --influence-ratio and --tolerable-settlement apply only to "
         "--settlements"},
        {{"--tolerable-settlement", "10"},
         "--moduli, --service, --influence-ratio and --tolerable-settlement apply only to "
         "--settlements"},
        {{"--g1", "100"},
         "--actions, --g1, --g2, --q and --footing-unit-weight apply only to --limit-state or "
         "--settlements"},
        {{"--settlements", "--kh", "0.1"},
         "--kh, --psi2, --factors and --horizontal-along apply only to --limit-state"},
    };
    for (const auto& c : cases) {
        const Outcome r = runOnProject(c.arguments);
        EXPECT_EQ(r.status, 64) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(r.err, std::string("terval-batch: ") + c.err + "\nTry 'terval-batch --help'.\n");
    }
    // Eleven layers are more than any project holds.
    QStringList eleven;
    for (int i = 0; i < 11; ++i) eleven << "10,0.3";
    EXPECT_EQ(runOnProject({"--settlements", "--moduli", eleven.join(';')}).status, 64);
}

}  // namespace
}  // namespace terval
