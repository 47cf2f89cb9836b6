// Terval: start-up of the window program. Wiring only; every window's logic lives in src/.
#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <memory>

#include "io/designer_settings.h"
#include "io/project_commands.h"
#include "io/project_session.h"
#include "io/recent_projects.h"
#include "project/project.h"
#include "report/print_command.h"
#include "ui/main/designer_dialog.h"
#include "ui/main/main_form.h"
#include "ui/main/main_window.h"
#include "ui/main/qt_prompts.h"
#include "ui/main/splash_window.h"
#include "ui/results/graph_window.h"
#include "ui/results/limit_state_form.h"
#include "ui/results/limit_state_window.h"
#include "ui/results/parameters_window.h"
#include "ui/results/settlement_form.h"
#include "ui/results/settlement_window.h"
#include "ui/results/table_export.h"
#include "ui/results/table_form.h"
#include "ui/results/table_window.h"
#include "wiring/main_form_project_window.h"
#include "wiring/project_report_inputs.h"

int main(int argc, char** argv) {
    // One argument, a project to open (the file manager's "Open with"); Qt is handed none, so
    // that a file named like one of its options is still a file.
    const QString projectArgument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setOrganizationName(QStringLiteral("Terval"));
    QApplication::setApplicationName(QStringLiteral("terval"));
    // The program speaks Italian: without them the standard buttons and dialogs would follow the
    // system's language. Without the catalog it still runs, with Qt's English buttons.
    terval::installItalianQtTranslations(app);

    terval::SplashWindow splash;
    splash.start();

    // The main window's Load, while the splash is in view.
    const QLocale locale = QLocale::system();
    terval::QtPrompts prompts;
    terval::Project project(prompts, locale);
    terval::MainForm form(project);

    terval::MainWindow window(form);
    prompts.setParent(&window);
    window.centreOnScreen();

    terval::TableForm tableForm(form.state(), window, locale);
    std::unique_ptr<terval::TableWindow> tableWindow;  // loaded by the first Calculate
    terval::ParametersWindowLauncher parameters(form.state(), locale);
    // The step of the graphs' vertical axis as last typed, shared by the graph and the print
    // command.
    std::string printScaleY;
    terval::GraphWindowLauncher graph(form.state(), printScaleY, prompts, locale);
    tableForm.onParameters = [&] { parameters.show(); };
    tableForm.onGraph = [&] { graph.show(); };
    // The result windows follow the table: without a table they have nothing to show, and the
    // project may change (Nuovo, Apri, another check...) before the next one.
    tableForm.closesWith([&] { parameters.close(); });
    tableForm.closesWith([&] { graph.close(); });
    terval::LimitStateForm limitStateForm(project, locale);
    terval::ResultsWindowLauncher limitStateWindow(
        tableForm, [&] { return std::make_unique<terval::LimitStateWindow>(limitStateForm); });
    const auto showLimitState = [&] { limitStateWindow.show(tableWindow.get()); };
    tableForm.onLimitState = showLimitState;
    terval::SettlementForm settlementForm(project, locale);
    terval::ResultsWindowLauncher settlementWindow(tableForm, [&] {
        auto loaded = std::make_unique<terval::SettlementWindow>(settlementForm);
        loaded->projectName = [&] { return graph.projectName ? graph.projectName() : QString(); };
        return loaded;
    });
    const auto showSettlements = [&] { settlementWindow.show(tableWindow.get()); };
    tableForm.onSettlements = showSettlements;
    window.onShowSettlements = showSettlements;
    window.onShowLimitState = showLimitState;
    // The check's window shows the check of each Calculate.
    QObject::connect(&project, &terval::Project::calculated, [&] { limitStateForm.refresh(); });
    // The settlements follow the check's actions and each Calculate.
    QObject::connect(&project, &terval::Project::changed, [&] {
        if (settlementWindow.shown()) settlementForm.refresh();
    });
    window.onShowTable = [&] {
        if (!tableWindow) tableWindow = std::make_unique<terval::TableWindow>(tableForm);
        tableWindow->showTable();
    };
    QSettings settings;
    // "Dati del progettista", read again for each report so that an edit shows at once.
    terval::SettingsDesignerStore designer(settings);
    const auto reportInputs = [&] { return terval::reportInputsOf(project, designer.load()); };
    window.onDesignerData = [&] {
        terval::DesignerDialog dialog(designer.load(), &window);
        if (dialog.exec() != QDialog::Accepted) return;
        if (!designer.save(dialog.data()))
            prompts.message(QString::fromUtf8(terval::kDesignerSaveFailedMessage),
                            terval::MessageIcon::Exclamation);
    };
    tableForm.onExportCsv = [&] { terval::exportTableCsv(form.state(), prompts, locale); };
    tableForm.onExportPdf = [&] {
        terval::exportReportPdf(form.state(), printScaleY, reportInputs(), prompts);
    };
    tableForm.onPreview = [&] {
        terval::previewReport(form.state(), printScaleY, reportInputs(), prompts);
    };
    tableForm.onPrint = [&] {
        terval::ConfirmPrint(form.state(), printScaleY, reportInputs(), prompts);
    };
    terval::MainFormProjectWindow projectWindow(form);
    terval::RecentProjects recent(settings);
    terval::ProjectSession session(projectWindow, &recent);
    session.onRecentChanged = [&] { window.setRecentProjects(recent.paths()); };
    window.setRecentProjects(recent.paths());
    window.onNew = [&] { session.newProject(); };
    window.onOpen = [&] { session.open(); };
    window.onOpenRecent = [&](const QString& path) { session.openPath(path); };
    window.onSave = [&] { session.save(); };
    window.onSaveAs = [&] { session.saveAs(); };
    window.onExit = [&] { return session.exitRequested(); };
    window.onClose = [&] { return session.closeRequested(); };
    // A saved graph names the project: its file, or for a new one the site typed.
    graph.projectName = [&] {
        const QString file = QFileInfo(session.path()).completeBaseName();
        return file.isEmpty() ? project.text(terval::Box::Site) : file;
    };

    QObject::connect(&splash, &terval::SplashWindow::finished, &window, [&] {
        window.show();
        window.raise();
        window.activateWindow();
        if (!projectArgument.isEmpty()) session.openPath(projectArgument);
    });
    const int result = app.exec();
    settlementWindow.unload();
    limitStateWindow.unload();
    tableWindow.reset();
    return result;
}
