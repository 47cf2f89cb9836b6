#include "present/settlement_output.h"

#include <algorithm>
#include <optional>

#include "common/exact_number.h"
#include "common/number_text.h"
#include "present/grid_csv.h"
#include "present/table_output.h"
#include "project/settlement/entry_rules.h"

namespace terval {

namespace {

constexpr SettlementTable kTables[] = {SettlementTable::Oedometric, SettlementTable::Elastic,
                                       SettlementTable::Subgrade, SettlementTable::LimitedBearing};

// The legend of the limited table's mark.
constexpr const char* kMarkLegend = "* limitato dal cedimento";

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
    return std::nullopt;
}

const char* governsName(SettlementGoverns g) {
    return g == SettlementGoverns::Settlement ? "settlement" : "bearing";
}

QString headerText(const LimitStateTableFrame& frame, int row, int column) {
    if (row == 0 && column >= 1 && column - 1 < static_cast<int>(frame.columnHeaders.size()))
        return frame.columnHeaders[column - 1];
    if (column == 0 && row >= 1 && row - 1 < static_cast<int>(frame.rowHeaders.size()))
        return frame.rowHeaders[row - 1];
    return {};
}

std::string textRows(const SettlementResult& r, const LimitStateTableFrame& frame,
                     SettlementTable table, const QLocale& locale) {
    std::string out;
    for (int row = 0; row < frame.size.rows; ++row) {
        for (int column = 0; column < frame.size.columns; ++column) {
            if (column > 0) out += '\t';
            if (row == 0 || column == 0) {
                out += headerText(frame, row, column).toStdString();
                continue;
            }
            const int k = column - 1, n = row - 1;
            if (k >= r.widths || n >= r.depths) continue;
            out += settlementCellText(r.cell(k, n), table, locale).toStdString();
        }
        out += '\n';
    }
    return out;
}

std::string textTable(const SettlementResult& r, const LimitStateTableFrame& frame,
                      SettlementTable table, const QLocale& locale) {
    return std::string(settlementTableTitle(table)) + '\n' + textRows(r, frame, table, locale);
}

template <typename Cell>
std::string csvTable(const SettlementResult& r, const LimitStateTableFrame& frame, Cell cell,
                     const CsvDialect& dialect = {}) {
    return gridCsv(
        frame.size, frame.widthsCm, frame.depthsCm,
        [&](int k, int n) {
            if (k >= r.widths || n >= r.depths) return std::string();
            return cell(r.cell(k, n));
        },
        dialect);
}

}  // namespace

QString settlementLayerBoxHead(int layer, SettlementLayerBox box) {
    const char* name = box == SettlementLayerBox::Young     ? "E"
                       : box == SettlementLayerBox::Poisson ? "ν"
                                                            : "Eed";
    return QStringLiteral("Strato %1, %2: ").arg(layer + 1).arg(QString::fromUtf8(name));
}

QString settlementRefusalText(const char* message, const SettlementInputs& inputs, int layerCount) {
    namespace entry = settlement_entry;
    QString text = QString::fromUtf8(message);
    // The project says what is wrong; the reading says where.
    const entry::SettlementReading reading = entry::readSettlementInputs(inputs, layerCount);
    if (!reading.message) return text;
    switch (reading.field) {
        case entry::SettlementField::Layer:
            return reading.layer >= 0 ? settlementLayerBoxHead(reading.layer, reading.box) + text
                                      : text;
        case entry::SettlementField::InfluenceRatio:
            return QStringLiteral("Rapporto di influenza: ") + text;
        case entry::SettlementField::Tolerable:
            return QString::fromUtf8("Cedimento ammissibile s_amm: ") + text;
    }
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
    return "";
}

QString settlementValueText(const SettlementCell& cell, SettlementTable table,
                            const QLocale& locale) {
    const std::optional<double> v = valueOf(cell, table);
    if (!v) return {};
    return formatPicture(*v, table == SettlementTable::Subgrade ? "0" : "0.0", locale);
}

QString settlementCellText(const SettlementCell& cell, SettlementTable table,
                           const QLocale& locale) {
    QString text = settlementValueText(cell, table, locale);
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
    CsvDialect dialect = localeCsvDialect(locale);
    const auto withCorner = [&](const QString& title) {
        dialect.corner = csvShownText(title + QStringLiteral(" - D / B (cm)"), dialect);
        return dialect;
    };
    std::string out = csvTable(
        result, frame,
        [&](const SettlementCell& c) {
            return csvShownText(settlementValueText(c, table, locale), dialect);
        },
        withCorner(QString::fromUtf8(settlementTableTitle(table))));
    if (table != SettlementTable::LimitedBearing) return out;
    return out + "\r\n" +
           csvTable(
               result, frame,
               [](const SettlementCell& c) {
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
        if (!out.empty()) out += '\n';
        out += textTable(result, frame, table, locale);
    }
    return out + kMarkLegend + '\n';
}

std::string settlementsAsCsv(const SettlementResult& result, const LimitStateTableFrame& frame) {
    std::string out;
    for (SettlementTable table : kTables) {
        out += csvTable(result, frame, [&](const SettlementCell& c) {
            const std::optional<double> v = valueOf(c, table);
            return v ? exactNumber(*v) : std::string();
        });
        out += "\r\n";
    }
    out += csvTable(result, frame, [](const SettlementCell& c) {
        return c.hasValue ? std::string(governsName(c.governs)) : std::string();
    });
    return out;
}

std::string settlementsAsJson(const SettlementSettings& s, int layerCount,
                              const SettlementResult& r, const TableSize& size) {
    std::string out = "  \"settlements\": {\n";
    out += std::string("    \"pressure\": \"") + servicePressureName(s.pressure) + "\",\n";
    out += "    \"influence_ratio\": " + jsonNumber(s.influenceRatio) + ",\n";
    out += "    \"tolerable_mm\": " + jsonNumber(s.tolerableMm) + ",\n";
    out += "    \"layers\": [";
    const int layers = std::clamp(layerCount, 1, kMaxLayers);
    for (int i = 0; i < layers; ++i) {
        const SettlementLayerModuli& m = s.layers[i];
        out += i == 0 ? "\n      {" : ",\n      {";
        out += "\"e_mpa\": " + jsonNumber(m.youngMpa) + ", \"nu\": " + jsonNumber(m.poisson) +
               ", \"eed_mpa\": " + jsonNumber(m.oedometricMpa) + '}';
    }
    out += "\n    ],\n";
    out += "    \"cells\": [";
    bool first = true;
    for (int n = 0; n < size.depths; ++n) {
        for (int k = 0; k < size.widths; ++k) {
            out += first ? "\n      {" : ",\n      {";
            first = false;
            out += "\"k\": " + std::to_string(k) + ", \"n\": " + std::to_string(n);
            const bool inResult = k < r.widths && n < r.depths;
            const SettlementCell c = inResult ? r.cell(k, n) : SettlementCell{};
            const auto value = [&](double v) {
                return c.hasValue ? jsonNumber(v) : std::string("null");
            };
            const auto optional = [&](const std::optional<double>& v) {
                return c.hasValue ? jsonNumber(v) : std::string("null");
            };
            out += ", \"q_kpa\": " + value(c.qKpa);
            out += ", \"q_net_kpa\": " + value(c.qNetKpa);
            out += ", \"influence_depth_m\": " + value(c.influenceDepthM);
            out += ", \"oedometric_mm\": " + value(c.oedometricMm);
            out += ", \"elastic_mm\": " + value(c.elasticMm);
            out += ", \"subgrade_kn_m3\": " + optional(c.subgradeKnM3);
            out += ", \"q_settlement_kpa\": " + optional(c.qSettlementKpa);
            out += ", \"q_allowable_kpa\": " + value(c.qAllowableKpa);
            out += std::string(", \"governs\": ") +
                   (c.hasValue ? std::string("\"") + governsName(c.governs) + '"' : "null");
            out += '}';
        }
    }
    out += first ? "]\n  }" : "\n    ]\n  }";
    return out;
}

}  // namespace terval
