#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// The projects last opened or saved, newest first, kept in the program's settings.
namespace terval {

class RecentProjects {
  public:
    static constexpr int kMaxCount = 5;

    // The list lives in `settings`, which the caller owns (the program's own, or a test's).
    explicit RecentProjects(QSettings& settings) : settings_(settings) {}

    QStringList paths() const;
    // Puts `path` first; an older entry of the same file goes, and the oldest past kMaxCount.
    void add(const QString& path);
    void remove(const QString& path);

  private:
    void store(const QStringList& paths);

    QSettings& settings_;
};

}  // namespace terval
