/*
 * Drives the main window's desktop commands and checks the toolbar layout, the Ve flags and the
 * settings store they leave behind. A test gets its window from makeWindow, mostly waits until
 * veApp reports it started, queues answers in a MessageBoxResponder, calls a desktop slot and
 * compares the result through shownToolBars and rulersShown. The toolbars have to exist before
 * initDesktops runs, and the answers before the slot that asks. The Ve flags, the started mark and
 * the settings outlive a window, so cleanup resets them between tests.
 */
#include "MessageBoxResponder.h"
#include "TestEnvironment.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "format/VeEncryptProperties.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"
#include "model/VeDocument.h"
#include "views/VeRuler.h"
#include "views/VeViewEdit.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// The order counts twice: bars are added to the window in it, and shownToolBars reports names in
// it, whatever their place on screen. Expected lists in the tests have to follow it.
const QStringList topToolBars{"File", "Edit", "Undo", "Zoom", "Group", "Arrange", "Align", "Style", "Geometry"};
const QStringList leftToolBars{"Snap", "Grid", "Tools", "Extra"};

// Searches direct children by object name, so a bar nested deeper in the window is not found.
// Returns null when there is none; provideToolBars relies on that to tell which bars it must
// create.
QToolBar *toolBar(QMainWindow &window, const QString &name)
{
    return window.findChild<QToolBar *>(name, Qt::FindDirectChildrenOnly);
}

// The thirteen toolbars in their lines, as the window builds them; those the window has
// already are only shown again.
void provideToolBars(QMainWindow &window)
{
    auto provide = [&window](const QString &name, Qt::ToolBarArea area) {
        QToolBar *bar = toolBar(window, name);
        if (!bar) {
            bar = new QToolBar(name, &window);
            // toolBar looks bars up by object name, and QMainWindow identifies them by it in a
            // saved state; the title given to the constructor serves neither.
            bar->setObjectName(name);
            window.addToolBar(area, bar);
        }
        bar->setVisible(true);
    };
    for (int i = 0; i < topToolBars.size(); ++i) {
        // A break starts a new line for the bar added next, so it has to come just before Style is
        // added. It is skipped when Style is there already, or a second call would put in another
        // break.
        if (topToolBars.at(i) == QLatin1String("Style") && !toolBar(window, QStringLiteral("Style")))
            window.addToolBarBreak(Qt::TopToolBarArea);
        provide(topToolBars.at(i), Qt::TopToolBarArea);
    }
    for (const QString &name : leftToolBars) {
        if (name == QLatin1String("Tools") && !toolBar(window, name))
            window.addToolBarBreak(Qt::LeftToolBarArea);
        provide(name, Qt::LeftToolBarArea);
    }
}

// Builds the common starting point. The bars are provided before initDesktops, so that the layouts
// it records include them. The start may still be pending on return, hence the wait for isStarted
// in tests that go on to call a desktop slot.
std::unique_ptr<VeMainWindow> makeWindow()
{
    Ve::hasSplashScreen = false;
    auto window = std::make_unique<VeMainWindow>();
    WindowFixture::answerUpdateQuestionOfBuiltWindow();
    provideToolBars(*window);
    window->initDesktops();
    return window;
}

// Needs all thirteen bars in place, as the lookup result is used without a null check. isVisibleTo
// tells whether a bar would show along with the window, so the answer holds even while the window
// itself is not on screen.
QStringList shownToolBars(QMainWindow &window)
{
    QStringList shown;
    for (const QString &name : topToolBars + leftToolBars) {
        if (toolBar(window, name)->isVisibleTo(&window))
            shown << name;
    }
    return shown;
}

bool rulersShown(VeMainWindow &window)
{
    const QList<VeRuler *> rulers = window.findChildren<VeRuler *>();
    // all_of is true for an empty list, so a window without rulers is ruled out first and counts
    // as not shown.
    return !rulers.isEmpty() && std::all_of(rulers.begin(), rulers.end(), [&window](VeRuler *ruler) {
        return ruler->isVisibleTo(&window);
    });
}

} // namespace

class TestDesktops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::init();
        VeProgram::setIdentity(*veApp);
    }

    void cleanup()
    {
        VeSettings().clear();
        // Without this the next test's wait for isStarted would be met at once by the previous
        // window's start.
        veApp->setStarted(false);
        Ve::showRuler = true;
        Ve::showStatusBar = true;
        Ve::userShowRuler = true;
        Ve::userShowStatusBar = true;
        Ve::userLockToolBars = false;
        Ve::userSmallIcons = false;
        Ve::userShowIconText = false;
        Ve::userSmallIconText = true;
    }

    // The window goes on with the standard desktop once the layouts are recorded.
    void standardAfterRecording()
    {
        auto window = makeWindow();
        // Eleven names remain: thirteen less Snap and Grid, which the standard desktop hides.
        QStringList expected = topToolBars + leftToolBars;
        expected.removeAll(QStringLiteral("Snap"));
        expected.removeAll(QStringLiteral("Grid"));
        QCOMPARE(shownToolBars(*window), expected);
    }

    void minimalDesktop()
    {
        auto window = makeWindow();
        QTRY_VERIFY(veApp->isStarted());
        // Cleared beforehand so that the check at the end proves the command switched it on.
        Ve::hintingMode = false;
        MessageBoxResponder boxes({QMessageBox::Yes});
        window->viewMinimalDesktop();
        // One box means the command asked once and took the queued Yes. No is the default button,
        // so confirming by reflex leaves the desktop alone.
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes().first().text, QStringLiteral("Minimal Desktop setzen?"));
        QCOMPARE(boxes.boxes().first().defaultButton, QMessageBox::No);
        QCOMPARE(shownToolBars(*window), QStringList({"Style", "Geometry", "Tools"}));
        // Style and Geometry side by side in the first top line.
        QVERIFY(!window->toolBarBreak(toolBar(*window, QStringLiteral("Style"))));
        // provideToolBars put a break before Style; the minimal desktop has to drop it and add
        // none before Geometry.
        QVERIFY(!window->toolBarBreak(toolBar(*window, QStringLiteral("Geometry"))));
        QCOMPARE(window->toolBarArea(toolBar(*window, QStringLiteral("Tools"))), Qt::LeftToolBarArea);
        QVERIFY(!Ve::showRuler);
        QVERIFY(!rulersShown(*window));
        QVERIFY(!Ve::showStatusBar);
        QVERIFY(!window->statusBar()->isVisibleTo(window.get()));
        QVERIFY(Ve::smallIcons);
        QVERIFY(!Ve::showIconText);
        QVERIFY(Ve::smallIconText);
        QVERIFY(Ve::lockToolBars);
        QVERIFY(Ve::hintingMode);
    }

    void answeringNoChangesNothing_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::newRow("standard") << "viewStandardDesktop";
        QTest::newRow("minimal") << "viewMinimalDesktop";
        QTest::newRow("maximal") << "viewMaximalDesktop";
        QTest::newRow("user") << "viewUserDesktop";
        QTest::newRow("save user") << "viewSaveUserDesktop";
    }

    void answeringNoChangesNothing()
    {
        QFETCH(QString, slot);
        auto window = makeWindow();
        QTRY_VERIFY(veApp->isStarted());
        // The saved state is a byte array covering position, order and visibility of the bars, so
        // comparing it before and after catches a moved bar that the list of names would miss.
        const QByteArray layout = window->saveState(0);
        const QStringList shown = shownToolBars(*window);
        MessageBoxResponder boxes({QMessageBox::No});
        // The slot is called by name, so one test body serves all rows. invokeMethod returns false
        // for a name the window doesn't have, which makes a mistyped row fail here.
        QVERIFY(QMetaObject::invokeMethod(window.get(), slot.toLatin1().constData()));
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(window->saveState(0), layout);
        QCOMPARE(shownToolBars(*window), shown);
        QVERIFY(Ve::showRuler && Ve::showStatusBar);
        // Holds for the save row too: declining must not leave a single key. It depends on the
        // store having been emptied by cleanup after the previous test or row.
        QVERIFY(VeSettings().allKeys().isEmpty());
    }

    // The standard and maximal desktops follow the desktop's width and never show rulers on
    // a drawing that may not be displayed.
    void standardAndMaximal_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("snapAndGrid");
        QTest::newRow("standard") << "viewStandardDesktop" << false;
        QTest::newRow("maximal") << "viewMaximalDesktop" << true;
    }

    void standardAndMaximal()
    {
        QFETCH(QString, slot);
        QFETCH(bool, snapAndGrid);
        auto window = makeWindow();
        QTRY_VERIFY(veApp->isStarted());
        // One Yes for each command: the minimal desktop, the slot under test, and the same slot
        // again after the display ban is lifted.
        MessageBoxResponder boxes({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes});
        // Starting from the minimal desktop hides File, the rulers and the status bar, so finding
        // them switched on later is the work of the slot.
        window->viewMinimalDesktop();
        VeEncryptProperties hidden;
        hidden.encrypted = true;
        hidden.prohibit = VeEncryptProperties::ProhibitDisplay;
        window->document()->setEncryptProperties(hidden);
        QVERIFY(QMetaObject::invokeMethod(window.get(), slot.toLatin1().constData()));
        QCOMPARE(toolBar(*window, QStringLiteral("Snap"))->isVisibleTo(window.get()), snapAndGrid);
        QCOMPARE(toolBar(*window, QStringLiteral("Grid"))->isVisibleTo(window.get()), snapAndGrid);
        QVERIFY(toolBar(*window, QStringLiteral("File"))->isVisibleTo(window.get()));
        // The flag and the widgets part ways here: showRuler records that rulers are wanted, while
        // the prohibited display keeps them hidden.
        QVERIFY(Ve::showRuler);
        QVERIFY(!rulersShown(*window));
        QVERIFY(Ve::showStatusBar);
        const int width = QApplication::desktop()->width();
        // At a width of 1280 icons are small and without text, at 1440 large without text, at 1920
        // large with text. Both limits are inclusive.
        QCOMPARE(Ve::smallIcons, width <= 1280);
        QCOMPARE(Ve::showIconText, width >= 1680);

        // Default properties lift the ban; the slot is then run again and the rulers must appear.
        window->document()->setEncryptProperties(VeEncryptProperties());
        QVERIFY(QMetaObject::invokeMethod(window.get(), slot.toLatin1().constData()));
        QVERIFY(rulersShown(*window));
    }

    // Before it is saved the user desktop is the standard arrangement with the user copies.
    void userDesktopBeforeSaving()
    {
        auto window = makeWindow();
        QTRY_VERIFY(veApp->isStarted());
        MessageBoxResponder boxes({QMessageBox::Yes, QMessageBox::Yes});
        window->viewMinimalDesktop();
        // The minimal desktop has just locked the bars and the standard one would show the status
        // bar. Setting both copies to false therefore shows that the user copies have the last
        // word.
        Ve::userShowStatusBar = false;
        Ve::userLockToolBars = false;
        window->viewUserDesktop();
        QVERIFY(!toolBar(*window, QStringLiteral("Snap"))->isVisibleTo(window.get()));
        QVERIFY(toolBar(*window, QStringLiteral("File"))->isVisibleTo(window.get()));
        QVERIFY(Ve::showRuler);
        QVERIFY(!Ve::showStatusBar);
        QVERIFY(!Ve::lockToolBars);
    }

    // Saving writes the store at once; the user desktop then comes back, in this run and the
    // next.
    void savingTheUserDesktop()
    {
        {
            auto window = makeWindow();
            QTRY_VERIFY(veApp->isStarted());
            // Answers for minimal, save, standard and user desktop, in that order; the save
            // question is thus the box at index 1.
            MessageBoxResponder boxes({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes});
            window->viewMinimalDesktop();
            window->viewSaveUserDesktop();
            QCOMPARE(boxes.boxes().at(1).text, QStringLiteral("Aktuellen Desktop als Benutzer Desktop speichern?"));
            {
                // A fresh settings object reads what was stored while the window is still open.
                // The View values are those of the minimal desktop: no rulers, no status bar,
                // locked bars, small icons.
                VeSettings settings;
                QCOMPARE(settings.value(QStringLiteral("Version")).toInt(), 8448);
                QCOMPARE(settings.value(QStringLiteral("Status")).toInt(), 0);
                QVERIFY(!settings.value(QStringLiteral("ToolWindows/UserState")).toByteArray().isEmpty());
                QCOMPARE(settings.value(QStringLiteral("View/UserShowRuler")).toBool(), false);
                QCOMPARE(settings.value(QStringLiteral("View/UserShowStatusBar")).toBool(), false);
                QCOMPARE(settings.value(QStringLiteral("View/UserLockToolBars")).toBool(), true);
                QCOMPARE(settings.value(QStringLiteral("View/UserSmallIcons")).toBool(), true);
            }
            // Leaves the saved arrangement first, so that its return through viewUserDesktop is a
            // visible change.
            window->viewStandardDesktop();
            QVERIFY(toolBar(*window, QStringLiteral("File"))->isVisibleTo(window.get()));
            window->viewUserDesktop();
            QCOMPARE(shownToolBars(*window), QStringList({"Style", "Geometry", "Tools"}));
            QVERIFY(!Ve::showRuler);
        }
        veApp->setStarted(false);
        // Spoils the copy left in memory by the save. Hidden rulers at the end can then only come
        // from the value read back from the store.
        Ve::userShowRuler = true;
        Ve::hasSplashScreen = false;
        // Stands for the next run. It is built directly, without the initDesktops call of
        // makeWindow, after the first window has been destroyed at the end of the inner block.
        VeMainWindow window;
        WindowFixture::answerUpdateQuestionOfBuiltWindow();
        QTRY_VERIFY(veApp->isStarted());
        provideToolBars(window);
        MessageBoxResponder boxes({QMessageBox::Yes});
        window.viewUserDesktop();
        QCOMPARE(shownToolBars(window), QStringList({"Style", "Geometry", "Tools"}));
        QVERIFY(!Ve::showRuler);
        QVERIFY(!Ve::showStatusBar);
    }
};

// The tests work through veApp, so a VeApplication has to exist before the test object runs;
// QTEST_MAIN would create a plain QApplication.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestDesktops test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktops.moc"
