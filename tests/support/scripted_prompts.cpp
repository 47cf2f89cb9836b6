/*
 * Stands in for UserPrompts in tests without showing anything: each prompt call except setBusy
 * appends a Shown record to `shown` in call order, and each call that needs an answer pops the
 * front of its own queue, which the test fills beforehand. An empty queue gives the negative
 * answer: false, Cancel, nullopt or an empty file name. The assertion helpers filter `shown` by
 * kind, so clear() before the step under test limits them to that step.
 */
#include "scripted_prompts.h"

namespace terval {

void ScriptedPrompts::message(const QString& text, MessageIcon icon) {
    shown.push_back({Shown::Message, text, icon, {}});
}

void ScriptedPrompts::note(const QString& text) {
    shown.push_back({Shown::Note, text, MessageIcon::Information, {}});
}

// The question is recorded before the queue is read, so one answered by the empty-queue default
// still appears in `shown`.
bool ScriptedPrompts::askYesNo(const QString& text) {
    shown.push_back({Shown::Question, text, MessageIcon::Question, {}});
    if (yesNoAnswers.empty()) return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

Answer ScriptedPrompts::askYesNoCancel(const QString& text) {
    shown.push_back({Shown::ThreeWayQuestion, text, MessageIcon::Question, {}});
    if (yesNoCancelAnswers.empty()) return Answer::Cancel;
    const Answer answer = yesNoCancelAnswers.front();
    yesNoCancelAnswers.pop_front();
    return answer;
}

// Each inputAnswers entry is consumed whether it holds text or nullopt, and nullopt means Cancel:
// a queue of {"3", nullopt} gives "3", then nullopt, then nullopt again from the empty queue.
std::optional<QString> ScriptedPrompts::inputBox(const QString& prompt,
                                                 const QString& defaultText) {
    shown.push_back({Shown::Input, prompt, MessageIcon::Question, defaultText});
    if (inputAnswers.empty()) return std::nullopt;
    const bool cancelled = !inputAnswers.front().has_value();
    const QString text = inputAnswers.front().value_or(QString());
    inputAnswers.pop_front();
    if (cancelled) return std::nullopt;
    return text;
}

void ScriptedPrompts::beep() { shown.push_back({Shown::Beep, {}, MessageIcon::Information, {}}); }

QString ScriptedPrompts::openFileName(const QString& filter) {
    shown.push_back({Shown::OpenDialog, filter, MessageIcon::Information, {}});
    if (fileNames.empty()) return {};
    QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QString ScriptedPrompts::saveFileName(const QString& filter) {
    shown.push_back({Shown::SaveDialog, filter, MessageIcon::Information, {}});
    if (fileNames.empty()) return {};
    QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

// onPreview runs before the answer is taken, so the default paints once even when the preview then
// closes with false; an empty onPreview skips painting.
bool ScriptedPrompts::printPreview(QPrinter& printer, const PrinterPainter& paint) {
    shown.push_back({Shown::PrintPreview, {}, MessageIcon::Information, {}});
    if (onPreview) onPreview(printer, paint);
    if (previewAnswers.empty()) return false;
    const bool answer = previewAnswers.front();
    previewAnswers.pop_front();
    return answer;
}

bool ScriptedPrompts::printDialog(QPrinter&) {
    shown.push_back({Shown::PrintDialog, {}, MessageIcon::Information, {}});
    if (printAnswers.empty()) return false;
    const bool answer = printAnswers.front();
    printAnswers.pop_front();
    return answer;
}

// busyDepth nets setBusy(true) against setBusy(false) and is 0 when balanced; busyCalls counts
// both, so a test can tell whether busy was set at all.
void ScriptedPrompts::setBusy(bool busy) {
    busyDepth += busy ? 1 : -1;
    ++busyCalls;
}

QStringList ScriptedPrompts::messages() const {
    QStringList texts;
    for (const auto& s : shown)
        if (s.kind == Shown::Message) texts << s.text;
    return texts;
}

QStringList ScriptedPrompts::notes() const {
    QStringList texts;
    for (const auto& s : shown)
        if (s.kind == Shown::Note) texts << s.text;
    return texts;
}

int ScriptedPrompts::beeps() const {
    int n = 0;
    for (const auto& s : shown)
        if (s.kind == Shown::Beep) ++n;
    return n;
}

}  // namespace terval
