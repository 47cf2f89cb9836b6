#include "ui/results/graph_window.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include "graph/graph_image.h"
#include "graph/screen_graph.h"
#include "ui/results/activation_gate.h"
#include "ui/results/axis_step_prompt.h"
#include "ui/results/center_form.h"
#include "ui/results/image_save.h"

namespace terval {

GraphWindow::GraphWindow(ProjectState& state, std::string& printScaleY, UserPrompts& prompts,
                         const QLocale& locale, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      state_(state),
      printScaleY_(printScaleY),
      prompts_(prompts),
      locale_(locale),
      gate_(new ActivationGate(this)) {
    setObjectName(QStringLiteral("Frmgraf"));
    setWindowTitle(QString::fromLatin1(kGraphDesignCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Opened maximised; restored, a size that fits the smallest screens.
    resize(800, 540);
    setWindowState(Qt::WindowMaximized);

    auto* save = new QAction(QString::fromLatin1(kSaveImageCaption), this);
    save->setObjectName(QStringLiteral("mnuSalvaImmagine"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this] { saveImage(); });
    addAction(save);
    // The graph fills the window: its command is on the right button, as in a picture viewer,
    // and the pointer's tip says so.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setToolTip(QStringLiteral("Tasto destro o ") +
               QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText) +
               QStringLiteral(": ") + QString::fromLatin1(kSaveImageCaption));
}

bool GraphWindow::saveImage() {
    if (!model_) return false;
    return saveImageAs(prompts_, [this](const QString& path) {
        const QString title = graphImageTitle(graphCaption(state_.MethodCode),
                                              projectName ? projectName() : QString());
        return writeGraphImage(path, *model_, size(), title, locale_);
    });
}

void GraphWindow::setMethodCaption() { setWindowTitle(graphCaption(state_.MethodCode)); }

void GraphWindow::aboutToShow() { gate_->windowShown(); }

void GraphWindow::promptAndDraw() {
    QPointer<GraphWindow> self(this);
    prompting_ = true;
    const GraphSweep sweep = graphSweepOf(state_);
    const VerticalScale scale = verticalScaleOf(sweep.qammMin, sweep.qammMax);
    const std::optional<double> step = askAxisStep(printScaleY_, prompts_, locale_, [&](double s) {
        return stepAllowed(scale, s, GridStepping::RepeatedAddition);
    });
    if (!self) return;  // closed while the prompt was up
    prompting_ = false;
    if (!step) {
        // Annulla: the user did not want the graph after all, not another try at the step.
        close();
        return;
    }
    model_ = buildGraphModel(sweep, GraphKind::Window, *step);
    step_ = *step;
    update();
}

bool GraphWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // Every activation is taken, so that the gate forgets where it came from.
        const bool fromProgram = gate_->takeActivation();
        if (fromProgram && !prompting_ && !promptQueued_) {
            // The prompt runs after the activation has finished, not inside it.
            promptQueued_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    promptQueued_ = false;
                    promptAndDraw();
                },
                Qt::QueuedConnection);
        }
    }
    return QWidget::event(event);
}

void GraphWindow::keyPressEvent(QKeyEvent* event) {
    if (!closedByEscape(this, event)) QWidget::keyPressEvent(event);
}

void GraphWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Before the first accepted step the window is blank.
    paintScreenGraph(painter, model_ ? *model_ : GraphModel{}, rect(), locale_);
}

GraphWindowLauncher::GraphWindowLauncher(ProjectState& state, std::string& printScaleY,
                                         UserPrompts& prompts, const QLocale& locale)
    : state_(state), printScaleY_(printScaleY), prompts_(prompts), locale_(locale) {}

GraphWindowLauncher::~GraphWindowLauncher() { delete window_.data(); }

void GraphWindowLauncher::show() {
    if (!window_) {
        window_ = new GraphWindow(state_, printScaleY_, prompts_, locale_);
        window_->projectName = projectName;
    }
    window_->aboutToShow();
    window_->showMaximized();
    window_->raise();
    window_->activateWindow();
    window_->setMethodCaption();
}

void GraphWindowLauncher::close() {
    if (window_) window_->close();
}

}  // namespace terval
