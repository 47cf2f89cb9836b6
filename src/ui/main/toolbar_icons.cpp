/*
 * Draws each toolbar icon with QPainter into a transparent 24×24 pixmap with antialiasing. The key
 * chooses the drawing, and an unknown key yields a fully transparent icon. Shapes outlined with 1
 * px pens use coordinates ending in .5, so their edges fall on pixel centres and stay sharp.
 */
#include "ui/main/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace terval {

namespace {

// Every drawing routine assumes this size in its fixed coordinates.
constexpr int kSize = 24;

void drawExit(QPainter& p) {
    // An open door with an arrow leaving it.
    p.setPen(QPen(QColor(90, 60, 30), 1.5));
    p.setBrush(QColor(200, 150, 90));
    p.drawRect(QRectF(3.5, 3.5, 10, 17));
    p.setBrush(QColor(120, 80, 40));
    // The darker panel is drawn over the door frame as the door swung open.
    p.drawPolygon(QPolygonF({{3.5, 3.5}, {9.5, 6.0}, {9.5, 22.5}, {3.5, 20.5}}));
    p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(12, 12), QPointF(21, 12));
    // The arrow's shaft and head share the round-capped pen, so their ends join smoothly.
    p.drawPolyline(QPolygonF({{17.5, 8.5}, {21, 12}, {17.5, 15.5}}));
}

void drawNew(QPainter& p) {
    // A blank sheet with a folded corner.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    // The outline cuts the top-right corner from (14.5, 2.5) to (19.5, 7.5), and the fold triangle
    // fills that cut.
    p.drawPolygon(QPolygonF({{5.5, 2.5}, {14.5, 2.5}, {19.5, 7.5}, {19.5, 21.5}, {5.5, 21.5}}));
    p.setBrush(QColor(210, 210, 210));
    p.drawPolygon(QPolygonF({{14.5, 2.5}, {14.5, 7.5}, {19.5, 7.5}}));
}

void drawOpen(QPainter& p) {
    // A folder, its flap open.
    p.setPen(QPen(QColor(120, 90, 0), 1));
    p.setBrush(QColor(230, 190, 60));
    p.drawPolygon(
        QPolygonF({{2.5, 6.5}, {8.5, 6.5}, {10.5, 8.5}, {19.5, 8.5}, {19.5, 19.5}, {2.5, 19.5}}));
    p.setBrush(QColor(250, 220, 110));
    // The front flap is drawn after the back, so it covers the back's lower part.
    p.drawPolygon(QPolygonF({{5.5, 11.5}, {22.5, 11.5}, {19.5, 19.5}, {2.5, 19.5}}));
}

void drawSave(QPainter& p) {
    // A diskette.
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(QColor(50, 90, 170));
    p.drawPolygon(QPolygonF({{3.5, 3.5}, {18.5, 3.5}, {20.5, 5.5}, {20.5, 20.5}, {3.5, 20.5}}));
    p.setBrush(Qt::white);
    // The white shutter, grey label and blue slot are drawn in this order, so the slot lies inside
    // the shutter.
    p.drawRect(QRectF(6.5, 3.5, 10, 7));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(6.5, 13.5, 11, 7));
    p.setBrush(QColor(50, 90, 170));
    p.drawRect(QRectF(13, 4.5, 2, 5));
}

void drawCalculate(QPainter& p) {
    // A small table with a rising curve over it: the Qamm table and graph.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 19, 19));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    // The grid lines run from 3 to 21, inside the border drawn from 2.5 to 21.5.
    for (double x : {8.5, 14.5}) p.drawLine(QPointF(x, 3), QPointF(x, 21));
    for (double y : {8.5, 14.5}) p.drawLine(QPointF(3, y), QPointF(21, y));
    p.setPen(QPen(QColor(0, 120, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath curve(QPointF(4, 19));
    curve.cubicTo(QPointF(9, 18), QPointF(13, 10), QPointF(20, 5));
    // Without NoBrush the painter would fill the open curve as a closed shape.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

}  // namespace

QIcon toolbarIcon(const QString& key) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The "Terzaghi" key gets the table-and-curve drawing.
    if (key == QLatin1String("Exit"))
        drawExit(p);
    else if (key == QLatin1String("New"))
        drawNew(p);
    else if (key == QLatin1String("Open"))
        drawOpen(p);
    else if (key == QLatin1String("Save"))
        drawSave(p);
    else if (key == QLatin1String("Terzaghi"))
        drawCalculate(p);
    // The painter has to end before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}

}  // namespace terval
