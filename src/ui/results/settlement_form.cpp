#include "ui/results/settlement_form.h"

#include <algorithm>

#include "model/table_size.h"
#include "project/settlement/entry_rules.h"
#include "project/sweep/state_inputs.h"
#include "ui/results/refused_edit.h"
#include "ui/results/table_export.h"

namespace terval {

namespace entry = settlement_entry;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

entry::EntryResult check(SettlementBox box, const QString& text) {
    const std::string typed = text.toStdString();
    switch (box.kind) {
        case SettlementBox::Kind::Layer:
            return entry::checkLayerText(box.column, typed);
        case SettlementBox::Kind::InfluenceRatio:
            return entry::checkInfluenceRatioText(typed);
        case SettlementBox::Kind::Tolerable:
            return entry::checkTolerableText(typed);
    }
    return {};
}

}  // namespace

SettlementForm::SettlementForm(Project& project, const QLocale& locale)
    : project_(project), state_(project.state()), prompts_(project.prompts()), locale_(locale) {}

int SettlementForm::layerCount() const { return std::clamp(state_.LayerCount, 1, kMaxLayers); }

QString SettlementForm::boxText(SettlementBox box) const {
    if (const auto p = pending_.find(box.place()); p != pending_.end()) return p->second;
    return storedText(box);
}

QString SettlementForm::storedText(SettlementBox box) const {
    const SettlementInputs& in = state_.Settlement;
    switch (box.kind) {
        case SettlementBox::Kind::Layer: {
            const SettlementLayerTexts& t = in.layers[box.layer];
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

bool SettlementForm::apply(SettlementBox box, const QString& text) {
    switch (box.kind) {
        case SettlementBox::Kind::Layer:
            return project_.setSettlementLayerText(box.layer, box.column, text);
        case SettlementBox::Kind::InfluenceRatio:
            return project_.setSettlementInfluenceRatioText(text);
        case SettlementBox::Kind::Tolerable:
            return project_.setSettlementTolerableText(text);
    }
    return false;
}

bool SettlementForm::setBoxText(SettlementBox box, const QString& text) {
    pending_.erase(box.place());
    before_.erase(box.place());
    const bool accepted = apply(box, text);
    refresh();
    return accepted;
}

// As in the check's window: a refused text waits, and the value in force is never one typed on the
// way to it ("0" of "0,3").
void SettlementForm::typeBoxText(SettlementBox box, const QString& text) {
    QString& before = before_.try_emplace(box.place(), storedText(box)).first->second;
    const QString applied = storedText(box);
    const entry::EntryResult r = check(box, text);
    // An empty ratio or s_amm is no value at all: it waits like a refused one.
    const bool mayBeEmpty = box.kind == SettlementBox::Kind::Layer;
    if (!r.message && (r.value || mayBeEmpty)) {
        pending_.erase(box.place());
        apply(box, text);
    } else {
        pending_[box.place()] = text;
        if (const std::optional<QString> restore = textToRestore(before, applied, text))
            apply(box, *restore);
    }
    refresh();
}

void SettlementForm::leaveBox(SettlementBox box) {
    if (const auto p = pending_.find(box.place()); p != pending_.end()) {
        setBoxText(box, QString(p->second));
        return;
    }
    before_.erase(box.place());
}

QStringList SettlementForm::pendingMessages() const {
    QStringList messages;
    for (const auto& [place, text] : pending_) {
        const entry::EntryResult r = check(SettlementBox::atPlace(place), text);
        if (r.message && !messages.contains(u(r.message))) messages << u(r.message);
    }
    return messages;
}

ServicePressure SettlementForm::pressure() const { return state_.Settlement.pressure; }

void SettlementForm::choosePressure(ServicePressure pressure) {
    project_.chooseServicePressure(pressure);
    refresh();
}

const SettlementResult& SettlementForm::result() const {
    static const SettlementResult none;
    const SettlementResult* r = project_.settlementResult();
    return r ? *r : none;
}

void SettlementForm::refresh() {
    computed_ = false;
    rows_ = columns_ = 1;
    frame_ = {};
    if (project_.settlementResult()) {
        const GridExtent& extent = project_.settlementResult()->extent;
        computed_ = true;
        rows_ = extent.size.rows;
        columns_ = extent.size.columns;
        frame_ = gridFrameOf(extent, locale_);
    }
    if (view_) view_->endRefill();
}

QString SettlementForm::refusal() const {
    const char* message = project_.settlementRefusal();
    return message ? settlementRefusalText(message, project_.settlementRefusalPlace()) : QString();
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

QString SettlementForm::headerText(int row, int column) const {
    if (row == 0 && column >= 1 && column - 1 < static_cast<int>(frame_.columnHeaders.size()))
        return frame_.columnHeaders[column - 1];
    if (column == 0 && row >= 1 && row - 1 < static_cast<int>(frame_.rowHeaders.size()))
        return frame_.rowHeaders[row - 1];
    return {};
}

QString SettlementForm::cellText(SettlementTable table, int row, int column) const {
    if (row == 0 || column == 0) return headerText(row, column);
    const SettlementResult& r = result();
    if (!computed_ || column - 1 >= r.widths || row - 1 >= r.depths) return {};
    return settlementCellText(r.cell(column - 1, row - 1), table, locale_);
}

bool SettlementForm::settlementGoverns(int row, int column) const {
    const SettlementResult& r = result();
    if (!computed_ || row < 1 || column < 1 || column - 1 >= r.widths || row - 1 >= r.depths)
        return false;
    const SettlementCell& c = r.cell(column - 1, row - 1);
    return c.hasValue && c.governs == SettlementGoverns::Settlement;
}

SettlementGraphModel SettlementForm::graph() const {
    if (!computed_) return {};
    return buildSettlementGraph(result(), state_.Result);
}

QString SettlementForm::copyText(SettlementTable table) const {
    if (!computed_) return {};
    return QString::fromStdString(settlementTableAsText(result(), frame_, table, locale_));
}

bool SettlementForm::exportCsv(SettlementTable table) {
    if (!computed_) return false;
    const QString path = prompts_.saveFileName(QString::fromLatin1(kCsvFileFilter));
    if (path.isEmpty()) return false;
    const std::string csv = settlementTableAsCsv(result(), frame_, table, locale_);
    prompts_.setBusy(true);
    const ReplaceOutcome outcome =
        replaceFile(path, QByteArrayView(csv.data(), static_cast<qsizetype>(csv.size())));
    prompts_.setBusy(false);
    if (outcome == ReplaceOutcome::Failed) {
        prompts_.message(QString::fromLatin1(kCsvWriteFailedMessage) + path,
                         MessageIcon::Exclamation);
        return false;
    }
    if (outcome == ReplaceOutcome::Unconfirmed)
        prompts_.message(QString::fromUtf8(kUnconfirmedWriteMessage) + path,
                         MessageIcon::Exclamation);
    return true;
}

}  // namespace terval
