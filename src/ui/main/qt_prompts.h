#pragma once

#include "common/user_prompts.h"

class QCoreApplication;
class QWidget;

namespace terval {

// Qt's own Italian translations (standard buttons, file and print dialogs, from `folder`: by
// default Qt's, which Debian's qt6-translations-l10n fills), so that they speak the program's
// language whatever the system's. False when the catalog is missing: Qt's texts stay English,
// ours Italian.
bool installItalianQtTranslations(QCoreApplication& app, const QString& folder = {});

// UserPrompts on real dialogs: message boxes titled kAppTitle, the system beep, Qt's file and
// print dialogs and the wait cursor.
class QtPrompts : public UserPrompts {
  public:
    // Dialogs are modal over `parent` (may be null).
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const QString& text, MessageIcon icon) override;
    // The pointer's tip under the box that has the focus.
    void note(const QString& text) override;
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
