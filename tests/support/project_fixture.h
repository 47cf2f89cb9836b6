#pragma once

#include <QString>

#include "project/project.h"

namespace terval::test {

// The strip of makeState(TerzaghiStrip, Drained) typed into a project and calculated: B 100 to
// 200 by 50, L 5000, D 50 to 100 by 50 cm, Fs 3, one layer c 1, φ 30°, γ 1.8. The point is the
// decimal separator of `project`'s locale. False when Calculate refused it.
inline bool calculateSandStrip(Project& project) {
    const struct {
        Box box;
        const char* text;
    } boxes[] = {{Box::WidthMin, "100"}, {Box::WidthMax, "200"},  {Box::WidthStep, "50"},
                 {Box::Length, "5000"},  {Box::DepthMin, "50"},   {Box::DepthMax, "100"},
                 {Box::DepthStep, "50"}, {Box::SafetyFactor, "3"}};
    for (const auto& b : boxes) project.setText(b.box, QString::fromLatin1(b.text));
    project.chooseLayerCount(1);
    // The last layer's bottom becomes "indefinito" whatever is typed.
    project.setLayerText(LayerBox::Bottom, 0, QStringLiteral("x"));
    project.setLayerText(LayerBox::Cohesion, 0, QStringLiteral("1"));
    project.setLayerText(LayerBox::Phi, 0, QStringLiteral("30"));
    project.setLayerText(LayerBox::Gamma, 0, QStringLiteral("1.8"));
    return project.calculate();
}

}  // namespace terval::test
