#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "model/limit_state_run_values.h"
#include "model/project_state.h"
#include "model/settlement_result.h"
#include "model/settlement_settings.h"
#include "model/worked_footing.h"
#include "report/report_identity.h"

namespace terval {
struct LimitStateResult;
}

namespace terval {

// The texts of one row of the main window's layer table, as they stand.
struct ReportLayerTexts {
    QString top;       // TxtDa(i), "da cm"
    QString bottom;    // TxtA(i), "a cm"
    QString cohesion;  // TxtCoesione(i)
    QString phi;       // TxtPhi(i)
    QString gamma;     // TxtGamma(i)
};

// What the report prints from the main window besides ProjectState: the box texts as the user
// typed them. The option selections (drained or undrained, water table, load option) are read
// from ProjectState::Selections, which the main window keeps in step and the sweep used, so the
// printed legend always matches the calculation.
struct ReportInputs {
    QString client;    // TxtCommittente
    QString site;      // TxtCantiere
    QString locality;  // TxtLocalità
    // The designer, the project's date and "Verifica n°": every page's heading and reserved box.
    ReportIdentity identity;
    std::array<ReportLayerTexts, kMaxLayers> layers;
    // The user's number format, for the numbers printed and for reading the axis step.
    QLocale locale = QLocale::system();
    // The project's limit-state check, printed on a second page; none without a check.
    const LimitStateResult* limitState = nullptr;
    // Why the chosen check has no result (a horizontal action on Terzaghi's formulas, ...): its
    // pages are replaced by one that says so. Empty with a result or without a check.
    QString limitStateRefusal;
    // The footing the check's pages work out; none without a check.
    std::optional<WorkedFooting> workedFooting;
    // The project's settlements (SLE) and the settings they ran with, printed on a page after the
    // check's; none (both) until they have a result.
    const SettlementResult* settlements = nullptr;
    const SettlementSettings* settlementSettings = nullptr;
};

}  // namespace terval
