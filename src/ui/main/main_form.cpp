#include "ui/main/main_form.h"

#include "common/titles.h"
#include "ui/main/main_form_scope.h"
#include "ui/main/main_texts.h"

namespace terval {

using main_texts::u;

namespace {

int index(Box box) { return static_cast<int>(box); }
int index(Control control) { return static_cast<int>(control); }

QStringList numberItems(int last) {
    QStringList items;
    for (int i = 1; i <= last; ++i) items << QString::number(i);
    return items;
}

bool isKnownMethod(MethodCode m) {
    switch (m) {
        case MethodCode::TerzaghiStrip:
        case MethodCode::TerzaghiSquare:
        case MethodCode::TerzaghiCircular:
        case MethodCode::Meyerhof:
        case MethodCode::BrinchHansen:
        case MethodCode::Vesic:
            return true;
    }
    return false;
}

constexpr Control kInputSections[] = {Control::Frame1,  Control::Frame2, Control::Frame3,
                                      Control::Frame4,  Control::Frame5, Control::Frame6,
                                      Control::Frame11, Control::Frame12};

}  // namespace

std::optional<Command> commandForToolbarKey(const QString& key) {
    if (key == QLatin1String("Exit")) return Command::Exit;
    if (key == QLatin1String("New")) return Command::New;
    if (key == QLatin1String("Open")) return Command::Open;
    if (key == QLatin1String("Save")) return Command::SaveAs;
    if (key == QLatin1String("Terzaghi")) return Command::Calculate;
    return std::nullopt;
}

MainForm::MainForm(UserPrompts& prompts, const QLocale& locale, QObject* parent)
    : QObject(parent), prompts_(prompts), locale_(locale) {
    loadWindow();
}

// The window as designed, then its Load.
void MainForm::loadWindow() {
    windowCaption_ = u(AppTitle);

    enabled_.fill(true);
    visible_.fill(true);
    underlined_.fill(false);

    captions_[index(Control::Frame1)] = u("GENERALITA' PROVA");
    captions_[index(Control::Frame2)] = u("METODO DI CALCOLO");
    captions_[index(Control::Frame3)] = u("FALDA ACQUIFERA");
    captions_[index(Control::Frame4)] = u("PARAMETRI GEOTECNICI");
    captions_[index(Control::Frame6)] = u("LATO MINORE FONDAZIONE (B)");
    captions_[index(Control::Frame7)] = u("PIANO DI POSA FONDAZIONE (D)");
    captions_[index(Control::Frame8)] = u("INCLINAZIONE CARICO");
    captions_[index(Control::Frame9)] = u("LATO MAGGIORE FONDAZIONE (L)");
    captions_[index(Control::Frame11)] = u("ECCENTRICITA' CARICO");
    captions_[index(Control::Frame12)] = u("INCLINAZIONE PENDIO E BASE FONDAZIONE");
    captions_[index(Control::Label7)] = u("Prof. (cm dal p.c.)");
    captions_[index(Control::Label13)] = u("Strato n°");
    captions_[index(Control::Label14)] = u("da cm");
    captions_[index(Control::Label15)] = u("a cm");
    captions_[index(Control::Label16)] = u("Coesione efficace (t/mq)");
    captions_[index(Control::Label17)] = u("Angolo attrito interno (gradi)");
    captions_[index(Control::Label18)] = u("Peso di volume (t/mc)");
    captions_[index(Control::Label28)] = u("CARICO VERTICALE");
    captions_[index(Control::Label36)] = u("CARICO INCLINATO (componente orizz. parallela lato B)");
    captions_[index(Control::Label30)] = u("CARICO INCLINATO (componente orizz. parallela lato L)");
    captions_[index(Control::Label31)] = u("COMPONENTE VERTICALE DEL CARICO (t)");
    captions_[index(Control::Label25)] = u("COMPONENTE ORIZZONTALE DEL CARICO (t)");

    // Terzaghi strip
    enabled_[index(Control::Frame8)] = false;
    enabled_[index(Control::Frame12)] = false;
    // Vertical load: its label underlined, the other case labels greyed; the boxes stay
    // enabled until a load option is clicked.
    underlined_[index(Control::Label28)] = true;
    for (Control c : {Control::Label36, Control::Label30, Control::Label31, Control::Label25})
        enabled_[index(c)] = false;
    // No water table
    visible_[index(Control::Label7)] = false;
    visible_[index(Control::TxtFalda)] = false;
    // No layer count yet: the whole table hidden
    for (Control c : {Control::Label13, Control::Label14, Control::Label15, Control::Label16,
                      Control::Label17, Control::Label18})
        visible_[index(c)] = false;
    rowVisible_.fill(false);
    phiEnabled_.fill(true);

    texts_[index(Box::Text15)] = QStringLiteral("1");
    daTexts_[0] = QStringLiteral("0");

    // Load
    state_.MethodCode = MethodCode::TerzaghiStrip;
    texts_[index(Box::ComboGiorno)] = QStringLiteral("1");
    texts_[index(Box::ComboMese)] = QStringLiteral("1");
    texts_[index(Box::Combo)] = QStringLiteral("1");
    if (!state_.Selections.waterTablePresent) state_.WaterDepth = kUnbounded;
}

// --- Texts -------------------------------------------------------------------------------------

void MainForm::setText(Box box, const QString& text) {
    ChangeScope scope(*this);
    if ((box == Box::ComboGiorno || box == Box::ComboMese) && !listItems(box).contains(text))
        return;
    QString& current = texts_[index(box)];
    if (current == text) return;
    current = text;
    syncSelectionTexts(box);
    runRule(box);
}

QString MainForm::text(Box box) const { return texts_[index(box)]; }

QString& MainForm::layerCell(LayerBox column, int row) {
    if (column == LayerBox::TxtDa) return daTexts_[row];
    return layerTexts_[static_cast<int>(column) - 1][row];
}

void MainForm::setLayerText(LayerBox column, int row, const QString& text) {
    const int rows = column == LayerBox::TxtDa ? kMaxLayers + 1 : kMaxLayers;
    if (row < 0 || row >= rows) return;
    ChangeScope scope(*this);
    QString& current = layerCell(column, row);
    if (current == text) return;
    current = text;
    runLayerRule(column, row);
}

QString MainForm::layerText(LayerBox column, int row) const {
    const int rows = column == LayerBox::TxtDa ? kMaxLayers + 1 : kMaxLayers;
    if (row < 0 || row >= rows) return {};
    return const_cast<MainForm*>(this)->layerCell(column, row);
}

QStringList MainForm::listItems(Box box) {
    switch (box) {
        case Box::Combo:
            return numberItems(20);
        case Box::ComboGiorno:
            return numberItems(31);
        case Box::ComboMese:
            return numberItems(12);
        default:
            return {};
    }
}

// The engine reads these texts and selections without the window.
void MainForm::syncSelectionTexts(Box box) {
    OptionSelections& s = state_.Selections;
    const std::string value = texts_[index(box)].toStdString();
    switch (box) {
        case Box::Text1:
            s.widthMinText = value;
            break;
        case Box::Text2:
            s.widthMaxText = value;
            break;
        case Box::Text3:
            s.widthStepText = value;
            break;
        case Box::Text4:
            s.lengthText = value;
            break;
        case Box::Text5:
            s.depthMinText = value;
            break;
        case Box::TxtFalda:
            s.waterDepthText = value;
            break;
        default:
            break;
    }
}

void MainForm::requestFocus(Box box) { pendingFocus_ = Focus{false, box, LayerBox::TxtA, 0}; }

void MainForm::requestLayerFocus(LayerBox column, int row) {
    pendingFocus_ = Focus{true, Box::Text1, column, row};
}

// --- Options -----------------------------------------------------------------------------------

void MainForm::clickMethod(MethodCode method) {
    if (!isKnownMethod(method) || method == state_.MethodCode) return;
    ChangeScope scope(*this);
    state_.MethodCode = method;

    QString frame6 = u("LATO MINORE FONDAZIONE (B)");
    bool frame8 = true, frame9 = true, frame11 = true, frame12 = false;
    switch (method) {
        case MethodCode::TerzaghiStrip:
            frame8 = false;
            break;
        case MethodCode::TerzaghiSquare:
            frame6 = u("LATO PLINTO QUADRATO (B)");
            frame8 = frame9 = frame11 = false;
            break;
        case MethodCode::TerzaghiCircular:
            frame6 = u("DIAMETRO PLINTO CIRCOLARE (B)");
            frame8 = frame9 = frame11 = false;
            break;
        case MethodCode::Meyerhof:
            break;
        case MethodCode::BrinchHansen:
        case MethodCode::Vesic:
            frame12 = true;
            break;
    }
    captions_[index(Control::Frame6)] = frame6;
    enabled_[index(Control::Frame8)] = frame8;
    enabled_[index(Control::Frame9)] = frame9;
    enabled_[index(Control::Frame11)] = frame11;
    enabled_[index(Control::Frame12)] = frame12;

    // The Terzaghi options leave the load section as the last other method left it.
    if (isTerzaghi(method)) return;
    const bool vesic = method == MethodCode::Vesic;
    const bool meyerhof = method == MethodCode::Meyerhof;
    captions_[index(Control::Label30)] =
        vesic ? u("CARICO INCLINATO (componente orizz. parallela lato L)") : u("CARICO INCLINATO");
    visible_[index(Control::Label36)] = vesic;
    visible_[index(Control::Option3)] = vesic;
    if (vesic)
        captions_[index(Control::Label36)] =
            u("CARICO INCLINATO (componente orizz. parallela lato B)");
    visible_[index(Control::Label31)] = !meyerhof;
    visible_[index(Control::Text9)] = !meyerhof;
    if (!meyerhof) captions_[index(Control::Label31)] = u("COMPONENTE VERTICALE DEL CARICO (t)");
    captions_[index(Control::Label25)] =
        meyerhof ? u("Angolo di inclinazione rispetto alla verticale (°)")
                 : u("COMPONENTE ORIZZONTALE DEL CARICO (t)");
}

void MainForm::clickCheck(CheckKind check) {
    if (check == state_.Selections.check) return;
    ChangeScope scope(*this);
    // The option is selected before its Click runs: the angle rule sees the new check.
    state_.Selections.check = check;
    const bool drained = check == CheckKind::Drained;
    captions_[index(Control::Label16)] =
        drained ? u("Coesione efficace (t/mq)") : u("Coesione totale (t/mq)");
    for (int row = 0; row < kMaxLayers; ++row) {
        phiEnabled_[row] = drained;
        setLayerText(LayerBox::TxtPhi, row, drained ? QString() : QStringLiteral("0.0"));
    }
    setText(Box::Text15, drained ? QStringLiteral("1") : QStringLiteral("2"));
}

void MainForm::clickWaterTable(bool present) {
    if (present == state_.Selections.waterTablePresent) return;
    ChangeScope scope(*this);
    state_.Selections.waterTablePresent = present;
    visible_[index(Control::Label7)] = present;
    visible_[index(Control::TxtFalda)] = present;
    if (present)
        requestFocus(Box::TxtFalda);
    else
        state_.WaterDepth = kUnbounded;
}

void MainForm::clickLoad(LoadOption load) {
    if (load == state_.Selections.load) return;
    ChangeScope scope(*this);
    state_.Selections.load = load;

    const Control selectedLabel = load == LoadOption::Vertical    ? Control::Label28
                                  : load == LoadOption::InclinedB ? Control::Label36
                                                                  : Control::Label30;
    for (Control c : {Control::Label28, Control::Label36, Control::Label30}) {
        enabled_[index(c)] = c == selectedLabel;
        underlined_[index(c)] = c == selectedLabel;
    }
    const bool inclined = load != LoadOption::Vertical;
    for (Control c : {Control::Label31, Control::Label25, Control::Text9, Control::Text10}) {
        enabled_[index(c)] = inclined;
        underlined_[index(c)] = false;
    }
    if (load == LoadOption::InclinedB) requestFocus(Box::Text9);
}

// --- Layer count -------------------------------------------------------------------------------

QStringList MainForm::layerCountItems() { return numberItems(kMaxLayers); }

bool MainForm::chooseLayerCount(int count) {
    if (count < 1 || count > kMaxLayers) return false;
    if (count == state_.LayerCount) return true;
    ChangeScope scope(*this);
    state_.LayerCount = count;
    for (int row = 0; row < kMaxLayers; ++row) {
        rowVisible_[row] = false;
        setLayerText(LayerBox::TxtA, row, QString());
    }
    for (Control c : {Control::Label13, Control::Label14, Control::Label15, Control::Label16,
                      Control::Label17, Control::Label18})
        visible_[index(c)] = true;
    for (int row = 0; row < count; ++row) rowVisible_[row] = true;
    return true;
}

bool MainForm::chooseLayerCountText(const QString& itemText) {
    const int found = layerCountItems().indexOf(itemText.trimmed());
    if (found < 0) return false;
    return chooseLayerCount(found + 1);
}

QString MainForm::layerCountText() const {
    return state_.LayerCount > 0 ? QString::number(state_.LayerCount) : QString();
}

// --- Window state ------------------------------------------------------------------------------

bool MainForm::isEnabled(Control control) const { return enabled_[index(control)]; }
bool MainForm::isVisible(Control control) const { return visible_[index(control)]; }
QString MainForm::caption(Control control) const { return captions_[index(control)]; }
bool MainForm::isUnderlined(Control control) const { return underlined_[index(control)]; }

bool MainForm::isRowVisible(int row) const {
    return row >= 0 && row < kMaxLayers && rowVisible_[row];
}

bool MainForm::isLayerBoxEnabled(LayerBox column, int row) const {
    if (row < 0 || row >= kMaxLayers || column == LayerBox::TxtDa) return false;
    return column != LayerBox::TxtPhi || phiEnabled_[row];
}

void MainForm::setWindowEnabled(bool enabled) {
    ChangeScope scope(*this);
    windowEnabled_ = enabled;
}

void MainForm::setWindowCaption(const QString& caption) {
    ChangeScope scope(*this);
    windowCaption_ = caption;
}

void MainForm::hideInputSections() {
    ChangeScope scope(*this);
    for (Control c : kInputSections) visible_[index(c)] = false;
}

void MainForm::returnFromTable() {
    ChangeScope scope(*this);
    windowEnabled_ = true;
    for (Control c : kInputSections) visible_[index(c)] = true;
}

// --- New and Exit ------------------------------------------------------------------------------

bool MainForm::newProject() {
    if (!prompts_.askYesNo(u(main_texts::kAskNew))) return false;
    ChangeScope scope(*this);
    for (Box box :
         {Box::TxtCommittente, Box::TxtCantiere, Box::TxtLocalita, Box::TxtFalda, Box::TxtData,
          Box::Text1, Box::Text2, Box::Text3, Box::Text4, Box::Text5, Box::Text6, Box::Text7,
          Box::Text8, Box::Text9, Box::Text10, Box::Text11, Box::Text12, Box::Text13, Box::Text14})
        setText(box, QString());
    setText(Box::Text15, QStringLiteral("1"));
    chooseLayerCount(1);
    clickCheck(CheckKind::Drained);
    for (int row = 0; row < kMaxLayers; ++row)
        for (LayerBox column :
             {LayerBox::TxtA, LayerBox::TxtCoesione, LayerBox::TxtPhi, LayerBox::TxtGamma})
            setLayerText(column, row, QString());
    setLayerText(LayerBox::TxtDa, kMaxLayers, QString());
    windowCaption_ = u(main_texts::kNewCaption);
    return true;
}

bool MainForm::exitRequested() { return prompts_.askYesNo(u(main_texts::kAskExit)); }

}  // namespace terval
