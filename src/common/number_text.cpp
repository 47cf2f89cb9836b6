#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace terval {

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isSpaceSeparator(QChar c) {
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
}

// Length of the group separator at position i, or 0. Where the locale groups with a (no-break)
// space, any of the three spaces counts, since that is what people type.
qsizetype groupSeparatorAt(const QString& text, qsizetype i, const QString& group) {
    if (group.isEmpty() || i >= text.size()) return 0;
    if (group.size() == 1 && isSpaceSeparator(group.front())) {
        return isSpaceSeparator(text[i]) ? 1 : 0;
    }
    return QStringView(text).mid(i).startsWith(group) ? group.size() : 0;
}

bool startsWithAt(const QString& text, qsizetype i, const QString& s) {
    return !s.isEmpty() && QStringView(text).mid(i).startsWith(s);
}

// A finite value as decimal digits: value = ±d.ddd… × 10^exponent, `digits` holding exactly
// `significant` digits ("0…0" for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal(double value, int significant) {
    // to_chars, unlike printf, ignores the C locale, which Qt sets from the environment.
    char buf[64];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
    Decimal d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (*p != '.') d.digits += *p;
    }
    if (p < written.ptr) {
        ++p;
        if (*p == '+') ++p;
        std::from_chars(p, written.ptr, d.exponent);
    }
    return d;
}

// The digits before and after the decimal point, the integer part without leading zeros (empty
// for a value below one), the fraction with every digit the decimal holds.
struct PlainDigits {
    std::string integer;
    std::string fraction;
};

PlainDigits toPlain(const Decimal& d) {
    PlainDigits plain;
    const int integerLength = d.exponent + 1;
    const int count = static_cast<int>(d.digits.size());
    if (integerLength > 0) {
        plain.integer = d.digits.substr(0, std::min(integerLength, count));
        if (integerLength > count) plain.integer.append(integerLength - count, '0');
        if (integerLength < count) plain.fraction = d.digits.substr(integerLength);
    } else {
        plain.fraction = std::string(-integerLength, '0') + d.digits;
    }
    const auto firstNonZero = plain.integer.find_first_not_of('0');
    plain.integer.erase(0, firstNonZero == std::string::npos ? plain.integer.size() : firstNonZero);
    return plain;
}

bool allZero(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

// Keeps `decimals` digits of the fraction, a dropped half or more going away from zero.
void roundHalfAwayFromZero(PlainDigits& plain, int decimals) {
    if (static_cast<int>(plain.fraction.size()) <= decimals) return;
    const bool up = plain.fraction[decimals] >= '5';
    plain.fraction.resize(decimals);
    if (!up) return;
    std::string all = plain.integer + plain.fraction;
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[i] == '9') all[i--] = '0';
    if (i >= 0) {
        ++all[i];
    } else {
        all.insert(all.begin(), '1');
    }
    plain.integer = all.substr(0, all.size() - decimals);
    plain.fraction = all.substr(all.size() - decimals);
}

// "0" and "#" places, with at most one point between them.
struct Picture {
    bool valid = true;
    int minimumIntegerDigits = 0;
    bool point = false;
    int decimals = 0;
    int requiredDecimals = 0;  // up to the last "0" after the point
};

Picture parsePicture(const char* picture) {
    Picture p;
    if (picture == nullptr) {
        p.valid = false;
        return p;
    }
    for (const char* c = picture; *c != '\0'; ++c) {
        if (*c == '.' && !p.point) {
            p.point = true;
        } else if (*c == '0' || *c == '#') {
            if (p.point) {
                ++p.decimals;
                if (*c == '0') p.requiredDecimals = p.decimals;
            } else if (*c == '0') {
                ++p.minimumIntegerDigits;
            }
        } else {
            p.valid = false;
        }
    }
    return p;
}

QString joinNumber(bool negative, const std::string& integer, const std::string& fraction,
                   bool point, const QLocale& locale) {
    QString text;
    // A value that comes out as zero carries no sign.
    if (negative && !(allZero(integer) && allZero(fraction))) text += QLatin1Char('-');
    text += QLatin1String(integer.data(), static_cast<qsizetype>(integer.size()));
    if (point) {
        text += locale.decimalPoint();
        text += QLatin1String(fraction.data(), static_cast<qsizetype>(fraction.size()));
    }
    return text;
}

QString formatDecimal(const Decimal& d, const char* picture, const QLocale& locale) {
    const Picture p = parsePicture(picture);
    if (!p.valid) return {};
    PlainDigits plain = toPlain(d);
    roundHalfAwayFromZero(plain, p.decimals);
    if (static_cast<int>(plain.fraction.size()) < p.decimals) {
        plain.fraction.append(p.decimals - plain.fraction.size(), '0');
    }
    while (static_cast<int>(plain.fraction.size()) > p.requiredDecimals &&
           plain.fraction.back() == '0') {
        plain.fraction.pop_back();
    }
    if (static_cast<int>(plain.integer.size()) < p.minimumIntegerDigits) {
        plain.integer.insert(0, p.minimumIntegerDigits - plain.integer.size(), '0');
    }
    return joinNumber(d.negative, plain.integer, plain.fraction, p.point, locale);
}

// Every digit written out, never an exponent, so that the text always reads back as a number.
QString shortestForm(const Decimal& d, const QLocale& locale) {
    PlainDigits plain = toPlain(d);
    const auto lastNonZero = plain.fraction.find_last_not_of('0');
    plain.fraction.resize(lastNonZero == std::string::npos ? 0 : lastNonZero + 1);
    if (plain.integer.empty()) plain.integer.push_back('0');
    return joinNumber(d.negative, plain.integer, plain.fraction, !plain.fraction.empty(), locale);
}

}  // namespace

std::optional<double> readUserNumber(const QString& text, const QLocale& locale) {
    const QString t = text.trimmed();
    const QString decimalPoint = locale.decimalPoint();
    QString group = locale.groupSeparator();
    if (group == decimalPoint) group.clear();

    qsizetype i = 0;
    bool negative = false;
    if (startsWithAt(t, i, locale.negativeSign())) {
        negative = true;
        i += locale.negativeSign().size();
    } else if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QChar(0x2212))) {
        negative = true;
        ++i;
    } else if (startsWithAt(t, i, locale.positiveSign())) {
        i += locale.positiveSign().size();
    } else if (i < t.size() && t[i] == QLatin1Char('+')) {
        ++i;
    }

    // The group separator may follow any integer digit, in groups of any size ("1.5" is fifteen
    // in Italian), and may end the text, so that "1." typed on the way to "1.000" is still read.
    std::string ascii = "0";  // from_chars takes no leading point
    bool integerNonZero = false;
    int digitCount = 0;
    bool afterDigit = false;
    while (i < t.size()) {
        if (isAsciiDigit(t[i])) {
            ascii += static_cast<char>(t[i].unicode());
            integerNonZero = integerNonZero || t[i] != QLatin1Char('0');
            ++digitCount;
            afterDigit = true;
            ++i;
            continue;
        }
        const qsizetype groupLength = afterDigit ? groupSeparatorAt(t, i, group) : 0;
        if (groupLength == 0) break;
        i += groupLength;
        if (i < t.size() && !isAsciiDigit(t[i])) return std::nullopt;
        afterDigit = false;
    }
    if (startsWithAt(t, i, decimalPoint)) {
        i += decimalPoint.size();
        ascii += '.';
        while (i < t.size() && isAsciiDigit(t[i])) {
            ascii += static_cast<char>(t[i].unicode());
            ++digitCount;
            ++i;
        }
    }
    if (i != t.size() || digitCount == 0) return std::nullopt;

    double value = 0.0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large for a double is not a number; too small is as near to zero as a double gets.
        if (integerNonZero) return std::nullopt;
        value = 0.0;
    } else if (result.ec != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    if (value == 0.0) return 0.0;  // no negative zero
    return negative ? -value : value;
}

QString formatPicture(double value, const char* picture, const QLocale& locale) {
    if (!std::isfinite(value)) return {};
    return formatDecimal(toDecimal(value, 15), picture, locale);
}

QString formatPicture(float value, const char* picture, const QLocale& locale) {
    if (!std::isfinite(value)) return {};
    return formatDecimal(toDecimal(static_cast<double>(value), 7), picture, locale);
}

QString generalSingle(float value, const QLocale& locale) {
    if (!std::isfinite(value)) return {};
    return shortestForm(toDecimal(static_cast<double>(value), 7), locale);
}

QString shortestDouble(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return {};
    return shortestForm(toDecimal(value, 15), locale);
}

QString printFormat(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return {};
    const QString number = shortestDouble(value, locale);
    return number.startsWith(QLatin1Char('-')) ? number + QLatin1Char(' ')
                                               : QLatin1Char(' ') + number + QLatin1Char(' ');
}

}  // namespace terval
