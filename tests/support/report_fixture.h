#pragma once

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/project_state.h"
#include "project/sweep/state_inputs.h"
#include "project_states.h"
#include "report/recording_canvas.h"
#include "report/report_inputs.h"

namespace terval::test {

inline constexpr double W = 10575;

// Text measures of the recording canvas, for expected positions.
inline double tw(const QString& t, double pt, bool bold = false, bool italic = false) {
    return RecordingCanvas::widthOf(t, pt, bold, italic);
}
inline double h(double pt) { return RecordingCanvas::heightOf(pt); }

// A state as the main window and a sweep leave it: ranges, method, options, extremes.
inline ProjectState makeState(MethodCode method, const Ranges& r = {}) {
    ProjectState st;
    st.MethodCode = method;
    setRanges(st, r);
    st.Selections.lengthText = "1000";
    st.LengthL = 10;
    st.SafetyFactorX10 = 30;
    st.LayerCount = 1;
    st.Result.QammMin = 10;
    st.Result.QammMax = 20;
    st.Result.Extent = gridExtentOf(sweepInputsOf(st));
    return st;
}

// A cell of fillGrid's rows that has no value, as the sweep leaves one it could not compute.
inline constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

// Fills QammGrid[k][n] from rows of values, row n = depth index; a kNoValue cell and a cell past
// the end of its row have no value, every other one (0 included) has.
inline void fillGrid(ProjectState& st, const std::vector<std::vector<float>>& rows) {
    size_t widths = 0;
    for (const auto& row : rows) widths = std::max(widths, row.size());
    st.Result.Grids.resetQamm(static_cast<int>(widths), static_cast<int>(rows.size()));
    for (size_t n = 0; n < rows.size(); ++n)
        for (size_t k = 0; k < rows[n].size(); ++k)
            if (!std::isnan(rows[n][k]))
                st.Result.Grids.setQamm(static_cast<int>(k), static_cast<int>(n), rows[n][k]);
}

inline ReportInputs italianInputs() {
    ReportInputs in;
    in.locale = QLocale(QLocale::Italian, QLocale::Italy);
    return in;
}

// Texts drawn at the given y, in drawing order.
inline std::vector<RecordingCanvas::Op> textsAt(const RecordingCanvas& c, double y) {
    std::vector<RecordingCanvas::Op> out;
    for (const auto& op : c.texts())
        if (op.y == y) out.push_back(op);
    return out;
}

}  // namespace terval::test
