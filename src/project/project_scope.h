#pragma once

#include "project/project.h"

namespace terval {

// Gathers the changes of one operation, nested rules included, into one changed() at its end,
// followed by the focus request the rules left, if any.
class Project::ChangeScope {
  public:
    explicit ChangeScope(Project& project) : project_(project) { ++project_.changeDepth_; }
    ~ChangeScope() {
        if (--project_.changeDepth_ != 0) return;
        emit project_.changed();
        if (!project_.pendingFocus_) return;
        const Focus focus = *project_.pendingFocus_;
        project_.pendingFocus_.reset();
        if (focus.layerCount)
            emit project_.layerCountFocusRequested();
        else if (focus.layer)
            emit project_.layerFocusRequested(focus.column, focus.row);
        else
            emit project_.focusRequested(focus.box);
    }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

  private:
    Project& project_;
};

}  // namespace terval
