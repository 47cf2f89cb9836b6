#include <QApplication>
#include <QLabel>

#include "common/titles.h"

// Stands in until the main window is wired.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Terval: la finestra principale non è ancora pronta."));
    label.setWindowTitle(QString::fromUtf8(terval::AppTitle));
    label.setMargin(24);
    label.show();
    return app.exec();
}
