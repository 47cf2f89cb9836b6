/*
 * Builds the Qt window for the calculation parameters and keeps it in step with a ParametersForm.
 * The constructor lays out labels, two combo boxes and read-only line edits at twip positions,
 * loads the form, then mirrorSetUp copies the form's lists, enabled groups and visible fields into
 * the widgets. A choice in either combo goes to the form, and mirrorTexts copies every field's
 * text back. ParametersWindowLauncher holds the window through a QPointer: it builds a new window
 * on the first show or after a close has deleted it, and otherwise asks the existing one to show
 * again.
 */
#include "ui/results/parameters_window.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "ui/results/center_form.h"

namespace terval {

namespace {

// The layout is drawn in twips. At 12 twips to the pixel, rather than the 15 of a 96-dpi screen,
// the boxes are wide enough for a factor such as 271,760 in today's fonts, and the whole window
// still fits a 1024 x 768 screen.
int px12(int twips) { return (twips + 6) / 12; }
// Each coordinate is rounded on its own, so at(5040, 1800, 855, 315) gives the rectangle 420, 150,
// 71, 26 in pixels.
QRect at(int x, int y, int w, int h) { return QRect(px12(x), px12(y), px12(w), px12(h)); }

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Indexed by the ParamField value, so the order must follow the enum; the 23 entries fill
// kParamFieldCount.
const char* const kFieldNames[kParamFieldCount] = {
    "TextQ",  "TextNC", "TextNQ", "TextNY", "TextSC", "TextSQ", "TextSY",   "TextDC",
    "TextDQ", "TextDY", "TextIC", "TextIQ", "TextIY", "TextBC", "TextBQ",   "TextBY",
    "TextGC", "TextGQ", "TextGY", "TextC",  "TextFI", "TextY",  "TextQamm",
};

// x, y and width place the group frame inside the "PARAMETRI ADIMENSIONALI" frame, all in twips;
// build gives every group the same height of 975. fieldX is the x of both the label and the box of
// each field inside the group frame.
struct GroupLayout {
    FactorGroup group;
    const char* caption;
    int x, y, width;
    ParamField fields[3];
    int fieldX[3];
};

// build stores each frame at groups_[group], not in the order of this table, so each group must
// appear exactly once. mirrorSetUp dereferences every groups_ entry, and these 18 fields, the four
// soil rows and Qamm fill all 23 fields_ and labels_ slots.
const GroupLayout kGroups[kFactorGroupCount] = {
    {FactorGroup::BearingCapacity,
     "Fattori di capacità portante",
     120,
     360,
     3615,
     {ParamField::Nc, ParamField::Nq, ParamField::Ny},
     {240, 1560, 2880}},
    {FactorGroup::Shape,
     "Fattori di forma della fondazione",
     3960,
     360,
     3495,
     {ParamField::Sc, ParamField::Sq, ParamField::Sy},
     {120, 1440, 2760}},
    {FactorGroup::Depth,
     "Fattori di profondità del piano di posa",
     7680,
     360,
     3375,
     {ParamField::Dc, ParamField::Dq, ParamField::Dy},
     {120, 1320, 2640}},
    {FactorGroup::LoadInclination,
     "Fattori di inclinazione del carico",
     120,
     1560,
     3615,
     {ParamField::Ic, ParamField::Iq, ParamField::Iy},
     {240, 1560, 2880}},
    {FactorGroup::BaseTilt,
     "Fattori di inclinazione base fondazione",
     3960,
     1560,
     3495,
     {ParamField::Bc, ParamField::Bq, ParamField::By},
     {120, 1440, 2760}},
    {FactorGroup::GroundSlope,
     "Fattori di inclinazione del pendio",
     7680,
     1560,
     3375,
     {ParamField::Gc, ParamField::Gq, ParamField::Gy},
     {120, 1320, 2640}},
};

// y is the top of the field's box; its wrapped caption starts 60 twips higher and is 600 twips
// tall, so it stays centred on the 405-twip box.
struct SoilRow {
    ParamField field;
    int y;
};
const SoilRow kSoilRows[] = {
    {ParamField::Cohesion, 240},
    {ParamField::Phi, 840},
    {ParamField::Gamma, 1440},
    {ParamField::Overburden, 2040},
};

// Only the Active and Inactive groups are changed; the Disabled colours stay as the palette had
// them.
void colourText(QWidget* w, const QColor& colour, QPalette::ColorRole role) {
    QPalette p = w->palette();
    p.setColor(QPalette::Active, role, colour);
    p.setColor(QPalette::Inactive, role, colour);
    w->setPalette(p);
}

void bold(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

// A frame whose caption alone is blue: its contents keep the ordinary colours.
QGroupBox* blueFrame(const QString& caption, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    colourText(frame, kBlue, QPalette::WindowText);
    return frame;
}

// Only direct children are reset. In the factors frame these are the six group frames, whose own
// labels and boxes then inherit the plain colours from them.
void plainColours(QGroupBox* frame) {
    // Colours set one by one: a palette that sets none would inherit the frame's blue.
    const QPalette plain = QApplication::palette();
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QPalette p = child->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const auto role : {QPalette::WindowText, QPalette::Text}) {
                p.setColor(group, role, plain.color(group, role));
            }
        }
        child->setPalette(p);
    }
}

// The object name comes from kFieldNames, so every box is named after its window control.
QLineEdit* textBox(QWidget* parent, ParamField f, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(kFieldNames[static_cast<int>(f)]));
    // The program writes these; nothing reads them back.
    box->setReadOnly(true);
    box->setGeometry(place);
    return box;
}

}  // namespace

// build must run before form_.load and mirrorSetUp, because mirrorSetUp dereferences every combo,
// label, box and group pointer that build fills in.
ParametersWindow::ParametersWindow(const ProjectState& state, const QLocale& locale,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      state_(state),
      form_(locale) {
    setObjectName(QStringLiteral("FrmRISULTATI"));
    setWindowTitle(QString::fromLatin1(ParametersForm::kCaption));
    // Closing deletes the window, which turns the launcher's QPointer null, so the next show
    // builds and loads a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8);
    setFont(f);
    build();
    form_.load(state_);
    mirrorSetUp();
    // Opened maximised; restored, the frames laid out in twips (to 11655 x 7455) with their
    // margin.
    resize(px12(11655 + 480), px12(7455 + 480));
    setWindowState(Qt::WindowMaximized);
}

void ParametersWindow::build() {
    auto* heading = new QLabel(
        QStringLiteral(
            "SELEZIONARE UN VALORE PER IL LATO  MINORE E LA PROFONDITA' DELLA FONDAZIONE"),
        this);
    heading->setObjectName(QStringLiteral("Heading"));
    heading->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    bold(heading);
    colourText(heading, kBlue, QPalette::WindowText);
    heading->setGeometry(at(840, 960, 5010, 495));

    // The offset centres the label on a 26-pixel box: a 14-pixel label moves down (26 - 14) / 2 =
    // 6 pixels.
    const auto caption = [this](const char* text, int x, int y, const QColor& colour) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        colourText(label, colour, QPalette::WindowText);
        label->adjustSize();
        // Centred on the line of the box beside it.
        label->move(px12(x), px12(y) + (px12(315) - label->height()) / 2);
        return label;
    };
    caption("DIMENSIONE LATO B DELLA FONDAZIONE (cm)", 840, 1800, kBlue);
    comboB_ = new QComboBox(this);
    comboB_->setObjectName(QStringLiteral("ComboB"));
    comboB_->setGeometry(at(5040, 1800, 855, 315));
    caption("PROFONDITA' PIANO DI POSA FONDAZIONE (cm)", 840, 2520, kBlue);
    comboD_ = new QComboBox(this);
    comboD_->setObjectName(QStringLiteral("ComboD"));
    comboD_->setGeometry(at(5040, 2520, 855, 315));

    // Making it bold widens the text, so it is sized again after bold; its vertical position stays
    // as the lambda set it.
    QLabel* qammCaption = caption("CAPACITA' PORTANTE AMMISSIBILE (t/mq)", 840, 3240, kRed);
    bold(qammCaption);
    qammCaption->adjustSize();
    labels_[static_cast<int>(ParamField::Qamm)] = qammCaption;
    QLineEdit* qamm = textBox(this, ParamField::Qamm, at(5040, 3240, 855, 285));
    bold(qamm);
    colourText(qamm, kRed, QPalette::Text);
    fields_[static_cast<int>(ParamField::Qamm)] = qamm;

    QGroupBox* soil = blueFrame(QStringLiteral("PARAMETRI GEOTECNICI"), this);
    soil->setGeometry(at(6600, 960, 4935, 2655));
    for (const SoilRow& row : kSoilRows) {
        auto* label = new QLabel(ParametersForm::fieldCaption(row.field), soil);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(at(240, row.y - 60, 3720, 600));
        labels_[static_cast<int>(row.field)] = label;
        fields_[static_cast<int>(row.field)] = textBox(soil, row.field, at(4080, row.y, 615, 405));
    }
    plainColours(soil);

    QGroupBox* factors = blueFrame(QStringLiteral("PARAMETRI ADIMENSIONALI"), this);
    factors->setGeometry(at(480, 4680, 11175, 2775));
    for (const GroupLayout& g : kGroups) {
        auto* frame = new QGroupBox(QString::fromUtf8(g.caption), factors);
        frame->setGeometry(at(g.x, g.y, g.width, 975));
        for (int i = 0; i < 3; ++i) {
            const ParamField f = g.fields[i];
            auto* label = new QLabel(ParametersForm::fieldCaption(f), frame);
            label->setGeometry(at(g.fieldX[i], 240, 615, 225));
            labels_[static_cast<int>(f)] = label;
            fields_[static_cast<int>(f)] = textBox(frame, f, at(g.fieldX[i], 480, 615, 285));
        }
        groups_[static_cast<int>(g.group)] = frame;
    }
    plainColours(factors);

    // activated is emitted for the user's choices, not for the setCurrentIndex calls in
    // mirrorSetUp, so reloading the lists never reaches the form.
    connect(comboB_, &QComboBox::activated, this, [this](int index) {
        form_.chooseWidth(index, state_);
        mirrorTexts();
    });
    connect(comboD_, &QComboBox::activated, this, [this](int index) {
        form_.chooseDepth(index, state_);
        mirrorTexts();
    });
}

void ParametersWindow::mirrorSetUp() {
    const ParametersSetUp& setUp = form_.setUp();
    labels_[static_cast<int>(ParamField::Cohesion)]->setText(setUp.cohesionCaption);
    comboB_->clear();
    comboB_->addItems(setUp.widthItems);
    // An index of -1 leaves the combo blank, which matches the form's chosen position of -1 after
    // load.
    comboB_->setCurrentIndex(-1);
    comboD_->clear();
    comboD_->addItems(setUp.depthItems);
    comboD_->setCurrentIndex(-1);
    // A disabled group's boxes keep their texts, because fill does not write them.
    for (int g = 0; g < kFactorGroupCount; ++g) groups_[g]->setEnabled(setUp.groupEnabled[g]);
    for (int f = 0; f < kParamFieldCount; ++f) {
        fields_[f]->setVisible(setUp.fieldVisible[f]);
        labels_[f]->setVisible(setUp.fieldVisible[f]);
    }
    mirrorTexts();
}

void ParametersWindow::mirrorTexts() {
    for (int f = 0; f < kParamFieldCount; ++f) {
        fields_[f]->setText(form_.text(static_cast<ParamField>(f)));
        // This shows the start of a text that is longer than its box.
        fields_[f]->setCursorPosition(0);
    }
}

// When the set-up changed, the form has reloaded with nothing chosen, so the lists, groups and
// visibility are mirrored again and the combos are cleared. Otherwise only the texts change and
// the combos keep their selection.
void ParametersWindow::showAgain() {
    const ParametersSetUp before = form_.setUp();
    form_.showAgain(state_);
    if (form_.setUp() != before) {
        mirrorSetUp();
    } else {
        mirrorTexts();
    }
}

void ParametersWindow::keyPressEvent(QKeyEvent* event) {
    if (!closedByEscape(this, event)) QWidget::keyPressEvent(event);
}

ParametersWindowLauncher::ParametersWindowLauncher(const ProjectState& state, const QLocale& locale)
    : state_(state), locale_(locale) {}

// The window is created without a parent, so the launcher deletes it itself. After the user has
// closed it, data() is null and deleting it does nothing.
ParametersWindowLauncher::~ParametersWindowLauncher() { delete window_.data(); }

void ParametersWindowLauncher::show() {
    if (window_) {
        // The existing window refreshes from the latest state, and raise and activateWindow then
        // bring it to the front.
        window_->showAgain();
    } else {
        window_ = new ParametersWindow(state_, locale_);
    }
    window_->showMaximized();
    window_->raise();
    window_->activateWindow();
}

// Because of WA_DeleteOnClose, closing also deletes the window and clears window_.
void ParametersWindowLauncher::close() {
    if (window_) window_->close();
}

}  // namespace terval
