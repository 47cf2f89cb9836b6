#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "graph/settlement_graph.h"
#include "model/settlement_inputs.h"
#include "model/settlement_result.h"
#include "present/settlement_output.h"
#include "project/project.h"
#include "ui/results/results_form.h"

namespace terval {

// A box of the settlement window: a layer's E, ν or Eed, the influence ratio or s_amm.
struct SettlementBox {
    enum class Kind { Layer, InfluenceRatio, Tolerable };
    Kind kind = Kind::Layer;
    int layer = 0;  // from 0, with Kind::Layer
    SettlementLayerBox column = SettlementLayerBox::Young;

    static SettlementBox of(int layer, SettlementLayerBox column) {
        return {Kind::Layer, layer, column};
    }
    static SettlementBox ratio() { return {Kind::InfluenceRatio, 0, SettlementLayerBox::Young}; }
    static SettlementBox tolerable() { return {Kind::Tolerable, 0, SettlementLayerBox::Young}; }
    int place() const {
        return kind == Kind::Layer ? layer * 3 + static_cast<int>(column)
                                   : 3 * kMaxLayers + static_cast<int>(kind);
    }
    static SettlementBox atPlace(int place) {
        if (place < 3 * kMaxLayers)
            return of(place / 3, static_cast<SettlementLayerBox>(place % 3));
        return {static_cast<Kind>(place - 3 * kMaxLayers), 0, SettlementLayerBox::Young};
    }
};

// The window "Cedimenti (SLE)" as a results form: the layers' moduli, the service pressure, the
// influence ratio and s_amm as boxes; the tables s_oed, s_el, k and the limited Qamm over the Qamm
// table's grid, and their graph. Its inputs live in the project.
class SettlementForm : public ResultsForm {
  public:
    static constexpr const char* kCaption = "Cedimenti (SLE)";

    SettlementForm(Project& project, const QLocale& locale = QLocale::system());

    // The project's layers, as the last Calculate took them (1 before any).
    int layerCount() const;

    QString boxText(SettlementBox box) const;
    void typeBoxText(SettlementBox box, const QString& text) { typeText(box.place(), text); }
    bool setBoxText(SettlementBox box, const QString& text) { return setText(box.place(), text); }
    void leaveBox(SettlementBox box) { leave(box.place()); }
    bool boxPending(SettlementBox box) const { return pendingAt(box.place()); }

    ServicePressure pressure() const;
    void choosePressure(ServicePressure pressure);

    const SettlementResult& result() const;
    // Why there are no tables (shown in their place), naming the box; empty when they are shown.
    QString refusal() const override;
    // Under the tables: what the mark means, and the service pressure used.
    QStringList legend() const override;

    QString cellText(SettlementTable table, int row, int column) const {
        return ResultsForm::cellText(static_cast<int>(table), row, column);
    }
    // The settlement governs the cell's allowable pressure.
    bool settlementGoverns(int row, int column) const;

    SettlementGraphModel graph() const;

    QString copyText(SettlementTable table) const {
        return ResultsForm::copyText(static_cast<int>(table));
    }
    bool exportCsv(SettlementTable table) {
        return ResultsForm::exportCsv(static_cast<int>(table));
    }

    QStringList tableTitles() const override;

  private:
    const GridExtent* resultExtent() const override;
    QString storedText(int place) const override;
    TypedText readTyped(int place, const QString& text) const override;
    bool apply(int place, const QString& text) override;
    QString cellTextAt(int table, int k, int n) const override;
    int cellMarkAt(int table, int k, int n) const override;
    std::string tableText(int table) const override;
    std::string tableCsv(int table) const override;

    const ProjectState& state_;
};

}  // namespace terval
