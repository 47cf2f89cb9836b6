/*
 * Fills a results window with the settlement inputs: per-layer modulus boxes, the service-pressure
 * choice, the influence-ratio and tolerable-settlement boxes, and a graph view. Each box forwards
 * typing and leaving to the form, keyed by its SettlementBox. refillInputs writes the form's
 * texts, the visible layer count and the pressure choice back into the widgets. refillGraph
 * reloads the graph view from the form. saveGraph writes an image only when the graph model is
 * drawable.
 */
#include "ui/results/settlement_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "graph/graph_image.h"
#include "ui/results/image_save.h"
#include "ui/results/settlement_views.h"

namespace terval {

namespace {

ResultsWindow::Description settlementsWindow() {
    return {"FormCedimenti",
            QString::fromUtf8(SettlementForm::kCaption),
            "GridCedimenti",
            // Where the settlement governs the cell's allowable pressure.
            {CellSwatch{QColor(255, 221, 170), nullptr, false}},
            QSize(900, 680)};
}

}  // namespace

SettlementWindow::SettlementWindow(SettlementForm& form)
    : ResultsWindow(form, settlementsWindow()), form_(form) {
    build();
}

QLineEdit* SettlementWindow::newBox(QWidget* parent, SettlementBox b) {
    auto* edit = new QLineEdit(parent);
    edit->setFixedWidth(80);
    // boxes_ has 3 * kMaxLayers + 3 slots, and place() must fall inside it. A second box made for
    // the same place would replace the first in the lookup that box() uses.
    boxes_[b.place()] = edit;
    // Each key applies what the box's rule accepts; Enter or leaving the box gives the message of
    // a text it refuses. Nothing modal opens while typing, so no key is taken from the box.
    connect(edit, &QLineEdit::textEdited, this,
            [this, b](const QString& text) { form_.typeBoxText(b, text); });
    connect(edit, &QLineEdit::editingFinished, this, [this, b] { form_.leaveBox(b); });
    return edit;
}

void SettlementWindow::addInputs(QVBoxLayout* column) {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);

    auto* moduli = new QGroupBox(QStringLiteral("Moduli degli strati"), row);
    auto* grid = new QGridLayout(moduli);
    // The three header columns follow SettlementLayerBox values 0, 1, 2 in order, because c is
    // cast to that enum below. Grid column 0 holds the layer labels.
    const char* headers[] = {"E (MPa)", "ν", "Eed (MPa)"};
    for (int c = 0; c < 3; ++c) {
        auto* header = new QLabel(QString::fromUtf8(headers[c]), moduli);
        header->setAlignment(Qt::AlignCenter);
        grid->addWidget(header, 0, c + 1);
    }
    // All kMaxLayers rows are built once. refillInputs hides the rows past the form's layer count
    // instead of rebuilding them.
    for (int layer = 0; layer < kMaxLayers; ++layer) {
        layerLabels_[layer] = new QLabel(QStringLiteral("Strato %1").arg(layer + 1), moduli);
        grid->addWidget(layerLabels_[layer], layer + 1, 0);
        for (int c = 0; c < 3; ++c)
            grid->addWidget(
                newBox(moduli, SettlementBox::of(layer, static_cast<SettlementLayerBox>(c))),
                layer + 1, c + 1);
    }
    auto* hint = new QLabel(QString::fromUtf8("Eed vuoto: E (1 − ν)/((1 + ν)(1 − 2ν))"), moduli);
    grid->addWidget(hint, kMaxLayers + 1, 0, 1, 4);
    // The stretch row below the hint takes any spare height, so the rows stay packed at the top of
    // the group.
    grid->setRowStretch(kMaxLayers + 2, 1);
    h->addWidget(moduli);

    auto* service = new QGroupBox(QStringLiteral("Esercizio"), row);
    auto* form = new QGridLayout(service);
    pressure_ = new QButtonGroup(service);
    auto* qamm = new QRadioButton(QStringLiteral("Qamm della tabella"), service);
    auto* actions = new QRadioButton(QStringLiteral("azioni di esercizio"), service);
    // The button ids are the ServicePressure values. idClicked can hand the form the enum
    // directly, and refillInputs finds the button to check by the same id.
    pressure_->addButton(qamm, static_cast<int>(ServicePressure::Qamm));
    pressure_->addButton(actions, static_cast<int>(ServicePressure::Actions));
    form->addWidget(new QLabel(QStringLiteral("Pressione di esercizio:"), service), 0, 0, 1, 2);
    form->addWidget(qamm, 1, 0, 1, 2);
    form->addWidget(actions, 2, 0, 1, 2);
    form->addWidget(new QLabel(QString::fromUtf8("Rapporto di influenza Δσz / σ'v0"), service), 3,
                    0);
    form->addWidget(newBox(service, SettlementBox::ratio()), 3, 1);
    form->addWidget(new QLabel(QStringLiteral("Cedimento ammissibile s_amm (mm)"), service), 4, 0);
    form->addWidget(newBox(service, SettlementBox::tolerable()), 4, 1);
    form->setRowStretch(5, 1);
    // idClicked comes from user clicks, not from setChecked. The refill in refillInputs therefore
    // does not echo back into the form.
    connect(pressure_, &QButtonGroup::idClicked, this,
            [this](int id) { form_.choosePressure(static_cast<ServicePressure>(id)); });
    h->addWidget(service, 1);
    column->addWidget(row);
}

QWidget* SettlementWindow::addGraph() {
    graphView_ = new SettlementGraphView(form_, this);
    graphView_->setObjectName(QStringLiteral("GraficoCedimenti"));
    return graphView_;
}

bool SettlementWindow::saveGraph() {
    // Returns false without opening the save dialog when the model has nothing to draw.
    if (!graphView_->model().drawable) return false;
    return saveImageAs(form_.prompts(), [this](const QString& path) {
        // projectName may be left unset, in which case the title is built from an empty name.
        const QString title = settlementGraphImageTitle(projectName ? projectName() : QString());
        return writeGraphImage(path, graphView_->model(), graphView_->size(), title,
                               form_.locale());
    });
}

void SettlementWindow::refillInputs() {
    const int layers = form_.layerCount();
    // Hidden layers' boxes are rewritten too, so they already hold the form's text when a later
    // refill shows them.
    for (int layer = 0; layer < kMaxLayers; ++layer) {
        layerLabels_[layer]->setVisible(layer < layers);
        for (int c = 0; c < 3; ++c) {
            const SettlementBox b = SettlementBox::of(layer, static_cast<SettlementLayerBox>(c));
            box(b)->setVisible(layer < layers);
            mirror(box(b), form_.boxText(b));
        }
    }
    mirror(box(SettlementBox::ratio()), form_.boxText(SettlementBox::ratio()));
    mirror(box(SettlementBox::tolerable()), form_.boxText(SettlementBox::tolerable()));
    // form_.pressure() must be one of the two ids added in addInputs. button() finds no button for
    // any other value.
    pressure_->button(static_cast<int>(form_.pressure()))->setChecked(true);
}

void SettlementWindow::refillGraph() { graphView_->reload(); }

}  // namespace terval
