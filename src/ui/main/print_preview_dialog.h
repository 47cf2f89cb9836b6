#pragma once

#include <QDialog>

#include "common/user_prompts.h"

class QLabel;
class QPrintPreviewWidget;
class QPrinter;

namespace terval {

// "Anteprima di stampa": Qt's print preview of the pages a painter draws, with zoom, the page
// number, "Stampa..." (accepts: the caller prints) and "Chiudi" (rejects).
class PrintPreviewDialog : public QDialog {
  public:
    static constexpr const char* kTitle = "Anteprima di stampa";

    PrintPreviewDialog(QPrinter& printer, PrinterPainter paint, QWidget* parent = nullptr);

    QPrintPreviewWidget* preview() const { return preview_; }
    // "Pagina 1 di 2".
    QString pageText() const;

  private:
    void showPageNumber();

    PrinterPainter paint_;
    QPrintPreviewWidget* preview_;
    QLabel* page_;
};

}  // namespace terval
