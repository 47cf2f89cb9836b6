#include "ui/results/settlement_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/results/center_form.h"
#include "ui/results/settlement_views.h"

namespace terval {

namespace {

constexpr SettlementTable kTables[] = {SettlementTable::Oedometric, SettlementTable::Elastic,
                                       SettlementTable::Subgrade, SettlementTable::LimitedBearing};

QLabel* noteLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
    label->setPalette(palette);
    return label;
}

void mirror(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);
}

}  // namespace

SettlementWindow::SettlementWindow(SettlementForm& form)
    : QWidget(nullptr, Qt::Dialog), form_(form) {
    setObjectName(QStringLiteral("FormCedimenti"));
    setWindowTitle(QString::fromUtf8(SettlementForm::kCaption));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildInputs());
    note_ = noteLabel(this);
    note_->setObjectName(QStringLiteral("LblNota"));
    layout->addWidget(note_);

    tabs_ = new QTabBar(this);
    tabs_->setExpanding(false);
    for (SettlementTable t : kTables) tabs_->addTab(QString::fromUtf8(settlementTableTitle(t)));
    tabs_->addTab(QStringLiteral("Grafico"));
    layout->addWidget(tabs_);
    model_ = new SettlementTableModel(form_, this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("GridCedimenti"));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setDefaultSectionSize(80);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    layout->addWidget(table_, 1);
    graph_ = new SettlementGraphView(form_, this);
    graph_->setObjectName(QStringLiteral("GraficoCedimenti"));
    layout->addWidget(graph_, 1);
    refusal_ = noteLabel(this);
    refusal_->setObjectName(QStringLiteral("LblRifiuto"));
    refusal_->setAlignment(Qt::AlignCenter);
    QFont bold = refusal_->font();
    bold.setBold(true);
    refusal_->setFont(bold);
    layout->addWidget(refusal_, 1);

    auto* legendRow = new QHBoxLayout;
    auto* swatch = new QLabel(this);
    swatch->setFixedSize(14, 14);
    swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;")
                              .arg(settlementGovernsColour().name()));
    legendRow->addWidget(swatch, 0, Qt::AlignTop);
    legend_ = new QLabel(this);
    legend_->setObjectName(QStringLiteral("LblLegenda"));
    legend_->setWordWrap(true);
    legendRow->addWidget(legend_, 1);
    layout->addLayout(legendRow);

    auto* buttons = new QHBoxLayout;
    copyButton_ = new QPushButton(QStringLiteral("Copia"), this);
    copyButton_->setToolTip(QStringLiteral("Copia la tabella mostrata negli appunti (Ctrl+C)"));
    exportButton_ = new QPushButton(QStringLiteral("Esporta CSV..."), this);
    closeButton_ = new QPushButton(QStringLiteral("Chiudi"), this);
    buttons->addWidget(copyButton_);
    buttons->addWidget(exportButton_);
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);

    auto* copyShortcut = new QAction(this);
    copyShortcut->setShortcut(QKeySequence::Copy);
    addAction(copyShortcut);
    connect(copyShortcut, &QAction::triggered, this, &SettlementWindow::copyTable);
    connect(copyButton_, &QPushButton::clicked, this, &SettlementWindow::copyTable);
    connect(exportButton_, &QPushButton::clicked, this,
            [this] { form_.exportCsv(currentTable()); });
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int) { endRefill(); });

    resize(sizeHint().expandedTo(QSize(900, 680)));
    form_.setView(this);
    endRefill();
}

SettlementWindow::~SettlementWindow() {
    // The boxes lose their focus while the children are destroyed, after this window has stopped
    // being one: nothing they signal may reach it.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    form_.setView(nullptr);
}

QLineEdit* SettlementWindow::box(SettlementBox b) const { return boxes_[b.place()]; }

QLineEdit* SettlementWindow::newBox(QWidget* parent, SettlementBox b) {
    auto* edit = new QLineEdit(parent);
    edit->setFixedWidth(80);
    boxes_[b.place()] = edit;
    // Each key applies what the box's rule accepts; Enter or leaving the box gives the message of
    // a text it refuses. Nothing modal opens while typing, so no key is taken from the box.
    connect(edit, &QLineEdit::textEdited, this,
            [this, b](const QString& text) { form_.typeBoxText(b, text); });
    connect(edit, &QLineEdit::editingFinished, this, [this, b] { form_.leaveBox(b); });
    return edit;
}

QWidget* SettlementWindow::buildInputs() {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);

    auto* moduli = new QGroupBox(QStringLiteral("Moduli degli strati"), row);
    auto* grid = new QGridLayout(moduli);
    const char* headers[] = {"E (MPa)", "ν", "Eed (MPa)"};
    for (int c = 0; c < 3; ++c) {
        auto* header = new QLabel(QString::fromUtf8(headers[c]), moduli);
        header->setAlignment(Qt::AlignCenter);
        grid->addWidget(header, 0, c + 1);
    }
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
    grid->setRowStretch(kMaxLayers + 2, 1);
    h->addWidget(moduli);

    auto* service = new QGroupBox(QStringLiteral("Esercizio"), row);
    auto* form = new QGridLayout(service);
    pressure_ = new QButtonGroup(service);
    auto* qamm = new QRadioButton(QStringLiteral("Qamm della tabella"), service);
    auto* actions = new QRadioButton(QStringLiteral("azioni di esercizio"), service);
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
    connect(pressure_, &QButtonGroup::idClicked, this,
            [this](int id) { form_.choosePressure(static_cast<ServicePressure>(id)); });
    h->addWidget(service, 1);
    return row;
}

void SettlementWindow::showSettlements(const QWidget* table) {
    form_.refresh();
    QScreen* screen = table && table->isVisible() ? table->screen() : this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const bool beside = table && table->isVisible();
        const QRect tableFrame = beside ? table->frameGeometry() : QRect();
        const QSize decoration = beside && !isVisible()
                                     ? table->frameGeometry().size() - table->size()
                                     : frameGeometry().size() - size();
        // A window taller than the screen (ten layers on 768 pixels) would hide its buttons.
        resize(fitInArea(screen->availableGeometry(), size(), decoration));
        move(placeBeside(screen->availableGeometry(), tableFrame, 80, size() + decoration));
    }
    show();
    raise();
    activateWindow();
}

void SettlementWindow::copyTable() {
    if (!form_.pending() && !graphShown())
        QGuiApplication::clipboard()->setText(form_.copyText(currentTable()));
}

void SettlementWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SettlementWindow::graphShown() const { return tabs_->currentIndex() == kGraphTab; }

SettlementTable SettlementWindow::currentTable() const {
    const int i = tabs_->currentIndex();
    return i >= 0 && i < kGraphTab ? kTables[i] : SettlementTable::LimitedBearing;
}

void SettlementWindow::endRefill() {
    const int layers = form_.layerCount();
    for (int layer = 0; layer < kMaxLayers; ++layer) {
        layerLabels_[layer]->setVisible(layer < layers);
        for (int c = 0; c < 3; ++c) {
            QLineEdit* edit =
                boxes_[SettlementBox::of(layer, static_cast<SettlementLayerBox>(c)).place()];
            edit->setVisible(layer < layers);
            mirror(edit,
                   form_.boxText(SettlementBox::of(layer, static_cast<SettlementLayerBox>(c))));
        }
    }
    mirror(box(SettlementBox::ratio()), form_.boxText(SettlementBox::ratio()));
    mirror(box(SettlementBox::tolerable()), form_.boxText(SettlementBox::tolerable()));
    pressure_->button(static_cast<int>(form_.pressure()))->setChecked(true);

    note_->setText(form_.pending()
                       ? (QStringList{QStringLiteral(
                              "Valore non accettato in una casella: le tabelle sono quelle dei "
                              "valori precedenti (Invio per il messaggio)")}
                          << form_.pendingMessages())
                             .join(u'\n')
                       : QString());
    note_->setVisible(form_.pending());

    model_->showTable(currentTable());
    graph_->reload();
    const QString refusal = form_.refusal();
    const bool refused = !refusal.isEmpty();
    refusal_->setText(refusal);
    refusal_->setVisible(refused);
    tabs_->setVisible(!refused);
    table_->setVisible(!refused && !graphShown());
    graph_->setVisible(!refused && graphShown());
    table_->setEnabled(!form_.pending());
    const bool copyable = form_.computed() && !form_.pending() && !graphShown();
    copyButton_->setEnabled(copyable);
    exportButton_->setEnabled(copyable);
    legend_->setText(form_.legend().join(u'\n'));
}

}  // namespace terval
