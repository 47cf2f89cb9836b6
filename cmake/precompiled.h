// The headers most of our sources include, compiled once per target (scripts/build.sh's trees with
// GCC): each part only where the target links that Qt module, so that a target gets no header its
// sources could not include. clang-tidy reads every source without it (scripts/tidy.sh), so a
// missing include still fails there.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#ifdef QT_CORE_LIB
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#endif

#ifdef QT_GUI_LIB
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#endif

#ifdef QT_WIDGETS_LIB
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#endif

#ifdef QT_PRINTSUPPORT_LIB
#include <QPrinter>
#endif

#ifdef QT_TESTLIB_LIB
#include <QTest>
#endif
