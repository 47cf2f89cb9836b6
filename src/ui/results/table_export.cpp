#include "ui/results/table_export.h"

#include <QLocale>
#include <cmath>

#include "present/grid_csv.h"

namespace terval {

std::string gridAsCsv(const ProjectState& state, const TableSize& size,
                      const std::function<std::string(int k, int n)>& cell) {
    return gridCsv(size, headerWidthsCm(state, size.columns - 1),
                   headerDepthsCm(state, size.depths), cell);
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
