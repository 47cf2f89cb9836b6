/*
 * Writes the settlement results out as text, CSV and JSON, and builds the texts the window shows
 * for a cell or a refused input. Each table is walked over the Qamm frame through gridText or
 * gridCsv, and each cell is looked up with r.find(k, n), so a position without a cell comes out
 * empty. valueOf picks the one number a table shows. settlementValueText formats it, and
 * settlementCellText adds the limited table's mark. The text writers and the locale CSV use these
 * pictures, while settlementsAsCsv and settlementsAsJson write exact numbers for programs.
 */
#include "present/settlement_output.h"

#include <algorithm>
#include <optional>

#include "common/exact_number.h"
#include "common/number_text.h"
#include "present/grid_output.h"
#include "present/table_output.h"

namespace terval {

namespace {

// The order in which settlementsAsText and settlementsAsCsv write the tables; both loop over all
// four entries.
constexpr SettlementTable kTables[] = {SettlementTable::Oedometric, SettlementTable::Elastic,
                                       SettlementTable::Subgrade, SettlementTable::LimitedBearing};

// The legend of the limited table's mark.
constexpr const char* kMarkLegend = "* limitato dal cedimento";

// The number a table shows from a cell: a cell whose hasValue is false yields none, whichever
// table is asked.
std::optional<double> valueOf(const SettlementCell& c, SettlementTable table) {
    if (!c.hasValue) return std::nullopt;
    switch (table) {
        case SettlementTable::Oedometric:
            return c.oedometricMm;
        case SettlementTable::Elastic:
            return c.elasticMm;
        case SettlementTable::Subgrade:
            return c.subgradeKnM3;
        case SettlementTable::LimitedBearing:
            return c.qAllowableKpa;
    }
    // Reached only for a value outside the four enumerators; none makes the cell read empty.
    return std::nullopt;
}

// The word the CSV and JSON for programs write; anything but Settlement reads "bearing".
const char* governsName(SettlementGoverns g) {
    return g == SettlementGoverns::Settlement ? "settlement" : "bearing";
}

// One table's rows in the window's picture, mark included, tab-separated with the frame's headers
// and without a title.
std::string textRows(const SettlementResult& r, const LimitStateTableFrame& frame,
                     SettlementTable table, const QLocale& locale) {
    return gridText(frame, [&](int k, int n) {
        const SettlementCell* cell = r.find(k, n);
        return cell ? settlementCellText(*cell, table, locale).toStdString() : std::string();
    });
}

// The title on its own line, then the rows, as settlementsAsText stacks them.
std::string textTable(const SettlementResult& r, const LimitStateTableFrame& frame,
                      SettlementTable table, const QLocale& locale) {
    return std::string(settlementTableTitle(table)) + '\n' + textRows(r, frame, table, locale);
}

// Shared by both CSV writers: `cell` turns a found cell into its field, a position without a cell
// is an empty field, and the default dialect gives the plain CSV.
template <typename Cell>
std::string csvTable(const SettlementResult& r, const LimitStateTableFrame& frame, Cell cell,
                     const CsvDialect& dialect = {}) {
    return gridCsv(
        frame,
        [&](int k, int n) {
            const SettlementCell* found = r.find(k, n);
            return found ? cell(*found) : std::string();
        },
        dialect);
}

}  // namespace

// The layer is numbered from 1 and any box other than Young or Poisson reads "Eed", so layer 1
// with Poisson gives "Strato 2, ν: ".
QString settlementLayerBoxHead(int layer, SettlementLayerBox box) {
    const char* name = box == SettlementLayerBox::Young     ? "E"
                       : box == SettlementLayerBox::Poisson ? "ν"
                                                            : "Eed";
    return QStringLiteral("Strato %1, %2: ").arg(layer + 1).arg(QString::fromUtf8(name));
}

QString settlementRefusalText(const char* message,
                              const std::optional<SettlementInputPlace>& place) {
    QString text = QString::fromUtf8(message);
    // The project says what is wrong, and where its reading stopped.
    if (!place) return text;
    // A layer place with a negative layer gets no head, only the message.
    switch (place->field) {
        case SettlementField::Layer:
            return place->layer >= 0 ? settlementLayerBoxHead(place->layer, place->box) + text
                                     : text;
        case SettlementField::InfluenceRatio:
            return QStringLiteral("Rapporto di influenza: ") + text;
        case SettlementField::Tolerable:
            return QString::fromUtf8("Cedimento ammissibile s_amm: ") + text;
    }
    // Any field outside the three handled gets the bare message.
    return text;
}

const char* settlementTableTitle(SettlementTable table) {
    switch (table) {
        case SettlementTable::Oedometric:
            return "Cedimento edometrico s_oed (mm)";
        case SettlementTable::Elastic:
            return "Cedimento elastico s_el (mm)";
        case SettlementTable::Subgrade:
            return "Modulo di reazione k (kN/m³)";
        case SettlementTable::LimitedBearing:
            return "Qamm limitato dal cedimento (kPa)";
    }
    // Outside the enumerators the title is empty.
    return "";
}

QString settlementValueText(const SettlementCell& cell, SettlementTable table,
                            const QLocale& locale) {
    const std::optional<double> v = valueOf(cell, table);
    if (!v) return {};
    // k is written whole ("0") and the other tables with one decimal ("0.0"), so a settlement of
    // 12.34 mm reads "12.3" where the point is the separator.
    return formatPicture(*v, table == SettlementTable::Subgrade ? "0" : "0.0", locale);
}

QString settlementCellText(const SettlementCell& cell, SettlementTable table,
                           const QLocale& locale) {
    QString text = settlementValueText(cell, table, locale);
    // The mark goes only on a non-empty limited cell where the settlement governs, so an empty
    // cell never shows a lone " *".
    if (table == SettlementTable::LimitedBearing && !text.isEmpty() &&
        cell.governs == SettlementGoverns::Settlement)
        text += QStringLiteral(" *");
    return text;
}

std::string settlementTableAsText(const SettlementResult& result, const LimitStateTableFrame& frame,
                                  SettlementTable table, const QLocale& locale) {
    return textRows(result, frame, table, locale);
}

std::string settlementTableAsCsv(const SettlementResult& result, const LimitStateTableFrame& frame,
                                 SettlementTable table, const QLocale& locale) {
    // withCorner rewrites the corner of this one dialect and returns a copy for each csvTable
    // call. The cell lambda holds `dialect` by reference, so it uses the same separators.
    CsvDialect dialect = localeCsvDialect(locale);
    const auto withCorner = [&](const QString& title) {
        // For example, "Cedimento edometrico s_oed (mm) - D / B (cm)", passed through csvShownText
        // as the dialect writes text.
        dialect.corner = csvShownText(title + QStringLiteral(" - D / B (cm)"), dialect);
        return dialect;
    };
    std::string out = csvTable(
        result, frame,
        [&](const SettlementCell& c) {
            // The number without " *": the Governa table that follows says what the mark would.
            return csvShownText(settlementValueText(c, table, locale), dialect);
        },
        withCorner(QString::fromUtf8(settlementTableTitle(table))));
    // Only the limited table is followed by a second table.
    if (table != SettlementTable::LimitedBearing) return out;
    return out + "\r\n" +
           csvTable(
               result, frame,
               [](const SettlementCell& c) {
                   // A cell without a value gets an empty field, not "Qamm".
                   if (!c.hasValue) return std::string();
                   return std::string(c.governs == SettlementGoverns::Settlement ? "cedimento"
                                                                                 : "Qamm");
               },
               withCorner(QStringLiteral("Governa")));
}

std::string settlementsAsText(const SettlementResult& result, const LimitStateTableFrame& frame,
                              const QLocale& locale) {
    std::string out;
    for (SettlementTable table : kTables) {
        // The separator goes before every table but the first, so nothing follows the last table
        // except the legend.
        if (!out.empty()) out += '\n';
        out += textTable(result, frame, table, locale);
    }
    return out + kMarkLegend + '\n';
}

// Written the same for any locale: the default dialect, exact numbers with the point, no titles,
// then a fifth table of the governs words.
std::string settlementsAsCsv(const SettlementResult& result, const LimitStateTableFrame& frame) {
    std::string out;
    for (SettlementTable table : kTables) {
        out += csvTable(result, frame, [&](const SettlementCell& c) {
            const std::optional<double> v = valueOf(c, table);
            return v ? exactNumber(*v) : std::string();
        });
        // Each of the four value tables is followed by one more line end; the governs table gets
        // none.
        out += "\r\n";
    }
    out += csvTable(result, frame, [](const SettlementCell& c) {
        return c.hasValue ? std::string(governsName(c.governs)) : std::string();
    });
    return out;
}

std::string settlementsAsJson(const SettlementSettings& s, int layerCount,
                              const SettlementResult& r) {
    std::string out = "  \"settlements\": {\n";
    out += std::string("    \"pressure\": \"") + servicePressureName(s.pressure) + "\",\n";
    out += "    \"influence_ratio\": " + jsonNumber(s.influenceRatio) + ",\n";
    out += "    \"tolerable_mm\": " + jsonNumber(s.tolerableMm) + ",\n";
    out += "    \"layers\": [";
    // Clamped to 1..kMaxLayers, so a count of 0 still writes one layer and the loop never goes
    // past kMaxLayers.
    const int layers = std::clamp(layerCount, 1, kMaxLayers);
    for (int i = 0; i < layers; ++i) {
        const SettlementLayerModuli& m = s.layers[i];
        // Only the first layer opens without a comma, so the array never has a trailing comma.
        out += i == 0 ? "\n      {" : ",\n      {";
        out += "\"e_mpa\": " + jsonNumber(m.youngMpa) + ", \"nu\": " + jsonNumber(m.poisson) +
               ", \"eed_mpa\": " + jsonNumber(m.oedometricMpa) + '}';
    }
    out += "\n    ],\n";
    out += "    \"cells\": ";
    out += gridJsonCells(r.extent.size, 6, [&](int k, int n) {
        std::string m;
        const SettlementCell* found = r.find(k, n);
        // A position without a cell is written from a value-initialised SettlementCell, so its
        // keys still appear.
        const SettlementCell c = found ? *found : SettlementCell{};
        // Both helpers write null for any cell without a value, whatever its numbers hold: `value`
        // takes the plain doubles, and `optional` takes the optional ones.
        const auto value = [&](double v) {
            return c.hasValue ? jsonNumber(v) : std::string("null");
        };
        const auto optional = [&](const std::optional<double>& v) {
            return c.hasValue ? jsonNumber(v) : std::string("null");
        };
        // Every member starts with a comma, to follow whatever gridJsonCells has already written
        // for the cell.
        m += ", \"q_kpa\": " + value(c.qKpa);
        m += ", \"q_net_kpa\": " + value(c.qNetKpa);
        m += ", \"influence_depth_m\": " + value(c.influenceDepthM);
        m += ", \"oedometric_mm\": " + value(c.oedometricMm);
        m += ", \"elastic_mm\": " + value(c.elasticMm);
        m += ", \"subgrade_kn_m3\": " + optional(c.subgradeKnM3);
        m += ", \"q_settlement_kpa\": " + optional(c.qSettlementKpa);
        m += ", \"q_allowable_kpa\": " + value(c.qAllowableKpa);
        m += std::string(", \"governs\": ") +
             (c.hasValue ? std::string("\"") + governsName(c.governs) + '"' : "null");
        return m;
    });
    // Closes the member without a comma; the caller places it.
    return out + "\n  }";
}

}  // namespace terval
