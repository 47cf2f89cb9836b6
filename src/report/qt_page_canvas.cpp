#include "report/qt_page_canvas.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPen>

#include "report/report_geometry.h"

namespace terval {

namespace {

constexpr double kTwipsPerPoint = 20.0;
// A PDF has no printer dots; a dot is taken as one of a 600 dpi printer, so the lines look the same
// on paper and in a PDF.
constexpr double kTwipsPerDot = 1440.0 / 600.0;

QColor toColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

QtPageCanvas::QtPageCanvas(QPagedPaintDevice& device, int resolution, bool fullPage)
    : device_(device) {
    if (!painter_.begin(&device_)) return;
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);

    const double devicePerTwip = resolution / 1440.0;
    const QPageLayout layout = device_.pageLayout();
    const double sheetWidth = layout.fullRect(QPageLayout::Point).width() * kTwipsPerPoint;
    // Without full-page mode the painter's origin is already the printable area's corner.
    QPointF printable(0, 0);
    if (fullPage) printable = layout.paintRectPixels(resolution).topLeft();
    painter_.translate(printable + QPointF((sheetWidth - kContentWidth) / 2 * devicePerTwip,
                                           kTopOffset * devicePerTwip));
    painter_.scale(devicePerTwip, devicePerTwip);
}

QtPageCanvas::~QtPageCanvas() {
    if (painter_.isActive()) painter_.end();
}

void QtPageCanvas::requireOpen() const {
    if (!painter_.isActive()) throw CanvasFailure("the printer could not be opened");
}

QFont QtPageCanvas::currentFont() const {
    QFont font;
    // "Arial" resolves to a metric-compatible face; the Greek letters are drawn from it too.
    const QString& name = state().fontName;
    const bool arialFace = name == QLatin1String("Arial") || name == QLatin1String("Symbol");
    font.setFamilies(
        {arialFace ? QStringLiteral("Arial") : name, QStringLiteral("Liberation Sans")});
    // Sizes in twips as pixels: the painter is scaled to twips, and a point size would be resolved
    // at the printer's resolution.
    font.setPixelSize(qRound(state().fontSize * kTwipsPerPoint));
    font.setBold(state().bold);
    font.setItalic(state().italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

void QtPageCanvas::applyPen(Rgb color) {
    QPen pen(toColor(color));
    const int dots = std::max(1, state().lineWidth);
    pen.setWidthF(dots * kTwipsPerDot);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (state().lineStyle == LineStyle::Dashed) {
        // 18 dots on, 6 off, as a printer's dashed pen; the pattern is in pen widths.
        pen.setDashPattern({18.0 / dots, 6.0 / dots});
        pen.setCapStyle(Qt::FlatCap);
    }
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void QtPageCanvas::drawText(double x, double y, const QString& t) {
    requireOpen();
    const QFont font = currentFont();
    painter_.setFont(font);
    painter_.setPen(toColor(state().textColor));
    const QFontMetricsF metrics(font, painter_.device());
    painter_.drawText(QPointF(x, y + metrics.ascent()), t);
}

void QtPageCanvas::drawLine(double x1, double y1, double x2, double y2, Rgb color) {
    requireOpen();
    applyPen(color);
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtPageCanvas::drawBox(double x, double y, double w, double v) {
    requireOpen();
    applyPen(kBlack);
    painter_.drawRect(QRectF(x, y, w, v));
}

void QtPageCanvas::drawImage(double x, double y, double w, double v, const QImage& picture) {
    requireOpen();
    painter_.drawImage(QRectF(x, y, w, v), picture);
}

double QtPageCanvas::measureWidth(const QString& t) {
    const QFont font = currentFont();
    return painter_.isActive() ? QFontMetricsF(font, painter_.device()).horizontalAdvance(t)
                               : QFontMetricsF(font).horizontalAdvance(t);
}

double QtPageCanvas::measureHeight() {
    const QFont font = currentFont();
    return painter_.isActive() ? QFontMetricsF(font, painter_.device()).height()
                               : QFontMetricsF(font).height();
}

void QtPageCanvas::beginPage() {
    requireOpen();
    if (!device_.newPage()) throw CanvasFailure("the printer could not begin a new page");
}

bool QtPageCanvas::finishDocument() {
    // Ending the painter is what writes the file or hands the job to the printer.
    return painter_.isActive() && painter_.end();
}

}  // namespace terval
