#include "present/grid_csv.h"

#include <QLocale>

#include "common/number_text.h"

namespace terval {

std::string csvNumber(float value, const CsvDialect& dialect) {
    std::string text = generalSingle(value, QLocale::c()).toStdString();
    for (char& c : text)
        if (c == '.') c = dialect.decimal;
    return text;
}

std::string gridCsv(const TableSize& size, const std::vector<float>& widthsCm,
                    const std::vector<float>& depthsCm,
                    const std::function<std::string(int k, int n)>& cell,
                    const CsvDialect& dialect) {
    const char sep = dialect.separator;
    std::string out = dialect.corner;
    for (const float width : widthsCm) out += sep + csvNumber(width, dialect);
    out += "\r\n";
    for (int n = 0; n < size.depths; ++n) {
        out += csvNumber(depthsCm[n], dialect);
        for (int k = 0; k < size.columns - 1; ++k) {
            out += sep;
            if (k < size.widths) out += cell(k, n);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace terval
