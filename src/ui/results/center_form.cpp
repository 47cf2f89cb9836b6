#include "ui/results/center_form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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

namespace {
constexpr int kBesideGap = 8;
}  // namespace

QPoint besideTablePoint(const QRect& area, const QRect& table, int commandsWidth,
                        const QSize& frame) {
    const auto clampTo = [&](int x, int y) {
        return QPoint(
            std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
            std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    };
    if (!table.isValid())
        return clampTo(area.x() + (area.width() - frame.width()) / 2,
                       area.y() + (area.height() - frame.height()) / 2);
    if (table.right() + kBesideGap + frame.width() <= area.right())
        return clampTo(table.right() + 1 + kBesideGap, table.top());
    if (table.left() - kBesideGap - frame.width() >= area.left())
        return clampTo(table.left() - kBesideGap - frame.width(), table.top());
    // Over the table, its commands (at its left) left in view as far as the screen allows.
    return clampTo(table.left() + commandsWidth + kBesideGap, table.top() + 2 * kBesideGap);
}

QSize fitInArea(const QRect& area, const QSize& size, const QSize& decoration) {
    const QSize frame = decoration.isEmpty() ? QSize(16, 48) : decoration;
    return size.boundedTo((area.size() - frame).expandedTo(QSize(1, 1)));
}

void placeBesideTable(QWidget* window, const QWidget* table) {
    const bool beside = table && table->isVisible();
    QScreen* screen = beside ? table->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect tableFrame = beside ? table->frameGeometry() : QRect();
    // Before its first showing the window has no frame yet: the table's title bar and borders
    // stand for its own.
    const QSize decoration = beside && !window->isVisible()
                                 ? table->frameGeometry().size() - table->size()
                                 : window->frameGeometry().size() - window->size();
    // A window taller than the screen (ten layers on 768 pixels) would hide its buttons.
    window->resize(fitInArea(screen->availableGeometry(), window->size(), decoration));
    // The table's commands stand in a column 75 pixels wide at its left.
    window->move(
        besideTablePoint(screen->availableGeometry(), tableFrame, 80, window->size() + decoration));
}

bool closedByEscape(QWidget* window, const QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) return false;
    window->close();
    return true;
}

}  // namespace terval
