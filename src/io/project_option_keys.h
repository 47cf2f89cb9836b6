#pragma once

#include <QString>
#include <vector>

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

// Whether the main keys or the window's extra keys include `key`.
bool isKnownOptionKey(const ProjectAccess& window, const QString& key);

// A key the program does not know that looks like one it does, and that one.
struct MisspeltKey {
    QString key;
    QString meant;
};
// Among `keys`, each different one the program does not know that differs from a known key only
// in the case of its letters or by a letter or two (added, dropped, changed or swapped), in the
// order they first appear.
std::vector<MisspeltKey> misspeltKeys(const ProjectAccess& window, const ProjectOptions& keys);

}  // namespace terval
