/*
 * Builds and refreshes the widgets of a results window around a ResultsForm. build sets out, from
 * top to bottom, the derived window's boxes, the note, the tab bar, the table view fed by a
 * ResultsTableModel, an optional graph, the refusal label, extra lines, the legend and the
 * buttons. At its end it registers the window as the form's view and fills it once. Each later
 * change reaches the window through endRefill, which refills note, tabs, refusal and legend and
 * ends in showTab, which picks table or graph and enables the commands. The launcher creates the
 * window at its first showing and hides it when the table window closes.
 */
#include "ui/results/results_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/results/center_form.h"
#include "ui/results/image_save.h"

namespace terval {

namespace {

// A wrapped dark red label, used both for the note of the waiting texts and for the refusal.
QLabel* noteLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
    label->setPalette(palette);
    return label;
}

QLabel* swatchLabel(const CellSwatch& swatch, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFixedSize(14, 14);
    label->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid gray;").arg(swatch.colour.name()));
    return label;
}

}  // namespace

ResultsWindow::ResultsWindow(ResultsForm& form, Description description)
    : QWidget(nullptr, Qt::Dialog), form_(form), description_(std::move(description)) {
    setObjectName(QString::fromLatin1(description_.name));
    setWindowTitle(description_.title);
}

void ResultsWindow::build() {
    auto* layout = new QVBoxLayout(this);
    addInputs(layout);
    note_ = noteLabel(this);
    note_->setObjectName(QStringLiteral("LblNota"));
    layout->addWidget(note_);

    tabs_ = new QTabBar(this);
    tabs_->setExpanding(false);
    const QStringList titles = form_.tableTitles();
    // Only the form's tables are counted: the graph's tab, added after them, has an index at or
    // past tableCount_, which is how graphShown tells it apart.
    tableCount_ = static_cast<int>(titles.size());
    for (const QString& title : titles) tabs_->addTab(title);
    layout->addWidget(tabs_);
    model_ = new ResultsTableModel(form_, description_.swatches, this);
    table_ = new QTableView(this);
    table_->setObjectName(QString::fromLatin1(description_.tableName));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the buttons instead of walking its cells.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setDefaultSectionSize(80);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    layout->addWidget(table_, 1);
    graph_ = addGraph();
    if (graph_) {
        tabs_->addTab(QStringLiteral("Grafico"));
        layout->addWidget(graph_, 1);
    }
    refusal_ = noteLabel(this);
    refusal_->setObjectName(QStringLiteral("LblRifiuto"));
    refusal_->setAlignment(Qt::AlignCenter);
    QFont bold = refusal_->font();
    bold.setBold(true);
    refusal_->setFont(bold);
    layout->addWidget(refusal_, 1);
    addUnderTables(layout);
    addLegend(layout);

    auto* buttons = new QHBoxLayout;
    copyButton_ = new QPushButton(QStringLiteral("Copia"), this);
    copyButton_->setToolTip(QStringLiteral("Copia la tabella mostrata negli appunti (Ctrl+C)"));
    exportButton_ = new QPushButton(QStringLiteral("Esporta CSV..."), this);
    closeButton_ = new QPushButton(QStringLiteral("Chiudi"), this);
    buttons->addWidget(copyButton_);
    buttons->addWidget(exportButton_);
    if (graph_) {
        // As the Qamm table's graph window names its own.
        graphButton_ = new QPushButton(QString::fromLatin1(kSaveImageCaption), this);
        graphButton_->setObjectName(QStringLiteral("BtnSalvaImmagine"));
        buttons->addWidget(graphButton_);
        connect(graphButton_, &QPushButton::clicked, this, [this] { saveGraph(); });
    }
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);

    auto* copyShortcut = new QAction(this);
    copyShortcut->setShortcut(QKeySequence::Copy);
    addAction(copyShortcut);
    connect(copyShortcut, &QAction::triggered, this, &ResultsWindow::copyTable);
    connect(copyButton_, &QPushButton::clicked, this, &ResultsWindow::copyTable);
    connect(exportButton_, &QPushButton::clicked, this,
            [this] { form_.exportCsv(currentTable()); });
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int) { showTab(); });

    // The window opens at its layout's preferred size, grown in each direction to at least the
    // description's least size.
    resize(sizeHint().expandedTo(description_.least));
    // The view is registered before the first fill; endRefill then shows the form's state as it
    // stands, without asking the form to refresh.
    form_.setView(this);
    endRefill();
}

ResultsWindow::~ResultsWindow() {
    // The boxes lose their focus while the children are destroyed, after this window has stopped
    // being one: nothing they signal may reach it.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    // The form holds a pointer to its view; clearing it leaves the form no pointer to the
    // destroyed window.
    form_.setView(nullptr);
}

// The swatches with a caption stand in a row above the legend's lines; one without stands beside
// them.
void ResultsWindow::addLegend(QVBoxLayout* column) {
    // With a single swatch lacking a caption, every swatch goes in a row beside the legend's text;
    // only when all have captions are they set out with them above it. With no swatches all_of is
    // true, so the captioned layout is used with an empty row.
    const bool captioned = std::ranges::all_of(
        description_.swatches, [](const CellSwatch& s) { return s.caption != nullptr; });
    if (!captioned) {
        auto* row = new QHBoxLayout;
        for (const CellSwatch& s : description_.swatches)
            row->addWidget(swatchLabel(s, this), 0, Qt::AlignTop);
        legend_ = new QLabel(this);
        legend_->setObjectName(QStringLiteral("LblLegenda"));
        legend_->setWordWrap(true);
        row->addWidget(legend_, 1);
        column->addLayout(row);
        return;
    }
    auto* legend = new QWidget(this);
    auto* lines = new QVBoxLayout(legend);
    lines->setContentsMargins(0, 0, 0, 0);
    auto* colours = new QHBoxLayout;
    for (const CellSwatch& s : description_.swatches) {
        colours->addWidget(swatchLabel(s, legend));
        colours->addWidget(new QLabel(QString::fromUtf8(s.caption), legend));
        colours->addSpacing(12);
    }
    colours->addStretch(1);
    lines->addLayout(colours);
    legend_ = new QLabel(legend);
    legend_->setObjectName(QStringLiteral("LblLegenda"));
    legend_->setWordWrap(true);
    lines->addWidget(legend_);
    column->addWidget(legend);
}

void ResultsWindow::showBeside(const QWidget* table) {
    // The form refreshes first, so the window shows the project's current result when it appears.
    form_.open();
    placeBesideTable(this, table);
    show();
    raise();
    activateWindow();
}

void ResultsWindow::copyTable() {
    // Nothing is copied while a box holds a refused text, since the tables then show the previous
    // values, nor while the graph tab is shown.
    if (!form_.pending() && !graphShown())
        QGuiApplication::clipboard()->setText(form_.copyText(currentTable()));
}

void ResultsWindow::keyPressEvent(QKeyEvent* event) {
    // When closedByEscape does not take the key, QWidget handles it as usual.
    if (!closedByEscape(this, event)) QWidget::keyPressEvent(event);
}

void ResultsWindow::mirror(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);
}

bool ResultsWindow::graphShown() const { return graph_ && tabs_->currentIndex() >= tableCount_; }

int ResultsWindow::currentTable() const {
    // The graph's tab, or no current tab (-1), is clamped to a table: past the last gives the
    // last, -1 gives 0, and no tables at all gives 0. With 4 tables and the graph at tab 4, the
    // current table is 3.
    return std::clamp(tabs_->currentIndex(), 0, std::max(tableCount_ - 1, 0));
}

void ResultsWindow::showTab() {
    model_->showTable(currentTable());
    const bool refused = !form_.refusal().isEmpty();
    // A refusal hides both table and graph; otherwise exactly one of them shows, according to the
    // current tab.
    table_->setVisible(!refused && !graphShown());
    if (graph_) graph_->setVisible(!refused && graphShown());
    // Copy and export need a result, no waiting text and a table tab; the graph button needs the
    // same but on the graph tab.
    const bool copyable = form_.computed() && !form_.pending() && !graphShown();
    copyButton_->setEnabled(copyable);
    exportButton_->setEnabled(copyable);
    if (graphButton_)
        graphButton_->setEnabled(form_.computed() && !form_.pending() && graphShown());
}

void ResultsWindow::endRefill() {
    refillInputs();
    QStringList notes;
    // The general note comes first, then each rule's message of the waiting texts.
    if (form_.pending())
        notes << QStringLiteral(
                     "Valore non accettato in una casella: le tabelle sono quelle dei valori "
                     "precedenti (Invio per il messaggio)")
              << form_.pendingMessages();
    notes << form_.notes();
    note_->setText(notes.join(u'\n'));
    note_->setVisible(!notes.isEmpty());

    for (int t = 0; t < tableCount_; ++t) {
        tabs_->setTabVisible(t, form_.tableShown(t));
        tabs_->setTabEnabled(t, form_.tableAvailable(t));
    }
    // A table tab that has just become unavailable is left for the first tab; the graph tab is
    // kept.
    if (!graphShown() && !form_.tableAvailable(currentTable())) tabs_->setCurrentIndex(0);
    refillGraph();
    const QString refusal = form_.refusal();
    refusal_->setText(refusal);
    refusal_->setVisible(!refusal.isEmpty());
    // While there is a refusal the tab bar is hidden too, leaving the refusal alone in the tables'
    // place.
    tabs_->setVisible(refusal.isEmpty());
    // The table is disabled rather than hidden while a text waits, since its cells are those of
    // the last accepted values.
    table_->setEnabled(!form_.pending());
    // showTab comes after the tab changes above, so it sets table, graph and buttons from the
    // final current tab.
    showTab();
    legend_->setText(form_.legend().join(u'\n'));
    refillUnderTables();
}

ResultsWindowLauncher::ResultsWindowLauncher(TableForm& table, Load load) : load_(std::move(load)) {
    // The callback only hides the window, keeping it loaded; it captures this, the launcher.
    table.closesWith([this] {
        if (window_) window_->hide();
    });
}

void ResultsWindowLauncher::show(const QWidget* table) {
    // The window is loaded once; later showings reuse it.
    if (!window_) window_ = load_();
    window_->showBeside(table);
}

}  // namespace terval
