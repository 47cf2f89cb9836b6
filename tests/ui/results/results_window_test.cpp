/*
 * Qt Test cases for ResultsWindow, driven by a minimal ResultsForm whose behaviour is fully
 * visible here. The window takes a description plus a form supplying titles, legend, cell texts,
 * marks and typed-text rules. The derived window adds one input box through the addInputs and
 * refillInputs hooks. Opened builds prompts, project, form and window in that order, calculates
 * the sand strip and shows the window. The cases check the table and labels built from the
 * description, the note and disabled controls while a refused text waits, closing keys, and that
 * ResultsWindowLauncher builds the window only once.
 */
#include "ui/results/results_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include "project_fixture.h"
#include "scripted_prompts.h"
#include "table_test_support.h"

using namespace terval;

namespace {

// Serves as both readTyped's note and apply's message, so tests can match the note's last line and
// the prompt list.
constexpr const char* kNoComma = "Usare il punto";

// A result of a new kind over the Qamm table's grid, described and nothing more: one box (a text
// with a comma is refused), one table whose cells name themselves, the cells of the first column
// marked.
class ToyForm : public ResultsForm {
  public:
    explicit ToyForm(Project& project) : ResultsForm(project, QLocale::c()) {}
    QStringList tableTitles() const override { return {QStringLiteral("Prova")}; }
    // An empty refusal leaves the refusal label hidden, as aDescriptionIsAWindow expects.
    QString refusal() const override { return {}; }
    QStringList legend() const override { return {QStringLiteral("la prima colonna")}; }
    // The only state: storedText, cellTextAt and refillInputs all read it, so one apply changes
    // every cell.
    QString applied = QStringLiteral("1");

  private:
    // The grid is the project's table extent: after the sand strip this is 3 widths by 2 depths.
    const GridExtent* resultExtent() const override { return &project().tableExtent(); }
    QString storedText(int) const override { return applied; }
    // Accepted when there is no comma; otherwise kNoComma is the note shown under the table.
    TypedText readTyped(int, const QString& text) const override {
        const bool comma = text.contains(u',');
        return {!comma, comma ? kNoComma : nullptr};
    }
    // Returns false and keeps the old applied text on a comma, after showing the message through
    // the project's prompts.
    bool apply(int, const QString& text) override {
        if (text.contains(u',')) {
            prompts().message(QString::fromLatin1(kNoComma), MessageIcon::Exclamation);
            return false;
        }
        applied = text;
        return true;
    }
    // k is the column and n the row: column 2, row 1 with "1" applied gives "2/1 1".
    QString cellTextAt(int, int k, int n) const override {
        return QStringLiteral("%1/%2 %3").arg(k).arg(n).arg(applied);
    }
    // Mark 0 picks the single swatch for column 0; -1 means no mark, so column 1 has no
    // background.
    int cellMarkAt(int, int k, int) const override { return k == 0 ? 0 : -1; }
    std::string tableText(int) const override { return "prova"; }
    std::string tableCsv(int) const override { return "prova;"; }
};

class ToyWindow : public ResultsWindow {
  public:
    explicit ToyWindow(ToyForm& form)
        : ResultsWindow(form, {"FormProva",
                               QStringLiteral("Prova"),
                               "GridProva",
                               {CellSwatch{QColor(1, 2, 3), "marcata", true}},
                               QSize(400, 300)}),
          form_(form) {
        // Called here rather than in the base constructor, because a virtual call there would not
        // reach ToyWindow's addInputs.
        build();
    }
    QLineEdit* box = nullptr;

  private:
    void addInputs(QVBoxLayout* column) override {
        box = new QLineEdit(this);
        column->addWidget(box);
        // textEdited fires only on user edits, not on setText, so refillInputs never feeds back
        // into typeText.
        connect(box, &QLineEdit::textEdited, this,
                [this](const QString& text) { form_.typeText(0, text); });
        // editingFinished fires on Return or loss of focus; leave then reports a waiting refusal
        // and restores the value.
        connect(box, &QLineEdit::editingFinished, this, [this] { form_.leave(0); });
    }
    void refillInputs() override {
        // Shows the waiting refused text if any, else the applied one. Setting only on change
        // leaves the cursor alone while typing.
        const QString text = form_.pendingText(0).value_or(form_.applied);
        if (box->text() != text) box->setText(text);
    }
    ToyForm& form_;
};

// Members are built in declaration order, each needing the one before: prompts, project, form,
// window.
struct Opened {
    Opened() {
        QVERIFY(test::calculateSandStrip(project));
        window.showBeside();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    ScriptedPrompts prompts;
    Project project{prompts, QLocale::c()};
    ToyForm form{project};
    ToyWindow window{form};
};

// Reads a cell through the model in the given role, DisplayRole by default, as a string.
QString shown(const ResultsWindow& w, int row, int column, int role = Qt::DisplayRole) {
    return w.model()->data(w.model()->index(row, column), role).toString();
}

}  // namespace

class ResultsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void aDescriptionIsAWindow();
    void aRefusedTextWaitsWithTheNote();
    void escAndChiudiClose();
    void loadedOnceAndHiddenWithTheTable();
};

// Issue 27: a new results window is its description and the texts of its cells.
void ResultsWindowTest::aDescriptionIsAWindow() {
    Opened o;
    ToyWindow& w = o.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Prova"));
    QCOMPARE(w.objectName(), QStringLiteral("FormProva"));
    QCOMPARE(w.table()->objectName(), QStringLiteral("GridProva"));
    QCOMPARE(w.views()->count(), 1);
    QCOMPARE(w.views()->tabText(0), QStringLiteral("Prova"));
    QVERIFY(!w.graphButton());
    // The sand strip's grid: B 100 to 200, D 50 to 100 cm.
    QCOMPARE(w.model()->rowCount(), 2);
    QCOMPARE(w.model()->columnCount(), 3);
    QCOMPARE(w.model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("B = 200"));
    QCOMPARE(w.model()->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(),
             QStringLiteral("D = 100"));
    QCOMPARE(shown(w, 1, 2), QStringLiteral("2/1 1"));
    QCOMPARE(w.model()->data(w.model()->index(1, 0), Qt::BackgroundRole).value<QColor>(),
             QColor(1, 2, 3));
    QVERIFY(w.model()->data(w.model()->index(1, 0), Qt::FontRole).value<QFont>().bold());
    QVERIFY(!w.model()->data(w.model()->index(1, 1), Qt::BackgroundRole).isValid());
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LblLegenda"))->text(),
             QStringLiteral("la prima colonna"));
    QVERIFY(w.note()->isHidden());
    QVERIFY(w.refusal()->isHidden());
    w.copyButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("prova"));
}

// As typed: each key the rule takes reaches the table; a comma waits with the value from before
// the edit in force ("2" of "2,5" is not applied) and the table out of date, until leaving the
// box gives the message and puts that value back.
void ResultsWindowTest::aRefusedTextWaitsWithTheNote() {
    Opened o;
    ToyWindow& w = o.window;
    w.box->setFocus();
    w.box->selectAll();
    // selectAll makes "2" replace "1", and the accepted key reaches the table at once.
    QTest::keyClicks(w.box, QStringLiteral("2"));
    QCOMPARE(shown(w, 0, 0), QStringLiteral("0/0 2"));
    QTest::keyClicks(w.box, QStringLiteral(",5"));
    QCOMPARE(w.box->text(), QStringLiteral("2,5"));
    // The comma is refused, so the value from before the edit, "1", is in force again, not "2".
    QCOMPARE(shown(w, 0, 0), QStringLiteral("0/0 1"));
    QVERIFY(w.note()->isVisible());
    QCOMPARE(w.note()->text(),
             QStringLiteral("Valore non accettato in una casella: le tabelle sono quelle dei "
                            "valori precedenti (Invio per il messaggio)\nUsare il punto"));
    // While a text waits, the table and its copy and export buttons are disabled.
    QVERIFY(!w.table()->isEnabled());
    QVERIFY(!w.copyButton()->isEnabled());
    QVERIFY(!w.exportButton()->isEnabled());
    QVERIFY(o.prompts.messages().isEmpty());
    // Return ends editing: the message is given once and the box returns to "1".
    QTest::keyClick(w.box, Qt::Key_Return);
    QCOMPARE(o.prompts.messages(), QStringList{QString::fromLatin1(kNoComma)});
    QCOMPARE(w.box->text(), QStringLiteral("1"));
    QVERIFY(w.note()->isHidden());
    QVERIFY(w.table()->isEnabled());
}

void ResultsWindowTest::escAndChiudiClose() {
    Opened o;
    o.window.box->setFocus();
    QTest::keyClick(o.window.box, Qt::Key_Escape);
    QVERIFY(!o.window.isVisible());
    o.window.showBeside();
    QVERIFY(QTest::qWaitForWindowExposed(&o.window));
    // Esc with a modifier is not Chiudi.
    QTest::keyClick(&o.window, Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(o.window.isVisible());
    o.window.closeButton()->click();
    QVERIFY(!o.window.isVisible());
}

// Shown again, the same window; "Chiudi" of the table hides it, loaded, until it is shown again.
void ResultsWindowTest::loadedOnceAndHiddenWithTheTable() {
    ScriptedPrompts prompts;
    Project project{prompts, QLocale::c()};
    QVERIFY(test::calculateSandStrip(project));
    ToyForm form{project};
    test::FakeHost host;
    TableForm table(project.state(), host, QLocale::c());
    int loads = 0;
    // The factory counts its calls; the window must be built on the first show only.
    ResultsWindowLauncher launcher(table, [&] {
        ++loads;
        return std::make_unique<ToyWindow>(form);
    });
    // Closing the table before any show must not create a window.
    table.closeClicked();  // nothing loaded yet
    QVERIFY(!launcher.window());
    launcher.show(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(launcher.window()));
    QVERIFY(launcher.shown());
    ResultsWindow* first = launcher.window();
    // Closing the table hides the results window but keeps the same object for the next show.
    table.closeClicked();
    QVERIFY(!launcher.shown());
    QCOMPARE(launcher.window(), first);
    launcher.show(nullptr);
    QVERIFY(launcher.shown());
    QCOMPARE(launcher.window(), first);
    QCOMPARE(loads, 1);
}

// QTEST_MAIN supplies main and the application object; the moc include is needed for the Q_OBJECT
// class in this file.
QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
