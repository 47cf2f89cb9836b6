#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Replacing a file so that it is either the old file or the whole new one, never a part.
namespace terval {

// The system calls of a replacement, one step each. Tests derive from it to make a step fail as
// a full disk or a failing device would; the default makes the calls.
class FileSteps {
  public:
    virtual ~FileSteps() = default;
    // Creates the new file, which must not exist yet; -1 on failure.
    virtual int create(const QByteArray& path);
    // Bytes written, as write(2); -1 on failure.
    virtual qint64 write(int fd, const char* data, qint64 size);
    virtual bool sync(int fd);
    virtual bool close(int fd);
    virtual bool rename(const QByteArray& from, const QByteArray& to);
    virtual bool syncFolder(const QByteArray& folder);
    virtual void remove(const QByteArray& path);
};

// The real calls.
FileSteps& systemFileSteps();

// Writes `bytes` to a new file beside `target`, syncs it, renames it over `target` and syncs the
// folder. True only when every step succeeded; otherwise the new file is removed and `target` is
// left as it was. An existing target's permissions are kept; a link's file is replaced.
bool replaceFile(const QString& target, QByteArrayView bytes, FileSteps& steps = systemFileSteps());

// Whether `a` and `b` name the same file (both must exist to be the same).
bool sameFile(const QString& a, const QString& b);

}  // namespace terval
