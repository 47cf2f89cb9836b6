#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <map>

#include "common/user_prompts.h"
#include "graph/settlement_graph.h"
#include "model/settlement_inputs.h"
#include "model/settlement_result.h"
#include "present/limit_state_output.h"
#include "present/settlement_output.h"
#include "project/project.h"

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

// What the form asks of the window that shows it.
class SettlementFormView {
  public:
    virtual ~SettlementFormView() = default;
    virtual void endRefill() = 0;
};

// The logic of the window "Cedimenti (SLE)", without widgets: the layers' moduli, the service
// pressure, the influence ratio and s_amm as boxes; the tables s_oed, s_el, k and the limited
// Qamm over the Qamm table's grid, one at a time, and their graph. Its inputs live in the project.
//
// As in the limit-state check's window, a text typed that its rule accepts is applied at once; one
// it refuses (a comma, a letter) waits with the value the box had before the edit in force, the
// tables marked out of date and the rule's message beside them, until Enter or leaving the box
// give its message and put that value back in the box.
class SettlementForm {
  public:
    static constexpr const char* kCaption = "Cedimenti (SLE)";

    SettlementForm(Project& project, const QLocale& locale = QLocale::system());
    SettlementForm(const SettlementForm&) = delete;
    SettlementForm& operator=(const SettlementForm&) = delete;

    void setView(SettlementFormView* view) { view_ = view; }

    // The project's layers, as the last Calculate took them (1 before any).
    int layerCount() const;
    const QLocale& locale() const { return locale_; }

    QString boxText(SettlementBox box) const;
    // A key typed into a box: the text it holds now, applied when its rule accepts it.
    void typeBoxText(SettlementBox box, const QString& text);
    // A text set at once: accepted, or refused with its message and the last accepted value kept.
    bool setBoxText(SettlementBox box, const QString& text);
    // Enter or leaving the box (closing the window too): a text waiting is set, as setBoxText.
    void leaveBox(SettlementBox box);
    bool boxPending(SettlementBox box) const { return pending_.contains(box.place()); }
    bool pending() const { return !pending_.empty(); }
    // The rules' messages of the texts waiting, each once: the note beside the tables.
    QStringList pendingMessages() const;

    ServicePressure pressure() const;
    void choosePressure(ServicePressure pressure);

    // The tables shown again (after a Calculate, or an input changed).
    void refresh();
    bool computed() const { return computed_; }
    const SettlementResult& result() const;
    // Why there are no tables (shown in their place), naming the box; empty when they are shown.
    QString refusal() const;
    // Under the tables: what the mark means, and the service pressure used.
    QStringList legend() const;

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    QString headerText(int row, int column) const;
    QString cellText(SettlementTable table, int row, int column) const;
    // The settlement governs the cell's allowable pressure.
    bool settlementGoverns(int row, int column) const;

    SettlementGraphModel graph() const;

    QString copyText(SettlementTable table) const;
    bool exportCsv(SettlementTable table);

  private:
    Project& project_;
    const ProjectState& state_;
    UserPrompts& prompts_;
    QLocale locale_;
    SettlementFormView* view_ = nullptr;
    bool computed_ = false;
    int rows_ = 1, columns_ = 1;
    LimitStateTableFrame frame_;
    std::map<int, QString> pending_;  // texts typed that their rule has not accepted, by place
    std::map<int, QString> before_;   // the accepted texts of the boxes being edited, by place

    QString storedText(SettlementBox box) const;
    bool apply(SettlementBox box, const QString& text);
};

}  // namespace terval
