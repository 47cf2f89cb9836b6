#pragma once

#include "project/project_file_access.h"
#include "ui/main/main_form.h"

namespace terval {

// The main window's project as the project-file commands see it, with the window's caption naming
// the file.
class MainFormProjectWindow : public ProjectFileAccess {
  public:
    explicit MainFormProjectWindow(MainForm& form)
        : ProjectFileAccess(form.project(),
                            [&form](const QString& caption) { form.setWindowCaption(caption); }) {}
};

}  // namespace terval
