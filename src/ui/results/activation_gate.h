#pragma once

#include <QObject>

class QWidget;
class QWindow;

namespace terval {

// Tells the activations of a window that mean "the user came back to it" from those that only
// follow one of the prompts (message box, input box, file or print dialog) that opened over it.
// The platform raises QEvent::WindowActivate in both cases; only the first kind counts: the window
// was just shown, or the window active before it was another, non-modal window of the program.
class ActivationGate : public QObject {
    Q_OBJECT
  public:
    explicit ActivationGate(QWidget* window);

    // The window was shown: its next activation counts whatever was active before.
    void windowShown() { shown_ = true; }
    // The window received QEvent::WindowActivate: true when the activation counts.
    bool takeActivation();

  private:
    enum class Previous { Nothing, Prompt, ProgramWindow };

    void focusWindowChanged(QWindow* focus);

    QWidget* window_;
    // The kind of the last window other than ours that was active since our last activation.
    // Platforms differ in whether the focus change reaches us before or after the activation
    // event, so our own window never overwrites it and each activation starts it again.
    Previous previous_ = Previous::Nothing;
    bool shown_ = false;
};

}  // namespace terval
