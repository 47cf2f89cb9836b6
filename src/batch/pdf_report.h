#pragma once

#include <QString>
#include <optional>
#include <ostream>

#include "common/atomic_file.h"
#include "model/designer_data.h"
#include "model/project_state.h"

namespace terval {

class Project;

// The value of --scale-y that asks for the smallest readable step, its default.
inline constexpr const char* kAutoAxisStep = "auto";

// Draws the printed report of the last sweep into a PDF file at `path`, with `scaleY` as the step
// of the graph's vertical axis when given, signed by `designer`. Returns the exit status of
// terval-batch: done, with a warning on `err`, when the file is in place but its durability could
// not be confirmed.
int writePdfReport(const Project& project, const QString& path,
                   const std::optional<QString>& scaleY, const DesignerData& designer,
                   std::ostream& err, FileSteps& steps = systemFileSteps());

}  // namespace terval
