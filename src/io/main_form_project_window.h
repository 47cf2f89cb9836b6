/*
 * Adapts MainForm to the ProjectWindow interface by forwarding every call to the form. The file's
 * ProjectBox and LayerField values are translated into the form's own Box and LayerBox controls.
 * The form is held by reference and must outlive the adapter.
 */
#pragma once

#include "io/project_window.h"
#include "ui/main/main_form.h"

namespace terval {

// The main window's form as the project-file commands see it. Header-only, so that the io
// library itself stays below the window: whoever includes this links the form already.
class MainFormProjectWindow final : public ProjectWindow {
  public:
    explicit MainFormProjectWindow(MainForm& form) : form_(form) {}

    QString boxText(ProjectBox box) const override { return form_.text(boxOf(box)); }
    void setBoxText(ProjectBox box, const QString& text) override {
        form_.setText(boxOf(box), text);
    }
    // The drainage code lives in Text15, outside the ProjectBox mapping below.
    QString drainageText() const override { return form_.text(Box::Text15); }
    void setDrainageText(const QString& text) override { form_.setText(Box::Text15, text); }
    void setLayerText(LayerField field, int row, const QString& text) override {
        form_.setLayerText(columnOf(field), row, text);
    }
    // The form's layer-count text parsed as an integer; toInt yields 0 for empty or non-numeric
    // text.
    int shownLayerCount() const override { return form_.layerCountText().toInt(); }
    void chooseLayerCount(int count) override { form_.chooseLayerCount(count); }
    void selectCheck(CheckKind check) override { form_.clickCheck(check); }
    void setWindowCaption(const QString& caption) override { form_.setWindowCaption(caption); }

    const ProjectState& state() const override { return form_.state(); }
    UserPrompts& prompts() override { return form_.prompts(); }
    QLocale locale() const override { return form_.locale(); }

  private:
    // The form's numbering does not follow the file's order. The eccentricities and angles take
    // Text11 to Text14, while the vertical and horizontal loads, listed after them, take Text9 and
    // Text10. A new ProjectBox needs a case here, or it falls through to the client box.
    static Box boxOf(ProjectBox box) {
        switch (box) {
            case ProjectBox::Client:
                return Box::TxtCommittente;
            case ProjectBox::Site:
                return Box::TxtCantiere;
            case ProjectBox::Locality:
                return Box::TxtLocalita;
            case ProjectBox::WaterDepth:
                return Box::TxtFalda;
            case ProjectBox::WidthMin:
                return Box::Text1;
            case ProjectBox::WidthMax:
                return Box::Text2;
            case ProjectBox::WidthStep:
                return Box::Text3;
            case ProjectBox::Length:
                return Box::Text4;
            case ProjectBox::DepthMin:
                return Box::Text5;
            case ProjectBox::DepthMax:
                return Box::Text6;
            case ProjectBox::DepthStep:
                return Box::Text7;
            case ProjectBox::SafetyFactor:
                return Box::Text8;
            case ProjectBox::EccentricityB:
                return Box::Text11;
            case ProjectBox::EccentricityL:
                return Box::Text12;
            case ProjectBox::SlopeAngle:
                return Box::Text13;
            case ProjectBox::BaseTiltAngle:
                return Box::Text14;
            case ProjectBox::LoadVertical:
                return Box::Text9;
            case ProjectBox::LoadHorizontal:
                return Box::Text10;
        }
        // Reached only for a value outside the listed enumerators.
        return Box::TxtCommittente;
    }
    // Maps the four layer fields to the form's columns; as in boxOf, an unlisted value falls back
    // to the first column.
    static LayerBox columnOf(LayerField field) {
        switch (field) {
            case LayerField::Bottom:
                return LayerBox::TxtA;
            case LayerField::Cohesion:
                return LayerBox::TxtCoesione;
            case LayerField::Phi:
                return LayerBox::TxtPhi;
            case LayerField::Gamma:
                return LayerBox::TxtGamma;
        }
        return LayerBox::TxtA;
    }

    MainForm& form_;
};

}  // namespace terval
