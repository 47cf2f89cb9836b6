#include "ui/results/limit_state_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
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
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "project/limit_state/partial_factors.h"
#include "ui/results/center_form.h"
#include "ui/results/limit_state_table_model.h"

namespace terval {

namespace {

const QColor kNoteColour(192, 0, 0);

QLabel* noteLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kNoteColour);
    label->setPalette(palette);
    return label;
}

// A box that cannot be typed into reads as such: grey, and Tab passes it by.
void showEditable(QLineEdit* edit, bool editable) {
    edit->setReadOnly(!editable);
    edit->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    QPalette palette = edit->parentWidget()->palette();
    if (!editable) palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
}

void mirror(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);
}

}  // namespace

LimitStateWindow::LimitStateWindow(LimitStateForm& form)
    : QWidget(nullptr, Qt::Dialog), form_(form) {
    setObjectName(QStringLiteral("FormSlu"));
    setWindowTitle(QString::fromLatin1(LimitStateForm::kCaption));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Combinazione:"), this));
    combinations_ = new QComboBox(this);
    combinations_->setObjectName(QStringLiteral("CboCombinazione"));
    combinations_->addItems(LimitStateForm::combinationLabels());
    top->addWidget(combinations_, 1);
    layout->addLayout(top);

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(buildActions());
    inputs->addWidget(buildFactors(), 1);
    layout->addLayout(inputs);

    // A factor typed with hundreds of digits must not widen the window past the screen: these
    // lines take the window's width, and their pointer's tip holds the whole text.
    factorsInUse_ = new QLabel(this);
    factorsInUse_->setObjectName(QStringLiteral("LblCoefficienti"));
    factorsInUse_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(factorsInUse_);
    designAction_ = new QLabel(this);
    designAction_->setObjectName(QStringLiteral("LblEd"));
    designAction_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(designAction_);
    perMetre_ = new QLabel(this);
    perMetre_->setObjectName(QStringLiteral("LblPerMetro"));
    layout->addWidget(perMetre_);
    note_ = noteLabel(this);
    note_->setObjectName(QStringLiteral("LblNota"));
    layout->addWidget(note_);

    tabs_ = new QTabBar(this);
    tabs_->setExpanding(false);
    for (int v = 0; v < kLimitStateViews; ++v)
        tabs_->addTab(limitStateViewTitle(static_cast<LimitStateView>(v)));
    layout->addWidget(tabs_);
    model_ = new LimitStateTableModel(form_, this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("GridSlu"));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the buttons instead of walking its cells.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setDefaultSectionSize(80);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    layout->addWidget(table_, 1);
    refusal_ = noteLabel(this);
    refusal_->setObjectName(QStringLiteral("LblRifiuto"));
    refusal_->setAlignment(Qt::AlignCenter);
    QFont bold = refusal_->font();
    bold.setBold(true);
    refusal_->setFont(bold);
    layout->addWidget(refusal_, 1);
    // The current cell is the footing the report works out: said under the tables.
    workedFooting_ = new QLabel(this);
    workedFooting_->setObjectName(QStringLiteral("LblFondazioneRelazione"));
    workedFooting_->setWordWrap(true);
    layout->addWidget(workedFooting_);
    layout->addWidget(buildLegend());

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
    connect(copyShortcut, &QAction::triggered, this, &LimitStateWindow::copyTable);
    connect(copyButton_, &QPushButton::clicked, this, &LimitStateWindow::copyTable);
    connect(exportButton_, &QPushButton::clicked, this, [this] { form_.exportCsv(currentView()); });
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(combinations_, &QComboBox::currentIndexChanged, this,
            [this](int index) { form_.chooseCombination(index); });
    connect(tabs_, &QTabBar::currentChanged, this,
            [this](int) { model_->showView(currentView()); });
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid()) return;
                form_.chooseCell(current.row() + 1, current.column() + 1);
                workedFooting_->setText(form_.workedFootingNote());
            });
    // The model is reset on each refill: the selection model stays the same object.

    resize(sizeHint().expandedTo(QSize(900, 640)));
    form_.setView(this);
    endRefill();
}

LimitStateWindow::~LimitStateWindow() {
    // The boxes lose their focus while the children are destroyed, after this window has stopped
    // being one: nothing they signal may reach it.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    form_.setView(nullptr);
}

QGroupBox* LimitStateWindow::buildActions() {
    actionsGroup_ = new QGroupBox(this);
    auto* grid = new QGridLayout(actionsGroup_);
    for (int c = 0; c < kActionComponents; ++c) {
        actionColumns_[c] = new QLabel(actionsGroup_);
        actionColumns_[c]->setAlignment(Qt::AlignCenter);
        grid->addWidget(actionColumns_[c], 0, c + 1);
    }
    for (int r = 0; r < kActionRows; ++r) {
        actionRows_[r] = new QLabel(actionRowLabel(static_cast<ActionRow>(r)), actionsGroup_);
        grid->addWidget(actionRows_[r], r + 1, 0);
        for (int c = 0; c < kActionComponents; ++c) {
            const ActionCell cell{static_cast<ActionRow>(r), static_cast<ActionComponent>(c)};
            auto* edit = new QLineEdit(actionsGroup_);
            edit->setFixedWidth(80);
            actions_[LimitStateInputs::placeOf(cell)] = edit;
            grid->addWidget(edit, r + 1, c + 1);
            connectAction(edit, cell);
        }
    }
    along_ = new QButtonGroup(actionsGroup_);
    auto* alongB = new QRadioButton(QStringLiteral("H parallela a B"), actionsGroup_);
    auto* alongL = new QRadioButton(QStringLiteral("H parallela a L"), actionsGroup_);
    along_->addButton(alongB, static_cast<int>(HorizontalAlong::B));
    along_->addButton(alongL, static_cast<int>(HorizontalAlong::L));
    auto* alongRow = new QHBoxLayout;
    alongRow->addWidget(alongB);
    alongRow->addWidget(alongL);
    alongRow->addStretch(1);
    grid->addLayout(alongRow, kActionRows + 1, 0, 1, kActionComponents + 1);
    connect(along_, &QButtonGroup::idClicked, this,
            [this](int id) { form_.chooseAlong(static_cast<HorizontalAlong>(id)); });

    const struct {
        LimitStateBox box;
        const char* caption;
    } others[] = {
        {LimitStateBox::FootingUnitWeight, "Peso di volume fondazione + rinterro (kN/m³)"},
        {LimitStateBox::Psi2, "ψ2 (azioni variabili)"},
        {LimitStateBox::SeismicCoefficient, "kh"},
    };
    int row = kActionRows + 2;
    for (const auto& o : others) {
        auto* caption = new QLabel(QString::fromUtf8(o.caption), actionsGroup_);
        auto* edit = new QLineEdit(actionsGroup_);
        edit->setFixedWidth(80);
        grid->addWidget(caption, row, 0, 1, 3);
        grid->addWidget(edit, row, 3);
        captions_[static_cast<int>(o.box)] = caption;
        boxes_[static_cast<int>(o.box)] = edit;
        connectBox(edit, o.box);
        ++row;
    }
    return actionsGroup_;
}

QGroupBox* LimitStateWindow::buildFactors() {
    auto* factors = new QGroupBox(QStringLiteral("Coefficienti parziali"), this);
    auto* grid = new QGridLayout(factors);
    int i = 0;
    for (const PartialFactorInfo& b : partialFactorTable()) {
        auto* caption = new QLabel(QString::fromUtf8(b.label), factors);
        auto* edit = new QLineEdit(factors);
        edit->setFixedWidth(60);
        grid->addWidget(caption, i % 5, 2 * (i / 5));
        grid->addWidget(edit, i % 5, 2 * (i / 5) + 1);
        captions_[static_cast<int>(b.box)] = caption;
        boxes_[static_cast<int>(b.box)] = edit;
        connectBox(edit, b.box);
        ++i;
    }
    grid->setRowStretch(5, 1);
    return factors;
}

QWidget* LimitStateWindow::buildLegend() {
    auto* legend = new QWidget(this);
    auto* column = new QVBoxLayout(legend);
    column->setContentsMargins(0, 0, 0, 0);
    auto* colours = new QHBoxLayout;
    const struct {
        CellMark mark;
        const char* text;
    } swatches[] = {{CellMark::Passes, "verificata"},
                    {CellMark::SmallestPassing, "larghezza minima verificata (grassetto)"},
                    {CellMark::Fails, "non verificata"}};
    for (const auto& s : swatches) {
        auto* swatch = new QLabel(legend);
        swatch->setFixedSize(14, 14);
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;")
                                  .arg(markColour(s.mark).name()));
        colours->addWidget(swatch);
        colours->addWidget(new QLabel(QString::fromUtf8(s.text), legend));
        colours->addSpacing(12);
    }
    colours->addStretch(1);
    column->addLayout(colours);
    legend_ = new QLabel(legend);
    legend_->setObjectName(QStringLiteral("LblLegenda"));
    legend_->setWordWrap(true);
    column->addWidget(legend_);
    return legend;
}

// Each key applies what its box's rule accepts; Enter or leaving the box gives the message of a
// text it refuses. Nothing modal opens while typing, so no key is taken from the box.
void LimitStateWindow::connectBox(QLineEdit* edit, LimitStateBox box) {
    connect(edit, &QLineEdit::textEdited, this,
            [this, box](const QString& text) { form_.typeBoxText(box, text); });
    connect(edit, &QLineEdit::editingFinished, this, [this, box] { form_.leaveBox(box); });
}

void LimitStateWindow::connectAction(QLineEdit* edit, ActionCell cell) {
    connect(edit, &QLineEdit::textEdited, this,
            [this, cell](const QString& text) { form_.typeActionText(cell, text); });
    connect(edit, &QLineEdit::editingFinished, this, [this, cell] { form_.leaveAction(cell); });
}

void LimitStateWindow::showCheck(const QWidget* table) {
    form_.open();
    QScreen* screen = table && table->isVisible() ? table->screen() : this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const bool beside = table && table->isVisible();
        const QRect tableFrame = beside ? table->frameGeometry() : QRect();
        // Before its first showing the window has no frame yet: the table's title bar and
        // borders stand for its own.
        const QSize decoration = beside && !isVisible()
                                     ? table->frameGeometry().size() - table->size()
                                     : frameGeometry().size() - size();
        // The table's commands stand in a column 75 pixels wide at its left.
        // A window taller than the screen (ten layers on 768 pixels) would hide its buttons.
        resize(fitInArea(screen->availableGeometry(), size(), decoration));
        move(placeBeside(screen->availableGeometry(), tableFrame, 80, size() + decoration));
    }
    show();
    raise();
    activateWindow();
}

void LimitStateWindow::copyTable() {
    if (!form_.pending()) QGuiApplication::clipboard()->setText(form_.copyText(currentView()));
}

void LimitStateWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

LimitStateView LimitStateWindow::currentView() const {
    return static_cast<LimitStateView>(std::max(tabs_->currentIndex(), 0));
}

void LimitStateWindow::endRefill() {
    {
        const QSignalBlocker block(combinations_);
        combinations_->setCurrentIndex(form_.combinationIndex());
    }
    for (int b = 0; b < kLimitStateBoxes; ++b) {
        const auto box = static_cast<LimitStateBox>(b);
        mirror(boxes_[b], form_.boxText(box));
        const bool factor = partialFactorOfBox(box) != nullptr;
        // Without a check the inputs wait, disabled; a factor of a fixed combination is shown.
        boxes_[b]->setEnabled(form_.boxEditable(box) || (factor && form_.combination()));
        showEditable(boxes_[b], form_.boxEditable(box));
        boxes_[b]->setVisible(form_.boxVisible(box));
        captions_[b]->setVisible(form_.boxVisible(box));
    }
    actionsGroup_->setTitle(form_.actionsHeading());
    for (int c = 0; c < kActionComponents; ++c)
        actionColumns_[c]->setText(
            actionComponentLabel(static_cast<ActionComponent>(c), form_.perMetre()));
    for (int r = 0; r < kActionRows; ++r) {
        const bool visible = form_.actionRowVisible(static_cast<ActionRow>(r));
        actionRows_[r]->setVisible(visible);
        for (int c = 0; c < kActionComponents; ++c) {
            const ActionCell cell{static_cast<ActionRow>(r), static_cast<ActionComponent>(c)};
            QLineEdit* edit = actions_[LimitStateInputs::placeOf(cell)];
            mirror(edit, form_.actionText(cell));
            edit->setEnabled(form_.actionEditable(cell));
            edit->setVisible(visible);
        }
    }
    for (QAbstractButton* b : along_->buttons()) b->setEnabled(form_.combination().has_value());
    along_->button(static_cast<int>(form_.along()))->setChecked(true);

    factorsInUse_->setText(form_.factorsText());
    factorsInUse_->setToolTip(form_.factorsText());
    designAction_->setText(form_.designActionText());
    designAction_->setToolTip(form_.designActionText());
    perMetre_->setText(form_.perMetreNote());
    perMetre_->setVisible(!perMetre_->text().isEmpty());
    QStringList notes;
    if (form_.pending())
        notes << QStringLiteral(
                     "Valore non accettato in una casella: le tabelle sono quelle dei valori "
                     "precedenti (Invio per il messaggio)")
              << form_.pendingMessages();
    if (const QString kinematic = form_.kinematicNote(); !kinematic.isEmpty()) notes << kinematic;
    note_->setText(notes.join(u'\n'));
    note_->setVisible(!notes.isEmpty());

    for (int v = 0; v < kLimitStateViews; ++v) {
        const auto view = static_cast<LimitStateView>(v);
        tabs_->setTabVisible(v, view != LimitStateView::Governing || form_.twoRuns());
        tabs_->setTabEnabled(v, form_.viewAvailable(view));
    }
    if (!form_.viewAvailable(currentView())) tabs_->setCurrentIndex(0);
    model_->showView(currentView());

    const QString refusal = form_.refusal();
    refusal_->setText(refusal);
    refusal_->setVisible(!refusal.isEmpty());
    tabs_->setVisible(refusal.isEmpty());
    table_->setVisible(refusal.isEmpty());
    table_->setEnabled(!form_.pending());
    copyButton_->setEnabled(form_.computed() && !form_.pending());
    exportButton_->setEnabled(form_.computed() && !form_.pending());
    legend_->setText(form_.legend().join(u'\n'));
    showWorkedCell();
}

// The model was reset: the current cell is the footing the report works out again, not the first
// cell the view would take when it gets the focus.
void LimitStateWindow::showWorkedCell() {
    const QString note = form_.workedFootingNote();
    workedFooting_->setText(note);
    workedFooting_->setVisible(!note.isEmpty() && table_->isVisibleTo(this));
    if (note.isEmpty()) return;
    const auto [row, column] = form_.workedCell();
    const QModelIndex index = model_->index(row - 1, column - 1);
    if (!index.isValid() || table_->currentIndex() == index) return;
    const QSignalBlocker block(table_->selectionModel());
    table_->setCurrentIndex(index);
    table_->viewport()->update();
}

}  // namespace terval
