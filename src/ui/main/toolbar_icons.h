#pragma once

#include <QIcon>
#include <QString>

namespace terval {

// The toolbar's icons, drawn here rather than taken from any icon set; by toolbar key
// ("Exit", "New", "Open", "Save", "Terzaghi").
QIcon toolbarIcon(const QString& key);

}  // namespace terval
