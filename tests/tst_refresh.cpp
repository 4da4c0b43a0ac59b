/*
 * Puts a main window into many situations and checks what its actions, tips, selectors and labels
 * show. One window, created before the first test, serves them all; each test begins with a new
 * drawing and an empty clipboard, and ends with the modified mark cleared and the application
 * marked as started. A test usually changes the document, page, clipboard or selection directly,
 * asks the window to refresh with updateUi, resetUi or updateTool, and then looks up actions by
 * their exact German text. Selection and clipboard changes reach the window through the event
 * loop, so those tests process events or poll before they check.
 */
#include "LocalFileTrap.h"
#include "ModelFixtures.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "controls/VeZoomComboBox.h"
#include "core/VePainterPath.h"
#include "format/VeEncryptProperties.h"
#include "items/VeItemPolygon.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VeGuideLines.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/commands/VeUnitPropertiesCommand.h"
#include "views/VeRuler.h"
#include "views/VeViewEdit.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QToolBar>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QKeySequence)

namespace {

// The first action of the window whose text is the given one.
VeAction *action(const QObject &window, const QString &text, int nth = 0)
{
    for (VeAction *a : window.findChildren<VeAction *>()) {
        // The count goes down only on a matching text, because && stops before nth-- otherwise.
        // With nth = 1 the first match compares 1 with 0 and is passed over, and the second
        // compares 0 with 0 and is returned.
        if (a->text() == text && nth-- == 0)
            return a;
    }
    // Null for a text that no action has. A changed menu text, including its "&", therefore shows
    // up here first.
    return nullptr;
}

VeAction *undoAction(const QObject &window)
{
    for (VeAction *a : window.findChildren<VeAction *>()) {
        // Compares only the beginning, since the name of the step to undo is appended to the text.
        if (a->text().startsWith(QStringLiteral("&Rückgängig")))
            return a;
    }
    return nullptr;
}

VeRuler *ruler(const QObject &window, VeRuler::RulerType type)
{
    for (VeRuler *r : window.findChildren<VeRuler *>()) {
        if (r->type() == type)
            return r;
    }
    return nullptr;
}

// Marks the document as encrypted with the given prohibitions but no password. The window's
// actions are checked only after a refresh, which the caller has to ask for.
void protect(VeDocument *document, int prohibit)
{
    VeEncryptProperties properties;
    properties.encrypted = true;
    properties.prohibit = prohibit;
    document->setEncryptProperties(properties);
}

// An open polyline of three nodes with the given nodes selected.
VeItemPolygon *polyline(VePage *page, const QPointF &pos, const QVector<int> &selected)
{
    VePainterPath path(false);
    path.moveTo(QPointF(0, 0));
    path.lineTo(QPointF(40, 0));
    path.lineTo(QPointF(40, 40));
    // The flags are set on the path before the item is made from it, so the item comes into the
    // scene with these nodes already selected.
    for (int i : selected)
        path.setNodeFlags(i, VePainterPath::NodeSelected);
    auto *item = new VeItemPolygon(path);
    page->scene()->addItem(item);
    item->setPos(pos);
    item->setLayer(-1);
    return item;
}

} // namespace

// The enabled states, tips and selectors that the window derives from the document, the
// view and the selection.
class TestRefresh : public QObject
{
    Q_OBJECT

private:
    // Declared before the window and so destroyed after it: the directory, which is removed with
    // this object, outlasts the window.
    QTemporaryDir m_Dir;
    std::unique_ptr<VeMainWindow> m_Window;

    VeDocument *doc() const { return m_Window->document(); }
    VeViewEdit *view() const { return m_Window->viewEdit(); }
    VePage *page() const { return view()->page(); }
    // The texts contain umlauts, so the literal is decoded as UTF-8. Where several actions share a
    // text, nth picks one, counted from 0.
    VeAction *act(const char *text, int nth = 0) const { return action(*m_Window, QString::fromUtf8(text), nth); }
    QMenu *unitMenu() const
    {
        for (QMenu *menu : m_Window->findChildren<QMenu *>()) {
            if (menu->title() == QStringLiteral("&Einheit"))
                return menu;
        }
        return nullptr;
    }

    // The selection as the view takes it from the scene, with its queued notifications delivered.
    void select(const QList<VeItem *> &items)
    {
        // Only adds to the selection. Items selected earlier stay selected until something else
        // clears them.
        for (VeItem *item : items)
            item->setSelected(true);
        view()->updateSelection(Ve::SelectionMembership, false);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        // The environment has to be set up before the window is made.
        WindowFixture::init(m_Dir);
        // The deferred start runs from the event loop and sets the started flag. The one
        // window lives through every test: it must ask no update question meanwhile.
        m_Window = WindowFixture::makeWindow();
        // Without the started flag the window leaves its actions as they are on a refresh, and the
        // tests below would compare stale states.
        QVERIFY(veApp->isStarted());
    }

    void init()
    {
        // The state of Paste depends on the clipboard, so a text left by an earlier test would
        // change the result of the next one.
        QApplication::clipboard()->clear();
        m_Window->fileNew();
        // Delivers what the new drawing has queued, so that no late notice falls into the middle
        // of a test.
        QCoreApplication::processEvents();
        QVERIFY(page());
    }

    void cleanup()
    {
        // An unchanged drawing: the next New asks nothing.
        doc()->m_Modified = false;
        // A failed check leaves its test at once, possibly while the flag is off. Setting it here
        // keeps such a failure from spreading to the following tests.
        veApp->setStarted(true);
    }

    void cleanupTestCase()
    {
        // Destroys the window while the application object is still alive.
        m_Window.reset();
    }

    void displayProhibited()
    {
        protect(doc(), VeEncryptProperties::ProhibitDisplay);
        m_Window->resetUi();
        // Everything that needs the drawing on screen is off: zooming, the tools and inserting.
        // The loop passes the text along, so a failure names the action.
        for (const char *text : {"Zoomfaktor ver&größern", "Zoomfaktor ver&kleinern", "Ganze &Seite", "&Originalgröße",
                                 "Seiten&breite", "&Alle Elemente", "&Vorherigen Zoomfaktor", "&Nächster Zoomfaktor",
                                 "&Elemente bearbeiten", "&Knoten bearbeiten", "&Linie zeichnen", "Te&xt schreiben",
                                 "Bild ein&fügen...", "&Attribute zuweisen/auslesen"})
            QVERIFY2(!act(text)->isEnabled(), text);
        QVERIFY(!m_Window->findChild<VeZoomComboBox *>()->isEnabled());
        // The mouse zoom entry stays available even now, unlike the zoom steps above.
        QVERIFY(act("Maus &Zoom")->isEnabled());
        QCOMPARE(act("&Elemente bearbeiten")->statusTip(),
                 QStringLiteral("Die Zeichnung kann nicht angezeigt werden, weil sie verschlüsselt ist!"));

        // A protected drawing can be decrypted, not encrypted again; printing and export ask themselves.
        QVERIFY(!act("Ve&rschlüsseln...")->isEnabled());
        QVERIFY(act("Entschl&üsseln...")->isEnabled());
        QVERIFY(!act("&Eigenschaften von Dokument...")->isEnabled());
        QVERIFY(act("&Drucken...")->isEnabled());
    }

    void editProhibitedTip()
    {
        protect(doc(), VeEncryptProperties::ProhibitEdit);
        m_Window->resetUi();
        // Prohibiting edits alone leaves viewing untouched; only the tip of the tool changes, and
        // it names another reason than for a prohibited display.
        QVERIFY(act("Ganze &Seite")->isEnabled());
        QCOMPARE(act("&Elemente bearbeiten")->statusTip(),
                 QStringLiteral("Die Zeichnung kann nicht bearbeitet werden, weil sie verschlüsselt ist!"));
    }

    void readOnly()
    {
        // A named drawing whose file is not held open.
        doc()->m_FileName = m_Dir.filePath(QStringLiteral("elsewhere.vln"));
        // A file name without an open file makes the document read-only. The unnamed drawing that
        // every test starts with is editable.
        QVERIFY(doc()->isReadOnly());
        m_Window->resetUi();
        QVERIFY(act("Ganze &Seite")->isEnabled());
        QVERIFY(act("Zoomfaktor ver&größern")->isEnabled());
        // Read-only blocks drawing like a prohibited edit does, while zooming stays possible. The
        // tip below gives the write protection as the reason, not the encryption.
        QVERIFY(!act("&Linie zeichnen")->isEnabled());
        QCOMPARE(act("&Elemente bearbeiten")->statusTip(),
                 QStringLiteral("Die Zeichnung kann nicht bearbeitet werden, weil sie schreibgeschützt ist!"));
        QVERIFY(!unitMenu()->isEnabled());
        QCOMPARE(ruler(*m_Window, VeRuler::Corner)->toolTip(), QStringLiteral("Das Dokument ist nicht editierbar."));
        // Back to the unnamed state that the test found.
        doc()->m_FileName.clear();
    }

    void editableDrawing()
    {
        m_Window->updateUi();
        QVERIFY(unitMenu()->isEnabled());
        QCOMPARE(ruler(*m_Window, VeRuler::Corner)->toolTip(),
                 QStringLiteral("Einheit des Lineals per Kontextmenü änderbar."));
        // Only the first 30 characters are compared, which is why the expected text ends in the
        // middle of a word. The rest of the tip changes with the transform settings.
        QCOMPARE(act("&Elemente bearbeiten")->statusTip().left(30), QStringLiteral("Mit gedrückter <b>linker Maust"));
        // The reverse of the protected drawing: exactly one of the two entries is available at a
        // time.
        QVERIFY(act("Ve&rschlüsseln...")->isEnabled());
        QVERIFY(!act("Entschl&üsseln...")->isEnabled());
    }

    void limits_data()
    {
        QTest::addColumn<bool>("layers");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("canAdd");
        QTest::addColumn<bool>("canDelete");
        // The last page cannot be deleted, and likewise the last layer further down. At the
        // maximum it is the other way round: deleting works, adding does not.
        QTest::newRow("one page") << false << 1 << true << false;
        QTest::newRow("two pages") << false << 2 << true << true;
        QTest::newRow("100 pages") << false << Ve::PAGE_MAX << false << true;
        QTest::newRow("one layer") << true << 1 << true << false;
        QTest::newRow("two layers") << true << 2 << true << true;
        QTest::newRow("100 layers") << true << Ve::LAYER_MAX << false << true;
    }

    void limits()
    {
        QFETCH(bool, layers);
        QFETCH(int, count);
        QFETCH(bool, canAdd);
        QFETCH(bool, canDelete);
        // The cast gives both branches a common type; the document converts to the same base on
        // its own. One loop can then fill pages as well as layers.
        VeObjects *objects = layers ? static_cast<VeObjects *>(page()->layers()) : doc();
        // A new drawing has one page with one layer, so a count of 1 adds nothing and a count of 2
        // adds one. The loop ends because each add raises the count.
        while (objects->count() < count)
            objects->add(0);
        m_Window->updateUi();
        const QString kind = layers ? QStringLiteral("Ebene") : QStringLiteral("Seite");
        QCOMPARE(action(*m_Window, QStringLiteral("Neue %1 &hinzufügen").arg(kind))->isEnabled(), canAdd);
        QCOMPARE(action(*m_Window, QStringLiteral("Neue %1 ei&nfügen").arg(kind))->isEnabled(), canAdd);
        QCOMPARE(act(layers ? "Aktuelle Ebene &löschen" : "Seite &löschen")->isEnabled(), canDelete);
        // Changing the order needs at least two entries, the same condition as for deleting, so
        // both share one column.
        QCOMPARE(act(layers ? "Ebenen&reihenfolge ändern..." : "Seiten&reihenfolge ändern...")->isEnabled(), canDelete);
    }

    void deleteByTool_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("tip");
        const QKeySequence del(QKeySequence::Delete);
        QTest::newRow("select") << int(Ve::ToolSelect) << del << QStringLiteral("Ausgewählte Elemente löschen");
        QTest::newRow("line") << int(Ve::ToolLine) << del << QStringLiteral("Ausgewählte Elemente löschen");
        QTest::newRow("nodes") << int(Ve::ToolNode) << del << QStringLiteral("Ausgewählte Knoten löschen");
        // The text tools take the shortcut away from the action. Otherwise the action would catch
        // the Delete key before the text being edited could get it.
        QTest::newRow("edit text") << int(Ve::ToolEditText) << QKeySequence() << QStringLiteral("Ausgewählten Text löschen");
        QTest::newRow("write text") << int(Ve::ToolText) << QKeySequence() << QStringLiteral("Ausgewählten Text löschen");
    }

    void deleteByTool()
    {
        QFETCH(int, tool);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, tip);
        m_Window->updateTool(static_cast<Ve::ToolState>(tool));
        VeAction *remove = act("&Löschen");
        QCOMPARE(remove->shortcut(), shortcut);
        QCOMPARE(remove->statusTip(), tip);
        // The tool stays with the window, which the following tests use as well.
        m_Window->updateTool(Ve::ToolSelect);
    }

    void toolChecksItsAction()
    {
        m_Window->updateTool(Ve::ToolRect);
        QVERIFY(act("Quadrat/&Rechteck zeichnen")->isChecked());
        QVERIFY(!act("&Elemente bearbeiten")->isChecked());
        // The geometry display follows the tool: node geometry for drawing a rectangle, position
        // and size for selecting.
        QCOMPARE(view()->m_GeometryState, int(Ve::GeometryNodes));
        // The tool group's own trigger takes the tool from the action's data.
        act("&Elemente bearbeiten")->trigger();
        QCOMPARE(view()->m_ToolState, int(Ve::ToolSelect));
        QCOMPARE(view()->m_GeometryState, int(Ve::GeometryPosSize));
        QVERIFY(act("&Elemente bearbeiten")->isChecked());
    }

    void undoText()
    {
        VeAction *undo = undoAction(*m_Window);
        m_Window->updateUi();
        // With nothing to undo there is no colon and no step name, and the action is off.
        QCOMPARE(undo->text(), QStringLiteral("&Rückgängig"));
        QCOMPARE(undo->toolTip(), QStringLiteral("Letzte Aktion rückgängig machen"));
        QCOMPARE(undo->statusTip(), QStringLiteral("Letzte Aktion rückgängig machen"));
        QVERIFY(!undo->isEnabled());

        const QString step = QStringLiteral("Einheit der Seite auf Zentimeter umstellen und alles neu berechnen");
        // Guards the test itself: a shorter step name would never reach the shortening that is
        // checked below.
        QVERIFY(step.size() > 40);
        VeUnitPropertiesCommand *command = page()->unitCommand();
        page()->m_Props.unit = Ve::UnitCM;
        command->setText(step);
        view()->pushCommand(command, false);
        m_Window->updateUi();
        const QString full = QStringLiteral("&Rückgängig: ") + step;
        // The limit counts the prefix too. "&Rückgängig: " takes 13 of the 40 characters, so 27 of
        // the step remain and the text reads "&Rückgängig: Einheit der Seite auf Zenti ...". The
        // tips keep the full name and have no "&".
        QCOMPARE(undo->text(), full.left(40) + QStringLiteral(" ..."));
        QCOMPARE(undo->toolTip(), QStringLiteral("Rückgängig: ") + step);
        QCOMPARE(undo->statusTip(), QStringLiteral("Rückgängig: ") + step);
        QVERIFY(undo->isEnabled());
        // The unit entries follow the page.
        QVERIFY(act("Zentimeter (cm)")->isChecked());

        // Exactly 40 characters stay as they are: only a longer text is cut and gets the dots.
        QCOMPARE(VeMainWindow::shortUndoText(QString(40, QLatin1Char('x'))), QString(40, QLatin1Char('x')));

        // A drawing that may not be edited keeps the text but not the action.
        protect(doc(), VeEncryptProperties::ProhibitEdit);
        m_Window->resetUi();
        QCOMPARE(undo->toolTip(), QStringLiteral("Rückgängig: ") + step);
        QVERIFY(!undo->isEnabled());
    }

    void pasteTips_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("clipboardText");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("tip");
        // The clipboard does hold a text here, so the tip shows that the protection is reported
        // before the contents are considered.
        QTest::newRow("protected") << false << int(Ve::ToolSelect) << QStringLiteral("Text") << false
                                   << QStringLiteral("Die Zeichnung ist nicht editierbar!");
        // The same empty clipboard gives two different tips: the text tool misses a text, while
        // the select tool in the next row reports that there is nothing at all.
        QTest::newRow("text tool, no text") << true << int(Ve::ToolText) << QString() << false
                                            << QStringLiteral("Die Zwischenablage enthält keinen Text!");
        QTest::newRow("empty") << true << int(Ve::ToolSelect) << QString() << false
                               << QStringLiteral("Die Zwischenablage ist leer!");
        QTest::newRow("text for the select tool") << true << int(Ve::ToolSelect) << QStringLiteral("Text") << true
                                                  << QStringLiteral("Elemente aus Zwischenablage einfügen");
        QTest::newRow("text for the text tool") << true << int(Ve::ToolText) << QStringLiteral("Text") << true
                                                << QStringLiteral("Elemente aus Zwischenablage einfügen");
    }

    void pasteTips()
    {
        QFETCH(bool, editable);
        QFETCH(int, tool);
        QFETCH(QString, clipboardText);
        QFETCH(bool, enabled);
        QFETCH(QString, tip);
        // An empty column needs no action, because the clipboard was cleared before the test.
        if (!clipboardText.isEmpty())
            QApplication::clipboard()->setText(clipboardText);
        m_Window->updateTool(static_cast<Ve::ToolState>(tool));
        if (!editable) {
            protect(doc(), VeEncryptProperties::ProhibitEdit);
            m_Window->resetUi();
        }
        // The clipboard's notice comes through the event loop.
        QCoreApplication::processEvents();
        VeAction *paste = act("&Einfügen");
        QCOMPARE(paste->isEnabled(), enabled);
        QCOMPARE(paste->statusTip(), tip);
        m_Window->updateTool(Ve::ToolSelect);
    }

    void htmlAlonePastedThroughWindow_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("page of another program") << QStringLiteral("<html><body><p>Pumpe <b>P-101</b></p></body></html>\n")
                                                 << 1 << QString();
        QTest::newRow("fragment") << QStringLiteral("<span>Ventil</span>") << 1 << QString();
        // The title in the head is not content: with an empty body nothing is left to insert.
        QTest::newRow("nothing to show") << QStringLiteral("<html><head><title>Leer</title></head><body></body></html>") << 0
                                         << QStringLiteral("Die Zwischenablage enthält nichts, das sich einfügen lässt.");
    }

    // HTML alone, as browsers and office programs may offer it: Paste takes it as a text, and
    // what gives no text is said in the status bar instead of doing nothing.
    void htmlAlonePastedThroughWindow()
    {
        QFETCH(QString, html);
        QFETCH(int, pasted);
        QFETCH(QString, message);
        // The window must be on screen, both for the mouse events and because the label search
        // further down accepts visible labels only.
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
        auto *data = new QMimeData;
        // HTML is the only format set, with no plain text beside it, so the insert has to work
        // from the HTML itself.
        data->setHtml(html);
        // The clipboard takes ownership of the data, so it is not deleted here.
        QApplication::clipboard()->setMimeData(data);
        VeAction *paste = act("&Einfügen");
        // The clipboard change reaches the action through the event loop, hence the polling
        // instead of a direct check.
        QTRY_VERIFY(paste->isEnabled());
        paste->trigger();
        QCoreApplication::processEvents();
        // Triggering Paste inserts nothing yet. It switches to the paste tool, and the click below
        // sets the place.
        QCOMPARE(view()->m_ToolState, int(Ve::ToolPaste));
        QWidget *viewport = view()->viewport();
        const QPoint at = viewport->rect().center();
        QTest::mouseMove(viewport, at);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        QCOMPARE(page()->topLevelItems(Qt::AscendingOrder).size(), pasted);
        const auto shown = [this](const QString &text) {
            for (const QLabel *label : m_Window->findChildren<QLabel *>()) {
                // Checks the visibility too, so that a hidden label that happens to hold the text
                // does not count as shown to the user.
                if (label->isVisible() && label->text() == text)
                    return true;
            }
            return false;
        };
        // The name of the undo step shows that the HTML came in as a text. In the other case the
        // item count of 0 is not enough: the user has to be told why.
        if (message.isEmpty())
            QCOMPARE(doc()->undoText(), QStringLiteral("Text aus Zwischenablage einfügen"));
        else
            QTRY_VERIFY(shown(message));
        m_Window->hide();
    }

    void pasteFollowsClipboard()
    {
        VeAction *paste = act("&Einfügen");
        m_Window->updateUi();
        QVERIFY(!paste->isEnabled());
        QApplication::clipboard()->setText(QStringLiteral("Pumpe"));
        // No refresh is requested after the change. The clipboard's own notice has to switch the
        // action on.
        QTRY_VERIFY(paste->isEnabled());
    }

    void selectors()
    {
        QPushButton *prev = nullptr;
        for (QPushButton *button : m_Window->findChildren<QPushButton *>()) {
            if (button->toolTip() == QStringLiteral("Vorherige Seite"))
                prev = button;
        }
        QVERIFY(prev);
        QList<QComboBox *> combos;
        for (QComboBox *combo : view()->findChildren<QComboBox *>())
            combos << combo;
        // One selector for the pages and one for the layers. They are told apart by their
        // contents, not by their position in the list.
        QCOMPARE(combos.size(), 2);
        auto layerCombo = [&] {
            for (QComboBox *combo : combos) {
                // Entries begin with a blank before the name. An empty selector is passed over by
                // the count.
                if (combo->count() > 0 && combo->itemText(0) == QLatin1Char(' ') + page()->layers()->at(0)->name())
                    return combo;
            }
            return static_cast<QComboBox *>(nullptr);
        };

        // One page and one layer with their default names: nothing to choose.
        m_Window->updateUi();
        // Asks isHidden rather than isVisible, because this test does not show the window:
        // isVisible would be false for every child, while isHidden reports only what was hidden on
        // purpose.
        QVERIFY(prev->isHidden());
        for (QComboBox *combo : combos)
            QVERIFY(combo->isHidden());

        VeLayer *second = page()->layers()->add(0);
        m_Window->updateUi();
        QComboBox *layers = layerCombo();
        QVERIFY(layers);
        QVERIFY(!layers->isHidden());
        QCOMPARE(layers->count(), 2);
        QCOMPARE(layers->itemText(1), QLatin1Char(' ') + second->name());
        // The second layer brings up the layer selector alone. There is still one page, so the
        // page controls stay away.
        QVERIFY(prev->isHidden());

        // A page with a description shows the selector with the description as tip.
        page()->setDescription(QStringLiteral("Übersicht"));
        m_Window->updateUi();
        m_Window->resetUi();
        QVERIFY(!prev->isHidden());
        // The description makes the page controls appear, but with a single page there is no
        // previous one to go to.
        QVERIFY(!prev->isEnabled());
        // Two selectors exist and the layers' one is known, so the other must be that of the
        // pages.
        QComboBox *pages = combos.first() == layers ? combos.last() : combos.first();
        QCOMPARE(pages->toolTip(), QStringLiteral("Übersicht"));
        QCOMPARE(layers->toolTip(),
                 QStringLiteral("'%1' ist als aktive Ebene ausgewählt.").arg(page()->layers()->current()->name()));
    }

    // Descriptions and names come from the drawing: a tip that shows them is never laid out as
    // HTML, so the pictures they name are never read.
    void selectorTipsArePlain_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("file") << false;
        QTest::newRow("fifo") << true;
    }

    void selectorTipsArePlain()
    {
        QFETCH(bool, fifo);
        LocalFileTrap trap;
        QVERIFY(trap.isValid());
        // The picture points to a file or a fifo that the trap watches. If a tip were laid out as
        // HTML, the picture would be read and the trap would notice.
        const QString html = QStringLiteral("<img src=\"%1\"><b>Kessel</b>").arg(fifo ? trap.fifoPath() : trap.picturePath());
        doc()->add(0);
        page()->setDescription(html);
        VeLayer *second = page()->layers()->add(0);
        second->setDescription(html);
        // The layer selector's tip is about the current layer, so the new layer must be made
        // current for its description to appear there.
        page()->layers()->setCurrent(second);
        m_Window->updateUi();
        m_Window->resetUi();
        QList<QComboBox *> combos = view()->findChildren<QComboBox *>();
        QCOMPARE(combos.size(), 2);
        for (QComboBox *combo : combos) {
            // The expected tip is the escaped form, in which the user sees the tags as characters.
            QCOMPARE(combo->toolTip(), Qt::convertFromPlainText(html, Qt::WhiteSpaceNormal));
            // Comparing the string is not enough, since a picture would be read only when the tip
            // is laid out. So the tip is really shown, and the loop waits until its text is up.
            QToolTip::showText(QPoint(10, 10), combo->toolTip(), combo);
            QTRY_COMPARE(QToolTip::text(), combo->toolTip());
            QToolTip::hideText();
        }
        QVERIFY(!trap.anyOpened());
    }

    void renamedPageAndLayer_data()
    {
        QTest::addColumn<bool>("layer");
        QTest::newRow("page") << false;
        QTest::newRow("layer") << true;
    }

    // A new name from the properties dialog shows in the selector at once, and undo and redo
    // of the rename bring the names back and forth.
    void renamedPageAndLayer()
    {
        QFETCH(bool, layer);
        // Two of each, so that both selectors show.
        doc()->add(0);
        page()->layers()->add(0);
        m_Window->resetUi();
        // The return type is written out because the two return statements, a pointer and nullptr,
        // would not give the lambda one type.
        auto selector = [this, layer]() -> QComboBox * {
            const QString first = QLatin1Char(' ')
                + (layer ? page()->layers()->at(1)->name() : doc()->at(0)->name());
            for (QComboBox *combo : view()->findChildren<QComboBox *>()) {
                // Accepts the name in either row, so the search does not depend on the order in
                // which the selector lists its entries.
                if (combo->count() == 2 && (combo->itemText(0) == first || combo->itemText(1) == first))
                    return combo;
            }
            return nullptr;
        };
        QComboBox *combo = selector();
        QVERIFY(combo);
        const int row = layer ? page()->layers()->currentIndex() : 0;
        // Kept with its leading blank, so that undo can be compared with the entry exactly as it
        // was.
        const QString before = combo->itemText(row);

        const char *field = layer ? "nameEdit" : "pageNameEdit";
        // Has to be queued before the dialog opens. The properties call returns only once the
        // dialog is closed, so the timer fires inside the dialog's own event loop, fills in the
        // name and accepts.
        QTimer::singleShot(0, qApp, [field] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Setting the text is enough here: the rename is taken over on accept.
            if (auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(field)))
                edit->setText(QStringLiteral("Kühlkreislauf"));
            dialog->accept();
        });
        if (layer)
            m_Window->layerProperties();
        else
            m_Window->pageProperties(Ve::AreaOutside);
        // Checked without a refresh or processed events in between: the new name has to be there
        // as soon as the call returns.
        QCOMPARE(combo->itemText(row), QStringLiteral(" Kühlkreislauf"));
        QCOMPARE(combo->toolTip(), layer ? QStringLiteral("'Kühlkreislauf' ist als aktive Ebene ausgewählt.")
                                         : QStringLiteral("'Kühlkreislauf' ist als aktive Seite ausgewählt."));

        m_Window->editUndo();
        QCoreApplication::processEvents();
        QCOMPARE(combo->itemText(row), before);
        m_Window->editRedo();
        QCoreApplication::processEvents();
        QCOMPARE(combo->itemText(row), QStringLiteral(" Kühlkreislauf"));
        // Renaming, undo and redo change the entry in place; none of them may add or drop a row.
        QCOMPARE(combo->count(), 2);
    }

    void protectedSelectors()
    {
        doc()->add(0);
        page()->layers()->add(0);
        protect(doc(), VeEncryptProperties::ProhibitEdit);
        m_Window->resetUi();
        // Pages can still be browsed; the layers' switches stay as they are.
        for (QComboBox *combo : view()->findChildren<QComboBox *>()) {
            QVERIFY(!combo->isHidden());
            // The page selector is recognised by the first page's name. It alone stays enabled, so
            // the comparison expects true for it and false for the layers.
            const bool pages = combo->itemText(0) == QLatin1Char(' ') + doc()->at(0)->name();
            QCOMPARE(combo->isEnabled(), pages);
        }
        for (QPushButton *button : view()->findChildren<QPushButton *>())
            QVERIFY(!button->isHidden());
        QVERIFY(!act("&Einfügen")->isEnabled());
        QCOMPARE(act("&Einfügen")->statusTip(), QStringLiteral("Die Zeichnung ist nicht editierbar!"));
    }

    void joinTwoOpenEnds()
    {
        // The two polylines have one end node selected each: node 0 is the start of the first,
        // node 2 the end of the second.
        VeItemPolygon *first = polyline(page(), QPointF(100, 100), {0});
        VeItemPolygon *second = polyline(page(), QPointF(300, 100), {2});
        m_Window->updateTool(Ve::ToolNode);
        select({first});
        // Points into the view's own array, so the later checks see the new counts after each
        // selection without fetching them again.
        const int *stats = view()->m_NodeStats;
        // One open end has no partner to be joined with.
        QVERIFY(!VeMainWindow::nodeActionAllowed(VeMainWindow::NodeJoin, stats));

        select({first, second});
        // Entry 5 counts the selected open ends, one from each polyline.
        QCOMPARE(stats[5], 2);
        QVERIFY(VeMainWindow::nodeActionAllowed(VeMainWindow::NodeJoin, stats));
        QVERIFY(VeMainWindow::nodeActionAllowed(VeMainWindow::NodeJoinLine, stats));
        QVERIFY(!VeMainWindow::nodeActionAllowed(VeMainWindow::NodeMerge, stats));
        QVERIFY(VeMainWindow::nodeActionAllowed(VeMainWindow::NodeConvertToPath, stats) == (stats[9] > 0));
        // Where the window carries the node actions, "Verbinden" follows the rule.
        if (VeAction *join = act("Verbinden"))
            QVERIFY(join->isEnabled());
        // The node tool deletes the selected nodes.
        QVERIFY(act("&Löschen")->isEnabled());
        m_Window->updateTool(Ve::ToolSelect);
    }

    void nodeRules_data()
    {
        QTest::addColumn<QVector<int>>("stats");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("allowed");
        const QVector<int> none(10, 0);
        // Returns a copy of the ten zeros with one entry set, so each row shows the effect of a
        // single count.
        auto with = [&](int index, int value) {
            QVector<int> s = none;
            s[index] = value;
            return s;
        };
        // Joining needs two open ends; a count of 1 in entry 5 is refused.
        QTest::newRow("one open end") << with(5, 1) << int(VeMainWindow::NodeJoin) << false;
        // A node counted in entry 0 does not allow deleting by itself. The next row has the same
        // count in entry 1, and there it does.
        QTest::newRow("rectangle corner only") << with(0, 1) << int(VeMainWindow::NodeDelete) << false;
        QTest::newRow("deletable node") << with(1, 1) << int(VeMainWindow::NodeDelete) << true;
        QTest::newRow("curve segment adds") << with(3, 1) << int(VeMainWindow::NodeAdd) << true;
        QTest::newRow("curve segment to line") << with(3, 1) << int(VeMainWindow::NodeToLine) << true;
        // A segment that is a line already has nothing to convert, while the curve segment in
        // entry 3 can become one.
        QTest::newRow("line segment to line") << with(2, 1) << int(VeMainWindow::NodeToLine) << false;
        QTest::newRow("two contours resolve") << with(8, 1) << int(VeMainWindow::NodeResolve) << true;
        QTest::newRow("two contours merge") << with(8, 1) << int(VeMainWindow::NodeMerge) << false;
        // Entry 8 alone allows resolving but not merging. With entry 7 set as well it is the
        // reverse: merging is allowed and resolving refused.
        QVector<int> both = with(8, 1);
        both[7] = 1;
        QTest::newRow("two polygons merge") << both << int(VeMainWindow::NodeMerge) << true;
        QTest::newRow("two polygons resolve") << both << int(VeMainWindow::NodeResolve) << false;
    }

    void nodeRules()
    {
        QFETCH(QVector<int>, stats);
        // Hides the lookup function of the same name inside this method, which needs no action of
        // the window: the rule is a static function of the counts.
        QFETCH(int, action);
        QFETCH(bool, allowed);
        QCOMPARE(VeMainWindow::nodeActionAllowed(static_cast<VeMainWindow::NodeAction>(action), stats.constData()),
                 allowed);
    }

    void protectedPageAreaAndDensity()
    {
        // Collected once and checked before and after the protection. Two actions share the text
        // for the page properties, so the second is fetched with index 1.
        const QList<VeAction *> guarded = {
            act("&Basisgitter"), act("&Halbes Basisgitter"), act("&Viertel Basisgitter"),
            act("&Eigenschaften von Seite..."), act("&Eigenschaften von Seite...", 1),
            act("&Eigenschaften von Kopfzeile..."), act("&Eigenschaften von Fußzeile..."),
            act("&Eigenschaften von Seitenrahmen...")};
        m_Window->updateUi();
        for (VeAction *a : guarded) {
            // The lookup gives null for an unknown text, and the next line would then read through
            // it.
            QVERIFY(a);
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        }
        QVERIFY(act("&Basisgitter")->isChecked());

        protect(doc(), VeEncryptProperties::ProhibitEdit);
        m_Window->resetUi();
        for (VeAction *a : guarded)
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    }

    void selectionActions()
    {
        VeItem *a = polyline(page(), QPointF(100, 100), {});
        VeItem *b = polyline(page(), QPointF(300, 100), {});
        m_Window->updateUi();
        // Both items are in the scene but neither is selected.
        QVERIFY(!act("Auss&chneiden")->isEnabled());
        QVERIFY(act("&Alles auswählen")->isEnabled());
        QVERIFY(!act("Auswahl a&ufheben")->isEnabled());

        select({a});
        QVERIFY(act("Auswahl a&ufheben")->isEnabled());
        QVERIFY(act("&Eigenschaften von Element...")->isEnabled());
        // Swapping the order takes two items and the element properties take exactly one, so the
        // two actions change places when the second item joins.
        QVERIFY(!act("Reihen&folge tauschen")->isEnabled());
        QVERIFY(!act("Gruppe &öffnen")->isEnabled());

        select({a, b});
        QVERIFY(!act("&Eigenschaften von Element...")->isEnabled());
        QVERIFY(act("Reihen&folge tauschen")->isEnabled());
        // The status bar names the selection.
        QLabel *info = nullptr;
        for (QLabel *label : m_Window->findChildren<QLabel *>()) {
            // The label is found by what it says, the view's own description of the selection, and
            // is kept to check later that it disappears.
            if (label->text() == view()->selectionType())
                info = label;
        }
        QVERIFY(info);
        QVERIFY(!info->isHidden());

        view()->clearSelection(true);
        // The cleared selection is reported through the event loop as well.
        QCoreApplication::processEvents();
        QVERIFY(!act("Auswahl a&ufheben")->isEnabled());
        QVERIFY(!act("Reihen&folge tauschen")->isEnabled());
        QVERIFY(info->isHidden());

        // In a protected drawing nothing counts as selected, not even for select all.
        protect(doc(), VeEncryptProperties::ProhibitEdit);
        m_Window->resetUi();
        QVERIFY(!act("&Alles auswählen")->isEnabled());
    }

    void waitsForTheStart()
    {
        m_Window->updateUi();
        QVERIFY(act("Ganze &Seite")->isEnabled());
        veApp->setStarted(false);
        protect(doc(), VeEncryptProperties::ProhibitDisplay);
        m_Window->updateUi();
        m_Window->updateSelection();
        // The display is prohibited by now, but neither call changed the action, because the
        // application counts as not started.
        QVERIFY(act("Ganze &Seite")->isEnabled());
        veApp->setStarted(true);
        // The skipped refresh is not made up by itself: after the start another call brings the
        // actions in line with the document.
        m_Window->updateUi();
        QVERIFY(!act("Ganze &Seite")->isEnabled());
    }

    void viewNoticesAreQueued()
    {
        VeItem *item = polyline(page(), QPointF(100, 100), {});
        m_Window->updateUi();
        item->setSelected(true);
        // The same steps as in select, but without processing events, so the moment before
        // delivery can be observed.
        view()->updateSelection(Ve::SelectionMembership, false);
        // Delivered from the event loop, after the view's own work.
        QVERIFY(!act("Auswahl a&ufheben")->isEnabled());
        QCoreApplication::processEvents();
        QVERIFY(act("Auswahl a&ufheben")->isEnabled());
    }

    void transformTips_data()
    {
        QTest::addColumn<int>("states");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("default") << 25 << QStringLiteral("Elemente verschieben, skalieren");
        // The flags are added to the default by OR, so the base wording stays and each flag
        // appends its own word, rotating before shearing.
        QTest::newRow("rotate") << (25 | Ve::TransformRotate) << QStringLiteral("Elemente verschieben, skalieren, rotieren");
        QTest::newRow("shear") << (25 | Ve::TransformShear) << QStringLiteral("Elemente verschieben, skalieren, scheren");
        QTest::newRow("both") << (25 | Ve::TransformRotate | Ve::TransformShear)
                              << QStringLiteral("Elemente verschieben, skalieren, rotieren, scheren");
    }

    void transformTips()
    {
        QFETCH(int, states);
        QFETCH(QString, toolTip);
        // The states are not part of the window or the drawing, so a new drawing does not reset
        // them. The value is kept and put back at the end.
        const int saved = Ve::transformStates;
        Ve::transformStates = states;
        m_Window->updateUi();
        VeAction *select = act("&Elemente bearbeiten");
        QCOMPARE(select->toolTip(), toolTip);
        QVERIFY(select->statusTip().endsWith(QStringLiteral("beim Skalieren ändern. ")));
        // The masked value is a bit, not 0 or 1, so it is turned into a bool before the
        // comparison.
        QCOMPARE(act("&Rotieren")->isChecked(), bool(states & Ve::TransformRotate));
        QCOMPARE(act("&Scheren")->isChecked(), bool(states & Ve::TransformShear));
        QVERIFY(act("&Transformiert")->isChecked());
        Ve::transformStates = saved;
    }

    void guideLines()
    {
        VeAction *add = act("&Neu...");
        // The first action with this text deletes the selection; the second one, index 1, belongs
        // to the guide lines.
        VeAction *remove = act("&Löschen", 1);
        VeAction *all = act("Alle &löschen");
        VeAction *show = act("&Anzeigen");
        m_Window->updateUi();
        QVERIFY(show->isChecked());
        QVERIFY(add->isEnabled());
        // Without a line there is nothing to delete, but a new one can be added.
        QVERIFY(!remove->isEnabled() && !all->isEnabled());

        page()->guideLines()->add(0);
        m_Window->updateUi();
        QVERIFY(remove->isEnabled() && all->isEnabled());

        page()->guideLines()->m_Visible = false;
        m_Window->updateUi();
        QVERIFY(!show->isChecked());
        // The line from above still exists. Hiding the guide lines alone switches off adding and
        // deleting.
        QVERIFY(!add->isEnabled() && !remove->isEnabled() && !all->isEnabled());
    }

    void snapTargetsKeepTheirBits()
    {
        VeAction *grid = act("An &Gitter einrasten");
        VeAction *node = act("An &Knoten einrasten");
        m_Window->updateUi();
        QVERIFY(grid->isEnabled() && grid->isChecked());
        QVERIFY(!node->isChecked());
        page()->m_Props.snap.snapEnabled = false;
        m_Window->updateUi();
        QVERIFY(!act("&Einrasten ein-/ausschalten")->isChecked());
        // Switching snapping off disables the single targets but keeps their check marks, so the
        // earlier choice is back when snapping is switched on again.
        QVERIFY(!grid->isEnabled() && grid->isChecked());
        QVERIFY(!node->isEnabled() && !node->isChecked());
    }

    void unitCommand()
    {
        VeAction *cm = act("Zentimeter (cm)");
        VeAction *undo = undoAction(*m_Window);
        m_Window->updateUi();
        QVERIFY(act("Millimeter (mm)")->isChecked());
        QVERIFY(!undo->isEnabled());

        cm->trigger();
        QCOMPARE(page()->unit(), Ve::UnitCM);
        QVERIFY(doc()->m_Modified);
        // No refresh is requested after the trigger: the unit change has to update the undo action
        // by itself.
        QVERIFY(undo->isEnabled());
        const QString text = undo->toolTip();

        // The unit the page has already: no further step.
        cm->trigger();
        QCOMPARE(undo->toolTip(), text);
        // One undo must lead straight back to millimetres. If the second trigger had added a step,
        // this would only take that one back.
        doc()->undoCommand();
        QCOMPARE(page()->unit(), Ve::UnitMM);
    }

    void toolbarEntryFollowsVisibility()
    {
        // A toolbar in a hidden window is never visible, so the comparison with the menu entry
        // needs the window on screen.
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
        QToolBar *zoom = nullptr;
        for (QToolBar *bar : m_Window->findChildren<QToolBar *>()) {
            if (bar->objectName() == QStringLiteral("Zoom"))
                zoom = bar;
        }
        QVERIFY(zoom);
        VeAction *entry = nullptr;
        for (VeAction *a : m_Window->findChildren<VeAction *>()) {
            // The entry carries the toolbar's title as its text. Requiring a checkable action
            // leaves out others with the same text.
            if (a->isCheckable() && a->text() == zoom->windowTitle())
                entry = a;
        }
        QVERIFY(entry);
        m_Window->updateUi();
        QCOMPARE(entry->isChecked(), zoom->isVisible());
        // Turned to the opposite of its present state, whatever that is. The entry has to follow
        // without a refresh.
        zoom->setVisible(!zoom->isVisible());
        QCOMPARE(entry->isChecked(), zoom->isVisible());
        // Leaves the toolbar shown, since the window is used by the next tests.
        zoom->setVisible(true);
        m_Window->hide();
    }

    void modifiedMark()
    {
        // Sets the flag directly, without a command, so only the refresh can carry it over to the
        // window.
        doc()->m_Modified = true;
        m_Window->updateUi();
        QVERIFY(m_Window->isWindowModified());
        doc()->m_Modified = false;
        m_Window->updateUi();
        QVERIFY(!m_Window->isWindowModified());
    }
};

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin while it is
    // constructed. The tests then run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    VeApplication app(argc, argv);
    // Declared after the application and so destroyed before it, together with a window it may
    // still own.
    TestRefresh test;
    // The number of failed tests becomes the exit code, so 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_refresh.moc"
