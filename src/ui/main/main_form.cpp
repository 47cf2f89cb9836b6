#include "ui/main/main_form.h"

#include "common/titles.h"
#include "model/method_table.h"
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

bool isKnownMethod(MethodCode m) { return methodRowOf(m) != nullptr; }

constexpr Control kInputSections[] = {Control::GroupSiteData,       Control::GroupMethod,
                                      Control::GroupWaterTable,     Control::GroupSoil,
                                      Control::GroupFootingAndLoad, Control::GroupWidth,
                                      Control::GroupEccentricity,   Control::GroupSlopeAndBaseTilt};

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
    windowCaption_ = u(kAppTitle);

    enabled_.fill(true);
    visible_.fill(true);
    underlined_.fill(false);

    captions_[index(Control::GroupSiteData)] = u("GENERALITA' PROVA");
    captions_[index(Control::GroupMethod)] = u("METODO DI CALCOLO");
    captions_[index(Control::GroupWaterTable)] = u("FALDA ACQUIFERA");
    captions_[index(Control::GroupSoil)] = u("PARAMETRI GEOTECNICI");
    captions_[index(Control::GroupWidth)] = u("LATO MINORE FONDAZIONE (B)");
    captions_[index(Control::GroupDepth)] = u("PIANO DI POSA FONDAZIONE (D)");
    captions_[index(Control::GroupLoad)] = u("INCLINAZIONE CARICO");
    captions_[index(Control::GroupLength)] = u("LATO MAGGIORE FONDAZIONE (L)");
    captions_[index(Control::GroupEccentricity)] = u("ECCENTRICITA' CARICO");
    captions_[index(Control::GroupSlopeAndBaseTilt)] = u("INCLINAZIONE PENDIO E BASE FONDAZIONE");
    captions_[index(Control::WaterDepthLabel)] = u("Prof. (cm dal p.c.)");
    captions_[index(Control::LayerNumberHeader)] = u("Strato n°");
    captions_[index(Control::TopHeader)] = u("da cm");
    captions_[index(Control::BottomHeader)] = u("a cm");
    captions_[index(Control::CohesionHeader)] = u("Coesione efficace (t/mq)");
    captions_[index(Control::PhiHeader)] = u("Angolo attrito interno (gradi)");
    captions_[index(Control::GammaHeader)] = u("Peso di volume (t/mc)");
    captions_[index(Control::VerticalOptionLabel)] = u("CARICO VERTICALE");
    captions_[index(Control::InclinedBOptionLabel)] =
        u("CARICO INCLINATO (componente orizz. parallela lato B)");
    captions_[index(Control::InclinedLOptionLabel)] =
        u("CARICO INCLINATO (componente orizz. parallela lato L)");
    captions_[index(Control::LoadVerticalLabel)] = u("COMPONENTE VERTICALE DEL CARICO (t)");
    captions_[index(Control::LoadHorizontalOrAngleLabel)] =
        u("COMPONENTE ORIZZONTALE DEL CARICO (t)");

    // Terzaghi strip
    enabled_[index(Control::GroupLoad)] = false;
    enabled_[index(Control::GroupSlopeAndBaseTilt)] = false;
    // Vertical load: its label underlined, the other case labels greyed; the boxes stay
    // enabled until a load option is clicked.
    underlined_[index(Control::VerticalOptionLabel)] = true;
    for (Control c : {Control::InclinedBOptionLabel, Control::InclinedLOptionLabel,
                      Control::LoadVerticalLabel, Control::LoadHorizontalOrAngleLabel})
        enabled_[index(c)] = false;
    // No water table
    visible_[index(Control::WaterDepthLabel)] = false;
    visible_[index(Control::WaterDepth)] = false;
    // No layer count yet: the whole table hidden
    for (Control c : {Control::LayerNumberHeader, Control::TopHeader, Control::BottomHeader,
                      Control::CohesionHeader, Control::PhiHeader, Control::GammaHeader})
        visible_[index(c)] = false;
    rowVisible_.fill(false);
    phiEnabled_.fill(true);

    texts_[index(Box::DrainageCode)] = QStringLiteral("1");
    daTexts_[0] = QStringLiteral("0");

    // Load
    state_.MethodCode = MethodCode::TerzaghiStrip;
    texts_[index(Box::Day)] = QStringLiteral("1");
    texts_[index(Box::Month)] = QStringLiteral("1");
    texts_[index(Box::TestNumber)] = QStringLiteral("1");
    if (!state_.Selections.waterTablePresent) state_.WaterDepth = kUnbounded;
}

// --- Texts -------------------------------------------------------------------------------------

void MainForm::setText(Box box, const QString& text) {
    ChangeScope scope(*this);
    if ((box == Box::Day || box == Box::Month) && !listItems(box).contains(text)) return;
    QString& current = texts_[index(box)];
    if (current == text) return;
    current = text;
    modified_ = true;
    syncSelectionTexts(box);
    runRule(box);
}

QString MainForm::text(Box box) const { return texts_[index(box)]; }

QString& MainForm::layerCell(LayerBox column, int row) {
    if (column == LayerBox::Top) return daTexts_[row];
    return layerTexts_[static_cast<int>(column) - 1][row];
}

void MainForm::setLayerText(LayerBox column, int row, const QString& text) {
    const int rows = column == LayerBox::Top ? kMaxLayers + 1 : kMaxLayers;
    if (row < 0 || row >= rows) return;
    ChangeScope scope(*this);
    QString& current = layerCell(column, row);
    if (current == text) return;
    current = text;
    modified_ = true;
    runLayerRule(column, row);
}

QString MainForm::layerText(LayerBox column, int row) const {
    const int rows = column == LayerBox::Top ? kMaxLayers + 1 : kMaxLayers;
    if (row < 0 || row >= rows) return {};
    return const_cast<MainForm*>(this)->layerCell(column, row);
}

QStringList MainForm::listItems(Box box) {
    switch (box) {
        case Box::TestNumber:
            return numberItems(20);
        case Box::Day:
            return numberItems(31);
        case Box::Month:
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
        case Box::WidthMin:
            s.widthMinText = value;
            break;
        case Box::WidthMax:
            s.widthMaxText = value;
            break;
        case Box::WidthStep:
            s.widthStepText = value;
            break;
        case Box::Length:
            s.lengthText = value;
            break;
        case Box::DepthMin:
            s.depthMinText = value;
            break;
        case Box::WaterDepth:
            s.waterDepthText = value;
            break;
        default:
            break;
    }
}

void MainForm::requestFocus(Box box) { pendingFocus_ = Focus{false, box, LayerBox::Bottom, 0}; }

void MainForm::requestLayerFocus(LayerBox column, int row) {
    pendingFocus_ = Focus{true, Box::WidthMin, column, row};
}

// --- Options -----------------------------------------------------------------------------------

void MainForm::clickMethod(MethodCode method) {
    if (!isKnownMethod(method) || method == state_.MethodCode) return;
    ChangeScope scope(*this);
    modified_ = true;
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
    captions_[index(Control::GroupWidth)] = frame6;
    enabled_[index(Control::GroupLoad)] = frame8;
    enabled_[index(Control::GroupLength)] = frame9;
    enabled_[index(Control::GroupEccentricity)] = frame11;
    enabled_[index(Control::GroupSlopeAndBaseTilt)] = frame12;

    // The Terzaghi options leave the load section as the last other method left it.
    if (isTerzaghi(method)) return;
    const bool vesic = method == MethodCode::Vesic;
    const bool meyerhof = method == MethodCode::Meyerhof;
    captions_[index(Control::InclinedLOptionLabel)] =
        vesic ? u("CARICO INCLINATO (componente orizz. parallela lato L)") : u("CARICO INCLINATO");
    visible_[index(Control::InclinedBOptionLabel)] = vesic;
    visible_[index(Control::InclinedBOption)] = vesic;
    if (vesic)
        captions_[index(Control::InclinedBOptionLabel)] =
            u("CARICO INCLINATO (componente orizz. parallela lato B)");
    visible_[index(Control::LoadVerticalLabel)] = !meyerhof;
    visible_[index(Control::LoadVertical)] = !meyerhof;
    if (!meyerhof)
        captions_[index(Control::LoadVerticalLabel)] = u("COMPONENTE VERTICALE DEL CARICO (t)");
    captions_[index(Control::LoadHorizontalOrAngleLabel)] =
        meyerhof ? u("Angolo di inclinazione rispetto alla verticale (°)")
                 : u("COMPONENTE ORIZZONTALE DEL CARICO (t)");
}

void MainForm::clickCheck(CheckKind check) {
    if (check == state_.Selections.check) return;
    ChangeScope scope(*this);
    modified_ = true;
    // The option is selected before its Click runs: the angle rule sees the new check.
    state_.Selections.check = check;
    const bool drained = check == CheckKind::Drained;
    captions_[index(Control::CohesionHeader)] =
        drained ? u("Coesione efficace (t/mq)") : u("Coesione totale (t/mq)");
    for (int row = 0; row < kMaxLayers; ++row) {
        phiEnabled_[row] = drained;
        setLayerText(LayerBox::Phi, row, drained ? QString() : QStringLiteral("0.0"));
    }
    setText(Box::DrainageCode, drained ? QStringLiteral("1") : QStringLiteral("2"));
}

void MainForm::clickWaterTable(bool present) {
    if (present == state_.Selections.waterTablePresent) return;
    ChangeScope scope(*this);
    modified_ = true;
    state_.Selections.waterTablePresent = present;
    visible_[index(Control::WaterDepthLabel)] = present;
    visible_[index(Control::WaterDepth)] = present;
    if (present)
        requestFocus(Box::WaterDepth);
    else
        state_.WaterDepth = kUnbounded;
}

void MainForm::clickLoad(LoadOption load) {
    if (load == state_.Selections.load) return;
    ChangeScope scope(*this);
    modified_ = true;
    state_.Selections.load = load;

    const Control selectedLabel = load == LoadOption::Vertical    ? Control::VerticalOptionLabel
                                  : load == LoadOption::InclinedB ? Control::InclinedBOptionLabel
                                                                  : Control::InclinedLOptionLabel;
    for (Control c : {Control::VerticalOptionLabel, Control::InclinedBOptionLabel,
                      Control::InclinedLOptionLabel}) {
        enabled_[index(c)] = c == selectedLabel;
        underlined_[index(c)] = c == selectedLabel;
    }
    const bool inclined = load != LoadOption::Vertical;
    for (Control c : {Control::LoadVerticalLabel, Control::LoadHorizontalOrAngleLabel,
                      Control::LoadVertical, Control::LoadHorizontalOrAngle}) {
        enabled_[index(c)] = inclined;
        underlined_[index(c)] = false;
    }
    if (load == LoadOption::InclinedB) requestFocus(Box::LoadVertical);
}

// --- Layer count -------------------------------------------------------------------------------

QStringList MainForm::layerCountItems() { return numberItems(kMaxLayers); }

bool MainForm::chooseLayerCount(int count) {
    if (count < 1 || count > kMaxLayers) return false;
    if (count == state_.LayerCount) return true;
    ChangeScope scope(*this);
    modified_ = true;
    state_.LayerCount = count;
    for (int row = 0; row < kMaxLayers; ++row) {
        rowVisible_[row] = false;
        setLayerText(LayerBox::Bottom, row, QString());
    }
    for (Control c : {Control::LayerNumberHeader, Control::TopHeader, Control::BottomHeader,
                      Control::CohesionHeader, Control::PhiHeader, Control::GammaHeader})
        visible_[index(c)] = true;
    for (int row = 0; row < count; ++row) rowVisible_[row] = true;
    return true;
}

bool MainForm::chooseLayerCountText(const QString& itemText) {
    const qsizetype found = layerCountItems().indexOf(itemText.trimmed());
    if (found < 0) return false;
    return chooseLayerCount(static_cast<int>(found) + 1);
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
    if (row < 0 || row >= kMaxLayers || column == LayerBox::Top) return false;
    return column != LayerBox::Phi || phiEnabled_[row];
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
    clearProject();
    return true;
}

void MainForm::clearProject() {
    ChangeScope scope(*this);
    for (Box box :
         {Box::Client, Box::Site, Box::Locality, Box::WaterDepth, Box::Year, Box::WidthMin,
          Box::WidthMax, Box::WidthStep, Box::Length, Box::DepthMin, Box::DepthMax, Box::DepthStep,
          Box::SafetyFactor, Box::LoadVertical, Box::LoadHorizontalOrAngle, Box::EccentricityB,
          Box::EccentricityL, Box::SlopeAngle, Box::BaseTiltAngle})
        setText(box, QString());
    setText(Box::DrainageCode, QStringLiteral("1"));
    chooseLayerCount(1);
    clickCheck(CheckKind::Drained);
    for (int row = 0; row < kMaxLayers; ++row)
        for (LayerBox column :
             {LayerBox::Bottom, LayerBox::Cohesion, LayerBox::Phi, LayerBox::Gamma})
            setLayerText(column, row, QString());
    setLayerText(LayerBox::Top, kMaxLayers, QString());
    // The limit-state check belongs to the project too.
    state_.LimitState = LimitStateInputs{};
    windowCaption_ = u(main_texts::kNewCaption);
    // A new project starts here: nothing in it is unsaved yet.
    markUnmodified();
}

bool MainForm::exitRequested() { return prompts_.askYesNo(u(main_texts::kAskExit)); }

}  // namespace terval
