// New, Open, Exit and the close box over a project with and without unsaved changes, and the
// recent projects, on the real main-window form.
#include "io/project_session.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "example_file.h"
#include "file_bytes.h"
#include "form_fixture.h"
#include "locales.h"
#include "scripted_prompts.h"
#include "ui/main/main_form.h"
#include "wiring/main_form_project_window.h"

namespace terval {
namespace {

using test::kItalian;
// The question New asks when there is nothing unsaved. Its text differs from the three-way save
// questions.
const QString kAskNew =
    QString::fromUtf8("Eventuali dati in memoria saranno cancellati. Continuare?");

using terval::test::readAll;
using terval::test::writeAll;

class Session : public ::testing::Test {
  protected:
    // Initialisation follows declaration order. dir comes before settings, whose ini file lives in
    // it. prompts comes before form, form before window, and both window and recent before
    // session, which holds a pointer to recent.
    Session()
        : settings(dir.filePath("settings.ini"), QSettings::IniFormat),
          form(prompts, kItalian),
          window(form),
          recent(settings),
          session(window, &recent) {
        // Counts each change of the recent list, checked against the number of opens and saves
        // later.
        session.onRecentChanged = [this] { ++recentChanges; };
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // What was asked and shown, one entry each: "ask:", "ask3:", "save", "open" or the message.
    QStringList shown() const {
        QStringList out;
        for (const auto& s : prompts.shown) {
            switch (s.kind) {
                case ScriptedPrompts::Shown::Question:
                    out << "ask:" + s.text;
                    break;
                case ScriptedPrompts::Shown::ThreeWayQuestion:
                    out << "ask3:" + s.text;
                    break;
                case ScriptedPrompts::Shown::SaveDialog:
                    out << "save";
                    break;
                case ScriptedPrompts::Shown::OpenDialog:
                    out << "open";
                    break;
                default:
                    out << s.text;
                    break;
            }
        }
        return out;
    }
    // A project opened from disk and then changed by the user.
    // A previous case may have left changes behind (a program that ended): they are not asked
    // about.
    void openAndChange() {
        // Clearing the flag first keeps openPath from asking about changes left by an earlier
        // case.
        form.markUnmodified();
        // The example file is rewritten on every call, so each case starts from the same bytes on
        // disk.
        writeAll(path("p.qam"), test::kExampleFile);
        session.openPath(path("p.qam"));
        ASSERT_FALSE(form.isModified());
        form.setText(Box::Client, "Rossi");
        ASSERT_TRUE(form.isModified());
        // Clearing the prompts leaves shown() holding only the prompts of the command under test.
        prompts.clear();
    }

    QTemporaryDir dir;
    QSettings settings;
    ScriptedPrompts prompts;
    MainForm form;
    MainFormProjectWindow window;
    RecentProjects recent;
    ProjectSession session;
    int recentChanges = 0;
};

TEST_F(Session, EveryChangeOfTheProjectMarksItModified) {
    // Each change runs on a new form with its own prompts, so no change can be hidden by an
    // earlier one.
    const std::function<void(MainForm&)> changes[] = {
        [](MainForm& f) { f.setText(Box::Site, "Cantiere"); },
        [](MainForm& f) { f.setText(Box::Day, "5"); },
        [](MainForm& f) { f.clickMethod(MethodCode::Meyerhof); },
        [](MainForm& f) { f.clickWaterTable(true); },
        [](MainForm& f) { f.clickLoad(LoadOption::InclinedL); },
        [](MainForm& f) { f.clickCheck(Drainage::Undrained); },
        [](MainForm& f) { f.chooseLayerCount(3); },
        [](MainForm& f) {
            // The layer count is set and the form marked unmodified first, so only the gamma edit
            // is measured.
            f.chooseLayerCount(1);
            f.markUnmodified();
            f.setLayerText(LayerBox::Gamma, 0, "1,8");
        },
    };
    for (const auto& change : changes) {
        ScriptedPrompts p;
        MainForm f(p, kItalian);
        EXPECT_FALSE(f.isModified());
        change(f);
        EXPECT_TRUE(f.isModified());
    }
    // The same text again, or the option already chosen, is no change.
    form.setText(Box::Day, "1");
    form.clickMethod(MethodCode::TerzaghiStrip);
    EXPECT_FALSE(form.isModified());
}

// Nuovo keeps its own question; Esci and the close box, with nothing to lose, end at once.
TEST_F(Session, AnUnchangedProjectKeepsNewsOwnQuestionAndExitsWithoutOne) {
    // Answering No to New's question keeps the project. Exit and the close box then end at once,
    // with no question.
    prompts.yesNoAnswers = {false};
    session.newProject();
    EXPECT_TRUE(session.exitRequested());
    EXPECT_TRUE(session.closeRequested());
    EXPECT_EQ(shown(), QStringList({"ask:" + kAskNew}));
    prompts.clear();
    session.open();
    EXPECT_EQ(shown(), QStringList{"open"});
}

TEST_F(Session, NewWithUnsavedChangesAsksOnceAndFollowsTheAnswer) {
    struct Case {
        Answer answer;
        bool cleared;
        QByteArray onDisk;
    };
    // Yes saves, so the file starts with the new client, and then clears. No clears without
    // saving. Cancel keeps both the form and the file.
    const Case cases[] = {
        {Answer::Yes, true, "Rossi"},
        {Answer::No, true, "Impresa Bianchi"},
        {Answer::Cancel, false, "Impresa Bianchi"},
    };
    for (const Case& c : cases) {
        openAndChange();
        prompts.yesNoCancelAnswers = {c.answer};
        session.newProject();
        EXPECT_EQ(shown(), QStringList{"ask3:" + QString::fromUtf8(kAskSaveBeforeNew)});
        EXPECT_EQ(form.text(Box::Client), c.cleared ? "" : "Rossi");
        EXPECT_EQ(form.isModified(), !c.cleared);
        // After clearing, the session has no file, so a later save must ask for one.
        EXPECT_EQ(session.path().isEmpty(), c.cleared);
        EXPECT_TRUE(readAll(path("p.qam")).startsWith(c.onDisk));
    }
}

TEST_F(Session, OpenWithUnsavedChangesAsksOnceAndFollowsTheAnswer) {
    // altro.qam differs from the example only in the site, so the site box shows which file the
    // form now holds.
    writeAll(path("altro.qam"), QByteArray(test::kExampleFile).replace("Capannone", "Silos"));
    struct Case {
        Answer answer;
        QStringList shown;
        const char* site;
        QByteArray onDisk;
    };
    const QString ask = "ask3:" + QString::fromUtf8(kAskSaveBeforeOpen);
    // Cancel ends the command before the open dialog is shown.
    const Case cases[] = {
        {Answer::Yes, {ask, "open"}, "Silos", "Rossi"},
        {Answer::No, {ask, "open"}, "Silos", "Impresa Bianchi"},
        {Answer::Cancel, {ask}, "Capannone", "Impresa Bianchi"},
    };
    for (const Case& c : cases) {
        openAndChange();
        prompts.yesNoCancelAnswers = {c.answer};
        prompts.fileNames = {path("altro.qam")};
        session.open();
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(form.text(Box::Site), c.site);
        EXPECT_TRUE(readAll(path("p.qam")).startsWith(c.onDisk));
    }
}

TEST_F(Session, ExitAndTheCloseBoxWithUnsavedChangesAskOnceAndFollowTheAnswer) {
    // The same three answers are tried for Exit and for the close box, six runs in all.
    for (const bool closeBox : {false, true}) {
        for (const auto& [answer, ends, onDisk] :
             {std::tuple{Answer::Yes, true, QByteArray("Rossi")},
              std::tuple{Answer::No, true, QByteArray("Impresa Bianchi")},
              std::tuple{Answer::Cancel, false, QByteArray("Impresa Bianchi")}}) {
            openAndChange();
            prompts.yesNoCancelAnswers = {answer};
            // The result says whether the program may end, which is false only on Cancel.
            EXPECT_EQ(closeBox ? session.closeRequested() : session.exitRequested(), ends);
            EXPECT_EQ(shown(), QStringList{"ask3:" + QString::fromUtf8(kAskSaveBeforeExit)});
            EXPECT_TRUE(readAll(path("p.qam")).startsWith(onDisk));
        }
    }
}

// A project never saved goes through the save dialog; cancelling it cancels the command.
TEST_F(Session, SavingANewProjectAsksForItsNameAndACancelStopsTheCommand) {
    form.setText(Box::Client, "Rossi");
    prompts.yesNoCancelAnswers = {Answer::Yes};
    // Yes leads to the save dialog. No file name is scripted, so the dialog is cancelled and Exit
    // returns false.
    EXPECT_FALSE(session.exitRequested());
    EXPECT_EQ(shown(), QStringList({"ask3:" + QString::fromUtf8(kAskSaveBeforeExit), "save"}));

    prompts.clear();
    prompts.yesNoCancelAnswers = {Answer::Yes};
    prompts.fileNames = {path("nuovo.qam")};
    EXPECT_TRUE(session.exitRequested());
    // The client is the file's first line, which is why the file starts with it.
    EXPECT_TRUE(readAll(path("nuovo.qam")).startsWith("Rossi\r\n"));
    EXPECT_FALSE(form.isModified());
    EXPECT_EQ(session.path(), path("nuovo.qam"));
}

// Salva writes to the project's own file without asking; a new project asks for its file once,
// as Salva come does, and later saves go there.
TEST_F(Session, SaveWritesToTheProjectsOwnFile) {
    openAndChange();
    // The opened project has its own file, so Save writes with no dialog.
    EXPECT_TRUE(session.save());
    EXPECT_EQ(shown(), QStringList());
    EXPECT_TRUE(readAll(path("p.qam")).startsWith("Rossi\r\n"));
    EXPECT_FALSE(form.isModified());

    prompts.yesNoAnswers = {true};
    session.newProject();
    form.setText(Box::Client, "Bianchi");
    prompts.clear();
    EXPECT_FALSE(session.save());  // the dialog cancelled: nothing written, still modified
    EXPECT_EQ(shown(), QStringList{"save"});
    EXPECT_TRUE(form.isModified());
    prompts.fileNames = {path("nuovo.qam")};
    EXPECT_TRUE(session.save());
    EXPECT_EQ(session.path(), path("nuovo.qam"));
    form.setText(Box::Client, "Verdi");
    prompts.clear();
    EXPECT_TRUE(session.save());
    EXPECT_EQ(shown(), QStringList());
    EXPECT_TRUE(readAll(path("nuovo.qam")).startsWith("Verdi\r\n"));
    // Saving to nuovo.qam left the earlier project's file as it was.
    EXPECT_TRUE(readAll(path("p.qam")).startsWith("Rossi\r\n"));
}

TEST_F(Session, AFailedSaveStopsTheCommand) {
    form.setText(Box::Client, "Rossi");
    prompts.yesNoCancelAnswers = {Answer::Yes};
    // The folder "manca" does not exist, so the write fails with ENOENT. The message carries the
    // system text for it.
    prompts.fileNames = {path("manca/nuovo.qam")};
    EXPECT_FALSE(session.exitRequested());
    EXPECT_EQ(prompts.messages(),
              QStringList{"Errore durante il salvataggio del file " + path("manca/nuovo.qam") +
                          ": " + std::strerror(ENOENT)});
    EXPECT_TRUE(form.isModified());
}

// After a file read only in part, Sì on Esci asks for a name: neither the project opened before
// nor the partly read file is overwritten.
TEST_F(Session, AFileReadInPartIsNotTheFileASaveGoesTo) {
    openAndChange();
    const QByteArray bad = test::kExampleFile + "[terval]\r\nmethod=rankine\r\n";
    writeAll(path("rotto.qam"), bad);
    // No to the save question keeps p.qam unchanged. The block's unknown method makes the open
    // fail in part.
    prompts.yesNoCancelAnswers = {Answer::No};
    prompts.fileNames = {path("rotto.qam")};
    session.open();
    EXPECT_EQ(prompts.messages(), QStringList{"Impossibile aprire il file " + path("rotto.qam")});
    // After the partial read, the session holds no path, so neither file can become the target of
    // a later save.
    EXPECT_EQ(session.path(), "");

    prompts.clear();
    prompts.yesNoCancelAnswers = {Answer::Yes};
    EXPECT_FALSE(session.exitRequested());  // the save dialog was cancelled
    EXPECT_EQ(shown(), QStringList({"ask3:" + QString::fromUtf8(kAskSaveBeforeExit), "save"}));
    // Both files are compared byte for byte after the cancelled Exit.
    EXPECT_EQ(readAll(path("p.qam")), test::kExampleFile);
    EXPECT_EQ(readAll(path("rotto.qam")), bad);
}

TEST_F(Session, TheCaptionShowsTheFileName) {
    writeAll(path("p.qam"), test::kExampleFile);
    session.openPath(path("p.qam"));
    // After a fixed title and three spaces comes only the file name, without its directory.
    EXPECT_EQ(form.windowCaption(), "Terval 2000 PRO per Windows 9x/ME/2000/XP   p.qam");
    prompts.fileNames = {path("q.qam")};
    session.saveAs();
    EXPECT_EQ(form.windowCaption(), "Terval 2000 PRO per Windows 9x/ME/2000/XP   q.qam");
}

// Six opens, a reopen of 3 and Save As 7 leave 7,3,6,5,4. Entry 3 moves to the front instead of
// repeating, 1 and 2 fall off, and each of the eight calls fires one change.
TEST_F(Session, TheRecentListHoldsTheLastFiveOpenedOrSavedNewestFirst) {
    const char* names[] = {"1.qam", "2.qam", "3.qam", "4.qam", "5.qam", "6.qam"};
    for (const char* name : names) writeAll(path(name), test::kExampleFile);
    for (const char* name : names) session.openPath(path(name));
    session.openPath(path("3.qam"));
    prompts.fileNames = {path("7.qam")};
    session.saveAs();
    EXPECT_EQ(recent.paths(), QStringList({path("7.qam"), path("3.qam"), path("6.qam"),
                                           path("5.qam"), path("4.qam")}));
    EXPECT_EQ(recentChanges, 8);
    // Kept in the settings: a new list over the same settings reads it.
    QSettings again(dir.filePath("settings.ini"), QSettings::IniFormat);
    EXPECT_EQ(RecentProjects(again).paths().size(), 5);
}

TEST_F(Session, ARecentFileThatNoLongerExistsGivesTheMessageAndLeavesTheList) {
    // b.qam exists but does not hold a project, so it is unreadable rather than missing.
    writeAll(path("a.qam"), test::kExampleFile);
    writeAll(path("b.qam"), "\x01 non un progetto");
    session.openPath(path("a.qam"));
    recent.add(path("b.qam"));
    ASSERT_TRUE(QFile::remove(path("a.qam")));
    prompts.clear();
    // a.qam is gone, so the open fails with the message and its entry leaves the list.
    session.openPath(path("a.qam"));
    EXPECT_EQ(prompts.messages(), QStringList{"Impossibile aprire il file " + path("a.qam")});
    EXPECT_EQ(recent.paths(), QStringList{path("b.qam")});
    // A file that is there but unreadable stays.
    session.openPath(path("b.qam"));
    EXPECT_EQ(recent.paths(), QStringList{path("b.qam")});
}

}  // namespace
}  // namespace terval
