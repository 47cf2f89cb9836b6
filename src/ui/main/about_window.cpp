#include "ui/main/about_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/titles.h"

namespace terval {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Informazioni su ") + QString::fromUtf8(kAppShortTitle));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFont(QFont(QStringLiteral("Liberation Sans"), 9));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->setSpacing(8);

    auto* title = new QLabel(QString::fromUtf8(kAppTitle), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);
    layout->addWidget(title);

    auto* version = new QLabel(QStringLiteral("Versione 1.0"), this);
    layout->addWidget(version);

    auto* credits = new QLabel(
        QString::fromUtf8("Calcolo della capacità portante ammissibile Qamm delle fondazioni "
                          "superficiali\ncon i metodi di Terzaghi, Meyerhof, Brinch Hansen e "
                          "Vesic.\n\nTerval - programma per l'ingegneria geotecnica."),
        this);
    credits->setObjectName(QStringLiteral("lblDescription"));
    layout->addWidget(credits);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);

    setFixedSize(sizeHint());
}

}  // namespace terval
