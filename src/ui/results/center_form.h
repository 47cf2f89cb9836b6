#pragma once

class QWidget;

namespace terval {

// Centres a top-level window on the available area of its screen, frame included.
void CenterForm(QWidget* window);

}  // namespace terval
