#pragma once

#include <QTimer>
#include <QWidget>

namespace terval {

// `frmSplash`: the product name in view for a short pause at start-up. A click or a key closes
// it at once; either way finished() follows, once.
class SplashWindow : public QWidget {
    Q_OBJECT

  public:
    explicit SplashWindow(QWidget* parent = nullptr);
    // Shows the window centred on the screen and closes it after `milliseconds`.
    void start(int milliseconds = 1500);

  signals:
    void finished();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void finish();

    QTimer timer_;
    bool finished_ = false;
};

}  // namespace terval
