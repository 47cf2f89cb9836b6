/*
 * Lays out the limit-state report's parts on a PageCanvas. PageFlow keeps a running y and starts a
 * new page, with footer, number and title, when a part would pass the bottom. Each draw function
 * takes a top y and returns the y below what it drew. fitFont shrinks text in half-point steps
 * until it fits its width or the size is 5 or less. Tables are a titled frame with row and column
 * rules, a bold header row and an optional italic note.
 */
#include "report/limit_state_layout.h"

#include <algorithm>
#include <utility>

#include "report/report_page.h"
#include "report/report_parts.h"

namespace terval::limit_state_page {

PageFlow::PageFlow(PageCanvas& canvas, QString title, const ReportIdentity& identity,
                   int pageNumber, int pages)
    : c_(canvas),
      title_(std::move(title)),
      identity_(identity),
      firstNumber_(pageNumber),
      total_(pages) {
    // The first page's title is drawn here; later pages get theirs in place.
    drawPageTitle(c_, title_, title_, identity_);
}

void PageFlow::numberPage() {
    // A firstNumber_ of zero or less leaves the pages unnumbered.
    if (firstNumber_ > 0) drawPageNumber(c_, firstNumber_ + pages_ - 1, total_);
}

double PageFlow::place(double height) {
    // A break happens only when y_ is below the top, so a part taller than a page is placed at
    // kPageTop and runs past the bottom instead of breaking again and again. place returns the y
    // to draw at and does not move y_ itself.
    if (y_ + height > kPageBottom && y_ > kPageTop) {
        drawFooter(c_, identity_);
        numberPage();
        c_.newPage();
        drawPageTitle(c_, title_, title_, identity_);
        y_ = kPageTop;
        ++pages_;
    }
    return y_;
}

double sectionTitle(PageCanvas& c, double y, const QString& title) {
    c.box(0, y, kContentWidth, kTitleHeight);
    fitFont(c, title, kContentWidth - 200, 10, true, true);
    // The title is centred both across the content width and within kTitleHeight.
    c.text((kContentWidth - c.textWidth(title)) / 2, y + (kTitleHeight - c.lineHeight()) / 2,
           title);
    return y + kTitleHeight;
}

void fitFont(PageCanvas& c, const QString& text, double width, double points, bool bold,
             bool italic) {
    c.setFont(points, bold, italic);
    while (c.state().fontSize > 5 && c.textWidth(text) > width)
        c.setFont(c.state().fontSize - 0.5, bold, italic);
}

double drawLinesBox(PageCanvas& c, double y, const LinesBox& box) {
    // The frame's height comes from box.height() and is drawn before the lines, so the returned
    // bottom does not depend on how the lines were set.
    const double bottom = y + box.height();
    c.box(0, y, kContentWidth, bottom - y);
    sectionTitle(c, y, box.title);
    double lineY = y + kTitleHeight + 50;
    for (const QString& line : box.lines) {
        // A long line is set smaller rather than past the frame.
        fitFont(c, line, kContentWidth - 200, box.points, false, box.italic);
        c.text(100, lineY + (kLineStep - c.lineHeight()) / 2, line);
        lineY += kLineStep;
    }
    return bottom;
}

double TextTable::height() const {
    // Example: three rows give kTitleHeight + 4 · kTableRow, counting the header row; a note adds
    // 40 + kLineStep. This must equal what drawTextTable returns for the same table.
    const double grid = kTitleHeight + kTableRow * static_cast<double>(rows.size() + 1);
    return note.isEmpty() ? grid : grid + 40 + kLineStep;
}

std::vector<double> columnsAfter(double first, int others) {
    std::vector<double> widths{first};
    // The width left after the first column is split evenly; an others of zero would divide by
    // zero.
    for (int i = 0; i < others; ++i) widths.push_back((kContentWidth - first) / others);
    return widths;
}

namespace {

void tableRow(PageCanvas& c, double y, const std::vector<double>& widths,
              const std::vector<QString>& cells, bool bold) {
    double x = 0;
    // A row stops at the shorter of widths and cells, so missing cells leave their columns blank.
    for (size_t i = 0; i < widths.size() && i < cells.size(); ++i) {
        const QString& text = cells[i];
        fitFont(c, text, widths[i] - 100, 8, bold);
        // The first column is left-aligned 80 in from its edge; the others are centred in their
        // widths.
        const double tx = i == 0 ? x + 80 : x + (widths[i] - c.textWidth(text)) / 2;
        c.text(tx, y + (kTableRow - c.lineHeight()) / 2, text);
        x += widths[i];
    }
}

}  // namespace

double drawTextTable(PageCanvas& c, double y, const TextTable& t) {
    y = sectionTitle(c, y, t.title);
    const double rows = static_cast<double>(t.rows.size() + 1);
    const double gridBottom = y + kTableRow * rows;
    c.box(0, y, kContentWidth, gridBottom - y);
    // The frame draws the top and bottom edges; these are the rules between rows, one below the
    // header and one below each row but the last.
    for (size_t r = 1; r < t.rows.size() + 1; ++r)
        c.lineBy(0, y + kTableRow * static_cast<double>(r), kContentWidth, 0);
    double x = 0;
    // Only the rules between columns are drawn; the frame gives the right edge.
    for (size_t i = 0; i + 1 < t.widths.size(); ++i) {
        x += t.widths[i];
        c.lineBy(x, y, 0, gridBottom - y);
    }
    tableRow(c, y, t.widths, t.header, true);
    for (size_t r = 0; r < t.rows.size(); ++r)
        tableRow(c, y + kTableRow * static_cast<double>(r + 1), t.widths, t.rows[r], false);
    if (t.note.isEmpty()) return gridBottom;
    fitFont(c, t.note, kContentWidth - 100, 8, false, true);
    c.text(50, gridBottom + 40, t.note);
    return gridBottom + 40 + kLineStep;
}

}  // namespace terval::limit_state_page
