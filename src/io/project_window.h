#pragma once

#include <QLocale>
#include <QString>

#include "common/user_prompts.h"
#include "model/option_selections.h"
#include "model/project_boxes.h"
#include "model/project_state.h"

namespace terval {

// What the project-file commands need of the main window. Setting a text or a choice runs the
// window's rule for it when it really changes, exactly as a user's change would.
class ProjectWindow {
  public:
    virtual ~ProjectWindow() = default;

    virtual QString boxText(Box box) const = 0;
    virtual void setBoxText(Box box, const QString& text) = 0;
    virtual void setLayerText(LayerBox column, int row, const QString& text) = 0;
    // The count the layer-count list shows (0 while none is chosen); choosing one runs its Click.
    virtual int shownLayerCount() const = 0;
    virtual void chooseLayerCount(int count) = 0;
    // Selects the drained or undrained option; its Click runs if it was not selected.
    virtual void selectCheck(CheckKind check) = 0;
    virtual void setWindowCaption(const QString& caption) = 0;

    virtual const ProjectState& state() const = 0;
    virtual UserPrompts& prompts() = 0;
    virtual QLocale locale() const = 0;
};

}  // namespace terval
