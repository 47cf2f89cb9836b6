#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>

#include "common/number_text.h"
#include "graph/graph_image.h"
#include "locales.h"
#include "project/sweep/state_sweep.h"
#include "project_states.h"
#include "run_and_answer.h"
#include "ui/results/axis_step_prompt.h"
#include "ui/results/graph_window.h"
#include "ui/results/parameters_window.h"

using namespace terval;
using terval::test::italian;
using terval::test::makeState;
using terval::test::runAndAnswer;

namespace {

// Prompts that really open a modal window over the program, so that closing it hands the
// activation back to the window below, as the input box and the message box do.
class ModalPrompts : public UserPrompts {
  public:
    void message(const QString& text, MessageIcon) override {
        messages << text;
        QDialog box;
        box.setModal(true);
        runAndAnswer(box);
    }
    bool askYesNo(const QString&) override { return false; }
    std::optional<QString> inputBox(const QString&, const QString& defaultText) override {
        defaults << defaultText;
        QDialog box;
        box.setModal(true);
        runAndAnswer(box);
        // Out of answers: accept the default, so a prompt that asks too often cannot hang.
        if (answers.empty()) return defaultText;
        const std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void beep() override {}
    QString openFileName(const QString&) override { return {}; }
    QString saveFileName(const QString& filter) override {
        filters << filter;
        if (fileNames.empty()) return {};
        const QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
    bool printDialog(QPrinter&) override { return false; }
    void setBusy(bool) override {}

    std::deque<std::optional<QString>> answers;  // std::nullopt: Annulla
    std::deque<QString> fileNames;
    QStringList filters;
    QStringList defaults;
    QStringList messages;
};

bool activate(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitFor([&window] { return window.isActiveWindow(); });
}

void unloadClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Issue 26: opened maximised, but the person may restore and minimise it.
bool maximisedAndFree(const QWidget& w) {
    const Qt::WindowFlags f = w.windowFlags();
    return w.windowState() == Qt::WindowMaximized && (f & Qt::CustomizeWindowHint) &&
           (f & Qt::WindowCloseButtonHint) && (f & Qt::WindowMinimizeButtonHint) &&
           (f & Qt::WindowMaximizeButtonHint);
}

}  // namespace

class ViewsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void parametersWindowMirrorsItsForm();
    void parametersCaptionsFitTheirPlaces();
    void parametersWindowIsSetUpWhenLoaded();
    void graphPromptsOnceForEachReturnFromAnotherWindow();
    void graphCancelAtTheStepClosesTheWindowUndrawn();
    void graphRepaintsItsGraphAtTheWindowSize();
    void graphSavesWhatItShowsAsPngOrSvg();
    void graphFillsItsWindowAndEscCloses();
};

// Issue 26: the graph took Bmax for the window's width from the left edge: with B 150 to 450 the
// right third of the window, and of the saved image, was blank. Esc did not close the window.
void ViewsWindowTest::graphFillsItsWindowAndEscCloses() {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"150", "450", "50", "50", "150", "50"});
    RunSweep(state);
    ModalPrompts prompts;
    std::string printScaleY;
    QPointer<GraphWindow> graph = new GraphWindow(state, printScaleY, prompts, italian());
    graph->promptAndDraw();
    QVERIFY(graph->hasGraph());
    graph->setAttribute(Qt::WA_DontShowOnScreen);
    graph->resize(800, 600);
    const QImage image = graph->grab().toImage();
    int rightmost = 0;  // the last column with anything drawn
    for (int y = 0; y < image.height(); ++y)
        for (int x = rightmost; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) rightmost = x;
    QVERIFY2(rightmost >= 780, qPrintable(QString::number(rightmost)));

    graph->show();
    QTest::keyClick(graph.data(), Qt::Key_Escape);
    unloadClosed();
    QVERIFY(graph.isNull());
}

void ViewsWindowTest::parametersWindowMirrorsItsForm() {
    ProjectState state = makeState(MethodCode::Meyerhof, Drainage::Undrained,
                                   {"100", "200", "50", "50", "150", "50"});
    RunSweep(state);
    ParametersWindowLauncher launcher(state, italian());
    launcher.show();
    ParametersWindow* w = launcher.window();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("PARAMETRI GEOTECNICI E PARAMETRI ADIMENSIONALI"));
    QVERIFY(maximisedAndFree(*w));

    auto* heading = w->findChild<QLabel*>("Heading");
    QVERIFY(heading);
    QCOMPARE(heading->text(), QString("SELEZIONARE UN VALORE PER IL LATO  MINORE E LA PROFONDITA' "
                                      "DELLA FONDAZIONE"));
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(w->field(ParamField::Qamm)->palette().color(QPalette::Text), QColor(255, 0, 0));
    QVERIFY(w->field(ParamField::Qamm)->font().bold());

    const ParametersForm& form = w->form();
    QCOMPARE(w->comboB()->objectName(), QString("ComboB"));
    QCOMPARE(w->comboB()->count(), 3);
    QCOMPARE(w->comboB()->itemText(2), QString("200"));
    QCOMPARE(w->comboD()->count(), 3);
    QCOMPARE(w->comboB()->currentIndex(), -1);
    QCOMPARE(w->comboD()->currentIndex(), -1);
    QCOMPARE(w->fieldLabel(ParamField::Cohesion)->text(),
             QString(ParametersForm::kUndrainedCohesionCaption));
    for (int g = 0; g < kFactorGroupCount; ++g)
        QCOMPARE(w->group(FactorGroup(g))->isEnabled(), form.groupEnabled(FactorGroup(g)));
    QVERIFY(!w->group(FactorGroup::BaseTilt)->isEnabled());
    for (int f = 0; f < kParamFieldCount; ++f) {
        QCOMPARE(w->field(ParamField(f))->isVisibleTo(w), form.fieldVisible(ParamField(f)));
        QCOMPARE(w->fieldLabel(ParamField(f))->isVisibleTo(w), form.fieldVisible(ParamField(f)));
    }
    QVERIFY(!w->field(ParamField::Iq)->isVisibleTo(w));

    // A click of either list fills the fields from the form.
    w->comboD()->setCurrentIndex(1);
    emit w->comboD()->activated(1);
    QCOMPARE(w->field(ParamField::Overburden)->text(),
             formatPicture(state.Result.OverburdenByDepth[1], "#0.000", italian()));
    QCOMPARE(w->field(ParamField::Nc)->text(), QString());
    w->comboB()->setCurrentIndex(2);
    emit w->comboB()->activated(2);
    for (int f = 0; f < kParamFieldCount; ++f)
        QCOMPARE(w->field(ParamField(f))->text(), form.text(ParamField(f)));
    QCOMPARE(w->field(ParamField::Qamm)->text(),
             formatPicture(state.Result.Grids.QammGrid.at(2, 1), "#0.00", italian()));
    QVERIFY(w->field(ParamField::Nc)->isReadOnly());
}

void ViewsWindowTest::parametersCaptionsFitTheirPlaces() {
    for (const Drainage check : {Drainage::Drained, Drainage::Undrained}) {
        ProjectState state =
            makeState(MethodCode::Vesic, check, {"100", "200", "50", "50", "150", "50"});
        ParametersWindow w(state, italian());
        w.show();
        for (QLabel* label : w.findChildren<QLabel*>()) {
            const QSize room = label->contentsRect().size();
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            QVERIFY2(needed <= label->height(), qPrintable(label->text()));
            if (!label->wordWrap())
                QVERIFY2(label->sizeHint().width() <= room.width() + 1, qPrintable(label->text()));
        }
        // A factor of seven characters fits its box.
        for (QLineEdit* box : w.findChildren<QLineEdit*>()) {
            QVERIFY2(box->fontMetrics().horizontalAdvance("271,760") <= box->width() - 8,
                     qPrintable(box->objectName()));
        }
        for (QGroupBox* frame : w.findChildren<QGroupBox*>()) {
            QVERIFY2(frame->minimumSizeHint().width() <= frame->width(),
                     qPrintable(frame->title()));
        }
    }
}

void ViewsWindowTest::parametersWindowIsSetUpWhenLoaded() {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "200", "50", "50", "150", "50"});
    RunSweep(state);
    ParametersWindowLauncher launcher(state, italian());
    launcher.show();
    QPointer<ParametersWindow> first = launcher.window();
    emit first->comboB()->activated(1);
    emit first->comboD()->activated(0);
    const QString qamm = first->field(ParamField::Qamm)->text();
    QVERIFY(!qamm.isEmpty());

    // Shown again for the same calculation: the same window with the same choice.
    launcher.show();
    QCOMPARE(launcher.window(), first.data());
    QCOMPARE(first->field(ParamField::Qamm)->text(), qamm);
    QVERIFY(!first->group(FactorGroup::Depth)->isEnabled());

    // Esc closes it, as a dialog; closing unloads it; the next opening follows the calculation
    // of that moment.
    QTest::keyClick(first, Qt::Key_Escape);
    QVERIFY(!first->isVisible());
    unloadClosed();
    QVERIFY(first.isNull());
    QVERIFY(!launcher.window());
    state.MethodCode = MethodCode::BrinchHansen;
    state.Selections.check = Drainage::Undrained;
    launcher.show();
    ParametersWindow* second = launcher.window();
    QVERIFY(second);
    QVERIFY(second->group(FactorGroup::Depth)->isEnabled());
    QVERIFY(!second->field(ParamField::Gq)->isVisibleTo(second));
    QCOMPARE(second->field(ParamField::Qamm)->text(), QString());
}

void ViewsWindowTest::graphPromptsOnceForEachReturnFromAnotherWindow() {
    ProjectState state =
        makeState(MethodCode::Meyerhof, Drainage::Drained, {"100", "300", "50", "50", "150", "50"});
    RunSweep(state);
    QWidget table;  // stands for the table window whose "GRAFICO" opens the graph
    table.setWindowTitle("table");
    table.resize(300, 200);
    table.show();
    QVERIFY(activate(table));

    ModalPrompts prompts;
    prompts.answers = {"0", "2"};
    std::string printScaleY;
    GraphWindowLauncher launcher(state, printScaleY, prompts, italian());
    launcher.show();
    GraphWindow* graph = launcher.window();
    QVERIFY(graph);
    QCOMPARE(graph->windowTitle(), graphCaption(MethodCode::Meyerhof));
    QVERIFY(maximisedAndFree(*graph));
    QTRY_VERIFY(graph->hasGraph());
    QCOMPARE(graph->step(), 2.0);
    QCOMPARE(prompts.defaults, QStringList({"1", "1"}));
    QCOMPARE(prompts.messages, QStringList({kAxisStepRefused}));
    QCOMPARE(printScaleY, std::string("2"));
    // Closing the prompt and the message box activated the graph again: no new prompt.
    QTest::qWait(300);
    QCOMPARE(prompts.defaults.size(), 2);

    // Back from another window of the program: a new prompt, with the last step as default.
    prompts.answers = {"5"};
    QVERIFY(activate(table));
    graph->activateWindow();
    QTRY_COMPARE(prompts.defaults.size(), 3);
    QCOMPARE(prompts.defaults.back(), QString("2"));
    QTRY_COMPARE(graph->step(), 5.0);
    // The prompt's closing leaves no window active here; coming back to the graph from nowhere
    // (another program) is no return from a window of this one.
    QVERIFY(activate(*graph));
    QTest::qWait(300);
    QCOMPARE(prompts.defaults.size(), 3);

    // "GRAFICO" on the loaded window prompts again and sets the caption of the new method.
    state.MethodCode = MethodCode::Vesic;
    prompts.answers = {"4"};
    QVERIFY(activate(table));
    launcher.show();
    QCOMPARE(launcher.window(), graph);
    QCOMPARE(graph->windowTitle(), graphCaption(MethodCode::Vesic));
    QTRY_COMPARE(graph->step(), 4.0);
    QTest::qWait(300);
    QCOMPARE(prompts.defaults.size(), 4);

    // Closing unloads it; the next "GRAFICO" loads a new window.
    QPointer<GraphWindow> closed = graph;
    graph->close();
    unloadClosed();
    QVERIFY(closed.isNull());
    prompts.answers = {"1"};
    QVERIFY(activate(table));
    launcher.show();
    QVERIFY(launcher.window());
    QTRY_VERIFY(launcher.window()->hasGraph());
    QCOMPARE(prompts.defaults.size(), 5);
}

void ViewsWindowTest::graphCancelAtTheStepClosesTheWindowUndrawn() {
    ProjectState state =
        makeState(MethodCode::Meyerhof, Drainage::Drained, {"100", "300", "50", "50", "150", "50"});
    RunSweep(state);
    QWidget table;
    table.resize(300, 200);
    table.show();
    QVERIFY(activate(table));

    ModalPrompts prompts;
    prompts.answers = {"0", std::nullopt};  // a refused step, then Annulla
    std::string printScaleY = "2";
    GraphWindowLauncher launcher(state, printScaleY, prompts, italian());
    launcher.show();
    QPointer<GraphWindow> graph = launcher.window();
    QVERIFY(graph);
    // Closed undrawn, and unloaded: the next "GRAFICO" loads a new window.
    QTRY_VERIFY(!graph || !graph->isVisible());
    QVERIFY(!graph || !graph->hasGraph());
    unloadClosed();
    QVERIFY(graph.isNull());
    QVERIFY(!launcher.window());
    QCOMPARE(prompts.defaults, QStringList({"2", "1"}));
    QCOMPARE(prompts.messages, QStringList({kAxisStepRefused}));
    QVERIFY(activate(table));
    QTest::qWait(300);
    QCOMPARE(prompts.defaults.size(), 2);  // nothing asks again
}

void ViewsWindowTest::graphRepaintsItsGraphAtTheWindowSize() {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "300", "50", "50", "150", "50"});
    RunSweep(state);
    ModalPrompts prompts;
    std::string printScaleY;
    GraphWindow graph(state, printScaleY, prompts, italian());
    graph.promptAndDraw();
    QVERIFY(graph.hasGraph());
    QCOMPARE(graph.step(), 1.0);  // the default "1" accepted

    // What was drawn stays when the table clears its grid after the drawing.
    state.Result.Grids.QammGrid.clear();
    for (const QSize size : {QSize(800, 600), QSize(400, 300)}) {
        graph.setAttribute(Qt::WA_DontShowOnScreen);
        graph.resize(size);
        const QImage image = graph.grab().toImage();
        // The first curve is drawn in dark blue somewhere on the surface.
        bool curve = false;
        for (int y = 0; y < image.height() && !curve; ++y)
            for (int x = 0; x < image.width() && !curve; ++x)
                curve = image.pixelColor(x, y) == QColor(0, 0, 128);
        QVERIFY(curve);
    }
}

void ViewsWindowTest::graphSavesWhatItShowsAsPngOrSvg() {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "300", "50", "50", "150", "50"});
    RunSweep(state);
    ModalPrompts prompts;
    std::string printScaleY;
    GraphWindow graph(state, printScaleY, prompts, italian());
    graph.setAttribute(Qt::WA_DontShowOnScreen);
    graph.resize(QSize(400, 300));
    QVERIFY(!graph.saveImage());  // nothing drawn yet: nothing asked
    QVERIFY(prompts.filters.isEmpty());
    graph.promptAndDraw();

    QTemporaryDir dir;
    const QString png = dir.filePath("grafico.png");
    const QString svg = dir.filePath("grafico.SVG");
    prompts.fileNames = {png, svg, dir.filePath("manca/grafico.png")};
    graph.projectName = [] { return QString("cantiere_nord"); };
    QVERIFY(graph.saveImage());
    QCOMPARE(prompts.filters.front(),
             QString("Immagine PNG (*.png)|*.png|Immagine SVG (*.svg)|*.svg|"));
    const QImage saved(png, "PNG");
    // The title band above, then the same display list as the window: pixel for pixel what it
    // shows.
    QCOMPARE(saved.size(), QSize(400, 300 + kImageTitleHeight));
    const QImage shown = graph.grab().toImage().convertToFormat(saved.format());
    QCOMPARE(saved.copy(0, kImageTitleHeight, 400, 300), shown);
    // The band holds the title's dark text on white.
    const QImage band = saved.copy(0, 0, 400, kImageTitleHeight);
    QCOMPARE(band.pixelColor(0, 0), QColor(Qt::white));
    bool ink = false;
    for (int y = 0; y < band.height() && !ink; ++y)
        for (int x = 0; x < band.width() && !ink; ++x) ink = band.pixelColor(x, y).value() < 100;
    QVERIFY(ink);

    QVERIFY(graph.saveImage());
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains("<svg"));
    QVERIFY(text.contains("viewBox=\"0 0 400 332\""));
    // The method and the project, as the image's title and as its text.
    const QString title = graphCaption(MethodCode::TerzaghiStrip) + " - cantiere_nord";
    QCOMPARE(title, graphImageTitle(graphCaption(MethodCode::TerzaghiStrip), "cantiere_nord"));
    QVERIFY(text.contains("<title>" + title.toHtmlEscaped() + "</title>"));
    QVERIFY(text.contains(title.toHtmlEscaped()));
    QVERIFY(text.contains("#000080"));  // the first curve's dark blue

    QVERIFY(!graph.saveImage());
    QCOMPARE(prompts.messages, QStringList{"Errore durante la scrittura del file immagine " +
                                           dir.filePath("manca/grafico.png")});
}

QTEST_MAIN(ViewsWindowTest)
#include "views_window_test.moc"
