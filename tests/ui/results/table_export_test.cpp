// "Copia" and "Esporta CSV..." of the table window, headless.
#include "ui/results/table_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <limits>

#include "locales.h"
#include "present/table_output.h"
#include "project/sweep/state_sweep.h"
#include "project_states.h"
#include "scripted_prompts.h"
#include "table_test_support.h"
#include "ui/results/table_form.h"

namespace terval {
namespace {

using test::FakeHost;
using test::makeState;

using test::kItalian;

// Widths 100 to 200 by 50, depths 50 and 100: a table of 3 rows and 4 columns.
ProjectState smallState() {
    return makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                     {"100", "200", "50", "50", "100", "50"});
}

// Chosen cells in place of a sweep's: the table's extent, and these values in its grid.
ProjectState stateWithCells(ProjectState state, std::vector<std::tuple<int, int, float>> cells) {
    const TableSize size = computeTableSize(state);
    state.Result.Extent = gridExtentOf(sweepInputsOf(state));
    state.Result.Widths = size.widths;
    state.Result.Depths = size.depths;
    state.Result.Grids.resetQamm(size.widths, size.depths);
    for (const auto& [k, n, value] : cells) state.Result.Grids.setQamm(k, n, value);
    return state;
}

TEST(TableCopy, IsTheWholeTableTabSeparatedWithEmptyCellsWithoutAValue) {
    FakeHost host;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ProjectState state = stateWithCells(
        smallState(), {{0, 0, 12.35f}, {1, 0, 0.0f}, {2, 0, 1234.5f}, {0, 1, nan}, {1, 1, 7.5f}});
    TableForm form(state, host, kItalian);
    form.activate();
    EXPECT_EQ(form.copyText(),
              "\tB = 100\tB = 150\tB = 200\n"
              "D = 50\t12,35\t0\t1234,5\n"
              "D = 100\t\t7,5\t\n");

    const ProjectState one = stateWithCells(smallState(), {{0, 0, 12.35f}});
    TableForm english(one, host, QLocale(QLocale::English, QLocale::UnitedStates));
    english.activate();
    EXPECT_TRUE(english.copyText().startsWith("\tB = 100\tB = 150\tB = 200\nD = 50\t12.35\t\t\n"));
}

class TableCsvExport : public ::testing::Test {
  protected:
    TableCsvExport() : form(state, host, kItalian) { form.activate(); }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    ProjectState state = stateWithCells(smallState(), {{0, 0, 12.35f}, {2, 1, 7.5f}});
    FakeHost host;
    TableForm form;
    ScriptedPrompts prompts;
};

// A spreadsheet of the user's locale opens it in columns: on an Italian system ';' between fields
// and the decimal comma, on an English one ',' and the point; the corner names Qamm and the units;
// CRLF and empty cells without a value as in terval-batch's CSV, which keeps its own bytes.
TEST_F(TableCsvExport, WritesTheTableInTheDialectOfTheUsersLocale) {
    const struct {
        QLocale locale;
        QByteArray csv;
    } cases[] = {
        {kItalian, "Qamm (t/mq) - D / B (cm);100;150;200\r\n50;12,35;;\r\n100;;;7,5\r\n"},
        {QLocale(QLocale::English, QLocale::UnitedStates),
         "Qamm (t/mq) - D / B (cm),100,150,200\r\n50,12.35,,\r\n100,,,7.5\r\n"},
    };
    for (const auto& c : cases) {
        prompts = ScriptedPrompts();
        prompts.fileNames = {path("qamm.csv")};
        EXPECT_TRUE(exportTableCsv(state, prompts, c.locale));
        EXPECT_EQ(readAll(path("qamm.csv")), c.csv) << c.locale.name().toStdString();
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Shown::SaveDialog);
        EXPECT_EQ(prompts.shown[0].text, "File CSV (*.csv)|*.csv|");
        EXPECT_EQ(prompts.busyDepth, 0);
    }
    EXPECT_EQ(tableAsCsv(state.Result), ",100,150,200\r\n50,12.35,,\r\n100,,,7.5\r\n");
}

TEST_F(TableCsvExport, ACancelledDialogWritesNothing) {
    EXPECT_FALSE(exportTableCsv(state, prompts, kItalian));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(TableCsvExport, AFileThatCannotBeWrittenGivesTheMessageAndKeepsTheOldOne) {
    class FullDisk : public FileSteps {
        qint64 write(int, const char*, qint64) override { return -1; }
    } fullDisk;
    QFile old(path("qamm.csv"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("vecchio");
    old.close();
    prompts.fileNames = {path("qamm.csv")};
    EXPECT_FALSE(exportTableCsv(state, prompts, kItalian, fullDisk));
    EXPECT_EQ(prompts.messages(),
              QStringList{"Errore durante la scrittura del file CSV " + path("qamm.csv")});
    EXPECT_EQ(readAll(path("qamm.csv")), "vecchio");
}

}  // namespace
}  // namespace terval
