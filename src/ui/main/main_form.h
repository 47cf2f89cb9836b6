#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "common/user_prompts.h"
#include "model/project_boxes.h"
#include "model/project_state.h"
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
    CohesionHeader,              // Label16: caption by drainage
    PhiHeader,                   // Label17
    GammaHeader,                 // Label18, "Peso di volume (t/mc)"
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
// LimitState: Calculate, then the limit-state check of the table it opens.
enum class Command { New, Open, SaveAs, Exit, About, Calculate, LimitState };

// The command a toolbar button runs, by its key ("Exit", "New", "Open", "Save", "Terzaghi");
// nothing for any other key.
std::optional<Command> commandForToolbarKey(const QString& key);

// The logic of the main window, without widgets: every box text, option, list choice and
// enabled/visible/caption/underlined state, the entry rules, New, Exit and the Calculate checks.
// The widgets of MainWindow only mirror it; terval-batch and the project files drive it headless.
//
// Setting a text (from the user or from code) runs the box's entry rule only when the text
// really changes; a rule that sets a text runs that box's rule at once, nested. The same holds
// for choosing a list item and for clicking an option: choosing what is already chosen runs
// nothing. `state().Selections` always mirrors the options and the boxes the engine reads.
// Every message goes through the UserPrompts given to the constructor.
class MainForm : public QObject, public TableHost {
    Q_OBJECT

  public:
    // Runs the window's Load: method Terzaghi strip, lists filled, day, month and test number
    // "1", no layer count, drained, no water table, vertical load. `locale` is the user's number
    // format for every reading and message number.
    explicit MainForm(UserPrompts& prompts, const QLocale& locale = QLocale::system(),
                      QObject* parent = nullptr);

    ProjectState& state() { return state_; }
    const ProjectState& state() const { return state_; }
    UserPrompts& prompts() { return prompts_; }
    const QLocale& locale() const { return locale_; }

    // --- Box texts -------------------------------------------------------------------------
    // Sets the text and runs the entry rule if it changed. On a choose-only list (Day, Month) a
    // text that is not an item is ignored.
    void setText(Box box, const QString& text);
    QString text(Box box) const;
    // The same for a layer row; rows outside 0..9 (0..10 for Top) are ignored / read empty.
    void setLayerText(LayerBox column, int row, const QString& text);
    QString layerText(LayerBox column, int row) const;
    // LostFocus of a box (only the layer boxes have a rule for it).
    void focusLost(Box box);
    void layerFocusLost(LayerBox column, int row);

    // The items of the lists TestNumber, Day and Month (empty for other boxes).
    static QStringList listItems(Box box);

    // --- Options -----------------------------------------------------------------------------
    void clickMethod(MethodCode method);
    void clickCheck(CheckKind check);
    void clickWaterTable(bool present);  // Option2 "Presente" when true, Option1 "Assente" else
    void clickLoad(LoadOption load);
    MethodCode method() const { return state_.MethodCode; }
    CheckKind check() const { return state_.Selections.check; }
    bool waterTablePresent() const { return state_.Selections.waterTablePresent; }
    LoadOption load() const { return state_.Selections.load; }

    // --- Layer count (Combo4, "NUMERO DI STRATI") --------------------------------------------
    static QStringList layerCountItems();  // "1".."10"
    // Chooses the count 1..10 and runs the list's Click; false (choice unchanged) otherwise.
    bool chooseLayerCount(int count);
    // Chooses the item whose text is `itemText` (as the project file does); false and the choice
    // unchanged when no item has that text.
    bool chooseLayerCountText(const QString& itemText);
    QString layerCountText() const;  // empty until a count is chosen

    // --- Whole-number check shared by the year box and the depth column -----------------------
    // Checks `text` as IntegerCheckText and returns IntegerCheckFailed (true when refused);
    // an empty text keeps the outcome of the previous check.
    bool CheckIntegerText(const QString& text);
    QString integerCheckText() const { return integerCheckText_; }
    bool integerCheckFailed() const { return integerCheckFailed_; }

    // --- Window state ------------------------------------------------------------------------
    bool isEnabled(Control control) const;
    bool isVisible(Control control) const;
    QString caption(Control control) const;
    bool isUnderlined(Control control) const;
    // The six controls of a layer row (its number label and the five boxes).
    bool isRowVisible(int row) const;
    // Phi(row) follows the drainage check; the other layer boxes are always enabled but Top.
    bool isLayerBoxEnabled(LayerBox column, int row) const;

    bool isWindowEnabled() const { return windowEnabled_; }
    void setWindowEnabled(bool enabled);  // the about box disables the window meanwhile
    QString windowCaption() const { return windowCaption_; }
    void setWindowCaption(const QString& caption);  // Open and Save As set theirs

    // A box, a layer value, an option, the layer count or the limit-state check (edited in its
    // own window, straight in the state) changed since the project was opened, saved or started
    // (New). Setting what is already there is no change.
    bool isModified() const { return modified_ || state_.LimitState != savedLimitState_; }
    void markUnmodified() {
        modified_ = false;
        savedLimitState_ = state_.LimitState;
    }

    // --- Commands ----------------------------------------------------------------------------
    // New, after its question; false when answered No (nothing changed).
    bool newProject();
    // New without its question, for a caller that asked its own.
    void clearProject();
    // Exit's question; true when the program must end.
    bool exitRequested();
    // The Calculate checks in their order. On success the window is disabled and true returned:
    // the table window must now open. On a refusal one message was shown and false returned.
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

  private:
    class ChangeScope;
    friend class ChangeScope;

    struct Focus {
        bool layer = false;
        Box box = Box::WidthMin;
        LayerBox column = LayerBox::Bottom;
        int row = 0;
    };

    void loadWindow();
    void runRule(Box box);
    void runLayerRule(LayerBox column, int row);
    void siteTextRule(Box box);
    void singleValueRule(Box box);
    void zeroWhenEmptyRule(Box box);
    void eccentricityLimit(Box box);
    void eccentricityMessage(Box box);
    bool commaRefused(Box box);
    void depthRule(int row);
    void cohesionRule(int row);
    void phiRule(int row);
    void gammaRule(int row);
    void depthOrderOnLeave(int row);
    bool decimalSeparatorOnLeave(LayerBox column, int row);
    void refuse(Box box, const QString& message, MessageIcon icon, bool beep);
    void refuseLayer(LayerBox column, int row, const QString& message, MessageIcon icon);
    void requestFocus(Box box);
    void requestLayerFocus(LayerBox column, int row);
    void syncSelectionTexts(Box box);
    void applyLoadSection();
    bool incomplete();
    bool inconsistent();

    QString& layerCell(LayerBox column, int row);

    UserPrompts& prompts_;
    QLocale locale_;
    ProjectState state_;

    std::array<QString, static_cast<int>(Box::WaterDepth) + 1> texts_;
    std::array<std::array<QString, kMaxLayers>, 4> layerTexts_;  // Bottom .. Gamma
    std::array<QString, kMaxLayers + 1> daTexts_;                // Top(0..10)

    QString integerCheckText_;
    bool integerCheckFailed_ = false;

    // Window state
    bool windowEnabled_ = true;
    bool sectionsVisible_ = true;
    QString windowCaption_;
    std::array<bool, kControlCount> enabled_{};
    std::array<bool, kControlCount> visible_{};
    std::array<bool, kControlCount> underlined_{};
    std::array<QString, kControlCount> captions_;
    std::array<bool, kMaxLayers> rowVisible_{};
    std::array<bool, kMaxLayers> phiEnabled_{};

    bool modified_ = false;
    LimitStateInputs savedLimitState_;  // as last opened, saved or started
    int changeDepth_ = 0;
    std::optional<Focus> pendingFocus_;
};

}  // namespace terval
