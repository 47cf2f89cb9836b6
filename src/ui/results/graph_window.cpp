#include "ui/results/graph_window.h"

#include <QAction>
#include <QBuffer>
#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSvgGenerator>

#include "common/atomic_file.h"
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

constexpr const char* kImageFilter = "Immagine PNG (*.png)|*.png|Immagine SVG (*.svg)|*.svg|";
constexpr const char* kImageWriteFailed = "Errore durante la scrittura del file immagine ";

// The display list on any paint device: the window, an image, an SVG.
void paintPicture(QPainter& painter, const GraphPicture& pic, const QFont& font, QRect area) {
    painter.fillRect(area, Qt::white);
    if (pic.empty()) return;
    painter.setFont(font);
    const double ascent = QFontMetricsF(font, painter.device()).ascent();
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

}  // namespace

GraphWindow::GraphWindow(ProjectState& state, std::string& printScaleY, UserPrompts& prompts,
                         const QLocale& locale, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      printScaleY_(printScaleY),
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

    auto* save = new QAction(QStringLiteral("Salva immagine..."), this);
    save->setObjectName(QStringLiteral("mnuSalvaImmagine"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this] { saveImage(); });
    addAction(save);
    // The graph fills the window: its command is on the right button, as in a picture viewer,
    // and the pointer's tip says so.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setToolTip(QStringLiteral("Tasto destro o ") +
               QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText) +
               QStringLiteral(": Salva immagine..."));
}

QByteArray GraphWindow::imageBytes(bool svg) const {
    const GraphPicture& pic = currentPicture();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size());
        generator.setViewBox(rect());
        generator.setTitle(windowTitle());
        QPainter painter(&generator);
        paintPicture(painter, pic, textFont_, rect());
    } else {
        QImage image(size(), QImage::Format_RGB32);
        {
            QPainter painter(&image);
            paintPicture(painter, pic, textFont_, rect());
        }
        if (!image.save(&buffer, "PNG")) return {};
    }
    return bytes;
}

bool GraphWindow::saveImage() {
    if (!data_) return false;
    const QString path = prompts_.saveFileName(QString::fromLatin1(kImageFilter));
    if (path.isEmpty()) return false;
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    prompts_.setBusy(true);
    const QByteArray bytes = imageBytes(svg);
    const bool written = !bytes.isEmpty() && replaceFile(path, bytes);
    prompts_.setBusy(false);
    if (!written) {
        prompts_.message(QString::fromLatin1(kImageWriteFailed) + path, MessageIcon::Exclamation);
    }
    return written;
}

void GraphWindow::setMethodCaption() { setWindowTitle(graphCaption(state_.MethodCode)); }

void GraphWindow::aboutToShow() { gate_->windowShown(); }

void GraphWindow::promptAndDraw() {
    QPointer<GraphWindow> self(this);
    prompting_ = true;
    const GraphData data = GraphData::capture(state_);
    const double step = askAxisStep(printScaleY_, prompts_, locale_, [&](double s) {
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
    paintPicture(painter, currentPicture(), textFont_, rect());
}

GraphWindowLauncher::GraphWindowLauncher(ProjectState& state, std::string& printScaleY,
                                         UserPrompts& prompts, const QLocale& locale)
    : state_(state), printScaleY_(printScaleY), prompts_(prompts), locale_(locale) {}

GraphWindowLauncher::~GraphWindowLauncher() { delete window_.data(); }

void GraphWindowLauncher::show() {
    if (!window_) window_ = new GraphWindow(state_, printScaleY_, prompts_, locale_);
    window_->aboutToShow();
    window_->showMaximized();
    window_->raise();
    window_->activateWindow();
    window_->setMethodCaption();
}

}  // namespace terval
