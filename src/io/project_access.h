#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "common/user_prompts.h"
#include "io/project_options.h"
#include "model/method_code.h"
#include "model/option_selections.h"
#include "model/project_boxes.h"
#include "model/project_state.h"

namespace terval {

// What the project-file commands need of the project. Setting a text or a choice runs the
// project's entry rule for it when it really changes, exactly as a user's change would.
class ProjectAccess {
  public:
    virtual ~ProjectAccess() = default;

    virtual QString boxText(Box box) const = 0;
    virtual void setBoxText(Box box, const QString& text) = 0;
    virtual void setLayerText(LayerBox column, int row, const QString& text) = 0;
    // The layer count (0 while none is chosen); choosing one runs its rule.
    virtual int layerCount() const = 0;
    virtual void chooseLayerCount(int count) = 0;
    // Chooses the drained or undrained check; its rule runs if it was not chosen.
    virtual void setDrainage(Drainage drainage) = 0;
    // The window's caption names the project's file (no window: nothing to do).
    virtual void setWindowCaption(const QString& caption) = 0;

    // Changed since opened, saved or started; the file commands clear it.
    virtual bool isModified() const = 0;
    virtual void markUnmodified() = 0;
    // New after its own question (false when answered No), New without a question, and Exit's
    // own question (true to end).
    virtual bool newProject() = 0;
    virtual void clearProject() = 0;
    virtual bool exitRequested() = 0;

    // The options; choosing one runs its rule if it was not chosen.
    virtual MethodCode method() const = 0;
    virtual void setMethod(MethodCode method) = 0;
    virtual bool waterTablePresent() const = 0;
    virtual void setWaterTable(bool present) = 0;
    virtual LoadOption load() const = 0;
    virtual void setLoad(LoadOption load) = 0;

    // Further keys of the [terval] block (the limit-state check): written after the main keys,
    // in this order. A read file offers them all at once (its keys the main keys do not cover,
    // in file order), so that their order in the file does not matter; false when one of them
    // is refused, and keys they do not know are ignored.
    virtual ProjectOptions extraOptions() const { return {}; }
    virtual bool applyExtraOptions(const ProjectOptions& options) {
        (void)options;
        return true;
    }
    // Whether a key is one of those further keys, and the names they are written under.
    virtual bool isExtraOptionKey(const QString& key) const {
        (void)key;
        return false;
    }
    virtual QStringList extraOptionKeys() const { return {}; }

    // The lines of the block the program does not know (a later version's keys, other blocks),
    // kept with the project as its file held them and written back after the known keys.
    virtual QStringList keptOptionLines() const { return {}; }
    virtual void keepOptionLines(const QStringList& lines) { (void)lines; }

    // Before a file is read into it: the project as the program starts, so that what the file
    // holds is all there is.
    virtual void startAfresh() {}

    virtual const ProjectState& state() const = 0;
    virtual UserPrompts& prompts() = 0;
    virtual QLocale locale() const = 0;
};

}  // namespace terval
