#include "ui/results/activation_gate.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace terval {

ActivationGate::ActivationGate(QWidget* window) : QObject(window), window_(window) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &ActivationGate::focusWindowChanged);
}

bool ActivationGate::takeActivation() {
    const bool counts = shown_ || previous_ == Previous::ProgramWindow;
    shown_ = false;
    previous_ = Previous::Nothing;
    return counts;
}

void ActivationGate::focusWindowChanged(QWindow* focus) {
    // Leaving the program altogether (no focus window) tells nothing about where the user returns
    // from; the window last active inside the program does.
    if (!focus || focus == window_->windowHandle()) return;
    const bool prompt = focus->modality() != Qt::NonModal || focus->type() == Qt::Popup ||
                        focus->type() == Qt::ToolTip;
    previous_ = prompt ? Previous::Prompt : Previous::ProgramWindow;
}

}  // namespace terval
