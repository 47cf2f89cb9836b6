/*
 * Turns a limit-state form into the batch outputs: tab-separated text, CSV and the JSON
 * "limit_state" member. Text and CSV write the qRd table and, only when the form has actions, the
 * utilisation table after a separator. The text takes the form's own cell texts, while the CSV and
 * JSON take the result's cell values through exactNumber or jsonNumber.
 */
#include "batch/limit_state_output.h"

#include <optional>

#include "common/exact_number.h"
#include "ui/results/limit_state_form.h"
#include "present/table_output.h"

namespace terval {

namespace {

// Asks `text` for each cell of the form. Tabs go only between cells, so a row of three cells has
// two tabs, and every row ends with '\n', the last one included.
template <typename Text>
std::string textTable(const LimitStateForm& form, Text text) {
    std::string out;
    for (int row = 0; row < form.rows(); ++row) {
        for (int column = 0; column < form.columns(); ++column) {
            if (column > 0) out += '\t';
            out += text(row, column).toStdString();
        }
        out += '\n';
    }
    return out;
}

// The Qamm table's CSV frame, each cell the exact value of the check.
template <typename Value>
std::string csvTable(const LimitStateForm& form, const ProjectState& state, const TableSize& size,
                     Value value) {
    const LimitStateResult& r = form.result();
    return gridAsCsv(state, size, [&](int k, int n) {
        // The requested size can be larger than the result's; cells outside the result are written
        // empty instead of read from r.
        if (k >= r.widths || n >= r.depths) return std::string();
        const std::optional<double> v = value(r.cell(k, n));
        return v ? exactNumber(*v) : std::string();
    });
}

}  // namespace

std::string limitStateAsText(const LimitStateForm& form) {
    std::string out =
        textTable(form, [&](int row, int column) { return form.resistanceText(row, column); });
    if (form.hasActions()) {
        out += '\n';
        out +=
            textTable(form, [&](int row, int column) { return form.utilisationText(row, column); });
    }
    return out;
}

std::string limitStateAsCsv(const LimitStateForm& form, const ProjectState& state,
                            const TableSize& size) {
    std::string out = csvTable(form, state, size, [](const LimitStateCell& c) { return c.qRd; });
    if (form.hasActions()) {
        out += "\r\n";
        out += csvTable(form, state, size, [](const LimitStateCell& c) { return c.utilisation; });
    }
    return out;
}

std::string limitStateAsJson(const LimitStateForm& form, const TableSize& size) {
    const LimitStateCheck check = form.check();
    const PartialFactors& f = check.factors;
    const LimitStateResult& r = form.result();
    const std::optional<LimitStateCombination> combination = form.combination();
    std::string out = "  \"limit_state\": {\n";
    out += std::string("    \"combination\": \"") +
           (combination ? combinationInfoOf(*combination).name : "") + "\",\n";
    out += "    \"factors\": {\"gG1\": " + exactNumber(f.gammaG1) +
           ", \"gG2\": " + exactNumber(f.gammaG2) + ", \"gQ\": " + exactNumber(f.gammaQ) +
           ", \"gphi\": " + exactNumber(f.gammaPhi) + ", \"gc\": " + exactNumber(f.gammaCohesion) +
           ", \"gcu\": " + exactNumber(f.gammaUndrained) + ", \"gR\": " + exactNumber(f.gammaR) +
           "},\n";
    out += "    \"kh\": " + jsonNumber(std::optional<double>(check.kh)) + ",\n";
    // Until the form has computed, ed_kn is written as null whatever r holds.
    out += "    \"ed_kn\": " + jsonNumber(form.computed() ? r.ed : std::nullopt) + ",\n";
    out += "    \"cells\": [";
    bool first = true;
    // Lists every cell of `size`, depth by depth with the widths inside. With two widths and two
    // depths the order is (0,0), (1,0), (0,1), (1,1). Cells outside a computed result take a
    // default LimitStateCell.
    for (int n = 0; n < size.depths; ++n) {
        for (int k = 0; k < size.widths; ++k) {
            // A comma comes before every element but the first, so the array never ends with a
            // trailing comma.
            out += first ? "\n      {" : ",\n      {";
            first = false;
            out += "\"k\": " + std::to_string(k) + ", \"n\": " + std::to_string(n);
            const bool inResult = form.computed() && k < r.widths && n < r.depths;
            const LimitStateCell cell = inResult ? r.cell(k, n) : LimitStateCell{};
            // A cell without a value has no area worth reading either.
            const std::optional<double> area =
                cell.qlim ? std::optional<double>(cell.area) : std::nullopt;
            out += ", \"qlim\": " + jsonNumber(cell.qlim);
            out += ", \"qlim_kpa\": " + jsonNumber(cell.qlimKpa);
            out += ", \"qrd_kpa\": " + jsonNumber(cell.qRd);
            out += ", \"area_m2\": " + jsonNumber(area);
            out += ", \"rd_kn\": " + jsonNumber(cell.rd);
            out += ", \"utilisation\": " + jsonNumber(cell.utilisation);
            out += '}';
        }
    }
    // With no cells the array closes right after "["; otherwise the closing bracket goes on its
    // own line.
    out += first ? "]\n  }" : "\n    ]\n  }";
    return out;
}

}  // namespace terval
