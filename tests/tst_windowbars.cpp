/*
 * Each test builds a fresh main window through makeWindow(), finds toolbars by object name and
 * actions by their German menu text, then drives them and compares the result with what the
 * widgets and the Ve:: preference globals report. Those globals outlive a window, so init() and
 * cleanup() bracket every test to keep one from colouring the next. Toolbar contents are checked
 * against a data table whose row names double as object names. Several tests first bring an
 * action's check mark into a known state, because triggering a checkable action flips it and the
 * command follows the new state.
 */
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "controls/VeToolBar.h"
#include "controls/VeZoomComboBox.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "views/VeRuler.h"
#include "widgets/TaStatusBar.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QToolButton>
#include <QtTest>

#include <memory>

// addColumn and QFETCH carry values through Qt's metatype system, so the area type must be
// declared before the data table uses it.
Q_DECLARE_METATYPE(Qt::ToolBarArea)
Q_DECLARE_METATYPE(Qt::ToolBarAreas)

using WindowFixture::findAction;
using WindowFixture::makeWindow;

namespace {

// Searches all descendants by object name, which is the English key and not the translated window
// title. The result is null when nothing matches; toolBars() checks for that before it goes on.
VeToolBar *toolBar(const QObject &window, const char *name)
{
    return window.findChild<VeToolBar *>(QLatin1String(name));
}

// A toolbar's entries in order: action texts, "-" for a separator, "[zoom]" for the zoom picker.
// The spacers around separators are left out.
QStringList entries(const VeToolBar *bar)
{
    QStringList texts;
    for (QAction *action : bar->actions()) {
        // The order of the tests matters: a separator is recognised first, then the zoom picker by
        // its widget, and last anything with a text. An action that passes none of them, such as a
        // spacer, adds nothing.
        if (action->isSeparator())
            texts << QStringLiteral("-");
        else if (qobject_cast<VeZoomComboBox *>(bar->widgetForAction(action)))
            texts << QStringLiteral("[zoom]");
        else if (!action->text().isEmpty())
            texts << action->text();
    }
    return texts;
}

// Builds the list that entries() is compared with, so "-" and "[zoom]" must be spelled the same
// way in both. "&Umrissmodus|-|&Anzeigen" would give three entries. The bytes are read as UTF-8
// because of the umlauts.
QStringList split(const char *list)
{
    return QString::fromUtf8(list).split(QLatin1Char('|'));
}

// Object names, used as keys for toolBar(). A toolbar added here is also covered by the visibility
// and icon tests.
const char *const PLAIN_TOOLBARS[] = {"File", "Edit", "Undo", "Zoom", "Group", "Arrange",
                                      "Align", "Snap", "Grid", "Tools", "Extra"};
// Must agree with the rows that toolBars_data() places in the left area, since iconSizeAndText()
// expects no text under the icons of these.
const char *const LEFT_TOOLBARS[] = {"Snap", "Grid", "Tools", "Extra"};

bool isLeft(const VeToolBar *bar)
{
    return std::any_of(std::begin(LEFT_TOOLBARS), std::end(LEFT_TOOLBARS),
                       [bar](const char *name) { return bar->objectName() == QLatin1String(name); });
}

// Takes the first real tool button as the sample for the whole toolbar, passing over separators
// and embedded widgets such as the zoom picker. Without any button it returns the follow style,
// which none of the comparisons here expects, so an empty toolbar fails instead of slipping
// through.
Qt::ToolButtonStyle buttonStyle(const VeToolBar *bar)
{
    for (QAction *action : bar->actions()) {
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            return button->toolButtonStyle();
    }
    return Qt::ToolButtonFollowStyle;
}

} // namespace

// The eleven plain toolbars, their View-menu toggles and the view preference toggles.
class TestWindowBars : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is removed with it, so it outlasts every window the
    // tests make.
    QTemporaryDir m_Dir;
    // Values of the three icon preferences as they were before the running test; init() fills them
    // and cleanup() writes them back.
    bool m_ShowIconText = false;
    bool m_SmallIconText = false;
    bool m_SmallIcons = false;

private slots:
    void initTestCase()
    {
        // A failing QVERIFY returns from the function, so the fixture is never set up on a
        // directory that could not be created.
        QVERIFY(m_Dir.isValid());
        WindowFixture::init(m_Dir);
    }

    // Runs before every test function and every data row, not once for the class.
    void init()
    {
        m_ShowIconText = Ve::showIconText;
        m_SmallIconText = Ve::smallIconText;
        m_SmallIcons = Ve::smallIcons;
    }

    // Runs after a failed test too, so a check that returns halfway leaves no changed preference
    // behind. The icon preferences get their remembered values; the lock, ruler and status bar
    // ones are set to fixed values.
    void cleanup()
    {
        Ve::showIconText = m_ShowIconText;
        Ve::smallIconText = m_SmallIconText;
        Ve::smallIcons = m_SmallIcons;
        Ve::lockToolBars = false;
        Ve::showRuler = true;
        Ve::showStatusBar = true;
    }

    // The row name is the toolbar's object name, which toolBars() reads back with
    // currentDataTag(). Renaming a row therefore changes which toolbar is looked up.
    void toolBars_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<Qt::ToolBarArea>("area");
        QTest::addColumn<QStringList>("expected");

        const auto top = Qt::TopToolBarArea;
        const auto left = Qt::LeftToolBarArea;
        // The stream order must match the order of the addColumn calls above: title, area,
        // expected entries.
        const auto row = [](const char *name, const char *title, Qt::ToolBarArea area, const char *expected) {
            QTest::newRow(name) << QString::fromUtf8(title) << area << split(expected);
        };
        row("File", "Datei", top, "&Neu|&Öffnen...|&Speichern|&Drucken...");
        row("Edit", "Bearbeiten", top, "Auss&chneiden|&Kopieren|&Einfügen");
        row("Undo", "Rückgängig", top, "&Rückgängig|&Wiederherstellen");
        // The picker is an embedded widget without a menu text of its own here, so its place,
        // third of five, is held by the marker that entries() writes.
        row("Zoom", "Zoom", top, "Zoomfaktor ver&kleinern|Zoomfaktor ver&größern|[zoom]|Ganze &Seite|&Originalgröße");
        row("Group", "Gruppe", top, "&Gruppe erzeugen|Gruppen &auflösen|Gruppe &öffnen|Gruppe s&chließen");
        row("Arrange", "Anordnen", top,
            "Nach &vorne setzen|Nach &hinten setzen|Eins nach vorne setzen|Eins nach hinten setzen|"
            "Reihen&folge tauschen");
        row("Align", "Ausrichten", top,
            "&Links ausrichten|&Zentriert ausrichten|&Rechts ausrichten|&Oben ausrichten|&Mittig ausrichten|"
            "&Unten ausrichten");
        row("Snap", "Einrasten", left,
            "An &Knoten einrasten|An &Schnittpunkten einrasten|An Umriss&linien einrasten|An &Mittelpunkten einrasten|"
            "An &Ecken von umschließendem Rechteck einrasten|An &umschließendem Rechteck einrasten|"
            "An &Hilfslinien einrasten|An &Gitter einrasten");
        row("Grid", "Gitter", left, "&Basisgitter|&Halbes Basisgitter|&Viertel Basisgitter");
        // The picture tool stays in the File menu.
        row("Tools", "Werkzeuge", left,
            "&Elemente bearbeiten|&Knoten bearbeiten|&Text bearbeiten|-|&Linie zeichnen|K&urve zeichnen|"
            "&Freihandlinie zeichnen|-|Quadrat/&Rechteck zeichnen|Kreis/Ellip&se zeichnen|Te&xt schreiben|-|"
            "Maus &Zoom|&Attribute zuweisen/auslesen");
        row("Extra", "Zusätzlich", left,
            "&Rotieren|&Scheren|&Transformiert|-|&Umrissmodus|&Gitter sichtbar/unsichtbar|&Anzeigen|"
            "&Einrasten ein-/ausschalten");
    }

    void toolBars()
    {
        QFETCH(QString, title);
        QFETCH(Qt::ToolBarArea, area);
        QFETCH(QStringList, expected);

        auto window = makeWindow();
        VeToolBar *bar = toolBar(*window, QTest::currentDataTag());
        QVERIFY(bar);
        QCOMPARE(bar->windowTitle(), title);
        QCOMPARE(window->toolBarArea(bar), area);
        // Toolbars that start at the top may be docked at the top or bottom; those that start at
        // the left may go to any side. "File" therefore expects Top|Bottom and "Snap" expects all
        // areas.
        QCOMPARE(bar->allowedAreas(), area == Qt::TopToolBarArea ? Qt::TopToolBarArea | Qt::BottomToolBarArea
                                                                 : Qt::AllToolBarAreas);
        QCOMPARE(bar->iconSize(), window->iconSize());
        QCOMPARE(entries(bar), expected);
    }

    // Snap and Grid share the left area's first line; Tools and Extra start the second.
    void lines()
    {
        // toolBarBreak() is true when a new line begins at that toolbar, so a single break at
        // Tools gives the lines Snap, Grid and Tools, Extra.
        auto window = makeWindow();
        QVERIFY(!window->toolBarBreak(toolBar(*window, "Snap")));
        QVERIFY(!window->toolBarBreak(toolBar(*window, "Grid")));
        QVERIFY(window->toolBarBreak(toolBar(*window, "Tools")));
        QVERIFY(!window->toolBarBreak(toolBar(*window, "Extra")));
        // With no break at any of these, the top toolbars that follow File stay on its line.
        for (const char *name : {"Edit", "Undo", "Zoom", "Group", "Arrange", "Align"})
            QVERIFY2(!window->toolBarBreak(toolBar(*window, name)), name);
    }

    // A toggle shows or hides its own toolbar and no other.
    void visibilityToggles()
    {
        auto window = makeWindow();
        window->show();
        for (const char *name : PLAIN_TOOLBARS) {
            VeToolBar *bar = toolBar(*window, name);
            // The toggle is found through the toolbar's title, so the menu text and the window
            // title have to stay identical.
            VeAction *toggle = findAction(*window, bar->windowTitle());
            QVERIFY2(toggle && toggle->isCheckable(), name);
            // Some toolbars may start hidden, so the others are compared with this snapshot and
            // not with a fixed state.
            QMap<QString, bool> hidden;
            for (const char *other : PLAIN_TOOLBARS)
                hidden.insert(QLatin1String(other), toolBar(*window, other)->isHidden());
            // setChecked() does not emit triggered(). It only fixes the starting point, so that
            // the trigger below unchecks the action and asks for hiding, whatever the toolbar's
            // state was before.
            toggle->setChecked(true);
            toggle->trigger();
            QVERIFY2(bar->isHidden(), name);
            for (const char *other : PLAIN_TOOLBARS) {
                if (qstrcmp(other, name) != 0)
                    QCOMPARE(toolBar(*window, other)->isHidden(), hidden.value(QLatin1String(other)));
            }
            toggle->trigger();
            QVERIFY2(!bar->isHidden(), name);
        }
        // The Style and Geometry toggles tolerate toolbars not made yet.
        findAction(*window, QStringLiteral("Stil"))->trigger();
        findAction(*window, QStringLiteral("Geometrie"))->trigger();
    }

    // A right click on the grid or snap button opens its settings after the click, not the
    // toolkit's toolbar menu; a left click still toggles.
    void settingsByRightClick_data()
    {
        QTest::addColumn<QString>("toggle");
        QTest::addColumn<QString>("settings");
        // The first text names the button in the Extra toolbar, the second the menu command that a
        // right click on it should trigger.
        QTest::newRow("grid") << "&Gitter sichtbar/unsichtbar" << "&Gitter...";
        QTest::newRow("snap") << "&Einrasten ein-/ausschalten" << "Ei&nrasten...";
    }

    void settingsByRightClick()
    {
        QFETCH(QString, toggle);
        QFETCH(QString, settings);
        auto window = makeWindow();
        window->show();
        // The click and the global position below need a window that is really on screen with its
        // layout done.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        VeToolBar *extra = toolBar(*window, "Extra");
        VeAction *toggleAction = findAction(*window, toggle);
        QWidget *button = extra->widgetForAction(toggleAction);
        QVERIFY(button);
        // Only the trigger counts here: the dialog itself is the command's business.
        findAction(*window, settings)->disconnect(window.get());
        // Both spies have their own connections, so dropping the settings action's connections to
        // the window does not blind the first one.
        QSignalSpy opened(findAction(*window, settings), &QAction::triggered);
        QSignalSpy toggled(toggleAction, &QAction::toggled);
        const bool wasChecked = toggleAction->isChecked();

        // The event is built by hand because a simulated right click does not reliably produce a
        // context menu event on every platform.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(button, &event);
        // sendEvent() returns after the button has handled the event, so a count of 0 here and 1
        // after processEvents() shows that the settings command is queued and not run inside the
        // handler.
        QCOMPARE(opened.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(toggled.count(), 0);

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggleAction->isChecked(), !wasChecked);
        // Gives a wrongly queued settings command the chance to arrive before the count is checked
        // again.
        QCoreApplication::processEvents();
        QCOMPARE(opened.count(), 1);
    }

    // The group reports every tool; only the picture tool is not kept checked.
    void toolsAreExclusive()
    {
        auto window = makeWindow();
        VeAction *transform = findAction(*window, QStringLiteral("&Elemente bearbeiten"));
        VeAction *node = findAction(*window, QStringLiteral("&Knoten bearbeiten"));
        VeAction *pixmap = findAction(*window, QStringLiteral("Bild ein&fügen..."));
        QActionGroup *group = transform->actionGroup();
        QVERIFY(group && group->isExclusive());
        // Twelve matches the eleven entries listed for the Tools toolbar, separators aside, plus
        // the picture tool.
        QCOMPARE(group->actions().size(), 12);
        QCOMPARE(node->actionGroup(), group);
        QCOMPARE(pixmap->actionGroup(), group);
        QSignalSpy reported(group, &QActionGroup::triggered);

        transform->trigger();
        node->trigger();
        QVERIFY(!transform->isChecked());
        QVERIFY(node->isChecked());
        // Triggering the current tool again must not uncheck it, yet it still has to be reported.
        node->trigger();
        QVERIFY(node->isChecked());
        pixmap->trigger();
        QVERIFY(node->isChecked());
        QVERIFY(!pixmap->isChecked());
        // Four triggers were made: transform, node, node again and picture. Index 3 is thus the
        // picture tool, reported although it never became the checked one.
        QCOMPARE(reported.count(), 4);
        QCOMPARE(reported.at(3).at(0).value<QAction *>(), pixmap);
    }

    void gridDensitiesAreExclusive()
    {
        auto window = makeWindow();
        VeAction *full = findAction(*window, QStringLiteral("&Basisgitter"));
        VeAction *half = findAction(*window, QStringLiteral("&Halbes Basisgitter"));
        VeAction *quarter = findAction(*window, QStringLiteral("&Viertel Basisgitter"));
        QVERIFY(full->actionGroup() && full->actionGroup()->isExclusive());
        QCOMPARE(half->actionGroup(), full->actionGroup());
        QCOMPARE(quarter->actionGroup(), full->actionGroup());
        // The repeated trigger on the quarter grid shows that choosing the current density again
        // leaves it checked.
        half->trigger();
        quarter->trigger();
        quarter->trigger();
        QVERIFY(!half->isChecked());
        QVERIFY(quarter->isChecked());
    }

    void ruler()
    {
        auto window = makeWindow();
        const QList<VeRuler *> rulers = window->findChildren<VeRuler *>();
        QCOMPARE(rulers.size(), 3);
        // A slot called directly leaves the check mark to the refresh.
        window->viewShowRuler(false);
        // Without this refresh the check mark could still be set, and the trigger below would
        // switch the rulers off again instead of on.
        window->updateUi();
        findAction(*window, QStringLiteral("&Lineal"))->trigger();
        QVERIFY(Ve::showRuler);
        for (VeRuler *ruler : rulers)
            QVERIFY(!ruler->isHidden());
        window->viewShowRuler(false);
        QVERIFY(!Ve::showRuler);
        for (VeRuler *ruler : rulers)
            QVERIFY(ruler->isHidden());

        // A drawing that may not be shown keeps its rulers hidden until one that may is taken.
        VeEncryptProperties protection;
        protection.encrypted = true;
        protection.prohibit = VeEncryptProperties::ProhibitDisplay;
        window->document()->setEncryptProperties(protection);
        window->viewShowRuler(true);
        // The preference records the wish even while the protected drawing keeps the rulers out of
        // sight.
        QVERIFY(Ve::showRuler);
        for (VeRuler *ruler : rulers)
            QVERIFY(ruler->isHidden());
        window->document()->setEncryptProperties(VeEncryptProperties());
        // The preference is still on, so refreshing the window is enough to bring the rulers back;
        // viewShowRuler() is not called again.
        window->resetUi();
        for (VeRuler *ruler : rulers)
            QVERIFY(!ruler->isHidden());
    }

    void statusBar()
    {
        auto window = makeWindow();
        window->viewShowStatusBar(false);
        // As with the ruler, the check mark has to follow the direct call before the action is
        // triggered, or the trigger would hide the bar once more.
        window->updateUi();
        QVERIFY(!Ve::showStatusBar);
        QVERIFY(window->findChild<TaStatusBar *>()->isHidden());
        findAction(*window, QStringLiteral("St&atus-/Informationszeile"))->trigger();
        QVERIFY(Ve::showStatusBar);
        QVERIFY(!window->findChild<TaStatusBar *>()->isHidden());
    }

    // Locking changes whether toolbars move and float, never whether they show.
    void lock()
    {
        auto window = makeWindow();
        window->show();
        // One toolbar is hidden on purpose, so that a lock command that shows toolbars would be
        // noticed.
        window->viewShowUndoToolBar(false);
        const QList<VeToolBar *> bars = window->findChildren<VeToolBar *>();
        // A lower bound, because the search also finds toolbars beyond the plain ones, including
        // those that belong to a parent toolbar.
        QVERIFY(bars.size() >= 11);
        // Runs parallel to bars: entry i belongs to bars.at(i), so neither list may be reordered.
        QList<bool> hidden;
        for (VeToolBar *bar : bars)
            hidden << bar->isHidden();
        // Starts from the unlocked state with a matching check mark, so the trigger means locking.
        window->viewToolBarLocked(false);
        window->updateUi();
        findAction(*window, QStringLiteral("&Werkzeugleisten fixiert"))->trigger();
        QVERIFY(Ve::lockToolBars);
        for (int i = 0; i < bars.size(); ++i) {
            QCOMPARE(bars.at(i)->isHidden(), hidden.at(i));
            // A toolbar with a parent toolbar is held to the visibility rule only; whether it
            // moves or floats is not checked.
            if (bars.at(i)->parentToolBar())
                continue;
            QVERIFY(!bars.at(i)->isMovable());
            QVERIFY(!bars.at(i)->isFloatable());
        }
        QVERIFY(toolBar(*window, "Undo")->isHidden());
        window->viewToolBarLocked(false);
        QVERIFY(!Ve::lockToolBars);
        for (VeToolBar *bar : bars) {
            if (bar->parentToolBar())
                continue;
            QVERIFY(bar->isMovable());
            QVERIFY(bar->isFloatable());
        }
    }

    // Text under the icons only on the top area's toolbars, at either icon size.
    void iconSizeAndText()
    {
        auto window = makeWindow();
        window->viewToolIconText(true);
        QVERIFY(Ve::showIconText);
        window->viewToolSmallIcons(true);
        QVERIFY(Ve::smallIcons);
        // Small icons are 16 pixels square and normal ones 24. The window and each plain toolbar
        // have to agree on the size.
        QCOMPARE(window->iconSize(), QSize(16, 16));
        for (const char *name : PLAIN_TOOLBARS) {
            VeToolBar *bar = toolBar(*window, name);
            QCOMPARE(bar->iconSize(), QSize(16, 16));
            QCOMPARE(buttonStyle(bar), isLeft(bar) ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
        }

        // The actions toggle: a checked one turns its preference off.
        VeAction *smallIcons = findAction(*window, QStringLiteral("&Kleine Icons"));
        smallIcons->setChecked(true);
        smallIcons->trigger();
        QVERIFY(!Ve::smallIcons);
        QCOMPARE(window->iconSize(), QSize(24, 24));
        VeAction *iconText = findAction(*window, QStringLiteral("&Text unter Icons"));
        iconText->setChecked(true);
        iconText->trigger();
        QVERIFY(!Ve::showIconText);
        // With the text preference off, the difference between top and left disappears and every
        // plain toolbar shows icons only.
        for (const char *name : PLAIN_TOOLBARS) {
            VeToolBar *bar = toolBar(*window, name);
            QCOMPARE(bar->iconSize(), QSize(24, 24));
            QCOMPARE(buttonStyle(bar), Qt::ToolButtonIconOnly);
        }

        window->viewToolSmallIconText(false);
        window->updateUi();
        QVERIFY(!Ve::smallIconText);
        findAction(*window, QStringLiteral("Kleine Icon&schrift"))->trigger();
        QVERIFY(Ve::smallIconText);
        // The size of the text is independent of the size of the icons: the small icons switched
        // off above stay off.
        QVERIFY(!Ve::smallIcons);
    }
};

// The application object must exist before any widget is made and outlive them, so it is declared
// before the test object. The exit code is the one from qExec(), which is 0 when nothing failed.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestWindowBars test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowbars.moc"
