#include "present/table_output.h"

#include <QLocale>
#include <vector>

#include "common/exact_number.h"
#include "common/number_text.h"
#include "model/factor_table.h"
#include "present/grid_csv.h"
#include "project/sweep/state_inputs.h"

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
    std::string out;
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            if (column > 0) out += '\t';
            out += table.text(row, column).toStdString();
        }
        out += '\n';
    }
    return out;
}

std::string gridAsCsv(const ProjectState& state, const TableSize& size,
                      const std::function<std::string(int k, int n)>& cell) {
    return gridCsv(size, headerWidthsCm(state, size.columns - 1),
                   headerDepthsCm(state, size.depths), cell);
}

std::string tableAsCsv(const ProjectState& state, const TableSize& size) {
    return gridAsCsv(state, size, [&](int k, int n) {
        const ResultGrids& g = state.Result.Grids;
        return g.hasValue(k, n) ? csvNumber(g.QammGrid.at(k, n)) : std::string();
    });
}

CsvDialect localeCsvDialect(const QLocale& locale) {
    const bool decimalComma = locale.decimalPoint() == QStringLiteral(",");
    return CsvDialect{decimalComma ? ';' : ',', decimalComma ? ',' : '.', kLocaleCsvCorner};
}

std::string tableAsLocaleCsv(const ProjectState& state, const TableSize& size,
                             const QLocale& locale) {
    const CsvDialect dialect = localeCsvDialect(locale);
    return gridCsv(
        size, headerWidthsCm(state, size.columns - 1), headerDepthsCm(state, size.depths),
        [&](int k, int n) {
            const ResultGrids& g = state.Result.Grids;
            return g.hasValue(k, n) ? csvNumber(g.QammGrid.at(k, n), dialect) : std::string();
        },
        dialect);
}

std::string tableAsJson(const ProjectState& state, const TableSize& size, const QString& methodName,
                        const std::string& lastMember) {
    const ResultGrids& g = state.Result.Grids;
    const bool drained = state.Selections.check == Drainage::Drained;
    std::string out = "{\n";
    out += "  \"method\": \"" + methodName.toStdString() + "\",\n";
    out += std::string("  \"check\": \"") + (drained ? "drained" : "undrained") + "\",\n";
    out += "  \"columns\": " + std::to_string(size.columns) + ",\n";
    out += "  \"rows\": " + std::to_string(size.rows) + ",\n";
    out += "  \"widths_cm\": " + jsonSingles(headerWidthsCm(state, size.widths)) + ",\n";
    out += "  \"depths_cm\": " + jsonSingles(headerDepthsCm(state, size.depths)) + ",\n";
    out += "  \"qamm_max\": " + jsonSingle(state.Result.QammMax) + ",\n";
    out += "  \"qamm_min\": " + jsonSingle(state.Result.QammMin) + ",\n";
    out += "  \"cells\": [";

    struct Column {
        const char* key;
        const Grid& grid;
    };
    const Column soil[] = {{"c", g.CohesionGrid}, {"phi", g.PhiGrid}, {"gamma", g.GammaGrid}};
    std::vector<Column> factors;
    factors.reserve(kFactors.size());
    for (const FactorRow& row : kFactors) factors.push_back({row.name, g.*row.grid});
    // A cell without a value has no factors either: null, never a number a script would take.
    auto cellValues = [](std::string& out, const auto& columns, int k, int n, bool hasValue) {
        for (const Column& column : columns) {
            out += std::string(", \"") + column.key + "\": ";
            out += hasValue ? jsonSingle(column.grid.at(k, n)) : "null";
        }
    };
    bool first = true;
    for (int n = 0; n < size.depths; ++n) {
        for (int k = 0; k < size.widths; ++k) {
            out += first ? "\n    {" : ",\n    {";
            first = false;
            out += "\"k\": " + std::to_string(k) + ", \"n\": " + std::to_string(n);
            const bool hasValue = g.hasValue(k, n);
            out += ", \"qamm\": " + (hasValue ? jsonSingle(g.QammGrid.at(k, n)) : "null");
            cellValues(out, soil, k, n, true);
            out += ", \"q\": " + jsonNumber(state.Result.OverburdenByDepth[n]);
            cellValues(out, factors, k, n, hasValue);
            out += '}';
        }
    }
    out += first ? "]" : "\n  ]";
    if (!lastMember.empty()) out += ",\n" + lastMember;
    out += "\n}\n";
    return out;
}

}  // namespace terval
