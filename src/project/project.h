#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "common/single_value.h"
#include "common/user_prompts.h"
#include "model/limit_state_inputs.h"
#include "model/limit_state_result.h"
#include "model/project_boxes.h"
#include "model/project_state.h"
#include "model/settlement_result.h"
#include "model/settlement_settings.h"
#include "model/worked_footing.h"
#include "project/layer_strength.h"
#include "project/limit_state/file_keys.h"

namespace terval {

// The project, without any window: every box text, option and list choice, the entry rules and
// their messages, New and Exit's questions, the Calculate checks, and the results of the last
// Calculate (the sweep, run once, and the limit-state check). The main window mirrors it and
// forwards the user's edits; the project files read and write its texts; terval-batch drives it
// alone. Every message goes through the UserPrompts given to the constructor.
//
// Setting a text runs the box's entry rule only when the text really changes; a rule that sets a
// text runs that box's rule at once, nested. The same holds for the options and the layer count:
// choosing what is already chosen runs nothing. `state().Selections` always mirrors the options
// and the boxes the engine reads.
// The strength boxes of the layer table a drainage condition reads: cu, or c' and φ'.
std::vector<LayerBox> strengthBoxesOf(Drainage condition);

class Project : public QObject {
    Q_OBJECT

  public:
    // A new project: method Terzaghi strip, day, month and test number "1", no layer count,
    // drained, no water table, vertical load. `locale` is the user's number format for every
    // reading and message number.
    explicit Project(UserPrompts& prompts, const QLocale& locale = QLocale::system(),
                     QObject* parent = nullptr);

    const ProjectState& state() const { return state_; }
    // For the tests and the windows that still edit the limit-state inputs in place.
    ProjectState& state() { return state_; }
    UserPrompts& prompts() { return prompts_; }
    const QLocale& locale() const { return locale_; }

    // --- Box texts ---------------------------------------------------------------------------
    // Sets the text and runs the entry rule if it changed. On a choose-only list (Day, Month) a
    // text that is not an item is ignored.
    void setText(Box box, const QString& text);
    QString text(Box box) const;
    // The same for a layer row; rows outside 0..9 (0..10 for Top) are ignored / read empty.
    void setLayerText(LayerBox column, int row, const QString& text);
    QString layerText(LayerBox column, int row) const;
    // Leaving a layer box runs its rule (the other boxes have none).
    void layerFocusLost(LayerBox column, int row);

    // The items of the lists TestNumber, Day and Month (empty for other boxes).
    static QStringList listItems(Box box);

    // --- Options -----------------------------------------------------------------------------
    void setMethod(MethodCode method);
    void setDrainage(Drainage check);
    void setWaterTable(bool present);
    void setLoad(LoadOption load);
    MethodCode method() const { return state_.MethodCode; }
    Drainage check() const { return state_.Selections.check; }
    bool waterTablePresent() const { return state_.Selections.waterTablePresent; }
    LoadOption load() const { return state_.Selections.load; }
    // The length L counts for the method (not for Terzaghi's square and circle).
    bool usesLength() const;

    // --- Layer count ---------------------------------------------------------------------------
    static QStringList layerCountItems();  // "1".."10"
    // Chooses the count 1..10 and runs its rule; false (choice unchanged) otherwise.
    bool chooseLayerCount(int count);
    // Chooses the item whose text is `itemText`; false and the choice unchanged when no item
    // has that text.
    bool chooseLayerCountText(const QString& itemText);
    QString layerCountText() const;  // empty until a count is chosen
    // The rows the count shows; every box of a row but Top is typed into, whichever the check.
    bool isRowVisible(int row) const;
    bool isLayerBoxEnabled(LayerBox column, int row) const;
    // The columns the chosen check reads (Bottom, the strength set, Gamma), in row order.
    std::vector<LayerBox> checkedLayerBoxes() const;
    // Sets the given fields into the boxes c', phi', cu of the layers from the first (the user's
    // number format), each through its rule; false when a rule refused one (its message given).
    bool setLayerStrength(const std::vector<LayerStrengthFields>& layers);
    // The [terval] key of the strength set the chosen check does not read (the layer lines of
    // the file hold the other): none while its boxes are empty. Reading a file, the key comes
    // before the layer lines, which then hold; false when it is refused.
    std::vector<FileKey> layerStrengthFileKeys() const;
    bool applyLayerStrengthKeys(const std::vector<FileKey>& keys);
    static bool isLayerStrengthKey(std::string_view key);
    static std::string_view layerStrengthKeyName();
    // The text of Cohesion or Phi as the chosen check reads it, as the older program showed it:
    // undrained, cu and a friction angle of "0.0". Other columns: the box's own text.
    QString checkedLayerText(LayerBox column, int row) const;

    // --- Whole-number check shared by the year box and the depth column -----------------------
    // Checks `text` as IntegerCheckText and returns IntegerCheckFailed (true when refused);
    // an empty text keeps the outcome of the previous check.
    bool CheckIntegerText(const QString& text);
    QString integerCheckText() const { return integerCheckText_; }
    bool integerCheckFailed() const { return integerCheckFailed_; }

    // --- Unsaved changes -----------------------------------------------------------------------
    // A box, a layer value, an option, the layer count or the limit-state check changed since
    // the project was opened, saved or started (New). Setting what is already there is no change.
    bool isModified() const {
        return modified_ || state_.LimitState != savedLimitState_ ||
               state_.Settlement != savedSettlement_;
    }
    void markUnmodified();

    // --- Commands ------------------------------------------------------------------------------
    // New, after its question; false when answered No (nothing changed).
    bool newProject();
    // New without its question, for a caller that asked its own.
    void clearProject();
    // Before a file is read: New's clearing, then the options, the lists and the check's cell as
    // the program starts, which New leaves as they were. Nothing of this project stays for the
    // file's project to inherit.
    void startAfresh();

    // Lines of a project file's block that the program does not know, kept as the file held
    // them to be saved back; New and the next file drop them.
    const QStringList& keptFileLines() const { return keptFileLines_; }
    void keepFileLines(const QStringList& lines) { keptFileLines_ = lines; }
    // Exit's question; true when the program must end.
    bool exitRequested();
    // The Calculate checks in their order, then the sweep (once) and the limit-state check of the
    // chosen combination, whose results the project keeps. On a refusal one message was shown,
    // the results are those of the last Calculate, and false is returned.
    bool calculate();

    // --- Results -------------------------------------------------------------------------------
    const SweepResult& sweepResult() const { return state_.Result; }
    // The extent of the Qamm table of the last Calculate (size, ranges, headers in cm); the check's
    // and the settlements' results carry the same.
    const GridExtent& tableExtent() const { return state_.Result.Extent; }
    // The limit-state check of the table of the last Calculate with the current check inputs;
    // nothing when no combination is chosen, no table was computed since the project was opened
    // or started, or a custom factor is not a number above 0.
    const LimitStateResult* limitStateResult() const {
        return limitStateComputed_ ? &limitStateResult_ : nullptr;
    }
    // The check inputs changed (the check's window or the command line): the check runs again on
    // the table of the last Calculate, the sweep does not.
    void recomputeLimitState();
    // A limit-state box typed: accepted (the check runs again), or refused with the box's message
    // and its last accepted value kept; false when refused. The point is the decimal separator.
    bool setLimitStateText(LimitStateBox box, const QString& text);
    // A cell of the actions table typed, as setLimitStateText.
    bool setLimitStateAction(ActionCell cell, const QString& text);
    // The whole actions table as one text (actions_text.h); refused with its message, the table
    // kept, and false.
    bool setLimitStateActionsText(const QString& text);
    void chooseHorizontalAlong(HorizontalAlong along);
    // Sliding: δd's rule (choosing k φ'd with no k typed offers 2/3 as 0.667), k typed, a layer's
    // φ'cv,k typed (layer from 0), each as setLimitStateText; the text forms of the file and the
    // command line (sliding_text.h); water or air at the interface.
    void chooseBaseFriction(BaseFriction friction);
    bool setFrictionFraction(const QString& text);
    bool setCriticalAngle(int layer, const QString& text);
    bool setFrictionText(const QString& text);
    bool setCriticalAnglesText(const QString& text);
    void chooseInterfaceWater(bool water);
    // The combination by the name files and the command line use; an empty or unknown name is
    // no check. The check runs again.
    void chooseCombination(const std::string& name);
    // The drainage conditions checked, by the name files and the command line use ("drained",
    // "undrained", "both"); empty: the Qamm table's alone. The check runs again.
    void chooseCheckCondition(const std::string& name);
    // The condition a check starts from: both where any layer in use has a cu, else the long term.
    std::string defaultCheckCondition() const;
    // The limit-state keys of the project file's block, read as one (applyLimitStateFileKeys);
    // false when one is refused. The check waits for the next Calculate.
    bool applyLimitStateKeys(const std::vector<FileKey>& keys);
    // Why the check shows nothing with its current inputs (a refused factor, a horizontal action
    // on Terzaghi's table); null when it runs or no table was computed.
    const char* limitStateRefusal() const;
    // The footing the check's page works out: the cell chosen (the window's current cell, the
    // batch's --cell, as the project file saved it) or, by default, the smallest passing width at
    // the smallest depth (the widest when none passes there). A chosen cell is kept by its B and D
    // in cm with the check's inputs (saved with the project); one out of the table, or nothing
    // chosen, is the default. Choosing the cell already worked out changes nothing.
    void chooseWorkedCell(std::optional<std::pair<int, int>> cell);
    std::pair<int, int> workedCell() const;
    WorkedFootingChoice workedCellChoice() const;
    std::optional<WorkedFooting> workedFooting() const;
    // --- Settlements (SLE) ---------------------------------------------------------------------
    // A box of the settlement window typed: accepted (the settlements run again), or refused with
    // its message (naming the box), its last accepted value kept; false when refused. The point
    // is the decimal separator. `layer` counts from 0.
    bool setSettlementLayerText(int layer, SettlementLayerBox box, const QString& text);
    bool setSettlementInfluenceRatioText(const QString& text);
    bool setSettlementTolerableText(const QString& text);
    void chooseServicePressure(ServicePressure pressure);
    // The settlements of the table of the last Calculate; nothing before a Calculate, or while
    // settlementRefusal() says why (a modulus not typed yet, ...).
    const SettlementResult* settlementResult() const;
    // The settings the last run read (moduli with Eed resolved, the pressure, the limits).
    const SettlementSettings* settlementSettings() const;
    const char* settlementRefusal() const { return settlementRefusal_; }
    // The box the reading of the settlement inputs stopped at, with such a refusal.
    std::optional<SettlementInputPlace> settlementRefusalPlace() const {
        return settlementRefusalPlace_;
    }
    // The settlement inputs changed, or the check's actions they may take: run them again on the
    // table of the last Calculate.
    void recomputeSettlements();
    // The settlement keys of the project file's block (applySettlementFileKeys); false when one
    // is refused. The settlements wait for the next Calculate.
    bool applySettlementKeys(const std::vector<FileKey>& keys);
    // How many sweeps and limit-state checks the project ran: a Calculate runs each once.
    int sweepRuns() const { return sweepRuns_; }
    int limitStateRuns() const { return limitStateRuns_; }

  signals:
    // After every operation that may have changed a text, an option or a result.
    void changed();
    // A rule moves the focus; sent after changed().
    void focusRequested(terval::Box box);
    void layerFocusRequested(terval::LayerBox column, int row);
    void layerCountFocusRequested();
    // An option or the layer count was chosen (the windows' captions and sections follow them);
    // sent at once, before changed().
    void methodChosen(terval::MethodCode method);
    void drainageChosen(terval::Drainage check);
    void waterTableChosen(bool present);
    void loadChosen(terval::LoadOption load);
    void layerCountChosen(int count);
    // New emptied the project.
    void cleared();
    // A Calculate was accepted: new results of the sweep and of the check.
    void calculated();

  private:
    class ChangeScope;
    friend class ChangeScope;

    struct Focus {
        bool layer = false;
        Box box = Box::WidthMin;
        LayerBox column = LayerBox::Bottom;
        int row = 0;
        bool layerCount = false;  // the list of the layer count, neither a box nor a layer
    };

    void runRule(Box box);
    void runLayerRule(LayerBox column, int row);
    void siteTextRule(Box box);
    void singleValueRule(Box box);
    void zeroWhenEmptyRule(Box box);
    void eccentricityLimit(Box box);
    void eccentricityMessage(Box box);
    SingleValue singleValueOf(Box box);
    void depthRule(int row);
    void cohesionRule(LayerBox column, int row);
    void phiRule(int row);
    void gammaRule(int row);
    bool savableLayerValue(double value) const;
    void depthOrderOnLeave(int row);
    bool decimalSeparatorOnLeave(LayerBox column, int row);
    void refuse(Box box, const QString& message, MessageIcon icon, bool beep);
    void refuseLayer(LayerBox column, int row, const QString& message, MessageIcon icon);
    void requestFocus(Box box);
    void requestLayerFocus(LayerBox column, int row);
    void syncSelectionTexts(Box box);
    bool incomplete(const Focus& empty);
    bool incomplete(Box box);
    bool inconsistent();
    bool missingStrength(LayerBox column, int row);
    bool calculateChecks();
    std::optional<std::pair<int, int>> chosenWorkedCell() const;
    bool takeResultText(std::string& stored, const std::string& typed, const char* refusal,
                        void (Project::*recompute)());
    // A sliding text (sliding_text.h) applied: its refusal's message, or the check run again.
    bool takeSlidingText(const char* refusal);

    QString& layerCell(LayerBox column, int row);

    UserPrompts& prompts_;
    QLocale locale_;
    ProjectState state_;

    std::array<QString, kBoxCount> texts_;
    std::array<std::array<QString, kMaxLayers>, kLayerBoxCount - 1> layerTexts_;  // but Top
    std::array<QString, kMaxLayers + 1> daTexts_;                                 // Top(0..10)

    QString integerCheckText_;
    bool integerCheckFailed_ = false;

    // The inputs of the last accepted Calculate, which the check runs on.
    std::optional<SweepInputs> calculatedInputs_;
    // The layers of the last Calculate with both strength sets: each condition of the check reads
    // its own.
    std::array<SoilLayer, kMaxLayers> calculatedLayers_{};
    LimitStateResult limitStateResult_;
    bool limitStateComputed_ = false;
    int sweepRuns_ = 0;
    int limitStateRuns_ = 0;

    QStringList keptFileLines_;
    bool modified_ = false;
    LimitStateInputs savedLimitState_;  // as last opened, saved or started
    SettlementInputs savedSettlement_;  // as last opened, saved or started
    SettlementResult settlementResult_;
    std::optional<SettlementSettings> settlementSettings_;  // of the last run
    const char* settlementRefusal_ = nullptr;
    std::optional<SettlementInputPlace> settlementRefusalPlace_;
    int changeDepth_ = 0;
    std::optional<Focus> pendingFocus_;
};

}  // namespace terval
