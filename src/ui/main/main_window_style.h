#pragma once

#include <QFont>
#include <QString>

namespace terval {

// The main window's look: a bold 8.25 pt sans serif, blue section captions, red values.
QFont mainWindowFont();
QFont layerHeaderFont();
QString mainWindowStyleSheet();
// A column header of the layer table with its unit on a line of its own.
QString layerHeaderText(const QString& caption);

}  // namespace terval
