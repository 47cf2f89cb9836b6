#pragma once

#include <QString>
#include <functional>

#include "io/project_access.h"
#include "io/recent_projects.h"

// The file commands of the main window over one project: New, Open, Save, Save As, Exit and the
// close box, the recent projects and the file the project came from.
namespace terval {

// The questions of a command whose project has unsaved changes, with Sì, No and Annulla. Each
// takes the place of the command's own question, so the user answers one, not two.
inline constexpr const char* kAskSaveBeforeNew =
    "Eventuali dati in memoria saranno cancellati. Salvare le modifiche al progetto?";
inline constexpr const char* kAskSaveBeforeExit =
    "I cambiamenti apportati al file non saranno registrati. Salvare le modifiche al progetto?";
inline constexpr const char* kAskSaveBeforeOpen =
    "Il progetto è stato modificato. Salvare le modifiche prima di aprire un altro file?";

class ProjectSession {
  public:
    // `recent` may be null: no list is kept.
    explicit ProjectSession(ProjectAccess& window, RecentProjects* recent = nullptr);

    // "Nuovo": unchanged project, the window's own question; changed, the save question.
    void newProject();
    // "Apri...": the save question if changed, then the dialog and the load.
    void open();
    // A recent project or the command line's file: the save question if changed, then the load.
    // A recent file that no longer exists gives the usual message and leaves the list.
    void openPath(const QString& path);
    // "Salva": to the project's own file; a project without one asks for it as Salva come does.
    // True when saved.
    bool save();
    // "Salva come...".
    void saveAs();
    // "Esci": unchanged project, it ends without a question; changed, the save question. True
    // when the program may end.
    bool exitRequested();
    // The close box: no question for an unchanged project, as before; changed, the save question.
    bool closeRequested();

    // The file the project was last opened from or saved to; empty for a new one.
    QString path() const { return path_; }

    // After the recent list changed, so that the menu shows it again.
    std::function<void()> onRecentChanged;

  private:
    // Sì saves (to the project's file, or through the save dialog for a new one) and goes on; No
    // goes on; Annulla, a cancelled dialog or a failed save stop the command. True to go on.
    bool settleChanges(const char* question);
    bool saveTo(const QString& path);
    bool load(const QString& path);
    void remember(const QString& path);

    ProjectAccess& window_;
    RecentProjects* recent_;
    QString path_;
};

}  // namespace terval
