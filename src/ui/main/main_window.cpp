/*
 * Builds the main window from fixed sections and keeps its widgets a mirror of the MainForm. The
 * constructor builds every widget, connects the form's changed and focus signals to refresh and
 * the focus slots, then calls refresh once so the widgets start from the form's state. User
 * actions go the other way: edits, clicks and leaving a box reach the form through the slots set
 * up while building and through eventFilter. Menu and toolbar commands go through runCommand,
 * which calls the program's callbacks when they are set. The form's window-enabled flag, read by
 * refresh and closeEvent, keeps the window disabled while the about box is open.
 */
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "ui/main/about_window.h"
#include "ui/main/main_window_internal.h"
#include "ui/main/main_window_style.h"
#include "ui/main/toolbar_icons.h"

namespace terval {

using namespace main_window;

// A fixed-size window with a title and close box: no minimise or maximise hint is among the flags,
// and the size is fixed below.
MainWindow::MainWindow(MainForm& form, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      form_(form) {
    setObjectName(QStringLiteral("Form1"));
    setFont(mainWindowFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client area is given in twips: 11865 by 8025 become 791 by 535 pixels.
    client->setFixedSize(px(11865), px(8025));
    setCentralWidget(client);

    // Each section registers its widgets in boxEdits_, layerEdits_ and controls_, which refresh
    // walks, so all of them must exist before the connections and the first refresh below.
    buildMenus();
    buildToolBar(client);
    buildSiteSection(client);
    buildMethodSection(client);
    buildWaterSection(client);
    buildSoilSection(client);
    buildBottomBand(client);
    setStyleSheet(mainWindowStyleSheet());

    // The window's height adds the menu bar's height to the client's, since the client sits below
    // the menu bar.
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());

    connect(&form_, &MainForm::changed, this, &MainWindow::refresh);
    connect(&form_, &MainForm::focusRequested, this, &MainWindow::showFocus);
    connect(&form_, &MainForm::layerFocusRequested, this, &MainWindow::showLayerFocus);
    // A request to focus the layer count goes straight to its list, with no slot of its own.
    connect(&form_, &MainForm::layerCountFocusRequested, this,
            [this] { combo4_->setFocus(Qt::OtherFocusReason); });
    // The first mirror fills every widget from the form before the window is shown.
    refresh();
}

// --- Mirroring the form ------------------------------------------------------------------------

int cursorAfterCommasRemoved(const QString& before, int cursor, const QString& after) {
    // Any difference other than removed commas sends the cursor to the end. Example: "1,5" with
    // the cursor at 3 becoming "15" gives 3 - 1 = 2, still after the 5.
    if (QString(before).remove(QLatin1Char(',')) != after) return static_cast<int>(after.size());
    return cursor - static_cast<int>(before.left(cursor).count(QLatin1Char(',')));
}

namespace {

// A rule that only took the commas out leaves the cursor where the user was typing.
void mirrorText(QLineEdit* edit, const QString& text) {
    // The cursor is worked out from the old text before setText replaces it, because setText moves
    // the cursor to the end.
    const int cursor = cursorAfterCommasRemoved(edit->text(), edit->cursorPosition(), text);
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

}  // namespace

void MainWindow::refresh() {
    // Only boxes whose text differs are written, so an edit being typed is not disturbed by its
    // own echo; null entries, which have no line edit, are skipped.
    for (int i = 0; i < static_cast<int>(boxEdits_.size()); ++i) {
        QLineEdit* edit = boxEdits_[i];
        const QString text = form_.text(static_cast<Box>(i));
        if (edit && edit->text() != text) mirrorText(edit, text);
    }
    const auto mirrorList = [this](QComboBox* combo, Box box) {
        const QString text = form_.text(box);
        // An editable list mirrors through its line edit to keep the cursor; a fixed list selects
        // the matching item, and findText's -1 for a text not among the items leaves none
        // selected.
        if (combo->isEditable()) {
            if (combo->currentText() != text) mirrorText(combo->lineEdit(), text);
        } else {
            combo->setCurrentIndex(combo->findText(text));
        }
    };
    mirrorList(comboTest_, Box::TestNumber);
    mirrorList(comboDay_, Box::Day);
    mirrorList(comboMonth_, Box::Month);
    combo4_->setCurrentIndex(combo4_->findText(form_.layerCountText()));

    for (int c = 0; c < kLayerBoxCount; ++c) {
        const auto column = static_cast<LayerBox>(c);
        for (int row = 0; row < kMaxLayers; ++row) {
            QLineEdit* edit = layerEdits_[c][row];
            const QString text = form_.layerText(column, row);
            // Layer cells are written without keeping the cursor, and each is enabled and shown as
            // the form says; every cell and row label is assumed to exist.
            if (edit->text() != text) edit->setText(text);
            edit->setEnabled(form_.isLayerBoxEnabled(column, row));
            edit->setVisible(form_.isRowVisible(row));
        }
    }
    for (int row = 0; row < kMaxLayers; ++row) rowLabels_[row]->setVisible(form_.isRowVisible(row));

    // Each registered control takes its enabled and visible state from the form, and a frame its
    // title, a label its text and underline.
    for (int i = 0; i < static_cast<int>(controls_.size()); ++i) {
        QWidget* widget = controls_[i];
        if (!widget) continue;
        const auto control = static_cast<Control>(i);
        widget->setEnabled(form_.isEnabled(control));
        widget->setVisible(form_.isVisible(control));
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            frame->setTitle(form_.caption(control));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // Word-wrapped labels are the layer table headers, whose captions pass through
            // layerHeaderText as when they were built.
            label->setText(label->wordWrap() ? layerHeaderText(form_.caption(control))
                                             : form_.caption(control));
            QFont font = label->font();
            font.setUnderline(form_.isUnderlined(control));
            label->setFont(font);
        }
    }

    // The button ids match those given while building: the method code, 0 drained and 1 undrained,
    // 1 water table present, the load option's value. setChecked does not emit idClicked, so this
    // does not feed back into the form.
    methodGroup_->button(static_cast<int>(form_.method()))->setChecked(true);
    checkGroup_->button(form_.check() == Drainage::Drained ? 0 : 1)->setChecked(true);
    waterGroup_->button(form_.waterTablePresent() ? 1 : 0)->setChecked(true);
    loadGroup_->button(static_cast<int>(form_.load()))->setChecked(true);

    setWindowTitle(form_.windowCaption());
    setEnabled(form_.isWindowEnabled());
}

void MainWindow::showFocus(Box box) {
    // A box with no line edit ignores the request.
    if (QLineEdit* edit = boxEdits_[index(box)]) edit->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showLayerFocus(LayerBox column, int row) {
    // layerEdit gives null for a row out of range, which is ignored here.
    if (QLineEdit* edit = layerEdit(column, row)) edit->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A release on a caption label clicks its option when that option is enabled and would be
    // visible; widgets without the option property cast to null and fall through.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* option =
            qobject_cast<QRadioButton*>(watched->property(kOptionProperty).value<QObject*>());
        if (option && option->isEnabled() && option->isVisibleTo(this)) option->click();
    } else if (event->type() == QEvent::FocusOut) {
        // Losing the focus to a message box or a menu is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // Run after the focus has settled, outside the focus change itself.
            QPointer<QObject> box(watched);
            // The QPointer covers the box being deleted before the timer fires. A widget with the
            // single-box property is reported as that box; any other watched widget is read as a
            // layer cell from its column and row properties.
            QTimer::singleShot(0, this, [this, box] {
                if (!box) return;
                const QVariant single = box->property(kBoxProperty);
                if (single.isValid()) {
                    form_.focusLost(static_cast<Box>(single.toInt()));
                } else {
                    form_.layerFocusLost(
                        static_cast<LayerBox>(box->property(kLayerColumnProperty).toInt()),
                        box->property(kLayerRowProperty).toInt());
                }
            });
        }
    }
    // The event is never consumed here, so labels and boxes still get it.
    return QMainWindow::eventFilter(watched, event);
}

// --- Commands ----------------------------------------------------------------------------------

void MainWindow::runCommand(Command command) {
    switch (command) {
        case Command::New:
            // New falls back to the form's own when onNew is unset; Open, Save and Save As do
            // nothing while unset.
            if (onNew)
                onNew();
            else
                form_.newProject();
            break;
        case Command::Open:
            if (onOpen) onOpen();
            break;
        case Command::Save:
            if (onSave) onSave();
            break;
        case Command::SaveAs:
            if (onSaveAs) onSaveAs();
            break;
        case Command::Exit:
            // Exit quits only when the callback agrees, or, without one, the form's own question.
            if (onExit ? onExit() : form_.exitRequested()) QCoreApplication::quit();
            break;
        case Command::About:
            about();
            break;
        case Command::Calculate:
        case Command::LimitState:
        case Command::Settlements:
            // The check always follows a table computed from the data as they stand.
            if (!form_.calculate()) break;
            // A failed calculate stops above, so no window opens; otherwise the table is shown
            // first and the chosen check, if any, after it.
            if (onShowTable) onShowTable();
            if (command == Command::LimitState && onShowLimitState) onShowLimitState();
            if (command == Command::Settlements && onShowSettlements) onShowSettlements();
            break;
    }
}

void MainWindow::toolbarButtonClicked(const QString& key) {
    // A key with no command does nothing.
    if (const std::optional<Command> command = commandForToolbarKey(key)) runCommand(*command);
}

void MainWindow::about() {
    // Disabling goes through the form, so refresh and closeEvent read the same flag.
    form_.setWindowEnabled(false);
    // A window of its own: a dialog owned by the disabled main window would be disabled with it.
    auto* box = new AboutWindow(nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // The box is centred over the main window's frame.
    box->move(frameGeometry().center() - box->rect().center());
    // Closing the box by any means emits finished, which enables the main window again.
    connect(box, &QDialog::finished, this, [this] { form_.setWindowEnabled(true); });
    // The box has no parent, so this connection deletes it with the main window; a normal close
    // deletes it through WA_DeleteOnClose.
    connect(this, &QObject::destroyed, box, &QObject::deleteLater);
    // open returns at once; application modality blocks input to the other windows meanwhile.
    box->open();
}

void MainWindow::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the window stays where it is.
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void MainWindow::hideInputSections() { form_.hideInputSections(); }

void MainWindow::returnFromTable() {
    form_.returnFromTable();
    // The form restores the input sections first; the window is then shown and brought to the
    // front.
    show();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // While a result window or the about box is open over it, the window stays: hiding it would
    // leave that window alone, with no way back. Closing that window enables this one again.
    if (!form_.isWindowEnabled()) {
        event->ignore();
        return;
    }
    // The close box ends the program without Exit's question, unless changes would be lost.
    if (onClose && !onClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // quit ends the event loop whatever other top-level windows are still open.
    QCoreApplication::quit();
}

void MainWindow::setRecentProjects(const QStringList& paths) {
    // Later: the list changes while one of its own items is being triggered.
    for (QAction* action : recentActions_) {
        fileMenu_->removeAction(action);
        // Clearing the name keeps a lookup by name, such as mnuFRecent1, from finding the old
        // action before deleteLater removes it.
        action->setObjectName(QString());
        action->deleteLater();
    }
    recentActions_.clear();
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        // The name alone, as the caption shows it; the folder in the tip. An ampersand in a name
        // would otherwise mark a shortcut letter.
        QString name = QFileInfo(path).fileName();
        name.replace(u'&', QStringLiteral("&&"));
        // Example: a first path ending in R&D.trv gets the caption "&1 R&&D.trv", shown as "1
        // R&D.trv" with 1 as its shortcut.
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), fileMenu_);
        action->setObjectName(QStringLiteral("mnuFRecent%1").arg(i + 1));
        action->setToolTip(path);
        action->setStatusTip(path);
        // The path is captured by value, so each action opens the path it was made with, even
        // after the list is rebuilt.
        connect(action, &QAction::triggered, this, [this, path] {
            if (onOpenRecent) onOpenRecent(path);
        });
        // Each item is inserted before recentPlace_, so the items keep the order of paths.
        fileMenu_->insertAction(recentPlace_, action);
        recentActions_ << action;
    }
    // A separator closes a non-empty list; it is kept in recentActions_ so the next call removes
    // it too.
    if (!paths.isEmpty()) {
        auto* separator = new QAction(fileMenu_);
        separator->setSeparator(true);
        fileMenu_->insertAction(recentPlace_, separator);
        recentActions_ << separator;
    }
}

QStringList MainWindow::recentProjectTexts() const {
    QStringList texts;
    for (const QAction* action : recentActions_)
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

// --- Lookups -----------------------------------------------------------------------------------

QLineEdit* MainWindow::boxEdit(Box box) const { return boxEdits_[index(box)]; }

QComboBox* MainWindow::listBox(Box box) const {
    // Only these three boxes have a list; any other box gives null.
    switch (box) {
        case Box::TestNumber:
            return comboTest_;
        case Box::Day:
            return comboDay_;
        case Box::Month:
            return comboMonth_;
        default:
            return nullptr;
    }
}

QLineEdit* MainWindow::layerEdit(LayerBox column, int row) const {
    // A row out of range gives null; the column is not checked.
    if (row < 0 || row >= kMaxLayers) return nullptr;
    return layerEdits_[static_cast<int>(column)][row];
}

QWidget* MainWindow::controlWidget(Control control) const { return controls_[index(control)]; }

QRadioButton* MainWindow::methodOption(MethodCode method) const {
    // The option's button id is its method code, as buildMethodSection set it.
    return qobject_cast<QRadioButton*>(methodGroup_->button(static_cast<int>(method)));
}

}  // namespace terval
