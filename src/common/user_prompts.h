#pragma once

#include <QString>
#include <functional>
#include <optional>

class QPrinter;

namespace terval {

enum class MessageIcon { Information, Critical, Exclamation, Question };

// Draws the document on the printer it is handed; the print preview calls it whenever it needs
// the pages again.
using PrinterPainter = std::function<void(QPrinter&)>;

// The answer to a question with Sì, No and Annulla.
enum class Answer { Yes, No, Cancel };

// Everything the program asks of or tells the person goes through this interface, so that the
// window logic runs headless under tests and in terval-batch. Every box has the title kAppTitle.
class UserPrompts {
  public:
    virtual ~UserPrompts() = default;

    // A message box with an OK button.
    virtual void message(const QString& text, MessageIcon icon) = 0;
    // A notice that refuses nothing, the work going on as it was: a message with the exclamation
    // icon, which a person who cannot be shown one (no window) reads but does not count as a
    // refusal.
    virtual void warning(const QString& text) { message(text, MessageIcon::Exclamation); }
    // A note beside the box being typed into, for a key refused while the person goes on typing:
    // it takes no keys, unlike a message box. Nothing where no one types.
    virtual void note(const QString& text) { (void)text; }
    // A question with Yes and No buttons, the question icon and No as the default; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // A question with Sì, No and Annulla buttons, the question icon and Sì as the default;
    // closing it is Annulla. A person who cannot be asked (no window) cancels.
    virtual Answer askYesNoCancel(const QString& text) {
        (void)text;
        return Answer::Cancel;
    }
    // An input box; std::nullopt when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& defaultText) = 0;
    virtual void beep() = 0;
    // File dialogs with the given filter ("Files programma (*.qam)|*.qam|"); empty when cancelled.
    // The save dialog asks before overwriting an existing file.
    virtual QString openFileName(const QString& filter) = 0;
    virtual QString saveFileName(const QString& filter) = 0;
    // The platform's print dialog on `printer`; false when cancelled.
    virtual bool printDialog(QPrinter& printer) = 0;
    // The pages `paint` draws on `printer`, in Qt's print preview; true when the person chose to
    // print them, false when the preview was closed. A person who cannot be shown one (no window)
    // closes it.
    virtual bool printPreview(QPrinter& printer, const PrinterPainter& paint) {
        (void)printer;
        (void)paint;
        return false;
    }
    // The hourglass pointer while files are read or written.
    virtual void setBusy(bool busy) = 0;
};

}  // namespace terval
