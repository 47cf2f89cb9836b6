#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "model/table_size.h"

// The CSV frame of every table over the B x D grid (the Qamm table and the check's tables).
namespace terval {

// How a CSV's fields and decimals are separated. The default is terval-batch's: ',' and the
// point. A spreadsheet of a locale whose decimal separator is the comma splits its fields at ';'.
struct CsvDialect {
    char separator = ',';
    char decimal = '.';
    // The first cell of the header row (empty for terval-batch's).
    std::string corner;
};

// RFC 4180 in `dialect`: the widths in cm (whole cm, rounded as the table's headers) after
// the corner cell, then one record per depth, the
// depth in cm and the text `cell` gives each cell of a computed width (empty for a width not
// computed). `widthsCm` holds size.columns - 1 widths, `depthsCm` size.depths depths.
std::string gridCsv(const TableSize& size, const std::vector<float>& widthsCm,
                    const std::vector<float>& depthsCm,
                    const std::function<std::string(int k, int n)>& cell,
                    const CsvDialect& dialect = {});

// A number of such a table: the window's general form, with the dialect's decimal separator.
std::string csvNumber(float value, const CsvDialect& dialect = {});

// A text as one field of `dialect`: quoted (its quotes doubled) when it holds the separator, a
// quote or a line break.
std::string csvField(const std::string& text, const CsvDialect& dialect = {});

// A cell as a window shows it (its number in the window's picture and the user's decimal
// separator, the same as the dialect's), as a field of `dialect`.
std::string csvShownText(const QString& text, const CsvDialect& dialect);

}  // namespace terval
