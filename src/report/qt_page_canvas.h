#pragma once

#include <QFont>
#include <QPainter>

#include "report/page_canvas.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace terval {

// The report page on a QPrinter (a real printer or a PDF file). Coordinates are twips with the
// origin placed as the report wants it: x = 0 lies (P - W)/2 right of the printable area's left
// edge, P being the sheet width, and y = 0 lies 250 twips below its top edge.
class QtPageCanvas : public PageCanvas {
  public:
    // Begins the document. When the printer cannot be opened every drawing operation fails.
    explicit QtPageCanvas(QPrinter& printer);
    // A PDF document in memory or on a device; its page layout as a printer's without full page.
    explicit QtPageCanvas(QPdfWriter& writer);
    ~QtPageCanvas() override;

    bool isOpen() const { return painter_.isActive(); }

  protected:
    void drawText(double x, double y, const QString& t) override;
    void drawLine(double x1, double y1, double x2, double y2, Rgb color) override;
    void drawBox(double x, double y, double w, double v) override;
    double measureWidth(const QString& t) override;
    double measureHeight() override;
    void finishDocument() override;

  private:
    void begin(QPagedPaintDevice& device, int resolution, bool fullPage);
    QFont currentFont() const;
    void requireOpen() const;
    void applyPen(Rgb color);

    QPainter painter_;
};

}  // namespace terval
