#pragma once

#include <QLocale>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "model/grid_extent.h"
#include "model/table_size.h"

// The one writer of every result over the B x D grid (the Qamm table, each check table, each
// settlement table): its headers from the result's extent, its cells as the result's texts give
// them, as tab-separated text, CSV or the cells of a JSON member.
namespace terval {

// The number of a header, B or D in cm, as the table shows it (whole cm: a width summed in single
// precision, 70.00001, shows 70); empty for a value that is not a number. Every copy of a table
// over the B x D grid, CSV included, heads it so.
QString headerCmText(float cm, const QLocale& locale);

// A header of the table: "B = 200", "D = 100" (cm), the prefix alone for a value that is not one.
QString tableHeaderText(const char* prefix, float cm, const QLocale& locale);

// The headers of a table over the grid as its copies show them: its size, the texts over the
// columns ("B = 100") and beside the rows ("D = 50"), and the widths and depths in cm.
struct GridFrame {
    TableSize size;
    std::vector<QString> columnHeaders, rowHeaders;  // size.columns - 1, size.rows - 1 of them
    std::vector<float> widthsCm, depthsCm;           // size.columns - 1, size.depths of them
};

// The frame of a result's extent, its texts in `locale`.
GridFrame gridFrameOf(const GridExtent& extent, const QLocale& locale);

// A header text of the frame: row 0 the columns', column 0 the rows'; empty elsewhere.
QString gridHeaderText(const GridFrame& frame, int row, int column);

// The text of the cell of width index k and depth index n. The writers ask it only for the cells
// of the extent's widths and depths; every other cell of the frame is empty.
using GridCellText = std::function<std::string(int k, int n)>;

// The table as a window shows it: one row per line, cells separated by tabs, the header row first
// with an empty first cell.
std::string gridText(const GridFrame& frame, const GridCellText& cell);

// How a CSV's fields and decimals are separated. The default is terval-batch's: ',' and the
// point. A spreadsheet of a locale whose decimal separator is the comma splits its fields at ';'.
struct CsvDialect {
    char separator = ',';
    char decimal = '.';
    // The first cell of the header row (empty for terval-batch's).
    std::string corner;
};

// RFC 4180 in `dialect`: the widths in cm (whole cm, rounded as the table's headers) after the
// corner cell, then one record per depth, the depth in cm and the text `cell` gives each cell of a
// computed width (empty for a width not computed).
std::string gridCsv(const GridFrame& frame, const GridCellText& cell,
                    const CsvDialect& dialect = {});

// The array of a JSON member "cells": one object per cell of the extent, depth by depth, each
// {"k": k, "n": n, then what `members` gives (", \"key\": value" ...)}, the objects indented by
// `indent` spaces and the closing bracket by two fewer.
std::string gridJsonCells(const TableSize& size, int indent, const GridCellText& members);

// A number of such a table: the window's general form, with the dialect's decimal separator.
std::string csvNumber(float value, const CsvDialect& dialect = {});

// A text as one field of `dialect`: quoted (its quotes doubled) when it holds the separator, a
// quote or a line break.
std::string csvField(const std::string& text, const CsvDialect& dialect = {});

// A cell as a window shows it (its number in the window's picture and the user's decimal
// separator, the same as the dialect's), as a field of `dialect`.
std::string csvShownText(const QString& text, const CsvDialect& dialect);

}  // namespace terval
