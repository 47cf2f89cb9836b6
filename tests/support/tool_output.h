#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace terval::test {

// What a command-line tool (pdfinfo, pdftotext) writes to standard output; empty when it cannot
// run or does not finish within 30 s, which the caller's expectations then show.
inline QString toolOutput(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace terval::test
