#include "ui/results/table_export.h"

#include <QLocale>
#include <cmath>

#include "common/number_text.h"

namespace terval {

namespace {

// The window's general number form with the point, as CSV readers expect.
std::string csvNumber(float value) { return generalSingle(value, QLocale::c()).toStdString(); }

}  // namespace

std::string gridAsCsv(const ProjectState& state, const TableSize& size,
                      const std::function<std::string(int k, int n)>& cell) {
    const std::vector<float> widths = headerWidthsCm(state, size.columns - 1);
    const std::vector<float> depths = headerDepthsCm(state, size.depths);
    std::string out;
    for (const float width : widths) out += ',' + csvNumber(width);
    out += "\r\n";
    for (int n = 0; n < size.depths; ++n) {
        out += csvNumber(depths[n]);
        for (int k = 0; k < size.columns - 1; ++k) {
            out += ',';
            if (k < size.widths) out += cell(k, n);
        }
        out += "\r\n";
    }
    return out;
}

std::string tableAsCsv(const ProjectState& state, const TableSize& size) {
    return gridAsCsv(state, size, [&](int k, int n) {
        const float qamm = state.Result.Grids.QammGrid.at(k, n);
        return isQammValue(qamm) ? csvNumber(qamm) : std::string();
    });
}

bool exportTableCsv(const ProjectState& state, UserPrompts& prompts, FileSteps& steps) {
    const QString path = prompts.saveFileName(QString::fromLatin1(kCsvFileFilter));
    if (path.isEmpty()) return false;
    const std::string csv = tableAsCsv(state, computeTableSize(state));
    prompts.setBusy(true);
    const bool written =
        replaceFile(path, QByteArrayView(csv.data(), static_cast<qsizetype>(csv.size())), steps);
    prompts.setBusy(false);
    if (!written) {
        prompts.message(QString::fromLatin1(kCsvWriteFailedMessage) + path,
                        MessageIcon::Exclamation);
    }
    return written;
}

}  // namespace terval
