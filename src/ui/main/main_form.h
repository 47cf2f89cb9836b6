#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

#include "common/user_prompts.h"
#include "model/project_boxes.h"
#include "model/project_state.h"
#include "project/project.h"
#include "ui/results/table_host.h"

namespace terval {

// Controls whose enabled, visible, caption or underlined state the options decide.
enum class Control {
    GroupSiteData,               // Frame1, "GENERALITA' PROVA"
    GroupMethod,                 // Frame2, "METODO DI CALCOLO"
    GroupWaterTable,             // Frame3, "FALDA ACQUIFERA"
    GroupSoil,                   // Frame4, "PARAMETRI GEOTECNICI"
    GroupFootingAndLoad,         // Frame5: the bottom band, no caption
    GroupWidth,                  // Frame6: B range; caption by method
    GroupDepth,                  // Frame7: D range
    GroupLoad,                   // Frame8, "INCLINAZIONE CARICO"
    GroupLength,                 // Frame9, "LATO MAGGIORE FONDAZIONE (L)"
    GroupSafetyFactor,           // Frame10: safety factor, no caption
    GroupEccentricity,           // Frame11, "ECCENTRICITA' CARICO"
    GroupSlopeAndBaseTilt,       // Frame12, "INCLINAZIONE PENDIO E BASE FONDAZIONE"
    WaterDepthLabel,             // Label7, "Prof. (cm dal p.c.)"
    LayerNumberHeader,           // Label13, "Strato n°"
    TopHeader,                   // Label14, "da cm"
    BottomHeader,                // Label15, "a cm"
    CohesionHeader,              // Label16, c'; the set the check reads is underlined
    PhiHeader,                   // Label17, phi'
    GammaHeader,                 // Label18, "Peso di volume (t/mc)"
    UndrainedCohesionHeader,     // Label19, cu
    LoadHorizontalOrAngleLabel,  // Label25, beside the box LoadHorizontalOrAngle
    VerticalOptionLabel,         // Label28, "CARICO VERTICALE" beside Option4
    InclinedLOptionLabel,        // Label30, beside Option5
    LoadVerticalLabel,           // Label31, beside the box LoadVertical
    InclinedBOptionLabel,        // Label36, beside Option3
    InclinedBOption,             // Option3: inclined load, H parallel to B
    LoadVertical,                // Text9
    LoadHorizontalOrAngle,       // Text10
    WaterDepth,                  // TxtFalda
};
inline constexpr int kControlCount = static_cast<int>(Control::WaterDepth) + 1;

// The commands of the menus and of the toolbar.
// LimitState: Calculate, then the limit-state check of the table it opens; Settlements: the
// same with the settlements (SLE).
enum class Command { New, Open, Save, SaveAs, Exit, About, Calculate, LimitState, Settlements };

// The command a toolbar button runs, by its key ("Exit", "New", "Open", "Save", "Terzaghi");
// nothing for any other key.
std::optional<Command> commandForToolbarKey(const QString& key);

// The main window's own state over the project: which sections are enabled, visible, underlined
// and how they are captioned, the window's caption and whether it is enabled. The project holds the
// texts, options, rules and results; the form forwards the window's edits to it and follows its
// choices (a method's captions, the layer table's rows). The widgets of MainWindow mirror both.
class MainForm : public QObject, public TableHost {
    Q_OBJECT

  public:
    // The window's Load over a project the caller keeps.
    explicit MainForm(Project& project, QObject* parent = nullptr);
    // The same over a new project of its own (tests).
    explicit MainForm(UserPrompts& prompts, const QLocale& locale = QLocale::system(),
                      QObject* parent = nullptr);
    ~MainForm() override;

    Project& project() { return project_; }
    const Project& project() const { return project_; }
    ProjectState& state() { return project_.state(); }
    const ProjectState& state() const { return project_.state(); }
    UserPrompts& prompts() { return project_.prompts(); }
    const QLocale& locale() const { return project_.locale(); }

    // --- Box texts and options: the project's ----------------------------------------------
    void setText(Box box, const QString& text) { project_.setText(box, text); }
    QString text(Box box) const { return project_.text(box); }
    void setLayerText(LayerBox column, int row, const QString& text) {
        project_.setLayerText(column, row, text);
    }
    QString layerText(LayerBox column, int row) const { return project_.layerText(column, row); }
    // LostFocus of a box (only the layer boxes have a rule for it).
    void focusLost(Box) {}
    void layerFocusLost(LayerBox column, int row) { project_.layerFocusLost(column, row); }
    static QStringList listItems(Box box) { return Project::listItems(box); }

    void clickMethod(MethodCode method) { project_.setMethod(method); }
    void clickCheck(Drainage check) { project_.setDrainage(check); }
    void clickWaterTable(bool present) { project_.setWaterTable(present); }
    void clickLoad(LoadOption load) { project_.setLoad(load); }
    MethodCode method() const { return project_.method(); }
    Drainage check() const { return project_.check(); }
    bool waterTablePresent() const { return project_.waterTablePresent(); }
    LoadOption load() const { return project_.load(); }

    static QStringList layerCountItems() { return Project::layerCountItems(); }
    bool chooseLayerCount(int count) { return project_.chooseLayerCount(count); }
    bool chooseLayerCountText(const QString& itemText) {
        return project_.chooseLayerCountText(itemText);
    }
    QString layerCountText() const { return project_.layerCountText(); }

    bool CheckIntegerText(const QString& text) { return project_.CheckIntegerText(text); }
    QString integerCheckText() const { return project_.integerCheckText(); }
    bool integerCheckFailed() const { return project_.integerCheckFailed(); }

    // --- Window state ------------------------------------------------------------------------
    bool isEnabled(Control control) const;
    bool isVisible(Control control) const;
    QString caption(Control control) const;
    bool isUnderlined(Control control) const;
    // The six controls of a layer row (its number label and the five boxes).
    bool isRowVisible(int row) const { return project_.isRowVisible(row); }
    // Phi(row) follows the drainage check; the other layer boxes are always enabled but Top.
    bool isLayerBoxEnabled(LayerBox column, int row) const {
        return project_.isLayerBoxEnabled(column, row);
    }

    bool isWindowEnabled() const { return windowEnabled_; }
    void setWindowEnabled(bool enabled);  // the about box disables the window meanwhile
    QString windowCaption() const { return windowCaption_; }
    void setWindowCaption(const QString& caption);  // Open and Save As set theirs

    bool isModified() const { return project_.isModified(); }
    void markUnmodified() { project_.markUnmodified(); }

    // --- Commands ----------------------------------------------------------------------------
    bool newProject() { return project_.newProject(); }
    void clearProject() { project_.clearProject(); }
    bool exitRequested() { return project_.exitRequested(); }
    // The project's Calculate. On success the window is disabled and true returned: the table
    // window must now open. On a refusal one message was shown and false returned.
    bool calculate();

    // --- TableHost ---------------------------------------------------------------------------
    void hideInputSections() override;
    void returnFromTable() override;

  signals:
    // After every operation that may have changed a text, an option or a window state.
    void changed();
    // A rule moves the focus; sent after changed(), so the target is already shown.
    void focusRequested(terval::Box box);
    void layerFocusRequested(terval::LayerBox column, int row);
    void layerCountFocusRequested();

  private:
    void loadWindow();
    void connectProject();
    void followMethod(MethodCode method);
    void followCheck(Drainage check);
    void followWaterTable(bool present);
    void followLoad(LoadOption load);
    void followLayerCount();

    std::unique_ptr<Project> ownProject_;
    Project& project_;

    bool windowEnabled_ = true;
    QString windowCaption_;
    std::array<bool, kControlCount> enabled_{};
    std::array<bool, kControlCount> visible_{};
    std::array<bool, kControlCount> underlined_{};
    std::array<QString, kControlCount> captions_;
};

}  // namespace terval
