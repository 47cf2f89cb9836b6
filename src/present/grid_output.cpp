/*
 * Turns a B x D table into text. gridFrameOf first fixes the frame from a GridExtent: the table
 * size, the width and depth headers in cm, and the "B = " and "D = " header texts. gridText
 * (tab-separated), gridCsv and gridJsonCells then walk that frame and ask a GridCellText callback
 * only for cells inside the computed extent. Columns beyond the computed widths stay empty. The
 * CSV helpers format numbers in the C locale and quote fields as needed.
 */
#include "present/grid_output.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "common/number_text.h"

namespace terval {

namespace {

// Only upper bounds are checked, because every caller counts k and n up from 0. A header column
// past size.widths (a width not computed) fails here and is left blank.
bool inExtent(const TableSize& size, int k, int n) { return k < size.widths && n < size.depths; }

// Whole cm, rounded as the table's headers are but without their two-digit padding ("00"): a
// script reads the header as the number it is.
std::string csvHeaderCm(float cm) {
    return std::isfinite(cm) ? formatPicture(cm, "0", QLocale::c()).toStdString() : std::string();
}

}  // namespace

QString headerCmText(float cm, const QLocale& locale) {
    // Whole cm padded to two digits, as the window shows them: 5 cm reads "05". A non-finite
    // header is empty.
    return std::isfinite(cm) ? formatPicture(cm, "00", locale) : QString();
}

QString tableHeaderText(const char* prefix, float cm, const QLocale& locale) {
    return QString::fromLatin1(prefix) + headerCmText(cm, locale);
}

GridFrame gridFrameOf(const GridExtent& extent, const QLocale& locale) {
    GridFrame f;
    f.size = extent.size;
    // Column 0 is the header column, so the table has columns - 1 width headers.
    f.widthsCm = extent.widthHeadersCm(f.size.columns - 1);
    f.depthsCm = extent.depthHeadersCm(f.size.depths);
    for (const float b : f.widthsCm) f.columnHeaders.push_back(tableHeaderText("B = ", b, locale));
    for (const float d : extent.depthHeadersCm(f.size.rows - 1))
        f.rowHeaders.push_back(tableHeaderText("D = ", d, locale));
    return f;
}

QString gridHeaderText(const GridFrame& frame, int row, int column) {
    // Row 0 gives the column headers and column 0 the row headers. The corner cell and any index
    // beyond the header lists give an empty text.
    if (row == 0 && column >= 1 && column - 1 < static_cast<int>(frame.columnHeaders.size()))
        return frame.columnHeaders[column - 1];
    if (column == 0 && row >= 1 && row - 1 < static_cast<int>(frame.rowHeaders.size()))
        return frame.rowHeaders[row - 1];
    return {};
}

std::string gridText(const GridFrame& frame, const GridCellText& cell) {
    std::string out;
    for (int row = 0; row < frame.size.rows; ++row) {
        for (int column = 0; column < frame.size.columns; ++column) {
            if (column > 0) out += '\t';
            // A tab still precedes a blank cell, so every row has the same number of columns.
            if (row == 0 || column == 0)
                out += gridHeaderText(frame, row, column).toStdString();
            else if (inExtent(frame.size, column - 1, row - 1))
                out += cell(column - 1, row - 1);
        }
        out += '\n';
    }
    return out;
}

std::string gridCsv(const GridFrame& frame, const GridCellText& cell, const CsvDialect& dialect) {
    const char sep = dialect.separator;
    std::string out = dialect.corner;
    // The headers are whole cm: no decimal separator to choose.
    for (const float width : frame.widthsCm) out += sep + csvHeaderCm(width);
    out += "\r\n";
    for (int n = 0; n < frame.size.depths; ++n) {
        out += csvHeaderCm(frame.depthsCm[n]);
        // Every header column gets its separator, even one without a computed width. Each record
        // therefore has as many fields as the header row.
        for (int k = 0; k < frame.size.columns - 1; ++k) {
            out += sep;
            if (inExtent(frame.size, k, n)) out += cell(k, n);
        }
        out += "\r\n";
    }
    return out;
}

// One object per computed cell, depth by depth with the width varying fastest. The members text is
// appended straight after the "n" value, so the callback supplies its own leading comma. A table
// without cells gives "[]". Otherwise the closing bracket is indented two spaces less than the
// cells.
std::string gridJsonCells(const TableSize& size, int indent, const GridCellText& members) {
    const std::string pad(static_cast<size_t>(indent), ' ');
    std::string out = "[";
    bool first = true;
    for (int n = 0; n < size.depths; ++n) {
        for (int k = 0; k < size.widths; ++k) {
            out += first ? "\n" : ",\n";
            first = false;
            out += pad + "{\"k\": " + std::to_string(k) + ", \"n\": " + std::to_string(n);
            out += members(k, n) + '}';
        }
    }
    if (first) return out + ']';
    return out + '\n' + std::string(static_cast<size_t>(std::max(indent - 2, 0)), ' ') + ']';
}

std::string csvNumber(float value, const CsvDialect& dialect) {
    // The number is formatted in the C locale first, so the only point to replace is the decimal
    // one.
    std::string text = generalSingle(value, QLocale::c()).toStdString();
    for (char& c : text)
        if (c == '.') c = dialect.decimal;
    return text;
}

std::string csvField(const std::string& text, const CsvDialect& dialect) {
    // The field is quoted only when needed, with each quote doubled: a"b becomes "a""b".
    if (text.find_first_of(std::string{dialect.separator, '"', '\r', '\n'}) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string csvShownText(const QString& text, const CsvDialect& dialect) {
    return csvField(text.toStdString(), dialect);
}

}  // namespace terval
