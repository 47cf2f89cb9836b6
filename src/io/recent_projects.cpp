#include "io/recent_projects.h"

#include <QFileInfo>

namespace terval {

namespace {

const QString kKey = QStringLiteral("recentProjects");

// One entry per file, however it was reached.
QString canonical(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

}  // namespace

QStringList RecentProjects::paths() const {
    QStringList paths = settings_.value(kKey).toStringList();
    paths.removeAll(QString());
    return paths.mid(0, kMaxCount);
}

void RecentProjects::add(const QString& path) {
    const QString entry = canonical(path);
    QStringList list = paths();
    list.removeAll(entry);
    list.prepend(entry);
    store(list.mid(0, kMaxCount));
}

void RecentProjects::remove(const QString& path) {
    QStringList list = paths();
    list.removeAll(path);
    list.removeAll(canonical(path));
    store(list);
}

void RecentProjects::store(const QStringList& paths) {
    settings_.setValue(kKey, paths);
    // Written at once, so that a second instance of the program sees the list. A list that cannot
    // be stored is only a convenience lost: no message interrupts the command that used it.
    settings_.sync();
}

}  // namespace terval
