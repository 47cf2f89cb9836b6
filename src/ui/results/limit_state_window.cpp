#include "ui/results/limit_state_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "project/limit_state/partial_factors.h"
#include "ui/results/center_form.h"

namespace terval {

namespace {

const QColor kPasses(198, 239, 206);
const QColor kSmallestPassing(99, 190, 123);
const QColor kFails(255, 199, 206);

struct BoxCaption {
    LimitStateBox box;
    const char* caption;
};

constexpr BoxCaption kActionBoxes[] = {
    {LimitStateBox::SeismicCoefficient, "kh"},
    {LimitStateBox::FootingUnitWeight, "Peso di volume fondazione + rinterro (kN/m³)"},
    {LimitStateBox::Psi2, "ψ2"},
};

QTableWidget* makeTable(QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setDefaultSectionSize(72);
    return table;
}

}  // namespace

LimitStateWindow::LimitStateWindow(LimitStateForm& form)
    : QWidget(nullptr, Qt::Dialog), form_(form) {
    setObjectName(QStringLiteral("FormSlu"));
    setWindowTitle(QString::fromLatin1(LimitStateForm::kCaption));
    resize(760, 560);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Combinazione:"), this));
    combinations_ = new QComboBox(this);
    combinations_->setObjectName(QStringLiteral("CboCombinazione"));
    combinations_->addItems(LimitStateForm::combinationLabels());
    top->addWidget(combinations_, 1);
    layout->addLayout(top);

    auto* inputs = new QHBoxLayout;
    auto* actions = new QGroupBox(this);
    auto* actionsGrid = new QGridLayout(actions);
    actionsCaption_ = new QLabel(actions);
    actionsGrid->addWidget(actionsCaption_, 0, 0, 1, 2);
    int row = 1;
    for (const BoxCaption& b : kActionBoxes) {
        auto* caption = new QLabel(QString::fromUtf8(b.caption), actions);
        auto* edit = new QLineEdit(actions);
        edit->setFixedWidth(90);
        actionsGrid->addWidget(caption, row, 0);
        actionsGrid->addWidget(edit, row, 1);
        captions_[static_cast<int>(b.box)] = caption;
        boxes_[static_cast<int>(b.box)] = edit;
        ++row;
    }
    inputs->addWidget(actions);

    auto* factors = new QGroupBox(QStringLiteral("Coefficienti parziali"), this);
    auto* factorGrid = new QGridLayout(factors);
    int i = 0;
    for (const PartialFactorInfo& b : partialFactorTable()) {
        auto* caption = new QLabel(QString::fromUtf8(b.label), factors);
        auto* edit = new QLineEdit(factors);
        edit->setFixedWidth(60);
        factorGrid->addWidget(caption, i % 4, 2 * (i / 4));
        factorGrid->addWidget(edit, i % 4, 2 * (i / 4) + 1);
        captions_[static_cast<int>(b.box)] = caption;
        boxes_[static_cast<int>(b.box)] = edit;
        ++i;
    }
    inputs->addWidget(factors, 1);
    layout->addLayout(inputs);

    factorsInUse_ = new QLabel(this);
    factorsInUse_->setObjectName(QStringLiteral("LblCoefficienti"));
    layout->addWidget(factorsInUse_);
    designAction_ = new QLabel(this);
    designAction_->setObjectName(QStringLiteral("LblEd"));
    layout->addWidget(designAction_);

    views_ = new QTabWidget(this);
    resistance_ = makeTable(views_);
    utilisation_ = makeTable(views_);
    views_->addTab(resistance_, QStringLiteral("qRd (kPa)"));
    views_->addTab(utilisation_, QStringLiteral("Ed / Rd"));
    layout->addWidget(views_, 1);

    for (int b = 0; b < kLimitStateBoxes; ++b) {
        QLineEdit* edit = boxes_[b];
        const auto box = static_cast<LimitStateBox>(b);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, box] {
            if (edit->isModified()) {
                edit->setModified(false);
                form_.setBoxText(box, edit->text());
            }
        });
    }
    connect(combinations_, &QComboBox::currentIndexChanged, this,
            [this](int index) { form_.chooseCombination(index); });

    form_.setView(this);
    endRefill();
}

LimitStateWindow::~LimitStateWindow() { form_.setView(nullptr); }

void LimitStateWindow::showCheck() {
    form_.open();
    CenterForm(this);
    show();
    raise();
    activateWindow();
}

void LimitStateWindow::endRefill() {
    {
        const QSignalBlocker block(combinations_);
        combinations_->setCurrentIndex(form_.combinationIndex());
    }
    for (int b = 0; b < kLimitStateBoxes; ++b) {
        const auto box = static_cast<LimitStateBox>(b);
        boxes_[b]->setText(form_.boxText(box));
        boxes_[b]->setReadOnly(!form_.boxEditable(box));
        boxes_[b]->setEnabled(form_.boxEditable(box) ||
                              b >= static_cast<int>(LimitStateBox::FactorG1));
        boxes_[b]->setVisible(form_.boxVisible(box));
        captions_[b]->setVisible(form_.boxVisible(box));
    }
    actionsCaption_->setText(form_.actionsCaption());
    factorsInUse_->setText(form_.factorsText());
    designAction_->setText(form_.designActionText());
    fillTable(resistance_, false);
    fillTable(utilisation_, true);
    views_->setTabEnabled(1, form_.hasActions());
}

void LimitStateWindow::fillTable(QTableWidget* table, bool utilisation) {
    table->clear();
    table->setRowCount(form_.rows() - 1);
    table->setColumnCount(form_.columns() - 1);
    for (int c = 1; c < form_.columns(); ++c)
        table->setHorizontalHeaderItem(c - 1, new QTableWidgetItem(form_.headerText(0, c)));
    for (int r = 1; r < form_.rows(); ++r)
        table->setVerticalHeaderItem(r - 1, new QTableWidgetItem(form_.headerText(r, 0)));
    for (int r = 1; r < form_.rows(); ++r) {
        for (int c = 1; c < form_.columns(); ++c) {
            auto* item = new QTableWidgetItem(utilisation ? form_.utilisationText(r, c)
                                                          : form_.resistanceText(r, c));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (utilisation) {
                switch (form_.mark(r, c)) {
                    case CellMark::None:
                        break;
                    case CellMark::Passes:
                        item->setBackground(kPasses);
                        break;
                    case CellMark::Fails:
                        item->setBackground(kFails);
                        break;
                    case CellMark::SmallestPassing: {
                        item->setBackground(kSmallestPassing);
                        QFont bold = item->font();
                        bold.setBold(true);
                        item->setFont(bold);
                        break;
                    }
                }
            }
            table->setItem(r - 1, c - 1, item);
        }
    }
}

}  // namespace terval
