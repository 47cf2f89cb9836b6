/*
 * Qt Test cases for TableWindow, the widget that shows a TableForm: its designed pixel layout,
 * flags, title and centring; captions fitting their buttons and labels; resizing down to a
 * minimum; Esc; the clipboard and export menu; and how the window's activations and its closing
 * reach the FakeHost. Each case builds a state, runs the sweep, and wraps it in a TableForm and a
 * TableWindow. showTable() leads to hideInputSections through the window system's activation, so
 * the hide counts are polled with QTRY_COMPARE and not read at once. Closing hands back the main
 * window through returnFromTable, after the result windows registered with closesWith have closed.
 */
#include "ui/results/table_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "common/number_text.h"
#include "locales.h"
#include "project/sweep/state_sweep.h"
#include "project_states.h"
#include "run_and_answer.h"
#include "scripted_prompts.h"
#include "table_test_support.h"
#include "ui/results/graph_window.h"
#include "ui/results/parameters_window.h"
#include "ui/results/table_model.h"

using namespace terval;
using terval::test::FakeHost;
using terval::test::makeState;
using terval::test::runAndAnswer;

namespace {

using test::kItalian;

// activateWindow only asks the window system, so activation is polled until it happens, and the
// case fails if it never does.
void activate(QWidget& window) {
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
}

}  // namespace

class TableWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void layoutAndWiring();
    void captionsFitTheirPlaces();
    void activationCountsOnlyReturnsFromOtherWindows();
    void closingTheTableClosesTheResultWindows_data();
    void closingTheTableClosesTheResultWindows();
    void theTableLeavesByClipboardAndExportMenu();
    void theTableFollowsTheWindowAndEscCloses();
};

// Issue 26: the table window could be neither resized nor maximised, and Esc did not close it.
void TableWindowTest::theTableFollowsTheWindowAndEscCloses() {
    // The grid keeps its left edge at 80 and its top at 24, and leaves 8 pixels on the right and 7
    // at the bottom: at 1000 x 700 it is 1000 - 80 - 8 = 912 wide and 700 - 24 - 7 = 669 high.
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "200", "50", "50", "150", "50"});
    RunSweep(state);
    FakeHost host;
    TableForm form(state, host, kItalian);
    TableWindow window(form);
    window.showTable();
    QTRY_COMPARE(host.hides, 1);
    window.resize(1000, 700);
    QCOMPARE(window.size(), QSize(1000, 700));
    QCOMPARE(window.grid()->geometry(), QRect(80, 24, 1000 - 88, 700 - 31));
    // A size below the designed one is raised to the 665 x 384 minimum, where the same margins
    // give the designed grid of 577 x 353.
    window.resize(300, 200);  // no smaller than designed
    QCOMPARE(window.size(), QSize(665, 384));
    QCOMPARE(window.grid()->geometry(), QRect(80, 24, 577, 353));

    // Esc on the focused grid closes the window and hands back the main window once, as Chiudi
    // does.
    window.grid()->setFocus();
    QTest::keyClick(window.grid(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QCOMPARE(host.returns, 1);
}

void TableWindowTest::theTableLeavesByClipboardAndExportMenu() {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "200", "50", "50", "150", "50"});
    RunSweep(state);
    FakeHost host;
    TableForm form(state, host, kItalian);
    TableWindow window(form);
    window.showTable();
    QTRY_COMPARE(host.hides, 1);
    // Widths 100 to 200 and depths 50 to 150: the copy text is tab-separated and begins with the
    // header row.
    QVERIFY(form.copyText().startsWith("\tB = 100\tB = 150\tB = 200\nD = 50\t"));

    // The clipboard is cleared before each check, so each check proves its own path: the button,
    // then Ctrl+C on the window.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window.copyButton(), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), form.copyText());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), form.copyText());

    QStringList clicked;
    form.onExportCsv = [&] { clicked << "csv"; };
    form.onExportPdf = [&] { clicked << "pdf"; };
    // Export is a button with a menu; each of its actions runs the matching form hook.
    QVERIFY(window.exportButton()->menu());
    window.exportCsvAction()->trigger();
    window.exportPdfAction()->trigger();
    QCOMPARE(clicked, QStringList({"csv", "pdf"}));
}

void TableWindowTest::layoutAndWiring() {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "200", "50", "50", "150", "50"});
    RunSweep(state);
    FakeHost host;
    TableForm form(state, host, kItalian);
    TableWindow window(form);

    // The designed size is also the minimum. Until showTable the title is the form's generic
    // caption; after it the title is the caption of the state's method.
    QCOMPARE(window.size(), QSize(665, 384));
    QCOMPARE(window.minimumSize(), QSize(665, 384));
    QCOMPARE(window.windowType(), Qt::Dialog);
    QVERIFY(window.windowFlags() & Qt::CustomizeWindowHint);
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(window.windowTitle(), QString("METODO DI TERZAGHI - TABELLA VALORI Qamm (t/mq)"));

    window.showTable();
    QTRY_COMPARE(host.hides, 1);
    QCOMPARE(window.windowTitle(), tableCaption(MethodCode::TerzaghiStrip));
    const QRect area = window.screen()->availableGeometry();
    // The frame is centred on the screen's available area to within a pixel, to allow for
    // rounding.
    QVERIFY(qAbs(window.frameGeometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(window.frameGeometry().center().y() - area.center().y()) <= 1);

    const TableModel* model = window.model();
    QCOMPARE(window.grid()->model(), model);
    // Unlike form.text, the model holds only values, with the headers as headerData, so model cell
    // (r, c) is grid cell (c, r) with no offset. The comma check confirms the Italian locale.
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("B = 100"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("B = 200"));
    QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QString("D = 50"));
    QCOMPARE(model->headerData(2, Qt::Vertical).toString(), QString("D = 150"));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(model->data(model->index(r, c)).toString(),
                     generalSingle(state.Result.Grids.QammGrid.at(c, r), kItalian));
    QVERIFY(model->data(model->index(0, 0)).toString().contains(','));

    const struct {
        const char* name;
        QString text;
        QPoint place;
    } labels[] = {{"Label1", "Dimensione B della fondazione (cm)", {152, 8}},
                  {"Label2", "Prof. piano", {-1, 40}},
                  {"Label3", "di posa D", {-1, 56}},
                  {"Label4", "(cm da p.c.)", {-1, 72}}};
    // An x of -1 in the table above means only the label's y is checked. Every label is drawn in
    // dark red on a background it does not fill itself.
    for (const auto& expected : labels) {
        auto* label = window.findChild<QLabel*>(expected.name);
        QVERIFY2(label, expected.name);
        QCOMPARE(label->text(), expected.text);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        QVERIFY(!label->autoFillBackground());
        if (expected.place.x() >= 0) QCOMPARE(label->pos().x(), expected.place.x());
        QCOMPARE(label->pos().y(), expected.place.y());
    }
    // A screenshot is saved only when TERVAL_SHOTS names a folder.
    QCOMPARE(window.grid()->geometry(), QRect(80, 24, 577, 353));
    if (!qEnvironmentVariableIsEmpty("TERVAL_SHOTS"))
        window.grab().save(qEnvironmentVariable("TERVAL_SHOTS") + QStringLiteral("/sui-table.png"));

    const struct {
        QPushButton* button;
        QString text;
        QRect place;
    } buttons[] = {{window.parametersButton(), "Parametri di calcolo", {8, 104, 65, 41}},
                   {window.graphButton(), "GRAFICO", {8, 148, 65, 25}},
                   {window.printButton(), "STAMPA", {8, 177, 65, 25}},
                   {window.limitStateButton(), "Verifica SLU", {8, 205, 65, 41}},
                   {window.settlementsButton(), "Cedimenti SLE", {8, 250, 65, 41}},
                   {window.copyButton(), "Copia", {8, 294, 65, 25}},
                   {window.exportButton(), "Esporta", {8, 323, 65, 25}},
                   {window.closeButton(), "Chiudi", {8, 351, 65, 25}}};
    // The buttons stand in one column, 65 wide at x = 8; the two-line captions get 41 pixels of
    // height, the rest 25.
    for (const auto& expected : buttons) {
        QCOMPARE(expected.button->text(), expected.text);
        QCOMPARE(expected.button->geometry(), expected.place);
    }

    QStringList clicked;
    form.onParameters = [&] { clicked << "parameters"; };
    form.onGraph = [&] { clicked << "graph"; };
    form.onPrint = [&] { clicked << "print"; };
    form.onSettlements = [&] { clicked << "settlements"; };
    QTest::mouseClick(window.parametersButton(), Qt::LeftButton);
    QTest::mouseClick(window.graphButton(), Qt::LeftButton);
    QTest::mouseClick(window.printButton(), Qt::LeftButton);
    QTest::mouseClick(window.settlementsButton(), Qt::LeftButton);
    QCOMPARE(clicked, QStringList({"parameters", "graph", "print", "settlements"}));

    // Chiudi closes the window; the project's results are the project's.
    const float qamm = state.Result.Grids.QammGrid.at(0, 0);
    QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(host.returns, 1);
    QCOMPARE(state.Result.Grids.QammGrid.at(0, 0), qamm);
}

// No caption may be cut: the one-line buttons and labels take their whole text, the parameters
// button wraps its caption onto the lines it has room for.
void TableWindowTest::captionsFitTheirPlaces() {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "200", "50", "50", "150", "50"});
    RunSweep(state);
    FakeHost host;
    TableForm form(state, host, kItalian);
    TableWindow window(form);

    // Rectangle that the style gives a push button's contents, which is the room its text has.
    auto contentsOf = [](QPushButton* button) {
        QStyleOptionButton option;
        option.initFrom(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    };
    // Buttons with a one-line caption: the full width of the text must fit inside their contents.
    for (QPushButton* button : {window.graphButton(), window.printButton(), window.closeButton()})
        QVERIFY2(
            button->fontMetrics().horizontalAdvance(button->text()) <= contentsOf(button).width(),
            qPrintable(button->text()));

    QPushButton* parameters = window.parametersButton();
    const QRect contents = contentsOf(parameters);
    const QFontMetrics metrics = parameters->fontMetrics();
    // The parameters caption is wider than one line. Wrapped at word breaks and centred, it must
    // fit the contents and take more than one line.
    QVERIFY(metrics.horizontalAdvance(parameters->text()) > contents.width());
    const QRect wrapped =
        metrics.boundingRect(contents, Qt::AlignCenter | Qt::TextWordWrap, parameters->text());
    QVERIFY(contents.contains(wrapped));
    QVERIFY(wrapped.height() > metrics.lineSpacing());
    // The settlements caption need only fit once wrapped, whether or not it wraps.
    QPushButton* settlements = window.settlementsButton();
    QVERIFY(
        contentsOf(settlements)
            .contains(metrics.boundingRect(
                contentsOf(settlements), Qt::AlignCenter | Qt::TextWordWrap, settlements->text())));

    // For every label: its size hint fits the label, the label stays clear of the grid, and it
    // lies inside the window.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        QVERIFY2(label->sizeHint().height() <= label->height(), qPrintable(label->text()));
        QVERIFY2(!label->geometry().intersects(window.grid()->geometry()),
                 qPrintable(label->text()));
        QVERIFY2(window.rect().contains(label->geometry()), qPrintable(label->text()));
    }
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    // For every button: it stays clear of the grid and inside the window, and it overlaps no other
    // button.
    for (QPushButton* button : buttons) {
        QVERIFY(!button->geometry().intersects(window.grid()->geometry()));
        QVERIFY2(window.rect().contains(button->geometry()), qPrintable(button->text()));
        for (QPushButton* other : buttons) {
            QVERIFY2(button == other || !button->geometry().intersects(other->geometry()),
                     qPrintable(button->text() + " / " + other->text()));
        }
    }
    QVERIFY(window.rect().contains(window.grid()->geometry()));

    // Columns widen when a header would not fit their designed width.
    QHeaderView* header = window.grid()->horizontalHeader();
    form.activate();
    // At the designed widths the first column keeps its designed 65 pixels.
    QCOMPARE(header->sectionSize(0), 65);
    // Widths 99900 to 100000 by 50 give 3 widths, the last headed "B = 100000"; column 2 must have
    // widened beyond that header's text.
    terval::test::setRanges(state, {"99900", "100000", "50", "50", "150", "50"});
    state.LengthL = 2000;
    RunSweep(state);  // the table heads the widths of its Calculate
    form.activate();
    QCOMPARE(form.text(0, 3), QString("B = 100000"));
    QVERIFY(header->fontMetrics().horizontalAdvance(form.text(0, 3)) < header->sectionSize(2));
}

void TableWindowTest::activationCountsOnlyReturnsFromOtherWindows() {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "200", "50", "50", "150", "50"});
    RunSweep(state);
    FakeHost host;
    TableForm form(state, host, kItalian);
    TableWindow window(form);

    // Each activation of the table after another window of the program has been active calls
    // hideInputSections once; the count starts at 1 from showTable.
    window.showTable();
    QTRY_COMPARE(host.hides, 1);
    QTRY_VERIFY(window.isActiveWindow());

    // One of our prompts opens over the table and closes: the table is not shown again.
    QMessageBox question(QMessageBox::Question, "Terval", "Continuare?",
                         QMessageBox::Yes | QMessageBox::No, &window);
    runAndAnswer(question);
    activate(window);
    // A short wait lets any late activation event arrive, so the check that the message box added
    // no hide means something.
    QTest::qWait(20);
    QCOMPARE(host.hides, 1);

    // Coming back from another window of the program shows the table again...
    QWidget graph;
    graph.setWindowTitle("GRAFICO");
    graph.show();
    activate(graph);
    activate(window);
    QTRY_COMPARE(host.hides, 2);

    // ...also when that window asked something of its own before the user came back.
    activate(graph);
    QInputDialog scale(&graph);
    scale.setLabelText("SCALA ASSE Y");
    runAndAnswer(scale);
    activate(graph);
    activate(window);
    QTRY_COMPARE(host.hides, 3);

    // ...and when that window was closed and no longer exists.
    auto* parameters = new QWidget;
    parameters->setAttribute(Qt::WA_DeleteOnClose);
    parameters->show();
    activate(*parameters);
    parameters->close();
    activate(window);
    QTRY_COMPARE(host.hides, 4);

    // "Chiudi" hands over to the main window; a new Calculate shows the table again.
    QWidget mainWindow;
    mainWindow.setWindowTitle("Terval");
    host.onReturn = [&] {
        mainWindow.show();
        mainWindow.activateWindow();
    };
    QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    QTRY_VERIFY(mainWindow.isActiveWindow());
    // Activating the main window after Chiudi adds no hide; only the next showTable counts, which
    // brings it to 5.
    QCOMPARE(host.hides, 4);
    window.showTable();
    QTRY_COMPARE(host.hides, 5);
}

void TableWindowTest::closingTheTableClosesTheResultWindows_data() {
    // Two rows run the same case: one closes with the Chiudi button, the other with
    // QWidget::close, as the close box does.
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Chiudi") << false;
    QTest::newRow("close box") << true;
}

// The close box (and Alt+F4) is "Chiudi". The parameters and graph windows opened from the table
// close with it, before the main window is editable again: none is left to show the results of a
// project that has changed since. The results stay the project's.
void TableWindowTest::closingTheTableClosesTheResultWindows() {
    QFETCH(bool, closeBox);
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "200", "50", "50", "150", "50"});
    RunSweep(state);
    FakeHost host;
    TableForm form(state, host, kItalian);
    TableWindow window(form);
    ScriptedPrompts prompts;
    // The scripted answers for the input prompts the graph launcher may raise, so that none waits
    // for a user.
    prompts.inputAnswers = {"2", "2", "2", "2"};
    std::string printScaleY = "2";
    ParametersWindowLauncher parameters(state, kItalian);
    GraphWindowLauncher graph(state, printScaleY, prompts, kItalian);
    form.onParameters = [&] { parameters.show(); };
    form.onGraph = [&] { graph.show(); };
    // Registered in this order; closing the table runs them before it hands back the main window.
    form.closesWith([&] { parameters.close(); });
    form.closesWith([&] { graph.close(); });

    window.showTable();
    QTRY_COMPARE(host.hides, 1);
    QTest::mouseClick(window.parametersButton(), Qt::LeftButton);
    // The parameters window took the activation, so the table is made active again before the
    // graph click.
    activate(window);
    QTest::mouseClick(window.graphButton(), Qt::LeftButton);
    QPointer<ParametersWindow> parametersWindow = parameters.window();
    QPointer<GraphWindow> graphWindow = graph.window();
    QVERIFY(parametersWindow && parametersWindow->isVisible());
    QVERIFY(graphWindow && graphWindow->isVisible());
    // The graph may be ready after its window appears, so this is polled.
    QTRY_VERIFY(graphWindow->hasGraph());

    bool resultsUpOnReturn = true;
    // Runs inside returnFromTable and records whether either result window was still visible at
    // that moment; it must be false.
    host.onReturn = [&] {
        resultsUpOnReturn = (parametersWindow && parametersWindow->isVisible()) ||
                            (graphWindow && graphWindow->isVisible());
    };
    if (closeBox) {
        window.close();
    } else {
        QTest::mouseClick(window.closeButton(), Qt::LeftButton);
    }
    QVERIFY(!window.isVisible());
    QCOMPARE(host.returns, 1);
    QVERIFY(!resultsUpOnReturn);
    QVERIFY(state.Result.Grids.QammGrid.at(0, 0) != 0.0f);
    // Unloaded: the next table's "Parametri di calcolo" and "GRAFICO" set them up anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(parametersWindow.isNull());
    QVERIFY(graphWindow.isNull());
    QVERIFY(!parameters.window());
    QVERIFY(!graph.window());
}

// QTEST_MAIN creates the QApplication and runs each private slot as a test; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
