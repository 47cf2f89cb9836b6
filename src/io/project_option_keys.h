#pragma once

#include "io/project_access.h"
#include "io/project_options.h"

// The keys of the [terval] block that the main window holds: method, water-table, load,
// test-number, day, month and year, then the window's extra keys.
namespace terval {

// The options as a save writes them.
ProjectOptions projectOptionsOf(const ProjectAccess& window);

// Applies the main keys in order as a user would click and type them, then offers the others to
// the window's extra keys at once. A key given twice counts once, the last one. False when a key
// had a value that cannot be read; the other keys are applied all the same, unknown keys ignored.
bool applyProjectOptions(ProjectAccess& window, const ProjectOptions& options);

}  // namespace terval
