/*
 * Builds a dialog around Qt's print preview widget, which asks the stored painter for the pages
 * each time it needs them. A toolbar drives the widget's zoom and paging, and a label under the
 * preview shows the page in view. That label is refreshed both when the preview is redrawn and
 * when it scrolls. "Stampa..." accepts and "Chiudi" rejects, leaving the printing to the caller.
 * The dialog sizes itself from the screen it opens on.
 */
#include "ui/main/print_preview_dialog.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace terval {

PrintPreviewDialog::PrintPreviewDialog(QPrinter& printer, PrinterPainter paint, QWidget* parent)
    : QDialog(parent), paint_(std::move(paint)) {
    setWindowTitle(QString::fromUtf8(kTitle));
    setObjectName(QStringLiteral("FrmAnteprima"));
    preview_ = new QPrintPreviewWidget(&printer, this);
    preview_->setObjectName(QStringLiteral("Anteprima"));
    // The widget emits paintRequested whenever it rebuilds its pages, so the painter runs again on
    // each rebuild and must draw the same pages every time.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* target) { paint_(*target); });

    auto* tools = new QToolBar(this);
    // The slot is generic so that both the widget's own member slots and lambdas fit. Connecting
    // with preview_ as context ties each action to the widget's lifetime. The tooltip carries the
    // shortcut only when there is one, e.g. "Riduci (" plus the zoom-out keys in native text plus
    // ")".
    const auto add = [&](const QString& text, const QKeySequence& keys, auto slot) {
        QAction* action = tools->addAction(text);
        action->setShortcut(keys);
        action->setToolTip(keys.isEmpty() ? text
                                          : text + QStringLiteral(" (") +
                                                keys.toString(QKeySequence::NativeText) + ')');
        connect(action, &QAction::triggered, preview_, slot);
        return action;
    };
    // These two have no shortcut, so their tooltip is the bare caption.
    add(QStringLiteral("Pagina intera"), QKeySequence(), &QPrintPreviewWidget::fitInView);
    add(QStringLiteral("Larghezza pagina"), QKeySequence(), &QPrintPreviewWidget::fitToWidth);
    add(QStringLiteral("Ingrandisci"), QKeySequence::ZoomIn, [this] { preview_->zoomIn(); });
    add(QStringLiteral("Riduci"), QKeySequence::ZoomOut, [this] { preview_->zoomOut(); });
    tools->addSeparator();
    // Paging steps one page from currentPage() and leaves the widget to handle a number before the
    // first or after the last page.
    add(QStringLiteral("Precedente"), QKeySequence(Qt::Key_PageUp),
        [this] { preview_->setCurrentPage(preview_->currentPage() - 1); });
    add(QStringLiteral("Successiva"), QKeySequence(Qt::Key_PageDown),
        [this] { preview_->setCurrentPage(preview_->currentPage() + 1); });
    page_ = new QLabel(this);
    page_->setObjectName(QStringLiteral("LblPagina"));
    connect(preview_, &QPrintPreviewWidget::previewChanged, this,
            &PrintPreviewDialog::showPageNumber);
    // The preview follows the page in view as it scrolls; so does the number.
    if (auto* view = preview_->findChild<QAbstractScrollArea*>()) {
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &PrintPreviewDialog::showPageNumber);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print =
        buttons->addButton(QStringLiteral("Stampa..."), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("CmdStampa"));
    print->setShortcut(QKeySequence::Print);
    print->setToolTip(QStringLiteral("Stampa (") +
                      QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText) + ')');
    // Enter presses "Stampa...".
    print->setDefault(true);
    QPushButton* close = buttons->addButton(QStringLiteral("Chiudi"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CmdChiudi"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* foot = new QHBoxLayout;
    foot->addWidget(page_);
    foot->addStretch(1);
    foot->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(preview_, 1);
    layout->addLayout(foot);

    // A whole A4 page readable on the screen: most of its height, at the sheet's proportions.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen the height falls back to 900; otherwise it is 90% of the available height.
    // For example, 1080 available gives 972 high and 729 wide.
    const int height = screen ? screen->availableGeometry().height() * 9 / 10 : 900;
    resize(height * 3 / 4, height);
    // Fitting after the resize shows the whole page in the final window size.
    preview_->fitInView();
}

QString PrintPreviewDialog::pageText() const {
    // Reads both numbers from the widget at the moment of the call.
    return QStringLiteral("Pagina %1 di %2")
        .arg(preview_->currentPage())
        .arg(preview_->pageCount());
}

void PrintPreviewDialog::showPageNumber() { page_->setText(pageText()); }

}  // namespace terval
