#pragma once

#include <QLocale>
#include <QString>
#include <vector>

#include "model/method_code.h"
#include "model/project_state.h"

// The Qamm table as every copy of it reads: the window, Copia, terval-batch's text.
namespace terval {

// The caption of the table window for a method.
QString tableCaption(MethodCode method);

// The number of a header, B or D in cm, as the table shows it (whole cm: a width summed in single
// precision, 70.00001, shows 70); empty for a value that is not a number. Every copy of a table
// over the B x D grid, CSV included, heads it so.
QString headerCmText(float cm, const QLocale& locale);

// A header of the table: "B = 200", "D = 100" (cm), the prefix alone for a value that is not one.
QString tableHeaderText(const char* prefix, float cm, const QLocale& locale);

// The texts over the columns ("B = 100") and beside the rows ("D = 50") of a table with a header
// row and column: columns - 1 and rows - 1 of them. Every table over the B x D grid uses them.
struct TableHeaders {
    std::vector<QString> columns, rows;
};
TableHeaders tableHeadersOf(const ProjectState& state, int rows, int columns,
                            const QLocale& locale);

// The table of the last sweep: header row and column included, (0, 0) always empty. Cell values
// are kept as the sweep left them and turned into text when shown: the text is a function of the
// value alone, and a large table is made without formatting cells nobody sees.
class QammTable {
  public:
    QammTable() = default;
    // The table of `state`'s last sweep; one cell (the corner) when the range does not fit.
    QammTable(const ProjectState& state, const QLocale& locale);

    const QString& caption() const { return caption_; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    // A header or a cell as the window shows it; empty for a cell without a value.
    QString text(int row, int column) const;
    // Whether a cell holds a value: a cell the sweep did not compute, or computed without a
    // value, is empty in every copy; a Qamm of 0 reads "0".
    bool hasValue(int row, int column) const;

  private:
    void resize(int rows, int columns);
    void storeCell(int row, int column, float value);

    QLocale locale_;
    QString caption_;
    int rows_ = 1;
    int columns_ = 1;
    std::vector<QString> columnHeaders_;  // index c - 1 for column c
    std::vector<QString> rowHeaders_;     // index r - 1 for row r
    std::vector<float> cells_;            // (r - 1) * (columns - 1) + (c - 1)
    std::vector<bool> filled_;
};

}  // namespace terval
