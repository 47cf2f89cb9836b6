/*
 * Implements a PageCanvas that records each operation, together with a copy of the drawing state
 * at that moment, into ops instead of drawing. It measures text with a fixed formula rather than a
 * font. Drawing hooks and beginPage are counted against failFrom_, so a caller can make a chosen
 * operation throw CanvasFailure, and finishDocument reports failure when sendingFails_ is set.
 * texts, lines, boxes, findText and hasText query the recorded list afterwards.
 */
#include "report/recording_canvas.h"

#include <stdexcept>

namespace terval {

double RecordingCanvas::widthOf(const QString& t, double points, bool bold, bool italic) {
    // The width grows with character count, size and style: "AB" at 9 pt bold is 2 × 9 × (10 + 2)
    // = 216.
    return static_cast<double>(t.size()) * points * (10 + (bold ? 2 : 0) + (italic ? 1 : 0));
}

// A 10 pt font gives a line height of 230.
double RecordingCanvas::heightOf(double points) { return points * 23; }

void RecordingCanvas::countDrawing() {
    // A negative failFrom_ never fails. Otherwise counted operations from index failFrom_ on throw
    // before anything is recorded, so failFrom_ = 0 fails the first one.
    if (failFrom_ >= 0 && drawn_ >= failFrom_) throw CanvasFailure("recording canvas told to fail");
    ++drawn_;
}

// The reference points into ops and is valid only until the next emplace_back.
RecordingCanvas::Op& RecordingCanvas::record(Op::Kind kind) {
    Op& op = ops.emplace_back();
    op.kind = kind;
    op.state = state();
    return op;
}

void RecordingCanvas::recordArea(Op::Kind kind, double x, double y, double w, double v) {
    countDrawing();
    Op& op = record(kind);
    op.x = x;
    op.y = y;
    op.w = w;
    op.v = v;
}

void RecordingCanvas::drawText(double x, double y, const QString& t) {
    countDrawing();
    Op& op = record(Op::Text);
    op.x = x;
    op.y = y;
    op.text = t;
}

void RecordingCanvas::drawLine(double x1, double y1, double x2, double y2, Rgb color) {
    countDrawing();
    Op& op = record(Op::Line);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.lineColor = color;
}

// Only the rectangle is recorded, not the picture.
void RecordingCanvas::drawImage(double x, double y, double w, double v, const QImage&) {
    recordArea(Op::Image, x, y, w, v);
}

void RecordingCanvas::drawBox(double x, double y, double w, double v) {
    recordArea(Op::Box, x, y, w, v);
}

double RecordingCanvas::measureWidth(const QString& t) {
    return widthOf(t, state().fontSize, state().bold, state().italic);
}

double RecordingCanvas::measureHeight() { return heightOf(state().fontSize); }

// A new page counts as a drawing operation, so it can be made to fail.
void RecordingCanvas::beginPage() {
    countDrawing();
    record(Op::NewPage);
}

// Not counted, so the end is recorded even after failures; the return value simulates a document
// that could not be sent.
bool RecordingCanvas::finishDocument() {
    record(Op::EndDocument);
    return !sendingFails_;
}

namespace {
std::vector<RecordingCanvas::Op> ofKind(const std::vector<RecordingCanvas::Op>& ops,
                                        RecordingCanvas::Op::Kind kind) {
    std::vector<RecordingCanvas::Op> out;
    for (const auto& op : ops)
        if (op.kind == kind) out.push_back(op);
    return out;
}
}  // namespace

std::vector<RecordingCanvas::Op> RecordingCanvas::texts() const { return ofKind(ops, Op::Text); }
std::vector<RecordingCanvas::Op> RecordingCanvas::lines() const { return ofKind(ops, Op::Line); }
std::vector<RecordingCanvas::Op> RecordingCanvas::boxes() const { return ofKind(ops, Op::Box); }

// Returns the first matching text in drawing order and throws out_of_range naming the text when
// there is none.
const RecordingCanvas::Op& RecordingCanvas::findText(const QString& t) const {
    for (const auto& op : ops)
        if (op.kind == Op::Text && op.text == t) return op;
    throw std::out_of_range(("no text drawn: " + t).toStdString());
}

bool RecordingCanvas::hasText(const QString& t) const {
    for (const auto& op : ops)
        if (op.kind == Op::Text && op.text == t) return true;
    return false;
}

}  // namespace terval
