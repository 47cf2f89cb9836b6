// The print preview dialog: it asks the painter for the pages, numbers them, and "Stampa..." or
// "Chiudi" say whether to print.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/main/print_preview_dialog.h"
#include "ui/main/qt_prompts.h"

using namespace terval;

class PrintPreviewTest : public QObject {
    Q_OBJECT

  private:
    // Two pages, each with a text; counts how often the preview asks for them.
    int paints = 0;
    PrinterPainter twoPages() {
        return [this](QPrinter& printer) {
            ++paints;
            QPainter painter(&printer);
            painter.drawText(100, 100, QStringLiteral("uno"));
            printer.newPage();
            painter.drawText(100, 100, QStringLiteral("due"));
        };
    }

  private slots:
    void init() { paints = 0; }

    void showsAndNumbersThePagesOfThePainter() {
        QPrinter printer(QPrinter::HighResolution);
        PrintPreviewDialog dialog(printer, twoPages());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(paints >= 1);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Anteprima di stampa"));
        QCOMPARE(dialog.preview()->pageCount(), 2);
        QCOMPARE(dialog.pageText(), QStringLiteral("Pagina 1 di 2"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("LblPagina"))->text(),
                 QStringLiteral("Pagina 1 di 2"));
        // The page keys move through the pages.
        QTest::keyClick(&dialog, Qt::Key_PageDown);
        QCOMPARE(dialog.pageText(), QStringLiteral("Pagina 2 di 2"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("LblPagina"))->text(),
                 QStringLiteral("Pagina 2 di 2"));
    }

    void printAcceptsAndCloseRejects() {
        for (const char* button : {"CmdStampa", "CmdChiudi"}) {
            QPrinter printer(QPrinter::HighResolution);
            PrintPreviewDialog dialog(printer, twoPages());
            QTimer::singleShot(0, &dialog, [&] {
                dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            });
            const int result = dialog.exec();
            QCOMPARE(result, button == std::string_view("CmdStampa") ? int(QDialog::Accepted)
                                                                     : int(QDialog::Rejected));
        }
    }

    // QtPrompts shows the dialog and hands back whether to print.
    void promptsAnswerWithTheDialog() {
        QtPrompts prompts;
        QPrinter printer(QPrinter::HighResolution);
        // "Stampa..." once the dialog is up.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == QStringLiteral("FrmAnteprima"))
                modal->findChild<QPushButton*>(QStringLiteral("CmdStampa"))->click();
        });
        poll.start(10);
        QVERIFY(prompts.printPreview(printer, twoPages()));
        QVERIFY(paints >= 1);
    }
};

QTEST_MAIN(PrintPreviewTest)
#include "print_preview_test.moc"
