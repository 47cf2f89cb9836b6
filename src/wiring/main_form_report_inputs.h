#pragma once

#include "report/report_inputs.h"
#include "ui/main/main_form.h"

namespace terval {

// The texts the report prints, as the main window's boxes hold them. Kept with the wiring, so that
// neither the report nor the main window depends on the other.
inline ReportInputs reportInputsOf(const MainForm& form) {
    ReportInputs inputs;
    inputs.client = form.text(Box::Client);
    inputs.site = form.text(Box::Site);
    inputs.locality = form.text(Box::Locality);
    for (int row = 0; row < kMaxLayers; ++row) {
        inputs.layers[row] = {
            form.layerText(LayerBox::Top, row), form.layerText(LayerBox::Bottom, row),
            form.layerText(LayerBox::Cohesion, row), form.layerText(LayerBox::Phi, row),
            form.layerText(LayerBox::Gamma, row)};
    }
    inputs.locale = form.locale();
    return inputs;
}

}  // namespace terval
