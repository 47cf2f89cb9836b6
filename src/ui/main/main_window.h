#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "ui/main/main_form.h"
#include "ui/results/table_host.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolBar;

namespace terval {

// Where the cursor of a box goes when its text `before` becomes `after`: when only commas were
// taken out, it stays after the same characters; otherwise it goes to the end.
int cursorAfterCommasRemoved(const QString& before, int cursor, const QString& after);

// `Form1`: the widgets of the main window. They only mirror the MainForm and hand it what the
// user does (text typed, option clicked, list item chosen, box left, menu or toolbar command).
class MainWindow : public QMainWindow, public TableHost {
    Q_OBJECT

  public:
    explicit MainWindow(MainForm& form, QWidget* parent = nullptr);

    MainForm& form() { return form_; }

    // Connected by the program; each does nothing while unset.
    std::function<void()> onShowTable;  // after a Calculate that passed its checks
    std::function<void()> onOpen;       // "&Apri..."
    std::function<void()> onSave;       // "&Salva"
    std::function<void()> onSaveAs;     // "Salva &come..."
    // "&Verifica agli stati limite ultimi", offered once a Calculate has made a table.
    std::function<void()> onShowLimitState;
    std::function<void()> onShowSettlements;
    std::function<void()> onNew;    // "&Nuovo"; unset, the form's own New
    std::function<bool()> onExit;   // "&Esci": true to end; unset, the form's own question
    std::function<bool()> onClose;  // the close box: true to end; unset, it ends
    std::function<void(const QString&)> onOpenRecent;  // a recent project of the File menu
    std::function<void()> onDesignerData;              // "Dati del &progettista..."

    // The File menu's recent projects, newest first, numbered from 1.
    void setRecentProjects(const QStringList& paths);
    QStringList recentProjectTexts() const;

    void runCommand(Command command);
    // A toolbar button's click, by its key; an unknown key does nothing.
    void toolbarButtonClicked(const QString& key);
    void centreOnScreen();

    // TableHost
    void hideInputSections() override;
    void returnFromTable() override;

    // The widgets, by the names of the form (tests and screenshots use them).
    QLineEdit* boxEdit(Box box) const;
    QComboBox* listBox(Box box) const;  // Combo, ComboGiorno, ComboMese
    QLineEdit* layerEdit(LayerBox column, int row) const;
    QComboBox* layerCountBox() const { return combo4_; }
    QWidget* controlWidget(Control control) const;
    QRadioButton* methodOption(MethodCode method) const;
    QToolBar* toolBar() const { return toolBar_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    void buildToolBar(QWidget* client);
    void buildSiteSection(QWidget* client);
    void buildMethodSection(QWidget* client);
    void buildWaterSection(QWidget* client);
    void buildSoilSection(QWidget* client);
    void buildBottomBand(QWidget* client);
    void buildLoadSection(QWidget* band);

    QGroupBox* addFrame(QWidget* parent, Control control, const char* name, int left, int top,
                        int width, int height);
    QLabel* addLabel(QWidget* parent, const QString& text, QRect place);
    QLineEdit* addBox(QWidget* parent, Box box, const char* name, QRect place, bool red);
    QRadioButton* addOption(QWidget* parent, QLabel* caption, QPoint place, const char* name);
    void watchFocus(QLineEdit* edit);

    void refresh();
    void showFocus(Box box);
    void showLayerFocus(LayerBox column, int row);
    void about();

    MainForm& form_;
    QToolBar* toolBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* recentPlace_ = nullptr;  // the recent projects go before it
    QList<QAction*> recentActions_;
    std::array<QLineEdit*, static_cast<int>(Box::WaterDepth) + 1> boxEdits_{};
    QComboBox* comboTest_ = nullptr;
    QComboBox* comboDay_ = nullptr;
    QComboBox* comboMonth_ = nullptr;
    QComboBox* combo4_ = nullptr;
    std::array<std::array<QLineEdit*, kMaxLayers>, kLayerBoxCount> layerEdits_{};
    std::array<QLabel*, kMaxLayers> rowLabels_{};
    std::array<QWidget*, kControlCount> controls_{};
    QButtonGroup* methodGroup_ = nullptr;
    QButtonGroup* checkGroup_ = nullptr;
    QButtonGroup* waterGroup_ = nullptr;
    QButtonGroup* loadGroup_ = nullptr;
};

}  // namespace terval
