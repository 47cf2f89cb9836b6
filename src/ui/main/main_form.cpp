/*
 * Keeps the main window's state for each control (enabled, visible, underlined and caption) in
 * arrays indexed by Control, plus the window caption and an enabled flag. The Project holds the
 * texts, options and results. Construction first sets the designed defaults, then connects the
 * project's signals. From then on, the method, drainage, water-table, load and layer-count choices
 * rewrite the arrays through the follow functions. Most public calls only forward to the project.
 * The window-state setters and the TableHost hooks emit changed() themselves; the follow functions
 * emit nothing.
 */
#include "ui/main/main_form.h"

#include "common/titles.h"
#include "model/method_table.h"
#include "project/project_texts.h"

namespace terval {

using project_texts::u;

namespace {

// Control values run from 0 to WaterDepth, so the cast is a valid index into the arrays of
// kControlCount entries.
int index(Control control) { return static_cast<int>(control); }

// The seven layer-table headers are hidden together while no layer count is chosen and shown
// together afterwards.
constexpr Control kLayerHeaders[] = {Control::LayerNumberHeader, Control::TopHeader,
                                     Control::BottomHeader,      Control::CohesionHeader,
                                     Control::PhiHeader,         Control::UndrainedCohesionHeader,
                                     Control::GammaHeader};

// Eight of the twelve groups: GroupDepth, GroupLoad, GroupLength and GroupSafetyFactor are not
// listed, so hideInputSections leaves those four as they are.
constexpr Control kInputSections[] = {Control::GroupSiteData,       Control::GroupMethod,
                                      Control::GroupWaterTable,     Control::GroupSoil,
                                      Control::GroupFootingAndLoad, Control::GroupWidth,
                                      Control::GroupEccentricity,   Control::GroupSlopeAndBaseTilt};

}  // namespace

// The keys are compared exactly and are case-sensitive. "Save" maps to SaveAs rather than Save,
// and "Terzaghi" maps to Calculate.
std::optional<Command> commandForToolbarKey(const QString& key) {
    if (key == QLatin1String("Exit")) return Command::Exit;
    if (key == QLatin1String("New")) return Command::New;
    if (key == QLatin1String("Open")) return Command::Open;
    if (key == QLatin1String("Save")) return Command::SaveAs;
    if (key == QLatin1String("Terzaghi")) return Command::Calculate;
    return std::nullopt;
}

// The project is kept by reference, so the caller's Project must outlive the form.
MainForm::MainForm(Project& project, QObject* parent) : QObject(parent), project_(project) {
    loadWindow();
    connectProject();
}

// ownProject_ is declared before project_, so it is built first and project_ binds to a live
// object.
MainForm::MainForm(UserPrompts& prompts, const QLocale& locale, QObject* parent)
    : QObject(parent),
      ownProject_(std::make_unique<Project>(prompts, locale)),
      project_(*ownProject_) {
    loadWindow();
    connectProject();
}

MainForm::~MainForm() = default;

void MainForm::connectProject() {
    // The project's signals are re-emitted as the form's own, so widgets need only listen to the
    // form.
    connect(&project_, &Project::changed, this, &MainForm::changed);
    connect(&project_, &Project::focusRequested, this, &MainForm::focusRequested);
    connect(&project_, &Project::layerFocusRequested, this, &MainForm::layerFocusRequested);
    connect(&project_, &Project::layerCountFocusRequested, this,
            &MainForm::layerCountFocusRequested);
    connect(&project_, &Project::methodChosen, this, &MainForm::followMethod);
    connect(&project_, &Project::drainageChosen, this, &MainForm::followCheck);
    connect(&project_, &Project::waterTableChosen, this, &MainForm::followWaterTable);
    connect(&project_, &Project::loadChosen, this, &MainForm::followLoad);
    connect(&project_, &Project::layerCountChosen, this, &MainForm::followLayerCount);
    // A cleared project resets the caption to the new-project caption, not to the application
    // title that loadWindow sets.
    connect(&project_, &Project::cleared, this,
            [this] { windowCaption_ = u(project_texts::kNewCaption); });
    // The table window opens over the disabled main window; the project's changed() follows.
    connect(&project_, &Project::calculated, this, [this] { windowEnabled_ = false; });
}

// The window as designed, then its Load.
void MainForm::loadWindow() {
    windowCaption_ = u(kAppTitle);

    // Every control starts enabled, visible and not underlined; the lines below change only the
    // exceptions.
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
    captions_[index(Control::CohesionHeader)] = u("Coesione efficace c' (t/mq)");
    captions_[index(Control::PhiHeader)] = u("Angolo attrito efficace φ' (gradi)");
    captions_[index(Control::UndrainedCohesionHeader)] = u("Coesione non drenata cu (t/mq)");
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
    // The slope and base-tilt group starts disabled, as for a Terzaghi strip, until followMethod
    // sets it from a method row.
    enabled_[index(Control::GroupSlopeAndBaseTilt)] = false;
    // Vertical load: its label underlined, the other case labels greyed; the boxes stay
    // enabled until a load option is clicked.
    underlined_[index(Control::VerticalOptionLabel)] = true;
    // The four labels are disabled here, but their boxes are not, so the boxes stay editable until
    // followLoad runs.
    for (Control c : {Control::InclinedBOptionLabel, Control::InclinedLOptionLabel,
                      Control::LoadVerticalLabel, Control::LoadHorizontalOrAngleLabel})
        enabled_[index(c)] = false;
    // No water table
    visible_[index(Control::WaterDepthLabel)] = false;
    // The depth box is hidden together with its label, matching what followWaterTable(false) would
    // set.
    visible_[index(Control::WaterDepth)] = false;
    // No layer count yet: the whole table hidden
    for (Control c : kLayerHeaders) visible_[index(c)] = false;
    // This sets the drained default: the c' and φ' headers underlined, cu not underlined.
    followCheck(Drainage::Drained);
}

// --- Options -----------------------------------------------------------------------------------

// The captions and sections follow the options the project chose, from the window or a file.
void MainForm::followMethod(MethodCode method) {
    // Each group's state is taken from the method's row in the one methods table, so a new method
    // needs no change here.
    const MethodRow& row = methodRow(method);
    captions_[index(Control::GroupWidth)] = u(row.widthCaption);
    // The load group is enabled by the row's inclinedLoadL flag alone; inclinedLoadB only decides
    // below whether the B option is shown.
    enabled_[index(Control::GroupLoad)] = row.inclinedLoadL;
    enabled_[index(Control::GroupLength)] = row.usesLength();
    enabled_[index(Control::GroupEccentricity)] = row.eccentricities();
    enabled_[index(Control::GroupSlopeAndBaseTilt)] = row.slopeAndTilt;

    // The Terzaghi options leave the load section as the last other method left it.
    if (isTerzaghi(method)) return;
    // Both inclined options (Vesic, EC7 Annex D) name the side the horizontal component is along.
    const bool vesic = row.inclinedLoadB;
    // For methods whose row sets loadByAngle, the inclination is typed as an angle, not as
    // components.
    const bool meyerhof = row.loadByAngle;
    // The L option names its side only when a B option exists beside it; otherwise it is simply
    // "CARICO INCLINATO".
    captions_[index(Control::InclinedLOptionLabel)] =
        vesic ? u("CARICO INCLINATO (componente orizz. parallela lato L)") : u("CARICO INCLINATO");
    visible_[index(Control::InclinedBOptionLabel)] = vesic;
    visible_[index(Control::InclinedBOption)] = vesic;
    if (vesic)
        captions_[index(Control::InclinedBOptionLabel)] =
            u("CARICO INCLINATO (componente orizz. parallela lato B)");
    // An angle method hides the vertical-component box and reuses the horizontal box for the
    // angle, by changing its caption below.
    visible_[index(Control::LoadVerticalLabel)] = !meyerhof;
    visible_[index(Control::LoadVertical)] = !meyerhof;
    if (!meyerhof)
        captions_[index(Control::LoadVerticalLabel)] = u("COMPONENTE VERTICALE DEL CARICO (t)");
    captions_[index(Control::LoadHorizontalOrAngleLabel)] =
        meyerhof ? u("Angolo di inclinazione rispetto alla verticale (°)")
                 : u("COMPONENTE ORIZZONTALE DEL CARICO (t)");
}

// Both sets stay typed in; the headers of the one the Qamm table reads are underlined.
void MainForm::followCheck(Drainage check) {
    // Any value other than Drained counts as undrained here.
    const bool drained = check == Drainage::Drained;
    underlined_[index(Control::CohesionHeader)] = drained;
    underlined_[index(Control::PhiHeader)] = drained;
    underlined_[index(Control::UndrainedCohesionHeader)] = !drained;
}

void MainForm::followWaterTable(bool present) {
    visible_[index(Control::WaterDepthLabel)] = present;
    visible_[index(Control::WaterDepth)] = present;
}

void MainForm::followLoad(LoadOption load) {
    // Any option that is neither Vertical nor InclinedB selects the L label.
    const Control selectedLabel = load == LoadOption::Vertical    ? Control::VerticalOptionLabel
                                  : load == LoadOption::InclinedB ? Control::InclinedBOptionLabel
                                                                  : Control::InclinedLOptionLabel;
    for (Control c : {Control::VerticalOptionLabel, Control::InclinedBOptionLabel,
                      Control::InclinedLOptionLabel}) {
        // Only the selected label stays enabled and underlined. For InclinedB, the B label is on
        // and the Vertical and L labels are off.
        enabled_[index(c)] = c == selectedLabel;
        underlined_[index(c)] = c == selectedLabel;
    }
    const bool inclined = load != LoadOption::Vertical;
    for (Control c : {Control::LoadVerticalLabel, Control::LoadHorizontalOrAngleLabel,
                      Control::LoadVertical, Control::LoadHorizontalOrAngle}) {
        // The component boxes and their labels are enabled only for an inclined load, and their
        // underline is always cleared.
        enabled_[index(c)] = inclined;
        underlined_[index(c)] = false;
    }
}

void MainForm::followLayerCount() {
    // The headers are shown once any count is chosen and are never hidden again here. Which rows
    // show is decided by the project through isRowVisible.
    for (Control c : kLayerHeaders) visible_[index(c)] = true;
}

// --- Window state ------------------------------------------------------------------------------

bool MainForm::isEnabled(Control control) const { return enabled_[index(control)]; }
bool MainForm::isVisible(Control control) const { return visible_[index(control)]; }
QString MainForm::caption(Control control) const { return captions_[index(control)]; }
bool MainForm::isUnderlined(Control control) const { return underlined_[index(control)]; }

// Unlike the follow functions, this setter emits changed() at once so the widgets refresh.
void MainForm::setWindowEnabled(bool enabled) {
    windowEnabled_ = enabled;
    emit changed();
}

void MainForm::setWindowCaption(const QString& caption) {
    windowCaption_ = caption;
    emit changed();
}

// Only the eight listed sections are hidden; windowEnabled_ is left as it is.
void MainForm::hideInputSections() {
    for (Control c : kInputSections) visible_[index(c)] = false;
    emit changed();
}

// This undoes both effects of a calculation: the window is enabled again after the calculated
// handler disabled it, and the hidden sections are shown again.
void MainForm::returnFromTable() {
    windowEnabled_ = true;
    for (Control c : kInputSections) visible_[index(c)] = true;
    emit changed();
}

// This only forwards to the project. The window is disabled by the calculated signal handled in
// connectProject, not by this call.
bool MainForm::calculate() { return project_.calculate(); }

}  // namespace terval
