/*
 * Writes the Qamm sweep for other programs and the clipboard: text from a built QammTable, and CSV
 * and JSON straight from the sweep result. Both CSV writers go through qammCsv, which differs only
 * in the dialect: the default for plain CSV, or the one localeCsvDialect derives. tableAsJson
 * writes the header members, then one object per cell through gridJsonCells, and can end with one
 * more member supplied by the caller.
 */
#include "present/table_output.h"

#include <QLocale>
#include <vector>

#include "common/exact_number.h"
#include "common/number_text.h"
#include "model/factor_table.h"
#include "present/grid_output.h"

namespace terval {

namespace {

std::string jsonSingle(float value) { return jsonNumber(value); }

std::string jsonSingles(const std::vector<float>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ", ";
        out += jsonSingle(values[i]);
    }
    return out + "]";
}

}  // namespace

std::string tableAsText(const QammTable& table) {
    // Cell (k, n) is row n + 1 and column k + 1 of the table, past its header row and column, so
    // each cell reads as the window shows it.
    return gridText(table.frame(),
                    [&](int k, int n) { return table.text(n + 1, k + 1).toStdString(); });
}

namespace {

// The Qamm of each cell of the table in `dialect`; empty without a value.
std::string qammCsv(const SweepResult& result, const CsvDialect& dialect) {
    const ResultGrids& g = result.Grids;
    return gridCsv(
        gridFrameOf(result.Extent, QLocale::c()),
        [&](int k, int n) {
            // A cell without a value is an empty field; a Qamm of 0 is written as a number.
            return g.hasValue(k, n) ? csvNumber(g.QammGrid.at(k, n), dialect) : std::string();
        },
        dialect);
}

}  // namespace

std::string tableAsCsv(const SweepResult& result) { return qammCsv(result, {}); }

CsvDialect localeCsvDialect(const QLocale& locale) {
    // Only a decimal point of exactly "," switches: a decimal-comma locale gives ';' between
    // fields and ',' in numbers, while the C locale gives ',' and '.'.
    const bool decimalComma = locale.decimalPoint() == QStringLiteral(",");
    return CsvDialect{decimalComma ? ';' : ',', decimalComma ? ',' : '.', kLocaleCsvCorner};
}

std::string tableAsLocaleCsv(const SweepResult& result, const QLocale& locale) {
    return qammCsv(result, localeCsvDialect(locale));
}

std::string tableAsJson(const ProjectState& state, const QString& methodName,
                        const std::string& lastMember) {
    const ResultGrids& g = state.Result.Grids;
    const GridExtent& extent = state.Result.Extent;
    const TableSize& size = extent.size;
    // Any check other than Drained is written as "undrained".
    const bool drained = state.Selections.check == Drainage::Drained;
    std::string out = "{\n";
    out += "  \"method\": \"" + methodName.toStdString() + "\",\n";
    out += std::string("  \"check\": \"") + (drained ? "drained" : "undrained") + "\",\n";
    out += "  \"columns\": " + std::to_string(size.columns) + ",\n";
    out += "  \"rows\": " + std::to_string(size.rows) + ",\n";
    out += "  \"widths_cm\": " + jsonSingles(extent.widthHeadersCm(size.widths)) + ",\n";
    out += "  \"depths_cm\": " + jsonSingles(extent.depthHeadersCm(size.depths)) + ",\n";
    out += "  \"qamm_max\": " + jsonSingle(state.Result.QammMax) + ",\n";
    out += "  \"qamm_min\": " + jsonSingle(state.Result.QammMin) + ",\n";
    out += "  \"cells\": ";

    struct Column {
        const char* key;
        const Grid& grid;
    };
    const Column soil[] = {{"c", g.CohesionGrid}, {"phi", g.PhiGrid}, {"gamma", g.GammaGrid}};
    std::vector<Column> factors;
    factors.reserve(kFactors.size());
    // One column per kFactors row, reaching its grid through the row's member pointer, so a row
    // added to kFactors adds a key to every cell.
    for (const FactorRow& row : kFactors) factors.push_back({row.name, g.*row.grid});
    // A cell without a value has no factors either: null, never a number a script would take.
    auto cellValues = [](std::string& out, const auto& columns, int k, int n, bool hasValue) {
        for (const Column& column : columns) {
            out += std::string(", \"") + column.key + "\": ";
            out += hasValue ? jsonSingle(column.grid.at(k, n)) : "null";
        }
    };
    out += gridJsonCells(size, 4, [&](int k, int n) {
        std::string members;
        const bool hasValue = g.hasValue(k, n);
        members += ", \"qamm\": " + (hasValue ? jsonSingle(g.QammGrid.at(k, n)) : "null");
        // Soil values are written for every cell, even one without a Qamm; only the factors follow
        // hasValue.
        cellValues(members, soil, k, n, true);
        // q depends on the depth alone and is written for every cell.
        members += ", \"q\": " + jsonNumber(state.Result.OverburdenByDepth[n]);
        cellValues(members, factors, k, n, hasValue);
        return members;
    });
    // The caller's member follows a comma here, so the object never ends with a trailing comma.
    if (!lastMember.empty()) out += ",\n" + lastMember;
    out += "\n}\n";
    return out;
}

}  // namespace terval
