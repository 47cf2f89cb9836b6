// The check window's sliding choices: δd's rule with k, each layer's φ'cv,k, and water or air at
// the interface.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "ui/results/limit_state_window.h"

namespace terval {

// The group has two rows: the rule buttons, the k box and the interface choice, then one angle box
// per possible layer.
QGroupBox* LimitStateWindow::buildSliding() {
    auto* group = new QGroupBox(QStringLiteral("Scorrimento"), this);
    group->setObjectName(QStringLiteral("FrameScorrimento"));
    auto* column = new QVBoxLayout(group);

    auto* rule = new QHBoxLayout;
    friction_ = new QButtonGroup(group);
    const struct {
        BaseFriction friction;
        const char* caption;
    } rules[] = {{BaseFriction::Peak, "δ = φ'd"},
                 {BaseFriction::CriticalState, "δ = φ'cv,d"},
                 {BaseFriction::Fraction, "δ = k φ'd"}};
    for (const auto& r : rules) {
        auto* button = new QRadioButton(QString::fromUtf8(r.caption), group);
        // The button ids are the BaseFriction values, so idClicked casts the id back and
        // refillSliding finds the button of the stored rule.
        friction_->addButton(button, static_cast<int>(r.friction));
        rule->addWidget(button);
    }
    // The k box sits beside the rules; refillSliding enables it only when the form says k is
    // editable.
    rule->addWidget(new QLabel(QStringLiteral("k ="), group));
    fraction_ = new QLineEdit(group);
    fraction_->setObjectName(QStringLiteral("TxtK"));
    fraction_->setFixedWidth(60);
    rule->addWidget(fraction_);
    rule->addSpacing(20);
    interfaceWater_ = new QCheckBox(QString::fromUtf8("acqua o aria all'interfaccia"), group);
    interfaceWater_->setObjectName(QStringLiteral("ChkAcquaInterfaccia"));
    rule->addWidget(interfaceWater_);
    rule->addStretch(1);
    column->addLayout(rule);

    auto* angles = new QHBoxLayout;
    angles->addWidget(new QLabel(QString::fromUtf8("φ'cv,k (gradi), strato:"), group));
    // Every possible layer gets its box here; refillSliding shows only the layers in use.
    for (int i = 0; i < kMaxLayers; ++i) {
        // Captions number the layers from 1 while the form's layer index starts at 0.
        angleCaptions_[i] = new QLabel(QString::number(i + 1), group);
        criticalAngles_[i] = new QLineEdit(group);
        criticalAngles_[i]->setObjectName(QStringLiteral("TxtPhiCv%1").arg(i + 1));
        criticalAngles_[i]->setFixedWidth(44);
        angles->addWidget(angleCaptions_[i]);
        angles->addWidget(criticalAngles_[i]);
        // textEdited reaches the form only for the user's typing, not for the text mirror sets
        // during a refill.
        connect(criticalAngles_[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { form_.typeCriticalAngle(i, text); });
        connect(criticalAngles_[i], &QLineEdit::editingFinished, this,
                [this, i] { form_.leaveCriticalAngle(i); });
    }
    angles->addStretch(1);
    column->addLayout(angles);

    // Connected once every rule button is in the group.
    connect(friction_, &QButtonGroup::idClicked, this,
            [this](int id) { form_.chooseBaseFriction(static_cast<BaseFriction>(id)); });
    connect(fraction_, &QLineEdit::textEdited, this,
            [this](const QString& text) { form_.typeFrictionFraction(text); });
    connect(fraction_, &QLineEdit::editingFinished, this,
            [this] { form_.leaveFrictionFraction(); });
    // clicked fires only on the user's action, not on setChecked, so the refill's own setting is
    // not sent back as a choice.
    connect(interfaceWater_, &QCheckBox::clicked, this,
            [this](bool checked) { form_.chooseInterfaceWater(checked); });
    return group;
}

void LimitStateWindow::refillSliding() {
    const bool check = form_.combination().has_value();
    // The rule buttons work only with a combination; the stored rule is checked in any case.
    for (QAbstractButton* b : friction_->buttons()) b->setEnabled(check);
    friction_->button(static_cast<int>(form_.baseFriction()))->setChecked(true);
    mirror(fraction_, form_.frictionFractionText());
    // k is enabled as the form decides: with a combination and the δ = k φ'd rule.
    fraction_->setEnabled(form_.frictionFractionEditable());
    for (int i = 0; i < kMaxLayers; ++i) {
        // The form clamps layerCount to 1..kMaxLayers, so at least the first layer's box is shown.
        const bool inUse = i < form_.layerCount();
        // Hidden layers' texts are still mirrored, so they are current when the layer count grows.
        mirror(criticalAngles_[i], form_.criticalAngleText(i));
        // The angles are enabled together, as the form decides: with a combination and the δ =
        // φ'cv,d rule.
        criticalAngles_[i]->setEnabled(form_.criticalAnglesEditable());
        criticalAngles_[i]->setVisible(inUse);
        angleCaptions_[i]->setVisible(inUse);
    }
    const QSignalBlocker block(interfaceWater_);
    interfaceWater_->setEnabled(check);
    interfaceWater_->setChecked(form_.interfaceWater());
}

}  // namespace terval
