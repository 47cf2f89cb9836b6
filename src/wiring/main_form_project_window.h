/*
 * Adapts a MainForm to the ProjectWindow interface that the project-file commands call, forwarding
 * box, layer, check, method, water-table and load calls to the form. The logic of its own lies in
 * the extra-option pair: extraOptions writes the limit-state keys from the form's state, and
 * applyExtraOption hands the keys it recognises to the limit-state reader. The form must outlive
 * the adapter, which holds only a reference to it.
 */
#pragma once

#include <string>

#include "io/project_window.h"
#include "project/limit_state/file_keys.h"
#include "ui/main/main_form.h"

namespace terval {

// The main window's form as the project-file commands see it. It sits beside the form, above the
// io library it adapts to; header-only, so the form's library needs no link to io.
class MainFormProjectWindow : public ProjectWindow {
  public:
    explicit MainFormProjectWindow(MainForm& form) : form_(form) {}

    QString boxText(Box box) const override { return form_.text(box); }
    void setBoxText(Box box, const QString& text) override { form_.setText(box, text); }
    void setLayerText(LayerBox column, int row, const QString& text) override {
        form_.setLayerText(column, row, text);
    }
    // The count is read back from the text the form shows; text that is not a whole number gives 0
    // through QString::toInt.
    int shownLayerCount() const override { return form_.layerCountText().toInt(); }
    void chooseLayerCount(int count) override { form_.chooseLayerCount(count); }
    void selectCheck(CheckKind check) override { form_.clickCheck(check); }
    void setWindowCaption(const QString& caption) override { form_.setWindowCaption(caption); }
    bool isModified() const override { return form_.isModified(); }
    void markUnmodified() override { form_.markUnmodified(); }
    bool newProject() override { return form_.newProject(); }
    void clearProject() override { form_.clearProject(); }
    bool exitRequested() override { return form_.exitRequested(); }

    MethodCode method() const override { return form_.method(); }
    void clickMethod(MethodCode method) override { form_.clickMethod(method); }
    bool waterTablePresent() const override { return form_.waterTablePresent(); }
    void clickWaterTable(bool present) override { form_.clickWaterTable(present); }
    LoadOption load() const override { return form_.load(); }
    void clickLoad(LoadOption load) override { form_.clickLoad(load); }

    // The limit-state check's inputs travel in the same block, after the main window's keys.
    ProjectOptions extraOptions() const override {
        ProjectOptions options;
        for (const FileKey& key : limitStateFileKeys(form_.state().LimitState)) {
            options.push_back(
                {QString::fromStdString(key.first), QString::fromStdString(key.second)});
        }
        return options;
    }
    // Three outcomes: a key the limit-state key table does not name is Unknown, so the caller can
    // treat it as foreign; a named key whose value applyLimitStateFileKey rejects is Refused;
    // otherwise Applied. The value goes into the LimitState of form_.state().
    OptionOutcome applyExtraOption(const QString& key, const QString& value) override {
        const std::string name = key.toStdString();
        if (!isLimitStateFileKey(name)) return OptionOutcome::Unknown;
        return applyLimitStateFileKey(form_.state().LimitState, name, value.toStdString())
                   ? OptionOutcome::Applied
                   : OptionOutcome::Refused;
    }

    const ProjectState& state() const override { return form_.state(); }
    UserPrompts& prompts() override { return form_.prompts(); }
    QLocale locale() const override { return form_.locale(); }

  private:
    MainForm& form_;
};

}  // namespace terval
