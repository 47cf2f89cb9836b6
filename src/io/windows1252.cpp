/*
 * Converts text to and from the code page one byte per character: bytes 0x80–0x9F go through
 * kHighControls, and every other byte maps to the character of the same value. Encoding checks the
 * direct ranges first, then searches the table, and writes "?" when neither matches;
 * fitsWindows1252 uses the same lookup.
 */
#include "io/windows1252.h"

#include <array>

namespace terval {

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

char encodeChar(char16_t c) {
    // Any character of 0x80–0x9F must be found in the table, so an undefined byte's control
    // character still encodes back to that byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

QString fromWindows1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text.append(QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t{b}));
    }
    return text;
}

QByteArray toWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Skipping the low half makes a surrogate pair write a single "?", since encodeChar gives
        // "?" for the high surrogate.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        bytes.append(encodeChar(c.unicode()));
    }
    return bytes;
}

bool fitsWindows1252(const QString& text) {
    for (const QChar c : text) {
        // A typed "?" encodes to itself, so only a character that would turn into "?" fails.
        if (c != u'?' && encodeChar(c.unicode()) == '?') return false;
    }
    return true;
}

}  // namespace terval
