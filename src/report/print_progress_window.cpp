#include "report/print_progress_window.h"

#include <QPalette>
#include <QScreen>

#include "report/report_geometry.h"

namespace terval {

PrintProgressWindow::PrintProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(captionText());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(pal);
    setAutoFillBackground(true);

    // Designed in twips: 10575 x 90 at 15 from the left and 7200 from the top of the screen, so
    // that hardly more than its caption bar shows.
    const QScreen* screen = this->screen();
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    auto px = [](double twips, double dpi) { return qRound(twips * dpi / 1440.0); };
    setFixedSize(px(kContentWidth, dpiX), std::max(1, px(90, dpiY)));
    move(px(15, dpiX), px(7200, dpiY));
}

}  // namespace terval
