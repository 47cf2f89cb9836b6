/*
 * Builds the about dialog once, in its constructor: the application title in bold at 1.4 times the
 * dialog font, the version line, a description that lists each method's option caption, and an OK
 * button that accepts the dialog. The method list is read from the shared methods table, so it
 * always matches the main window's options. The size is fixed from the size hint after every
 * widget is in place.
 */
#include "ui/main/about_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/titles.h"
#include "model/method_table.h"

namespace terval {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Informazioni su ") + QString::fromUtf8(kAppShortTitle));
    // Clears only the context-help flag and keeps the other window flags.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFont(QFont(QStringLiteral("Liberation Sans"), 9));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->setSpacing(8);

    auto* title = new QLabel(QString::fromUtf8(kAppTitle), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title is scaled from its own font, not set to a fixed size; with the 9 pt dialog font it
    // becomes 12.6 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);
    layout->addWidget(title);

    auto* version = new QLabel(QString::fromUtf8(kAppVersion), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    layout->addWidget(version);

    // The methods as the main window's options name them, from the one table of methods.
    QString methods;
    // There is one line per entry of kMethods, in the table's order, so a method added to the
    // table appears here with no change to this dialog.
    for (const MethodRow& m : kMethods)
        methods += QStringLiteral("\n  - ") + QString::fromUtf8(m.optionCaption);
    auto* credits = new QLabel(
        QString::fromUtf8("Calcolo della capacità portante ammissibile Qamm delle fondazioni "
                          "superficiali con i metodi:") +
            methods +
            QString::fromUtf8("\n\nVerifica agli stati limite ultimi e cedimenti (SLE).\n\n"
                              "Terval - programma per l'ingegneria geotecnica."),
        this);
    credits->setObjectName(QStringLiteral("lblDescription"));
    layout->addWidget(credits);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);

    // This runs after all widgets are added, so the fixed size fits the final content and the user
    // cannot resize the dialog.
    setFixedSize(sizeHint());
}

}  // namespace terval
