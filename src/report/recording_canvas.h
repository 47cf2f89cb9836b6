#pragma once

#include <QString>
#include <vector>

#include "report/page_canvas.h"

namespace terval {

// A canvas that draws nothing and records every operation with the state it was drawn in, for
// exact layout tests. Its text measures are simple and exact, so that a test can compute every
// position by hand: see widthOf and heightOf.
class RecordingCanvas : public PageCanvas {
  public:
    struct Op {
        enum Kind { Text, Line, Box, NewPage, EndDocument, Image } kind = Text;
        double x = 0, y = 0;    // text position, line start, box corner
        double x2 = 0, y2 = 0;  // line end
        double w = 0, v = 0;    // box or image size
        QString text;
        Rgb lineColor = kBlack;
        DrawState state;
        bool operator==(const Op&) const = default;
    };

    // Width of t: per character pt x (10, + 2 when bold, + 1 when italic) twips.
    static double widthOf(const QString& t, double points, bool bold, bool italic);
    // Line height: pt x 23 twips, whatever the weight.
    static double heightOf(double points);

    // The drawing operation with this index (0 = the first text, line, box or new page) and every
    // later one fails, as a printer that stops answering.
    void failFrom(int drawIndex) { failFrom_ = drawIndex; }
    // Sending the document fails, as a printer that refuses the job once it is drawn.
    void failSending() { sendingFails_ = true; }

    std::vector<Op> ops;

    // Conveniences for assertions.
    std::vector<Op> texts() const;
    std::vector<Op> lines() const;
    std::vector<Op> boxes() const;
    // The first text op whose text is t; throws std::out_of_range when there is none.
    const Op& findText(const QString& t) const;
    bool hasText(const QString& t) const;
    bool ended() const { return !ops.empty() && ops.back().kind == Op::EndDocument; }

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
    void countDrawing();
    // A new operation of this kind, with the drawing state it is made in.
    Op& record(Op::Kind kind);
    // A drawn box or image: its corner and size.
    void recordArea(Op::Kind kind, double x, double y, double w, double v);
    int drawn_ = 0;
    int failFrom_ = -1;
    bool sendingFails_ = false;
};

}  // namespace terval
