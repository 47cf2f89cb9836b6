// terval-batch: loads a .qam project, runs the Calculate checks and the sweep, writes the table.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QtGlobal>
#include <iostream>
#include <memory>

#include "batch/batch_run.h"
#include "io/designer_settings.h"

// Standard error is for the program's own messages, which scripts read; Qt's notes on the
// environment (no XDG_RUNTIME_DIR, the offscreen platform) are not among them.
void dropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

int main(int argc, char** argv) {
    qInstallMessageHandler(dropQtMessage);
    QList<QByteArray> argumentBytes;
    for (int i = 1; i < argc; ++i) argumentBytes << QByteArray(argv[i]);
    const std::optional<QStringList> given = terval::batchArgumentsOf(argumentBytes, std::cerr);
    if (!given) return terval::kBatchUsage;
    const QStringList& arguments = *given;

    // Drawing the report needs fonts and a paint device, hence a GUI application without a
    // screen; the table needs neither.
    std::unique_ptr<QCoreApplication> app;
    if (terval::batchNeedsGui(arguments)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The window program's settings, where "Dati del progettista" are kept.
    QSettings settings(QStringLiteral("Terval"), QStringLiteral("terval"));
    const terval::SettingsDesignerStore designer(settings);
    return terval::runBatch(arguments, QLocale::system(), std::cout, std::cerr, designer.load());
}
