#include "common/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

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

// Links followed before a name is taken for a loop of links, as the system's own limit.
constexpr int kMaxLinks = 40;
// The longest entry a folder holds (NAME_MAX of the usual file systems).
constexpr qsizetype kMaxEntryBytes = 255;
constexpr qsizetype kTagDigits = 8;

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray entryOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// The path a write goes to: through links, live or dangling, to the name the last one gives.
// Empty for a loop of links or a link that cannot be read.
std::optional<QByteArray> resolvedTarget(QByteArray path) {
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        QByteArray link(PATH_MAX, '\0');
        const ssize_t n =
            ::readlink(path.constData(), link.data(), static_cast<size_t>(link.size()));
        if (n <= 0 || n >= link.size()) return std::nullopt;
        link.truncate(n);
        path = link.startsWith('/') ? link : folderOf(path) + '/' + link;
    }
    return std::nullopt;
}

QByteArray temporaryPrefixOf(const QByteArray& name) {
    // ".", the name, ".", the tag, ".tmp"
    const qsizetype room = kMaxEntryBytes - 2 - kTagDigits - 4;
    return '.' + name.left(room) + '.';
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// A temporary file of the same target: the prefix, one to eight hex digits (names of earlier
// versions did not pad the tag), ".tmp".
bool isTemporaryOf(const QByteArray& entry, const QByteArray& prefix) {
    if (entry.size() <= prefix.size() + 4 || !entry.startsWith(prefix) || !entry.endsWith(".tmp"))
        return false;
    const QByteArrayView tag =
        QByteArrayView(entry).sliced(prefix.size(), entry.size() - prefix.size() - 4);
    return !tag.isEmpty() && tag.size() <= kTagDigits &&
           std::all_of(tag.begin(), tag.end(), isHexDigit);
}

// Whether another process holds the lock a writer takes on its temporary file.
bool isLocked(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

// A save killed before its rename leaves its temporary file; the next save of the target removes
// it. Another process writing the same target at this moment owns a temporary file too: only one
// untouched for kStaleTemporaryAge and unlocked is taken for left behind. Only regular files are
// touched, never a link.
void removeStaleTemporaries(const QByteArray& folder, const QByteArray& name, FileSteps& steps) {
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return;
    const QByteArray prefix = temporaryPrefixOf(name);
    const time_t now = ::time(nullptr);
    std::vector<QByteArray> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        if (!isTemporaryOf(entryName, prefix)) continue;
        const QByteArray path = folder + '/' + entryName;
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (now - info.st_mtime < kStaleTemporaryAge || isLocked(path)) continue;
        stale.push_back(path);
    }
    ::closedir(dir);
    for (const QByteArray& path : stale) steps.remove(path);
}

// A new file beside the target, so that the rename never crosses file systems.
int createBeside(const QByteArray& target, FileSteps& steps, QByteArray& path) {
    const QByteArray folder = folderOf(target);
    const QByteArray name = entryOf(target);
    for (int attempt = 0; attempt < 16; ++attempt) {
        path = folder + '/' + temporaryNameOf(name, QRandomGenerator::global()->generate());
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

QByteArray temporaryNameOf(const QByteArray& name, quint32 tag) {
    return temporaryPrefixOf(name) + QByteArray::number(tag, 16).rightJustified(kTagDigits, '0') +
           ".tmp";
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

ReplaceOutcome replaceFile(const QString& name, QByteArrayView bytes, FileSteps& steps,
                           int* failure) {
    // The errno of the step that failed, read before any clean-up can change it.
    const auto failed = [failure](int error) {
        if (failure) *failure = error != 0 ? error : EIO;
        return ReplaceOutcome::Failed;
    };
    // Through a link the file it points to is written, not the link; a dangling link names the
    // file to create.
    errno = 0;
    const std::optional<QByteArray> resolved = resolvedTarget(QFile::encodeName(name));
    if (!resolved) return failed(errno != 0 ? errno : ELOOP);
    const QByteArray& targetPath = *resolved;
    struct stat old {};
    const bool exists = ::stat(targetPath.constData(), &old) == 0;
    // A device or a FIFO is not replaced by a file: renaming over /dev/full would remove it.
    if (exists && !S_ISREG(old.st_mode)) return failed(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    // The rename needs only the folder's permission; a file the user may not write stays.
    if (exists && ::access(targetPath.constData(), W_OK) != 0) return failed(errno);

    const QByteArray folder = folderOf(targetPath);
    removeStaleTemporaries(folder, entryOf(targetPath), steps);
    QByteArray tempPath;
    errno = 0;
    const int fd = createBeside(targetPath, steps, tempPath);
    if (fd < 0) return failed(errno);
    // Held until the close: another writer's clean-up leaves a locked temporary file alone. Best
    // effort: where the filesystem takes no lock, the age alone keeps the file from that clean-up.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    errno = 0;
    bool ok = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, bytes, steps) &&
              steps.sync(fd);
    int error = errno;
    ok = steps.close(fd) && ok;
    if (error == 0) error = errno;
    if (ok) {
        errno = 0;
        ok = steps.rename(tempPath, targetPath);
        error = errno;
    }
    if (!ok) {
        steps.remove(tempPath);
        return failed(error);
    }
    return steps.syncFolder(folder) ? ReplaceOutcome::Replaced : ReplaceOutcome::Unconfirmed;
}

bool sameFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
    if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace terval
