#pragma once

#include "project/project.h"
#include "report/report_inputs.h"

namespace terval {

// The texts the report prints, as the project's boxes hold them, and the project's limit-state
// check. Kept with the wiring, so that neither the report nor the project depends on the other.
inline ReportInputs reportInputsOf(const Project& project) {
    ReportInputs inputs;
    inputs.client = project.text(Box::Client);
    inputs.site = project.text(Box::Site);
    inputs.locality = project.text(Box::Locality);
    for (int row = 0; row < kMaxLayers; ++row) {
        inputs.layers[row] = {
            project.layerText(LayerBox::Top, row), project.layerText(LayerBox::Bottom, row),
            project.checkedLayerText(LayerBox::Cohesion, row),
            project.checkedLayerText(LayerBox::Phi, row), project.layerText(LayerBox::Gamma, row)};
    }
    inputs.locale = project.locale();
    inputs.limitState = project.limitStateResult();
    inputs.workedFooting = project.workedFooting();
    const char* refusal = project.limitStateRefusal();
    if (!inputs.limitState && refusal) inputs.limitStateRefusal = QString::fromUtf8(refusal);
    if (project.settlementResult() && project.settlementSettings()) {
        inputs.settlements = project.settlementResult();
        inputs.settlementSettings = project.settlementSettings();
    }
    return inputs;
}

}  // namespace terval
