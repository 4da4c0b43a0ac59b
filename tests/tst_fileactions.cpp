#include "FileDialogResponder.h"
#include "MessageBoxResponder.h"
#include "TestEnvironment.h"
#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"
#include "model/VeDocument.h"
#include "views/VeViewEdit.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A window after its deferred start, as the user first sees it.
std::unique_ptr<VeMainWindow> makeWindow()
{
    Ve::hasSplashScreen = false;
    auto window = std::make_unique<VeMainWindow>();
    QCoreApplication::processEvents();
    return window;
}

bool writeDrawing(const QString &path)
{
    VeDocument document(nullptr);
    document.init();
    return document.save(path, false, nullptr);
}

QList<VeAction *> actionsWithText(const QObject &window, const QString &text)
{
    QList<VeAction *> found;
    for (VeAction *action : window.findChildren<VeAction *>()) {
        if (action->text() == text)
            found << action;
    }
    return found;
}

VeAction *fileNewAction(const QObject &window)
{
    for (VeAction *action : actionsWithText(window, QStringLiteral("&Neu"))) {
        if (action->shortcut() == QKeySequence(QKeySequence::New))
            return action;
    }
    return nullptr;
}

VeAction *fileNewMenuAction(const QObject &window)
{
    for (VeAction *action : actionsWithText(window, QStringLiteral("&Neu"))) {
        if (action->shortcut().isEmpty())
            return action;
    }
    return nullptr;
}

// The menu whose last entry has the given text (the list-end entries tell the menus apart).
QList<QMenu *> menusEndingWith(const QObject &window, const QString &text)
{
    QList<QMenu *> menus;
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        if (!menu->actions().isEmpty() && menu->actions().constLast()->text() == text)
            menus << menu;
    }
    return menus;
}

QStringList visibleEntries(const QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (action->isVisible() && !action->isSeparator())
            texts << action->text();
    }
    return texts;
}

QString title(const QString &name, const QString &recovery = QString(), const QString &protection = QString())
{
    return QStringLiteral("VE-LIN - %1[*] %2   %3").arg(name, recovery, protection);
}

} // namespace

class TestFileActions : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir *m_Dir = nullptr;

    QString path(const QString &name) const { return m_Dir->filePath(name); }

    // A template folder of its own below the test folder, holding the named drawings.
    QString makeTemplateDir(const QStringList &names)
    {
        const QString dir = path(QStringLiteral("templates"));
        QDir().mkpath(dir);
        for (const QString &name : names)
            writeDrawing(dir + QLatin1Char('/') + name);
        Ve::customTemplateDir = dir;
        return dir;
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::init();
        VeProgram::setIdentity(*veApp);
    }

    void init()
    {
        m_Dir = new QTemporaryDir;
        QVERIFY(m_Dir->isValid());
        Ve::customTemplateDir = path(QStringLiteral("no-templates"));
        QDir().mkpath(Ve::customTemplateDir);
        Ve::customWorkspaceDir = m_Dir->path();
    }

    void cleanup()
    {
        delete m_Dir;
        m_Dir = nullptr;
        // A copy left behind would be offered to the next window at its start.
        QDir backups(Ve::backupDir());
        for (const QString &entry : backups.entryList(QDir::Files | QDir::Hidden))
            backups.remove(entry);
        Ve::customTemplateDir.clear();
        Ve::customWorkspaceDir.clear();
    }

    void newTipWithEmptyTemplateFolder()
    {
        auto window = makeWindow();
        VeAction *fileNew = fileNewAction(*window);
        VeAction *fileNewMenu = fileNewMenuAction(*window);
        QVERIFY(fileNew && fileNewMenu);
        QCOMPARE(fileNew->statusTip(), QStringLiteral("Erzeugt eine neue, leere VE-LIN Datei"));
        QCOMPARE(fileNewMenu->statusTip(), fileNew->statusTip());
        // No templates: the New button has no drop-down, and its menu and the File menu's
        // template sub-menu show only "more".
        QVERIFY(!fileNewMenu->menu());
        const QList<QMenu *> menus = menusEndingWith(*window, QStringLiteral("&Mehr Vorlagen..."));
        QCOMPARE(menus.size(), 2);
        for (const QMenu *menu : menus)
            QCOMPARE(visibleEntries(menu), QStringList{QStringLiteral("&Mehr Vorlagen...")});
    }

    void actionCatalogue()
    {
        auto window = makeWindow();
        VeAction *exit = actionsWithText(*window, QStringLiteral("&Beenden")).value(0);
        QVERIFY(exit);
        QCOMPARE(exit->menuRole(), QAction::QuitRole);
        // Where the platform binds no quit key, the one the other platforms show.
        const QKeySequence quit(QKeySequence::Quit);
        QCOMPARE(exit->shortcut(), quit.isEmpty() ? QKeySequence(QStringLiteral("Ctrl+Q")) : quit);
        QVERIFY(!exit->isIconVisibleInMenu());
        QCOMPARE(exit->statusTip(), QStringLiteral("Schließt alle offenen Dateien und beendet VE-LIN"));

        VeAction *save = actionsWithText(*window, QStringLiteral("&Speichern")).value(0);
        QVERIFY(save && !save->icon().isNull() && save->isIconVisibleInMenu());
        QCOMPARE(save->statusTip(), QStringLiteral("Speichert die aktuelle VE-LIN Datei"));
        VeAction *properties = actionsWithText(*window, QStringLiteral("&Eigenschaften von Dokument...")).value(0);
        QVERIFY(properties);
        QCOMPARE(properties->icon().availableSizes().size(), 4);
        // The twenty slots are hidden and without text, and both open actions read alike.
        int hidden = 0;
        for (VeAction *action : window->findChildren<VeAction *>())
            hidden += action->text().isEmpty() && !action->isVisible();
        QCOMPARE(hidden, 20);
        const QList<VeAction *> open = actionsWithText(*window, QStringLiteral("&Öffnen..."));
        QCOMPARE(open.size(), 2);
        QCOMPARE(open.at(0)->statusTip(), open.at(1)->statusTip());
    }

    void editAndItemActions()
    {
        auto window = makeWindow();
        VeAction *clear = actionsWithText(*window, QStringLiteral("Auswahl a&ufheben")).value(0);
        VeAction *duplicate = actionsWithText(*window, QStringLiteral("&Duplizieren")).value(0);
        QVERIFY(clear && duplicate);
        QCOMPARE(clear->shortcut(), QKeySequence(Qt::Key_Escape));
        QCOMPARE(duplicate->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
        VeAction *undo = actionsWithText(*window, QStringLiteral("&Rückgängig")).value(0);
        // The refresh after the deferred start gives the tip of an empty history.
        QVERIFY(undo);
        QCOMPARE(undo->statusTip(), QStringLiteral("Letzte Aktion rückgängig machen"));
        QCOMPARE(undo->iconText(), QStringLiteral("Rück."));

        VeAction *top = actionsWithText(*window, QStringLiteral("&Oben an Hilfsline")).value(0);
        QVERIFY(top);
        QCOMPARE(top->iconText(), QStringLiteral("Oben"));
        QCOMPARE(top->toolTip(), QStringLiteral("Oben an Hilfsline ausrichten"));
        QCOMPARE(top->statusTip(), QStringLiteral("Ausgewählte Elemente oben an Hilfslinie ausrichten"));
        QVERIFY(!top->icon().isNull());

        // Item actions reach the view, which does nothing without a shown page.
        window->viewEdit()->setPage(nullptr);
        for (const char *text : {"&Gruppe erzeugen", "Nach &vorne setzen", "&Links ausrichten"}) {
            VeAction *action = actionsWithText(*window, QString::fromUtf8(text)).value(0);
            QVERIFY2(action, text);
            action->trigger();
        }
    }

    void snapAndGridActions()
    {
        auto window = makeWindow();
        VeAction *full = actionsWithText(*window, QStringLiteral("&Basisgitter")).value(0);
        VeAction *half = actionsWithText(*window, QStringLiteral("&Halbes Basisgitter")).value(0);
        QVERIFY(full && half && full->actionGroup() && full->actionGroup() == half->actionGroup());
        // The refresh checks the density of the page shown.
        QVERIFY(full->isChecked() && !half->isChecked());
        full->trigger();
        half->trigger();
        half->trigger();
        QVERIFY(half->isChecked() && !full->isChecked());

        VeAction *node = actionsWithText(*window, QStringLiteral("An &Knoten einrasten")).value(0);
        VeAction *grid = actionsWithText(*window, QStringLiteral("An &Gitter einrasten")).value(0);
        // A new page snaps to the grid and the guide lines.
        QVERIFY(node && grid && !node->isChecked() && grid->isChecked());
        node->trigger();
        grid->trigger();
        QVERIFY(node->isChecked() && !grid->isChecked());
        VeAction *visible = actionsWithText(*window, QStringLiteral("&Gitter sichtbar/unsichtbar")).value(0);
        QVERIFY(visible);
        QCOMPARE(visible->toolTip(), QStringLiteral("Gitter sichtbar/unsichtbar.\nRechtsklick: Gitter bearbeiten."));
    }

    void zoomAndTools()
    {
        auto window = makeWindow();
        VeAction *zoomIn = actionsWithText(*window, QStringLiteral("Zoomfaktor ver&größern")).value(0);
        QVERIFY(zoomIn);
        QCOMPARE(zoomIn->shortcut(), QKeySequence(QKeySequence::ZoomIn));
        // Zooming without a shown page does nothing.
        window->viewEdit()->setPage(nullptr);
        zoomIn->trigger();

        VeAction *line = actionsWithText(*window, QStringLiteral("&Linie zeichnen")).value(0);
        VeAction *zoom = actionsWithText(*window, QStringLiteral("Maus &Zoom")).value(0);
        VeAction *pipette = actionsWithText(*window, QStringLiteral("&Attribute zuweisen/auslesen")).value(0);
        VeAction *pixmap = actionsWithText(*window, QStringLiteral("Bild ein&fügen...")).value(0);
        QVERIFY(line && zoom && pipette && pixmap);
        QCOMPARE(zoom->data().toInt(), 11);
        QCOMPARE(pipette->data().toInt(), 10);
        QCOMPARE(line->actionGroup(), zoom->actionGroup());
        line->trigger();
        zoom->trigger();
        QVERIFY(zoom->isChecked() && !line->isChecked());
        // The picture tool is no state: the checked tool stays.
        QVERIFY(!pixmap->isCheckable());
        pixmap->trigger();
        QVERIFY(zoom->isChecked());
    }

    void titles()
    {
        auto window = makeWindow();
        MessageBoxResponder boxes;
        QCOMPARE(window->windowTitle(), title(QStringLiteral("Unbenannt")));

        // Saved under a name, then restored from its recovery copy.
        QVERIFY(window->saveFile(path(QStringLiteral("plan.vln")), true));
        QCOMPARE(window->windowTitle(), title(QStringLiteral("plan.vln")));
        window->document()->setRecovery(true);
        window->updateTitle();
        QCOMPARE(window->windowTitle(), title(QStringLiteral("plan.vln"), QStringLiteral("[WIEDERHERGESTELLT]")));
        QVERIFY(window->saveFile(path(QStringLiteral("plan.vln")), true));
        QCOMPARE(window->windowTitle(), title(QStringLiteral("plan.vln")));
        QVERIFY(boxes.boxes().isEmpty());
    }

    void missingFileKeepsDocument()
    {
        auto window = makeWindow();
        QVERIFY(window->saveFile(path(QStringLiteral("current.vln")), true));
        VeDocument *current = window->document();
        const QString titleBefore = window->windowTitle();
        MessageBoxResponder boxes;
        QVERIFY(!window->loadFile(path(QStringLiteral("fehlt.vln")), false));
        QCOMPARE(window->document(), current);
        QCOMPARE(window->windowTitle(), titleBefore);
        QCOMPARE(window->recentList().count(), 1);
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
        QVERIFY(boxes.boxes().first().text.contains(QStringLiteral("Datei nicht gefunden.")));
    }

    void saveSuffix_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("asked");

        QTest::newRow("no suffix") << "plan" << 0 << "plan.vln" << false;
        QTest::newRow("other suffix") << "plan.txt" << 0 << "plan.txt.vln" << false;
        QTest::newRow("upper case native") << "PLAN.VLN" << 0 << "PLAN.VLN" << false;
        QTest::newRow("dxf, yes") << "plan.dxf" << int(QMessageBox::Yes) << "plan.vln" << true;
        QTest::newRow("kds, yes") << "plan.KDS" << int(QMessageBox::Yes) << "plan.vln" << true;
        QTest::newRow("dxf, no") << "plan.dxf" << int(QMessageBox::No) << "" << true;
    }

    void saveSuffix()
    {
        QFETCH(QString, given);
        QFETCH(int, answer);
        QFETCH(QString, written);
        QFETCH(bool, asked);

        auto window = makeWindow();
        window->document()->m_Modified = true;
        MessageBoxResponder boxes(
            {answer ? QMessageBox::StandardButton(answer) : QMessageBox::NoButton});
        FileDialogResponder dialogs({FileDialogResponder::choose(path(given))});
        QCOMPARE(window->fileSaveAs(), !written.isEmpty());

        QCOMPARE(dialogs.dialogs().size(), 1);
        QCOMPARE(dialogs.dialogs().first().title, QStringLiteral("Speichern unter"));
        QCOMPARE(dialogs.dialogs().first().nameFilters, QStringList{QStringLiteral("VE-LIN 2 (*.vln)")});
        QCOMPARE(QDir(m_Dir->path()).entryList(QDir::Files),
                 written.isEmpty() ? QStringList() : QStringList{written});
        QCOMPARE(boxes.boxes().size(), asked ? 1 : 0);
        if (asked) {
            const MessageBoxResponder::Box &box = boxes.boxes().first();
            QCOMPARE(box.text, QStringLiteral("<p>Datei <b>'%1'</b> als<br/>Datei <b>'%2'</b> speichern?</p>")
                                   .arg(path(given), path(QStringLiteral("plan.vln"))));
            QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box.defaultButton, QMessageBox::No);
        }
        // Declining leaves the drawing as it was.
        QCOMPARE(window->document()->m_Modified, written.isEmpty());
        QCOMPARE(window->document()->m_FileName, written.isEmpty() ? QString() : path(written));
    }

    void exportedCopyKeepsChanges()
    {
        auto window = makeWindow();
        MessageBoxResponder boxes;
        QVERIFY(window->saveFile(path(QStringLiteral("plan.vln")), true));
        window->document()->m_Modified = true;
        QVERIFY(window->document()->saveBackup());
        QVERIFY(window->saveFile(path(QStringLiteral("kopie.vln")), false));
        QVERIFY(QFile::exists(path(QStringLiteral("kopie.vln"))));
        QVERIFY(window->document()->m_Modified);
        QVERIFY(window->hasBackup());
        QCOMPARE(window->windowTitle(), title(QStringLiteral("plan.vln")));
    }

    void okToContinue_data()
    {
        QTest::addColumn<bool>("recovery");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("text");

        QTest::newRow("restored, named")
            << true << true
            << "<p>Das Dokument<br/><b>%1</b><br/>wurde wiederhergestellt.<br/><br/>Seit der letzten regulären "
               "Speicherung wurden Änderungen vorgenommen!<br/>Wollen Sie die Änderungen speichern?</p>";
        QTest::newRow("restored, unnamed")
            << true << false
            << "<p>Das Dokument wurde wiederhergestellt.<br/><br/>Das Dokument wurde noch nicht gespeichert!<br/>"
               "Wollen Sie die Änderungen speichern?</p>";
        QTest::newRow("modified, named")
            << false << true
            << "<p>Das Dokument<br/><b>%1</b><br/>wurde geändert.<br/><br/>Wollen Sie die Änderungen speichern?</p>";
        QTest::newRow("modified, unnamed")
            << false << false << "<p>Das Dokument wurde geändert.<br/><br/>Wollen Sie die Änderungen speichern?</p>";
    }

    void okToContinue()
    {
        QFETCH(bool, recovery);
        QFETCH(bool, named);
        QFETCH(QString, text);

        auto window = makeWindow();
        {
            MessageBoxResponder none;
            QVERIFY(window->okToContinue());
            QVERIFY(none.boxes().isEmpty());
        }
        const QString file = path(QStringLiteral("plan.vln"));
        if (named)
            QVERIFY(window->saveFile(file, true));
        VeDocument *document = window->document();
        document->m_Modified = true;
        if (recovery)
            document->setRecovery(true);

        MessageBoxResponder boxes({QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No});
        FileDialogResponder dialogs({FileDialogResponder::cancel()});
        QVERIFY(!window->okToContinue());
        QVERIFY(document->m_Modified);
        const MessageBoxResponder::Box &box = boxes.boxes().first();
        QCOMPARE(box.text, named ? text.arg(file) : text);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("VE-LIN"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.defaultButton, QMessageBox::Yes);

        // Yes saves: a named drawing in place, an unnamed one through Save As (cancelled here).
        QCOMPARE(window->okToContinue(), named);
        QCOMPARE(dialogs.dialogs().size(), named ? 0 : 1);
        QCOMPARE(document->m_Modified, !named);

        // No drops the recovery copy and lets the caller go on.
        document->m_Modified = true;
        QVERIFY(document->saveBackup());
        const QString backup = document->backupFileName();
        QVERIFY(QFile::exists(backup));
        QVERIFY(window->okToContinue());
        QVERIFY(!QFile::exists(backup));
        QVERIFY(!document->isRecovery());
        QCOMPARE(boxes.boxes().size(), 3);
    }

    void recentFiles()
    {
        auto window = makeWindow();
        QStringList files;
        for (int i = 0; i < 11; ++i) {
            files.prepend(path(QStringLiteral("plan%1.vln").arg(i)));
            QVERIFY(writeDrawing(files.first()));
            window->recentList().prepend(files.first(), 0, QString(), QString());
        }
        window->updateRecentFileActions();

        const QList<QMenu *> menus = menusEndingWith(*window, QStringLiteral("&Liste löschen"));
        QCOMPARE(menus.size(), 2);
        QStringList expected;
        for (int i = 0; i < 10; ++i)
            expected << QFileInfo(files.at(i)).fileName();
        expected << QStringLiteral("&Liste löschen");
        for (QMenu *menu : menus)
            QCOMPARE(visibleEntries(menu), expected);
        QAction *first = menus.first()->actions().first();
        QCOMPARE(first->data().toString(), files.first());
        QCOMPARE(first->statusTip(), QStringLiteral("VE-LIN Datei '%1' öffnen").arg(files.first()));
        VeAction *openMenu = nullptr;
        for (VeAction *action : actionsWithText(*window, QStringLiteral("&Öffnen...")))
            openMenu = action->menu() ? action : openMenu;
        QVERIFY(openMenu);

        // A vanished file goes at the next refresh; the eleventh moves up.
        QVERIFY(QFile::remove(files.at(3)));
        window->updateRecentFileActions();
        expected.removeAt(3);
        expected.insert(9, QFileInfo(files.at(10)).fileName());
        QCOMPARE(visibleEntries(menus.first()), expected);

        // Opening a recent entry through the menu loads it.
        first->trigger();
        QCOMPARE(window->document()->m_FileName, files.first());

        menus.first()->actions().constLast()->trigger();
        QVERIFY(window->recentList().isEmpty());
        for (QMenu *menu : menus)
            QCOMPARE(visibleEntries(menu), QStringList{QStringLiteral("&Liste löschen")});
        QVERIFY(!menus.first()->menuAction()->isVisible());
        QVERIFY(!openMenu->menu());
    }

    void templateMenuFollowsItsFolder()
    {
        const QString dir = makeTemplateDir({QStringLiteral("a.vln"), QStringLiteral("b.vln")});
        const QString other = path(QStringLiteral("andere"));
        QDir().mkpath(other);
        auto window = makeWindow();
        VeAction *fileNewMenu = fileNewMenuAction(*window);
        QVERIFY(fileNewMenu->menu());
        QCOMPARE(visibleEntries(fileNewMenu->menu()).size(), 3);
        // The New tip names the default template (the first without a configuration).
        QCOMPARE(fileNewAction(*window)->statusTip(), QStringLiteral("Erzeugt eine neue VE-LIN Datei aus Vorlage 'a'"));

        QVERIFY(writeDrawing(dir + QStringLiteral("/c.vln")));
        window->updateFileSystem(other);
        QCOMPARE(visibleEntries(fileNewMenu->menu()).size(), 3);
        window->updateFileSystem(dir);
        QCOMPARE(visibleEntries(fileNewMenu->menu()).size(), 4);

        // The watch on the folder refreshes by itself.
        QVERIFY(QFile::remove(dir + QStringLiteral("/a.vln")));
        QVERIFY(QFile::remove(dir + QStringLiteral("/b.vln")));
        QVERIFY(QFile::remove(dir + QStringLiteral("/c.vln")));
        QTRY_VERIFY(!fileNewMenu->menu());
        // Once the folder is empty, New makes an empty drawing and says so.
        QCOMPARE(fileNewAction(*window)->statusTip(), QStringLiteral("Erzeugt eine neue, leere VE-LIN Datei"));
        QCOMPARE(fileNewMenuAction(*window)->statusTip(), fileNewAction(*window)->statusTip());
    }

    void newAndTemplates()
    {
        const QString dir = makeTemplateDir({QStringLiteral("a.vln"), QStringLiteral("b.vln")});
        auto window = makeWindow();
        // The deferred start made a new drawing from the default template.
        QCOMPARE(window->document()->m_Template, QStringLiteral("a.vln"));
        QVERIFY(window->document()->m_FileName.isEmpty());
        QCOMPARE(window->windowTitle(), title(QStringLiteral("Unbenannt")));

        QMenu *menu = fileNewMenuAction(*window)->menu();
        QAction *second = menu->actions().at(1);
        QCOMPARE(second->data().toString(), dir + QStringLiteral("/b.vln"));
        second->trigger();
        QCOMPARE(window->document()->m_Template, QStringLiteral("b.vln"));
        QVERIFY(window->recentList().isEmpty());

        // A template deleted since the menu was filled: the error box, the drawing stays.
        VeDocument *current = window->document();
        QVERIFY(QFile::remove(dir + QStringLiteral("/a.vln")));
        MessageBoxResponder boxes;
        menu->actions().at(0)->trigger();
        QCOMPARE(window->document(), current);
        QCOMPARE(boxes.boxes().size(), 1);

        // Without the default template New makes an empty drawing.
        window->fileNew();
        QVERIFY(window->document() != current);
        QVERIFY(window->document()->m_Template.isEmpty());
    }

    void openByDialog()
    {
        auto window = makeWindow();
        const QString file = path(QStringLiteral("offen.vln"));
        QVERIFY(writeDrawing(file));
        FileDialogResponder dialogs({FileDialogResponder::choose(file)});
        window->fileOpen();
        QCOMPARE(window->document()->m_FileName, file);
        QCOMPARE(window->windowTitle(), title(QStringLiteral("offen.vln")));
        QCOMPARE(window->recentList().fileNameAt(0), file);
        const FileDialogResponder::Dialog &dialog = dialogs.dialogs().first();
        QCOMPARE(dialog.title, QStringLiteral("Öffnen"));
        QCOMPARE(dialog.nameFilters,
                 (QStringList{QStringLiteral("VE-LIN, AutoCAD (*.vln *.kds *.dxf)"), QStringLiteral("VE-LIN 2 (*.vln)"),
                              QStringLiteral("VE-LIN 1 (*.kds)"), QStringLiteral("AutoCAD (*.dxf)")}));

        // Opening the file the drawing holds: the new document takes it over read-write.
        QVERIFY(window->loadFile(file, false));
        QVERIFY(!window->document()->isReadOnly());
    }
};

int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestFileActions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fileactions.moc"
