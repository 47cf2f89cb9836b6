/*
 * Runs the file commands over one window. path_ holds the file last opened or saved. A successful
 * save or load sets path_, clears the window's modified mark and puts the file at the head of the
 * recent list. Commands that would drop changes first go through settleChanges, where Sì saves
 * before the command goes on.
 */
#include "io/project_session.h"

#include <QFileInfo>

#include "io/project_commands.h"

namespace terval {

ProjectSession::ProjectSession(ProjectAccess& window, RecentProjects* recent)
    : window_(window), recent_(recent) {}

bool ProjectSession::settleChanges(const char* question) {
    switch (window_.prompts().askYesNoCancel(QString::fromUtf8(question))) {
        case Answer::Yes: {
            // A new project has no path: Sì goes through the save dialog, and an empty name
            // (cancelled) stops the command.
            const QString target = path_.isEmpty() ? AskSaveFileName(window_.prompts()) : path_;
            return !target.isEmpty() && saveTo(target);
        }
        case Answer::No:
            return true;
        case Answer::Cancel:
            return false;
    }
    // An answer outside the three stops the command.
    return false;
}

bool ProjectSession::saveTo(const QString& path) {
    // On a failed save, path_, the modified mark and the recent list stay as they were.
    if (!SaveProject(window_, path)) return false;
    path_ = path;
    window_.markUnmodified();
    remember(path);
    return true;
}

bool ProjectSession::load(const QString& path) {
    // A file read only in part has left some of its fields in the window: saving that over the
    // project opened before, or over the file itself, would write a project nobody typed.
    if (!LoadProject(window_, path)) {
        path_.clear();
        return false;
    }
    path_ = path;
    window_.markUnmodified();
    remember(path);
    return true;
}

void ProjectSession::remember(const QString& path) {
    // With no list there is nothing to change, so the callback is not run.
    if (!recent_) return;
    recent_->add(path);
    if (onRecentChanged) onRecentChanged();
}

void ProjectSession::newProject() {
    // A changed project gets the save question in place of the window's own, then is cleared
    // without asking; an unchanged one asks the window's question, and No stops here.
    if (window_.isModified()) {
        if (!settleChanges(kAskSaveBeforeNew)) return;
        window_.clearProject();
    } else if (!window_.newProject()) {
        return;
    }
    path_.clear();
    window_.markUnmodified();
}

void ProjectSession::open() {
    if (window_.isModified() && !settleChanges(kAskSaveBeforeOpen)) return;
    const QString path = OpenProjectDialog(window_.prompts());
    if (!path.isEmpty()) load(path);
}

void ProjectSession::openPath(const QString& path) {
    if (window_.isModified() && !settleChanges(kAskSaveBeforeOpen)) return;
    // Checked before the load: an existing file that fails to load stays in the list, and only a
    // missing one leaves it.
    const bool gone = !QFileInfo::exists(path);
    if (load(path) || !gone || !recent_) return;
    recent_->remove(path);
    if (onRecentChanged) onRecentChanged();
}

bool ProjectSession::save() {
    const QString path = path_.isEmpty() ? AskSaveFileName(window_.prompts()) : path_;
    return !path.isEmpty() && saveTo(path);
}

void ProjectSession::saveAs() {
    const QString path = AskSaveFileName(window_.prompts());
    if (!path.isEmpty()) saveTo(path);
}

bool ProjectSession::exitRequested() {
    // Nothing would be lost: the question would only be in the way.
    return !window_.isModified() || settleChanges(kAskSaveBeforeExit);
}

bool ProjectSession::closeRequested() {
    // The same rule as exitRequested.
    return !window_.isModified() || settleChanges(kAskSaveBeforeExit);
}

}  // namespace terval
