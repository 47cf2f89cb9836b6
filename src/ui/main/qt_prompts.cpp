/*
 * Implements UserPrompts with modal Qt dialogs, all titled with the program title and owned by the
 * window owner() picks at the moment of asking. It also turns the program's pipe-separated file
 * filters into Qt's ";;" form. From the same filter it takes the extension the save dialog adds. A
 * free function loads and installs Qt's own Italian catalog so that Qt's standard texts match the
 * program's language.
 */
#include "ui/main/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QToolTip>
#include <QTranslator>

#include "common/titles.h"
#include "ui/main/print_preview_dialog.h"

namespace terval {

namespace {

QString title() { return QString::fromUtf8(kAppTitle); }

// The window a dialog belongs to: the one the user is working in. A dialog owned by a disabled
// window (the main window while the table is up) could not be answered.
QWidget* owner(QWidget* fallback) {
    // The active modal dialog comes first, so a prompt opened while another dialog is up stacks
    // over it rather than over the main window.
    QWidget* window = QApplication::activeModalWidget();
    if (!window) window = QApplication::activeWindow();
    if (window && window->isEnabled()) return window;
    // When neither window is usable the dialog has no owner.
    return fallback && fallback->isEnabled() ? fallback : nullptr;
}

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
    }
    // Reached only for a value outside the enumeration, since every listed case returns.
    return QMessageBox::Information;
}

}  // namespace

void QtPrompts::message(const QString& text, MessageIcon icon) {
    QMessageBox box(boxIcon(icon), title(), text, QMessageBox::Ok, owner(parent_));
    box.exec();
}

void QtPrompts::note(const QString& text) {
    // The tip appears at the bottom-left corner of the focused widget; with no focus widget
    // nothing is shown.
    QWidget* box = QApplication::focusWidget();
    if (!box) return;
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), text, box);
}

bool QtPrompts::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::Yes | QMessageBox::No,
                    owner(parent_));
    // No is the default, so a stray Enter does not confirm.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Answer QtPrompts::askYesNoCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question, title(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner(parent_));
    // The answers the question names, whatever translation of Qt is installed.
    box.button(QMessageBox::Yes)->setText(QString::fromUtf8("&Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Annulla"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    // Cancel, Escape and closing the box all end up in the default branch.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

std::optional<QString> QtPrompts::inputBox(const QString& prompt, const QString& defaultText) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(owner(parent_), title(), prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancelling gives nullopt, while an accepted empty text comes back as an empty string.
    if (!ok) return std::nullopt;
    return text;
}

void QtPrompts::beep() { QApplication::beep(); }

QString QtPrompts::qtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Items are read as description/pattern pairs, and a trailing odd item is ignored. "Files
    // programma (*.qam)|*.qam|" splits into three items; the first pair is kept unchanged and the
    // empty third item is dropped. "Testo|*.txt;*.csv" becomes "Testo (*.txt *.csv)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& patterns = parts[i + 1];
        if (description.isEmpty()) continue;
        // A description that already names its patterns is kept as it is.
        if (description.contains(QLatin1Char('(')))
            filters << description;
        else
            filters << description + QStringLiteral(" (") +
                           QString(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                           QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString QtPrompts::defaultSuffix(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() < 2) return {};
    // Only the first pattern of the first pair counts: "*.qam;*.bak" gives "qam". A pattern such
    // as "*" or "*.*" yields an empty suffix, which means no default.
    const QString pattern = parts[1].section(QLatin1Char(';'), 0, 0).trimmed();
    if (!pattern.startsWith(QLatin1String("*."))) return {};
    QString suffix = pattern.mid(2);
    if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')))
        return {};
    return suffix;
}

QString QtPrompts::openFileName(const QString& filter) {
    return QFileDialog::getOpenFileName(owner(parent_), QString(), QString(), qtFilter(filter));
}

QString QtPrompts::saveFileName(const QString& filter) {
    QFileDialog dialog(owner(parent_), QString(), QString(), qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Asks before replacing an existing file; a name typed without extension gets the filter's.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setDefaultSuffix(defaultSuffix(filter));
    // Cancelling or selecting nothing returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

bool QtPrompts::printDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer, owner(parent_));
    // The dialog writes the user's choices into `printer`, even when the caller only checks the
    // result.
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::printPreview(QPrinter& printer, const PrinterPainter& paint) {
    PrintPreviewDialog dialog(printer, paint, owner(parent_));
    // True only for "Stampa..."; the caller prints with the same printer afterwards.
    return dialog.exec() == QDialog::Accepted;
}

// Qt stacks override cursors, so each setBusy(true) needs its own setBusy(false).
void QtPrompts::setBusy(bool busy) {
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

bool installItalianQtTranslations(QCoreApplication& app, const QString& folder) {
    // The application owns it: it must outlive every dialog.
    auto* translator = new QTranslator(&app);
    // QTranslator tries locale-derived names built from "qtbase", "_" and the Italian locale, such
    // as qtbase_it_IT and qtbase_it, in the folder given or in Qt's translations path.
    if (!translator->load(
            QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
            QStringLiteral("_"),
            folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder)) {
        // A translator that failed to load was never installed, so it is freed here rather than
        // left to the application.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace terval
