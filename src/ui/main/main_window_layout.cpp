// The sections of the main window, at the places of the older layout.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolBar>

#include "model/method_table.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_internal.h"
#include "ui/main/main_window_style.h"
#include "ui/main/toolbar_icons.h"

namespace terval {

using namespace main_window;

// --- Construction ------------------------------------------------------------------------------

QGroupBox* MainWindow::addFrame(QWidget* parent, Control control, const char* name, int left,
                                int top, int width, int height) {
    // addFrame takes its place in twips and converts it with px, whereas the widgets inside frames
    // are placed in pixels. The frame is registered in controls_, so refresh sets its title and
    // its enabled and visible state from the form.
    auto* frame = new QGroupBox(form_.caption(control), parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(px(left), px(top), px(width), px(height));
    controls_[index(control)] = frame;
    return frame;
}

// Labels are left-aligned and vertically centred in a pixel rect; callers whose labels must follow
// the form register them in controls_ themselves.
QLabel* MainWindow::addLabel(QWidget* parent, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Each box is registered in boxEdits_ under its Box value and tagged with kBoxProperty, which
// eventFilter reads to report which box the focus left.
QLineEdit* MainWindow::addBox(QWidget* parent, Box box, const char* name, QRect place, bool red) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place);
    // Red text is set for the active and inactive groups only, so a disabled box keeps the
    // palette's disabled colour.
    if (red) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Active, QPalette::Text, Qt::red);
        palette.setColor(QPalette::Inactive, QPalette::Text, Qt::red);
        edit->setPalette(palette);
    }
    edit->setProperty(kBoxProperty, index(box));
    boxEdits_[index(box)] = edit;
    // textEdited fires only on the user's edits, not on refresh's setText, so mirroring the form
    // never feeds back into it.
    connect(edit, &QLineEdit::textEdited, this,
            [this, box](const QString& text) { form_.setText(box, text); });
    watchFocus(edit);
    return edit;
}

QRadioButton* MainWindow::addOption(QWidget* parent, QLabel* caption, QPoint place,
                                    const char* name) {
    auto* option = new QRadioButton(parent);
    option->setObjectName(QString::fromLatin1(name));
    // The button is only the round mark, 18 by 20 pixels; its caption is the separate label placed
    // before it.
    option->setGeometry(place.x(), place.y(), 18, 20);
    // A click on the caption label selects its option, as users expect.
    caption->setProperty(kOptionProperty, QVariant::fromValue<QObject*>(option));
    // The label's mouse releases reach MainWindow::eventFilter, which clicks the option.
    caption->installEventFilter(this);
    return option;
}

// The filter turns the box's FocusOut into focusLost or layerFocusLost.
void MainWindow::watchFocus(QLineEdit* edit) { edit->installEventFilter(this); }

void MainWindow::buildMenus() {
    // The menu bar keeps the application font rather than the window font set in the constructor.
    menuBar()->setFont(QApplication::font());
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu_ = file;
    file->setObjectName(QStringLiteral("mnuFile"));
    // Each item runs its command through runCommand, as the toolbar does, so menu and buttons
    // share one path.
    const auto item = [this](QMenu* menu, const char* text, const char* name, Command command) {
        QAction* action = menu->addAction(u(text));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        return action;
    };
    // New, Open and Save use the platform's standard keys; Save As has an explicit Ctrl+Shift+S.
    item(file, "&Nuovo", "mnuFNew", Command::New)->setShortcut(QKeySequence(QKeySequence::New));
    item(file, "&Apri...", "mnuFOpen", Command::Open)
        ->setShortcut(QKeySequence(QKeySequence::Open));
    item(file, "&Salva", "mnuFSave", Command::Save)->setShortcut(QKeySequence(QKeySequence::Save));
    item(file, "Salva &come...", "mnuFSaveAs", Command::SaveAs)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // recentPlace_ marks where setRecentProjects inserts the recent items, after Save As and
    // before this separator and Exit.
    recentPlace_ = file->addSeparator();
    // Shift+F4 as ever, and the desktop's usual Ctrl+Q.
    item(file, "&Esci", "mnuFExit", Command::Exit)
        ->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    file->addSeparator();
    // The designer item calls its callback directly rather than through runCommand, and does
    // nothing while it is unset.
    QAction* designer = file->addAction(QStringLiteral("Dati del &progettista..."));
    designer->setObjectName(QStringLiteral("mnuFProgettista"));
    connect(designer, &QAction::triggered, this, [this] {
        if (onDesignerData) onDesignerData();
    });
    item(file, "&Informazioni su...", "mnuFileInfo", Command::About);
    // The three calculation items differ only in which window follows the table in runCommand.
    QMenu* calculation = menuBar()->addMenu(QStringLiteral("&Esegui il calcolo"));
    calculation->setObjectName(QStringLiteral("mnuCalcolo"));
    item(calculation, "&Calcola con il metodo scelto", "mnuTerzaghi", Command::Calculate);
    item(calculation, "&Verifica agli stati limite ultimi", "mnuSlu", Command::LimitState);
    item(calculation, "Ce&dimenti (SLE)", "mnuSle", Command::Settlements);
}

void MainWindow::buildToolBar(QWidget* client) {
    toolBar_ = new QToolBar(client);
    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
    // The toolbar is a child of the client at a fixed place, not in a toolbar area of the main
    // window, so it cannot be moved or floated.
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(20, 20));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // It spans the client's width and is px(480) - 2 = 30 pixels high, above the first frames,
    // which start at 480 twips.
    toolBar_->setGeometry(0, 0, client->width(), px(480) - 2);
    const struct {
        const char* key;
        const char* text;
    } buttons[] = {{"Exit", "Esci"},
                   {"New", "Nuovo"},
                   {"Open", "Apri"},
                   {"Save", "Salva"},
                   {"Terzaghi", "Calcola"}};
    // Each action keeps its key as data and "tb" plus the key as its object name; a click passes
    // the key to toolbarButtonClicked, which maps it to a command.
    for (const auto& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* action = toolBar_->addAction(toolbarIcon(key), QString::fromLatin1(b.text));
        action->setObjectName(QStringLiteral("tb") + key);
        action->setData(key);
        connect(action, &QAction::triggered, this, [this, key] { toolbarButtonClicked(key); });
    }
}

void MainWindow::buildSiteSection(QWidget* client) {
    QGroupBox* frame = addFrame(client, Control::GroupSiteData, "Frame1", 120, 480, 5415, 1815);
    const struct {
        Box box;
        const char* caption;
        const char* name;
    } rows[] = {{Box::Client, "Committente", "TxtCommittente"},
                {Box::Site, "Cantiere", "TxtCantiere"},
                {Box::Locality, "Località", "TxtLocalità"}};
    // Rows are 24 pixels apart, at 20, 44 and 68, leaving 94 for the test and date row.
    int y = 20;
    for (const auto& r : rows) {
        QLabel* label = addLabel(frame, u(r.caption), QRect(10, y, 80, 20));
        QFont italic = label->font();
        italic.setItalic(true);
        label->setFont(italic);
        // The object name is set again through u, the same path the captions take, because
        // TxtLocalità holds a letter outside ASCII.
        addBox(frame, r.box, r.name, QRect(92, y, 258, 20), false)->setObjectName(u(r.name));
        y += 24;
    }
    addLabel(frame, u("Verifica n°"), QRect(10, 94, 80, 20));
    // A list's items come from MainForm::listItems; only activated, a user's choice, reaches the
    // form, so refresh's setCurrentIndex is not echoed back.
    const auto list = [this, frame](Box box, const char* name, QRect place, bool editable) {
        auto* combo = new QComboBox(frame);
        combo->setObjectName(QString::fromLatin1(name));
        combo->setGeometry(place);
        combo->setEditable(editable);
        combo->addItems(MainForm::listItems(box));
        connect(combo, &QComboBox::activated, this,
                [this, combo, box](int i) { form_.setText(box, combo->itemText(i)); });
        // An editable list also hands over what is typed in its line edit, as a box does; its
        // focus is not watched.
        if (editable) {
            connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                    [this, box](const QString& text) { form_.setText(box, text); });
        }
        return combo;
    };
    // Only the test number is editable; day and month are fixed lists, and the year is a plain
    // box.
    comboTest_ = list(Box::TestNumber, "Combo", QRect(92, 94, 50, 20), true);
    addLabel(frame, QStringLiteral("Data"), QRect(162, 94, 34, 20));
    comboDay_ = list(Box::Day, "ComboGiorno", QRect(198, 94, 46, 20), false);
    comboDay_->setToolTip(QStringLiteral("giorno"));
    comboMonth_ = list(Box::Month, "ComboMese", QRect(248, 94, 46, 20), false);
    comboMonth_->setToolTip(QStringLiteral("mese"));
    addBox(frame, Box::Year, "TxtData", QRect(298, 94, 52, 20), false)
        ->setToolTip(QStringLiteral("anno"));
}

void MainWindow::buildMethodSection(QWidget* client) {
    QGroupBox* frame = addFrame(client, Control::GroupMethod, "Frame2", 120, 2280, 5415, 1575);
    methodGroup_ = new QButtonGroup(this);
    // Two to a row, in the order of the method table; four rows fill the frame's height.
    for (size_t i = 0; i < kMethods.size(); ++i) {
        const MethodRow& m = kMethods[i];
        // Example: the fourth method, i = 3, goes to x 188 and y 19 + 21 = 40, with its option at
        // x 334.
        const int x = i % 2 == 0 ? 10 : 188;
        const int y = 19 + 21 * static_cast<int>(i / 2);
        QLabel* label = addLabel(frame, u(m.optionCaption), QRect(x, y, 140, 20));
        QRadioButton* option = addOption(frame, label, QPoint(x + 146, y), m.optionObject);
        // The button id is the method code, which refresh and methodOption use to find the option
        // again.
        methodGroup_->addButton(option, static_cast<int>(m.code));
    }
    // idClicked comes from a user's click, including the one eventFilter makes for a caption, and
    // not from refresh's setChecked.
    connect(methodGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { form_.clickMethod(static_cast<MethodCode>(id)); });
}

void MainWindow::buildWaterSection(QWidget* client) {
    QGroupBox* frame = addFrame(client, Control::GroupWaterTable, "Frame3", 120, 3840, 5415, 975);
    waterGroup_ = new QButtonGroup(this);
    QLabel* absent = addLabel(frame, QStringLiteral("Assente"), QRect(12, 28, 54, 20));
    // Id 0 is absent and 1 present, the mapping refresh uses for waterTablePresent.
    waterGroup_->addButton(addOption(frame, absent, QPoint(68, 28), "Option1"), 0);
    QLabel* present = addLabel(frame, QStringLiteral("Presente"), QRect(102, 28, 58, 20));
    waterGroup_->addButton(addOption(frame, present, QPoint(162, 28), "Option2"), 1);
    connect(waterGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { form_.clickWaterTable(id == 1); });
    QLabel* depth =
        addLabel(frame, form_.caption(Control::WaterDepthLabel), QRect(194, 28, 112, 20));
    depth->setObjectName(QStringLiteral("Label7"));
    // The depth label and box are registered as controls, so the form decides whether they are
    // enabled and shown, and supplies the label's caption.
    controls_[index(Control::WaterDepthLabel)] = depth;
    controls_[index(Control::WaterDepth)] =
        addBox(frame, Box::WaterDepth, "TxtFalda", QRect(306, 28, 46, 20), true);
}

void MainWindow::buildSoilSection(QWidget* client) {
    QGroupBox* frame = addFrame(client, Control::GroupSoil, "Frame4", 5640, 480, 6135, 4335);
    checkGroup_ = new QButtonGroup(this);
    QLabel* drained =
        addLabel(frame, QStringLiteral("Verifica in condizioni drenate (tensioni efficaci)"),
                 QRect(10, 18, 330, 18));
    // Id 0 is drained and 1 undrained, matching refresh and the click handler below.
    checkGroup_->addButton(addOption(frame, drained, QPoint(344, 17), "OptDrenate"), 0);
    QLabel* undrained =
        addLabel(frame, QStringLiteral("Verifica in condizioni non drenate (tensioni totali)"),
                 QRect(10, 37, 330, 18));
    checkGroup_->addButton(addOption(frame, undrained, QPoint(344, 36), "OptNonDrenate"), 1);
    connect(checkGroup_, &QButtonGroup::idClicked, this, [this](int id) {
        form_.clickCheck(id == 0 ? Drainage::Drained : Drainage::Undrained);
    });

    addLabel(frame, QStringLiteral("NUMERO DI STRATI"), QRect(10, 56, 118, 20));
    combo4_ = new QComboBox(frame);
    combo4_->setObjectName(QStringLiteral("Combo4"));
    combo4_->setGeometry(130, 56, 50, 20);
    combo4_->addItems(MainForm::layerCountItems());
    // The chosen item's text goes to the form; refresh sets the index back from layerCountText.
    connect(combo4_, &QComboBox::activated, this,
            [this](int i) { form_.chooseLayerCountText(combo4_->itemText(i)); });

    // Columns of the layer table: number, then the boxes in LayerBox's order (from, to, c',
    // phi', unit weight, cu), placed number, from, to, c', phi', cu, unit weight.
    struct Column {
        int left;
        int width;
        Control header;
        const char* headerName;
        const char* boxName;
    };
    const Column number{6, 26, Control::LayerNumberHeader, "Label13", nullptr};
    // Entries are indexed by LayerBox value, so columns[c] matches layerEdits_[c] and the form's
    // columns; the left positions put unit weight at 339, after cu at 271, so the screen order
    // differs from the index order.
    const Column columns[kLayerBoxCount] = {
        {33, 44, Control::TopHeader, "Label14", "TxtDa"},
        {79, 54, Control::BottomHeader, "Label15", "TxtA"},
        {135, 66, Control::CohesionHeader, "Label16", "TxtCoesione"},
        {203, 66, Control::PhiHeader, "Label17", "TxtPhi"},
        {339, 64, Control::GammaHeader, "Label18", "TxtGamma"},
        {271, 66, Control::UndrainedCohesionHeader, "Label19", "TxtCu"},
    };
    // Headers are word-wrapped, 39 pixels tall and bottom-aligned above the first row; refresh
    // tells them from other labels by the word wrap and passes their captions through
    // layerHeaderText again.
    const auto addHeader = [this, frame](const Column& c, int left, int width) {
        auto* header = new QLabel(layerHeaderText(form_.caption(c.header)), frame);
        header->setObjectName(QLatin1String(c.headerName));
        header->setGeometry(left, 74, width, 39);
        header->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        header->setWordWrap(true);
        header->setFont(layerHeaderFont());
        controls_[index(c.header)] = header;
    };
    // The number header is wider than its column: 34 pixels from x 1, against 26 from x 6 for the
    // row numbers.
    addHeader(number, 1, 34);
    for (const Column& c : columns) addHeader(c, c.left, c.width);
    for (int row = 0; row < kMaxLayers; ++row) {
        // Rows are 17 pixels apart, the first at 114, just under the headers' bottom at 74 + 39 =
        // 113; row 2 sits at 148.
        const int y = 114 + 17 * row;
        auto* label = new QLabel(QString::number(row + 1), frame);
        label->setObjectName(QStringLiteral("LblStr_%1").arg(row));
        label->setGeometry(number.left, y, number.width, 16);
        label->setAlignment(Qt::AlignCenter);
        rowLabels_[row] = label;
        for (int c = 0; c < kLayerBoxCount; ++c) {
            const auto column = static_cast<LayerBox>(c);
            auto* edit = new QLineEdit(frame);
            // A cell's name is its column's name and its row, as TxtDa_0 for the first row's first
            // column.
            edit->setObjectName(
                QStringLiteral("%1_%2").arg(QLatin1String(columns[c].boxName)).arg(row));
            edit->setGeometry(columns[c].left, y, columns[c].width, 16);
            // The column and row properties let eventFilter report which cell lost the focus.
            edit->setProperty(kLayerColumnProperty, c);
            edit->setProperty(kLayerRowProperty, row);
            layerEdits_[c][row] = edit;
            // The Top column gets no textEdited connection and no focus filter, so typing in it
            // never reaches the form; it starts disabled, and refresh then sets its text and
            // enabled state from the form.
            if (column == LayerBox::Top) {
                edit->setEnabled(false);
                continue;
            }
            connect(edit, &QLineEdit::textEdited, this, [this, column, row](const QString& text) {
                form_.setLayerText(column, row, text);
            });
            watchFocus(edit);
        }
    }
    // The drainage code travels with the project; it is never shown.
    addBox(frame, Box::DrainageCode, "Text15", QRect(0, 0, 10, 10), false)->hide();
}

void MainWindow::buildBottomBand(QWidget* client) {
    QGroupBox* band =
        addFrame(client, Control::GroupFootingAndLoad, "Frame5", 120, 4800, 11655, 3135);
    // rangeRows walks the boxes and reads the caption and name lists in step, so each list needs
    // at least as many entries as there are boxes. Rows are 23 pixels apart, and each box starts 2
    // pixels after its label's right edge.
    const auto rangeRows = [this](QGroupBox* frame, std::initializer_list<Box> boxes,
                                  std::initializer_list<const char*> captions,
                                  std::initializer_list<const char*> names, int top,
                                  int labelWidth) {
        int y = top;
        auto caption = captions.begin();
        auto name = names.begin();
        for (Box box : boxes) {
            addLabel(frame, u(*caption++), QRect(8, y, labelWidth, 20));
            addBox(frame, box, *name++, QRect(10 + labelWidth, y, 42, 20), true);
            y += 23;
        }
    };
    // The band's inner frames are also placed in twips; the width rows land at y 18, 41 and 64.
    QGroupBox* b = addFrame(band, Control::GroupWidth, "Frame6", 120, 120, 3255, 1335);
    rangeRows(b, {Box::WidthMin, Box::WidthMax, Box::WidthStep},
              {"DIMENSIONE MINIMA (cm)", "DIMENSIONE MASSIMA (cm)", "INCREMENTO (cm)"},
              {"Text1_0", "Text2", "Text3"}, 18, 158);
    QGroupBox* d = addFrame(band, Control::GroupDepth, "Frame7", 3360, 120, 3375, 1335);
    rangeRows(d, {Box::DepthMin, Box::DepthMax, Box::DepthStep},
              {"PROFONDITA' MINIMA  (cm)", "PROFONDITA' MASSIMA (cm)", "INCREMENTO (cm)"},
              {"Text5", "Text6", "Text7"}, 18, 166);
    // The length and safety factor frames hold one row each, below the width and depth frames.
    QGroupBox* l = addFrame(band, Control::GroupLength, "Frame9", 120, 1440, 3255, 735);
    rangeRows(l, {Box::Length}, {"DIMENSIONE LATO L (cm) "}, {"Text4"}, 20, 158);
    QGroupBox* fs = addFrame(band, Control::GroupSafetyFactor, "Frame10", 3360, 1440, 3375, 735);
    rangeRows(fs, {Box::SafetyFactor}, {"FATTORE DI SICUREZZA (Fs)"}, {"Text8"}, 16, 166);

    QGroupBox* e = addFrame(band, Control::GroupEccentricity, "Frame11", 120, 2160, 6615, 855);
    addLabel(e, u("ECCENTRICITA' CARICO DIREZIONE LATO B (cm)"), QRect(8, 15, 300, 18));
    addBox(e, Box::EccentricityB, "Text11", QRect(310, 15, 50, 18), true);
    addLabel(e, u("ECCENTRICITA' CARICO DIREZIONE LATO L (cm)"), QRect(8, 35, 300, 18));
    addBox(e, Box::EccentricityL, "Text12", QRect(310, 35, 50, 18), true);

    // The load section fills the band's right side, from 6720 twips, beside the width and depth
    // frames.
    buildLoadSection(band);

    QGroupBox* slope =
        addFrame(band, Control::GroupSlopeAndBaseTilt, "Frame12", 6720, 2160, 4815, 855);
    addLabel(slope, u("ANGOLO INCLINAZIONE PENDIO (°)"), QRect(8, 15, 250, 18));
    addBox(slope, Box::SlopeAngle, "Text13", QRect(262, 15, 50, 18), true);
    addLabel(slope, u("ANGOLO INCLINAZIONE BASE FONDAZIONE (°)"), QRect(8, 35, 250, 18));
    addBox(slope, Box::BaseTiltAngle, "Text14", QRect(262, 35, 50, 18), true);
}

void MainWindow::buildLoadSection(QWidget* band) {
    QGroupBox* frame = addFrame(band, Control::GroupLoad, "Frame8", 6720, 120, 4815, 2055);
    loadGroup_ = new QButtonGroup(this);
    const struct {
        Control label;
        const char* labelName;
        const char* optionName;
        LoadOption load;
    } options[] = {{Control::VerticalOptionLabel, "Label28", "Option4", LoadOption::Vertical},
                   {Control::InclinedBOptionLabel, "Label36", "Option3", LoadOption::InclinedB},
                   {Control::InclinedLOptionLabel, "Label30", "Option5", LoadOption::InclinedL}};
    // Option rows are 22 pixels apart, at 18, 40 and 62, with the load boxes below at 86 and 110.
    int y = 18;
    for (const auto& o : options) {
        QLabel* label = addLabel(frame, form_.caption(o.label), QRect(8, y, 286, 20));
        label->setObjectName(QString::fromLatin1(o.labelName));
        controls_[index(o.label)] = label;
        QRadioButton* option = addOption(frame, label, QPoint(296, y), o.optionName);
        // The button id is the LoadOption value that refresh checks and clickLoad receives.
        loadGroup_->addButton(option, static_cast<int>(o.load));
        // Only the inclined-B option is registered as a control, so it alone of the three buttons
        // takes its enabled and visible state from the form.
        if (o.load == LoadOption::InclinedB) controls_[index(Control::InclinedBOption)] = option;
        y += 22;
    }
    connect(loadGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { form_.clickLoad(static_cast<LoadOption>(id)); });

    QLabel* vertical =
        addLabel(frame, form_.caption(Control::LoadVerticalLabel), QRect(8, 86, 250, 20));
    vertical->setObjectName(QStringLiteral("Label31"));
    controls_[index(Control::LoadVerticalLabel)] = vertical;
    // Both load boxes and their labels are controls; the labels' captions come from the form, and
    // refresh updates them as they change.
    controls_[index(Control::LoadVertical)] =
        addBox(frame, Box::LoadVertical, "Text9", QRect(262, 86, 50, 20), true);
    QLabel* horizontal =
        addLabel(frame, form_.caption(Control::LoadHorizontalOrAngleLabel), QRect(8, 110, 250, 20));
    horizontal->setObjectName(QStringLiteral("Label25"));
    controls_[index(Control::LoadHorizontalOrAngleLabel)] = horizontal;
    controls_[index(Control::LoadHorizontalOrAngle)] =
        addBox(frame, Box::LoadHorizontalOrAngle, "Text10", QRect(262, 110, 50, 20), true);
}

}  // namespace terval
