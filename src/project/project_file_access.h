/*
 * ProjectFileAccess adapts a Project to the ProjectAccess interface that the project-file commands
 * use, and nearly every override forwards to the matching Project member. It holds only a
 * reference to the project and an optional caption callback, so the Project must outlive it. The
 * extra-option methods convert between the file's QString key/value options and the FileKey string
 * pairs the project reads and writes. extraOptions gathers the layer-strength keys first, then the
 * limit-state keys, then the settlement keys. applyExtraOptions hands the whole list to each of
 * the three appliers, and isExtraOptionKey and extraOptionKeys report which key names belong to
 * those three families.
 */
#pragma once

#include <functional>
#include <string>

#include "io/project_access.h"
#include "project/limit_state/file_keys.h"
#include "project/project.h"
#include "project/settlement/file_keys.h"

namespace terval {

// The project as the project-file commands see it: texts, options and the limit-state keys go
// straight to the project's setters (which run the entry rules). A window that shows the file's
// name hands in `onCaption`.
class ProjectFileAccess : public ProjectAccess {
  public:
    // With the default empty callback, setWindowCaption does nothing.
    explicit ProjectFileAccess(Project& project, std::function<void(const QString&)> onCaption = {})
        : project_(project), onCaption_(std::move(onCaption)) {}

    QString boxText(Box box) const override { return project_.text(box); }
    void setBoxText(Box box, const QString& text) override { project_.setText(box, text); }
    void setLayerText(LayerBox column, int row, const QString& text) override {
        project_.setLayerText(column, row, text);
    }
    // QString::toInt gives 0 for a text that is not a whole number, so an empty or mistyped count
    // reads as 0 layers.
    int layerCount() const override { return project_.layerCountText().toInt(); }
    void chooseLayerCount(int count) override { project_.chooseLayerCount(count); }
    void setDrainage(Drainage check) override { project_.setDrainage(check); }
    void setWindowCaption(const QString& caption) override {
        // Calling an empty std::function would throw, so an adapter built without a callback skips
        // the call.
        if (onCaption_) onCaption_(caption);
    }
    bool isModified() const override { return project_.isModified(); }
    void markUnmodified() override { project_.markUnmodified(); }
    bool newProject() override { return project_.newProject(); }
    void clearProject() override { project_.clearProject(); }
    bool exitRequested() override { return project_.exitRequested(); }

    MethodCode method() const override { return project_.method(); }
    void setMethod(MethodCode method) override { project_.setMethod(method); }
    bool waterTablePresent() const override { return project_.waterTablePresent(); }
    void setWaterTable(bool present) override { project_.setWaterTable(present); }
    LoadOption load() const override { return project_.load(); }
    void setLoad(LoadOption load) override { project_.setLoad(load); }

    // The limit-state check's inputs travel in the same block, after the main keys, and the
    // settlements' after them (none while they are the defaults, so older files stay as they were).
    ProjectOptions extraOptions() const override {
        ProjectOptions options;
        const ProjectState& state = project_.state();
        // The limit-state and settlement keys are moved onto the end of the layer-strength keys,
        // which fixes the order they are written in.
        std::vector<FileKey> keys = project_.layerStrengthFileKeys();
        for (FileKey& key : limitStateFileKeys(state.LimitState)) keys.push_back(std::move(key));
        for (FileKey& key : settlementFileKeys(state.Settlement, state.LayerCount))
            keys.push_back(std::move(key));
        // Each pair keeps its position, so the file gets the keys in the order gathered above.
        for (const FileKey& key : keys) {
            options.push_back(
                {QString::fromStdString(key.first), QString::fromStdString(key.second)});
        }
        return options;
    }
    bool applyExtraOptions(const ProjectOptions& options) override {
        // The options are not filtered here: every pair, whatever its key, reaches all three
        // appliers.
        std::vector<FileKey> keys;
        for (const ProjectOption& option : options)
            keys.emplace_back(option.key.toStdString(), option.value.toStdString());
        // Both read every key, so that a refusal in one still applies the other.
        const bool check = project_.applyLimitStateKeys(keys);
        const bool settlements = project_.applySettlementKeys(keys);
        // Three separate statements rather than one && chain, so a refusal by an earlier applier
        // cannot short-circuit the later ones; the result is true only when all three accept.
        const bool strength = project_.applyLayerStrengthKeys(keys);
        return check && settlements && strength;
    }

    bool isExtraOptionKey(const QString& key) const override {
        // A key belongs here when any one of the three families claims it.
        const std::string name = key.toStdString();
        return Project::isLayerStrengthKey(name) || isLimitStateFileKey(name) ||
               isSettlementFileKey(name);
    }
    QStringList extraOptionKeys() const override {
        // The layer-strength family contributes a single name, converted with its explicit length
        // because a string_view need not end in a null.
        const std::string_view strength = Project::layerStrengthKeyName();
        QStringList names{
            QString::fromUtf8(strength.data(), static_cast<qsizetype>(strength.size()))};
        for (const std::string_view name : limitStateFileKeyNames())
            names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        // The settlement names come as std::string, unlike the string_view names above.
        for (const std::string& name : settlementFileKeyNames())
            names << QString::fromStdString(name);
        return names;
    }
    QStringList keptOptionLines() const override { return project_.keptFileLines(); }
    void keepOptionLines(const QStringList& lines) override { project_.keepFileLines(lines); }
    void startAfresh() override { project_.startAfresh(); }

    const ProjectState& state() const override { return project_.state(); }
    UserPrompts& prompts() override { return project_.prompts(); }
    QLocale locale() const override { return project_.locale(); }

  private:
    Project& project_;
    std::function<void(const QString&)> onCaption_;
};

}  // namespace terval
