#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <string>

#include "model/settlement_inputs.h"
#include "model/settlement_result.h"
#include "model/settlement_settings.h"
#include "present/limit_state_output.h"

// The settlement tables as they leave the program (terval-batch, an export), written from the
// settlement results alone, over the frame of the Qamm table (LimitStateTableFrame).
namespace terval {

// The tables in the order they are shown.
enum class SettlementTable {
    Oedometric,      // s_oed, mm
    Elastic,         // s_el, mm
    Subgrade,        // k, kN/m3
    LimitedBearing,  // min(Qamm, q_s), kPa, marked where the settlement governs
};

// Why the settlements show nothing (the project's refusal `message`), naming the box the reading
// of the inputs stopped at (`place`, none for a refusal of the results) as the window does:
// "Strato 2, E: ...", "Rapporto di influenza: ...", "Cedimento ammissibile s_amm: ...".
QString settlementRefusalText(const char* message,
                              const std::optional<SettlementInputPlace>& place);

// "Strato 2, E: ": the head of a message about a layer's box (`layer` from 0).
QString settlementLayerBoxHead(int layer, SettlementLayerBox box);

// The title of a table as the window lists it and the report prints it (UTF-8).
const char* settlementTableTitle(SettlementTable table);

// A cell's picture in the user's number format: settlements one decimal, k whole, the limited
// allowable pressure one decimal followed by " *" where the settlement governs. Empty for a cell
// without that value.
QString settlementCellText(const SettlementCell& cell, SettlementTable table,
                           const QLocale& locale);
// The same number without the mark.
QString settlementValueText(const SettlementCell& cell, SettlementTable table,
                            const QLocale& locale);

// One table as the window's Copia puts it on the clipboard: tab-separated with the table's
// headers, one row per line, without its title.
std::string settlementTableAsText(const SettlementResult& result, const LimitStateTableFrame& frame,
                                  SettlementTable table, const QLocale& locale);

// One table as the window's "Esporta CSV..." writes it, in the table window's dialect for `locale`
// (localeCsvDialect): the corner names the table and its unit ("Cedimento edometrico s_oed (mm) -
// D / B (cm)"), each number in the window's picture without the mark; the limited table is
// followed, after an empty record, by what governs each cell ("cedimento" or "Qamm").
std::string settlementTableAsCsv(const SettlementResult& result, const LimitStateTableFrame& frame,
                                 SettlementTable table, const QLocale& locale);

// The four tables, each after its title line and a blank line between them, tab-separated with
// the table's headers; under the last, what its mark means.
std::string settlementsAsText(const SettlementResult& result, const LimitStateTableFrame& frame,
                              const QLocale& locale);

// The same tables as CSV (the widths in cm after an empty cell, one record per depth, the shortest
// decimal of each value with the point, empty where a cell has none), separated by an empty
// record, and a fifth table of what governs each cell: "bearing" or "settlement".
std::string settlementsAsCsv(const SettlementResult& result, const LimitStateTableFrame& frame);

// The "settlements" member of the JSON object, indented as its other members, without a comma:
// the settings in use, the moduli of the project's `layerCount` layers and every cell of the
// result's extent.
std::string settlementsAsJson(const SettlementSettings& settings, int layerCount,
                              const SettlementResult& result);

}  // namespace terval
