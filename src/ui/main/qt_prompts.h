#pragma once

#include "common/user_prompts.h"

class QCoreApplication;
class QLocale;
class QWidget;

namespace terval {

// Qt's own translations for `locale` (standard buttons, file and print dialogs), so that they
// speak the language of the program's texts on that system; false when none is installed for it.
bool installQtTranslations(QCoreApplication& app, const QLocale& locale);

// UserPrompts on real dialogs: message boxes titled kAppTitle, the system beep, Qt's file and
// print dialogs and the wait cursor.
class QtPrompts : public UserPrompts {
  public:
    // Dialogs are modal over `parent` (may be null).
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const QString& text, MessageIcon icon) override;
    bool askYesNo(const QString& text) override;
    Answer askYesNoCancel(const QString& text) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& defaultText) override;
    void beep() override;
    QString openFileName(const QString& filter) override;
    QString saveFileName(const QString& filter) override;
    bool printDialog(QPrinter& printer) override;
    bool printPreview(QPrinter& printer, const PrinterPainter& paint) override;
    void setBusy(bool busy) override;

    // "Files programma (*.qam)|*.qam|" (description|pattern pairs) in Qt's "Description (*.x)".
    static QString qtFilter(const QString& filter);
    // The extension the save dialog gives a name typed without one: the first pattern's ("qam").
    static QString defaultSuffix(const QString& filter);

  private:
    QWidget* parent_;
};

}  // namespace terval
