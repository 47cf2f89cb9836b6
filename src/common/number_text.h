#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// Readings and pictures of numbers in the user's number format. The locale is always a parameter
// (default: the system's), so that tests name theirs.
namespace terval {

// The value of the text when it reads as a number, as a whole, in the locale's number format,
// thousands separators included: in Italian "1.5" reads as fifteen and "2,5" as two and a half.
// Blanks around the number and one leading sign are allowed; a group separator may follow any
// integer digit, and a text may end in either separator ("1." and "5," while typing). No exponent,
// no "inf"/"nan", at least one digit; a value too large for a double is not a number.
std::optional<double> readUserNumber(const QString& text,
                                     const QLocale& locale = QLocale::system());

// A number formatted with a picture: "0" a digit always shown, "#" a digit shown only when
// significant, "." the locale's decimal separator; the value is rounded to the picture, a half
// going away from zero. Pictures in use: "0", "00", "0.0", "0.0#", "0.##", "#0.00", "#0.000".
QString formatPicture(double value, const char* picture, const QLocale& locale = QLocale::system());
// The same for a single, which is first written with seven significant digits.
QString formatPicture(float value, const char* picture, const QLocale& locale = QLocale::system());

// The general number form of a single: at most seven significant digits, no trailing zeros, the
// locale's decimal separator (12.5 gives "12,5" in Italian, 100 gives "100").
QString generalSingle(float value, const QLocale& locale = QLocale::system());

// The shortest decimal form of a double (up to 15 significant digits, no exponent below 1e15),
// with the locale's decimal separator; used where a number is joined to a text.
QString shortestDouble(double value, const QLocale& locale = QLocale::system());

// The print format of a number: a leading blank (the minus sign for a negative number), the
// shortest decimal form, and a trailing blank (2 gives " 2 ").
QString printFormat(double value, const QLocale& locale = QLocale::system());

// Every writer above gives an empty text for NaN or infinity, never a made-up number, and writes
// all digits rather than an exponent, so that its text always reads back with readUserNumber.
// A single field (an angle, a width) goes through generalSingle or the float picture: widened to
// double, 12.3f would show as 12.3000001907349.

}  // namespace terval
