/*
 * Implements the settlement results form: each box place maps to a layer modulus, the influence
 * ratio or s_amm, typed texts are checked by the settlement entry rules, and accepted texts go to
 * the project. Cells, marks, graph, text and CSV come from the project's settlement result, with a
 * table index turned into a SettlementTable through the fixed tab order. Stored texts, the layer
 * count and the service pressure are read through a reference to the project's state, so they
 * follow that state as it changes.
 */
#include "ui/results/settlement_form.h"

#include <algorithm>
#include <iterator>

#include "common/utf8.h"
#include "project/settlement/entry_rules.h"

namespace terval {

namespace {

// The tables, in the order of their tabs.
constexpr SettlementTable kTables[] = {SettlementTable::Oedometric, SettlementTable::Elastic,
                                       SettlementTable::Subgrade, SettlementTable::LimitedBearing};

SettlementTable tableAt(int table) {
    // An index outside the tabs is clamped to the nearest one: -1 gives Oedometric, 4 or more
    // gives LimitedBearing.
    return kTables[std::clamp(table, 0, static_cast<int>(std::size(kTables)) - 1)];
}

// Each kind of box has its own rule; the layer rule also takes the column of the modulus.
settlement_entry::EntryResult check(SettlementBox box, const QString& text) {
    const std::string typed = text.toStdString();
    switch (box.kind) {
        case SettlementBox::Kind::Layer:
            return settlement_entry::checkLayerText(box.column, typed);
        case SettlementBox::Kind::InfluenceRatio:
            return settlement_entry::checkInfluenceRatioText(typed);
        case SettlementBox::Kind::Tolerable:
            return settlement_entry::checkTolerableText(typed);
    }
    // A kind outside the three enumerators gives an empty EntryResult.
    return {};
}

}  // namespace

SettlementForm::SettlementForm(Project& project, const QLocale& locale)
    : ResultsForm(project, locale), state_(project.state()) {}

// The count is kept within 1 to kMaxLayers, so a state of 0 layers reads as 1 and an overlarge
// count as kMaxLayers.
int SettlementForm::layerCount() const { return std::clamp(state_.LayerCount, 1, kMaxLayers); }

QString SettlementForm::boxText(SettlementBox box) const {
    // A waiting text is shown in preference to the stored one, so the box keeps what was typed
    // until it is accepted or put back.
    return pendingText(box.place()).value_or(storedText(box.place()));
}

QString SettlementForm::storedText(int place) const {
    const SettlementBox box = SettlementBox::atPlace(place);
    const SettlementInputs& in = state_.Settlement;
    switch (box.kind) {
        case SettlementBox::Kind::Layer: {
            const SettlementLayerTexts& t = in.layers[box.layer];
            // Any column other than Young and Poisson reads the oedometric modulus.
            const std::string& text = box.column == SettlementLayerBox::Young     ? t.young
                                      : box.column == SettlementLayerBox::Poisson ? t.poisson
                                                                                  : t.oedometric;
            return QString::fromStdString(text);
        }
        case SettlementBox::Kind::InfluenceRatio:
            return QString::fromStdString(in.influenceRatio);
        case SettlementBox::Kind::Tolerable:
            return QString::fromStdString(in.tolerableMm);
    }
    return {};
}

// An empty ratio or s_amm is no value at all: it waits like a refused one.
TypedText SettlementForm::readTyped(int place, const QString& text) const {
    const SettlementBox box = SettlementBox::atPlace(place);
    const settlement_entry::EntryResult r = check(box, text);
    // A text is taken only when the rule gives no message and, for the ratio and s_amm, also a
    // value; a layer text with no message is taken even when it yields no value. An empty ratio
    // with no message and no value waits with a null message.
    return {!r.message && (r.value || box.kind == SettlementBox::Kind::Layer), r.message};
}

bool SettlementForm::apply(int place, const QString& text) {
    const SettlementBox box = SettlementBox::atPlace(place);
    switch (box.kind) {
        case SettlementBox::Kind::Layer:
            return project().setSettlementLayerText(box.layer, box.column, text);
        case SettlementBox::Kind::InfluenceRatio:
            return project().setSettlementInfluenceRatioText(text);
        case SettlementBox::Kind::Tolerable:
            return project().setSettlementTolerableText(text);
    }
    return false;
}

ServicePressure SettlementForm::pressure() const { return state_.Settlement.pressure; }

void SettlementForm::choosePressure(ServicePressure pressure) {
    project().chooseServicePressure(pressure);
    // Choosing a pressure changes the project at once, with no box to wait in, so the tables are
    // refreshed straight away.
    refresh();
}

const SettlementResult& SettlementForm::result() const {
    // Before any result this is an empty result with no cells.
    return resultOrNone(project().settlementResult());
}

const GridExtent* SettlementForm::resultExtent() const {
    return extentOf(project().settlementResult());
}

QString SettlementForm::refusal() const {
    const char* message = project().settlementRefusal();
    // With no refusal message from the project the refusal is empty and the tables are shown.
    return message ? settlementRefusalText(message, project().settlementRefusalPlace()) : QString();
}

QStringList SettlementForm::legend() const {
    QStringList lines{
        u("* = limitato dal cedimento: q_s = q0 + q_net · s_amm / max(s_oed, s_el) "
          "< Qamm (evidenziato)")};
    lines << (pressure() == ServicePressure::Qamm
                  ? u("Pressione di esercizio: Qamm della tabella × 9,80665 kPa")
                  : u("Pressione di esercizio: azioni caratteristiche G1 + G2 + Q della verifica "
                      "e peso della fondazione, sull'area in pianta"));
    return lines;
}

QStringList SettlementForm::tableTitles() const {
    QStringList titles;
    for (SettlementTable t : kTables) titles << u(settlementTableTitle(t));
    return titles;
}

QString SettlementForm::cellTextAt(int table, int k, int n) const {
    const SettlementResult& r = result();
    // Cells past the result's widths or depths are blank, which also covers the empty result
    // before any calculation.
    if (k >= r.widths || n >= r.depths) return {};
    return settlementCellText(r.cell(k, n), tableAt(table), locale());
}

bool SettlementForm::settlementGoverns(int row, int column) const {
    const SettlementResult& r = result();
    // Row and column count the header row and column as 0, so the cell sits at column - 1 across
    // the widths and row - 1 down the depths; header cells, cells outside the result and any cell
    // without a result are never marked.
    if (!computed() || row < 1 || column < 1 || column - 1 >= r.widths || row - 1 >= r.depths)
        return false;
    const SettlementCell& c = r.cell(column - 1, row - 1);
    return c.hasValue && c.governs == SettlementGoverns::Settlement;
}

// The one mark: on the limited table, where the settlement governs.
int SettlementForm::cellMarkAt(int table, int k, int n) const {
    // k and n index the grid, while settlementGoverns takes row then column with the headers
    // counted, hence n + 1 and k + 1: k = 2, n = 0 checks row 1, column 3. Mark 0 is the window's
    // first swatch.
    return tableAt(table) == SettlementTable::LimitedBearing && settlementGoverns(n + 1, k + 1)
               ? 0
               : -1;
}

SettlementGraphModel SettlementForm::graph() const {
    // Without a result the graph model is empty.
    if (!computed()) return {};
    return buildSettlementGraph(result(), state_.Result);
}

std::string SettlementForm::tableText(int table) const {
    return settlementTableAsText(result(), frame(), tableAt(table), locale());
}

std::string SettlementForm::tableCsv(int table) const {
    return settlementTableAsCsv(result(), frame(), tableAt(table), locale());
}

}  // namespace terval
