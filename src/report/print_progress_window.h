#pragma once

#include <QWidget>

namespace terval {

// `Frmprint`: a dark blue caption bar that tells the user to wait while the report prints. It
// holds no controls and exists only during a print job.
class PrintProgressWindow : public QWidget {
    Q_OBJECT

  public:
    explicit PrintProgressWindow(QWidget* parent = nullptr);

    static QString captionText() { return QStringLiteral("ATTENDERE LA CONCLUSIONE DELLA STAMPA"); }
};

}  // namespace terval
