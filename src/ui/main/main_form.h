#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "common/user_prompts.h"
#include "model/project_state.h"
#include "ui/results/table_host.h"

namespace terval {

// The single-value boxes and lists of the main window `Form1`.
enum class Box {
    TxtCommittente,  // "Committente"
    TxtCantiere,     // "Cantiere"
    TxtLocalita,     // "Località"
    Combo,           // "Verifica n°": editable list, items "1".."20"
    ComboGiorno,     // day: choose-only list, items "1".."31"
    ComboMese,       // month: choose-only list, items "1".."12"
    TxtData,         // year
    Text1,           // Text1(0): B minimum, cm
    Text2,           // B maximum, cm
    Text3,           // B increment, cm
    Text4,           // L, cm
    Text5,           // D minimum, cm
    Text6,           // D maximum, cm
    Text7,           // D increment, cm
    Text8,           // safety factor Fs
    Text9,           // vertical load component V, t
    Text10,          // horizontal load component H, t, or the load angle (Meyerhof), degrees
    Text11,          // eccentricity along B, cm
    Text12,          // eccentricity along L, cm
    Text13,          // ground slope, degrees
    Text14,          // base tilt, degrees
    Text15,          // hidden: drainage code, "1" drained or "2" undrained
    TxtFalda,        // water-table depth, cm below ground
};

// The columns of the layer table. Rows 0..9; TxtDa also has row 10, which is never shown.
enum class LayerBox { TxtDa, TxtA, TxtCoesione, TxtPhi, TxtGamma };

// Controls whose enabled, visible, caption or underlined state the options decide.
enum class Control {
    Frame1,   // "GENERALITA' PROVA"
    Frame2,   // "METODO DI CALCOLO"
    Frame3,   // "FALDA ACQUIFERA"
    Frame4,   // "PARAMETRI GEOTECNICI"
    Frame5,   // bottom band, no caption
    Frame6,   // B range; caption by method
    Frame7,   // D range
    Frame8,   // "INCLINAZIONE CARICO"
    Frame9,   // "LATO MAGGIORE FONDAZIONE (L)"
    Frame10,  // safety factor, no caption
    Frame11,  // "ECCENTRICITA' CARICO"
    Frame12,  // "INCLINAZIONE PENDIO E BASE FONDAZIONE"
    Label7,   // "Prof. (cm dal p.c.)", beside TxtFalda
    Label13,  // layer headers "Strato n°" ..
    Label14,
    Label15,
    Label16,  // cohesion header; caption by drainage
    Label17,
    Label18,  // .. "Peso di volume (t/mc)"
    Label25,  // beside Text10
    Label28,  // beside Option4, "CARICO VERTICALE"
    Label30,  // beside Option5
    Label31,  // beside Text9
    Label36,  // beside Option3
    Option3,
    Text9,
    Text10,
    TxtFalda,
};

// The commands of the menus and of the toolbar.
enum class Command { New, Open, SaveAs, Exit, About, Calculate };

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
    // Sets the text and runs the entry rule if it changed. On a choose-only list (ComboGiorno,
    // ComboMese) a text that is not an item is ignored.
    void setText(Box box, const QString& text);
    QString text(Box box) const;
    // The same for a layer row; rows outside 0..9 (0..10 for TxtDa) are ignored / read empty.
    void setLayerText(LayerBox column, int row, const QString& text);
    QString layerText(LayerBox column, int row) const;
    // LostFocus of a box (only the layer boxes have a rule for it).
    void focusLost(Box box);
    void layerFocusLost(LayerBox column, int row);

    // The items of the lists Combo, ComboGiorno and ComboMese (empty for other boxes).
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
    // Checks `text` as IntegerCheckText and returns IntegerCheckFailed (1 refused, 0 accepted);
    // an empty text keeps the outcome of the previous check.
    int CheckIntegerText(const QString& text);
    QString integerCheckText() const { return integerCheckText_; }
    int integerCheckFailed() const { return integerCheckFailed_; }

    // --- Window state ------------------------------------------------------------------------
    bool isEnabled(Control control) const;
    bool isVisible(Control control) const;
    QString caption(Control control) const;
    bool isUnderlined(Control control) const;
    // The six controls of a layer row (LblStr, TxtDa, TxtA, TxtCoesione, TxtPhi, TxtGamma).
    bool isRowVisible(int row) const;
    // TxtPhi(row) follows the drainage check; the other layer boxes are always enabled but TxtDa.
    bool isLayerBoxEnabled(LayerBox column, int row) const;

    bool isWindowEnabled() const { return windowEnabled_; }
    void setWindowEnabled(bool enabled);  // the about box disables the window meanwhile
    QString windowCaption() const { return windowCaption_; }
    void setWindowCaption(const QString& caption);  // Open and Save As set theirs

    // --- Commands ----------------------------------------------------------------------------
    // New, after its question; false when answered No (nothing changed).
    bool newProject();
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
        Box box = Box::Text1;
        LayerBox column = LayerBox::TxtA;
        int row = 0;
    };

    void loadWindow();
    void runRule(Box box);
    void runLayerRule(LayerBox column, int row);
    void siteTextRule(Box box);
    void singleValueRule(Box box);
    void zeroWhenEmptyRule(Box box);
    void eccentricityLimit(Box box);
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

    std::array<QString, static_cast<int>(Box::TxtFalda) + 1> texts_;
    std::array<std::array<QString, kMaxLayers>, 4> layerTexts_;  // TxtA .. TxtGamma
    std::array<QString, kMaxLayers + 1> daTexts_;                // TxtDa(0..10)

    QString integerCheckText_;
    int integerCheckFailed_ = 0;

    // Window state
    bool windowEnabled_ = true;
    bool sectionsVisible_ = true;
    QString windowCaption_;
    std::array<bool, static_cast<int>(Control::TxtFalda) + 1> enabled_{};
    std::array<bool, static_cast<int>(Control::TxtFalda) + 1> visible_{};
    std::array<bool, static_cast<int>(Control::TxtFalda) + 1> underlined_{};
    std::array<QString, static_cast<int>(Control::TxtFalda) + 1> captions_;
    std::array<bool, kMaxLayers> rowVisible_{};
    std::array<bool, kMaxLayers> phiEnabled_{};

    int changeDepth_ = 0;
    std::optional<Focus> pendingFocus_;
};

}  // namespace terval
