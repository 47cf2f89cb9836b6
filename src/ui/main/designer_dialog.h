#pragma once

#include <QDialog>

#include "model/designer_data.h"

class QLineEdit;

namespace terval {

// "Dati del progettista": the studio, the engineer, the professional register and number, the
// address and a logo image, which every report page prints in its reserved box. The caller loads
// and keeps them (the user's settings).
class DesignerDialog : public QDialog {
    Q_OBJECT

  public:
    explicit DesignerDialog(const DesignerData& data, QWidget* parent = nullptr);
    // The data as the boxes hold them, blanks around each text taken away.
    DesignerData data() const;

  private:
    void chooseLogo();

    QLineEdit* studio_ = nullptr;
    QLineEdit* engineer_ = nullptr;
    QLineEdit* registry_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLineEdit* logo_ = nullptr;
};

}  // namespace terval
