#include "present/grid_csv.h"

#include <QLocale>
#include <cmath>

#include "common/number_text.h"

namespace terval {

std::string csvNumber(float value, const CsvDialect& dialect) {
    std::string text = generalSingle(value, QLocale::c()).toStdString();
    for (char& c : text)
        if (c == '.') c = dialect.decimal;
    return text;
}

// Whole cm, rounded as the table's headers are but without their two-digit padding ("00"): a
// script reads the header as the number it is.
std::string csvHeaderCm(float cm) {
    return std::isfinite(cm) ? formatPicture(cm, "0", QLocale::c()).toStdString() : std::string();
}

std::string csvField(const std::string& text, const CsvDialect& dialect) {
    if (text.find_first_of(std::string{dialect.separator, '"', '\r', '\n'}) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string csvShownText(const QString& text, const CsvDialect& dialect) {
    return csvField(text.toStdString(), dialect);
}

std::string gridCsv(const TableSize& size, const std::vector<float>& widthsCm,
                    const std::vector<float>& depthsCm,
                    const std::function<std::string(int k, int n)>& cell,
                    const CsvDialect& dialect) {
    const char sep = dialect.separator;
    std::string out = dialect.corner;
    // The headers are whole cm: no decimal separator to choose.
    for (const float width : widthsCm) out += sep + csvHeaderCm(width);
    out += "\r\n";
    for (int n = 0; n < size.depths; ++n) {
        out += csvHeaderCm(depthsCm[n]);
        for (int k = 0; k < size.columns - 1; ++k) {
            out += sep;
            if (k < size.widths) out += cell(k, n);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace terval
