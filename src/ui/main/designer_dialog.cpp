/*
 * Edits the designer's data in five line edits, each seeded from the DesignerData passed to the
 * constructor. data() reads the boxes back, trimmed, whenever it is called. A browse button opens
 * a file chooser and writes the chosen image path into the logo box. The dialog neither loads nor
 * stores the data; the caller does both.
 */
#include "ui/main/designer_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace terval {

namespace {

// Every box gets the same minimum width, so the form column lines up; the object name is taken as
// Latin-1 text.
QLineEdit* box(const std::string& text, const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromStdString(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(360);
    return edit;
}

// Leading and trailing whitespace is removed, so a box holding only spaces yields an empty string.
std::string textOf(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

}  // namespace

DesignerDialog::DesignerDialog(const DesignerData& data, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmProgettista"));
    setWindowTitle(QStringLiteral("Dati del progettista"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        QString::fromUtf8("Stampati nello spazio riservato di ogni pagina del report; un campo "
                          "vuoto non è stampato."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* form = new QFormLayout;
    studio_ = box(data.studio, "TxtStudio", this);
    engineer_ = box(data.engineer, "TxtProgettista", this);
    registry_ = box(data.registry, "TxtAlbo", this);
    address_ = box(data.address, "TxtIndirizzo", this);
    logo_ = box(data.logoPath, "TxtLogo", this);
    auto* browse = new QPushButton(QStringLiteral("Sfoglia..."), this);
    browse->setObjectName(QStringLiteral("CmdLogo"));
    connect(browse, &QPushButton::clicked, this, &DesignerDialog::chooseLogo);
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(logo_);
    logoRow->addWidget(browse);
    form->addRow(QStringLiteral("Studio"), studio_);
    form->addRow(QStringLiteral("Progettista"), engineer_);
    form->addRow(QStringLiteral("Albo professionale e numero"), registry_);
    form->addRow(QStringLiteral("Indirizzo"), address_);
    form->addRow(QStringLiteral("Logo (immagine)"), logoRow);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The boxes are read on every call, with nothing cached. After Cancel it still returns what was
// typed, so the caller must check the dialog's result before using it.
DesignerData DesignerDialog::data() const {
    DesignerData data;
    data.studio = textOf(studio_);
    data.engineer = textOf(engineer_);
    data.registry = textOf(registry_);
    data.address = textOf(address_);
    data.logoPath = textOf(logo_);
    return data;
}

void DesignerDialog::chooseLogo() {
    // The chooser opens in the folder of the current logo path. With an empty box, the empty start
    // path leaves the choice of folder to QFileDialog.
    const QString start = logo_->text().isEmpty() ? QString() : QFileInfo(logo_->text()).path();
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Logo"), start,
                                     QStringLiteral("Immagini (*.png *.jpg *.jpeg *.bmp *.gif)"));
    // A cancelled chooser returns an empty path, which leaves the box as it was.
    if (!path.isEmpty()) logo_->setText(path);
}

}  // namespace terval
