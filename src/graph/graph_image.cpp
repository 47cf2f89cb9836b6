/*
 * Renders a graph under a title band into SVG or PNG bytes, and writes those bytes to a file. Both
 * formats paint through paintTitledGraph, so the image is kImageTitleHeight taller than the
 * graph's size. At every step, failure gives an empty byte array, and writeGraphImage then reports
 * Failed without calling replaceFile.
 */
#include "graph/graph_image.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "graph/screen_graph.h"
#include "graph/settlement_graph.h"

namespace terval {

bool isSvgImageName(const QString& path) {
    // The test ignores case, so ".SVG" counts too; any other name is written as PNG.
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

QString graphImageTitle(const QString& methodCaption, const QString& projectName) {
    const QString name = projectName.trimmed();
    // A blank or all-space project name leaves the caption alone; otherwise e.g. "Caption - Site".
    return name.isEmpty() ? methodCaption : methodCaption + QStringLiteral(" - ") + name;
}

QString settlementGraphImageTitle(const QString& projectName) {
    return graphImageTitle(QString::fromUtf8(kSettlementGraphTitle), projectName);
}

namespace {

// The title band, then the graph below it, as the window draws it at its own size.
void paintTitledGraph(QPainter& painter, const GraphModel& model, QSize size, const QString& title,
                      const QLocale& locale) {
    const QRect band(0, 0, size.width(), kImageTitleHeight);
    painter.fillRect(band, Qt::white);
    QFont font = screenGraphFont();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The 8-pixel margins on each side are why the title is elided to the band width less 16.
    painter.drawText(band.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, band.width() - 16));
    // The shift lets the graph paint from its own origin just below the band.
    painter.translate(0, kImageTitleHeight);
    paintScreenGraph(painter, model, QRect(QPoint(0, 0), size), locale);
}

}  // namespace

QByteArray graphImageBytes(const GraphModel& model, QSize size, bool svg, const QString& title,
                           const QLocale& locale) {
    const QSize whole(size.width(), size.height() + kImageTitleHeight);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(whole);
        generator.setViewBox(QRect(QPoint(0, 0), whole));
        generator.setTitle(title);
        QPainter painter(&generator);
        paintTitledGraph(painter, model, size, title, locale);
        // Ending the painter finishes the SVG output; if it fails, the bytes are discarded.
        if (!painter.end()) return {};
    } else {
        QImage image(whole, QImage::Format_RGB32);
        if (image.isNull()) return {};
        {
            QPainter painter(&image);
            paintTitledGraph(painter, model, size, title, locale);
        }
        if (!image.save(&buffer, "PNG")) return {};
    }
    return bytes;
}

ReplaceOutcome writeGraphImage(const QString& path, const GraphModel& model, QSize size,
                               const QString& title, const QLocale& locale, FileSteps& steps) {
    const QByteArray bytes = graphImageBytes(model, size, isSvgImageName(path), title, locale);
    // An empty result means rendering failed, and the file is left untouched.
    return bytes.isEmpty() ? ReplaceOutcome::Failed : replaceFile(path, bytes, steps);
}

}  // namespace terval
