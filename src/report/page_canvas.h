#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <stdexcept>

namespace terval {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};

enum class LineStyle { Solid, Dashed };

// The printer's drawing state, carried from one operation to the next until changed.
struct DrawState {
    QString fontName = QStringLiteral("Arial");
    double fontSize = 10;  // points
    bool bold = false;
    bool italic = false;
    Rgb textColor = kBlack;
    int lineWidth = 1;  // printer dots
    LineStyle lineStyle = LineStyle::Solid;
    bool operator==(const DrawState&) const = default;
};

// A drawing operation that failed; the print job ends the document when it catches one.
class CanvasFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The printed pages in twips (1/1440 inch), x to the right and y downwards. A text drawn at (x, y)
// has the top-left corner of its first character cell there and no background. Lines and boxes use
// the current line width and style; after a line or a box the current point is its end corner,
// after a text the end of the text.
class PageCanvas {
  public:
    virtual ~PageCanvas() = default;

    void setFontName(const QString& name) { state_.fontName = name; }
    void setFontSize(double points) { state_.fontSize = points; }
    void setBold(bool bold) { state_.bold = bold; }
    void setItalic(bool italic) { state_.italic = italic; }
    void setTextColor(Rgb color) { state_.textColor = color; }
    void setLineWidth(int dots) { state_.lineWidth = dots; }
    void setLineStyle(LineStyle style) { state_.lineStyle = style; }
    // Size, bold and italic in one call, the way every text of the page is specified.
    void setFont(double points, bool bold, bool italic);
    const DrawState& state() const { return state_; }

    void text(double x, double y, const QString& t);
    void lineBy(double x, double y, double dx, double dy, Rgb color = kBlack);
    void lineTo(double x1, double y1, double x2, double y2, Rgb color = kBlack);
    // The outline of the rectangle with the corners (x, y) and (x + w, y + v).
    void box(double x, double y, double w, double v);
    // `picture` scaled to the rectangle (x, y, w, v); the current point does not move.
    void image(double x, double y, double w, double v, const QImage& picture);

    // tw(t) and h in the current state.
    double textWidth(const QString& t);
    double lineHeight();
    QPointF currentPoint() const { return current_; }

    // Ends the page and begins a blank one with the same origin; the drawing state stays, the
    // current point is the origin again.
    void newPage();
    // Sends the last page; nothing drawn after it counts. False when it could not be sent.
    bool endDocument();

  protected:
    virtual void drawText(double x, double y, const QString& t) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, Rgb color) = 0;
    virtual void drawBox(double x, double y, double w, double v) = 0;
    virtual void drawImage(double x, double y, double w, double v, const QImage& picture) = 0;
    virtual double measureWidth(const QString& t) = 0;
    virtual double measureHeight() = 0;
    virtual void beginPage() = 0;
    // False when the document could not be sent (the PDF not written, the job not spooled).
    virtual bool finishDocument() = 0;

  private:
    DrawState state_;
    QPointF current_{0, 0};
};

}  // namespace terval
