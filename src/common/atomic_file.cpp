#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace terval {

int FileSteps::create(const QByteArray& path) {
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

qint64 FileSteps::write(int fd, const char* data, qint64 size) {
    for (;;) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n >= 0 || errno != EINTR) return n;
    }
}

bool FileSteps::sync(int fd) { return ::fsync(fd) == 0; }

bool FileSteps::close(int fd) { return ::close(fd) == 0; }

bool FileSteps::rename(const QByteArray& from, const QByteArray& to) {
    return ::rename(from.constData(), to.constData()) == 0;
}

bool FileSteps::syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // A file system that cannot sync a folder says EINVAL; the rename is then as safe as it gets.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    return ::close(fd) == 0 && synced;
}

void FileSteps::remove(const QByteArray& path) { ::unlink(path.constData()); }

FileSteps& systemFileSteps() {
    static FileSteps steps;
    return steps;
}

namespace {

// A new file beside the target, so that the rename never crosses file systems.
int createBeside(const QByteArray& target, FileSteps& steps, QByteArray& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).path());
    const QByteArray name = QFile::encodeName(QFileInfo(QFile::decodeName(target)).fileName());
    for (int attempt = 0; attempt < 16; ++attempt) {
        path = folder + "/." + name + '.' +
               QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        const int fd = steps.create(path);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAll(int fd, QByteArrayView bytes, FileSteps& steps) {
    const char* data = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 n = steps.write(fd, data, left);
        if (n <= 0) return false;
        data += n;
        left -= n;
    }
    return true;
}

}  // namespace

bool replaceFile(const QString& name, QByteArrayView bytes, FileSteps& steps) {
    // Through a link the file it points to is replaced, not the link.
    const QFileInfo info(name);
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : name;
    const QByteArray targetPath = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(targetPath.constData(), &old) == 0;
    // A device or a FIFO is not replaced by a file: renaming over /dev/full would remove it.
    if (exists && !S_ISREG(old.st_mode)) return false;

    QByteArray tempPath;
    const int fd = createBeside(targetPath, steps, tempPath);
    if (fd < 0) return false;
    bool ok = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, bytes, steps) &&
              steps.sync(fd);
    ok = steps.close(fd) && ok;
    if (!ok || !steps.rename(tempPath, targetPath)) {
        steps.remove(tempPath);
        return false;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(target).path());
    return steps.syncFolder(folder);
}

bool sameFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
    if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace terval
