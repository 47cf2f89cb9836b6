#include "present/grid_csv.h"

#include <QLocale>

#include "common/number_text.h"

namespace terval {

std::string csvNumber(float value) { return generalSingle(value, QLocale::c()).toStdString(); }

std::string gridCsv(const TableSize& size, const std::vector<float>& widthsCm,
                    const std::vector<float>& depthsCm,
                    const std::function<std::string(int k, int n)>& cell) {
    std::string out;
    for (const float width : widthsCm) out += ',' + csvNumber(width);
    out += "\r\n";
    for (int n = 0; n < size.depths; ++n) {
        out += csvNumber(depthsCm[n]);
        for (int k = 0; k < size.columns - 1; ++k) {
            out += ',';
            if (k < size.widths) out += cell(k, n);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace terval
