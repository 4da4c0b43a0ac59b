/*
 * Tests the application object: start state, registered state types, version text, file open
 * events and the nesting of the wait cursor. The test functions share the one veApp that main()
 * creates, so state set in one is seen by the next unless cleanup() undoes it, and cleanup()
 * undoes cursors only. The cursor tests compare the application's own depth count with the
 * toolkit's override stack, which other code may use as well.
 */
#include "TestEnvironment.h"
#include "app/VeApplication.h"
#include "core/VeTypes.h"

#include <QFileOpenEvent>
#include <QtTest>

namespace {

class ToolSender : public QObject
{
    Q_OBJECT
signals:
    void toolChanged(Ve::ToolState tool);
    void styleChanged(Ve::StyleState style);
};

// Cursor shape on top of the override stack, or -1 when no override cursor is set.
int overrideShape()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : -1;
}

// Number of override cursors on the toolkit's stack; unwinds and rebuilds it.
int overrideCount()
{
    // Popping is the only way to count the stack. Each cursor is copied before its entry is
    // popped, and prepending leaves the bottom one first, so the loop below pushes them back in
    // the old order.
    QList<QCursor> stack;
    while (QGuiApplication::overrideCursor()) {
        stack.prepend(*QGuiApplication::overrideCursor());
        QGuiApplication::restoreOverrideCursor();
    }
    for (const QCursor &cursor : stack)
        QGuiApplication::setOverrideCursor(cursor);
    return stack.size();
}

}

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    // A virtual call on a missing object would crash every test, so the global pointer is checked
    // first, and then that it is the very instance the toolkit knows.
    void initTestCase()
    {
        TestEnvironment::init();
        QVERIFY(veApp);
        QCOMPARE(static_cast<QCoreApplication *>(veApp), QCoreApplication::instance());
    }

    void cleanup()
    {
        // The application gives up its own levels first. The loop after it pops cursors without
        // touching the depth count, so the other order would leave levels counted whose cursor is
        // gone.
        veApp->releaseWaitCursor(true);
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    // Has to stay the first test function: Qt Test runs them in declaration order, and neither the
    // started flag nor a file name set later is reset by cleanup().
    void initialState()
    {
        QVERIFY(veApp->fileName().isEmpty());
        QVERIFY(!veApp->isStarted());
        QCOMPARE(veApp->waitCursorDepth(), 0);
        veApp->setStarted(true);
        QVERIFY(veApp->isStarted());
    }

    void metatypes()
    {
        QCOMPARE(QMetaType::type("Ve::ToolState"), qMetaTypeId<Ve::ToolState>());
        QCOMPARE(QMetaType::type("Ve::StyleState"), qMetaTypeId<Ve::StyleState>());

        // Queued delivery needs the registration.
        ToolSender sender;
        // The start values differ from the emitted ones, so the comparisons can pass only after
        // the queued calls have arrived. QTRY_COMPARE runs the event loop until then.
        Ve::ToolState tool = Ve::ToolSelect;
        Ve::StyleState style = Ve::StylePen;
        connect(&sender, &ToolSender::toolChanged, this, [&](Ve::ToolState t) { tool = t; }, Qt::QueuedConnection);
        connect(&sender, &ToolSender::styleChanged, this, [&](Ve::StyleState s) { style = s; }, Qt::QueuedConnection);
        emit sender.toolChanged(Ve::ToolEllipse);
        emit sender.styleChanged(Ve::StyleFont);
        QTRY_COMPARE(tool, Ve::ToolEllipse);
        QTRY_COMPARE(style, Ve::StyleFont);
    }

    void displayVersion_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no hint") << QString() << "2.2.0";
        QTest::newRow("hint follows directly") << "-beta" << "2.2.0-beta";
    }

    void displayVersion()
    {
        QFETCH(QString, hint);
        QFETCH(QString, expected);
        QCoreApplication::setApplicationVersion(QStringLiteral("2.2.0"));
        veApp->setApplicationVersionHint(hint);
        QCOMPARE(veApp->applicationDisplayVersion(), expected);
    }

    void fileOpenEvent()
    {
        veApp->setFileName(QStringLiteral("/home/u/Befehlszeile.vln"));
        QCOMPARE(veApp->fileName(), QStringLiteral("/home/u/Befehlszeile.vln"));
        // sendEvent() delivers at once, so the new name can be compared without running the event
        // loop.
        QFileOpenEvent event(QStringLiteral("/home/u/Geöffnet.vln"));
        QVERIFY(QCoreApplication::sendEvent(veApp, &event));
        QCOMPARE(veApp->fileName(), QStringLiteral("/home/u/Geöffnet.vln"));

        // Other events still reach the application.
        QEvent other(QEvent::LanguageChange);
        QCoreApplication::sendEvent(veApp, &other);
        QCOMPARE(veApp->fileName(), QStringLiteral("/home/u/Geöffnet.vln"));
    }

    void waitCursorNests()
    {
        veApp->setWaitCursor();
        QCOMPARE(overrideShape(), int(Qt::WaitCursor));
        veApp->setWaitCursor();
        // The second call raises the depth to 2 but pushes no second cursor, so the first release
        // only lowers the count and the last one pops the cursor.
        QCOMPARE(overrideCount(), 1);
        veApp->releaseWaitCursor(false);
        QCOMPARE(veApp->waitCursorDepth(), 1);
        QCOMPARE(overrideShape(), int(Qt::WaitCursor));
        veApp->releaseWaitCursor(false);
        QCOMPARE(veApp->waitCursorDepth(), 0);
        QCOMPARE(overrideShape(), -1);
    }

    void releaseWithoutLevel()
    {
        // An override cursor of someone else must survive a stray release.
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        veApp->releaseWaitCursor(false);
        QCOMPARE(veApp->waitCursorDepth(), 0);
        QCOMPARE(overrideShape(), int(Qt::CrossCursor));
        veApp->releaseWaitCursor(true);
        QCOMPARE(overrideShape(), int(Qt::CrossCursor));
        veApp->setWaitCursor();
        QCOMPARE(overrideShape(), int(Qt::WaitCursor));
        veApp->releaseWaitCursor(false);
        QCOMPARE(overrideShape(), int(Qt::CrossCursor));
    }

    void releaseAll()
    {
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        veApp->setWaitCursor();
        veApp->setWaitCursor();
        veApp->setWaitCursor();
        QCOMPARE(veApp->waitCursorDepth(), 3);
        // Three levels share one wait cursor, which with the foreign cross makes two entries.
        QCOMPARE(overrideCount(), 2);
        veApp->releaseWaitCursor(true);
        QCOMPARE(veApp->waitCursorDepth(), 0);
        QCOMPARE(overrideShape(), int(Qt::CrossCursor));
        veApp->releaseWaitCursor(false);
        QCOMPARE(overrideShape(), int(Qt::CrossCursor));
    }

    // An event handler that resets the wait cursor while setWaitCursor shows it.
    void resetDuringSetWaitCursor()
    {
        // The timer can fire only if setWaitCursor() itself processes events. The depth of 0 right
        // after the call shows that the reset came in between and was not overwritten.
        QTimer::singleShot(0, veApp, [] { veApp->releaseWaitCursor(true); });
        veApp->setWaitCursor();
        QCOMPARE(veApp->waitCursorDepth(), 0);
        QCOMPARE(overrideShape(), -1);
        // The caller's matching release now finds no level and must not take the count below 0.
        veApp->releaseWaitCursor(false);
        QCOMPARE(veApp->waitCursorDepth(), 0);
    }
};

int main(int argc, char **argv)
{
    int status = 0;
    {
        // The inner block destroys the application before veApp is checked, so a pointer left
        // behind fails the program even when all tests passed.
        VeApplication app(argc, argv);
        TestApplication test;
        status = QTest::qExec(&test, argc, argv);
    }
    if (veApp) {
        qWarning("veApp still set after the application object is gone");
        return 1;
    }
    return status;
}

#include "tst_application.moc"
