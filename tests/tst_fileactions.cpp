/*
 * Drives a real main window through its file handling with Qt Test and compares titles, menus,
 * boxes, dialogs and files on disk with the expected ones. main() creates the application and runs
 * the test object; init() gives a test its own temporary folder and points the global template and
 * workspace folders at it, and cleanup() undoes that. A test usually prepares files, makes a
 * window, sets up scripted answers for message boxes and file dialogs, and only then calls the
 * action that asks. The global folders, the backup folder, the stored settings and the preview
 * cache are shared between tests, so what one leaves there can change the next.
 */
#include "FileDialogResponder.h"
#include "MessageBoxResponder.h"
#include "ModelFixtures.h"
#include "OrdinaryUser.h"
#include "TestEnvironment.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "core/VeUnits.h"
#include "files/VeDocumentPreviewCache.h"
#include "files/VeDocumentPreviewJob.h"
#include "items/VeItemRoundRect.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

// A window after its deferred start, as the user first sees it.
using WindowFixture::makeWindow;

// Writes a freshly initialised document under the path and hands back the result of the save.
// Tests use it where a drawing must exist on disk without any window having opened or saved it.
bool writeDrawing(const QString &path)
{
    VeDocument document(nullptr);
    document.init();
    return document.save(path, false, nullptr);
}

// Compares the whole text, so the ampersand of the mnemonic has to be part of it: "Neu" would not
// find "&Neu". Several actions may match, in the order findChildren() gives. Callers that want one
// take value(0), which is a null pointer for an empty list, and check it before use.
QList<VeAction *> actionsWithText(const QObject &window, const QString &text)
{
    QList<VeAction *> found;
    for (VeAction *action : window.findChildren<VeAction *>()) {
        if (action->text() == text)
            found << action;
    }
    return found;
}

// More than one action reads "&Neu", so the text alone does not settle which is meant. This one is
// told apart by the platform's standard key for New; null if there is none.
VeAction *fileNewAction(const QObject &window)
{
    for (VeAction *action : actionsWithText(window, QStringLiteral("&Neu"))) {
        if (action->shortcut() == QKeySequence(QKeySequence::New))
            return action;
    }
    return nullptr;
}

// The counterpart without a shortcut. The tests find the template drop-down on this one, so its
// menu() is what they look at.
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
        // The empty check has to come first, because constLast() must not be called on an empty
        // list.
        if (!menu->actions().isEmpty() && menu->actions().constLast()->text() == text)
            menus << menu;
    }
    return menus;
}

// The texts in menu order, without separators and hidden actions. Menus here keep entries that are
// currently not shown, so comparing actions() directly would also count those.
QStringList visibleEntries(const QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (action->isVisible() && !action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// A filled rectangle over most of the sheet, on top of what lies there.
void coverPage(VePage *page, const QColor &color)
{
    // With a size of 0.6 and an offset of 0.2 a margin of 0.2 of the sheet stays on both sides: on
    // a sheet 200 wide, the rectangle is 120 wide and placed at 40. The middle of the sheet is
    // therefore covered, and that is the spot centre() reads.
    auto *item = new VeItemRoundRect(QSizeF(page->m_Props.paperWidth * 0.6, page->m_Props.paperHeight * 0.6), 0);
    item->setBrush(VeBrush(color));
    // The current number of scene items serves as the insertion index. A second call in the same
    // test therefore covers the first, so that blue followed by red shows red in the middle.
    page->insertItem(item, nullptr, 0, page->scene()->items().size(),
                     QPointF(page->m_Props.paperWidth * 0.2, page->m_Props.paperHeight * 0.2), true, false);
}

// Integer division picks the pixel: 128 by 128 gives (64, 64). A null image has no such pixel and
// yields an invalid colour, so a comparison with a real colour fails.
QColor centre(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Looks at the stored picture directly and does not cause one to be made. A file that does not
// exist loads as a null image, which the tests read as "not painted yet". The file information is
// taken anew on each call, because a save in between changes it.
QImage previewFile(const QString &path, int page)
{
    return QImage(VeDocumentPreviewCache::fileName(VeDocumentPreviewCache::createHash(QFileInfo(path), page)));
}

// Builds the expected window title. The "[*]" is Qt's mark for a modified window, and
// windowTitle() returns it unreplaced. Without the two marks the blanks around them stay, so
// title("plan.vln") ends in "[*]" and four blanks. All three values go into one arg() call, so a
// percent sign in a name is not taken for a placeholder.
QString title(const QString &name, const QString &recovery = QString(), const QString &protection = QString())
{
    return QStringLiteral("VE-LIN - %1[*] %2   %3").arg(name, recovery, protection);
}

} // namespace

// Qt Test runs the private slots as tests, apart from the specially named ones: initTestCase()
// runs once at the beginning, init() and cleanup() surround a test, and a slot ending in _data
// fills the table for the test of the same name. With a table, init() and cleanup() run again for
// each row, so rows do not share the folder.
class TestFileActions : public QObject
{
    Q_OBJECT

private:
    // Created in init() and deleted in cleanup(), null in between. The folder on disk goes with
    // the object.
    QTemporaryDir *m_Dir = nullptr;

    // Only joins the name to the folder and creates nothing. It needs m_Dir, so it can be used
    // from init() up to cleanup() and not from initTestCase() or a _data slot.
    QString path(const QString &name) const { return m_Dir->filePath(name); }

    // A drawing with a recovery copy left by a crash, the copy cut short behind its recovery
    // element or inside it. Returns the copy's path.
    QString damagedCopy(const QString &drawing, bool afterRecovery)
    {
        // QVERIFY cannot be used in this function, as it returns without a value on failure. Each
        // step that goes wrong gives an empty string instead, and the calling test checks for
        // that.
        if (!writeDrawing(drawing))
            return QString();
        VeDocument document(nullptr);
        if (!document.load(drawing, true, nullptr))
            return QString();
        // The copy is taken from a loaded document, so it belongs to the drawing at that path and
        // not to an unnamed one.
        const QString copy = ModelFixtures::crashedCopy(document);
        if (copy.isEmpty())
            return QString();
        QFile file(copy);
        if (!file.open(QIODevice::ReadWrite))
            return QString();
        // The whole content is needed before the cut, because the place to cut is found by
        // searching in it.
        const QByteArray data = file.readAll();
        // Both offsets count from the start of the tag. If "<page" begins at byte 400, 420 bytes
        // remain: the recovery element before it is whole and the page is broken off. With
        // "<recovery" at byte 100 only 115 bytes remain, which ends within that element. The first
        // damage leads to unusableCopyKeptAside(), the second to unreadableCopy().
        file.resize(afterRecovery ? data.indexOf("<page") + 20 : data.indexOf("<recovery") + 15);
        return copy;
    }

    // Names of the copies that were moved out of the way, without their path. A folder that does
    // not exist gives an empty list, so a test may ask before anything was moved.
    QStringList copiesAside() const
    {
        return QDir(Ve::backupDir() + QStringLiteral("/Unbrauchbar")).entryList(QDir::Files);
    }

    // A template folder of its own below the test folder, holding the named drawings.
    QString makeTemplateDir(const QStringList &names)
    {
        // Call this before makeWindow(): the window reads the template folder at its start, and
        // newAndTemplates() expects the first drawing to be made from it. The setting replaces the
        // empty folder from init() and lasts until cleanup().
        const QString dir = path(QStringLiteral("templates"));
        QDir().mkpath(dir);
        for (const QString &name : names)
            writeDrawing(dir + QLatin1Char('/') + name);
        // Set only after the drawings are written, so the folder is complete when it becomes the
        // template folder.
        Ve::customTemplateDir = dir;
        return dir;
    }

private slots:
    // Runs once before the first test. The identity is set here because windows and settings are
    // first used in the tests that follow.
    void initTestCase()
    {
        TestEnvironment::init();
        VeProgram::setIdentity(*veApp);
    }

    void init()
    {
        // A new folder for each run of a test, so that a file name such as "plan.vln" can be used
        // again in the next test without meeting an old file.
        m_Dir = new QTemporaryDir;
        QVERIFY(m_Dir->isValid());
        // An existing folder without drawings in it. Tests therefore start without templates
        // unless they call makeTemplateDir(), whatever the machine has in its usual template
        // folder.
        Ve::customTemplateDir = path(QStringLiteral("no-templates"));
        QDir().mkpath(Ve::customTemplateDir);
        Ve::customWorkspaceDir = m_Dir->path();
        // Removes what an earlier run may have left, since the tests count the files in this
        // folder and expect to start from zero.
        QDir(Ve::backupDir() + QStringLiteral("/Unbrauchbar")).removeRecursively();
    }

    void cleanup()
    {
        // The windows are locals of the test functions and are gone by now, so nothing still uses
        // the folder when it is deleted.
        delete m_Dir;
        m_Dir = nullptr;
        // A copy left behind would be offered to the next window at its start.
        QDir backups(Ve::backupDir());
        // Hidden files are asked for explicitly, as entryList() leaves them out otherwise. The
        // names are relative to the folder, which is what remove() of the same QDir takes.
        for (const QString &entry : backups.entryList(QDir::Files | QDir::Hidden))
            backups.remove(entry);
        // The filter above lists files only, so this folder of set-aside copies has to be removed
        // separately.
        QDir(Ve::backupDir() + QStringLiteral("/Unbrauchbar")).removeRecursively();
        Ve::customTemplateDir.clear();
        Ve::customWorkspaceDir.clear();
    }

    // Covers the state init() sets up: a template folder that exists but is empty.
    // templateMenuFollowsItsFolder() covers the way from a filled folder back to this state.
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
        // findChildren() walks the object tree, not what is on the screen. The New button's own
        // menu is therefore found although it is not attached to the action at this point.
        const QList<QMenu *> menus = menusEndingWith(*window, QStringLiteral("&Mehr Vorlagen..."));
        QCOMPARE(menus.size(), 2);
        for (const QMenu *menu : menus)
            QCOMPARE(visibleEntries(menu), QStringList{QStringLiteral("&Mehr Vorlagen...")});
    }

    // Spot checks on the properties of the actions: role, key, tip, icon and visibility. The texts
    // are compared literally, so a changed wording in the program has to be changed here too.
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
        // The condition counts as 0 or 1. Both parts must hold, so a hidden action that has a
        // text, or a visible one without, does not count.
        for (VeAction *action : window->findChildren<VeAction *>())
            hidden += action->text().isEmpty() && !action->isVisible();
        QCOMPARE(hidden, 20);
        const QList<VeAction *> open = actionsWithText(*window, QStringLiteral("&Öffnen..."));
        // The size is checked before at(1) is used: QCOMPARE leaves the test on a mismatch, so the
        // index below stays in range.
        QCOMPARE(open.size(), 2);
        QCOMPARE(open.at(0)->statusTip(), open.at(1)->statusTip());
    }

    void editAndItemActions()
    {
        auto window = makeWindow();
        VeAction *clear = actionsWithText(*window, QStringLiteral("Auswahl a&ufheben")).value(0);
        VeAction *duplicate = actionsWithText(*window, QStringLiteral("&Duplizieren")).value(0);
        QVERIFY(clear && duplicate);
        // The keys are fixed values here, unlike New, Quit and Zoom In, which are compared with
        // the platform's standard keys.
        QCOMPARE(clear->shortcut(), QKeySequence(Qt::Key_Escape));
        QCOMPARE(duplicate->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
        VeAction *undo = actionsWithText(*window, QStringLiteral("&Rückgängig")).value(0);
        // The refresh after the deferred start gives the tip of an empty history.
        QVERIFY(undo);
        QCOMPARE(undo->statusTip(), QStringLiteral("Letzte Aktion rückgängig machen"));
        QCOMPARE(undo->iconText(), QStringLiteral("Rück."));

        VeAction *top = actionsWithText(*window, QStringLiteral("&Oben an Hilfsline")).value(0);
        QVERIFY(top);
        // Three separate texts belong to one action: a short one for the button, the tool tip and
        // the longer status tip. Each is compared by itself, as Qt would otherwise derive the
        // first two from the action's text.
        QCOMPARE(top->iconText(), QStringLiteral("Oben"));
        QCOMPARE(top->toolTip(), QStringLiteral("Oben an Hilfsline ausrichten"));
        QCOMPARE(top->statusTip(), QStringLiteral("Ausgewählte Elemente oben an Hilfslinie ausrichten"));
        QVERIFY(!top->icon().isNull());

        // Item actions reach the view, which does nothing without a shown page.
        window->viewEdit()->setPage(nullptr);
        // No result is compared after the trigger; the test is passed if the calls return. The
        // text serves as the failure message too, so a missing action is named in the log.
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
        // Being in the same group is what makes the two exclude each other. The check for a
        // non-null group is needed, as two actions without a group would compare equal as well.
        QVERIFY(full && half && full->actionGroup() && full->actionGroup() == half->actionGroup());
        // The refresh checks the density of the page shown.
        QVERIFY(full->isChecked() && !half->isChecked());
        full->trigger();
        half->trigger();
        // Triggering the checked action once more must not uncheck it. The sequence full, half,
        // half therefore ends with half checked, where two independent toggles would end with half
        // off again.
        half->trigger();
        QVERIFY(half->isChecked() && !full->isChecked());

        VeAction *node = actionsWithText(*window, QStringLiteral("An &Knoten einrasten")).value(0);
        VeAction *grid = actionsWithText(*window, QStringLiteral("An &Gitter einrasten")).value(0);
        // A new page snaps to the grid and the guide lines.
        QVERIFY(node && grid && !node->isChecked() && grid->isChecked());
        // These two are plain toggles that do not affect each other: node goes from off to on,
        // grid from on to off. One trigger each is enough to show both directions.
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
        // The number in data() is what an action tells about its tool, so these two values are
        // fixed by the test. Renumbering the tools without adapting the actions shows up here.
        QCOMPARE(zoom->data().toInt(), 11);
        QCOMPARE(pipette->data().toInt(), 10);
        QCOMPARE(line->actionGroup(), zoom->actionGroup());
        // The line tool is chosen first, so that the check below shows that zoom displaced it and
        // not only that zoom was set.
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
        // No answers are given, since no box is expected. The object records boxes, and the check
        // at the end of the test demands that there were none during the whole course.
        MessageBoxResponder boxes;
        QCOMPARE(window->windowTitle(), title(QStringLiteral("Unbenannt")));

        // Saved under a name, then restored from its recovery copy.
        QVERIFY(window->saveFile(path(QStringLiteral("plan.vln")), true));
        QCOMPARE(window->windowTitle(), title(QStringLiteral("plan.vln")));
        // The flag is set directly on the document, without loading a recovery copy. The title is
        // then refreshed by an explicit call, while after the save below it has to be right
        // without one.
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
        // The pointer is kept to show that the very same document object is still there after the
        // failed load, and not an equal replacement.
        VeDocument *current = window->document();
        const QString titleBefore = window->windowTitle();
        MessageBoxResponder boxes;
        QVERIFY(!window->loadFile(path(QStringLiteral("fehlt.vln")), false));
        QCOMPARE(window->document(), current);
        QCOMPARE(window->windowTitle(), titleBefore);
        // The single entry comes from the save at the beginning. The missing file must not be
        // added to the list.
        QCOMPARE(window->recentList().count(), 1);
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
        QVERIFY(boxes.boxes().first().text.contains(QStringLiteral("Datei nicht gefunden.")));
    }

    // An answer of 0 stands for "no box expected", and an empty name in "written" for "nothing
    // saved". A foreign suffix is kept and extended, so "plan.txt" becomes "plan.txt.vln", while
    // the suffix of a drawing format that can only be read is replaced after a question:
    // "plan.dxf" becomes "plan.vln". Case does not matter for recognising a suffix, and "PLAN.VLN"
    // stays as typed.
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
        // Marked as changed beforehand, so that the check at the end can tell a save, which clears
        // the mark, from a declined one, which leaves it.
        window->document()->m_Modified = true;
        // The table holds plain integers, so the answer is turned back into a button. For 0 an
        // entry without a button is passed, which is not used as long as no box appears.
        MessageBoxResponder boxes(
            {answer ? QMessageBox::StandardButton(answer) : QMessageBox::NoButton});
        FileDialogResponder dialogs({FileDialogResponder::choose(path(given))});
        QCOMPARE(window->fileSaveAs(), !written.isEmpty());

        QCOMPARE(dialogs.dialogs().size(), 1);
        QCOMPARE(dialogs.dialogs().first().title, QStringLiteral("Speichern unter"));
        QCOMPARE(dialogs.dialogs().first().nameFilters, QStringList{QStringLiteral("VE-LIN 2 (*.vln)")});
        // Compares the complete list of files, so a second file written under the name as typed
        // would be noticed as well. The template folder made in init() is a directory and is not
        // listed.
        QCOMPARE(QDir(m_Dir->path()).entryList(QDir::Files),
                 written.isEmpty() ? QStringList() : QStringList{written});
        QCOMPARE(boxes.boxes().size(), asked ? 1 : 0);
        // The box may only be read when one is expected; first() must not be called on an empty
        // list.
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

    // The second argument of saveFile() makes the difference: with true the drawing takes on the
    // new name and counts as saved, with false only a copy is written. The name, the change mark
    // and the recovery copy must then stay with the original.
    void exportedCopyKeepsChanges()
    {
        auto window = makeWindow();
        MessageBoxResponder boxes;
        QVERIFY(window->saveFile(path(QStringLiteral("plan.vln")), true));
        window->document()->m_Modified = true;
        // The recovery copy is made first so that there is something the export could wrongly
        // remove; hasBackup() checks for it afterwards.
        QVERIFY(window->document()->saveBackup());
        QVERIFY(window->saveFile(path(QStringLiteral("kopie.vln")), false));
        QVERIFY(QFile::exists(path(QStringLiteral("kopie.vln"))));
        QVERIFY(window->document()->m_Modified);
        QVERIFY(window->hasBackup());
        QCOMPARE(window->windowTitle(), title(QStringLiteral("plan.vln")));
    }

    // The four combinations of restored or only changed, and named or unnamed. Texts of named
    // drawings hold a %1 for the full path, the others have no placeholder.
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
            // A drawing that was not changed lets the caller go on without a question.
            MessageBoxResponder none;
            QVERIFY(window->okToContinue());
            QVERIFY(none.boxes().isEmpty());
        }
        const QString file = path(QStringLiteral("plan.vln"));
        // The save has to come before the change mark is set, because saving clears it again.
        if (named)
            QVERIFY(window->saveFile(file, true));
        VeDocument *document = window->document();
        document->m_Modified = true;
        if (recovery)
            document->setRecovery(true);

        // One answer for each of the three calls of okToContinue() below, in this order: Cancel,
        // Yes, No. The count of three at the end shows that each call asked exactly once. The
        // cancelled file dialog is needed only in the unnamed rows.
        MessageBoxResponder boxes({QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No});
        FileDialogResponder dialogs({FileDialogResponder::cancel()});
        QVERIFY(!window->okToContinue());
        QVERIFY(document->m_Modified);
        const MessageBoxResponder::Box &box = boxes.boxes().first();
        // The path is filled in only where the text has a placeholder; arg() on a text without one
        // prints a warning.
        QCOMPARE(box.text, named ? text.arg(file) : text);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("VE-LIN"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.defaultButton, QMessageBox::Yes);

        // Yes saves: a named drawing in place, an unnamed one through Save As (cancelled here).
        QCOMPARE(window->okToContinue(), named);
        QCOMPARE(dialogs.dialogs().size(), named ? 0 : 1);
        // The named drawing was saved and is clean. The unnamed one is still changed, as its Save
        // As was cancelled, and okToContinue() returned false for it.
        QCOMPARE(document->m_Modified, !named);

        // No drops the recovery copy and lets the caller go on.
        document->m_Modified = true;
        QVERIFY(document->saveBackup());
        // The name is taken while the copy exists, so that the same file can be looked for after
        // the answer.
        const QString backup = document->backupFileName();
        QVERIFY(QFile::exists(backup));
        QVERIFY(window->okToContinue());
        QVERIFY(!QFile::exists(backup));
        QVERIFY(!document->isRecovery());
        QCOMPARE(boxes.boxes().size(), 3);
    }

    // Fills the list with one file more than the menus show, then follows it through a refresh
    // with a missing file, opening an entry and clearing the list.
    void recentFiles()
    {
        auto window = makeWindow();
        QStringList files;
        // Prepending puts the latest first: files ends up as plan10, plan9, down to plan0 at index
        // 10. The list of the window is filled in the same order. The files are really written,
        // because the refresh drops entries without a file.
        for (int i = 0; i < 11; ++i) {
            files.prepend(path(QStringLiteral("plan%1.vln").arg(i)));
            QVERIFY(writeDrawing(files.first()));
            window->recentList().prepend(files.first(), 0, QString(), QString());
        }
        window->updateRecentFileActions();

        const QList<QMenu *> menus = menusEndingWith(*window, QStringLiteral("&Liste löschen"));
        QCOMPARE(menus.size(), 2);
        QStringList expected;
        // Only the first ten are expected, plan10 to plan1. plan0 is in the list but not in the
        // menu yet.
        for (int i = 0; i < 10; ++i)
            expected << QFileInfo(files.at(i)).fileName();
        expected << QStringLiteral("&Liste löschen");
        for (QMenu *menu : menus)
            QCOMPARE(visibleEntries(menu), expected);
        QAction *first = menus.first()->actions().first();
        QCOMPARE(first->data().toString(), files.first());
        QCOMPARE(first->statusTip(), QStringLiteral("VE-LIN Datei '%1' öffnen").arg(files.first()));
        VeAction *openMenu = nullptr;
        // Two actions carry this text, and only one of them has the drop-down. The loop keeps that
        // one and leaves openMenu null if neither has a menu.
        for (VeAction *action : actionsWithText(*window, QStringLiteral("&Öffnen...")))
            openMenu = action->menu() ? action : openMenu;
        QVERIFY(openMenu);

        // A vanished file goes at the next refresh; the eleventh moves up.
        QVERIFY(QFile::remove(files.at(3)));
        window->updateRecentFileActions();
        // Index 3 is plan7. After its removal nine files remain at 0 to 8 and the clear entry is
        // at 9, so inserting at 9 puts plan0 behind the files and before the clear entry.
        expected.removeAt(3);
        expected.insert(9, QFileInfo(files.at(10)).fileName());
        QCOMPARE(visibleEntries(menus.first()), expected);

        // Opening a recent entry through the menu loads it.
        first->trigger();
        QCOMPARE(window->document()->m_FileName, files.first());

        // The last entry is the one that clears the list. Afterwards the menus themselves remain,
        // with only this entry in them, but they are no longer offered: the sub-menu is hidden and
        // the Open button loses its drop-down.
        menus.first()->actions().constLast()->trigger();
        QVERIFY(window->recentList().isEmpty());
        for (QMenu *menu : menus)
            QCOMPARE(visibleEntries(menu), QStringList{QStringLiteral("&Liste löschen")});
        QVERIFY(!menus.first()->menuAction()->isVisible());
        QVERIFY(!openMenu->menu());
    }

    // A save stores the drawing's preview under the keys of the file dialog and of the
    // recent-files menu, so that the menu shows the saved drawing without reading it again.
    void recentIconAfterSave()
    {
        auto window = makeWindow();
        const QString file = path(QStringLiteral("plan.vln"));
        // The second round saves to the same path with red on top of blue. It passes only if the
        // stored previews and the icon in the menu are renewed, so a picture left from the first
        // round would be noticed.
        for (const QColor &color : {QColor(Qt::blue), QColor(Qt::red)}) {
            coverPage(window->document()->at(0), color);
            QVERIFY(window->saveFile(file, true));
            // Painted while the program is idle.
            QTRY_COMPARE(previewFile(file, 0).size(), QSize(Ve::FILE_PREVIEW_SIZE, Ve::FILE_PREVIEW_SIZE));
            // Read once the wait above has succeeded. That wait runs the event loop and tries
            // again until the file has the full preview size or the time is up.
            const QImage menuPreview = previewFile(file, 0);
            QCOMPARE(centre(menuPreview), color);
            // The pictures for 0 and 1 are expected to be equal. They are brought to one format
            // first, as QImage compares unequal when the formats differ even if the pixels show
            // the same.
            QCOMPARE(previewFile(file, 1).convertToFormat(menuPreview.format()), menuPreview);
            const QList<QMenu *> menus = menusEndingWith(*window, QStringLiteral("&Liste löschen"));
            QVERIFY(!menus.isEmpty());
            QAction *recent = menus.first()->actions().first();
            QCOMPARE(recent->data().toString(), file);
            const QImage icon = recent->icon().pixmap(Ve::MENU_PREVIEW_SIZE).toImage();
            QCOMPARE(centre(icon), color);
        }
    }

    // The save does not wait for the preview: it is painted from the drawing while the program
    // is idle and is then the picture the drawing itself gives, pixel for pixel.
    void previewPaintedWhileIdle()
    {
        // The order of the checks matters: directly after the save, before the event loop runs,
        // there must be a pending job and no picture.
        auto window = makeWindow();
        const QString file = path(QStringLiteral("leerlauf.vln"));
        coverPage(window->document()->at(0), Qt::blue);
        QVERIFY(window->saveFile(file, true));
        QVERIFY(previewFile(file, 0).isNull());
        QVERIFY(VeDocumentPreviewJob::isPending());
        QTRY_VERIFY(!VeDocumentPreviewJob::isPending());
        // Painted by the page itself after the job is done and without a change in between, so it
        // shows the same content as the one that was saved.
        const QImage expected = window->document()->at(0)->pixmapOfPage(Ve::FILE_PREVIEW_SIZE).toImage();
        for (int page : {0, 1})
            QCOMPARE(previewFile(file, page).convertToFormat(expected.format()), expected);
    }

    // Who asks for the preview before it is painted gets it at once; a drawing changed before
    // its preview was painted shows its file, not the change; closing the window finishes it.
    void previewAskedForOrDroppedBeforeItIsPainted()
    {
        // Three cases follow each other on one file, each with its own colour: blue is asked for
        // early, red is dropped because of a later change, and yellow is finished by closing the
        // window. The colour in the middle tells which state of the drawing a picture was made
        // from.
        auto window = makeWindow();
        const QString file = path(QStringLiteral("zwischen.vln"));
        coverPage(window->document()->at(0), Qt::blue);
        QVERIFY(window->saveFile(file, true));
        QVERIFY(VeDocumentPreviewJob::isPending());
        // The recent-files menu drawn with the drawing's icon.
        const QList<QMenu *> menus = menusEndingWith(*window, QStringLiteral("&Liste löschen"));
        QVERIFY(!menus.isEmpty());
        // The menu is really shown and drawn, because it is the drawing of the entries that asks
        // for their icons. Nothing here calls the cache before the pending state is checked.
        menus.first()->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menus.first()));
        const QImage shown = menus.first()->grab().toImage();
        menus.first()->hide();
        QVERIFY(!shown.isNull());
        QVERIFY(!VeDocumentPreviewJob::isPending());
        QCOMPARE(centre(VeDocumentPreviewCache::pixmap(file, 0, false).toImage()), QColor(Qt::blue));

        coverPage(window->document()->at(0), Qt::red);
        QVERIFY(window->saveFile(file, true));
        // Green is put on after the save and is not in the file. setModified() reports the change,
        // and the job waiting for the red state must then go without storing a picture.
        coverPage(window->document()->at(0), Qt::green);
        window->document()->at(0)->setModified();
        QTRY_VERIFY(!VeDocumentPreviewJob::isPending());
        QVERIFY(previewFile(file, 0).isNull());
        // With no stored picture the cache has to make one, and red shows that it comes from the
        // file. Green would mean that unsaved work got into the preview.
        QCOMPARE(centre(VeDocumentPreviewCache::pixmap(file, 0, false).toImage()), QColor(Qt::red));

        window->document()->m_Modified = false;
        coverPage(window->document()->at(0), Qt::yellow);
        QVERIFY(window->saveFile(file, true));
        QVERIFY(VeDocumentPreviewJob::isPending());
        // close() returns true only if the window accepted it. The job was still pending just
        // before, and no event loop runs between here and the next check, so closing itself must
        // have finished it.
        QVERIFY(window->close());
        QVERIFY(!VeDocumentPreviewJob::isPending());
        QCOMPARE(centre(previewFile(file, 0)), QColor(Qt::yellow));
        // The closed window stored its settings: the next windows start from none.
        QFile::remove(VeSettings().fileName());
    }

    void templateMenuFollowsItsFolder()
    {
        // Made before the window, so that the window has the folder as its template folder from
        // the start.
        const QString dir = makeTemplateDir({QStringLiteral("a.vln"), QStringLiteral("b.vln")});
        const QString other = path(QStringLiteral("andere"));
        QDir().mkpath(other);
        auto window = makeWindow();
        VeAction *fileNewMenu = fileNewMenuAction(*window);
        QVERIFY(fileNewMenu->menu());
        // Two templates and the entry for more templates make three.
        QCOMPARE(visibleEntries(fileNewMenu->menu()).size(), 3);
        // The New tip names the default template (the first without a configuration).
        QCOMPARE(fileNewAction(*window)->statusTip(), QStringLiteral("Erzeugt eine neue VE-LIN Datei aus Vorlage 'a'"));

        QVERIFY(writeDrawing(dir + QStringLiteral("/c.vln")));
        // A change reported for an unrelated folder must not cause a refresh. The count therefore
        // stays at three although the third drawing is already on disk.
        window->updateFileSystem(other);
        QCOMPARE(visibleEntries(fileNewMenu->menu()).size(), 3);
        // The same call with the template folder picks up the new drawing: three templates and the
        // entry for more.
        window->updateFileSystem(dir);
        QCOMPARE(visibleEntries(fileNewMenu->menu()).size(), 4);

        // The watch on the folder refreshes by itself.
        QVERIFY(QFile::remove(dir + QStringLiteral("/a.vln")));
        QVERIFY(QFile::remove(dir + QStringLiteral("/b.vln")));
        QVERIFY(QFile::remove(dir + QStringLiteral("/c.vln")));
        // This time updateFileSystem() is not called. The wait runs the event loop, which the
        // notice about the changed folder needs, and ends when the action has lost its menu.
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
        // The menu is sorted so that "a.vln" is at index 0 and "b.vln" at 1. Choosing the second
        // one shows that the template really changes, as the window already started with the
        // first.
        QAction *second = menu->actions().at(1);
        QCOMPARE(second->data().toString(), dir + QStringLiteral("/b.vln"));
        second->trigger();
        QCOMPARE(window->document()->m_Template, QStringLiteral("b.vln"));
        // A drawing made from a template is still unnamed, so the template file must not appear
        // among the recent files.
        QVERIFY(window->recentList().isEmpty());

        // A template deleted since the menu was filled: the error box, the drawing stays.
        VeDocument *current = window->document();
        QVERIFY(QFile::remove(dir + QStringLiteral("/a.vln")));
        MessageBoxResponder boxes;
        // Triggered directly after the file was deleted, so the entry is still in the menu and
        // points to a file that is gone.
        menu->actions().at(0)->trigger();
        QCOMPARE(window->document(), current);
        QCOMPARE(boxes.boxes().size(), 1);

        // Without the default template New makes an empty drawing.
        window->fileNew();
        QVERIFY(window->document() != current);
        QVERIFY(window->document()->m_Template.isEmpty());
    }

    // Saved under a new name in a writable place, a write-protected drawing may be edited.
    void writeProtectedDrawingSavedUnderANewName()
    {
        auto window = makeWindow();
        const QString protectedFile = path(QStringLiteral("geschuetzt.vln"));
        QVERIFY(writeDrawing(protectedFile));
        QVERIFY(QFile::setPermissions(protectedFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // QTemporaryDir creates its folder for the owner alone. Reading and entering is opened to
        // others here so that the ordinary user below can reach the drawing, while writing stays
        // with the owner.
        QVERIFY(QFile::setPermissions(m_Dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::ExeOther));
        {
            // The tests may run as root, who is not bound by the permission bits. The load
            // therefore runs while this object lives, and the block ends before the save below,
            // which has to write into the folder.
            const AsOrdinaryUser user;
            QVERIFY(window->loadFile(protectedFile, false));
        }
        QVERIFY(window->document()->isReadOnly());
        QCOMPARE(window->windowTitle(),
                 title(QStringLiteral("geschuetzt.vln"), QString(), QStringLiteral("[SCHREIBGESCHÜTZT]")));
        VeAction *line = actionsWithText(*window, QStringLiteral("&Linie zeichnen")).value(0);
        QVERIFY(line);
        // Protection has to show in two places, the tool's action and the view. Both are checked
        // again after the save, when they must have been released.
        QVERIFY(!line->isEnabled());
        QVERIFY(!window->viewEdit()->m_Editable);

        const QString copy = path(QStringLiteral("frei.vln"));
        FileDialogResponder dialogs({FileDialogResponder::choose(copy)});
        MessageBoxResponder boxes;
        VeAction *saveAs = actionsWithText(*window, QStringLiteral("Speichern &unter...")).value(0);
        QVERIFY(saveAs);
        saveAs->trigger();
        // Waits for the new name instead of expecting it right after the trigger. The events
        // processed afterwards let pending updates of the title and the actions take effect before
        // they are checked.
        QTRY_COMPARE(window->document()->m_FileName, copy);
        QCoreApplication::processEvents();
        QVERIFY(boxes.boxes().isEmpty());
        QVERIFY(!window->document()->isReadOnly());
        QCOMPARE(window->windowTitle(), title(QStringLiteral("frei.vln")));
        QVERIFY(window->viewEdit()->m_Editable);
        QVERIFY(line->isEnabled());
        line->trigger();
        QCoreApplication::processEvents();
        // An enabled action alone would not prove much, so the tool is chosen and the view is
        // asked for its state.
        QCOMPARE(window->viewEdit()->m_ToolState, int(Ve::ToolLine));
        QFile::setPermissions(protectedFile, QFile::ReadOwner | QFile::WriteOwner);
    }

    void openByDialog()
    {
        auto window = makeWindow();
        const QString file = path(QStringLiteral("offen.vln"));
        QVERIFY(writeDrawing(file));
        // Set up before fileOpen(), because the call does not return until its dialog has been
        // answered.
        FileDialogResponder dialogs({FileDialogResponder::choose(file)});
        window->fileOpen();
        QCOMPARE(window->document()->m_FileName, file);
        QCOMPARE(window->windowTitle(), title(QStringLiteral("offen.vln")));
        QCOMPARE(window->recentList().fileNameAt(0), file);
        const FileDialogResponder::Dialog &dialog = dialogs.dialogs().first();
        QCOMPARE(dialog.title, QStringLiteral("Öffnen"));
        // The extra parentheses keep the commas of the list from being taken as separators between
        // the macro's arguments.
        QCOMPARE(dialog.nameFilters,
                 (QStringList{QStringLiteral("VE-LIN, AutoCAD (*.vln *.kds *.dxf)"), QStringLiteral("VE-LIN 2 (*.vln)"),
                              QStringLiteral("VE-LIN 1 (*.kds)"), QStringLiteral("AutoCAD (*.dxf)")}));

        // Opening the file the drawing holds: the new document takes it over read-write.
        QVERIFY(window->loadFile(file, false));
        QVERIFY(!window->document()->isReadOnly());
    }

    // ---- saving over a drawing file ----

    void changedOnDisk_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("asked");

        const QString changed = QStringLiteral("wurde seit dem Öffnen von einem anderen Programm geändert.");
        const QString protectedFile = QStringLiteral("ist schreibgeschützt und wird nicht überschrieben.");
        QTest::newRow("rewritten, cancel") << "rewrite" << int(QMessageBox::Cancel) << false << changed;
        QTest::newRow("rewritten, overwrite") << "rewrite" << int(QMessageBox::Yes) << true << changed;
        QTest::newRow("replaced, elsewhere") << "replace" << int(QMessageBox::No) << false << changed;
        QTest::newRow("replaced, overwrite") << "replace" << int(QMessageBox::Yes) << true << changed;
        QTest::newRow("write-protected, no") << "protect" << int(QMessageBox::No) << false << protectedFile;
        QTest::newRow("write-protected, elsewhere") << "protect" << int(QMessageBox::Yes) << false << protectedFile;
    }

    void changedOnDisk()
    {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(QString, asked);

        auto window = makeWindow();
        const QString file = path(QStringLiteral("plan.vln"));
        // This save is the state the window knows. What happens to the file from here on is a
        // change from outside.
        QVERIFY(window->saveFile(file, true));
        window->document()->m_Modified = true;

        // Another program's drawing: three pages, so that its size differs.
        const QString theirs = path(QStringLiteral("fremd.vln"));
        {
            VeDocument other(nullptr);
            other.add(0);
            other.add(0);
            QVERIFY(other.save(theirs, false, nullptr));
        }
        QFile otherFile(theirs);
        QVERIFY(otherFile.open(QIODevice::ReadOnly));
        const QByteArray other = otherFile.readAll();
        otherFile.close();
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup;
        // Rewriting keeps the file and changes its content, while replacing removes it and puts
        // another one under the same name. Both have to be noticed as a change.
        if (change == QLatin1String("rewrite")) {
            QFile target(file);
            QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // QCOMPARE needs the same type on both sides, hence the cast. The file is closed at
            // the end of this branch, so the content is on disk before it is read back below.
            QCOMPARE(target.write(other), qint64(other.size()));
        } else if (change == QLatin1String("replace")) {
            // QFile::copy() does not overwrite an existing file, so the old one has to go first.
            QVERIFY(QFile::remove(file));
            QVERIFY(QFile::copy(theirs, file));
        } else {
            // Made read-only while open; root could still write it, and must not either.
            QVERIFY(QFile::setPermissions(file, readOnly));
        }
        // Records what is on disk after the outside change. This content, and not that of the
        // first save, must survive when the user does not overwrite.
        QFile before(file);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray onDisk = before.readAll();
        before.close();

        MessageBoxResponder boxes({QMessageBox::StandardButton(answer)});
        // The dialog is cancelled, so going elsewhere also ends without a save. In those rows
        // fileSave() returns false like for a plain refusal, and only the number of dialogs tells
        // them apart.
        FileDialogResponder dialogs({FileDialogResponder::cancel()});
        QCOMPARE(window->fileSave(), saved);
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY2(boxes.boxes().first().text.contains(asked), qPrintable(boxes.boxes().first().text));
        // Going elsewhere is Save As, starting from the drawing's name.
        const bool elsewhere = answer == (change == QLatin1String("protect") ? QMessageBox::Yes : QMessageBox::No);
        QCOMPARE(dialogs.dialogs().size(), elsewhere ? 1 : 0);

        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        if (saved)
            QVERIFY(after.readAll() != onDisk);
        else
            QCOMPARE(after.readAll(), onDisk);
        // The name and the change mark follow the result only: after a refused save the work still
        // counts as unsaved and belongs to the same file.
        QCOMPARE(window->document()->m_Modified, !saved);
        QCOMPARE(window->document()->m_FileName, file);
        if (change == QLatin1String("protect"))
            QCOMPARE(QFile::permissions(file) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                     QFile::Permissions());
        // Gives the owner the write permission back, which the protected rows took away.
        QFile::setPermissions(file, readOnly | QFile::WriteOwner);

        // Saved or answered, the next save over the unchanged file asks nothing.
        if (saved) {
            // Marked as changed again so that there is something to save. The window must have
            // taken its own overwriting as the new known state, or it would ask about it here.
            window->document()->m_Modified = true;
            MessageBoxResponder none;
            QVERIFY(window->fileSave());
            QVERIFY(none.boxes().isEmpty());
        }
    }

    void deletedWhileOpen()
    {
        auto window = makeWindow();
        const QString file = path(QStringLiteral("plan.vln"));
        QVERIFY(window->saveFile(file, true));
        window->document()->m_Modified = true;
        const QString titleBefore = window->windowTitle();
        QVERIFY(QFile::remove(file));

        // Save becomes Save As from the drawing's own name; a cancel changes nothing.
        FileDialogResponder dialogs({FileDialogResponder::cancel(), FileDialogResponder::choose(file)});
        QVERIFY(!window->fileSave());
        QCOMPARE(dialogs.dialogs().size(), 1);
        QCOMPARE(dialogs.dialogs().first().proposedName, QStringLiteral("plan.vln"));
        // After the cancel the name, the change mark and the title are the same as before, so the
        // user can simply try again. The second save then brings the file back.
        QCOMPARE(window->document()->m_FileName, file);
        QVERIFY(window->document()->m_Modified);
        QCOMPARE(window->windowTitle(), titleBefore);

        QVERIFY(window->fileSave());
        QVERIFY(QFile::exists(file));
        QVERIFY(!window->document()->m_Modified);
    }

    void failedSaveClearsStatus()
    {
        auto window = makeWindow();
        // A folder with something in it stands where the drawing should go.
        QVERIFY(QDir(m_Dir->path()).mkpath(QStringLiteral("belegt.vln/inhalt")));
        // Only the error box is expected. The folder in the way cannot be replaced by a file
        // because it is not empty.
        MessageBoxResponder boxes;
        QVERIFY(!window->saveFile(path(QStringLiteral("belegt.vln")), true));
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
        QVERIFY(!boxes.boxes().first().detailedText.isEmpty());
        // The label is found by its object name inside the status bar. Its text must be empty, as
        // a message left over from the save would stay there after the failure.
        auto *label = window->findChild<TaStatusBar *>()->findChild<QLabel *>(QStringLiteral("messageLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), QString());
    }

    void drawingOpenElsewhere()
    {
        const QString file = path(QStringLiteral("plan.vln"));
        auto first = makeWindow();
        QVERIFY(first->saveFile(file, true));
        // A second lock object on the same lock file shows from outside whether a window holds the
        // drawing. tryLock(0) does not wait, and its failure means the lock is taken.
        QLockFile probe(VeMainWindow::drawingLockFileName(file));
        QVERIFY(!probe.tryLock(0));
        QFile drawing(file);
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        // The content is kept for the comparison further down, after the two other windows have
        // tried to save over it.
        const QByteArray saved = drawing.readAll();
        drawing.close();

        auto second = makeWindow();
        // Kept to show that declining leaves the second window with the very document object it
        // had.
        VeDocument *untouched = second->document();
        {
            // Declined: the second window keeps what it had.
            MessageBoxResponder boxes({QMessageBox::No});
            QVERIFY(!second->loadFile(file, false));
            QCOMPARE(second->document(), untouched);
            QCOMPARE(boxes.boxes().size(), 1);
            QVERIFY2(boxes.boxes().first().text.contains(QStringLiteral("ist bereits in einem anderen Fenster geöffnet")),
                     qPrintable(boxes.boxes().first().text));
            QCOMPARE(boxes.boxes().first().buttons, QMessageBox::Yes | QMessageBox::No);
        }
        {
            // Accepted: read-only, and its save goes to another name or nowhere.
            MessageBoxResponder boxes({QMessageBox::Yes, QMessageBox::No});
            QVERIFY(second->loadFile(file, false));
            QVERIFY(second->document()->isReadOnly());
            QCOMPARE(second->windowTitle(), title(QStringLiteral("plan.vln"), QString(), QStringLiteral("[SCHREIBGESCHÜTZT]")));
            second->document()->m_Modified = true;
            QVERIFY(!second->fileSave());
            QCOMPARE(boxes.boxes().size(), 2);
            QVERIFY2(boxes.boxes().at(1).text.contains(QStringLiteral("ist in einem anderen Fenster geöffnet und wird hier nicht überschrieben")),
                     qPrintable(boxes.boxes().at(1).text));
        }
        {
            // Saving onto it under its name from elsewhere (what Save As does once its dialog
            // closes) is refused the same way.
            auto third = makeWindow();
            MessageBoxResponder boxes({QMessageBox::No});
            // This window did not load the drawing and has no read-only mark. The refusal has to
            // come from the lock alone.
            QVERIFY(!third->saveFile(file, true));
            QCOMPARE(boxes.boxes().size(), 1);
        }
        // The same QFile object is used again, which works because it was closed after the first
        // reading.
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        QCOMPARE(drawing.readAll(), saved);
        drawing.close();

        // The first window lets go with the drawing; the next one takes it for editing.
        first->fileNew();
        QVERIFY(probe.tryLock(0));
        // The probe must let go again, or it would block the second window in the load that
        // follows.
        probe.unlock();
        MessageBoxResponder none;
        QVERIFY(second->loadFile(file, false));
        QVERIFY(none.boxes().isEmpty());
        QVERIFY(!second->document()->isReadOnly());
    }
    // ---- recovery copies that cannot serve ----

    void unusableCopyKeptAside()
    {
        // The copy here is broken behind its recovery element, so it still tells which drawing it
        // belongs to. Loading that drawing must then succeed without it, in contrast to
        // unreadableCopy(), where the copy itself is opened.
        auto window = makeWindow();
        const QString drawing = path(QStringLiteral("Kessel.vln"));
        const QString copy = damagedCopy(drawing, true);
        QVERIFY(!copy.isEmpty());

        // The drawing opens as it was saved, and the user learns once where the copy is.
        MessageBoxResponder boxes;
        QVERIFY(window->loadFile(drawing, false));
        QCOMPARE(window->document()->m_FileName, drawing);
        QVERIFY(!window->document()->isRecovery());
        // Gone from its old place and present once in the folder for set-aside copies: it was
        // moved, not deleted or duplicated.
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(copiesAside().size(), 1);
        QCOMPARE(boxes.boxes().size(), 1);
        const MessageBoxResponder::Box &box = boxes.boxes().first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(box.text.contains(QStringLiteral("konnte nicht verwendet werden")), qPrintable(box.text));
        QVERIFY2(box.text.contains(copiesAside().first()), qPrintable(box.text));
        QVERIFY(!box.detailedText.isEmpty());

        // Saved and opened again: nothing more to tell, and the copy is still there.
        QVERIFY(window->saveFile(drawing, true));
        MessageBoxResponder none;
        QVERIFY(window->loadFile(drawing, false));
        // value(0) is used because the message may be evaluated even when the check holds, and
        // first() must not be called on an empty list.
        QVERIFY2(none.boxes().isEmpty(), qPrintable(none.boxes().value(0).text));
        QCOMPARE(copiesAside().size(), 1);
    }

    void unreadableCopy_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("discarded") << int(QMessageBox::Yes);
        QTest::newRow("kept aside") << int(QMessageBox::No);
    }

    // The copy ends inside its recovery element. It is still found by the search for copies, but
    // loading it fails, and the user decides what becomes of it.
    void unreadableCopy()
    {
        QFETCH(int, answer);
        auto window = makeWindow();
        const QString copy = damagedCopy(path(QStringLiteral("Kessel.vln")), false);
        QVERIFY(!copy.isEmpty());
        // Makes sure that the window would offer this copy at a start. Without this check the
        // empty result further down would prove little.
        QCOMPARE(window->searchRecoveryFileName(), copy);

        // As the start opens it: the reason, and the offer to discard it.
        MessageBoxResponder boxes({QMessageBox::StandardButton(answer)});
        QVERIFY(!window->loadFile(copy, false));
        QCOMPARE(boxes.boxes().size(), 1);
        const MessageBoxResponder::Box &box = boxes.boxes().first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::No);
        QVERIFY2(box.text.contains(QStringLiteral("Beim Laden der Datei")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("Wiederherstellungskopie, die sich nicht mehr lesen lässt")),
                 qPrintable(box.text));

        // Either way no later start offers it again; kept, it is where the box said.
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(window->searchRecoveryFileName(), QString());
        // No keeps the copy, so one file is set aside; Yes discards it and leaves none. In both
        // cases it has to be gone from the place where copies are searched.
        QCOMPARE(copiesAside().size(), answer == QMessageBox::No ? 1 : 0);
        if (answer == QMessageBox::No)
            QVERIFY2(box.text.contains(copiesAside().first()), qPrintable(box.text));
    }
    // Differs from deletedWhileOpen(), where the missing file turns Save into Save As. A restored
    // drawing is written straight back to the name it had.
    void copyOfVanishedDrawing()
    {
        // A whole copy whose drawing has gone restores the work under the drawing's name, and
        // saving it there asks nothing.
        auto window = makeWindow();
        const QString drawing = path(QStringLiteral("Kessel.vln"));
        QVERIFY(writeDrawing(drawing));
        // Declared outside the block because the path is needed after the document has gone. The
        // document ends with the block, as it would have in a crash, and leaves its copy behind.
        QString copy;
        {
            VeDocument document(nullptr);
            QVERIFY(document.load(drawing, true, nullptr));
            copy = ModelFixtures::crashedCopy(document);
            QVERIFY(!copy.isEmpty());
        }
        QVERIFY(QFile::remove(drawing));
        MessageBoxResponder boxes;
        QVERIFY(window->loadFile(copy, false));
        QVERIFY(window->document()->isRecovery());
        QCOMPARE(window->document()->m_FileName, drawing);
        QVERIFY(window->fileSave());
        QVERIFY(boxes.boxes().isEmpty());
        // The save removes the copy, so a later start does not offer work that is already saved.
        QVERIFY(!QFile::exists(copy));
        VeDocument back(nullptr);
        // Loading the file again shows that a readable drawing was written, not only that a file
        // exists.
        QVERIFY(back.load(drawing, false, nullptr));
    }
};

// The application object has to exist before any window is made, and the tests need this
// application class, since initTestCase() uses veApp. The exit code is that of qExec(): 0 if the
// tests passed, otherwise not 0.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestFileActions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fileactions.moc"
