/*
 * Implements the public drawing calls of PageCanvas on top of its protected virtual hooks. Each
 * call first checks that its coordinates are finite, then forwards to the hook, so a derived
 * canvas only has to draw and measure. Every call except image then moves the current point.
 * setFont writes the shared DrawState that the hooks read through state().
 */
#include "report/page_canvas.h"

#include <cmath>
#include <initializer_list>

namespace terval {

namespace {

// No NaN or infinity may reach the page: a coordinate that is not finite fails the operation.
void requireFinite(std::initializer_list<double> values) {
    // The check runs before any hook, so a non-finite value leaves nothing drawn and the current
    // point unchanged.
    for (double v : values)
        if (!std::isfinite(v)) throw CanvasFailure("coordinate is not a finite number");
}

}  // namespace

void PageCanvas::setFont(double points, bool bold, bool italic) {
    state_.fontSize = points;
    state_.bold = bold;
    state_.italic = italic;
}

void PageCanvas::text(double x, double y, const QString& t) {
    requireFinite({x, y});
    drawText(x, y, t);
    // The text is measured in the font state of this call: a text at (100, 400) measured 900 wide
    // leaves the current point at (1000, 400).
    current_ = QPointF(x + measureWidth(t), y);
}

void PageCanvas::lineBy(double x, double y, double dx, double dy, Rgb color) {
    // lineBy(100, 200, 50, -20) draws from (100, 200) to (150, 180) through lineTo, which adds the
    // finite check and the current-point update.
    lineTo(x, y, x + dx, y + dy, color);
}

void PageCanvas::lineTo(double x1, double y1, double x2, double y2, Rgb color) {
    requireFinite({x1, y1, x2, y2});
    drawLine(x1, y1, x2, y2, color);
    current_ = QPointF(x2, y2);
}

void PageCanvas::box(double x, double y, double w, double v) {
    requireFinite({x, y, w, v});
    drawBox(x, y, w, v);
    current_ = QPointF(x + w, y + v);
}

void PageCanvas::image(double x, double y, double w, double v, const QImage& picture) {
    requireFinite({x, y, w, v});
    drawImage(x, y, w, v, picture);
}

double PageCanvas::textWidth(const QString& t) { return measureWidth(t); }

double PageCanvas::lineHeight() { return measureHeight(); }

void PageCanvas::newPage() {
    beginPage();
    current_ = QPointF(0, 0);
}

bool PageCanvas::endDocument() { return finishDocument(); }

}  // namespace terval
