#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "common/user_prompts.h"

namespace terval {

// A UserPrompts for tests: records what was shown, answers from queues filled beforehand.
// An empty queue answers No, cancels an input box and cancels a file or print dialog.
class ScriptedPrompts : public UserPrompts {
  public:
    struct Shown {
        enum Kind {
            Message,
            Note,
            Question,
            ThreeWayQuestion,
            Input,
            Beep,
            OpenDialog,
            SaveDialog,
            PrintDialog,
            PrintPreview
        } kind;
        QString text;  // message, question or prompt text; the filter for file dialogs
        MessageIcon icon = MessageIcon::Information;
        QString defaultText;  // input boxes only
    };

    void message(const QString& text, MessageIcon icon) override;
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

    // What was shown, in order.
    std::vector<Shown> shown;
    // Answers, consumed in order.
    std::deque<bool> yesNoAnswers;
    std::deque<Answer> yesNoCancelAnswers;  // an empty queue answers Annulla
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<QString> fileNames;
    std::deque<bool> printAnswers;
    // The print preview: what it does with the printer and the painter (by default it paints
    // once, as the preview does when shown), then the answer (an empty queue closes it).
    std::function<void(QPrinter&, const PrinterPainter&)> onPreview =
        [](QPrinter& printer, const PrinterPainter& paint) { paint(printer); };
    std::deque<bool> previewAnswers;
    int busyDepth = 0;
    int busyCalls = 0;

    // Conveniences for assertions.
    QStringList messages() const;  // texts of message boxes only
    QStringList notes() const;
    int beeps() const;
    void clear() { shown.clear(); }
};

}  // namespace terval
