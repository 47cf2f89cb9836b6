#pragma once

#include <QImage>

#include "model/designer_data.h"
#include "project/project.h"
#include "report/report_inputs.h"

namespace terval {

// The texts the report prints, as the project's boxes hold them, the project's limit-state check
// and the designer who signs it. Kept with the wiring, so that neither the report nor the project
// depends on the other.
inline ReportInputs reportInputsOf(const Project& project, const DesignerData& designer = {}) {
    ReportInputs inputs;
    inputs.client = project.text(Box::Client);
    inputs.site = project.text(Box::Site);
    inputs.locality = project.text(Box::Locality);
    inputs.identity.designer = designer;
    // A logo that cannot be read leaves the box to the texts.
    if (!designer.logoPath.empty())
        inputs.identity.logo = QImage(QString::fromStdString(designer.logoPath));
    inputs.identity.date =
        reportDate(project.text(Box::Day), project.text(Box::Month), project.text(Box::Year));
    inputs.identity.testNumber = project.text(Box::TestNumber);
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
