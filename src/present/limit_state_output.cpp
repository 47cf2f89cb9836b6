#include "present/limit_state_output.h"

#include "common/exact_number.h"
#include "model/partial_factors.h"
#include "present/limit_state_page_texts.h"
#include "present/limit_state_texts.h"
#include "present/limit_state_views.h"

namespace terval {

namespace {

// A table with its header row and column, each cell as the window's view shows it: a resultant
// beyond the base reads "e > B/2", a resistance of 0 "Rd = 0".
std::string textTable(const LimitStateResult& r, const LimitStateTableFrame& frame,
                      LimitStateView view, const QLocale& locale) {
    // The resistance and the utilisation name no eccentricity limit: no plan is read.
    return gridText(frame, [&](int k, int n) {
        return limitStateCellText(r, view, k, n, PlanShape::Rectangle, locale).toStdString();
    });
}

// The Qamm table's CSV frame, each cell the exact value of the check.
template <typename Value>
std::string csvTable(const LimitStateResult& r, const LimitStateTableFrame& frame, Value value) {
    return gridCsv(frame, [&](int k, int n) {
        const LimitStateCell* cell = r.find(k, n);
        if (!cell) return std::string();
        // A resultant beyond the base has no figure, and says why.
        if (cell->outsideBase != OutsideBase::No)
            return outsideBaseText(cell->outsideBase).toStdString();
        const std::optional<double> v = value(*cell);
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
        case Verdict::FailsUplift:
            return "fails-uplift";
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

// A text as a JSON string: quotes, backslashes and control characters escaped.
std::string quotedJsonText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(c >> 4) & 0xf];
            out += kHex[c & 0xf];
        } else {
            out += c;
        }
    }
    return out + '"';
}

// The six keys that name a run, as members: ", \"load_case\": ..." without the leading comma.
std::string runKeyJson(const RunKey& key) {
    std::string out = "\"load_case\": " + quotedJsonText(key.loadCase);
    out += std::string(", \"permanent\": \"") +
           (key.permanent == PermanentSet::Favourable ? "favourable" : "unfavourable") + '"';
    out += std::string(", \"variable\": \"") +
           (key.variable == VariableSet::Absent ? "absent" : "present") + '"';
    out += std::string(", \"seismic_sign\": ") + (key.seismicSign == 0  ? "null"
                                                  : key.seismicSign > 0 ? "\"+\""
                                                                        : "\"-\"");
    out += std::string(", \"combination\": \"") + combinationInfoOf(key.combination).name + '"';
    out += std::string(", \"condition\": \"") +
           (key.condition == Drainage::Undrained ? "undrained" : "drained") + '"';
    return out;
}

// A cell as today's "cells" write it, the overburden its run read at the base added.
std::string cellJson(const LimitStateResult& r, std::span<const LimitStateCell> cells, int k,
                     int n) {
    const size_t i = static_cast<size_t>(n) * r.widths + k;
    const bool in = k >= 0 && n >= 0 && k < r.widths && n < r.depths && i < cells.size();
    const LimitStateCell cell = in ? cells[i] : LimitStateCell{};
    // A cell without a value has no area worth reading either; a resultant beyond the base has
    // none: 0.
    const std::optional<double> area = cell.qlim || cell.outsideBase != OutsideBase::No
                                           ? std::optional<double>(cell.area)
                                           : std::nullopt;
    std::string m;
    m += ", \"qlim\": " + jsonNumber(cell.qlim);
    m += ", \"qlim_kpa\": " + jsonNumber(cell.qlimKpa);
    m += ", \"qrd_kpa\": " + jsonNumber(cell.qRd);
    m += ", \"area_m2\": " + jsonNumber(area);
    m += ", \"rd_kn\": " + jsonNumber(cell.rd);
    m += ", \"utilisation\": " + jsonNumber(cell.utilisation);
    m += designActionsJson(cell);
    return m;
}

// "envelope": each cell's largest utilisation, verdict and governing run; "runs": every run named
// by its key, with its factors, Ed and cells.
std::string envelopeJson(const LimitStateResult& r) {
    std::string out = "    \"envelope\": {\n      \"cells\": ";
    out += gridJsonCells(r.extent.size, 8, [&](int k, int n) {
        const LimitStateCell* found = r.find(k, n);
        const LimitStateCell cell = found ? *found : LimitStateCell{};
        const char* verdict = verdictName(cell.verdict);
        const size_t run = static_cast<size_t>(cell.governing);
        std::string m = ", \"utilisation\": " + jsonNumber(governingUtilisation(cell));
        m += std::string(", \"verdict\": ") +
             (verdict ? std::string("\"") + verdict + '"' : std::string("null"));
        m += ", \"governing\": ";
        m += found && run < r.runs.size() ? "{" + runKeyJson(r.runs[run].settings.key) + "}"
                                          : std::string("null");
        return m;
    });
    out += "\n    },\n    \"runs\": [";
    for (size_t i = 0; i < r.runs.size() && i < r.runCells.size(); ++i) {
        const LimitStateSettings& run = r.runs[i].settings;
        out += i == 0 ? "\n      {" : ",\n      {";
        out += runKeyJson(run.key);
        out += ", \"factors\": " + factorsJson(run.factors);
        out += ", \"kh\": " + jsonNumber(std::optional<double>(run.kh));
        out += ", \"ed_kn\": " + jsonNumber(r.runs[i].ed);
        out += ",\n        \"cells\": ";
        out += gridJsonCells(r.extent.size, 10, [&](int k, int n) {
            const size_t at = static_cast<size_t>(n) * r.widths + k;
            const bool in = k < r.widths && n < r.depths && at < r.runCells[i].size();
            std::string m = cellJson(r, r.runCells[i], k, n);
            const std::optional<double> q =
                in ? std::optional<double>(r.runCells[i][at].overburden *
                                           kKilopascalsPerTonnePerSquareMetre)
                   : std::nullopt;
            return m + ", \"q_kpa\": " + jsonNumber(q);
        });
        out += "}";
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
                             const LimitStateSettings& settings, const LimitStateResult& r) {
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
    // Named conditions: every run with its key and cells, and their envelope.
    if (r.conditionsNamed) {
        out += envelopeJson(r);
    } else if (runs.size() > 1) {
        out += runsJson(runs, r);
    }
    const bool named = r.conditionsNamed && r.runs.size() > 1;
    out += "    \"cells\": ";
    out += gridJsonCells(r.extent.size, 6, [&](int k, int n) {
        std::string m = cellJson(r, r.cells, k, n);
        const LimitStateCell* found = r.find(k, n);
        const size_t run = found ? static_cast<size_t>(found->governing) : 0;
        if (named && run < r.runs.size()) {
            m += std::string(", \"governing\": \"") +
                 combinationInfoOf(r.runs[run].settings.key.combination).name + '"';
        } else if (!r.conditionsNamed && runs.size() > 1) {
            m += std::string(", \"governing\": \"") +
                 combinationInfoOf(runs[found ? found->governing : 0]).name + '"';
        }
        return m;
    });
    return out + "\n  }";
}

}  // namespace terval
