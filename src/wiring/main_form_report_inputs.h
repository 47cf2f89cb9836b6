#pragma once

#include "report/report_inputs.h"
#include "ui/main/main_form.h"

namespace terval {

// The texts the report prints, as the main window's boxes hold them. Kept with the wiring, so that
// neither the report nor the main window depends on the other.
inline ReportInputs ReportInputsOf(const MainForm& form) {
    ReportInputs inputs;
    inputs.client = form.text(Box::TxtCommittente);
    inputs.site = form.text(Box::TxtCantiere);
    inputs.locality = form.text(Box::TxtLocalita);
    for (int row = 0; row < kMaxLayers; ++row) {
        inputs.layers[row] = {
            form.layerText(LayerBox::TxtDa, row), form.layerText(LayerBox::TxtA, row),
            form.layerText(LayerBox::TxtCoesione, row), form.layerText(LayerBox::TxtPhi, row),
            form.layerText(LayerBox::TxtGamma, row)};
    }
    inputs.locale = form.locale();
    return inputs;
}

}  // namespace terval
