#include "ui/results/settlement_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "graph/graph_image.h"
#include "project/settlement/entry_rules.h"
#include "project_fixture.h"
#include "scripted_prompts.h"
#include "ui/results/settlement_views.h"

using namespace terval;

namespace {

const SettlementBox kE = SettlementBox::of(0, SettlementLayerBox::Young);
const SettlementBox kNu = SettlementBox::of(0, SettlementLayerBox::Poisson);

QString shown(const SettlementWindow& w, int row, int column) {
    return w.model()->data(w.model()->index(row, column), Qt::DisplayRole).toString();
}

struct Opened {
    Opened() {
        QVERIFY(test::calculateSandStrip(project));
        window.showBeside();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    ScriptedPrompts prompts;
    Project project{prompts, QLocale::c()};
    SettlementForm form{project, QLocale::c()};
    SettlementWindow window{form};
};

}  // namespace

class SettlementWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void showsTheRefusalInsteadOfTheTables();
    void aTypedValueReachesTheTable();
    void aCommaWaitsAndTakesNoKeys();
    void escAndChiudiClose();
    void theGraphTab();
    void savesTheGraph();
    void fitsTheScreen();
};

// Issue 26: with ten layers the window opened 966 x 961 on a 1366 x 768 screen, its buttons below
// the screen's edge. It fits the screen it opens on, Chiudi in view, whichever view is shown.
void SettlementWindowTest::fitsTheScreen() {
    ScriptedPrompts prompts;
    Project project{prompts, QLocale::c()};
    QVERIFY(test::calculateSandStrip(project));
    project.state().LayerCount = kMaxLayers;
    SettlementForm form{project, QLocale::c()};
    SettlementWindow window{form};
    window.showBeside();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    for (int tab : {0, SettlementWindow::kGraphTab}) {
        window.views()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        QVERIFY2(area.contains(window.geometry()),
                 qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
        const QRect chiudi(window.closeButton()->mapToGlobal(QPoint(0, 0)),
                           window.closeButton()->size());
        QVERIFY(area.contains(chiudi));
    }
}

void SettlementWindowTest::showsTheRefusalInsteadOfTheTables() {
    Opened o;
    SettlementWindow& w = o.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Cedimenti (SLE)"));
    QVERIFY(w.refusal()->isVisible());
    QCOMPARE(w.refusal()->text(),
             QStringLiteral("Strato 1, E: ") + QString::fromUtf8(settlement_entry::kYoungMissing));
    QVERIFY(!w.table()->isVisible());
    QVERIFY(!w.views()->isVisible());
    QVERIFY(!w.copyButton()->isEnabled());
    // One layer: the second row of moduli is hidden.
    QVERIFY(w.box(kE)->isVisible());
    QVERIFY(!w.box(SettlementBox::of(1, SettlementLayerBox::Young))->isVisible());
    QCOMPARE(w.box(SettlementBox::ratio())->text(), QStringLiteral("0.2"));
    QCOMPARE(w.box(SettlementBox::tolerable())->text(), QStringLiteral("25"));
    QCOMPARE(w.pressureChoice()->checkedId(), static_cast<int>(ServicePressure::Qamm));
}

void SettlementWindowTest::aTypedValueReachesTheTable() {
    Opened o;
    SettlementWindow& w = o.window;
    QTest::keyClicks(w.box(kNu), QStringLiteral("0.3"));
    QTest::keyClicks(w.box(kE), QStringLiteral("5"));
    // No Enter, no change of focus: the table is there.
    QVERIFY(!w.refusal()->isVisible());
    QVERIFY(w.table()->isVisible());
    QCOMPARE(w.model()->rowCount(), 2);
    QCOMPARE(w.model()->columnCount(), 3);
    const QString at5 = shown(w, 0, 0);
    QVERIFY(!at5.isEmpty());
    QCOMPARE(at5, o.form.cellText(SettlementTable::Oedometric, 1, 1));
    QTest::keyClicks(w.box(kE), QStringLiteral("0"));  // 50
    QCOMPARE(shown(w, 0, 0), o.form.cellText(SettlementTable::Oedometric, 1, 1));
    QVERIFY(shown(w, 0, 0) != at5);
    QVERIFY(o.prompts.messages().isEmpty());

    w.views()->setCurrentIndex(3);
    QCOMPARE(static_cast<SettlementTable>(w.model()->shownTable()),
             SettlementTable::LimitedBearing);
    w.copyButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             o.form.copyText(SettlementTable::LimitedBearing));
}

// Issue 26: a comma's message box took the keys after it. The keys stay in the box, the note
// gives the rule's message, the value from before stays in force until Tab gives the message.
void SettlementWindowTest::aCommaWaitsAndTakesNoKeys() {
    Opened o;
    QLineEdit* tolerable = o.window.box(SettlementBox::tolerable());
    const std::string before = o.project.state().Settlement.tolerableMm;
    tolerable->setFocus();
    tolerable->selectAll();
    QTest::keyClicks(tolerable, QStringLiteral("2,5"));
    QCOMPARE(tolerable->text(), QStringLiteral("2,5"));
    QVERIFY(o.prompts.messages().isEmpty());
    QVERIFY(o.window.findChild<QLabel*>(QStringLiteral("LblNota"))
                ->text()
                .contains(QString::fromUtf8(settlement_entry::kUsePoint)));
    QCOMPARE(o.project.state().Settlement.tolerableMm, before);
    QTest::keyClick(tolerable, Qt::Key_Tab);
    QCOMPARE(o.prompts.messages(), QStringList{QString::fromUtf8(settlement_entry::kUsePoint)});
    QCOMPARE(tolerable->text(), QString::fromStdString(before));
}

void SettlementWindowTest::escAndChiudiClose() {
    Opened o;
    // Opened, it has the focus: Esc reaches it at once.
    QVERIFY(QTest::qWaitForWindowActive(&o.window));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                : static_cast<QWidget*>(&o.window),
                    Qt::Key_Escape);
    QVERIFY(!o.window.isVisible());
    o.window.showBeside();
    QVERIFY(QTest::qWaitForWindowExposed(&o.window));
    o.window.closeButton()->click();
    QVERIFY(!o.window.isVisible());
}

void SettlementWindowTest::theGraphTab() {
    Opened o;
    SettlementWindow& w = o.window;
    QTest::keyClicks(w.box(kNu), QStringLiteral("0.3"));
    QTest::keyClicks(w.box(kE), QStringLiteral("5"));
    w.views()->setCurrentIndex(SettlementWindow::kGraphTab);
    QVERIFY(w.graph()->isVisible());
    QVERIFY(!w.table()->isVisible());
    QVERIFY(w.graph()->model().drawable);
    QVERIFY(!w.copyButton()->isEnabled());
    if (!qEnvironmentVariableIsEmpty("TERVAL_SHOTS"))
        w.grab().save(qEnvironmentVariable("TERVAL_SHOTS") + QStringLiteral("/sui-graph.png"));
    w.views()->setCurrentIndex(3);
    QTest::qWait(50);  // the layout settles on the table
    if (!qEnvironmentVariableIsEmpty("TERVAL_SHOTS"))
        w.grab().save(qEnvironmentVariable("TERVAL_SHOTS") + QStringLiteral("/sui-window.png"));
}

// Issue 27: the settlement graph reached the window only. "Salva immagine...", as in the Qamm
// table's graph window, saves it as PNG or SVG by the name's extension; with a table shown it
// waits, as Copia waits with the graph shown.
void SettlementWindowTest::savesTheGraph() {
    Opened o;
    SettlementWindow& w = o.window;
    QPushButton* save = w.graphButton();
    QVERIFY(save);
    QCOMPARE(save->text(), QStringLiteral("Salva immagine..."));
    QVERIFY(!save->isEnabled());  // the refusal: no graph
    QTest::keyClicks(w.box(kNu), QStringLiteral("0.3"));
    QTest::keyClicks(w.box(kE), QStringLiteral("5"));
    QVERIFY(!save->isEnabled());  // a table shown
    w.views()->setCurrentIndex(SettlementWindow::kGraphTab);
    QVERIFY(save->isEnabled());

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("cedimenti.png"));
    const QString svg = dir.filePath(QStringLiteral("cedimenti.svg"));
    o.prompts.fileNames = {png, svg, QString()};
    save->click();
    // The graph as its tab shows it, under the title band the Qamm graph's image has too.
    QImage image(png);
    QCOMPARE(image.size(), QSize(w.graph()->width(), w.graph()->height() + kImageTitleHeight));
    save->click();
    QFile written(svg);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray svgBytes = written.readAll();
    QVERIFY(svgBytes.contains("<svg"));
    QVERIFY(svgBytes.contains("Qamm limitato dal cedimento"));
    QCOMPARE(o.prompts.shown.back().text,
             QStringLiteral("Immagine PNG (*.png)|*.png|Immagine SVG (*.svg)|*.svg|"));
    QVERIFY(!w.saveGraph());  // cancelled
    QVERIFY(o.prompts.messages().isEmpty());

    // A folder where the file would go: the Qamm graph's message.
    o.prompts.fileNames = {dir.path()};
    QVERIFY(!w.saveGraph());
    QCOMPARE(
        o.prompts.messages(),
        QStringList{QStringLiteral("Errore durante la scrittura del file immagine ") + dir.path()});
}

QTEST_MAIN(SettlementWindowTest)
#include "settlement_window_test.moc"
