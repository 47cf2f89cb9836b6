#include "present/limit_state_output.h"

#include "common/exact_number.h"
#include "present/grid_csv.h"
#include "present/limit_state_texts.h"
#include "present/limit_state_views.h"
#include "present/qamm_table.h"
#include "project/limit_state/partial_factors.h"
#include "project/sweep/state_inputs.h"

namespace terval {

LimitStateTableFrame limitStateFrameOf(const ProjectState& state, const TableSize& size,
                                       const QLocale& locale) {
    TableHeaders headers = tableHeadersOf(state, size.rows, size.columns, locale);
    return {size, std::move(headers.columns), std::move(headers.rows),
            headerWidthsCm(state, size.columns - 1), headerDepthsCm(state, size.depths)};
}

namespace {

QString headerText(const LimitStateTableFrame& frame, int row, int column) {
    if (row == 0 && column >= 1 && column - 1 < static_cast<int>(frame.columnHeaders.size()))
        return frame.columnHeaders[column - 1];
    if (column == 0 && row >= 1 && row - 1 < static_cast<int>(frame.rowHeaders.size()))
        return frame.rowHeaders[row - 1];
    return {};
}

// A table with its header row and column, each cell as the window's view shows it: a resultant
// beyond the base reads "e > B/2", a resistance of 0 "Rd = 0".
std::string textTable(const LimitStateResult& r, const LimitStateTableFrame& frame,
                      LimitStateView view, const QLocale& locale) {
    std::string out;
    for (int row = 0; row < frame.size.rows; ++row) {
        for (int column = 0; column < frame.size.columns; ++column) {
            if (column > 0) out += '\t';
            if (row == 0 || column == 0) {
                out += headerText(frame, row, column).toStdString();
                continue;
            }
            // The resistance and the utilisation name no eccentricity limit: no plan is read.
            out += limitStateCellText(r, view, column - 1, row - 1, PlanShape::Rectangle, locale)
                       .toStdString();
        }
        out += '\n';
    }
    return out;
}

// The Qamm table's CSV frame, each cell the exact value of the check.
template <typename Value>
std::string csvTable(const LimitStateResult& r, const LimitStateTableFrame& frame, Value value) {
    return gridCsv(frame.size, frame.widthsCm, frame.depthsCm, [&](int k, int n) {
        if (k >= r.widths || n >= r.depths) return std::string();
        // A resultant beyond the base has no figure, and says why.
        if (r.cell(k, n).outsideBase != OutsideBase::No)
            return outsideBaseText(r.cell(k, n).outsideBase).toStdString();
        const std::optional<double> v = value(r.cell(k, n));
        return v ? exactNumber(*v) : std::string();
    });
}

std::optional<double> resistanceOf(const LimitStateCell& c) { return c.qRd; }

const char* verdictName(Verdict v) {
    switch (v) {
        case Verdict::Passes:
            return "passes";
        case Verdict::FailsBearing:
            return "fails-bearing";
        case Verdict::FailsSliding:
            return "fails-sliding";
        case Verdict::FailsEccentricity:
            return "fails-eccentricity";
        case Verdict::NoValue:
            break;
    }
    return nullptr;
}

// The cell's design actions and its three checks; null where the cell has no such value.
std::string designActionsJson(const LimitStateCell& c) {
    const auto of = [&](double CellDesignActions::*member) -> std::optional<double> {
        if (!c.actions) return std::nullopt;
        return (*c.actions).*member;
    };
    // A resultant at infinity has no eccentricity to write.
    const auto eccentricity = [&](double CellDesignActions::*member) -> std::optional<double> {
        return c.actions && c.actions->noResultant ? std::nullopt : of(member);
    };
    std::string out;
    out += ", \"n_d_kn\": " + jsonNumber(of(&CellDesignActions::vertical));
    out += ", \"h_d_kn\": " + jsonNumber(of(&CellDesignActions::horizontal));
    out += ", \"e_b_m\": " + jsonNumber(eccentricity(&CellDesignActions::eccentricityB));
    out += ", \"e_l_m\": " + jsonNumber(eccentricity(&CellDesignActions::eccentricityL));
    out += ", \"weight_kn\": " + jsonNumber(of(&CellDesignActions::weight));
    out += ", \"sliding_rd_kn\": " + jsonNumber(c.slidingResistance);
    out += ", \"sliding_utilisation\": " + jsonNumber(c.slidingUtilisation);
    out += ", \"bearing_utilisation\": " + jsonNumber(c.utilisation);
    const char* verdict = verdictName(c.verdict);
    out += std::string(", \"verdict\": ") +
           (verdict ? std::string("\"") + verdict + '"' : std::string("null"));
    return out;
}
std::optional<double> utilisationOf(const LimitStateCell& c) { return c.utilisation; }

std::string factorsJson(const PartialFactors& factors) {
    std::string out = "{";
    bool first = true;
    for (const PartialFactorInfo& factor : partialFactorTable()) {
        if (!first) out += ", ";
        first = false;
        out += std::string("\"") + factor.key + "\": " + exactNumber(factors.*factor.member);
    }
    return out + "}";
}

// "runs": each run of a two-run choice with its factors and Ed.
std::string runsJson(std::span<const LimitStateCombination> runs, const LimitStateResult& r) {
    std::string out = "    \"runs\": [";
    for (size_t i = 0; i < runs.size(); ++i) {
        const CombinationInfo& info = combinationInfoOf(runs[i]);
        out += i == 0 ? "\n" : ",\n";
        out += std::string("      {\"combination\": \"") + info.name +
               "\", \"factors\": " + factorsJson(info.factors) +
               ", \"ed_kn\": " + jsonNumber(i == 0 ? r.ed : r.secondEd) + "}";
    }
    return out + "\n    ],\n";
}

}  // namespace

std::string limitStateAsText(const LimitStateResult& result, bool withActions,
                             const LimitStateTableFrame& frame, const QLocale& locale) {
    std::string out = textTable(result, frame, LimitStateView::Resistance, locale);
    if (withActions) {
        out += '\n';
        out += textTable(result, frame, LimitStateView::Bearing, locale);
    }
    return out;
}

std::string limitStateAsCsv(const LimitStateResult& result, bool withActions,
                            const LimitStateTableFrame& frame) {
    std::string out = csvTable(result, frame, resistanceOf);
    if (withActions) {
        out += "\r\n";
        out += csvTable(result, frame, utilisationOf);
    }
    return out;
}

std::string limitStateAsJson(std::optional<LimitStateCombination> combination,
                             const LimitStateSettings& settings, const LimitStateResult& r,
                             const TableSize& size) {
    const std::span<const LimitStateCombination> runs =
        combinationRuns(combination.value_or(LimitStateCombination::Ntc2018));
    std::string out = "  \"limit_state\": {\n";
    out += std::string("    \"combination\": \"") +
           (combination ? combinationInfoOf(*combination).name : "") + "\",\n";
    out += "    \"factors\": " + factorsJson(settings.factors) + ",\n";
    out += "    \"kh\": " + jsonNumber(std::optional<double>(settings.kh)) + ",\n";
    out += "    \"ed_kn\": " + jsonNumber(r.ed) + ",\n";
    // Two runs: `factors` and `ed_kn` above are the first's; each run's own, as the cells'
    // "governing" names them.
    if (runs.size() > 1) out += runsJson(runs, r);
    out += "    \"cells\": [";
    bool first = true;
    for (int n = 0; n < size.depths; ++n) {
        for (int k = 0; k < size.widths; ++k) {
            out += first ? "\n      {" : ",\n      {";
            first = false;
            out += "\"k\": " + std::to_string(k) + ", \"n\": " + std::to_string(n);
            const bool inResult = k < r.widths && n < r.depths;
            const LimitStateCell cell = inResult ? r.cell(k, n) : LimitStateCell{};
            // A cell without a value has no area worth reading either; a resultant beyond the
            // base has none: 0.
            const std::optional<double> area = cell.qlim || cell.outsideBase != OutsideBase::No
                                                   ? std::optional<double>(cell.area)
                                                   : std::nullopt;
            out += ", \"qlim\": " + jsonNumber(cell.qlim);
            out += ", \"qlim_kpa\": " + jsonNumber(cell.qlimKpa);
            out += ", \"qrd_kpa\": " + jsonNumber(cell.qRd);
            out += ", \"area_m2\": " + jsonNumber(area);
            out += ", \"rd_kn\": " + jsonNumber(cell.rd);
            out += ", \"utilisation\": " + jsonNumber(cell.utilisation);
            out += designActionsJson(cell);
            if (runs.size() > 1)
                out += std::string(", \"governing\": \"") +
                       combinationInfoOf(runs[cell.governing]).name + '"';
            out += '}';
        }
    }
    out += first ? "]\n  }" : "\n    ]\n  }";
    return out;
}

}  // namespace terval
