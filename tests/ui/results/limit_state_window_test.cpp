#include "ui/results/limit_state_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "model/table_size.h"
#include "project_fixture.h"
#include "scripted_prompts.h"

using namespace terval;

namespace {

void type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

class LimitStateWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void mirrorsTheForm();
};

// The widgets show what the form holds and hand it what is typed and chosen.
void LimitStateWindowTest::mirrorsTheForm() {
    ScriptedPrompts prompts;
    Project project(prompts, QLocale::c());
    QVERIFY(test::calculateSandStrip(project));
    LimitStateForm form(project, QLocale::c());
    LimitStateWindow window(form);
    window.showCheck();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("VERIFICA AGLI STATI LIMITE ULTIMI"));
    QCOMPARE(window.combinationList()->currentIndex(), 1);
    QCOMPARE(window.box(LimitStateBox::FactorR)->text(), QStringLiteral("2.3"));
    QVERIFY(window.box(LimitStateBox::FactorR)->isReadOnly());
    QVERIFY(window.box(LimitStateBox::SeismicCoefficient)->isHidden());
    QTableWidget* qrd = window.resistanceTable();
    QCOMPARE(qrd->rowCount(), 2);
    QCOMPARE(qrd->columnCount(), 3);
    QCOMPARE(qrd->horizontalHeaderItem(0)->text(), QStringLiteral("B = 100"));
    QCOMPARE(qrd->item(1, 2)->text(), form.resistanceText(2, 3));
    QVERIFY(!window.views()->isTabEnabled(1));

    type(window.box(LimitStateBox::FootingUnitWeight), QStringLiteral("1,5"));
    QCOMPARE(prompts.messages(),
             QStringList{QStringLiteral("Usare il punto per separare i decimali")});
    QCOMPARE(window.box(LimitStateBox::FootingUnitWeight)->text(), QString());

    project.setLimitStateAction({ActionRow::PermanentStructural, ActionComponent::Vertical},
                                QStringLiteral("150"));
    QVERIFY(window.views()->isTabEnabled(1));
    QTableWidget* ratio = window.utilisationTable();
    for (int r = 0; r < ratio->rowCount(); ++r) {
        for (int c = 0; c < ratio->columnCount(); ++c) {
            const QColor expected =
                form.mark(r + 1, c + 1) == CellMark::Fails             ? QColor(255, 199, 206)
                : form.mark(r + 1, c + 1) == CellMark::SmallestPassing ? QColor(99, 190, 123)
                                                                       : QColor(198, 239, 206);
            QCOMPARE(ratio->item(r, c)->background().color(), expected);
        }
    }

    window.combinationList()->setCurrentIndex(8);  // custom
    QCOMPARE(project.state().LimitState.combination, std::string("custom"));
    QVERIFY(!window.box(LimitStateBox::FactorR)->isReadOnly());
    QCOMPARE(window.box(LimitStateBox::FactorR)->text(), QStringLiteral("1"));
}

QTEST_MAIN(LimitStateWindowTest)
#include "limit_state_window_test.moc"
