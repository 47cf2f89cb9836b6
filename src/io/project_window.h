#pragma once

#include <QLocale>
#include <QString>

#include "common/user_prompts.h"
#include "io/project_options.h"
#include "model/method_code.h"
#include "model/option_selections.h"
#include "model/project_boxes.h"
#include "model/project_state.h"

namespace terval {

// How a key of the [terval] block was taken: applied, not ours (ignored, so that a newer file
// opens), or ours with a value that cannot be read (a failed field).
enum class OptionOutcome { Applied, Unknown, Refused };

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

    // Changed since opened, saved or started; the file commands clear it.
    virtual bool isModified() const = 0;
    virtual void markUnmodified() = 0;
    // New after its own question (false when answered No), New without a question, and Exit's
    // own question (true to end).
    virtual bool newProject() = 0;
    virtual void clearProject() = 0;
    virtual bool exitRequested() = 0;

    // The option groups of the window; clicking runs the option's Click if it was not selected.
    virtual MethodCode method() const = 0;
    virtual void clickMethod(MethodCode method) = 0;
    virtual bool waterTablePresent() const = 0;
    virtual void clickWaterTable(bool present) = 0;
    virtual LoadOption load() const = 0;
    virtual void clickLoad(LoadOption load) = 0;

    // Further keys of the [terval] block, held by other windows (the limit-state check): written
    // after the main window's keys, in this order, and offered each key the main window does not
    // know when a file is read.
    virtual ProjectOptions extraOptions() const { return {}; }
    virtual OptionOutcome applyExtraOption(const QString& key, const QString& value) {
        (void)key;
        (void)value;
        return OptionOutcome::Unknown;
    }

    virtual const ProjectState& state() const = 0;
    virtual UserPrompts& prompts() = 0;
    virtual QLocale locale() const = 0;
};

}  // namespace terval
