#include "common/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <ctime>

#include "file_bytes.h"

namespace terval {
namespace {

using test::readAll;
using test::writeAll;

class ReplaceFile : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    QTemporaryDir dir;
};

TEST_F(ReplaceFile, TheTemporaryNameFitsAFolderEntry) {
    EXPECT_EQ(temporaryNameOf("p.qam", 0xbeef), ".p.qam.0000beef.tmp");
    EXPECT_EQ(temporaryNameOf(QByteArray(241, 'a'), 0x12345678),
              '.' + QByteArray(241, 'a') + ".12345678.tmp");
    const QByteArray longest = temporaryNameOf(QByteArray(255, 'a'), 0xffffffff);
    EXPECT_EQ(longest, '.' + QByteArray(241, 'a') + ".ffffffff.tmp");
    EXPECT_EQ(longest.size(), 255);
}

// Names up to the longest a folder holds are saved, new or replaced.
TEST_F(ReplaceFile, NamesOfEveryLengthAreSaved) {
    for (const int length : {241, 242, 250, 255}) {
        const QString name = QString(length - 4, u'b') + ".qam";
        EXPECT_EQ(replaceFile(path(name), "uno\r\n"), ReplaceOutcome::Replaced) << length;
        EXPECT_EQ(replaceFile(path(name), "due\r\n"), ReplaceOutcome::Replaced) << length;
        EXPECT_EQ(readAll(path(name)), "due\r\n") << length;
    }
    EXPECT_EQ(entries().size(), 4);
}

// Sets the file's times `seconds` back, as a temporary file left there that long ago.
void age(const QString& file, int seconds) {
    const timeval then{::time(nullptr) - seconds, 0};
    const std::array<timeval, 2> times{then, then};
    ASSERT_EQ(::utimes(QFile::encodeName(file).constData(), times.data()), 0) << file.toStdString();
}

// A save killed before its rename left its temporary file: the next save of the same target
// removes it, and leaves those of other targets alone.
TEST_F(ReplaceFile, AnInterruptedSavesTemporaryFileIsRemovedByTheNext) {
    const QStringList stale = {".p.qam.1a2b3c4d.tmp", ".p.qam.f.tmp"};
    const QStringList kept = {".p.qam.tmp", ".p.qam.xyz.tmp", ".q.qam.1a2b3c4d.tmp",
                              ".p.qam.123456789.tmp"};
    for (const QString& name : stale + kept) {
        writeAll(path(name), "resto");
        age(path(name), kStaleTemporaryAge + 1);
    }
    ASSERT_TRUE(QFile::link(path("altro"), path(".p.qam.00000001.tmp")));
    EXPECT_EQ(replaceFile(path("p.qam"), "nuovo\r\n"), ReplaceOutcome::Replaced);
    QStringList expected = kept;
    expected << ".p.qam.00000001.tmp"
             << "p.qam";
    expected.sort();
    EXPECT_EQ(entries(), expected);
}

// Two writers of one target: the temporary file of the one still writing (just written, or
// locked) survives the other's clean-up; one left untouched long enough and unlocked goes.
TEST_F(ReplaceFile, AnotherWritersTemporaryFileSurvivesTheCleanUp) {
    const QString fresh = path(".r.pdf.0000abcd.tmp");
    const QString locked = path(".r.pdf.0000beef.tmp");
    const QString old = path(".r.pdf.00000bad.tmp");
    for (const QString& name : {fresh, locked, old}) writeAll(name, "%PDF-parte");
    age(locked, kStaleTemporaryAge + 60);
    age(old, kStaleTemporaryAge + 1);
    const int fd = ::open(QFile::encodeName(locked).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    EXPECT_EQ(replaceFile(path("r.pdf"), "%PDF"), ReplaceOutcome::Replaced);
    EXPECT_TRUE(QFileInfo::exists(fresh));
    EXPECT_TRUE(QFileInfo::exists(locked));
    EXPECT_FALSE(QFileInfo::exists(old));
    ::close(fd);
    EXPECT_EQ(replaceFile(path("r.pdf"), "%PDF"), ReplaceOutcome::Replaced);
    EXPECT_FALSE(QFileInfo::exists(locked));
    EXPECT_EQ(readAll(fresh), "%PDF-parte");
}

// A link is followed, live or dangling: the file it names is written and the link stays.
TEST_F(ReplaceFile, ALinkIsFollowedEvenWhenItsFileIsMissing) {
    QDir(dir.path()).mkdir("sub");
    ASSERT_TRUE(QFile::link("sub/report.pdf", path("dangling.pdf")));  // relative, dangling
    ASSERT_TRUE(QFile::link(path("dangling.pdf"), path("chain.pdf")));
    EXPECT_EQ(replaceFile(path("chain.pdf"), "%PDF"), ReplaceOutcome::Replaced);
    EXPECT_TRUE(QFileInfo(path("chain.pdf")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("dangling.pdf")).isSymLink());
    EXPECT_EQ(readAll(path("sub/report.pdf")), "%PDF");

    ASSERT_TRUE(QFile::link(path("loop2"), path("loop1")));
    ASSERT_TRUE(QFile::link(path("loop1"), path("loop2")));
    EXPECT_EQ(replaceFile(path("loop1"), "x"), ReplaceOutcome::Failed);
    EXPECT_TRUE(QFileInfo(path("loop1")).isSymLink());
}

// The rename needs only the folder's permission: a file the user may not write is refused.
TEST_F(ReplaceFile, AFileTheUserMayNotWriteStays) {
    if (geteuid() == 0) GTEST_SKIP() << "access() says every file is writable for the superuser";
    writeAll(path("sola-lettura.pdf"), "vecchio");
    ASSERT_EQ(::chmod(QFile::encodeName(path("sola-lettura.pdf")).constData(), 0444), 0);
    ASSERT_TRUE(QFile::link(path("sola-lettura.pdf"), path("link.pdf")));
    for (const char* name : {"sola-lettura.pdf", "link.pdf"}) {
        EXPECT_EQ(replaceFile(path(name), "nuovo"), ReplaceOutcome::Failed) << name;
        EXPECT_EQ(readAll(path("sola-lettura.pdf")), "vecchio") << name;
    }
    EXPECT_EQ(entries(), QStringList({"link.pdf", "sola-lettura.pdf"}));
}

// The folder's sync fails after the rename: the new file is in place, and the outcome says that
// its durability is not confirmed rather than that the write failed.
TEST_F(ReplaceFile, AFolderSyncFailureAfterTheRenameIsUnconfirmed) {
    class FolderSyncFails : public FileSteps {
      public:
        bool syncFolder(const QByteArray&) override { return false; }
    } steps;
    writeAll(path("p.qam"), "vecchio");
    EXPECT_EQ(replaceFile(path("p.qam"), "nuovo", steps), ReplaceOutcome::Unconfirmed);
    EXPECT_EQ(readAll(path("p.qam")), "nuovo");
    EXPECT_EQ(entries(), QStringList{"p.qam"});
}

}  // namespace
}  // namespace terval
