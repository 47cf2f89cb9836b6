#include "ui/results/table_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTableView>
#include <algorithm>

#include "ui/results/activation_gate.h"
#include "ui/results/center_form.h"
#include "ui/results/table_model.h"

namespace terval {

namespace {

// The window was laid out in twips, 15 to the pixel at 96 dpi.
constexpr int px(int twips) { return twips / 15; }

const QColor kLabelColour(192, 0, 0);

// A push button whose caption wraps onto several lines when it does not fit on one.
class WrappingButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect textArea =
            style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.drawItemText(textArea, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(),
                             text(), QPalette::ButtonText);
    }
};

QLabel* makeLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLabelColour);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    return label;
}

// The row-header heading: three centred lines over the 1200-twip band left of the grid, each as
// wide as its place or its text, whichever is more.
void placeCentred(QLabel* label, int leftTwips, int topTwips) {
    const int centre = px(600);
    const int width = std::max(2 * (centre - px(leftTwips)), label->sizeHint().width());
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(centre - width / 2, px(topTwips), width, label->sizeHint().height());
}

}  // namespace

TableWindow::TableWindow(TableForm& form)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form),
      model_(new TableModel(form, this)),
      gate_(new ActivationGate(this)) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(form_.caption());
    // The designed size is the least: the table grows with the window, the commands stay.
    setMinimumSize(px(9975), px(5760));
    resize(minimumSize());

    QFont windowFont = font();
    windowFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                            QStringLiteral("Liberation Sans")});
    windowFont.setPointSizeF(8.25);
    windowFont.setBold(true);
    setFont(windowFont);

    QLabel* columnHeading = makeLabel(QStringLiteral("Dimensione B della fondazione (cm)"), this);
    columnHeading->setObjectName(QStringLiteral("Label1"));
    columnHeading->move(px(2280), px(120));
    columnHeading->adjustSize();
    const struct {
        const char* name;
        const char* text;
        int left, top;
    } rowHeading[] = {{"Label2", "Prof. piano", 120, 600},
                      {"Label3", "di posa D", 180, 840},
                      {"Label4", "(cm da p.c.)", 75, 1080}};
    for (const auto& line : rowHeading) {
        QLabel* label = makeLabel(QString::fromLatin1(line.text), this);
        label->setObjectName(QString::fromLatin1(line.name));
        placeCentred(label, line.left, line.top);
    }

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setGeometry(gridArea());
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setCornerButtonEnabled(false);
    grid_->setWordWrap(false);
    // Fixed section sizes: a 201 x 199 table lays out without measuring every header.
    const int rowHeight = grid_->fontMetrics().height() + 4;
    for (QHeaderView* header : {grid_->horizontalHeader(), grid_->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(rowHeight);
        header->setHighlightSections(false);
        header->setSectionsClickable(false);
    }
    grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid_->horizontalHeader()->setDefaultSectionSize(px(975));

    parametersButton_ = new WrappingButton(QStringLiteral("Parametri di calcolo"), this);
    parametersButton_->setObjectName(QStringLiteral("CmdParametri"));
    graphButton_ = new QPushButton(QStringLiteral("GRAFICO"), this);
    graphButton_->setObjectName(QStringLiteral("Command2"));
    printButton_ = new QPushButton(QStringLiteral("STAMPA"), this);
    printButton_->setObjectName(QStringLiteral("Command4"));
    printButton_->setShortcut(QKeySequence::Print);
    printButton_->setToolTip(QStringLiteral("Stampa il report (") +
                             QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText) +
                             QStringLiteral(")"));
    limitStateButton_ = new WrappingButton(QStringLiteral("Verifica SLU"), this);
    limitStateButton_->setObjectName(QStringLiteral("CmdSlu"));
    settlementsButton_ = new WrappingButton(QStringLiteral("Cedimenti SLE"), this);
    settlementsButton_->setObjectName(QStringLiteral("CmdSle"));
    closeButton_ = new QPushButton(QStringLiteral("Chiudi"), this);
    closeButton_->setObjectName(QStringLiteral("Command1"));

    // The table leaves the program from the free band between STAMPA and Chiudi.
    copyButton_ = new QPushButton(QStringLiteral("Copia"), this);
    copyButton_->setObjectName(QStringLiteral("CmdCopia"));
    copyButton_->setToolTip(QStringLiteral("Copia la tabella negli appunti (Ctrl+C)"));
    exportButton_ = new QPushButton(QStringLiteral("Esporta"), this);
    exportButton_->setObjectName(QStringLiteral("CmdEsporta"));
    auto* exportMenu = new QMenu(exportButton_);
    exportMenu->setObjectName(QStringLiteral("mnuEsporta"));
    exportCsvAction_ = exportMenu->addAction(QStringLiteral("Esporta CSV..."));
    exportPdfAction_ = exportMenu->addAction(QStringLiteral("Esporta PDF..."));
    exportMenu->addSeparator();
    previewAction_ = exportMenu->addAction(QStringLiteral("Anteprima di stampa"));
    exportButton_->setMenu(exportMenu);
    auto* copyShortcut = new QAction(this);
    copyShortcut->setShortcut(QKeySequence::Copy);
    addAction(copyShortcut);
    connect(copyShortcut, &QAction::triggered, this, &TableWindow::copyTable);

    // The commands in one column beside the table, from below the row heading to the table's
    // foot, evenly apart; two-line captions get two lines' height.
    const struct {
        QPushButton* button;
        int height;  // twips
    } column[] = {{parametersButton_, 615}, {graphButton_, 375},       {printButton_, 375},
                  {limitStateButton_, 615}, {settlementsButton_, 615}, {copyButton_, 375},
                  {exportButton_, 375},     {closeButton_, 375}};
    constexpr int kColumnTop = 1560, kColumnBottom = 360 + 5295;
    int used = 0;
    for (const auto& c : column) used += c.height;
    const int gap = (kColumnBottom - kColumnTop - used) / (static_cast<int>(std::size(column)) - 1);
    int top = kColumnTop;
    for (const auto& c : column) {
        c.button->setGeometry(px(120), px(top), px(975), px(c.height));
        top += c.height + gap;
    }
    connect(copyButton_, &QPushButton::clicked, this, &TableWindow::copyTable);
    connect(exportCsvAction_, &QAction::triggered, this, [this] { form_.exportCsvClicked(); });
    connect(exportPdfAction_, &QAction::triggered, this, [this] { form_.exportPdfClicked(); });
    connect(previewAction_, &QAction::triggered, this, [this] { form_.previewClicked(); });

    connect(parametersButton_, &QPushButton::clicked, this, [this] { form_.parametersClicked(); });
    connect(graphButton_, &QPushButton::clicked, this, [this] { form_.graphClicked(); });
    connect(printButton_, &QPushButton::clicked, this, [this] { form_.printClicked(); });
    connect(limitStateButton_, &QPushButton::clicked, this, [this] { form_.limitStateClicked(); });
    connect(settlementsButton_, &QPushButton::clicked, this,
            [this] { form_.settlementsClicked(); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { form_.closeClicked(); });

    form_.setView(this);
}

TableWindow::~TableWindow() { form_.setView(nullptr); }

void TableWindow::copyTable() { QGuiApplication::clipboard()->setText(form_.copyText()); }

void TableWindow::showTable() {
    show();
    raise();
    activateWindow();
}

bool TableWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && gate_->takeActivation()) form_.activate();
    return handled;
}

void TableWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    gate_->windowShown();
}

// The close box and Alt+F4 are "Chiudi": a bare close would hide the table alone and leave the
// main window disabled with its sections hidden, and the result windows up.
void TableWindow::closeEvent(QCloseEvent* event) {
    event->ignore();  // hidden by the form, with everything that follows the table
    if (isVisible()) form_.closeClicked();
}

// The designed grid (1200, 360, 8655 x 5295 twips in 9975 x 5760), its margins kept as the
// window grows.
QRect TableWindow::gridArea() const {
    return {px(1200), px(360), width() - px(1200) - px(120), height() - px(360) - px(105)};
}

void TableWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (grid_) grid_->setGeometry(gridArea());
}

// Esc is "Chiudi", as in the other result windows.
void TableWindow::keyPressEvent(QKeyEvent* event) {
    if (!closedByEscape(this, event)) QWidget::keyPressEvent(event);
}

void TableWindow::centre() { CenterForm(this); }

void TableWindow::beginRefill() { model_->beginRefill(); }

void TableWindow::endRefill() {
    model_->endRefill();
    setWindowTitle(form_.caption());
    // Columns keep their designed width unless a header would be cut ("B = 10000").
    QHeaderView* header = grid_->horizontalHeader();
    const QFontMetrics metrics(header->font());
    int widest = 0;
    for (int c = 1; c < form_.columns(); ++c)
        widest = std::max(widest, metrics.horizontalAdvance(form_.text(0, c)));
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    header->setDefaultSectionSize(std::max(px(975), widest + margins + 4));
}

void TableWindow::hideWindow() { hide(); }

}  // namespace terval
