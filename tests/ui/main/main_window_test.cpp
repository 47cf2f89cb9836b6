// The widgets of the main window mirror its form and hand it what the user does.
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "scripted_prompts.h"
#include "ui/main/about_window.h"
#include "ui/main/designer_dialog.h"
#include "ui/main/qt_prompts.h"
#include "ui/main/splash_window.h"

using namespace terval;

// Qt Test runs each private slot as a test, calling init before it and cleanup after it.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // A fresh prompt recorder, form and window exist for each test. The form is built on the
    // prompts, the window on the form.
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<MainForm> form;
    std::unique_ptr<MainWindow> window;

    // A synthetic focus-out with a chosen reason is sent straight to the box, so that the reasons
    // the window ignores can be tried.
    void leave(QWidget* box, Qt::FocusReason reason) {
        QFocusEvent event(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(box, &event);
        QCoreApplication::processEvents();  // the rule runs once the focus has settled
    }
    // The combo's item index is the count less one, so chooseLayers(3) activates index 2.
    void chooseLayers(int count) { emit window->layerCountBox()->activated(count - 1); }

  private slots:
    void init() {
        prompts = std::make_unique<ScriptedPrompts>();
        // An Italian locale, so the comma is the decimal mark in the layer boxes.
        form = std::make_unique<MainForm>(*prompts, QLocale(QLocale::Italian, QLocale::Italy));
        window = std::make_unique<MainWindow>(*form);
    }
    // The objects are destroyed in the reverse of their creation, the window first, since each was
    // built on the one created before it.
    void cleanup() {
        window.reset();
        form.reset();
        prompts.reset();
    }

    // "Dati del progettista..." in the File menu calls the program's handler; the dialog shows the
    // data it is given and hands back what its boxes hold.
    void designerDataFromTheFileMenu() {
        // The menu action only calls onDesignerData. The dialog is then tested on its own.
        int asked = 0;
        window->onDesignerData = [&] { ++asked; };
        auto* action = window->findChild<QAction*>(QStringLiteral("mnuFProgettista"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Dati del &progettista..."));
        action->trigger();
        QCOMPARE(asked, 1);

        DesignerData data;
        data.studio = "Studio Tecnico Rossi";
        data.engineer = "Ing. Mario Rossi";
        data.address = "Via Roma 1, Lodi";
        DesignerDialog dialog(data);
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("TxtStudio"))->text(),
                 QStringLiteral("Studio Tecnico Rossi"));
        dialog.findChild<QLineEdit*>(QStringLiteral("TxtAlbo"))
            ->setText(QStringLiteral(" Albo n. 5 "));
        dialog.findChild<QLineEdit*>(QStringLiteral("TxtIndirizzo"))->clear();
        DesignerData expected = data;
        expected.registry = "Albo n. 5";
        expected.address.clear();
        // data() trims the blanks around the registry text, and a cleared box gives an empty
        // address.
        QVERIFY(dialog.data() == expected);
        const QString shots = qEnvironmentVariable("TERVAL_SHOTS");
        // When an environment variable names a directory, a picture of the dialog is saved there.
        if (!shots.isEmpty()) dialog.grab().save(shots + QStringLiteral("/designer-dialog.png"));
    }

    void hasTheWrittenSizeAndCaption() {
        // The window keeps fixed sizes: a 791 by 535 client area and a set place for the soil
        // group.
        QCOMPARE(window->centralWidget()->size(), QSize(791, 535));
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Terval 2000 PRO per Windows 9x/ME/2000/XP"));
        QCOMPARE(window->controlWidget(Control::GroupSoil)->geometry(), QRect(376, 32, 409, 289));
    }

    void typingStoresAtEveryKeystroke() {
        // Each click is a keystroke, so the rule runs at "1", "15" and "150". WidthB ends at 150 /
        // 100 = 1.5.
        QTest::keyClicks(window->boxEdit(Box::WidthMin), QStringLiteral("150"));
        QCOMPARE(form->text(Box::WidthMin), QStringLiteral("150"));
        QCOMPARE(form->state().WidthB, 1.5f);
        QVERIFY(prompts->shown.empty());
    }

    void aRefusedTextEmptiesTheBox() {
        // A box of a disabled section takes no keys.
        QTest::keyClicks(window->boxEdit(Box::SlopeAngle), QStringLiteral("5"));
        QCOMPARE(form->text(Box::SlopeAngle), QString());
        form->clickMethod(MethodCode::Vesic);
        // After the Vesic method enables the box, "9" passes and "95" is refused as above 90. The
        // box is emptied and the stored angle ends at 0.
        QTest::keyClicks(window->boxEdit(Box::SlopeAngle), QStringLiteral("95"));
        QCOMPARE(prompts->messages(),
                 QStringList{QStringLiteral("Immettere un numero positivo non superiore a 90")});
        QCOMPARE(window->boxEdit(Box::SlopeAngle)->text(), QString());
        QCOMPARE(form->state().SlopeAngle, 0.0f);
    }

    void aCommaInASiteBoxGoesAndTheCursorStays() {
        QLineEdit* client = window->boxEdit(Box::Client);
        QTest::keyClicks(client, QStringLiteral("Rossi Mario"));
        client->setCursorPosition(5);
        // A comma typed at position 5 is dropped. The text and the cursor stay, and only a note is
        // shown, never a message.
        QTest::keyClick(client, Qt::Key_Comma);
        QCOMPARE(client->text(), QStringLiteral("Rossi Mario"));
        QCOMPARE(client->cursorPosition(), 5);
        QVERIFY(prompts->messages().isEmpty());
        QCOMPARE(prompts->notes(), QStringList{QStringLiteral("Evitare la virgola")});

        // A pasted text keeps its words; the cursor stays after them.
        QApplication::clipboard()->setText(QStringLiteral(", Via Po,3"));
        // The pasted ", Via Po,3" loses its commas and inserts " Via Po3" (8 characters) at 5. The
        // cursor lands at 5 + 8 = 13.
        QTest::keyClick(client, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(client->text(), QStringLiteral("Rossi Via Po3 Mario"));
        QCOMPARE(client->cursorPosition(), 13);

        // The test-number combo's editor keeps the same rule: a comma at position 1 of "12" is
        // dropped and the cursor stays at 1.
        QComboBox* test = window->listBox(Box::TestNumber);
        test->lineEdit()->clear();
        QTest::keyClicks(test, QStringLiteral("12"));
        test->lineEdit()->setCursorPosition(1);
        QTest::keyClick(test->lineEdit(), Qt::Key_Comma);
        QCOMPARE(form->text(Box::TestNumber), QStringLiteral("12"));
        QCOMPARE(test->lineEdit()->cursorPosition(), 1);
    }

    void methodOptionsEnableTheirSections() {
        // Vesic enables the slope and base-tilt group and shows the inclined-B option. The square
        // Terzaghi footing renames the width group and disables the length.
        QTest::mouseClick(window->methodOption(MethodCode::Vesic), Qt::LeftButton);
        QCOMPARE(form->method(), MethodCode::Vesic);
        QVERIFY(window->controlWidget(Control::GroupSlopeAndBaseTilt)->isEnabled());
        QVERIFY(window->controlWidget(Control::InclinedBOption)->isVisibleTo(window.get()));
        QTest::mouseClick(window->methodOption(MethodCode::TerzaghiSquare), Qt::LeftButton);
        QCOMPARE(qobject_cast<QGroupBox*>(window->controlWidget(Control::GroupWidth))->title(),
                 QStringLiteral("LATO PLINTO QUADRATO (B)"));
        QVERIFY(!window->controlWidget(Control::GroupLength)->isEnabled());
        QVERIFY(!window->boxEdit(Box::Length)->isEnabled());
    }

    // Clicking the caption alone must select its radio button. The form then records the water
    // table, and the depth box appears.
    void aCaptionClickSelectsItsOption() {
        auto* present = window->findChild<QRadioButton*>(QStringLiteral("Option2"));
        QVERIFY(present);
        QLabel* caption = nullptr;
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Presente")) caption = label;
        QVERIFY(caption);
        QTest::mouseClick(caption, Qt::LeftButton);
        QVERIFY(form->waterTablePresent());
        QVERIFY(present->isChecked());
        QVERIFY(window->boxEdit(Box::WaterDepth)->isVisibleTo(window.get()));
    }

    void theLayerCountShowsItsRows() {
        // No layer box is shown before a count is chosen.
        QVERIFY(!window->layerEdit(LayerBox::Bottom, 0)->isVisibleTo(window.get()));
        chooseLayers(3);
        QCOMPARE(form->state().LayerCount, 3);
        for (int row = 0; row < 10; ++row)
            QCOMPARE(window->layerEdit(LayerBox::Gamma, row)->isVisibleTo(window.get()), row < 3);
        QCOMPARE(window->layerEdit(LayerBox::Top, 0)->text(), QStringLiteral("0"));
        // The first top is fixed at "0" and cannot be edited.
        QVERIFY(!window->layerEdit(LayerBox::Top, 0)->isEnabled());

        QTest::keyClicks(window->layerEdit(LayerBox::Bottom, 0), QStringLiteral("300"));
        QCOMPARE(window->layerEdit(LayerBox::Top, 1)->text(), QStringLiteral("300"));
        // Row 2 is the last of three, so its first keystroke turns the box into the unbounded
        // text.
        QTest::keyClicks(window->layerEdit(LayerBox::Bottom, 2), QStringLiteral("1"));
        QCOMPARE(window->layerEdit(LayerBox::Bottom, 2)->text(), QStringLiteral("indefinito"));
    }

    void leavingALayerBoxRunsItsRule() {
        chooseLayers(1);
        QLineEdit* gamma = window->layerEdit(LayerBox::Gamma, 0);
        // "1.8" uses a point in the Italian locale, which the focus-loss rule refuses.
        QTest::keyClicks(gamma, QStringLiteral("1.8"));
        // Losing the focus to a message box or a menu is not leaving the box.
        leave(gamma, Qt::ActiveWindowFocusReason);
        leave(gamma, Qt::PopupFocusReason);
        QVERIFY(prompts->shown.empty());
        leave(gamma, Qt::TabFocusReason);
        QCOMPARE(prompts->messages(),
                 QStringList{QStringLiteral("Usare la virgola al posto del punto")});
        QCOMPARE(gamma->text(), QString());
    }

    // Switching to undrained keeps phi's text and its box enabled. It enables the row's cu box and
    // underlines only the cu header.
    void undrainedKeepsTheAngleBoxes() {
        chooseLayers(2);
        QLineEdit* phi = window->layerEdit(LayerBox::Phi, 1);
        QTest::keyClicks(phi, QStringLiteral("25"));
        QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("OptNonDrenate")),
                          Qt::LeftButton);
        QCOMPARE(phi->text(), QStringLiteral("25"));
        QVERIFY(phi->isEnabled());
        QLineEdit* cu = window->layerEdit(LayerBox::UndrainedCohesion, 1);
        QCOMPARE(cu->objectName(), QStringLiteral("TxtCu_1"));
        QVERIFY(cu->isEnabled());
        QVERIFY(!cu->isHidden());
        auto* header =
            qobject_cast<QLabel*>(window->controlWidget(Control::UndrainedCohesionHeader));
        QVERIFY(header->font().underline());
        QVERIFY(
            !qobject_cast<QLabel*>(window->controlWidget(Control::PhiHeader))->font().underline());
    }

    // With empty data, the toolbar's calculation refuses with one message and opens no table. The
    // check's menu entry also calculates first and adds a second message.
    void calculateOpensTheTableOverADisabledWindow() {
        int shown = 0;
        QStringList opened;
        window->onShowTable = [&] {
            ++shown;
            opened << "table";
        };
        window->onShowLimitState = [&] { opened << "check"; };
        window->onShowSettlements = [&] { opened << "settlements"; };
        window->toolbarButtonClicked(QStringLiteral("Terzaghi"));
        QCOMPARE(shown, 0);
        QCOMPARE(prompts->messages().size(), 1);
        // The check's menu entry calculates first: refused data open nothing.
        QAction* check = window->findChild<QAction*>(QStringLiteral("mnuSlu"));
        QVERIFY(check->isEnabled());
        check->trigger();
        QCOMPARE(opened, QStringList{});
        QCOMPARE(prompts->messages().size(), 2);

        form->setText(Box::WidthMin, QStringLiteral("100"));
        form->setText(Box::WidthMax, QStringLiteral("200"));
        form->setText(Box::WidthStep, QStringLiteral("50"));
        form->setText(Box::Length, QStringLiteral("500"));
        form->setText(Box::DepthMin, QStringLiteral("50"));
        form->setText(Box::DepthMax, QStringLiteral("100"));
        form->setText(Box::DepthStep, QStringLiteral("50"));
        form->setText(Box::SafetyFactor, QStringLiteral("3"));
        form->chooseLayerCount(1);
        // "x" in the only row's bottom makes it the unbounded last layer, so the data can be
        // calculated.
        form->setLayerText(LayerBox::Bottom, 0, QStringLiteral("x"));
        form->setLayerText(LayerBox::Cohesion, 0, QStringLiteral("1"));
        form->setLayerText(LayerBox::Phi, 0, QStringLiteral("30"));
        form->setLayerText(LayerBox::Gamma, 0, QStringLiteral("2"));
        // A successful calculation opens the table once and disables the main window under it.
        window->findChild<QAction*>(QStringLiteral("mnuTerzaghi"))->trigger();
        QCOMPARE(shown, 1);
        QVERIFY(!window->isEnabled());
        check->trigger();
        // The check's entry recalculates, adding another "table", before it opens the check.
        QCOMPARE(opened, QStringList({"table", "table", "check"}));
        // So does the settlements' entry, then opens them.
        window->findChild<QAction*>(QStringLiteral("mnuSle"))->trigger();
        QCOMPARE(opened, QStringList({"table", "table", "check", "table", "settlements"}));

        // The table window hides the sections; "Chiudi" brings them back.
        TableHost& host = *window;
        host.hideInputSections();
        QVERIFY(!window->controlWidget(Control::GroupFootingAndLoad)->isVisibleTo(window.get()));
        QVERIFY(window->toolBar()->isVisibleTo(window.get()));
        host.returnFromTable();
        QVERIFY(window->isEnabled());
        QVERIFY(window->controlWidget(Control::GroupFootingAndLoad)->isVisibleTo(window.get()));
    }

    void menusAndToolbarRunTheirCommands() {
        // Exit's first shortcut is Shift+F4.
        QCOMPARE(window->findChild<QAction*>(QStringLiteral("mnuFExit"))->shortcut(),
                 QKeySequence(Qt::SHIFT | Qt::Key_F4));
        QStringList keys;
        // Each toolbar action's data holds the command name that toolbarButtonClicked is given,
        // listed in toolbar order.
        for (QAction* action : window->toolBar()->actions())
            keys << action->data().toString() + QLatin1Char('=') + action->text();
        QCOMPARE(keys, QStringList({"Exit=Esci", "New=Nuovo", "Open=Apri", "Save=Salva",
                                    "Terzaghi=Calcola"}));
        int opened = 0, saved = 0;
        window->onOpen = [&] { ++opened; };
        window->onSaveAs = [&] { ++saved; };
        window->toolbarButtonClicked(QStringLiteral("Open"));
        window->findChild<QAction*>(QStringLiteral("mnuFSaveAs"))->trigger();
        window->toolbarButtonClicked(QStringLiteral("Save"));
        // No toolbar action has this name, so neither counter changes. The toolbar's Save goes to
        // onSaveAs, as the menu's Save As does.
        window->toolbarButtonClicked(QStringLiteral("Stampa"));
        QCOMPARE(opened, 1);
        QCOMPARE(saved, 2);
        // Salva beside Salva come, on Ctrl+S; Esci also on Ctrl+Q.
        int savedInPlace = 0;
        window->onSave = [&] { ++savedInPlace; };
        auto* save = window->findChild<QAction*>(QStringLiteral("mnuFSave"));
        QVERIFY(save);
        // The menu's Save uses the platform's standard Save key and calls onSave alone, so the
        // save-as count stays 2.
        QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
        save->trigger();
        QCOMPARE(savedInPlace, 1);
        QCOMPARE(saved, 2);
        QCOMPARE(window->findChild<QAction*>(QStringLiteral("mnuFExit"))->shortcuts(),
                 QList<QKeySequence>(
                     {QKeySequence(Qt::SHIFT | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q)}));

        // The scripted answer accepts the confirmation that New asks for. New empties the client
        // box and restores the caption.
        prompts->yesNoAnswers = {true};
        form->setText(Box::Client, QStringLiteral("Rossi"));
        window->toolbarButtonClicked(QStringLiteral("New"));
        QCOMPARE(window->boxEdit(Box::Client)->text(), QString());
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Terval 2000 PRO per Windows 9x/ME/2000/XP"));
    }

    // Issue 26: five names of the program, from "per Windows 9x/ME/2000/XP" to "per Windows
    // 95/98, ver. 2.0". The splash, the about box and the caption say one, with one version; the
    // about box names the seven methods.
    void theProgramHasOneNameAndVersion() {
        // The caption, the splash and the about box must give the same name and version. The about
        // text must name each of the seven methods.
        const QString title = QStringLiteral("Terval 2000 PRO per Windows 9x/ME/2000/XP");
        QCOMPARE(window->windowTitle(), title);
        SplashWindow splash;
        QStringList splashTexts;
        for (QLabel* label : splash.findChildren<QLabel*>()) splashTexts << label->text();
        QVERIFY2(splashTexts.contains(QStringLiteral("Terval 2000 PRO")),
                 qPrintable(splashTexts.join('|')));
        QVERIFY(splashTexts.contains(QStringLiteral("per Windows 9x/ME/2000/XP")));
        QVERIFY(splashTexts.contains(QStringLiteral("Versione 1.0")));

        AboutWindow about(window.get());
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), title);
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Versione 1.0"));
        const QString described =
            about.findChild<QLabel*>(QStringLiteral("lblDescription"))->text();
        for (const char* method :
             {"Terzaghi nastriforme", "Terzaghi plinto quadrato", "Terzaghi plinto circolare",
              "Meyerhof", "Brinch Hansen", "Vesic", "EC7 - Allegato D"})
            QVERIFY2(described.contains(QString::fromUtf8(method)), method);
    }

    void theSplashClosesOnAKey() {
        SplashWindow splash;
        QSignalSpy finished(&splash, &SplashWindow::finished);
        // The long timeout leaves only the key to close the splash. The mouse click after it must
        // not emit finished a second time.
        splash.start(60000);
        QTest::keyClick(&splash, Qt::Key_Space);
        QTest::mouseClick(&splash, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!splash.isVisible());
    }

    void theSplashClosesByItself() {
        SplashWindow splash;
        QSignalSpy finished(&splash, &SplashWindow::finished);
        // A 10 ms timeout closes the splash by itself, and wait allows it up to two seconds.
        splash.start(10);
        QVERIFY(finished.wait(2000));
        QVERIFY(!splash.isVisible());
    }

    void fileFiltersInQtsForm() {
        // Description and pattern pairs separated by pipes become Qt's "description (patterns)"
        // entries. Semicolons turn into blanks, pairs are joined by ";;" and a trailing pipe is
        // ignored.
        QCOMPARE(QtPrompts::qtFilter(QStringLiteral("Files programma (*.qam)|*.qam|")),
                 QStringLiteral("Files programma (*.qam)"));
        QCOMPARE(QtPrompts::qtFilter(QStringLiteral("Testo|*.txt;*.csv|Tutti|*.*")),
                 QStringLiteral("Testo (*.txt *.csv);;Tutti (*.*)"));
        // The default suffix is the first pattern's extension, and it is empty for "*.*".
        QCOMPARE(QtPrompts::defaultSuffix(QStringLiteral("Files programma (*.qam)|*.qam|")),
                 QStringLiteral("qam"));
        QCOMPARE(QtPrompts::defaultSuffix(QStringLiteral("Tutti|*.*")), QString());
    }

    void theAboutBoxAnswersWhileTheMainWindowIsDisabled() {
        window->show();
        // The about box is looked up among the top-level widgets by its object name and
        // visibility. It stays enabled while the main window is disabled, and its OK button
        // re-enables both the window and the form's flag.
        window->runCommand(Command::About);
        QDialog* about = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmAbout") && w->isVisible())
                about = qobject_cast<QDialog*>(w);
        QVERIFY(about);
        QVERIFY(!window->isEnabled());
        QVERIFY(about->isEnabled());
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(window->isEnabled());
        QVERIFY(form->isWindowEnabled());
    }

    void theFileMenuListsTheRecentProjects() {
        QStringList opened;
        window->onOpenRecent = [&](const QString& path) { opened << path; };
        // Each call replaces the whole list. Entries read "&N name" with the number as the
        // mnemonic, and an "&" inside a file name is doubled so that it shows as itself.
        window->setRecentProjects({"/progetti/R&C.qam", "/vecchi/b.qam"});
        window->setRecentProjects({"/progetti/a.qam", "/progetti/R&C.qam"});
        QCOMPARE(window->recentProjectTexts(), QStringList({"&1 a.qam", "&2 R&&C.qam"}));
        auto* second = window->findChild<QAction*>(QStringLiteral("mnuFRecent2"));
        QVERIFY(second);
        // The full path is kept in the status tip and handed to onOpenRecent when the entry is
        // triggered.
        QCOMPARE(second->statusTip(), QStringLiteral("/progetti/R&C.qam"));
        second->trigger();
        QCOMPARE(opened, QStringList{"/progetti/R&C.qam"});
        window->setRecentProjects({});
        QVERIFY(window->recentProjectTexts().isEmpty());
    }

    void theCloseBoxAsksBeforeClosing() {
        int asked = 0;
        // onClose decides: it returns false on its first call (Annulla) and true on the second, so
        // two close attempts are needed.
        window->onClose = [&] { return ++asked > 1; };
        window->show();
        QVERIFY(!window->close());  // Annulla: the window stays
        QVERIFY(window->isVisible());
        QVERIFY(window->close());
        QCOMPARE(asked, 2);
    }

    // With a result window over it, closing the main window would leave that window alone.
    void aCloseRequestIsIgnoredWhileTheWindowIsDisabled() {
        window->show();
        // Disabling goes through the form, and the window follows the form's flag both ways.
        form->setWindowEnabled(false);
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        form->setWindowEnabled(true);
        QVERIFY(window->isEnabled());
    }

    // Last: the translator stays installed for the rest of the program. Qt's texts are Italian
    // whatever the system's language; a missing catalog is no failure of the program.
    void qtsOwnTextsAreItalianOnAnySystem() {
        // With an English default locale and a directory holding no catalog, installation reports
        // false and the buttons keep Qt's English texts.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTemporaryDir empty;
        QVERIFY(!installItalianQtTranslations(*QCoreApplication::instance(), empty.path()));
        QCOMPARE(QMessageBox(QMessageBox::Question, "t", "?", QMessageBox::Yes)
                     .button(QMessageBox::Yes)
                     ->text()
                     .remove(QLatin1Char('&')),
                 QStringLiteral("Yes"));
        // Installing from the default place reports true, and the message-box buttons then read in
        // Italian.
        QVERIFY(installItalianQtTranslations(*QCoreApplication::instance()));
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Sì"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Annulla"));
    }
};

// QTEST_MAIN supplies main with a QApplication. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
