/*
 * Checks the message boxes, the sizing and flags of dialogs, and the status bar. callBox() turns a
 * number from a data row into one of nine box calls. These are answered either by a responder,
 * which lets the test look at the box, or by a key that a timer presses while the box blocks in
 * its own event loop. The dialog tests compare sizes before and after fitting. The status bar
 * tests find the labels by object name and let real time pass, so their waits have to fit the
 * time-outs they set.
 */
#include "MessageBoxResponder.h"
#include "widgets/TaMessageBox.h"
#include "widgets/TaMessageBoxFactory.h"
#include "widgets/TaStatusBar.h"
#include "widgets/TaWidgets.h"
#include "TestEnvironment.h"
#include "dialogs/VeDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QSizeGrip>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Counts the events of type 2002 that reach the application object.
class ShowEventCounter : public QObject
{
public:
    // A filter on the application object sees the events of other objects in its thread too, which
    // is why eventFilter() compares the receiver before it counts.
    ShowEventCounter() { qApp->installEventFilter(this); }
    ~ShowEventCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::Type(2002))
            ++count;
        // Returning false passes the event on, so counting does not change what the application
        // does with it.
        return false;
    }
    int count = 0;
};

// Finds the box among the application's top-level windows, as the blocking calls do not hand out a
// pointer to it. Returns null while no box is visible, which callers have to expect.
TaMessageBox *visibleBox()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *box = dynamic_cast<TaMessageBox *>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Presses a key in the next box that runs, as a user would. The polling timer belongs to the
// application, so it is freed even when no box ever comes.
void pressInNextBox(Qt::Key key)
{
    // Has to be called before the box is opened, because the call that opens it does not return
    // until it is answered. The timer then fires inside the box's event loop, every 10 ms until a
    // box is visible.
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, key]() {
        if (TaMessageBox *box = visibleBox()) {
            // The timer is stopped before the key is sent, so that it cannot press the key twice.
            // It is freed with deleteLater() because deleting it here would destroy the lambda
            // that is still running.
            poll->stop();
            poll->deleteLater();
            QTest::keyClick(box, key);
        }
    });
    poll->start();
}

// The values run from 0 to 8 without gaps, and oneShowEventPerBox() loops from the first to the
// last. A new entry belongs between these two and needs a case in callBox() and higher counts in
// that test.
enum BoxCall {
    CriticalTitle,
    Critical,
    WarningTitle,
    Warning,
    InformationTitle,
    Information,
    QuestionTitle,
    Question,
    CriticalWithErrorText
};

// The calls without a title or buttons leave these to the defaults of Ta::Widgets, and the others
// pass values that differ from them, so that both ways are covered. An unknown number gives
// NoButton without opening a box.
QMessageBox::StandardButton callBox(int call, QWidget *parent)
{
    const QString title = QStringLiteral("Titel");
    const QString text = QStringLiteral("<p>Text</p>");
    switch (call) {
    case CriticalTitle:
        return Ta::Widgets::critical(parent, title, text);
    case Critical:
        return Ta::Widgets::critical(parent, text);
    case WarningTitle:
        return Ta::Widgets::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                    QMessageBox::Yes);
    case Warning:
        return Ta::Widgets::warning(parent, text);
    case InformationTitle:
        return Ta::Widgets::information(parent, title, text);
    case Information:
        return Ta::Widgets::information(parent, text);
    case QuestionTitle:
        return Ta::Widgets::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    case Question:
        return Ta::Widgets::question(parent, text);
    case CriticalWithErrorText:
        return Ta::Widgets::criticalWithErrorText(parent, text, QStringLiteral("Details"));
    }
    return QMessageBox::NoButton;
}

// Finds the label by its object name. If the status bar named it differently, this would return
// null and the tests would crash on it.
QLabel *messageLabel(TaStatusBar &bar)
{
    return bar.findChild<QLabel *>(QStringLiteral("messageLabel"));
}

QLabel *iconLabel(TaStatusBar &bar)
{
    return bar.findChild<QLabel *>(QStringLiteral("iconLabel"));
}

} // namespace

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void boxContents_data();
    void boxContents();
    void boxWindowIsSheetOfParent();
    void oneShowEventPerBox();
    void keysAnswerRunningBox_data();
    void keysAnswerRunningBox();
    void detailsButtonOnlyWithErrorText();

    void dialogFlags();
    void acceptableSize();
    void acceptableSizeWithoutLayout();
    void acceptableSizeGrowsForRowsFilledLater();

    void statusTimeout_data();
    void statusTimeout();
    void laterMessageOutlivesEarlierTimeout();
    void plainMessageHidesOtherWidgets();
    void iconMessageKeepsOtherWidgets();
    void sizeGripStaysVisible();
    void clearMessageHidesIcon();
};

void TestWidgets::initTestCase()
{
    TestEnvironment::init();
    // Boxes called without a title show the application name, so this must match the title that
    // boxContents_data() expects.
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));
}

void TestWidgets::boxContents_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<QString>("detailedText");

    const QString app = QStringLiteral("VE-LIN");
    const QString given = QStringLiteral("Titel");
    // Enum values travel through the table as int, so their types need no registration as
    // metatypes.
    const int ok = QMessageBox::Ok;
    QTest::newRow("critical with title") << int(CriticalTitle) << given << int(QMessageBox::Critical) << ok << ok << QString();
    QTest::newRow("critical") << int(Critical) << app << int(QMessageBox::Critical) << ok << ok << QString();
    QTest::newRow("warning with buttons")
        << int(WarningTitle) << given << int(QMessageBox::Warning)
        << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << int(QMessageBox::Yes) << QString();
    QTest::newRow("warning") << int(Warning) << app << int(QMessageBox::Warning) << ok << ok << QString();
    QTest::newRow("information with title")
        << int(InformationTitle) << given << int(QMessageBox::Information) << ok << ok << QString();
    QTest::newRow("information") << int(Information) << app << int(QMessageBox::Information) << ok << ok << QString();
    QTest::newRow("question with buttons") << int(QuestionTitle) << given << int(QMessageBox::Question)
                                           << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes)
                                           << QString();
    // Without explicit buttons a question offers Yes and No and defaults to No, so a hasty Return
    // does not agree to anything.
    QTest::newRow("question") << int(Question) << app << int(QMessageBox::Question)
                              << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No) << QString();
    QTest::newRow("critical with error text") << int(CriticalWithErrorText) << app << int(QMessageBox::Critical)
                                              << ok << ok << QStringLiteral("Details");
}

void TestWidgets::boxContents()
{
    QFETCH(int, call);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(QString, detailedText);

    // Apart from the warning with buttons, no row offers Cancel. Getting it back therefore shows
    // that the answer comes from the responder and not from a button of the box.
    MessageBoxResponder responder({QMessageBox::Cancel});
    // The responder's answer is what the call returns.
    QCOMPARE(callBox(call, nullptr), QMessageBox::Cancel);
    QCOMPARE(responder.boxes().size(), 1);
    const MessageBoxResponder::Box &box = responder.boxes().first();
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, QStringLiteral("<p>Text</p>"));
    QCOMPARE(int(box.icon), icon);
    QCOMPARE(int(box.buttons), buttons);
    QCOMPARE(int(box.defaultButton), defaultButton);
    QCOMPARE(box.detailedText, detailedText);
    // The box is window modal even though it has no parent here.
    QCOMPARE(box.modality, Qt::WindowModal);
    QVERIFY(!(box.flags & Qt::WindowStaysOnTopHint));
}

void TestWidgets::boxWindowIsSheetOfParent()
{
    QWidget window;
    // The box is a child of the window but owned by the pointer. Being declared after the window,
    // it is destroyed first and leaves its parent in time; the other way round it would be deleted
    // twice.
    std::unique_ptr<TaMessageBox> sheet(TaMessageBoxFactory::getMessageBox(
        &window, QStringLiteral("T"), QMessageBox::Information, QStringLiteral("x"), QMessageBox::Ok, QMessageBox::Ok));
    QCOMPARE(sheet->windowType(), Qt::Sheet);
    QCOMPARE(sheet->windowModality(), Qt::WindowModal);
    QVERIFY(!(sheet->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(sheet->parentWidget(), &window);

    std::unique_ptr<TaMessageBox> alone(TaMessageBoxFactory::getMessageBox(
        nullptr, QStringLiteral("T"), QMessageBox::Information, QStringLiteral("x"), QMessageBox::Ok, QMessageBox::Ok));
    // Without a parent there is no window to attach a sheet to, so the box is an ordinary dialog.
    QCOMPARE(alone->windowType(), Qt::Dialog);
    QCOMPARE(alone->windowTitle(), QStringLiteral("T"));
}

void TestWidgets::oneShowEventPerBox()
{
    // Events of earlier tests' boxes may still be queued.
    QCoreApplication::sendPostedEvents();
    ShowEventCounter counter;
    {
        // The braces end the responder's life before the second half of the test, which needs a
        // box that really runs.
        MessageBoxResponder responder;
        for (int call = CriticalTitle; call <= CriticalWithErrorText; ++call)
            callBox(call, nullptr);
    }
    // The events are posted and not sent, so they are counted only when the event loop delivers
    // them.
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 9);

    // A box that really runs posts its event once as well; it arrives while the box is open.
    int seenWhileOpen = -1;
    // The outer timer fires once the box runs its event loop, and the 50 ms start from there, so
    // that the posted event arrives before the count is read. Capturing by reference works because
    // information() does not return until Escape has closed the box.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, [&] {
            seenWhileOpen = counter.count;
            if (TaMessageBox *box = visibleBox())
                QTest::keyClick(box, Qt::Key_Escape);
        });
    });
    Ta::Widgets::information(nullptr, QStringLiteral("x"));
    // Nine events from the loop above and one from this box. The second check makes sure that
    // closing the box adds no further event.
    QCOMPARE(seenWhileOpen, 10);
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 10);
}

void TestWidgets::keysAnswerRunningBox_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    // Return presses the default button, which for a plain question is No.
    QTest::newRow("question, Return gives No") << int(Question) << false << int(Qt::Key_Return) << int(QMessageBox::No);
    QTest::newRow("question on a window, Return gives No")
        << int(Question) << true << int(Qt::Key_Return) << int(QMessageBox::No);
    QTest::newRow("question, Escape gives No") << int(Question) << false << int(Qt::Key_Escape) << int(QMessageBox::No);
    // Escape picks Cancel where there is one. Of Yes and No it picks No, and a single Ok button is
    // its own way out.
    QTest::newRow("warning Yes/No/Cancel, Escape gives Cancel")
        << int(WarningTitle) << false << int(Qt::Key_Escape) << int(QMessageBox::Cancel);
    QTest::newRow("warning Yes/No/Cancel, Return gives Yes")
        << int(WarningTitle) << true << int(Qt::Key_Return) << int(QMessageBox::Yes);
    QTest::newRow("critical, Return gives Ok") << int(Critical) << false << int(Qt::Key_Return) << int(QMessageBox::Ok);
    QTest::newRow("information, Escape gives Ok")
        << int(Information) << false << int(Qt::Key_Escape) << int(QMessageBox::Ok);
}

void TestWidgets::keysAnswerRunningBox()
{
    QFETCH(int, call);
    QFETCH(bool, withParent);
    QFETCH(int, key);
    QFETCH(int, expected);

    QWidget window;
    if (withParent) {
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // The key has to be arranged first, since callBox() blocks until the box is answered.
    pressInNextBox(Qt::Key(key));
    QCOMPARE(int(callBox(call, withParent ? &window : nullptr)), expected);
    // The box is gone after the call.
    QVERIFY(!visibleBox());
}

void TestWidgets::detailsButtonOnlyWithErrorText()
{
    int buttonsWithDetails = -1;
    int buttonsWithout = -1;
    // The conditional expression selects which of the two variables is assigned: a box without
    // detailed text sets the first, a box with it the second. A value of -1 left at the end would
    // mean that no such box came.
    Ta::Widgets::setResponder([&](TaMessageBox &box) {
        (box.detailedText().isEmpty() ? buttonsWithout : buttonsWithDetails) =
            box.findChildren<QAbstractButton *>().size();
        return QMessageBox::Ok;
    });
    Ta::Widgets::criticalWithErrorText(nullptr, QStringLiteral("Fehler"), QString());
    Ta::Widgets::criticalWithErrorText(nullptr, QStringLiteral("Fehler"), QStringLiteral("Zeile 3"));
    // The responder refers to local variables, so it has to be removed before this function
    // returns.
    Ta::Widgets::setResponder(nullptr);
    // Ok alone; with an error text the button that unfolds the details comes on top of it.
    QCOMPARE(buttonsWithout, 1);
    QCOMPARE(buttonsWithDetails, 2);
}

void TestWidgets::dialogFlags()
{
    VeDialog dialog;
    const Qt::WindowFlags flags = dialog.windowFlags();
    // The window type is a value of several bits and is compared as a whole, whereas the hints are
    // single bits and can be tested one by one.
    QCOMPARE(dialog.windowType(), Qt::Dialog);
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(!(flags & Qt::WindowStaysOnTopHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
}

void TestWidgets::acceptableSize()
{
    VeDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    // With no margins the layout's minimum is that of its content, which keeps the expected sizes
    // easy to work out.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget;
    content->setMinimumSize(300, 200);
    layout->addWidget(content);
    dialog.resize(640, 480);

    dialog.setAcceptableSize();
    // The content's minimum of 300 x 200 plus 8 in width and nothing in height. The dialog also
    // shrinks to it from 640 x 480.
    QCOMPARE(dialog.minimumSize(), QSize(308, 200));
    QCOMPARE(dialog.size(), QSize(308, 200));

    dialog.resize(100, 100);
    // The new minimum stops the dialog from getting smaller, while the next resize shows that it
    // may still grow.
    QCOMPARE(dialog.size(), QSize(308, 200));
    dialog.resize(500, 400);
    QCOMPARE(dialog.size(), QSize(500, 400));

    // Called again after the content shrank, the dialog follows it.
    content->setMinimumSize(100, 50);
    dialog.setAcceptableSize();
    // Again 8 more than the content's width: 100 + 8 = 108. The earlier minimum of 308 x 200 must
    // not hold the dialog open.
    QCOMPARE(dialog.size(), QSize(108, 50));
}

void TestWidgets::acceptableSizeWithoutLayout()
{
    VeDialog dialog;
    dialog.setMinimumSize(20, 10);
    dialog.resize(123, 45);
    // Without a layout there is nothing to fit to, so both the size and the minimum set by hand
    // stay as they are.
    dialog.setAcceptableSize();
    QCOMPARE(dialog.size(), QSize(123, 45));
    QCOMPARE(dialog.minimumSize(), QSize(20, 10));
}

void TestWidgets::acceptableSizeGrowsForRowsFilledLater()
{
    // As the dialogs do: fitted right after the form is built, the rows filled in afterwards.
    QWidget parent;
    parent.setGeometry(100, 100, 800, 600);
    VeDialog dialog(&parent);
    auto *layout = new QVBoxLayout(&dialog);
    auto *combo = new QComboBox;
    layout->addWidget(combo);
    dialog.setAcceptableSize();
    // The size with an empty combo box, against which the growth on showing is measured.
    const QSize fitted = dialog.size();
    combo->addItem(QStringLiteral("Eine Zeile, die weit mehr Platz braucht als der leere Kasten"));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(combo->width() >= combo->sizeHint().width());
    QVERIFY(dialog.width() > fitted.width());
    // The longer row needs more width but no more height. The grown size also becomes the new
    // minimum.
    QCOMPARE(dialog.height(), fitted.height());
    QCOMPARE(dialog.minimumSize(), dialog.size());
    // Centred over its parent at the size it grew to.
    QVERIFY(qAbs(dialog.frameGeometry().center().x() - parent.geometry().center().x()) <= 1);

    // Shown again, it keeps the size the user gave it.
    dialog.hide();
    dialog.resize(dialog.width() + 50, dialog.height() + 20);
    const QSize widened = dialog.size();
    // Fitting and growing belong to the first showing; a later one must not undo the user's
    // resizing.
    dialog.show();
    QCOMPARE(dialog.size(), widened);
}

void TestWidgets::statusTimeout_data()
{
    QTest::addColumn<int>("timeout");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("0 keeps") << 0 << false;
    // A negative time-out counts like 0: the message stays until something replaces it.
    QTest::newRow("-5 keeps") << -5 << false;
    QTest::newRow("1 clears") << 1 << true;
    QTest::newRow("40 clears") << 40 << true;
}

void TestWidgets::statusTimeout()
{
    QFETCH(int, timeout);
    QFETCH(bool, cleared);

    TaStatusBar bar;
    bar.showMessage(QStringLiteral("Datei wurde gespeichert"), timeout);
    // Checked before the event loop runs again, so that even a time-out of 1 ms cannot have
    // cleared the text yet.
    QCOMPARE(messageLabel(bar)->text(), QStringLiteral("Datei wurde gespeichert"));
    if (cleared) {
        QTRY_VERIFY_WITH_TIMEOUT(messageLabel(bar)->text().isEmpty(), 2000);
    } else {
        // For a message that should stay there is nothing to wait for, so some time is given in
        // which a wrong time-out could show itself.
        QTest::qWait(100);
        QCOMPARE(messageLabel(bar)->text(), QStringLiteral("Datei wurde gespeichert"));
    }
}

void TestWidgets::laterMessageOutlivesEarlierTimeout()
{
    TaStatusBar bar;
    bar.showInfoMessage(QStringLiteral("erste"), 200);
    QTest::qWait(100);
    bar.showMessage(QStringLiteral("zweite"), 0);
    // The first time-out would end 200 ms after its start. By now about 500 ms have passed, so a
    // timer left running would have cleared the second message.
    QTest::qWait(400);
    QCOMPARE(messageLabel(bar)->text(), QStringLiteral("zweite"));

    // A new time-out replaces the running one: the later, longer one counts.
    bar.showMessage(QStringLiteral("dritte"), 100);
    bar.showWarningMessage(QStringLiteral("vierte"), 1500);
    // Long enough for the 100 ms of the third message to be over, but well within the 1500 ms of
    // the fourth.
    QTest::qWait(250);
    QCOMPARE(messageLabel(bar)->text(), QStringLiteral("vierte"));
    QTRY_VERIFY_WITH_TIMEOUT(messageLabel(bar)->text().isEmpty(), 5000);
}

void TestWidgets::plainMessageHidesOtherWidgets()
{
    QMainWindow window;
    auto *bar = new TaStatusBar(&window);
    window.setStatusBar(bar);
    auto *selection = new QLabel(QStringLiteral("Auswahl"));
    bar->insertWidget(0, selection);
    // isVisible() is true only if the parents are shown as well, so the window has to be on the
    // screen before the labels are checked.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(selection->isVisible());

    bar->showMessage(QStringLiteral("<a href=\"https://example.org\">Hinweis</a>"), 30);
    // A plain message takes the place of the other widgets in the bar, unlike the messages with an
    // icon below.
    QVERIFY(!selection->isVisible());
    QVERIFY(messageLabel(*bar)->isVisible());
    QVERIFY(messageLabel(*bar)->openExternalLinks());
    QTRY_VERIFY_WITH_TIMEOUT(messageLabel(*bar)->text().isEmpty(), 2000);
    // Gives anything queued by the clearing a chance to run. The label must stay hidden even then,
    // because the bar does not bring it back itself.
    QTest::qWait(20);
    QVERIFY(!selection->isVisible());

    // Its owner brings it back.
    selection->show();
    QVERIFY(selection->isVisible());
}

void TestWidgets::iconMessageKeepsOtherWidgets()
{
    QMainWindow window;
    auto *bar = new TaStatusBar(&window);
    window.setStatusBar(bar);
    auto *selection = new QLabel(QStringLiteral("Auswahl"));
    bar->insertWidget(0, selection);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bar->showWarningMessage(QStringLiteral("Achtung"), 0);
    QVERIFY(selection->isVisible());
    QVERIFY(iconLabel(*bar)->isVisible());
    const QImage warning = QPixmap(QStringLiteral(":/icons/resources/warning16.png")).toImage();
    // A missing resource gives a null image, and two null images are equal, so without this check
    // the comparison could pass with no icon at all.
    QVERIFY(!warning.isNull());
    // QPixmap has no comparison of its own, so the icons are compared as images.
    QCOMPARE(iconLabel(*bar)->pixmap(Qt::ReturnByValue).toImage(), warning);
    bar->showInfoMessage(QStringLiteral("Info"), 0);
    QVERIFY(selection->isVisible());
    QCOMPARE(messageLabel(*bar)->text(), QStringLiteral("Info"));
    const QImage information = QPixmap(QStringLiteral(":/icons/resources/information.png")).toImage();
    QVERIFY(!information.isNull());
    // The second message has to replace the icon along with the text.
    QCOMPARE(iconLabel(*bar)->pixmap(Qt::ReturnByValue).toImage(), information);
}

void TestWidgets::sizeGripStaysVisible()
{
    QMainWindow window;
    auto *bar = new TaStatusBar(&window);
    window.setStatusBar(bar);
    bar->setSizeGripEnabled(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSizeGrip *grip = bar->findChild<QSizeGrip *>();
    QVERIFY(grip);
    QVERIFY(grip->isVisible());
    // A plain message hides the other widgets, but the size grip is a child widget of the bar too
    // and must be left out of that.
    bar->showMessage(QStringLiteral("Text"));
    QVERIFY(grip->isVisible());
}

void TestWidgets::clearMessageHidesIcon()
{
    QMainWindow window;
    auto *bar = new TaStatusBar(&window);
    window.setStatusBar(bar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bar->showInfoMessage(QStringLiteral("Info"), 0);
    QVERIFY(iconLabel(*bar)->isVisible());
    // Clearing by hand has to remove the icon together with the text, since the message was shown
    // without a time-out.
    bar->clearMessage();
    QVERIFY(!iconLabel(*bar)->isVisible());
    QVERIFY(messageLabel(*bar)->text().isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
