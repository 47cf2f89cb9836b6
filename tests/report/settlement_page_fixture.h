/*
 * Builds a state from clayPad for the given combination, fills the first layer's moduli and the
 * tolerable settlement, reads them into SettlementSettings, runs the settlements and points the
 * report inputs at them. Because inputs holds pointers to this object's result and settings, a
 * copy of a Settled would still point at the original's members.
 */
#pragma once

// A checked clay pad with its settlements, as the settlements' page and the identity tests draw it.
#include "engine/settlement/settlement_sweep.h"
#include "limit_state_page_fixture.h"
#include "project/settlement/entry_rules.h"

namespace terval::test {

struct Settled {
    explicit Settled(const char* combination) : st(clayPad(combination)) {
        st.Settlement.layers[0].young = "10";
        st.Settlement.layers[0].poisson = "0.3";
        st.Settlement.tolerableMm = "5";
        const auto reading = settlement_entry::readSettlementInputs(st.Settlement, st.LayerCount);
        EXPECT_TRUE(reading.settings);
        settings = *reading.settings;
        result = runSettlements(sweepInputsOf(st), st.Result, settings);
        inputs = inputsOf(st, check);
        inputs.settlements = &result;
        inputs.settlementSettings = &settings;
    }
    RecordingCanvas draw() const {
        RecordingCanvas c;
        EXPECT_TRUE(drawReportDocument(c, st, inputs, 5));
        return c;
    }
    ProjectState st;
    SettlementSettings settings;
    SettlementResult result;
    LimitStateResult check;
    ReportInputs inputs;
};

}  // namespace terval::test
