#include "ui/results/center_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace terval {

void CenterForm(QWidget* window) {
    if (!window) return;
    QScreen* screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    // move() places the frame, so the frame's size is the one to centre.
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}

}  // namespace terval
