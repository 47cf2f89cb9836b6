#include "ui/results/image_save.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

#include "graph/graph_image.h"

namespace terval {

namespace {

constexpr const char* kImageFilter = "Immagine PNG (*.png)|*.png|Immagine SVG (*.svg)|*.svg|";
constexpr const char* kImageWriteFailed = "Errore durante la scrittura del file immagine ";

}  // namespace

bool saveImageAs(UserPrompts& prompts,
                 const std::function<ReplaceOutcome(const QString& path)>& write) {
    const QString path = prompts.saveFileName(QString::fromLatin1(kImageFilter));
    if (path.isEmpty()) return false;
    prompts.setBusy(true);
    const ReplaceOutcome outcome = write(path);
    prompts.setBusy(false);
    if (outcome == ReplaceOutcome::Failed) {
        prompts.message(QString::fromLatin1(kImageWriteFailed) + path, MessageIcon::Exclamation);
        return false;
    }
    if (outcome == ReplaceOutcome::Unconfirmed) {
        prompts.message(QString::fromUtf8(kUnconfirmedWriteMessage) + path,
                        MessageIcon::Exclamation);
    }
    return true;
}

ReplaceOutcome writeWidgetImage(const QString& path, QWidget& widget) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return ReplaceOutcome::Failed;
    if (isSvgImageName(path)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(widget.size());
        svg.setViewBox(QRect(QPoint(0, 0), widget.size()));
        QPainter painter;
        if (!painter.begin(&svg)) return ReplaceOutcome::Failed;
        widget.render(&painter);
        painter.end();
    } else if (!widget.grab().toImage().save(&buffer, "PNG")) {
        return ReplaceOutcome::Failed;
    }
    if (bytes.isEmpty()) return ReplaceOutcome::Failed;
    return replaceFile(path, bytes);
}

}  // namespace terval
