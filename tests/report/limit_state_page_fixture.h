#pragma once

// The limit-state pages' tests share these: a checked project, the report's inputs for it as the
// project gives them, and the operations of the pages after the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "project/limit_state/actions_text.h"
#include "project/limit_state/project_check.h"
#include "project/sweep/state_inputs.h"
#include "project/sweep/state_sweep.h"
#include "project_states.h"
#include "report/report_page.h"
#include "report_fixture.h"

namespace terval::test {

using Op = RecordingCanvas::Op;

// A square pad on clay after Calculate: c 5 t/m2, γ 1.8 t/m3, B 100 to 200 by 50, D 50 to 100 by
// 50 cm. qlim = 5 × 5.7 × 1.3 + 1.8 D whatever B: 37.95 and 38.85 t/m2; NTC 2018 qRd = qlim ×
// 9.80665 / 2.3 = 161.81 and 165.65 kPa; A' = B × B. `actions` as the file writes them.
inline ProjectState clayPad(const char* combination = "ntc2018", const char* actions = "g1=200") {
    ProjectState st = makeState(MethodCode::TerzaghiSquare, Drainage::Undrained, {});
    RunSweep(st);
    st.LimitState.combination = combination;
    EXPECT_EQ(applyActionsText(st.LimitState, actions), nullptr) << actions;
    return st;
}

// The report's inputs with the check the project keeps for `st`, as the project runs it, and the
// footing it works out by default: the smallest passing width at the smallest depth, else the
// widest.
inline ReportInputs inputsOf(const ProjectState& st, LimitStateResult& check) {
    ReportInputs inputs = italianInputs();
    if (runProjectLimitStateCheck(st, check)) {
        inputs.limitState = &check;
        const int k = check.smallestPassing.empty()
                          ? check.widths - 1
                          : check.smallestPassing[0].value_or(check.widths - 1);
        inputs.workedFooting =
            workedCellOf(st.LimitState, sweepInputsOf(st), st.Layers, check, k, 0);
        if (inputs.workedFooting && (check.smallestPassing.empty() || !check.smallestPassing[0]))
            inputs.workedFooting->choice = WorkedFootingChoice::WidestNonePassing;
    }
    return inputs;
}

inline RecordingCanvas document(const ProjectState& st, bool* complete = nullptr) {
    RecordingCanvas c;
    LimitStateResult check;
    const bool done = drawReportDocument(c, st, inputsOf(st, check), 5);
    if (complete) *complete = done;
    return c;
}

inline std::vector<Op>::const_iterator newPageOf(const RecordingCanvas& c) {
    return std::find_if(c.ops.begin(), c.ops.end(),
                        [](const Op& op) { return op.kind == Op::NewPage; });
}

// The operations of each page after the first, in drawing order.
inline std::vector<std::vector<Op>> checkPages(const RecordingCanvas& c) {
    std::vector<std::vector<Op>> pages;
    for (auto it = newPageOf(c); it != c.ops.end(); ++it) {
        if (it->kind == Op::NewPage)
            pages.emplace_back();
        else
            pages.back().push_back(*it);
    }
    return pages;
}

// The texts drawn after the first page.
inline std::vector<Op> pageTwoTexts(const RecordingCanvas& c) {
    std::vector<Op> out;
    for (auto it = newPageOf(c); it != c.ops.end(); ++it)
        if (it->kind == Op::Text) out.push_back(*it);
    return out;
}

inline bool pageTwoHas(const RecordingCanvas& c, const QString& text) {
    const std::vector<Op> texts = pageTwoTexts(c);
    return std::any_of(texts.begin(), texts.end(), [&](const Op& op) { return op.text == text; });
}

// The values of the tables (red), in drawing order.
inline std::vector<Op> pageTwoCells(const RecordingCanvas& c) {
    std::vector<Op> out;
    for (const Op& op : pageTwoTexts(c))
        if (op.state.textColor == kRed) out.push_back(op);
    return out;
}

inline QString u(const char* t) { return QString::fromUtf8(t); }

}  // namespace terval::test
