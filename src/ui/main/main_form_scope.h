#pragma once

#include "ui/main/main_form.h"

namespace terval {

// Gathers the changes of one operation, nested rules included, into one changed() at its end,
// followed by the focus request the rules left, if any.
class MainForm::ChangeScope {
  public:
    explicit ChangeScope(MainForm& form) : form_(form) { ++form_.changeDepth_; }
    ~ChangeScope() {
        if (--form_.changeDepth_ != 0) return;
        emit form_.changed();
        if (!form_.pendingFocus_) return;
        const Focus focus = *form_.pendingFocus_;
        form_.pendingFocus_.reset();
        if (focus.layer)
            emit form_.layerFocusRequested(focus.column, focus.row);
        else
            emit form_.focusRequested(focus.box);
    }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

  private:
    MainForm& form_;
};

}  // namespace terval
