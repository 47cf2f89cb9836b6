#pragma once

#include <QLocale>
#include <QString>
#include <vector>

#include "model/method_code.h"
#include "model/project_state.h"
#include "present/grid_output.h"

// The Qamm table as every copy of it reads: the window, Copia, terval-batch's text.
namespace terval {

// The caption of the table window for a method.
QString tableCaption(MethodCode method);

// The table of the last sweep: header row and column included, (0, 0) always empty. Cell values
// are kept as the sweep left them and turned into text when shown: the text is a function of the
// value alone, and a large table is made without formatting cells nobody sees.
class QammTable {
  public:
    QammTable() = default;
    // The table of `state`'s last sweep over its extent; one cell (the corner) before a
    // Calculate, or when the range does not fit.
    QammTable(const ProjectState& state, const QLocale& locale);

    const QString& caption() const { return caption_; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    // The headers, for the writers.
    const GridFrame& frame() const { return frame_; }
    // A header or a cell as the window shows it; empty for a cell without a value.
    QString text(int row, int column) const;
    // Whether a cell holds a value: a cell the sweep did not compute, or computed without a
    // value, is empty in every copy; a Qamm of 0 reads "0".
    bool hasValue(int row, int column) const;

  private:
    void resize(int rows, int columns);
    void storeCell(int row, int column, float value);
    // The corner alone, before a table.
    static GridFrame cornerFrame() {
        GridFrame f;
        f.size.columns = f.size.rows = 1;
        return f;
    }

    QLocale locale_;
    QString caption_;
    int rows_ = 1;
    int columns_ = 1;
    GridFrame frame_ = cornerFrame();
    std::vector<float> cells_;  // (r - 1) * (columns - 1) + (c - 1)
    std::vector<bool> filled_;
};

}  // namespace terval
