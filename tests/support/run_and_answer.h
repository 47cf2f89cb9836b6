#pragma once

class QDialog;

namespace terval::test {

// Runs a modal dialog and accepts it once it has become the active window, as a user would.
void runAndAnswer(QDialog& dialog);

}  // namespace terval::test
