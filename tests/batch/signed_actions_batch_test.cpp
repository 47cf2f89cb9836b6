// Signed actions and the sliding options on the command line.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "batch_outcome.h"

namespace terval {
namespace {

using test::Outcome;
using test::runOnProject;

QJsonObject firstCellOf(const Outcome& r) {
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    return json["limit_state"].toObject()["cells"].toArray()[0].toObject();
}

// The pad of the batch tests as Meyerhof reads it (undrained, cu 5 t/m2, L 5 m) at B 100, D 50
// cm: Wk = 20 × 0.5 × 1 × 5 = 50 kN. SLV: Nd = (500 + 50) + 120 + 0.3 × 200 − 150 = 580 kN,
// eB = 140 / 580 m, and the uplift of the row e, once refused, is read.
TEST(SignedActionsBatch, TheSeismicRowMayPullTheBaseUp) {
    const Outcome r =
        runOnProject({"--method", "meyerhof", "--format", "json", "--limit-state",
                      "ntc2018-seismic", "--actions", "g1=500;g2=120;q=200;e=-150,90,140"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject cell = firstCellOf(r);
    EXPECT_EQ(cell["weight_kn"].toDouble(), 50);
    EXPECT_EQ(cell["n_d_kn"].toDouble(), 580);
    EXPECT_EQ(cell["e_b_m"].toDouble(), 140.0 / 580);
}

// Nd = 1.3 × (−100 + 50) = −65 kN: the base lifts, "fails-uplift".
TEST(SignedActionsBatch, ANegativeNdFailsWithUplift) {
    const Outcome r = runOnProject({"--method", "meyerhof", "--format", "json", "--limit-state",
                                    "ntc2018", "--actions", "g1=-100"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject cell = firstCellOf(r);
    EXPECT_EQ(cell["n_d_kn"].toDouble(), -65);
    EXPECT_EQ(cell["verdict"].toString(), "fails-uplift");
    EXPECT_TRUE(cell["bearing_utilisation"].isNull());
}

// Undrained sliding at B 100, D 50: A' cu,d / γR,h = 1 × 5 × 5 × 9.80665 / 1.1 = 222.878 kN;
// with water or air at the interface at most 0.4 Nfav = 0.4 × (100 + 50) = 60 kN.
TEST(SignedActionsBatch, InterfaceWaterBoundsTheUndrainedSliding) {
    const QStringList check{"--method",      "meyerhof", "--format",  "json",
                            "--limit-state", "ntc2018",  "--actions", "g1=100,50"};
    const Outcome dry = runOnProject(check);
    ASSERT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(firstCellOf(dry)["sliding_rd_kn"].toDouble(), 5 * (5 * 9.80665) / 1.1);
    const Outcome wet = runOnProject(QStringList(check) << "--interface-water");
    ASSERT_EQ(wet.status, 0) << wet.err;
    EXPECT_EQ(firstCellOf(wet)["sliding_rd_kn"].toDouble(), 60);
}

// δd = φ'cv,d needs each layer's φ'cv: the check's message, exit 2; given, the check runs.
TEST(SignedActionsBatch, CriticalStateFrictionNeedsEveryLayersAngle) {
    const QStringList check{"--method",  "meyerhof",  "--limit-state", "ntc2018",
                            "--actions", "g1=100,50", "--delta",       "cv"};
    const Outcome missing = runOnProject(check);
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "δ = φ'cv,d: manca φ'cv dello strato 1\n");
    const Outcome given = runOnProject(QStringList(check) << "--phi-cv"
                                                          << "28");
    EXPECT_EQ(given.status, 0) << given.err;
}

TEST(SignedActionsBatch, SlidingOptionsBelongToTheCheck) {
    for (const char* option : {"--interface-water", "--delta"}) {
        QStringList line{"--method", "meyerhof", option};
        if (QString(option) == "--delta") line << "cv";
        const Outcome r = runOnProject(line);
        EXPECT_EQ(r.status, 64) << option;
        EXPECT_NE(r.err.find("--delta, --phi-cv and --interface-water apply only to "
                             "--limit-state"),
                  std::string::npos)
            << r.err;
    }
}

}  // namespace
}  // namespace terval
