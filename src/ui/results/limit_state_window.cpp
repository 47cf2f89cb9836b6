/*
 * Builds the limit-state check's window on top of the shared results window and keeps it in step
 * with the form. Lists for the combination, the drainage condition and the run shown sit at the
 * top, then the actions grid with its extra boxes, the partial factors, the sliding group and two
 * lines of text, plus a note under the tables. Every widget forwards the user's edits straight to
 * the form, which changes the project; refillInputs and refillUnderTables then copy the form's
 * texts and flags back onto the widgets. Signals are blocked, or only user-driven signals are
 * connected, so that these refills are not sent back to the form as new choices.
 */
#include "ui/results/limit_state_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "project/limit_state/partial_factors.h"

namespace terval {

namespace {

// A box that cannot be typed into reads as such: grey, and Tab passes it by.
void showEditable(QLineEdit* edit, bool editable) {
    edit->setReadOnly(!editable);
    edit->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    // The palette starts from the parent's, not the box's own, so a box that becomes editable
    // again gets the normal base colour back instead of keeping the grey it was given before.
    QPalette palette = edit->parentWidget()->palette();
    // Painting the base with the window colour gives the grey look of a box that takes no typing.
    if (!editable) palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
}

// The strings FormSlu and GridSlu, the caption, a legend whose three swatches follow the order of
// LimitStateForm::kMarks, with the bold flag only on the smallest passing width, and a starting
// size of 900 by 640.
ResultsWindow::Description checkWindow() {
    return {"FormSlu",
            QString::fromLatin1(LimitStateForm::kCaption),
            "GridSlu",
            {{QColor(198, 239, 206), "verificata", false},
             {QColor(99, 190, 123), "larghezza minima verificata (grassetto)", true},
             {QColor(255, 199, 206), "non verificata", false}},
            QSize(900, 640)};
}

}  // namespace

LimitStateWindow::LimitStateWindow(LimitStateForm& form)
    : ResultsWindow(form, checkWindow()), form_(form) {
    build();
}

void LimitStateWindow::addInputs(QVBoxLayout* layout) {
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Combinazione:"), this));
    combinations_ = new QComboBox(this);
    combinations_->setObjectName(QStringLiteral("CboCombinazione"));
    // The entries and their order come from the form, so combinationIndex is directly the list's
    // index.
    combinations_->addItems(LimitStateForm::combinationLabels());
    top->addWidget(combinations_, 1);
    top->addWidget(new QLabel(QStringLiteral("Condizione:"), this));
    conditions_ = new QComboBox(this);
    conditions_->setObjectName(QStringLiteral("CboCondizione"));
    // The list's indices are the form's condition indices; with conditionIndex -1 no entry is
    // current and the placeholder shows.
    conditions_->addItems(LimitStateForm::conditionLabels());
    // A project saved before the choice is checked in the Qamm table's drainage alone.
    conditions_->setPlaceholderText(QStringLiteral("Come la tabella Qamm"));
    top->addWidget(conditions_);
    layout->addLayout(top);
    auto* shownRow = new QHBoxLayout;
    shownRow->addWidget(new QLabel(QStringLiteral("Mostra:"), this));
    shown_ = new QComboBox(this);
    shown_->setObjectName(QStringLiteral("CboMostra"));
    // The run list is filled by refillInputs, since its labels depend on the check's runs;
    // AdjustToContents lets it widen to the longest run name.
    shown_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    shownRow->addWidget(shown_);
    shownRow->addStretch(1);
    layout->addLayout(shownRow);
    // Connected after addItems, which makes index 0 current, so filling the list does not reach
    // the form as a choice.
    connect(conditions_, &QComboBox::currentIndexChanged, this,
            [this](int index) { form_.chooseCondition(index); });
    connect(shown_, &QComboBox::currentIndexChanged, this,
            [this](int index) { form_.chooseShown(index); });

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(buildActions());
    inputs->addWidget(buildFactors(), 1);
    layout->addLayout(inputs);
    layout->addWidget(buildSliding());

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
    // This line keeps its natural width; refillInputs hides it when its note is empty.
    perMetre_ = new QLabel(this);
    perMetre_->setObjectName(QStringLiteral("LblPerMetro"));
    layout->addWidget(perMetre_);
    // Connected last, after the list was filled and the other inputs were built, so the initial
    // current index is not sent to the form as a choice.
    connect(combinations_, &QComboBox::currentIndexChanged, this,
            [this](int index) { form_.chooseCombination(index); });
}

// The current cell is the footing the report works out: said under the tables.
void LimitStateWindow::addUnderTables(QVBoxLayout* layout) {
    workedFooting_ = new QLabel(this);
    workedFooting_->setObjectName(QStringLiteral("LblFondazioneRelazione"));
    workedFooting_->setWordWrap(true);
    layout->addWidget(workedFooting_);
    // The model is reset on each refill: the selection model stays the same object.
    connect(table()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // An invalid current index names no cell, so the worked footing stays as it is.
                if (!current.isValid()) return;
                // The view counts from the first data cell while the form counts its headers,
                // hence the one added to row and column.
                form_.chooseCell(current.row() + 1, current.column() + 1);
                workedFooting_->setText(form_.workedFootingNote());
            });
}

QGroupBox* LimitStateWindow::buildActions() {
    actionsGroup_ = new QGroupBox(this);
    auto* grid = new QGridLayout(actionsGroup_);
    // Column labels sit in grid row 0 and row labels in column 0, so action cell (r, c) goes to
    // grid row r + 1, column c + 1.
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
            // Indexed by the same placeOf the form uses, so actionBox and refillInputs find each
            // edit from its ActionCell.
            actions_[LimitStateInputs::placeOf(cell)] = edit;
            grid->addWidget(edit, r + 1, c + 1);
            connectAction(edit, cell);
        }
    }
    along_ = new QButtonGroup(actionsGroup_);
    auto* alongB = new QRadioButton(QStringLiteral("H parallela a B"), actionsGroup_);
    auto* alongL = new QRadioButton(QStringLiteral("H parallela a L"), actionsGroup_);
    // The button ids are the HorizontalAlong values, so idClicked can cast the id back and
    // refillInputs can find the button to check.
    along_->addButton(alongB, static_cast<int>(HorizontalAlong::B));
    along_->addButton(alongL, static_cast<int>(HorizontalAlong::L));
    auto* alongRow = new QHBoxLayout;
    alongRow->addWidget(alongB);
    alongRow->addWidget(alongL);
    alongRow->addStretch(1);
    // The H direction row spans the label column and every component column, under the last action
    // row.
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
    // The extra boxes start two rows past the last action row, the one between holding the H
    // direction buttons; each caption spans three columns and its edit takes column 3.
    int row = kActionRows + 2;
    for (const auto& o : others) {
        auto* caption = new QLabel(QString::fromUtf8(o.caption), actionsGroup_);
        auto* edit = new QLineEdit(actionsGroup_);
        edit->setFixedWidth(80);
        grid->addWidget(caption, row, 0, 1, 3);
        grid->addWidget(edit, row, 3);
        // Caption and edit share the box's index, so refillInputs can hide a caption together with
        // its box.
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
        // The factors run down columns of five: factor i goes to row i % 5 and the column pair
        // starting at 2 * (i / 5), e.g. i = 6 gives row 1 with its caption in column 2 and its
        // edit in column 3.
        grid->addWidget(caption, i % 5, 2 * (i / 5));
        grid->addWidget(edit, i % 5, 2 * (i / 5) + 1);
        captions_[static_cast<int>(b.box)] = caption;
        boxes_[static_cast<int>(b.box)] = edit;
        connectBox(edit, b.box);
        ++i;
    }
    // The stretch on the row under the last possible factor row keeps the factors packed at the
    // top of the group.
    grid->setRowStretch(5, 1);
    return factors;
}

// Each key applies what its box's rule accepts; Enter or leaving the box gives the message of a
// text it refuses. Nothing modal opens while typing, so no key is taken from the box.
void LimitStateWindow::connectBox(QLineEdit* edit, LimitStateBox box) {
    // textEdited fires only for the user's typing, not for the text a refill sets, so a refill is
    // never read back as a new entry.
    connect(edit, &QLineEdit::textEdited, this,
            [this, box](const QString& text) { form_.typeBoxText(box, text); });
    // editingFinished comes on Enter or when the box loses focus, when the form gives the message
    // of a refused text.
    connect(edit, &QLineEdit::editingFinished, this, [this, box] { form_.leaveBox(box); });
}

void LimitStateWindow::connectAction(QLineEdit* edit, ActionCell cell) {
    connect(edit, &QLineEdit::textEdited, this,
            [this, cell](const QString& text) { form_.typeActionText(cell, text); });
    connect(edit, &QLineEdit::editingFinished, this, [this, cell] { form_.leaveAction(cell); });
}

void LimitStateWindow::refillInputs() {
    {
        // QSignalBlocker stops setCurrentIndex from emitting currentIndexChanged, which would call
        // chooseCombination and compute the check again from inside the refill.
        const QSignalBlocker block(combinations_);
        combinations_->setCurrentIndex(form_.combinationIndex());
    }
    {
        const QSignalBlocker block(conditions_);
        conditions_->setCurrentIndex(form_.conditionIndex());
        // The condition can only be chosen once a combination is.
        conditions_->setEnabled(form_.combination().has_value());
    }
    {
        const QSignalBlocker block(shown_);
        const QStringList labels = form_.shownLabels();
        QStringList now;
        for (int i = 0; i < shown_->count(); ++i) now << shown_->itemText(i);
        // The list is rebuilt only when its labels differ from the entries now in it, so an
        // ordinary refill leaves its items alone.
        if (now != labels) {
            shown_->clear();
            shown_->addItems(labels);
        }
        // A single run gives no labels: no entry is current and the list is disabled.
        shown_->setCurrentIndex(labels.isEmpty() ? -1 : form_.shownIndex());
        shown_->setEnabled(!labels.isEmpty());
    }
    for (int b = 0; b < kLimitStateBoxes; ++b) {
        const auto box = static_cast<LimitStateBox>(b);
        mirror(boxes_[b], form_.boxText(box));
        // Only a box with a partial factor behind it counts as a factor box.
        const bool factor = partialFactorOfBox(box) != nullptr;
        // Without a check the inputs wait, disabled; a factor of a fixed combination is shown.
        boxes_[b]->setEnabled(form_.boxEditable(box) || (factor && form_.combination()));
        // A fixed combination's factor is thus enabled but read-only and grey: readable, never
        // typed into.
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
            // A row's visibility and each cell's editability are set separately: a hidden row
            // hides every one of its edits and its label.
            edit->setEnabled(form_.actionEditable(cell));
            edit->setVisible(visible);
        }
    }
    // The H direction buttons work only with a combination; the stored direction is checked in any
    // case, and checking one unchecks the other in the group.
    for (QAbstractButton* b : along_->buttons()) b->setEnabled(form_.combination().has_value());
    along_->button(static_cast<int>(form_.along()))->setChecked(true);

    factorsInUse_->setText(form_.factorsText());
    factorsInUse_->setToolTip(form_.factorsText());
    designAction_->setText(form_.designActionText());
    designAction_->setToolTip(form_.designActionText());
    perMetre_->setText(form_.perMetreNote());
    // The note line is hidden when empty so it takes no space.
    perMetre_->setVisible(!perMetre_->text().isEmpty());
    refillSliding();
}

// The model was reset: the current cell is the footing the report works out again, not the first
// cell the view would take when it gets the focus.
void LimitStateWindow::refillUnderTables() {
    const QString note = form_.workedFootingNote();
    workedFooting_->setText(note);
    // The note is shown only while the table itself would be visible in this window.
    workedFooting_->setVisible(!note.isEmpty() && table()->isVisibleTo(this));
    if (note.isEmpty()) return;
    const auto [row, column] = form_.workedCell();
    // The form's worked cell counts the headers and the model does not, hence the one taken away.
    const QModelIndex index = model()->index(row - 1, column - 1);
    // Nothing to move for a cell outside the model or one already current.
    if (!index.isValid() || table()->currentIndex() == index) return;
    // Blocked so that moving the current cell does not come back through currentChanged as a new
    // chooseCell.
    const QSignalBlocker block(table()->selectionModel());
    table()->setCurrentIndex(index);
    // With the selection model's signals blocked the view is not told of the new current cell, so
    // the viewport is repainted by hand.
    table()->viewport()->update();
}

}  // namespace terval
