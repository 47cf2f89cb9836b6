/*
 * Checks the conversion between Windows-1252 bytes and QString both ways. It tests single bytes
 * against the characters they stand for, all 256 bytes through a decode and an encode, and
 * characters the code page cannot hold, which the encoder must write as one '?' each.
 */
#include "io/windows1252.h"

#include <gtest/gtest.h>

namespace terval {
namespace {

struct CodePoint {
    unsigned char byte;
    char16_t character;
};

TEST(Windows1252, MapsTheHighControlRangeToItsLettersAndSigns) {
    // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D are expected to map to the control character of the
    // same value, which lets them survive the round trip of the next test.
    const CodePoint cases[] = {
        {0x80, u'€'},   {0x85, u'…'},   {0x8A, u'Š'},   {0x92, u'’'},   {0x93, u'“'},
        {0x96, u'–'},   {0x99, u'™'},   {0x9F, u'Ÿ'},   {0x81, 0x0081}, {0x8D, 0x008D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D}, {0xA0, 0x00A0}, {0xE0, u'à'},
        {0xF9, u'ù'},   {0xE8, u'è'},   {0xB0, u'°'},   {0x41, u'A'},   {0xFF, u'ÿ'},
    };
    for (const CodePoint& c : cases) {
        // The cast keeps the bit pattern, so bytes above 0x7F reach QByteArrayView unchanged.
        const char byte = static_cast<char>(c.byte);
        EXPECT_EQ(fromWindows1252(QByteArrayView(&byte, 1)), QString(QChar(c.character)))
            << int(c.byte);
        EXPECT_EQ(toWindows1252(QString(QChar(c.character))), QByteArray(1, byte)) << int(c.byte);
    }
}

TEST(Windows1252, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    // U+0080 becomes '?', since byte 0x80 is the euro sign and not U+0080, while ó fits as 0xF3.
    EXPECT_EQ(toWindows1252(QString::fromUtf8("Kraków ≥ 5 \u0080")), QByteArray("Krak\xF3w ? 5 ?"));
    // The emoji is a surrogate pair in QString but must give one '?', not two.
    EXPECT_EQ(toWindows1252(QString::fromUtf8("a\U0001F600b")), QByteArray("a?b"));
    EXPECT_EQ(toWindows1252(QString(QChar(0xD800))), QByteArray("?"));
}

}  // namespace
}  // namespace terval
