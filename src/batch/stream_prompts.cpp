#include "batch/stream_prompts.h"

namespace terval {

void StreamPrompts::writeLine(const QString& text) {
    QString line = text;
    // A path with a line break must not split one message over two lines.
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    err_ << line.toStdString() << '\n';
    err_.flush();
}

void StreamPrompts::message(const QString& text, MessageIcon) {
    ++messageCount_;
    writeLine(text);
}

bool StreamPrompts::askYesNo(const QString& text) {
    writeLine(text);
    return false;
}

std::optional<QString> StreamPrompts::inputBox(const QString& prompt, const QString&) {
    writeLine(prompt);
    return std::nullopt;
}

QString StreamPrompts::openFileName(const QString&) { return {}; }
QString StreamPrompts::saveFileName(const QString&) { return {}; }
bool StreamPrompts::printDialog(QPrinter&) { return false; }

}  // namespace terval
