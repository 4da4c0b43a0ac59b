/*
 * Tests the main window inside this process and the program's entry in a separate probe process. A
 * window is built first, then the event loop runs the deferred start, which gives the view its
 * page and opens the start file, so tests wait for veApp->isStarted() before they touch the view's
 * contents. Settings and the flags in Ve go in before the window is built, since construction
 * reads them. The tests share those settings, flags and the application object, and cleanup() puts
 * back what later tests rely on. Probe tests compare the "key=value" lines that the child process
 * printed.
 */
#include "MessageBoxResponder.h"
#include "TestEnvironment.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "files/VeFileDialog.h"
#include "items/VeItemPixmap.h"
#include "mainwindow/VeMainWindow.h"
#include "mainwindow/VeProgram.h"
#include "model/VeDocument.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "splash/TaSplashScreen.h"
#include "views/VeRuler.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QDesktopWidget>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// A window built without splash screen, as after "/NOSPLASH".
std::unique_ptr<VeMainWindow> makeWindow()
{
    // Set before the constructor runs. cleanup() does not reset this flag, so a test that wants
    // the splash screen has to switch it on itself before it builds its window.
    Ve::hasSplashScreen = false;
    auto window = std::make_unique<VeMainWindow>();
    // Follows the constructor directly, before events are processed. The tests that build a window
    // on the stack keep the same order.
    WindowFixture::answerUpdateQuestionOfBuiltWindow();
    return window;
}

// What the status bar shows in its labels, joined.
QString statusText(QWidget &window)
{
    // The window must own a TaStatusBar, as the search result is used without a check. Two filled
    // labels "A" and "B" give "A|B"; callers look for a part of the text, so the order of the
    // labels does not matter.
    QStringList texts;
    for (QLabel *label : window.findChild<TaStatusBar *>()->findChildren<QLabel *>()) {
        // Empty labels are left out so that they add no stray separators.
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts.join(QLatin1Char('|'));
}

// Names the widgets beside the horizontal scroll bar from left to right.
QStringList pageLayerRow(VeViewEdit *view)
{
    // Qt keeps the scroll bar and the widgets added beside it in one container, so the scroll
    // bar's parent leads to its neighbours.
    QWidget *container = view->horizontalScrollBar()->parentWidget();
    QList<QWidget *> widgets;
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // The cast drops children that are no widgets, such as layouts, and isWindow() drops
        // popups, which have no place in the row.
        if (widget && !widget->isWindow())
            widgets << widget;
    }
    // children() lists objects by creation and stacking, not by place, so the x positions decide.
    // They are meaningful once the window has been laid out.
    std::sort(widgets.begin(), widgets.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    QStringList names;
    for (QWidget *widget : widgets) {
        // Scroll bars and combo boxes go by their kind, whatever else by its tool tip. A further
        // widget without a tool tip would show up as an empty string and break the comparison.
        if (qobject_cast<QScrollBar *>(widget))
            names << QStringLiteral("scroll bar");
        else if (qobject_cast<QComboBox *>(widget))
            names << QStringLiteral("combo");
        else
            names << widget->toolTip();
    }
    return names;
}

// The class of the modal window that a key opens, closed again at once; empty for none.
QString modalOpenedBy(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QString opened;
    // The timer must be armed before the key is sent: a dialog that runs its own event loop holds
    // up keyClick() until it is closed, and that loop is what fires the timer.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // The name is read before close(), while the dialog surely still exists.
            opened = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    QTest::keyClick(target, key, modifiers);
    // When no dialog opened, the timer is still pending and fires here. It holds a reference to
    // the local string, so it has to run before this function returns.
    QCoreApplication::processEvents();
    return opened;
}

// The path is compiled in. The macro must expand to a string literal, as QStringLiteral takes
// nothing else.
QString probePath()
{
    return QStringLiteral(VELIN_ENTRY_PROBE);
}

// What one run of the probe left behind. An exit code of -1000 with an empty state means that the
// run did not finish or did not start.
struct ProbeRun {
    int exitCode = 0;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    // Reported values by key. A key printed twice keeps its last value, and a key that was not
    // printed reads as an empty string, so tests ask contains() where absence matters.
    QMap<QString, QString> state;
};

// Runs the program's entry in a process of its own, as the executable does, and reads what the
// probe reported: "key=value" lines in UTF-8.
ProbeRun runProbe(const QStringList &arguments, const QMap<QString, QString> &environment = {})
{
    QProcess process;
    // Starts from the inherited environment, as the child needs paths and display settings from
    // it, and then overrides single entries.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the single LC_ variables, so the probe's language does not depend
    // on the machine. The UTF-8 charset also lets the child decode umlauts in file names.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The program leaves its window to the end of the process on purpose.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    // The caller's values go in last and so can replace the two set above.
    for (auto it = environment.constBegin(); it != environment.constEnd(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    process.start(probePath(), arguments);
    ProbeRun run;
    // Also false when the program could not be started. The code -1000 matches none of the exit
    // codes the tests expect, so both cases fail the calling test.
    if (!process.waitForFinished(120000)) {
        process.kill();
        // Waits for the killed child to end, because a QProcess should not be destroyed while its
        // process is still running.
        process.waitForFinished();
        run.exitCode = -1000;
        return run;
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int equals = line.indexOf(QLatin1Char('='));
        // The first equals sign separates key and value, so "box-text=a=b" gives the value "a=b".
        // Lines without one (-1) or with an empty key (0) are skipped.
        if (equals > 0)
            run.state.insert(line.left(equals), line.mid(equals + 1));
    }
    // Without any report the child's error output is the best hint at the cause, so it goes into
    // the test log.
    if (run.state.isEmpty())
        qWarning("%s", process.readAllStandardError().constData());
    return run;
}

// Saves a new, empty document under the given name. QVERIFY2 needs a function returning void, and
// on failure it leaves this helper with the test marked as failed, while the calling test runs on.
void writeDrawing(const QString &fileName)
{
    VeDocument document(nullptr);
    QVERIFY2(document.save(fileName, false, nullptr), qPrintable(document.m_ErrorText));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills a
// table, and the slot of the same name without the ending runs once for each row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the application has its identity before a window or a
    // settings object is made.
    void initTestCase()
    {
        TestEnvironment::init();
        VeProgram::setIdentity(*veApp);
    }

    // Runs after every row, also after a failed or skipped one. Resetting the started flag matters
    // most: left at true, the next test's wait for isStarted() would succeed at once, before its
    // own window had started.
    void cleanup()
    {
        VeSettings().clear();
        Ve::showRuler = true;
        Ve::showStatusBar = true;
        veApp->setFileName(QString());
        veApp->setStarted(false);
    }

    // The short form is the first two parts of the version, or the whole version if it has fewer.
    void shortVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("shortVersion");
        QTest::newRow("three parts") << "2.2.0" << "2.2";
        QTest::newRow("two parts") << "3.1" << "3.1";
        QTest::newRow("no point") << "7" << "7";
        // The second part is empty here, so "4" and "" joined by the point give "4.".
        QTest::newRow("empty part") << "4..1" << "4.";
    }

    void shortVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, shortVersion);
        // The version belongs to the whole process and splashScreen() expects to read 2.2 from it,
        // so it is put back after the comparison.
        const QString kept = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(version);
        QCOMPARE(VeMainWindow::getShortApplicationVersion(), shortVersion);
        QCoreApplication::setApplicationVersion(kept);
    }

    void splashScreen()
    {
        Ve::hasSplashScreen = true;
        // Started before the window is built, so the measured time covers at least the picture's
        // whole life and the lower bound of 2500 ms at the end holds.
        QElapsedTimer clock;
        clock.start();
        VeMainWindow window;
        WindowFixture::answerUpdateQuestionOfBuiltWindow();
        TaSplashScreen *splash = window.splashScreen();
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->message(0), QStringLiteral("Lade Einstellungen..."));
        QCOMPARE(splash->message(1), QStringLiteral("Version 2.2"));
        QVERIFY(splash->message(2).contains(QStringLiteral("Tarvo Brek")));
        QCOMPARE(splash->splashDuration(), 2500u);
        // The constructor has returned, yet the start is still to come: it waits for the event
        // loop, which first runs in the QTRY_VERIFY below.
        QVERIFY(!veApp->isStarted());

        // The deferred start does not wait for the picture: the window takes input at once,
        // and the picture goes once its minimum time is over.
        QPointer<TaSplashScreen> shown(splash);
        QTRY_VERIFY(veApp->isStarted());
        const qint64 started = clock.elapsed();
        // The window gives up its pointer on starting, although the picture may stay on. From here
        // on the QPointer follows it, turning null when the picture is deleted.
        QVERIFY(!window.splashScreen());
        // Checked if at least 100 ms of the 2500 are left. On a slow machine the picture may
        // rightly be gone by now, and the check is passed over.
        if (started < 2400)
            QVERIFY(shown && shown->isVisible());
        // The limit of 10 seconds leaves slow machines room beyond the 2.5 seconds of display.
        QTRY_VERIFY_WITH_TIMEOUT(shown.isNull(), 10000);
        QVERIFY2(clock.elapsed() >= 2500, qPrintable(QString::number(clock.elapsed())));
    }

    // While the picture still shows, a tool chosen and dragged draws.
    void inputDuringTheSplashScreen()
    {
        Ve::hasSplashScreen = true;
        VeMainWindow window;
        WindowFixture::answerUpdateQuestionOfBuiltWindow();
        QPointer<TaSplashScreen> splash(window.splashScreen());
        window.show();
        QTRY_VERIFY(veApp->isStarted());
        // With less than 100 ms left the picture could vanish between two checks, so the row is
        // skipped rather than failed.
        if (splash && splash->remainingDuration() < 100)
            QSKIP("the machine took the splash screen's whole time to start");
        QVERIFY(splash && splash->isVisible());
        VeAction *rectangle = nullptr;
        for (VeAction *action : window.findChildren<VeAction *>()) {
            // The action is found by its German text, including the ampersand of the mnemonic, so
            // a changed caption fails the check below.
            if (action->text() == QStringLiteral("Quadrat/&Rechteck zeichnen"))
                rectangle = action;
        }
        QVERIFY(rectangle);
        rectangle->trigger();
        // Lets work queued by the trigger run before the tool is read.
        QCoreApplication::processEvents();
        QCOMPARE(window.viewEdit()->m_ToolState, Ve::ToolRect);
    }

    // Centred on the screen on which the window stood last: the one holding the stored
    // position, else the one holding (100, 100), else the primary one.
    void splashPlacement_data()
    {
        // screenIndex counts into QGuiApplication::screens(). With -1, offScreen decides between
        // storing nothing and storing a position far outside.
        QTest::addColumn<int>("screenIndex");
        QTest::addColumn<bool>("offScreen");
        QTest::newRow("nothing stored") << -1 << false;
        QTest::newRow("first screen") << 0 << false;
        QTest::newRow("off every screen") << -1 << true;
    }

    void splashPlacement()
    {
        QFETCH(int, screenIndex);
        QFETCH(bool, offScreen);
        const QList<QScreen *> screens = QGuiApplication::screens();
        // The case of nothing stored. screenAt() gives null if no screen covers (100, 100), and
        // the check further down then stops the test.
        QScreen *expected = QGuiApplication::screenAt(QPoint(100, 100));
        if (screenIndex >= 0) {
            expected = screens.at(screenIndex);
            // A point a little inside the screen: for one starting at (1920, 0) it is (1940, 30).
            // The settings must be written before the window is built.
            VeSettings().setValue(QStringLiteral("MainWindow/Pos"), expected->geometry().topLeft() + QPoint(20, 30));
        } else if (offScreen) {
            expected = QGuiApplication::primaryScreen();
            VeSettings().setValue(QStringLiteral("MainWindow/Pos"), QPoint(-50000, -50000));
        }
        QVERIFY(expected);
        Ve::hasSplashScreen = true;
        VeMainWindow window;
        WindowFixture::answerUpdateQuestionOfBuiltWindow();
        TaSplashScreen *splash = window.splashScreen();
        QVERIFY(splash);
        // Whole-number rectangles round their centre, so the two centres may differ by a pixel in
        // each direction, two in sum.
        QVERIFY2((splash->geometry().center() - expected->geometry().center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(splash->x()).arg(splash->y())));
        // Lets the deferred start run while the window still exists.
        QTRY_VERIFY(veApp->isStarted());
    }

    void withoutSplashScreen()
    {
        auto window = makeWindow();
        QVERIFY(!window->splashScreen());
        QVERIFY(!veApp->isStarted());
        // The placeholder document, not yet shown.
        QVERIFY(window->document());
        QCOMPARE(window->document()->count(), 1);
        // The document is there from construction, but the view gets its page in the deferred
        // start. Code that needs a page has to wait for that.
        QVERIFY(!window->viewEdit()->hasPage());
        QTRY_VERIFY(veApp->isStarted());
        QVERIFY(window->viewEdit()->hasPage());
        QVERIFY(window->document()->m_FileName.isEmpty());
    }

    // The grid has the corner ruler at (0, 0), the horizontal one beside it, the vertical one
    // below it and the view at (1, 1). Without spacing and margins the rulers touch the view.
    void centralGrid()
    {
        auto window = makeWindow();
        auto *layout = qobject_cast<QGridLayout *>(window->centralWidget()->layout());
        QVERIFY(layout);
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->contentsMargins(), QMargins());
        // The cell must be occupied, as its item is used directly. A widget of another class gives
        // null.
        auto ruler = [&](int row, int column) {
            return qobject_cast<VeRuler *>(layout->itemAtPosition(row, column)->widget());
        };
        QCOMPARE(ruler(0, 0)->type(), VeRuler::Corner);
        QCOMPARE(ruler(0, 0)->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(ruler(0, 1)->type(), VeRuler::Horizontal);
        QCOMPARE(ruler(1, 0)->type(), VeRuler::Vertical);
        QCOMPARE(layout->itemAtPosition(1, 1)->widget(), window->viewEdit());
    }

    void pageLayerRowOrder()
    {
        auto window = makeWindow();
        window->resize(900, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Waited for before the document is changed, because the view has no page until the start
        // has run.
        QTRY_VERIFY(veApp->isStarted());
        // Two pages and two layers: both selectors are offered.
        window->document()->add(0);
        window->document()->at(0)->layers()->add(0);
        // Brings the selectors in line with the page and layer just added; the events processed
        // next settle the layout before positions are read.
        window->resetUi();
        QCoreApplication::processEvents();
        const QStringList expected{QStringLiteral("Vorherige Seite"), QStringLiteral("combo"),
                                   QStringLiteral("Nächste Seite"), QStringLiteral("scroll bar"),
                                   QStringLiteral("combo"), QStringLiteral("Ebene nicht gesperrt/gesperrt"),
                                   QStringLiteral("Ebene sichtbar/unsichtbar"),
                                   QStringLiteral("Ebene druckbar/nicht druckbar")};
        QCOMPARE(pageLayerRow(window->viewEdit()), expected);

        // The scroll bar's preferred height sets the measure for the whole row: at 15, buttons are
        // 15 by 15 and combo boxes 15 high.
        const int h = window->viewEdit()->horizontalScrollBar()->sizeHint().height();
        for (QPushButton *button : window->viewEdit()->findChildren<QPushButton *>()) {
            QCOMPARE(button->size(), QSize(h, h));
            QVERIFY(button->autoRepeat());
            QCOMPARE(button->iconSize(), QSize(8, 8));
            QCOMPARE(button->style()->objectName().toLower(), QStringLiteral("fusion"));
        }
        const QList<QComboBox *> combos = window->viewEdit()->findChildren<QComboBox *>();
        // One for the pages and one for the layers.
        QCOMPARE(combos.size(), 2);
        for (QComboBox *combo : combos) {
            QCOMPARE(combo->height(), h);
            QCOMPARE(combo->focusPolicy(), Qt::NoFocus);
            QCOMPARE(combo->maxVisibleItems(), 50);
            QVERIFY(!combo->hasFrame());
            QCOMPARE(combo->contextMenuPolicy(), Qt::CustomContextMenu);
            // Compared with the result of the same function for the same height, so this checks
            // that the font is applied; selectorFont() tests the sizes.
            QCOMPARE(combo->font().pixelSize(), VeMainWindow::selectorFont(h).pixelSize());
        }
    }

    void selectorFont_data()
    {
        QTest::addColumn<int>("height");
        // The three heights leave 11, 6 and 56 pixels after the margin of 4. Six lies below the
        // floor of 8 for the step-by-step reduction, and 56 lets the application font be the
        // limit.
        QTest::newRow("15 pixel scroll bar") << 15;
        QTest::newRow("tiny scroll bar") << 10;
        QTest::newRow("tall scroll bar") << 60;
    }

    void selectorFont()
    {
        QFETCH(int, height);
        const QFont font = VeMainWindow::selectorFont(height);
        const int applicationHeight = QFontMetrics(QApplication::font()).height();
        // The size stays within the height less 4, which is 11 for a bar of 15. qMax keeps the
        // limit at 1 or more for bars of 5 pixels or less.
        QVERIFY(font.pixelSize() <= qMax(height - 4, 1));
        QVERIFY(font.pixelSize() <= applicationHeight);
        // Reduced step by step while too tall, but not below 8 pixels.
        if (QFontMetrics(font).height() > height - 4)
            QVERIFY(font.pixelSize() == 8 || font.pixelSize() == qMax(height - 4, 1));
        // The range follows from both limits: 15 - 4 = 11 at the top and the floor of 8 at the
        // bottom.
        if (height == 15)
            QVERIFY(font.pixelSize() >= 8 && font.pixelSize() <= 11);
    }

    void statusBar()
    {
        auto window = makeWindow();
        auto *bar = qobject_cast<TaStatusBar *>(window->statusBar());
        QVERIFY(bar);
        QCOMPARE(bar->styleSheet(), QStringLiteral("QStatusBar::item {border: none;}"));
        // The height follows the font: a font 17 pixels high gives a bar of 25. Equal minimum and
        // maximum then fix it against the layout.
        QCOMPARE(bar->height(), bar->fontMetrics().height() + 8);
        QCOMPARE(bar->minimumHeight(), bar->maximumHeight());
        // Found by its object name, so renaming the separator breaks this search.
        auto *separator = window->findChild<QLabel *>(QStringLiteral("Sep"));
        QVERIFY(separator);
        QCOMPARE(separator->maximumWidth(), 5);
        QCOMPARE(separator->frameShape(), QFrame::VLine);
        QCOMPARE(separator->foregroundRole(), QPalette::Mid);
        QCOMPARE(separator->parentWidget(), bar);
    }

    void statusTips()
    {
        auto window = makeWindow();
        QStatusTipEvent tip(QStringLiteral("Ein Hinweis"));
        // sendEvent() delivers at once and returns whether the event was handled, so the text can
        // be read without processing events.
        QVERIFY(QCoreApplication::sendEvent(window.get(), &tip));
        QVERIFY(statusText(*window).contains(QStringLiteral("Ein Hinweis")));

        auto *action = new VeAction(QStringLiteral("Aktion"), window.get());
        action->setStatusTip(QStringLiteral("Tipp der Aktion"));
        auto *plain = new QAction(QStringLiteral("Schlicht"), window.get());
        plain->setStatusTip(QStringLiteral("Tipp der schlichten Aktion"));
        // Both kinds of action reach the same slot. The cast gives the list one common pointer
        // type.
        for (QAction *each : {static_cast<QAction *>(action), plain})
            connect(each, &QAction::hovered, window.get(), &VeMainWindow::menu_action_hovered);
        action->hover();
        QVERIFY(statusText(*window).contains(QStringLiteral("Tipp der Aktion")));
        // The tip of a plain QAction is ignored: its text does not appear and the previous tip
        // stays in place.
        plain->hover();
        QVERIFY(!statusText(*window).contains(QStringLiteral("schlichten")));
        QVERIFY(statusText(*window).contains(QStringLiteral("Tipp der Aktion")));
    }

    void diagnosticsKey_data()
    {
        // toView sends the key to the drawing view instead of the window. The texts in the column
        // drawing must match those that diagnosticsKey() compares, where an unknown one falls into
        // the case of a drawing not displayed.
        QTest::addColumn<bool>("toView");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("drawing");
        const int ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        const QString plain = QStringLiteral("editable");
        QTest::newRow("Ctrl+Alt+I") << false << int(Qt::Key_I) << ctrlAlt << true << plain;
        QTest::newRow("Ctrl+Alt+Shift+I") << false << int(Qt::Key_I) << int(ctrlAlt | Qt::ShiftModifier) << true
                                          << plain;
        QTest::newRow("Ctrl+Alt+I in the view") << true << int(Qt::Key_I) << ctrlAlt << true << plain;
        // The view of a drawing that may not be edited lets the window's keys through.
        QTest::newRow("Ctrl+Alt+I in the view, read-only drawing")
            << true << int(Qt::Key_I) << ctrlAlt << true << QStringLiteral("read-only");
        QTest::newRow("Ctrl+Alt+I in the view, encrypted drawing")
            << true << int(Qt::Key_I) << ctrlAlt << true << QStringLiteral("no editing");
        QTest::newRow("Ctrl+Alt+I in the view, drawing not displayed")
            << true << int(Qt::Key_I) << ctrlAlt << true << QStringLiteral("no display");
        // The remaining rows are near misses. Ctrl and Alt are both needed, Shift may be added,
        // and another letter with the same modifiers opens nothing.
        QTest::newRow("Ctrl+I") << false << int(Qt::Key_I) << int(Qt::ControlModifier) << false << plain;
        QTest::newRow("Alt+I") << false << int(Qt::Key_I) << int(Qt::AltModifier) << false << plain;
        QTest::newRow("I") << false << int(Qt::Key_I) << int(Qt::NoModifier) << false << plain;
        QTest::newRow("Ctrl+Alt+J") << false << int(Qt::Key_J) << ctrlAlt << false << plain;
    }

    void diagnosticsKey()
    {
        QFETCH(bool, toView);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        QFETCH(QString, drawing);
        auto window = makeWindow();
        window->show();
        QTRY_VERIFY(veApp->isStarted());
        VeDocument *document = window->document();
        if (drawing == QLatin1String("read-only")) {
            // Named, but holding no open file: the state of a file that cannot be written.
            document->m_FileName = QStringLiteral("/nicht/beschreibbar.vln");
        } else if (drawing != QLatin1String("editable")) {
            VeEncryptProperties protection;
            protection.encrypted = true;
            // "no editing" forbids editing; the other value that reaches this branch, "no
            // display", forbids display.
            protection.prohibit = drawing == QLatin1String("no editing") ? VeEncryptProperties::ProhibitEdit
                                                                       : VeEncryptProperties::ProhibitDisplay;
            document->setEncryptProperties(protection);
        }
        // The document was changed behind the window's back, so window and view have to evaluate
        // it again before the key is sent.
        window->resetUi();
        window->viewEdit()->updateEditable();
        // Confirms that the state named by the row was really reached; otherwise a read-only row
        // could pass with an editable drawing.
        QCOMPARE(document->isEditable(), drawing == QLatin1String("editable"));
        QWidget *target = toView ? static_cast<QWidget *>(window->viewEdit()) : window.get();
        // A key sent to the view gets to the window only if the view lets it through, which is
        // what the rows with toView test.
        const QString opened = modalOpenedBy(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A null QString equals an empty one, so QString() stands for no dialog.
        QCOMPARE(opened, opens ? QStringLiteral("PathInformationDialog") : QString());
    }

    void resetUi()
    {
        auto window = makeWindow();
        window->show();
        QTRY_VERIFY(veApp->isStarted());
        // The same three rulers, corner, horizontal and vertical, are checked in every later
        // state, so resetUi() must hide and show them rather than build new ones.
        const QList<VeRuler *> rulers = window->findChildren<VeRuler *>();
        QCOMPARE(rulers.size(), 3);
        for (VeRuler *ruler : rulers)
            QVERIFY(ruler->isVisible());
        QVERIFY(window->statusBar()->isVisible());

        Ve::showRuler = false;
        Ve::showStatusBar = false;
        // Changing the flags alone does nothing visible here; the window applies them in this
        // call.
        window->resetUi();
        for (VeRuler *ruler : rulers)
            QVERIFY(!ruler->isVisible());
        QVERIFY(!window->statusBar()->isVisible());

        // A drawing that may not be displayed hides the drawing area and the rulers.
        Ve::showRuler = true;
        Ve::showStatusBar = true;
        auto *hidden = new VeDocument(window.get());
        VeEncryptProperties protection;
        protection.encrypted = true;
        protection.prohibit = 2;
        hidden->setEncryptProperties(protection);
        // No resetUi() follows: setting the document has to update the window by itself. Both
        // flags are on again, so the hidden rulers below are due to the protection alone.
        window->setDocument(hidden);
        QCOMPARE(window->document(), hidden);
        QVERIFY(!window->viewEdit()->viewport()->isVisible());
        for (VeRuler *ruler : rulers)
            QVERIFY(!ruler->isVisible());
        QVERIFY(!window->viewEdit()->m_Editable);
    }

    void iconSizeStored_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("storedSmall");
        QTest::addColumn<QSize>("iconSize");
        // The limit lies between 1280 and 1281: up to 1280 pixels the icons are 16 pixels wide,
        // above that 24.
        const bool screenSmall = QApplication::desktop()->width() < 1281;
        const QSize screenSize = screenSmall ? QSize(16, 16) : QSize(24, 24);
        QTest::newRow("this version, small") << 8448 << true << QSize(16, 16);
        QTest::newRow("this version, large") << 8448 << false << QSize(24, 24);
        // Stored sizes count only under version 8448. Even its direct neighbour 8447 falls back to
        // the choice by screen width.
        QTest::newRow("other version, small") << 8447 << true << screenSize;
        QTest::newRow("other version, large") << 0 << false << screenSize;
    }

    void iconSizeStored()
    {
        QFETCH(int, version);
        QFETCH(bool, storedSmall);
        QFETCH(QSize, iconSize);
        {
            // The block ends the life of this settings object before the window is built and reads
            // the values.
            VeSettings settings;
            settings.setValue(QStringLiteral("Version"), version);
            settings.setValue(QStringLiteral("View/SmallIcons"), storedSmall);
            settings.setValue(QStringLiteral("View/ShowIconText"), true);
            settings.setValue(QStringLiteral("View/SmallIconText"), false);
        }
        auto window = makeWindow();
        QCOMPARE(window->iconSize(), iconSize);
        QCOMPARE(Ve::smallIcons, iconSize == QSize(16, 16));
        // With the current version the stored true applies. Otherwise the width decides, and text
        // appears from 1680 pixels on.
        QCOMPARE(Ve::showIconText, version == 8448 || QApplication::desktop()->width() > 1679);
        // Stored as false for the current version; otherwise the default, true, holds.
        QCOMPARE(Ve::smallIconText, version != 8448);
    }

    // Run under a virtual screen of the named width (see the test's cmake file); skipped elsewhere.
    void iconSizeByScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("version");
        QTest::addColumn<QSize>("iconSize");
        QTest::addColumn<bool>("iconText");
        // The widths lie at the limits: 1280 is the last with small icons, 1680 the first with
        // icon text. A stored size overrules the width, but only under version 8448.
        QTest::newRow("1280") << 1280 << 0 << QSize(16, 16) << false;
        QTest::newRow("1440") << 1440 << 0 << QSize(24, 24) << false;
        QTest::newRow("1440, small icons stored") << 1440 << 8448 << QSize(16, 16) << false;
        QTest::newRow("1440, small icons stored by another version") << 1440 << 8447 << QSize(24, 24) << false;
        QTest::newRow("1680") << 1680 << 0 << QSize(24, 24) << true;
    }

    void iconSizeByScreen()
    {
        QFETCH(int, width);
        QFETCH(int, version);
        QFETCH(QSize, iconSize);
        QFETCH(bool, iconText);
        // Gives 0 when the variable is unset or no number, and then all rows are skipped. With a
        // width set, the rows of that width run and the others are skipped.
        const int screenWidth = qEnvironmentVariableIntValue("VELIN_SCREEN_WIDTH");
        if (screenWidth == 0)
            QSKIP("needs a virtual screen of a given width");
        if (screenWidth != width)
            QSKIP("another screen width");
        QCOMPARE(QApplication::desktop()->width(), width);
        // Version 0 means that nothing is stored at all, as after a first installation.
        if (version) {
            VeSettings settings;
            settings.setValue(QStringLiteral("Version"), version);
            settings.setValue(QStringLiteral("View/SmallIcons"), true);
        }
        auto window = makeWindow();
        QCOMPARE(window->iconSize(), iconSize);
        QCOMPARE(Ve::showIconText, iconText);
        // No row stores this setting, so the default of true must come through in all of them.
        QVERIFY(Ve::smallIconText);
    }

    void pictureChooser()
    {
        auto window = makeWindow();
        QString title;
        QList<QUrl> places;
        // The responder takes the place of the user: it notes what the dialog shows and rejects
        // it.
        VeFileDialog::setResponder([&](QFileDialog &dialog) {
            title = dialog.windowTitle();
            places = dialog.sidebarUrls();
            dialog.reject();
        });
        const QString chosen = VeItemPixmap::openFileDialog()(window->viewEdit(), QStringLiteral("Bild öffnen"),
                                                              QDir::homePath(), QStringLiteral("Bilder (*.png)"));
        // Taken out again before the test ends, because the lambda refers to local variables of
        // this function.
        VeFileDialog::setResponder(nullptr);
        QVERIFY(chosen.isEmpty());
        QCOMPARE(title, QStringLiteral("Bild öffnen"));
        QList<QUrl> expected;
        // The captions ride in the user-info parts, which the dialog's sidebar drops.
        for (const QUrl &url : VeFileDialog::placeUrls(0x1F))
            expected << url.adjusted(QUrl::RemoveUserInfo);
        // Compares the order of the places as well as their addresses.
        QCOMPARE(places, expected);
    }

    void startFile_data()
    {
        // valid writes a readable drawing; opens without valid writes a damaged file; with
        // neither, no file is made at all.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("opens");
        QTest::newRow("drawing") << QStringLiteral("Übersicht.vln") << true << true;
        QTest::newRow("missing file") << QStringLiteral("Fehlt.vln") << false << false;
        QTest::newRow("damaged file") << QStringLiteral("Kaputt.vln") << false << true;
    }

    // The file of the command line, opened by the deferred start.
    void startFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QFETCH(bool, opens);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (valid) {
            writeDrawing(path);
        } else if (opens) {
            // The file object closes at the end of this block, so the broken text is on disk
            // before the window tries to read it.
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            // The markup breaks off inside a tag, so an XML reader has to report an error.
            damaged.write("<?xml version=\"1.0\"?><ve-lin><page");
        }
        // Set before the window is built, since the deferred start takes the name from the
        // application.
        veApp->setFileName(path);
        // Has to be in place before the start runs, which may raise a message box; it also
        // collects the boxes for the checks below.
        MessageBoxResponder boxes;
        auto window = makeWindow();
        QTRY_VERIFY(veApp->isStarted());
        // A file that could not be read leaves an unnamed document, so a later save cannot
        // silently take the damaged file's name.
        QCOMPARE(window->document()->m_FileName, valid ? path : QString());
        QVERIFY(window->viewEdit()->hasPage());
        // Only a file that is there but cannot be read is reported.
        QCOMPARE(boxes.boxes().size(), opens && !valid ? 1 : 0);
        if (!boxes.boxes().isEmpty())
            QVERIFY(boxes.boxes().first().text.contains(name));
    }

    void crashMessage()
    {
        const QString first = QStringLiteral("<p><b>Entschuldigung, das hätte nicht passieren dürfen!</b></p></br></br>"
                                             "<p>VE-LIN hat ein Problem festgestellt und muss beendet werden.</p>");
        const QString second = QStringLiteral("</p>Das aktuelle Dokument wird beim nächsten Start von VE-LIN "
                                              "wiederhergestellt.</p>");
        // A missing window is allowed and gives the apology without the promise to restore.
        QCOMPARE(VeProgram::crashMessage(nullptr), first);

        auto window = makeWindow();
        QTRY_VERIFY(veApp->isStarted());
        // Unchanged: nothing to keep.
        QCOMPARE(VeProgram::crashMessage(window.get()), first);
        QVERIFY(!window->hasBackup());

        window->viewEdit()->setModified();
        QVERIFY(window->document()->m_Modified);
        // The call does more than build text: for a changed document it also writes the backup.
        // Hence hasBackup() is false before and true after it.
        QCOMPARE(VeProgram::crashMessage(window.get()), first + second);
        QVERIFY(window->hasBackup());
        const QString copy = window->document()->backupFileName();
        QVERIFY(QFile::exists(copy));
        // Removes the copy so that it does not outlive the test.
        window->document()->removeBackup();
    }

    // The entry as a process of its own: exit code, message, command line and catalogues.
    void forcedException()
    {
        const ProbeRun run = runProbe({QStringLiteral("/NOSPLASH"), QStringLiteral("/LANG=de")},
                                      {{QString::fromLatin1(VeProgram::FORCE_EXCEPTION_VARIABLE), QStringLiteral("1")}});
        // A normal exit with code 255 shows that the exception was caught and turned into a
        // message and an exit code; a crash would give another exit status.
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.state.value(QStringLiteral("box-icon")), QString::number(QMessageBox::Critical));
        QCOMPARE(run.state.value(QStringLiteral("box-title")), QStringLiteral("VE-LIN"));
        // The text ends after the first part: without a changed drawing no restoring is announced.
        QCOMPARE(run.state.value(QStringLiteral("box-text")),
                 QStringLiteral("<p><b>Entschuldigung, das hätte nicht passieren dürfen!</b></p></br></br>"
                                "<p>VE-LIN hat ein Problem festgestellt und muss beendet werden.</p>"));
    }

    void entry_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("saveLanguage");
        QTest::addColumn<QString>("splash");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("translated");
        // The probe's system language is that of "C.UTF-8": "c", shown in English.
        QTest::newRow("English switch") << QStringList{"/lang=EN"} << "en" << "cmdline" << "1" << "" << "Previous page";
        QTest::newRow("German switch") << QStringList{"/LANG=de", "/NOSPLASH"} << "de" << "cmdline" << "0" << ""
                                       << "Vorherige Seite";
        // A language without a catalogue counts as if no switch were given, so the system's "c" is
        // used.
        QTest::newRow("unknown language") << QStringList{"/LANG=fr", "/NOSPLASH"} << "c" << "system" << "0" << ""
                                          << "Previous page";
        // The toolkit's own arguments must not be taken for a file name, so the column file stays
        // empty.
        QTest::newRow("toolkit and display switches") << QStringList{"-platform", "offscreen", "/SHOWCMD=MINIMIZE"}
                                                      << "c" << "system" << "1" << "" << "Previous page";
    }

    void entry()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(QString, saveLanguage);
        QFETCH(QString, splash);
        QFETCH(QString, file);
        QFETCH(QString, translated);
        const ProbeRun run = runProbe(arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.state.value(QStringLiteral("language")), language);
        QCOMPARE(run.state.value(QStringLiteral("saveLanguage")), saveLanguage);
        QCOMPARE(run.state.value(QStringLiteral("splash")), splash);
        QCOMPARE(run.state.value(QStringLiteral("file")), file);
        QCOMPARE(run.state.value(QStringLiteral("translated")), translated);
        // Asks for the key itself, because a missing value and an empty text read the same through
        // value().
        QVERIFY(!run.state.contains(QStringLiteral("box-text")));
    }

    void entryOpensUtf8FileName()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Übersicht.vln"));
        writeDrawing(path);
        const ProbeRun run = runProbe({QStringLiteral("/SHOWCMD=MAXIMIZE"), path});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.state.value(QStringLiteral("file")), path);
        // The splash screen stays away here without /NOSPLASH, unlike in the rows of entry() that
        // lack that switch.
        QCOMPARE(run.state.value(QStringLiteral("splash")), QStringLiteral("0"));
        // "file" shows that the command line was understood, "document" that the drawing was
        // really opened under that name.
        QCOMPARE(run.state.value(QStringLiteral("document")), path);
        QVERIFY(!run.state.contains(QStringLiteral("box-text")));
    }
};

// Written out instead of QTEST_MAIN, because the tests use veApp and so need a VeApplication as
// the application object.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
