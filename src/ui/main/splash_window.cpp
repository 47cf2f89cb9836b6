/*
 * Shows a frameless, always-on-top splash window of fixed size, with a raised box frame and labels
 * placed at absolute positions. start() centres and shows it and arms a single-shot timer. The
 * timer, a mouse press or a key press all call finish(), and its flag makes the closing and the
 * finished() signal happen once only.
 */
#include "ui/main/splash_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "common/titles.h"
#include "ui/main/main_window_internal.h"

namespace terval {

namespace {

using main_window::px;

// Labels are placed by geometry, not by a layout. The colour goes through the palette's WindowText
// role, and the text is bold unless `bold` is false.
QLabel* addLabel(QWidget* parent, const QString& text, double points, QColor colour,
                 Qt::Alignment alignment, QRect place, bool bold = true) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

}  // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(px(7290), px(4245));

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(2);
    // Filling rect() works only because setFixedSize has already run.
    frame->setGeometry(rect());

    // Most labels leave 10 px on each side; the last one is 24 px narrower, which leaves 14 px on
    // its right.
    const int w = width();
    auto* product = addLabel(frame, QString::fromUtf8(kAppShortTitle), 27.75, QColor(255, 0, 0),
                             Qt::AlignCenter, QRect(10, 30, w - 20, 60));
    product->setObjectName(QStringLiteral("lblProductName"));
    addLabel(frame, QString::fromUtf8(kAppSystems), 12, Qt::black, Qt::AlignCenter,
             QRect(10, 100, w - 20, 26));
    addLabel(frame, QString::fromUtf8(kAppVersion), 12, Qt::black, Qt::AlignCenter,
             QRect(10, 130, w - 20, 26));
    addLabel(frame,
             QString::fromUtf8("Terval - calcolo della capacità portante\n"
                               "delle fondazioni superficiali"),
             8.25, QColor(60, 60, 60), Qt::AlignRight | Qt::AlignBottom,
             QRect(10, height() - 60, w - 24, 48), false);

    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::finish);
}

void SplashWindow::start(int milliseconds) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Without a screen the window stays where Qt puts it.
        move(area.center() - rect().center());
    }
    show();
    raise();
    // repaint() paints at once instead of waiting for the event loop, so the window is drawn even
    // if start-up work follows immediately.
    repaint();
    timer_.start(milliseconds);
}

void SplashWindow::mousePressEvent(QMouseEvent*) { finish(); }

void SplashWindow::keyPressEvent(QKeyEvent*) { finish(); }

void SplashWindow::finish() {
    // Guards against the timer and a click or key both arriving.
    if (finished_) return;
    finished_ = true;
    timer_.stop();
    close();
    emit finished();
}

}  // namespace terval
