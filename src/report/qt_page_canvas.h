#pragma once

#include <QFont>
#include <QPainter>

#include "report/page_canvas.h"

class QPagedPaintDevice;

namespace terval {

// The report page on a paged device: a printer, or a PDF file. Coordinates are twips with the
// origin placed as the report wants it: x = 0 lies (P - kContentWidth)/2 right of the printable
// area's left edge, P being the sheet width, and y = 0 lies 250 twips below its top edge.
class QtPageCanvas : public PageCanvas {
  public:
    // Begins the document on a device of `resolution` dots per inch; `fullPage` when its painter's
    // origin is the sheet's corner rather than the printable area's. When the device cannot be
    // opened every drawing operation fails.
    QtPageCanvas(QPagedPaintDevice& device, int resolution, bool fullPage);
    ~QtPageCanvas() override;

    bool isOpen() const { return painter_.isActive(); }

  protected:
    void drawText(double x, double y, const QString& t) override;
    void drawLine(double x1, double y1, double x2, double y2, Rgb color) override;
    void drawBox(double x, double y, double w, double v) override;
    void drawImage(double x, double y, double w, double v, const QImage& picture) override;
    double measureWidth(const QString& t) override;
    double measureHeight() override;
    void beginPage() override;
    bool finishDocument() override;

  private:
    QFont currentFont() const;
    void requireOpen() const;
    void applyPen(Rgb color);

    QPagedPaintDevice& device_;
    QPainter painter_;
};

}  // namespace terval
