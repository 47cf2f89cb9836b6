/*
 * Paints the settlement graph. reload stores the form's current graph model in the widget and
 * schedules a repaint. paintEvent draws that stored model, using the form's locale, across the
 * whole widget.
 */
#include "ui/results/settlement_views.h"

#include <QPainter>

#include "graph/screen_graph.h"

namespace terval {

SettlementGraphView::SettlementGraphView(const SettlementForm& form, QWidget* parent)
    : QWidget(parent), form_(form) {
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setMinimumSize(400, 260);
}

void SettlementGraphView::reload() {
    // Until the first reload the view paints a default-constructed model. Changes in the form
    // appear only after the next reload.
    model_ = form_.graph();
    update();
}

void SettlementGraphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // As its saved image shows it.
    paintScreenGraph(painter, model_, rect(), form_.locale());
}

}  // namespace terval
