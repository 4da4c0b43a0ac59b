/*
 * Drives the splash screen window and its two value types: where the window is placed, how long it
 * holds up its own destruction, how styled text lines are painted and when it hides. Small helpers
 * build a two-colour picture, a text style and a window with no minimum time. Drawing is judged by
 * comparing grabbed images, so the tests see what a user would see. The timing tests build their
 * windows directly, because the helper switches off the wait they measure.
 */
#include "splash/MessageAndStyle.h"
#include "MessageBoxResponder.h"
#include "splash/MessageStyle.h"
#include "splash/TaSplashScreen.h"
#include "widgets/TaWidgets.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

QPixmap picture(int width = 200, int height = 100)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::cyan);
    return pixmap;
}

MessageStyle style(int pointSize = 10, const QColor &color = Qt::black, int alignment = Qt::AlignLeft | Qt::AlignTop,
                   const QPoint &position = QPoint(10, 10))
{
    QFont font(QStringLiteral("Sans-Serif"));
    font.setPointSize(pointSize);
    return MessageStyle(position, font, color, alignment);
}

std::unique_ptr<TaSplashScreen> splash(const QMap<int, MessageStyle> &styles = {})
{
    auto screen = std::make_unique<TaSplashScreen>(picture(), QRect(0, 0, 1000, 500), styles);
    // Otherwise destroying the window would block for the default time, which defaultMinimumTime()
    // measures as at least 3000 ms.
    screen->setSplashDuration(0);
    return screen;
}

QImage image(TaSplashScreen &screen)
{
    return screen.grab().toImage();
}

// Counts the events of one type that reach it.
class Receiver : public QObject
{
public:
    bool event(QEvent *event) override
    {
        // Type 2003 passes uncounted, so in hidesOnMessageBoxEvent() the count goes from 1 to 2
        // only with the second 2002 event.
        if (event->type() == QEvent::Type(2002))
            ++received;
        return QObject::event(event);
    }
    int received = 0;
};

} // namespace

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void messageStyleValues();
    void defaultMessageAndStyle();
    void windowPlacement_data();
    void windowPlacement();
    void minimumShowingTime_data();
    void minimumShowingTime();
    void laterDestructionDoesNotWait();
    void defaultMinimumTime();
    void messageForLineWithoutStyle();
    void newStyleKeepsText();
    void fontSizeIsAlwaysTwelvePixels();
    void hidesOnMessageBoxEvent();
    void messageBoxHidesSplash();
};

void TestSplash::initTestCase()
{
    TestEnvironment::init();
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
}

void TestSplash::messageStyleValues()
{
    MessageStyle value = style(14, Qt::red, Qt::AlignRight | Qt::AlignBottom, QPoint(-15, -8));
    // Copied before setFont() changes the original, so the copy must still report 14 points when
    // the original reports 20.
    const MessageStyle copy = value;
    QCOMPARE(copy.position(), QPoint(-15, -8));
    QCOMPARE(copy.color(), QColor(Qt::red));
    QCOMPARE(copy.alignment(), int(Qt::AlignRight | Qt::AlignBottom));
    QCOMPARE(copy.font().pointSize(), 14);
    value.setFont(QFont(QStringLiteral("Serif"), 20));
    QCOMPARE(value.font().pointSize(), 20);
    QCOMPARE(copy.font().pointSize(), 14);
}

void TestSplash::defaultMessageAndStyle()
{
    const MessageAndStyle line;
    QVERIFY(line.message.isEmpty());
    QCOMPARE(line.style.position(), QPoint(0, 0));
    QCOMPARE(line.style.font().family(), QStringLiteral("Sans-Serif"));
    QCOMPARE(line.style.color(), QColor(Qt::black));
    QCOMPARE(line.style.alignment(), 1);
    QVERIFY(line.style.font().pointSize() > 0);
}

void TestSplash::windowPlacement_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("position");
    // Half of the space left over goes before the picture: (1000 - 200) / 2 = 400 across and (500
    // - 100) / 2 = 200 down.
    QTest::newRow("centred") << QRect(0, 0, 1000, 500) << QPoint(400, 200);
    // The screen's origin is added, and odd remainders are dropped: 801 / 2 gives 400 and 401 / 2
    // gives 200.
    QTest::newRow("offset screen") << QRect(1920, 100, 1001, 501) << QPoint(1920 + 400, 100 + 200);
    // Larger than the screen: negative offsets, truncated toward zero.
    QTest::newRow("picture larger than screen") << QRect(10, 20, 101, 51) << QPoint(10 - 49, 20 - 24);
}

void TestSplash::windowPlacement()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, position);
    TaSplashScreen window(picture(), screen, {});
    window.setSplashDuration(0);
    QCOMPARE(window.pos(), position);
    QCOMPARE(window.size(), QSize(200, 100));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!window.isVisible());
}

void TestSplash::minimumShowingTime_data()
{
    QTest::addColumn<int>("duration");
    QTest::newRow("0 never waits") << 0;
    QTest::newRow("300 ms") << 300;
}

void TestSplash::minimumShowingTime()
{
    QFETCH(int, duration);
    QElapsedTimer clock;
    clock.start();
    auto window = std::make_unique<TaSplashScreen>(picture(), QRect(0, 0, 1000, 500), QMap<int, MessageStyle>());
    window->setSplashDuration(quint32(duration));
    window->show();
    window.reset();
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= duration, qPrintable(QString::number(elapsed)));
    // The extra second leaves room for a slow machine, yet the row with 0 would still fail if the
    // default wait of 3000 ms applied.
    QVERIFY2(elapsed < duration + 1000, qPrintable(QString::number(elapsed)));
}

void TestSplash::laterDestructionDoesNotWait()
{
    auto window = std::make_unique<TaSplashScreen>(picture(), QRect(0, 0, 1000, 500), QMap<int, MessageStyle>());
    window->setSplashDuration(400);
    // By now 50 ms more than the minimum have passed. A wait counted from the destructor would
    // take 400 ms again and exceed the limit of 200 below.
    QTest::qWait(450);
    QElapsedTimer clock;
    clock.start();
    window.reset();
    // The time counts from construction, not from destruction.
    QVERIFY(clock.elapsed() < 200);
}

void TestSplash::defaultMinimumTime()
{
    QElapsedTimer clock;
    clock.start();
    {
        // The inner block runs the destructor before the clock is read. The window is never shown,
        // so the wait must not depend on visibility.
        TaSplashScreen window(picture(), QRect(0, 0, 1000, 500), {});
    }
    QVERIFY(clock.elapsed() >= 3000);
}

void TestSplash::messageForLineWithoutStyle()
{
    const QImage blank = image(*splash());

    auto window = splash();
    // Has to be registered before the call that warns; the test fails if the message, with its
    // double blanks, does not come.
    QTest::ignoreMessage(QtWarningMsg, "Message-line  5  does not exist!");
    window->showMessage(5, QStringLiteral("Schriften werden initialisiert"));
    QCOMPARE(image(*window), blank);
    // The text was not kept: the line starts empty.
    window->addStyle(5, style());
    // The style alone must draw nothing; had showMessage() stored the text for the unknown line,
    // it would appear now.
    QCOMPARE(image(*window), blank);
    window->showMessage(5, QStringLiteral("Schriften werden initialisiert"));
    QVERIFY(image(*window) != blank);
}

void TestSplash::newStyleKeepsText()
{
    auto expected = splash({{0, style(10, Qt::red, Qt::AlignRight | Qt::AlignBottom, QPoint(-15, -8))}});
    expected->showMessage(0, QStringLiteral("Version 2.2.0"));

    auto window = splash({{0, style()}});
    window->showMessage(0, QStringLiteral("Version 2.2.0"));
    const QImage before = image(*window);
    window->addStyle(0, style(10, Qt::red, Qt::AlignRight | Qt::AlignBottom, QPoint(-15, -8)));
    const QImage after = image(*window);
    // Shows that the two styles differ visibly, without which the next comparison would prove
    // little.
    QVERIFY(after != before);
    QCOMPARE(after, image(*expected));
}

void TestSplash::fontSizeIsAlwaysTwelvePixels()
{
    auto small = splash({{0, style(6)}, {1, style(6, Qt::blue, Qt::AlignLeft, QPoint(10, 40))}});
    auto large = splash({{0, style(48)}, {1, style(48, Qt::blue, Qt::AlignLeft, QPoint(10, 40))}});
    for (TaSplashScreen *window : {small.get(), large.get()}) {
        window->showMessage(0, QStringLiteral("Zeile eins"));
        window->showMessage(1, QStringLiteral("Zeile zwei"));
    }
    // 6 and 48 points must come out alike: the size in the style has no influence on what is
    // painted.
    QCOMPARE(image(*small), image(*large));

    // And the text really is drawn at 12 pixels.
    QImage reference = picture().toImage().convertToFormat(image(*small).format());
    {
        QPainter painter(&reference);
        QFont font = style().font();
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The text rectangle has the picture's size and is moved by the style's position, so it
        // runs past the right and bottom edges here.
        painter.drawText(QRect(QPoint(10, 10), QSize(200, 100)), Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("Zeile eins"));
        painter.setPen(Qt::blue);
        painter.drawText(QRect(QPoint(10, 40), QSize(200, 100)), Qt::AlignLeft, QStringLiteral("Zeile zwei"));
    }
    // Equality of two QImages covers the format too, hence the conversion of the reference above.
    QCOMPARE(image(*small), reference);
}

void TestSplash::hidesOnMessageBoxEvent()
{
    auto window = splash();
    // The events go to an object unrelated to the window, so hiding cannot depend on being the
    // receiver.
    Receiver receiver;

    // While hidden nothing changes, and the event still arrives.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::Type(2002)));
    QCoreApplication::sendPostedEvents();
    QVERIFY(window->isHidden());
    QCOMPARE(receiver.received, 1);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A neighbouring type must leave the window alone.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::Type(2003)));
    QCoreApplication::sendPostedEvents();
    QVERIFY(window->isVisible());

    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::Type(2002)));
    QCoreApplication::sendPostedEvents();
    QVERIFY(window->isHidden());
    // The window reacts without swallowing the event.
    QCOMPARE(receiver.received, 2);

    // It does not come back by itself.
    QTest::qWait(50);
    QVERIFY(window->isHidden());
}

void TestSplash::messageBoxHidesSplash()
{
    auto window = splash();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    MessageBoxResponder responder;
    Ta::Widgets::warning(nullptr, QStringLiteral("Die Bibliothek fehlt."));
    QCoreApplication::sendPostedEvents();
    QVERIFY(window->isHidden());
    QCOMPARE(responder.boxes().size(), 1);
}

// Supplies main() with the application object widgets need. The moc include follows because a
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
