#include "ui/results/limit_state_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

#include "project/limit_state/entry_rules.h"
#include "project_fixture.h"
#include "scripted_prompts.h"
#include "ui/results/center_form.h"
#include "ui/results/results_table_model.h"

using namespace terval;

namespace {

constexpr ActionCell kG1N{ActionRow::PermanentStructural, ActionComponent::Vertical};
constexpr ActionCell kG1H{ActionRow::PermanentStructural, ActionComponent::Horizontal};

QString shown(const LimitStateWindow& w, int row, int column) {
    return w.model()->data(w.model()->index(row, column), Qt::DisplayRole).toString();
}

// The window opened over a computed strip, then NTC 2018 chosen in its list.
struct Opened {
    Opened() {
        QVERIFY(test::calculateSandStrip(project));
        project.markUnmodified();
        window.showBeside();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        openedModified = project.isModified();
        openedIndex = window.combinationList()->currentIndex();
        window.combinationList()->setCurrentIndex(1);
    }
    ScriptedPrompts prompts;
    Project project{prompts, QLocale::c()};
    LimitStateForm form{project, QLocale::c()};
    LimitStateWindow window{form};
    bool openedModified = true;
    int openedIndex = -1;
};

}  // namespace

class LimitStateWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void mirrorsTheForm();
    void aTypedValueReachesTheTableBeforeAnyFocusChange();
    void openingChangesNothing();
    void aCommaWaitsAndTakesNoKeys();
    void aTypoThenEscKeepsTheAction();
    void aLongFactorKeepsTheWidth();
    void escAndChiudiClose();
    void copiesTheShownTable();
    void showsTheRefusalInsteadOfTheTables();
    void keepsTheWorkedCellWhenTheTablesAreRebuilt();
    void opensBesideTheTable_data();
    void opensBesideTheTable();
    void slidingChoicesReachTheProject();
};

void LimitStateWindowTest::mirrorsTheForm() {
    Opened o;
    LimitStateWindow& w = o.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("VERIFICA AGLI STATI LIMITE ULTIMI"));
    QCOMPARE(w.combinationList()->currentIndex(), 1);
    QLineEdit* factorR = w.box(LimitStateBox::FactorR);
    QCOMPARE(factorR->text(), QStringLiteral("2.3"));
    // A factor of a fixed combination reads as fixed: grey, passed by Tab.
    QVERIFY(factorR->isReadOnly());
    QCOMPARE(factorR->focusPolicy(), Qt::NoFocus);
    QCOMPARE(factorR->palette().color(QPalette::Base), w.palette().color(QPalette::Window));
    // NTC 2018 chosen afresh names its condition and runs SLV beside the static combination.
    QVERIFY(!w.box(LimitStateBox::SeismicCoefficient)->isHidden());
    QVERIFY(!w.actionBox({ActionRow::Seismic, ActionComponent::Vertical})->isHidden());
    QVERIFY(!w.actionBox({ActionRow::Variable, ActionComponent::MomentL})->isEnabled());
    QCOMPARE(w.model()->rowCount(), 2);
    QCOMPARE(w.model()->columnCount(), 3);
    QCOMPARE(w.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("B = 100"));
    QCOMPARE(shown(w, 1, 2), o.form.cellText(LimitStateView::Resistance, 2, 3));
    QVERIFY(!w.views()->isTabEnabled(1));
    QVERIFY(!w.views()->isTabVisible(4));

    w.combinationList()->setCurrentIndex(3);  // EC7 - DA1
    QVERIFY(w.views()->isTabVisible(4));
    w.combinationList()->setCurrentIndex(8);  // custom
    QCOMPARE(o.project.state().LimitState.combination, std::string("custom"));
    QVERIFY(!factorR->isReadOnly());
    QCOMPARE(factorR->focusPolicy(), Qt::StrongFocus);
    w.alongChoice()->button(1)->click();
    QCOMPARE(o.project.state().LimitState.along, HorizontalAlong::L);
}

// Issue 20: the box says what the tables show, with no Enter nor Tab in between.
void LimitStateWindowTest::aTypedValueReachesTheTableBeforeAnyFocusChange() {
    Opened o;
    LimitStateWindow& w = o.window;
    QLineEdit* g1 = w.actionBox(kG1N);
    g1->setFocus();
    QTest::keyClicks(g1, QStringLiteral("150"));
    QVERIFY(w.views()->isTabEnabled(1));
    QTest::mouseClick(w.views(), Qt::LeftButton, {}, w.views()->tabRect(1).center());
    QCOMPARE(static_cast<LimitStateView>(w.model()->shownTable()), LimitStateView::Bearing);
    QVERIFY(g1->hasFocus());
    const LimitStateCell& cell = o.form.result().cell(0, 0);
    QVERIFY(cell.utilisation.has_value());
    QCOMPARE(shown(w, 0, 0), QString::number(*cell.utilisation, 'f', 2));
    QTest::keyClicks(g1, QStringLiteral("0"));  // 1500
    QCOMPARE(o.project.state().LimitState.action(kG1N), std::string("1500"));
    QCOMPARE(shown(w, 0, 0), QString::number(*o.form.result().cell(0, 0).utilisation, 'f', 2));
    QVERIFY(o.prompts.messages().isEmpty());
    QVERIFY(w.note()->isHidden());

    // A text the rule refuses: the tables are out of date until Enter gives the message.
    g1->selectAll();
    QTest::keyClicks(g1, QStringLiteral("-"));
    QVERIFY(!w.note()->isHidden());
    QVERIFY(!w.table()->isEnabled());
    QVERIFY(!w.copyButton()->isEnabled());
    QTest::keyClick(g1, Qt::Key_Return);
    QCOMPARE(o.prompts.messages(), QStringList{QString::fromUtf8(limit_state_entry::kNotANumber)});
    QCOMPARE(g1->text(), QStringLiteral("1500"));
    QVERIFY(w.table()->isEnabled());
}

// Issue 26: opening the window to look chose NTC 2018 and marked the project modified.
void LimitStateWindowTest::openingChangesNothing() {
    Opened o;
    QCOMPARE(o.openedIndex, 0);
    QVERIFY(!o.openedModified);
}

// Issue 26: a comma opened a message box that took the keys after it ("2,3" applied 2). Now the
// keys stay in the box, the rule's message is the note and the value from before stays in force;
// leaving the box gives the message and puts that value back.
void LimitStateWindowTest::aCommaWaitsAndTakesNoKeys() {
    Opened o;
    QLineEdit* weight = o.window.box(LimitStateBox::FootingUnitWeight);
    weight->setFocus();
    weight->selectAll();
    QTest::keyClicks(weight, QStringLiteral("1,8"));
    QVERIFY(o.prompts.messages().isEmpty());
    QCOMPARE(weight->text(), QStringLiteral("1,8"));
    QCOMPARE(weight->cursorPosition(), 3);
    QVERIFY(o.window.note()->isVisible());
    QVERIFY(o.window.note()->text().contains(QString::fromUtf8(limit_state_entry::kUsePoint)));
    QCOMPARE(o.project.state().LimitState.text(LimitStateBox::FootingUnitWeight),
             std::string("20"));
    QTest::keyClick(weight, Qt::Key_Tab);
    QCOMPARE(o.prompts.messages(), QStringList{QString::fromUtf8(limit_state_entry::kUsePoint)});
    QCOMPARE(weight->text(), QStringLiteral("20"));
    QVERIFY(o.window.note()->isHidden());
}

// Issue 26: G1 N 600, "abc", Esc: the window closed with G1 N emptied.
void LimitStateWindowTest::aTypoThenEscKeepsTheAction() {
    Opened o;
    QLineEdit* g1 = o.window.actionBox(kG1N);
    g1->setFocus();
    QTest::keyClicks(g1, QStringLiteral("600"));
    g1->selectAll();
    QTest::keyClicks(g1, QStringLiteral("abc"));
    QTest::keyClick(g1, Qt::Key_Escape);
    QVERIFY(!o.window.isVisible());
    QCOMPARE(o.prompts.messages(), QStringList{QString::fromUtf8(limit_state_entry::kNotANumber)});
    QCOMPARE(o.project.state().LimitState.action(kG1N), std::string("600"));
    QCOMPARE(g1->text(), QStringLiteral("600"));
}

// Issue 26: an accepted factor of 300 characters widened the window to 5,252 px.
void LimitStateWindowTest::aLongFactorKeepsTheWidth() {
    Opened o;
    o.window.combinationList()->setCurrentIndex(8);  // custom
    const int width = o.window.width();
    QLineEdit* factorR = o.window.box(LimitStateBox::FactorR);
    factorR->setFocus();
    factorR->selectAll();
    const QString text = QStringLiteral("1") + QString(299, u'0');  // 1e299
    QCOMPARE(text.size(), 300);
    QTest::keyClicks(factorR, text);
    QVERIFY(!o.form.pending());
    QCoreApplication::processEvents();
    QCOMPARE(o.window.width(), width);
    QCOMPARE(o.window.minimumSizeHint().width() <= width, true);
}

void LimitStateWindowTest::escAndChiudiClose() {
    Opened o;
    QLineEdit* g1 = o.window.actionBox(kG1N);
    g1->setFocus();
    QTest::keyClick(g1, Qt::Key_Escape);
    QVERIFY(!o.window.isVisible());
    o.window.showBeside();
    QVERIFY(QTest::qWaitForWindowExposed(&o.window));
    o.window.closeButton()->click();
    QVERIFY(!o.window.isVisible());
}

void LimitStateWindowTest::copiesTheShownTable() {
    Opened o;
    o.window.actionBox(kG1N)->setFocus();
    QTest::keyClicks(o.window.actionBox(kG1N), QStringLiteral("150"));
    o.window.views()->setCurrentIndex(3);
    o.window.copyButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), o.form.copyText(LimitStateView::Verdict));
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("OK")));
}

void LimitStateWindowTest::showsTheRefusalInsteadOfTheTables() {
    Opened o;
    QVERIFY(o.window.refusal()->isHidden());
    o.window.actionBox(kG1H)->setFocus();
    QTest::keyClicks(o.window.actionBox(kG1H), QStringLiteral("10"));
    QVERIFY(!o.window.refusal()->isHidden());
    QCOMPARE(o.window.refusal()->text(),
             QString::fromUtf8(limit_state_entry::kMethodTakesNoInclination));
    QVERIFY(o.window.table()->isHidden());
    QVERIFY(!o.window.exportButton()->isEnabled());
}

// Rebuilding the tables (a Calculate, a new value) and giving the table the focus leave the
// footing the report works out as it was: before, the view took its first cell (B 100, D 50) and
// chose it. The window says which footing drives the report, and a click chooses another.
void LimitStateWindowTest::keepsTheWorkedCellWhenTheTablesAreRebuilt() {
    Opened o;
    // G1 300 kN/m: B 100 fails at D 50, B 150 is the smallest passing width.
    o.window.actionBox(kG1N)->setFocus();
    QTest::keyClicks(o.window.actionBox(kG1N), QStringLiteral("300"));
    const std::pair<int, int> byDefault = o.project.workedCell();
    QVERIFY(byDefault != (std::pair{0, 0}));
    QVERIFY(o.project.workedCellChoice() == WorkedFootingChoice::SmallestPassing);
    o.form.refresh();
    o.window.table()->setFocus();
    QTest::keyClick(o.window.table(), Qt::Key_Space);
    QCOMPARE(o.project.workedCell(), byDefault);
    // The strip reads the actions per metre, and says so (before, only the units did).
    QVERIFY(o.window.perMetre()->isVisible());
    QCOMPARE(o.window.perMetre()->text(), perMetreActionsNote());
    QVERIFY(o.project.state().LimitState.workedCell.empty());
    const auto [row, column] = o.form.workedCell();
    QCOMPARE(o.window.table()->currentIndex(), o.window.model()->index(row - 1, column - 1));
    QVERIFY(o.window.workedFooting()->isVisible());
    QCOMPARE(o.window.workedFooting()->text(),
             QString::fromUtf8("Fondazione sviluppata nella relazione: B = %1 cm, D = 50 cm (la "
                               "larghezza minima verificata alla profondità minima); un clic su "
                               "una cella la cambia")
                 .arg(50 * byDefault.first + 100));

    o.window.table()->setCurrentIndex(o.window.model()->index(1, 2));
    QCOMPARE(o.project.workedCell(), (std::pair{2, 1}));
    QVERIFY(o.project.state().LimitState.workedCell == "200,100");
    QCOMPARE(o.window.workedFooting()->text(),
             QStringLiteral("Fondazione sviluppata nella relazione: B = 200 cm, D = 100 cm (la "
                            "cella scelta nelle tabelle della verifica); un clic su una cella la "
                            "cambia"));
    o.form.refresh();
    QCOMPARE(o.window.table()->currentIndex(), o.window.model()->index(1, 2));
}

// δd's rule, k and water at the interface go to the project as chosen; φ'cv boxes show one per
// layer in use, open with δ = φ'cv,d.
void LimitStateWindowTest::slidingChoicesReachTheProject() {
    Opened o;
    LimitStateWindow& w = o.window;
    const LimitStateInputs& in = o.project.state().LimitState;
    QVERIFY(w.frictionChoice()->button(static_cast<int>(BaseFriction::Peak))->isChecked());
    QVERIFY(!w.frictionFractionBox()->isEnabled());
    QVERIFY(w.criticalAngleBox(0)->isVisible());
    QVERIFY(w.criticalAngleBox(1)->isHidden());
    w.frictionChoice()->button(static_cast<int>(BaseFriction::Fraction))->click();
    QCOMPARE(in.friction, BaseFriction::Fraction);
    QVERIFY(w.frictionFractionBox()->isEnabled());
    QCOMPARE(w.frictionFractionBox()->text(), QStringLiteral("0.667"));
    w.frictionFractionBox()->selectAll();
    QTest::keyClicks(w.frictionFractionBox(), QStringLiteral("0.5"));
    QCOMPARE(in.frictionFraction, std::string("0.5"));
    w.frictionChoice()->button(static_cast<int>(BaseFriction::CriticalState))->click();
    QVERIFY(w.criticalAngleBox(0)->isEnabled());
    QTest::keyClicks(w.criticalAngleBox(0), QStringLiteral("28"));
    QCOMPARE(in.criticalAngles[0], std::string("28"));
    w.interfaceWaterChoice()->click();
    QVERIFY(in.interfaceWater);
}

void LimitStateWindowTest::opensBesideTheTable_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("table");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("right of it") << QRect(0, 0, 1920, 1080) << QRect(300, 200, 665, 400)
                                 << QPoint(300 + 665 + 8, 200);
    QTest::newRow("left of it") << QRect(0, 0, 1920, 1080) << QRect(1000, 100, 665, 400)
                                << QPoint(1000 - 8 - 700, 100);
    // Neither fits: over the table, its command column left in view.
    QTest::newRow("over it") << QRect(0, 0, 1280, 1024) << QRect(307, 300, 665, 400)
                             << QPoint(307 + 80 + 8, 300 + 16);
    QTest::newRow("no table, centred") << QRect(0, 0, 1280, 1024) << QRect() << QPoint(290, 212);
    QTest::newRow("kept on screen")
        << QRect(0, 0, 800, 600) << QRect(100, 100, 665, 400) << QPoint(100, 0);
}

void LimitStateWindowTest::opensBesideTheTable() {
    QFETCH(QRect, area);
    QFETCH(QRect, table);
    QFETCH(QPoint, place);
    QCOMPARE(besideTablePoint(area, table, 80, QSize(700, 600)), place);
}

QTEST_MAIN(LimitStateWindowTest)
#include "limit_state_window_test.moc"
