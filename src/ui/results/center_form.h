#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QKeyEvent;
class QWidget;

namespace terval {

// Centres a top-level window on the available area of its screen, frame included.
void CenterForm(QWidget* window);

// Where a window of `frame` size goes beside the window `table` (frame geometry) in the screen's
// `area`: right of it, else left of it, else over it but clear of its command column, the
// `commandsWidth` pixels at its left; always inside `area`. Centred in `area` without a table.
QPoint besideTablePoint(const QRect& area, const QRect& table, int commandsWidth,
                        const QSize& frame);

// The size a window of `size` (its frame adding `decoration`) takes in the screen's `area`: its
// own, made smaller where it does not fit, so that its buttons stay in view. A window not yet
// shown has no frame: an empty `decoration` stands for a title bar and borders.
QSize fitInArea(const QRect& area, const QSize& size, const QSize& decoration);

// Moves a result window beside `table`, the table window, when it is up (besideTablePoint on its
// screen, sized by fitInArea); centred on its own screen without.
void placeBesideTable(QWidget* window, const QWidget* table);

// Esc (alone) is "Chiudi" in every result window: true when `event` closed `window`.
bool closedByEscape(QWidget* window, const QKeyEvent* event);

}  // namespace terval
