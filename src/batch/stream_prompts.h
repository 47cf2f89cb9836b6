#pragma once

#include <ostream>

#include "common/user_prompts.h"

namespace terval {

// The person at a terminal: every message, question and prompt the window would show is written
// to `err`, one line each; questions are answered No, input boxes and dialogs are cancelled and
// beeps are left out.
class StreamPrompts final : public UserPrompts {
  public:
    explicit StreamPrompts(std::ostream& err) : err_(err) {}

    void message(const QString& text, MessageIcon icon) override;
    // Written as a message is, and not counted: computing goes on.
    void warning(const QString& text) override { writeLine(text); }
    bool askYesNo(const QString& text) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& defaultText) override;
    void beep() override {}
    QString openFileName(const QString& filter) override;
    QString saveFileName(const QString& filter) override;
    bool printDialog(QPrinter& printer) override;
    void setBusy(bool) override {}

    // Messages written so far, warnings apart: every message of a box's rule is a refusal.
    int messageCount() const { return messageCount_; }

  private:
    void writeLine(const QString& text);

    std::ostream& err_;
    int messageCount_ = 0;
};

}  // namespace terval
