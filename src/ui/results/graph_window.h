#pragma once

#include <QLocale>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "common/user_prompts.h"
#include "graph/graph_model.h"
#include "model/project_state.h"
#include "ui/results/graph_form.h"

namespace terval {

class ActivationGate;

// The graph window `Frmgraf`: Qamm against B, one curve per depth. Each time the user comes to it
// from another window of the program it asks for the step of the vertical axis and draws the
// results that ProjectState holds at that moment (Annulla closes it undrawn); it repaints that
// graph whenever it is exposed or resized. Its own prompts closing over it are not such an
// activation.
class GraphWindow : public QWidget {
    Q_OBJECT
  public:
    // `printScaleY`: the step as last typed, shared with the print command.
    GraphWindow(ProjectState& state, std::string& printScaleY, UserPrompts& prompts,
                const QLocale& locale = QLocale::system(), QWidget* parent = nullptr);

    // "GRAFICO": the caption of the method in ProjectState.
    void setMethodCaption();
    // The window is about to be shown by "GRAFICO": its next activation prompts.
    void aboutToShow();

    // The prompt and the drawing of an activation; Annulla at the prompt closes the window.
    void promptAndDraw();

    bool hasGraph() const { return model_.has_value(); }
    double step() const { return step_; }
    // The graph of the last accepted step; none before the first.
    const std::optional<GraphModel>& model() const { return model_; }

    // The project's name for the title of a saved image (the file's name, say); unset or empty,
    // the title is the method's alone.
    std::function<QString()> projectName;

    // "Salva immagine..." (Ctrl+S, and the window's context menu): the graph as the window shows
    // it, at its size, under the title of the method and the project (graphImageTitle), as PNG or
    // as SVG by the name's extension, written through replaceFile.
    // False when there is no graph, the dialog was cancelled, or after the message the file could
    // not be written.
    bool saveImage();

  protected:
    bool event(QEvent* event) override;
    // Esc closes it, as the other result windows.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    ProjectState& state_;
    std::string& printScaleY_;
    UserPrompts& prompts_;
    QLocale locale_;
    ActivationGate* gate_;
    bool prompting_ = false;
    bool promptQueued_ = false;
    std::optional<GraphModel> model_;
    double step_ = 0;
};

// The "GRAFICO" button of the table window: shows the graph window, loading it when the user has
// not opened it yet or has closed it, and sets its caption.
class GraphWindowLauncher {
  public:
    GraphWindowLauncher(ProjectState& state, std::string& printScaleY, UserPrompts& prompts,
                        const QLocale& locale = QLocale::system());
    ~GraphWindowLauncher();
    GraphWindowLauncher(const GraphWindowLauncher&) = delete;
    GraphWindowLauncher& operator=(const GraphWindowLauncher&) = delete;

    void show();
    // Closes (and so unloads) the window when it is loaded.
    void close();
    // Handed to each window it loads (GraphWindow::projectName).
    std::function<QString()> projectName;
    // The loaded window, or null.
    GraphWindow* window() const { return window_; }

  private:
    ProjectState& state_;
    std::string& printScaleY_;
    UserPrompts& prompts_;
    QLocale locale_;
    QPointer<GraphWindow> window_;
};

}  // namespace terval
