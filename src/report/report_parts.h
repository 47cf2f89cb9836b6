#pragma once

#include <QLocale>

#include "model/project_state.h"
#include "report/page_canvas.h"
#include "report/report_geometry.h"
#include "report/report_identity.h"

// What the report's two pages share: the title band, and the B x D grid of their tables (the Qamm
// table of page one, the limit-state tables of page two).
namespace terval {

// The method's name in the report's titles: "TERZAGHI" for its three footings, "MEYERHOF",
// "BRINCH HANSEN", "VESIC".
QString reportMethodName(MethodCode method);

// Always this many widths and depths of headers, going on by the same step beyond the sweep's
// range; cells only where the sweep has them.
inline constexpr int kReportGridWidths = 13;
inline constexpr int kReportGridDepths = 6;
inline constexpr double kReportGridRowHeight = 250;
// The check's and the settlements' grid tables: the header column and the widths share the width.
inline constexpr double kReportGridColumnWidth = kContentWidth / (kReportGridWidths + 1);
inline constexpr double kReportGridTableHeight =
    400 + (kReportGridDepths + 1) * kReportGridRowHeight;

struct ReportGridFrame {
    double left = 0;          // the header column's left rule
    double top = 0;           // the header row's top rule
    double width = 0;         // from the left rule to the right one
    double columnWidth = 0;   // every column, the header column included
    double cornerB = 350;     // the "B" of the corner, from the left rule
    double cellCentre = 250;  // the centre of a cell's value, from its column's left rule

    double bottom() const { return top + (kReportGridDepths + 1) * kReportGridRowHeight; }
    // The centre of the values of width k and the y of the texts of depth n in the current font.
    double cellCentreX(int k) const { return left + (k + 1) * columnWidth + cellCentre; }
    double cellTextY(int n, double lineHeight) const {
        return top + 490 + kReportGridRowHeight * n - lineHeight;
    }
};

// The frame of the check's and the settlements' grid tables, the whole content wide, its header
// row's top at `top`.
inline ReportGridFrame checkGridFrame(double top) {
    return {0,
            top,
            kContentWidth,
            kReportGridColumnWidth,
            kReportGridColumnWidth - 150,
            kReportGridColumnWidth / 2};
}

// The rules, the corner's diagonal with "D" and "B", the widths and the depths (cm); leaves the
// font at 8 pt bold.
// The headers are those of `extent`, continued past it where the table is narrower than the frame.
void drawReportGridFrame(PageCanvas& canvas, const GridExtent& extent, const QLocale& locale,
                         const ReportGridFrame& frame);

}  // namespace terval
