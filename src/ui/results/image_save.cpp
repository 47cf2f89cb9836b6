/*
 * Asks for a file name, runs the caller's writer on it with the busy state set, then reports how
 * the write ended.
 */
#include "ui/results/image_save.h"

namespace terval {

namespace {

constexpr const char* kImageFilter = "Immagine PNG (*.png)|*.png|Immagine SVG (*.svg)|*.svg|";
constexpr const char* kImageWriteFailed = "Errore durante la scrittura del file immagine ";

}  // namespace

bool saveImageAs(UserPrompts& prompts,
                 const std::function<ReplaceOutcome(const QString& path)>& write) {
    const QString path = prompts.saveFileName(QString::fromLatin1(kImageFilter));
    // An empty name means the dialog was cancelled: nothing is written and nothing is said.
    if (path.isEmpty()) return false;
    prompts.setBusy(true);
    const ReplaceOutcome outcome = write(path);
    // Busy ends before any message box opens.
    prompts.setBusy(false);
    if (outcome == ReplaceOutcome::Failed) {
        prompts.message(QString::fromLatin1(kImageWriteFailed) + path, MessageIcon::Exclamation);
        return false;
    }
    // An unconfirmed write still counts as saved: the user is warned, but the result is true.
    if (outcome == ReplaceOutcome::Unconfirmed) {
        prompts.message(QString::fromUtf8(kUnconfirmedWriteMessage) + path,
                        MessageIcon::Exclamation);
    }
    return true;
}

}  // namespace terval
