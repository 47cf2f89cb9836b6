#include "graph/graph_image.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "graph/screen_graph.h"

namespace terval {

bool isSvgImageName(const QString& path) {
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

QByteArray graphImageBytes(const GraphModel& model, QSize size, bool svg, const QString& title,
                           const QLocale& locale) {
    const QRect area(QPoint(0, 0), size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(area);
        generator.setTitle(title);
        QPainter painter(&generator);
        paintScreenGraph(painter, model, area, locale);
        if (!painter.end()) return {};
    } else {
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull()) return {};
        {
            QPainter painter(&image);
            paintScreenGraph(painter, model, area, locale);
        }
        if (!image.save(&buffer, "PNG")) return {};
    }
    return bytes;
}

ReplaceOutcome writeGraphImage(const QString& path, const GraphModel& model, QSize size,
                               const QString& title, const QLocale& locale, FileSteps& steps) {
    const QByteArray bytes = graphImageBytes(model, size, isSvgImageName(path), title, locale);
    return bytes.isEmpty() ? ReplaceOutcome::Failed : replaceFile(path, bytes, steps);
}

}  // namespace terval
