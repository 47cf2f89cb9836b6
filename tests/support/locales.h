#pragma once

#include <QLocale>
#include <QString>
#include <string>

namespace terval::test {

inline QLocale italian() { return QLocale(QLocale::Italian, QLocale::Italy); }
inline QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }

// QString has no gtest printer; compare as UTF-8 for readable failures.
inline std::string utf8(const QString& s) { return s.toStdString(); }

}  // namespace terval::test
