#pragma once

#include <QLocale>
#include <QString>
#include <string>

namespace terval::test {

inline QLocale italian() { return QLocale(QLocale::Italian, QLocale::Italy); }
// The locale most tests read and write in.
inline const QLocale kItalian = italian();
inline QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }
// Formats without the point: French groups with a space and takes the comma for decimals, Persian
// and Arabic have separators of their own (U+066B, U+066C).
inline QLocale french() { return QLocale(QLocale::French, QLocale::France); }
inline QLocale persian() { return QLocale(QLocale::Persian, QLocale::Iran); }
inline QLocale arabic() { return QLocale(QLocale::Arabic, QLocale::Egypt); }

// QString has no gtest printer; compare as UTF-8 for readable failures.
inline std::string utf8(const QString& s) { return s.toStdString(); }

}  // namespace terval::test
