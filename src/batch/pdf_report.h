#pragma once

#include <QString>
#include <optional>
#include <ostream>

#include "model/project_state.h"

namespace terval {

class Project;

// Draws the printed report of the last sweep into a PDF file at `path`, with `scaleY` as the step
// of the graph's vertical axis when given. Returns the exit status of terval-batch.
int writePdfReport(const Project& project, const QString& path, const std::optional<QString>& scaleY,
                   std::ostream& err);

}  // namespace terval
