#include "ui/results/graph_window.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "graph/palette.h"
#include "ui/results/activation_gate.h"
#include "ui/results/axis_step_prompt.h"

namespace terval {

namespace {

class FontMeasure final : public GraphTextMeasure {
  public:
    FontMeasure(const QFont& font, QPaintDevice* device) : metrics_(font, device) {}
    double widthPx(const QString& text) const override { return metrics_.horizontalAdvance(text); }
    double heightPx() const override { return metrics_.height(); }

  private:
    QFontMetricsF metrics_;
};

}  // namespace

GraphWindow::GraphWindow(ProjectState& state, UserPrompts& prompts, const QLocale& locale,
                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      prompts_(prompts),
      locale_(locale),
      gate_(new ActivationGate(this)) {
    setObjectName(QStringLiteral("Frmgraf"));
    setWindowTitle(QString::fromLatin1(kGraphDesignCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    textFont_ = QFont(QStringLiteral("Arial"));
    textFont_.setPointSizeF(7.5);
    textFont_.setItalic(true);
    setWindowState(Qt::WindowMaximized);
}

void GraphWindow::setMethodCaption() { setWindowTitle(graphCaption(state_.MethodCode)); }

void GraphWindow::aboutToShow() { gate_->windowShown(); }

void GraphWindow::promptAndDraw() {
    QPointer<GraphWindow> self(this);
    prompting_ = true;
    const GraphData data = GraphData::capture(state_);
    const double step = askAxisStep(state_.PrintScaleY, prompts_, locale_, [&](double s) {
        return stepAllowed(data.scale, s, GridStepping::RepeatedAddition);
    });
    if (!self) return;  // closed while the prompt was up
    prompting_ = false;
    data_ = data;
    step_ = step;
    picture_.reset();
    update();
}

GraphPicture GraphWindow::picture() const { return currentPicture(); }

const GraphPicture& GraphWindow::currentPicture() const {
    static const GraphPicture kNothing;
    if (!data_) return kNothing;
    if (!picture_ || picture_->clientPx != QSizeF(size())) {
        const FontMeasure measure(textFont_, const_cast<GraphWindow*>(this));
        picture_ = buildGraph(*data_, step_, QSizeF(size()), measure, locale_);
    }
    return *picture_;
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

void GraphWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The window stays maximised: the user can neither restore nor minimise it.
    if (event->type() == QEvent::WindowStateChange && isVisible() &&
        windowState() != Qt::WindowMaximized) {
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(Qt::WindowMaximized); }, Qt::QueuedConnection);
    }
}

void GraphWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const GraphPicture& pic = currentPicture();
    if (pic.empty()) return;
    painter.setFont(textFont_);
    const double ascent = QFontMetricsF(textFont_, this).ascent();
    for (const GraphOp& op : pic.ops) {
        if (op.kind == GraphOp::Line) {
            const PaletteColour colour = paletteColour(op.paletteIndex);
            QPen pen{QColor(colour.red, colour.green, colour.blue)};
            pen.setWidth(op.penWidth);
            pen.setStyle(op.dotted ? Qt::DotLine : Qt::SolidLine);
            painter.setPen(pen);
            painter.drawLine(QPointF(pic.pxX(op.x1), pic.pxY(op.y1)),
                             QPointF(pic.pxX(op.x2), pic.pxY(op.y2)));
        } else {
            // A text's point is its top-left corner; the background is left as it is.
            painter.setPen(QColor(255, 0, 0));
            painter.drawText(QPointF(pic.pxX(op.x1), pic.pxY(op.y1) + ascent), op.text);
        }
    }
}

GraphWindowLauncher::GraphWindowLauncher(ProjectState& state, UserPrompts& prompts,
                                         const QLocale& locale)
    : state_(state), prompts_(prompts), locale_(locale) {}

GraphWindowLauncher::~GraphWindowLauncher() { delete window_.data(); }

void GraphWindowLauncher::show() {
    if (!window_) window_ = new GraphWindow(state_, prompts_, locale_);
    window_->aboutToShow();
    window_->showMaximized();
    window_->raise();
    window_->activateWindow();
    window_->setMethodCaption();
}

}  // namespace terval
