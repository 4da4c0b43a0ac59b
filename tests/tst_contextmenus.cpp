/*
 * Opens the main window's context menus one by one and compares what they offer with literal
 * German texts. Each test first puts the window into a state, then lets captureMenu open the menu
 * and hand back its entries with their texts, tips, enabled states and sub-entries. Where values
 * are not enough, a callback gets the live QMenu, to compare action pointers, trigger an entry or
 * press a key. The order matters throughout: selection, read-only state and enabled flags must be
 * set before the menu is opened. Tests with a _data twin run once for each of its rows.
 */
#include "MessageBoxResponder.h"
#include "WindowProbes.h"
#include "app/VeApplication.h"
#include "controls/VeAction.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VeGuideLine.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QtTest>

#include <memory>

using namespace WindowProbes;

namespace {

// Texts are compared with their "&" mnemonics, so moving a shortcut letter in the window also
// changes what these tests expect. "---" is how a separator appears in the lists that texts()
// returns.
const QString UNDO = QStringLiteral("&Rückgängig");
const QString REDO = QStringLiteral("&Wiederherstellen");
const QString PASTE = QStringLiteral("&Einfügen");
const QString SEPARATOR = QStringLiteral("---");

// Looks only at the top level, not into sub-entries, and returns the first match or null. The
// pointer leads into the list passed in, so that list must be kept in a variable for as long as
// the result is used.
const MenuEntry *entryWithText(const QList<MenuEntry> &entries, const QString &text)
{
    for (const MenuEntry &entry : entries) {
        if (entry.text == text)
            return &entry;
    }
    return nullptr;
}

} // namespace

// The context menus that the window builds from its actions.
class TestContextMenus : public WindowTestCase
{
    Q_OBJECT

private:

    // A drawing whose file could not be held open: it may be looked at, not changed.
    void makeReadOnly()
    {
        // Writing the name alone is enough for isReadOnly() to turn true; no open is attempted
        // here. The view is told afterwards through updateEditable(), because the field is set
        // directly.
        document()->m_FileName = path(QStringLiteral("readonly.vln"));
        QVERIFY(document()->isReadOnly());
        view()->updateEditable();
    }

    QMenu *unitMenu() const
    {
        // Searched by title among all descendants of the window, and null if none matches, which
        // the caller has to check before using the menu.
        for (QMenu *menu : m_Window->findChildren<QMenu *>()) {
            if (menu->title() == QLatin1String("&Einheit"))
                return menu;
        }
        return nullptr;
    }

private slots:
    void guideLineMenuByOrientation_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QStringList>("align");
        const QStringList vertical = {QStringLiteral("&Links von Hilfslinie"), QStringLiteral("&Zentriert an Hilfslinie"),
                                      QStringLiteral("&Rechts von Hilfslinie")};
        const QStringList horizontal = {QStringLiteral("&Oben an Hilfsline"), QStringLiteral("&Mittig an Hilfslinie"),
                                        QStringLiteral("&Unten an Hilfslinie")};
        QTest::newRow("vertical") << 0.0 << vertical;
        QTest::newRow("horizontal") << 90.0 << horizontal;
        // An oblique line offers both sets: six entries, the three of the vertical line first. The
        // order counts, since the lists are compared element by element.
        QTest::newRow("oblique") << 45.0 << vertical + horizontal;
    }

    void guideLineMenuByOrientation()
    {
        QFETCH(double, angle);
        QFETCH(QStringList, align);
        // Creating the line also leaves it selected, as the next check confirms. The menu needs
        // that selection, see guideLineMenuNeedsASelectedLine().
        QVERIFY(view()->createGuideLine(QPointF(200, 300), angle));
        QVERIFY(view()->guideLineSelection());

        bool opened = false;
        const QList<MenuEntry> entries = captureMenu([this] { m_Window->showContextGuideLineMenu(); }, &opened);

        QVERIFY(opened);
        QCOMPARE(texts(entries), (QStringList{QStringLiteral("&Neu..."), QStringLiteral("&Löschen"), SEPARATOR,
                                              QStringLiteral("&Eigenschaften..."), SEPARATOR,
                                              QStringLiteral("A&usrichten")}));
        // QCOMPARE leaves the test on a mismatch, so from here on the list is known to have six
        // entries and last() is the alignment submenu.
        QCOMPARE(entries.last().statusTip, QStringLiteral("Ausgewählte Elemente an Hilfslinie ausrichten"));
        QCOMPARE(texts(entries.last().subEntries), align);
        // The line is let go once the menu is done.
        QVERIFY(!view()->guideLineSelection());
    }

    void guideLineMenuNeedsASelectedLine()
    {
        // Starts as true, the opposite of the expected result, so the check passes only if
        // captureMenu really reports that no menu came up.
        bool opened = true;
        captureMenu([this] { m_Window->showContextGuideLineMenu(); }, &opened);
        QVERIFY(!opened);
    }

    // The guide-line button's drop-down holds the two actions themselves.
    void guideLineButtonMenu()
    {
        VeAction *add = findAction(*m_Window, QStringLiteral("&Neu..."));
        VeAction *deleteAll = findAction(*m_Window, QStringLiteral("Alle &löschen"));
        QVERIFY(add && deleteAll);
        bool opened = false;
        // The pointers are collected while the menu is open and compared by address afterwards.
        // Copies with the same texts would therefore fail.
        QList<QAction *> actions;
        captureMenu([this] { m_Window->guideLineMenu(); }, &opened, [&](QMenu &menu) { actions = menu.actions(); });
        QVERIFY(opened);
        QCOMPARE(actions, (QList<QAction *>{add, deleteAll}));
    }

    void rulerCornerMenu_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("editable") << false;
        QTest::newRow("read-only") << true;
    }

    void rulerCornerMenu()
    {
        QFETCH(bool, readOnly);
        if (readOnly)
            makeReadOnly();
        QMenu *units = unitMenu();
        QVERIFY(units);

        bool opened = false;
        // Stays false unless the callback runs. In the read-only row no menu is expected, so both
        // results must equal !readOnly, that is false; in the editable row both must be true.
        bool sameActions = false;
        captureMenu([this] { m_Window->showContextRulerCornerMenu(); }, &opened,
                    [&](QMenu &menu) { sameActions = menu.actions() == units->actions(); });

        QCOMPARE(opened, !readOnly);
        // The unit actions themselves: the menu shows and sets the View menu's check marks.
        QCOMPARE(sameActions, !readOnly);
    }

    void pageAreaMenu_data()
    {
        // The area travels as a plain int, which test data can hold without registering the enum,
        // and is cast back where the menu is opened. In these rows "enabled" is the opposite of
        // "readOnly".
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("properties");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("header") << int(Ve::AreaHeader) << false << QStringLiteral("&Eigenschaften von Kopfzeile...") << true;
        QTest::newRow("header, read-only") << int(Ve::AreaHeader) << true
                                           << QStringLiteral("&Eigenschaften von Kopfzeile...") << false;
        QTest::newRow("footer") << int(Ve::AreaFooter) << false << QStringLiteral("&Eigenschaften von Fußzeile...") << true;
        QTest::newRow("frame, read-only") << int(Ve::AreaFrame) << true
                                          << QStringLiteral("&Eigenschaften von Seitenrahmen...") << false;
        QTest::newRow("paper") << int(Ve::AreaPage) << false << QStringLiteral("&Eigenschaften von Seite...") << true;
        QTest::newRow("paper, read-only") << int(Ve::AreaPage) << true << QStringLiteral("&Eigenschaften von Seite...")
                                          << false;
    }

    void pageAreaMenu()
    {
        QFETCH(int, area);
        QFETCH(bool, readOnly);
        QFETCH(QString, properties);
        QFETCH(bool, enabled);
        if (readOnly)
            makeReadOnly();

        const QList<MenuEntry> entries =
            captureMenu([&] { m_Window->showContextDefaultMenu(static_cast<Ve::PageArea>(area)); });

        // Only the last entry depends on the area. For "frame, read-only" the list ends with the
        // entry for the Seitenrahmen, and that entry must be disabled.
        QCOMPARE(texts(entries), (QStringList{UNDO, REDO, SEPARATOR, PASTE, SEPARATOR, properties}));
        QCOMPARE(entries.last().enabled, enabled);
    }

    // Outside the page, and on its logo, the entry is the page's own, in the state of the refresh.
    void pageAreaMenuOfTheWholePage_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("requested");
        QTest::newRow("outside, enabled") << int(Ve::AreaOutside) << true;
        QTest::newRow("logo, disabled") << int(Ve::AreaLogo) << false;
    }

    void pageAreaMenuOfTheWholePage()
    {
        QFETCH(int, area);
        QFETCH(bool, requested);
        // The page's action is made before the paper's, which carries the same text.
        VeAction *pageProperties = findAction(*m_Window, QStringLiteral("&Eigenschaften von Seite..."));
        QVERIFY(pageProperties);
        // The refresh still pending from the set-up would set the states again.
        QCoreApplication::processEvents();
        pageProperties->setEnabled(requested);

        const QList<MenuEntry> entries =
            captureMenu([&] { m_Window->showContextDefaultMenu(static_cast<Ve::PageArea>(area)); });

        QCOMPARE(entries.last().text, QStringLiteral("&Eigenschaften von Seite..."));
        QCOMPARE(entries.last().enabled, requested);
        // Checks the action besides its menu entry: showing the menu must not have altered the
        // state that was asked for.
        QCOMPARE(pageProperties->isSetEnabled(), requested);
    }

    // A proxy shows the state the program asked for, not what the toolkit makes of it.
    void itemMenuShowsRequestedStates()
    {
        const QString create = QStringLiteral("&Gruppe erzeugen");
        const QString destroy = QStringLiteral("Gruppen &auflösen");
        const QString open = QStringLiteral("Gruppe &öffnen");
        const QString close = QStringLiteral("Gruppe s&chließen");
        QCoreApplication::processEvents();
        // The four states alternate as off, on, on, off, so a submenu that gave all its entries
        // one common state would fail.
        findAction(*m_Window, create)->setEnabled(false);
        findAction(*m_Window, destroy)->setEnabled(true);
        findAction(*m_Window, open)->setEnabled(true);
        findAction(*m_Window, close)->setEnabled(false);

        const QList<MenuEntry> entries = captureMenu([this] { m_Window->showContextItemMenu(); });

        const QStringList shown = texts(entries);
        // The list is checked from both ends: indexes 0 to 6, then 7 to 9, then the last two.
        // Entries between index 9 and the final separator are left open. On a list that is too
        // short mid() returns fewer elements, so the comparison fails instead of reading past the
        // end.
        QCOMPARE(shown.mid(0, 7), (QStringList{QStringLiteral("Auss&chneiden"), QStringLiteral("&Kopieren"), PASTE,
                                               QStringLiteral("&Löschen"), SEPARATOR, QStringLiteral("&Duplizieren"),
                                               SEPARATOR}));
        QCOMPARE(shown.mid(7, 3), (QStringList{QStringLiteral("&Gruppe"), QStringLiteral("&Anordnen"),
                                               QStringLiteral("A&usrichten")}));
        QCOMPARE(shown.last(), QStringLiteral("&Eigenschaften von Element..."));
        QCOMPARE(shown.at(shown.size() - 2), SEPARATOR);

        // Cannot be null here, because the comparison of indexes 7 to 9 has already found this
        // text at the top level.
        const MenuEntry *group = entryWithText(entries, QStringLiteral("&Gruppe"));
        QCOMPARE(group->statusTip, QStringLiteral("Ausgewählte Elemente gruppieren"));
        QCOMPARE(texts(group->subEntries), (QStringList{create, destroy, open, close}));
        QCOMPARE(group->subEntries.at(0).enabled, false);
        QCOMPARE(group->subEntries.at(1).enabled, true);
        QCOMPARE(group->subEntries.at(2).enabled, true);
        QCOMPARE(group->subEntries.at(3).enabled, false);
    }

    void selectorMenus_data()
    {
        // The test triggers the entry at index 2, so each row must keep its delete command in
        // third place.
        QTest::addColumn<bool>("pages");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("pages") << true
                               << QStringList{QStringLiteral("Neue Seite &hinzufügen"),
                                              QStringLiteral("Neue Seite ei&nfügen"), QStringLiteral("Seite &löschen"),
                                              QStringLiteral("Seiten&reihenfolge ändern..."), SEPARATOR,
                                              QStringLiteral("&Eigenschaften von Seite...")};
        QTest::newRow("layers") << false
                                << QStringList{QStringLiteral("Neue Ebene &hinzufügen"),
                                               QStringLiteral("Neue Ebene ei&nfügen"),
                                               QStringLiteral("Aktuelle Ebene &löschen"), SEPARATOR,
                                               QStringLiteral("Ebenen&reihenfolge ändern..."),
                                               QStringLiteral("Auswahl auf andere Ebene &verschieben..."), SEPARATOR,
                                               QStringLiteral("&Eigenschaften von Ebene...")};
    }

    // Choosing an entry runs the window's command as the menu bar would.
    void selectorMenus()
    {
        QFETCH(bool, pages);
        QFETCH(QStringList, entries);
        // A second page and a second layer give the delete commands something to remove in either
        // row.
        document()->add(0);
        view()->page()->layers()->add(0);
        VeAction *remove = findAction(*m_Window, entries.at(2));
        remove->setEnabled(true);

        // Must exist before the menu opens: the callback triggers the delete command while
        // captureMenu is still running, and the question comes up then.
        MessageBoxResponder boxes({QMessageBox::No});
        const QList<MenuEntry> shown = captureMenu(
            [&] { pages ? m_Window->showContextPageMenu() : m_Window->showContextLayerMenu(); }, nullptr,
            [&](QMenu &menu) { menu.actions().at(2)->trigger(); });

        QCOMPARE(texts(shown), entries);
        // Exactly one question is expected, which also makes first() valid in the next check. Its
        // ending is the same for pages and layers.
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY(boxes.boxes().first().text.endsWith(QStringLiteral("mit allen Elementen löschen?")));
        // The answer was No, so both pages and both layers must still be there, whichever menu was
        // used.
        QCOMPARE(document()->count(), 2);
        QCOMPARE(view()->page()->layers()->count(), 2);
    }

    // While a menu is open the selection's label gives way to the tips of its entries.
    void statusBarWhileAMenuIsOpen()
    {
        QWidget *separator = m_Window->statusBar()->findChild<QWidget *>(QStringLiteral("Sep"));
        QVERIFY(separator);
        // This is the first entry of the page menu. It has to be enabled for the Down key to land
        // on it and bring up its tip.
        findAction(*m_Window, QStringLiteral("Neue Seite &hinzufügen"))->setEnabled(true);
        bool separatorHidden = false;
        QString message;
        captureMenu([this] { m_Window->showContextPageMenu(); }, nullptr, [&](QMenu &menu) {
            // Read inside the callback, since the state lasts only while the menu is open, and
            // checked later, because a QVERIFY in here would leave only the lambda. isHidden()
            // asks whether the widget itself was hidden, regardless of its parents.
            separatorHidden = separator->isHidden();
            // The first enabled entry becomes the highlighted one.
            QTest::keyClick(&menu, Qt::Key_Down);
            // The last non-empty label wins, so a selection text still standing in a later label
            // would replace the tip and fail the comparison.
            for (const QLabel *label : m_Window->statusBar()->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    message = label->text();
            }
        });
        QVERIFY(separatorHidden);
        QCOMPARE(message, QStringLiteral("Neue Seite an aktuelles Dokument hinzufügen"));
    }
};

int main(int argc, char **argv)
{
    // The application object comes first because widgets need it, and being declared first it is
    // also destroyed last. The result of qExec is the exit code, 0 when every test passed.
    VeApplication app(argc, argv);
    TestContextMenus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contextmenus.moc"
