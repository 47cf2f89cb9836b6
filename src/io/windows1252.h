#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The ANSI code page of project files. Bytes 0x80-0x9F carry the Windows-1252 letters and signs;
// every other byte is the Latin-1 character of the same value.
namespace terval {

// Each byte to its character. The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same value, as Windows itself maps them.
QString fromWindows1252(QByteArrayView bytes);

// Each character to its byte; a character the code page cannot hold becomes "?", the mark the
// older program's ANSI conversion left in its place (one per character, surrogate pairs included).
QByteArray toWindows1252(const QString& text);

// Whether every character of `text` has its byte: toWindows1252 then changes none into "?".
bool fitsWindows1252(const QString& text);

}  // namespace terval
