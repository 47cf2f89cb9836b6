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

// How long, in seconds, a temporary file beside a target stays untouched before a save of the same
// target takes it for one an interrupted save left behind.
inline constexpr int kStaleTemporaryAge = 300;

// How a replacement ended.
enum class ReplaceOutcome {
    Failed,       // the target is as it was
    Replaced,     // the new file is in place and synced, and so is its folder
    Unconfirmed,  // the new file is in place, but the folder's sync failed: the system could not
                  // confirm that the replacement survives a power cut
};

// What a write says when its file is in place but its durability could not be confirmed,
// followed by the file's name.
inline constexpr const char* kUnconfirmedWriteMessage =
    "Il file è stato scritto, ma il sistema non ha confermato che sia registrato in modo "
    "permanente sul disco: ";

// Writes `bytes` to a new file beside `target`, syncs it, renames it over `target` and syncs the
// folder; when a step before the rename fails, the new file is removed and `target` is left as it
// was. An existing target's permissions are kept, and a target the user may not write is not
// replaced. Through a link, live or dangling, the file it points to is written and the link stays.
// A temporary file of the same target that an interrupted save left behind (unlocked and not
// modified for kStaleTemporaryAge) is removed; one another writer is writing stays.
// `failure`, when given, receives on Failed the errno of the step that failed (EIO when the step
// gave none), so that the message can say why.
ReplaceOutcome replaceFile(const QString& target, QByteArrayView bytes,
                           FileSteps& steps = systemFileSteps(), int* failure = nullptr);

// The system's words for an errno of replaceFile, in the language of the system's locale.
QString systemReason(int error);

// The name of the temporary file beside a target named `name` (its last part, as bytes), with
// `tag` as its random part: ".NAME.tag.tmp", NAME cut short where the whole would be too long for
// a folder entry.
QByteArray temporaryNameOf(const QByteArray& name, quint32 tag);

// Whether `a` and `b` name the same file (both must exist to be the same).
bool sameFile(const QString& a, const QString& b);

}  // namespace terval
