/*
 * Checks the outputs of a settlement result: the tab-separated text tables, the plain CSV, the
 * window's per-table CSV in the user's locale, and the JSON block. All of them read
 * threeSettlementCells() through frame(). The frame's headers name four widths while the result
 * holds three cells, and every expected output leaves the fourth column empty or null.
 */
#include "present/settlement_output.h"

#include <gtest/gtest.h>

#include <string>

namespace terval {
namespace {

// Three widths at one depth: the first limited by the settlement, the second by the bearing, the
// third without a Qamm.
SettlementResult threeSettlementCells() {
    SettlementResult r;
    r.widths = 3;
    r.depths = 1;
    // Its allowable pressure equals its settlement-limited pressure, 231.56, so the settlement
    // governs.
    SettlementCell settles;
    settles.hasValue = true;
    settles.qKpa = 150;
    settles.qNetKpa = 131.25;
    settles.influenceDepthM = 4.5;
    settles.oedometricMm = 13.66;
    settles.elasticMm = 15.42;
    settles.subgradeKnM3 = 11006.25;
    settles.qSettlementKpa = 231.56;
    settles.qAllowableKpa = 231.56;
    settles.governs = SettlementGoverns::Settlement;
    // A copy of settles that lowers only the oedometric settlement and sets the allowable pressure
    // to 200, below 231.56, so the bearing governs.
    SettlementCell bears = settles;
    bears.oedometricMm = 0.04;
    bears.qAllowableKpa = 200;
    bears.governs = SettlementGoverns::Bearing;
    // The third cell is default-built, and every output expects it printed empty or as null.
    r.cells = {settles, bears, SettlementCell{}};
    return r;
}

LimitStateTableFrame frame() {
    // Four headers and widths in cm against a single row at 50 cm; the TableSize braces come
    // first.
    return {{5, 2, 3, 1},
            {"B = 100", "B = 150", "B = 200", "B = 250"},
            {"D = 50"},
            {100, 150, 200, 250},
            {50}};
}

TEST(SettlementOutput, TextTablesWithTitlesAndTheMark) {
    // The Italian locale prints one decimal with a comma: 13.66 becomes 13,7 and 0.04 becomes 0,0,
    // while the subgrade modulus 11006.25 prints with no decimals.
    const std::string text =
        settlementsAsText(threeSettlementCells(), frame(), QLocale(QLocale::Italian));
    // Four titled tables are separated by blank lines. The mark " *" is on the cell whose Qamm is
    // limited by the settlement, and its footnote follows the last table.
    EXPECT_EQ(text,
              "Cedimento edometrico s_oed (mm)\n"
              "\tB = 100\tB = 150\tB = 200\tB = 250\n"
              "D = 50\t13,7\t0,0\t\t\n"
              "\n"
              "Cedimento elastico s_el (mm)\n"
              "\tB = 100\tB = 150\tB = 200\tB = 250\n"
              "D = 50\t15,4\t15,4\t\t\n"
              "\n"
              "Modulo di reazione k (kN/m³)\n"
              "\tB = 100\tB = 150\tB = 200\tB = 250\n"
              "D = 50\t11006\t11006\t\t\n"
              "\n"
              "Qamm limitato dal cedimento (kPa)\n"
              "\tB = 100\tB = 150\tB = 200\tB = 250\n"
              "D = 50\t231,6 *\t200,0\t\t\n"
              "* limitato dal cedimento\n");
}

TEST(SettlementOutput, CsvTablesAndWhatGoverns) {
    // Without a locale the CSV prints stored values in their shortest form (13.66, 200). It adds a
    // fifth table naming what governs in English.
    const std::string csv = settlementsAsCsv(threeSettlementCells(), frame());
    EXPECT_EQ(csv,
              ",100,150,200,250\r\n50,13.66,0.04,,\r\n\r\n"
              ",100,150,200,250\r\n50,15.42,15.42,,\r\n\r\n"
              ",100,150,200,250\r\n50,11006.25,11006.25,,\r\n\r\n"
              ",100,150,200,250\r\n50,231.56,200,,\r\n\r\n"
              ",100,150,200,250\r\n50,settlement,bearing,,\r\n");
}

// The window's "Esporta CSV...": the table window's dialect, the table and its unit in the corner,
// the window's pictures, what governs in Italian. Before: ',' and the point in every locale, the
// shortest decimals ("13.66"), "settlement" and "bearing", no units. Headers summed in single
// precision read as the table's (300.0001 is 300).
TEST(SettlementOutput, WindowCsvInTheUsersDialectWithUnits) {
    // The last width is the float 300.0001, and its header must still read 300.
    LimitStateTableFrame f = frame();
    f.widthsCm = {100, 150, 200, 300.0001F};
    const QLocale it(QLocale::Italian, QLocale::Italy);
    // In Italian the fields are split by ';' and the cells keep the window's one decimal.
    EXPECT_EQ(settlementTableAsCsv(threeSettlementCells(), f, SettlementTable::Oedometric, it),
              "Cedimento edometrico s_oed (mm) - D / B (cm);100;150;200;300\r\n"
              "50;13,7;0,0;;\r\n");
    // The allowable-pressure table carries a second table of what governs, in Italian words:
    // cedimento or Qamm.
    EXPECT_EQ(settlementTableAsCsv(threeSettlementCells(), f, SettlementTable::LimitedBearing,
                                   QLocale::c()),
              "Qamm limitato dal cedimento (kPa) - D / B (cm),100,150,200,300\r\n"
              "50,231.6,200.0,,\r\n\r\n"
              "Governa - D / B (cm),100,150,200,300\r\n50,cedimento,Qamm,,\r\n");
}

TEST(SettlementOutput, JsonWithTheIssuesKeys) {
    // Only the two layers are set; pressure, influence_ratio and tolerable_mm in the expected JSON
    // come from the settings' defaults.
    SettlementSettings s;
    s.layers[0] = {15, 0.5, 5};
    s.layers[1] = {30, 0.25, 36};
    SettlementResult r = threeSettlementCells();
    // The extent names four widths, so the JSON lists the cell k = 3 with every field null even
    // though cells holds three.
    r.extent.size = {5, 2, 4, 1};
    const std::string json = settlementsAsJson(s, 2, r);
    // Numbers print in shortest form and missing values as null. The block is indented two spaces,
    // as one member of an enclosing object.
    EXPECT_EQ(json,
              "  \"settlements\": {\n"
              "    \"pressure\": \"qamm\",\n"
              "    \"influence_ratio\": 0.2,\n"
              "    \"tolerable_mm\": 25,\n"
              "    \"layers\": [\n"
              "      {\"e_mpa\": 15, \"nu\": 0.5, \"eed_mpa\": 5},\n"
              "      {\"e_mpa\": 30, \"nu\": 0.25, \"eed_mpa\": 36}\n"
              "    ],\n"
              "    \"cells\": [\n"
              "      {\"k\": 0, \"n\": 0, \"q_kpa\": 150, \"q_net_kpa\": 131.25, "
              "\"influence_depth_m\": 4.5, \"oedometric_mm\": 13.66, \"elastic_mm\": 15.42, "
              "\"subgrade_kn_m3\": 11006.25, \"q_settlement_kpa\": 231.56, "
              "\"q_allowable_kpa\": 231.56, \"governs\": \"settlement\"},\n"
              "      {\"k\": 1, \"n\": 0, \"q_kpa\": 150, \"q_net_kpa\": 131.25, "
              "\"influence_depth_m\": 4.5, \"oedometric_mm\": 0.04, \"elastic_mm\": 15.42, "
              "\"subgrade_kn_m3\": 11006.25, \"q_settlement_kpa\": 231.56, "
              "\"q_allowable_kpa\": 200, \"governs\": \"bearing\"},\n"
              "      {\"k\": 2, \"n\": 0, \"q_kpa\": null, \"q_net_kpa\": null, "
              "\"influence_depth_m\": null, \"oedometric_mm\": null, \"elastic_mm\": null, "
              "\"subgrade_kn_m3\": null, \"q_settlement_kpa\": null, \"q_allowable_kpa\": null, "
              "\"governs\": null},\n"
              "      {\"k\": 3, \"n\": 0, \"q_kpa\": null, \"q_net_kpa\": null, "
              "\"influence_depth_m\": null, \"oedometric_mm\": null, \"elastic_mm\": null, "
              "\"subgrade_kn_m3\": null, \"q_settlement_kpa\": null, \"q_allowable_kpa\": null, "
              "\"governs\": null}\n"
              "    ]\n"
              "  }");
}

}  // namespace
}  // namespace terval
