#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <sstream>
#include <string>

#include "batch/batch_run.h"
#include "locales.h"

namespace terval::test {

// The square pad of the batch tests: terzaghi-square, one undrained layer of γ 2 t/m3, B 100 to
// 220 by 40 cm, D 50 to 200 by 50 cm.
inline const QString kSquarePad = QStringLiteral(TERVAL_BATCH_DATA "/square_undrained.qam");

// What a run of the batch gave: its exit status and its two streams.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline Outcome runBatchWith(const QStringList& arguments, const QLocale& locale = kItalian) {
    std::ostringstream out, err;
    Outcome r;
    r.status = runBatch(arguments, locale, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// A run on a project file, named last as the batch takes it.
inline Outcome runOnProject(QStringList arguments, const QString& project = kSquarePad) {
    return runBatchWith(arguments << project);
}

}  // namespace terval::test
