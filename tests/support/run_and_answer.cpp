/*
 * Runs a modal dialog and accepts it from a 10 ms timer once it is the active window, so exec
 * returns without a user.
 */
#include "run_and_answer.h"

#include <QDialog>
#include <QTimer>

namespace terval::test {

void runAndAnswer(QDialog& dialog) {
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &dialog, [&dialog] {
        if (dialog.isActiveWindow()) dialog.accept();
    });
    answer.start(10);
    dialog.exec();
}

}  // namespace terval::test
