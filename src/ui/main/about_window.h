#pragma once

#include <QDialog>

namespace terval {

// `frmAbout`: the application's title and credit lines, closed by "OK".
class AboutWindow : public QDialog {
    Q_OBJECT

  public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace terval
