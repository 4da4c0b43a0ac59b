/*
 * Exercises tool bar widgets through their public interface: a spin box with an optional undefined
 * mode, an action that can swap its status tip for a reason, a two-state button and a button that
 * paints its own arrow. The tests build their widgets locally, so no state passes between them,
 * and initTestCase sets up the environment first. Order and number of signals are recorded with
 * lambdas or a spy. The arrow is checked twice, as plain coordinates from a data table and then as
 * a painted pixel at the place those coordinates give.
 */
#include "TestEnvironment.h"
#include "controls/VeAction.h"
#include "controls/VeDoubleSpinBox.h"
#include "controls/VeOnOffToolButton.h"
#include "controls/VeToolButton.h"
#include "core/VeUnits.h"

#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Copies of one QIcon share its cacheKey, while icons from two calls have different ones.
// onOffButton relies on this to tell which icon is showing without comparing pixels.
QIcon filledIcon(QColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

class TestToolWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void spinBoxUndefinedMode();
    void spinBoxWithoutUndefinedMode();
    void spinBoxApplyOrder();
    void spinBoxSteps();
    void actionEnabledStates();
    void actionStatusTips();
    void actionMenu();
    void onOffButton();
    void toolButtonArrow_data();
    void toolButtonArrow();
    void toolButtonPaintsArrow();
};

void TestToolWidgets::initTestCase()
{
    TestEnvironment::init();
}

void TestToolWidgets::spinBoxUndefinedMode()
{
    VeDoubleSpinBox box(nullptr, true);
    box.setRange(-100, 100);
    box.setDecimals(2);
    box.setValue(Ve::VALUE_UNDEF);
    QCOMPARE(box.value(), 0.0);
    // The disabled state is the real evidence of the undefined mode: 0.000123 at two decimals
    // would read back as 0 in a plain box too.
    QVERIFY(!box.isEnabled());
    // Formatted with the default locale, so the check holds for a decimal comma as well as a
    // point.
    QCOMPARE(box.text(), QLocale().toString(0.0, 'f', 2));
    box.setValue(12.5);
    QCOMPARE(box.value(), 12.5);
    QVERIFY(box.isEnabled());
}

void TestToolWidgets::spinBoxWithoutUndefinedMode()
{
    VeDoubleSpinBox box(nullptr, false);
    // Six decimals are needed because QDoubleSpinBox rounds a value to its precision; with the
    // default two, the 0.000123 expected below would come back as 0.
    box.setDecimals(6);
    box.setValue(Ve::VALUE_UNDEF);
    QCOMPARE(box.value(), 0.000123);
    QVERIFY(box.isEnabled());
    // Outside the undefined mode setValue must leave the enabled state alone, so a box its caller
    // disabled stays disabled when a real value arrives.
    box.setEnabled(false);
    box.setValue(3.0);
    QVERIFY(!box.isEnabled());
}

void TestToolWidgets::spinBoxApplyOrder()
{
    VeDoubleSpinBox box(nullptr, false);
    box.setRange(0, 1000);
    QStringList order;
    // Both lambdas append to one list, which keeps the order across the two signals. The text is
    // read at the moment of the signal, so it also shows that the typed text is in place by then.
    connect(&box, &VeDoubleSpinBox::editingApply, this, [&]() { order << QStringLiteral("apply:") + box.text(); });
    connect(&box, &QDoubleSpinBox::editingFinished, this, [&]() { order << QStringLiteral("finished"); });
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setFocus();
    // With the initial text selected, the typed digits replace it and do not join the 0 already
    // there.
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("42"));
    QVERIFY(order.isEmpty()); // typing alone applies nothing
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(order.size(), 2);
    QVERIFY(order.at(0).startsWith(QLatin1String("apply:42")));
    QCOMPARE(order.at(1), QStringLiteral("finished"));
    // Confirming an unchanged value applies it again: two more entries make four, two of them
    // "finished".
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(order.count(QStringLiteral("finished")), 2);
    QCOMPARE(order.size(), 4);
    QCOMPARE(box.value(), 42.0);
}

void TestToolWidgets::spinBoxSteps()
{
    VeDoubleSpinBox box(nullptr, false);
    box.setRange(0, 10);
    box.setSingleStep(1);
    box.setValue(9);
    // Created after setValue, so the count covers just the three steps below: 9 to 10, 10 clamped
    // to 10, and 10 back to 9.
    QSignalSpy apply(&box, &VeDoubleSpinBox::editingApply);
    box.stepBy(1);
    QCOMPARE(box.value(), 10.0);
    box.stepBy(5); // clamped, applied all the same
    QCOMPARE(box.value(), 10.0);
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.value(), 9.0);
    QCOMPARE(apply.count(), 3);
}

void TestToolWidgets::actionEnabledStates()
{
    // Enabled as the toolkit makes it: a context menu's copy shows it so.
    VeAction action(QStringLiteral("Einfügen"), nullptr);
    QVERIFY(action.isEnabled());
    QVERIFY(action.isSetEnabled());
    QVERIFY(action.statusTip().isEmpty());

    action.setEnabled(false);
    QVERIFY(!action.isEnabled());
    QVERIFY(!action.isSetEnabled());
    action.setEnabled(true);
    QVERIFY(action.isEnabled());
    QVERIFY(action.isSetEnabled());

    VeAction other(nullptr);
    QVERIFY(other.text().isEmpty());
    QVERIFY(other.isSetEnabled());
}

// The order of calls matters: a reason given while the action is enabled does not show, so a
// caller disables first and then gives the reason. Switching back to enabled restores the normal
// tip.
void TestToolWidgets::actionStatusTips()
{
    VeAction action(nullptr);
    action.setEnabled(true);
    action.setStatusTip(QStringLiteral("Fügt ein"));
    action.setDisabledStatusTip(QStringLiteral("Die Zwischenablage ist leer!"));
    QCOMPARE(action.statusTip(), QStringLiteral("Fügt ein")); // enabled: the normal tip stays

    action.setEnabled(false);
    QCOMPARE(action.statusTip(), QStringLiteral("Fügt ein")); // setEnabled never shows the reason
    action.setDisabledStatusTip(QStringLiteral("Die Zwischenablage ist leer!"));
    QCOMPARE(action.statusTip(), QStringLiteral("Die Zwischenablage ist leer!"));
    action.setEnabled(false); // unchanged request: the reason stays
    QCOMPARE(action.statusTip(), QStringLiteral("Die Zwischenablage ist leer!"));

    action.setEnabled(true);
    QCOMPARE(action.statusTip(), QStringLiteral("Fügt ein"));
    QVERIFY(action.isEnabled());

    // Disabled by the toolkit for another reason while the request is true: nothing changes.
    action.QAction::setEnabled(false);
    // Set past VeAction, so a restored "Fügt ein" would give away that setEnabled(true) had
    // touched the tip.
    action.QAction::setStatusTip(QStringLiteral("anders"));
    action.setEnabled(true);
    QCOMPARE(action.statusTip(), QStringLiteral("anders"));
    // The action itself is enabled again; what an unchanged request leaves alone is the tip.
    QVERIFY(action.isEnabled());
}

void TestToolWidgets::actionMenu()
{
    QToolBar toolBar;
    // Declared after its parent tool bar and therefore destroyed before it. In the opposite order
    // the tool bar would delete an object that lives on the stack.
    VeAction action(QStringLiteral("Ausrichten"), &toolBar);
    // The tool bar makes the button when the action is added, so this must come before
    // widgetForAction and before the setMenu call that changes the button's popup mode.
    toolBar.addAction(&action);
    auto *button = qobject_cast<QToolButton *>(toolBar.widgetForAction(&action));
    QVERIFY(button);
    QMenu menu;
    action.setMenu(&menu, &toolBar);
    QCOMPARE(action.menu(), &menu);
    QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
    action.setMenu(nullptr, &toolBar);
    QCOMPARE(button->popupMode(), QToolButton::DelayedPopup);
    QVERIFY(!action.menu());

    VeAction loose(nullptr);
    loose.setMenu(&menu, nullptr);
    QCOMPARE(loose.menu(), &menu);
    loose.setMenu(&menu, &toolBar); // no button for it on that tool bar
    QCOMPARE(loose.menu(), &menu);

    action.setTextWidth(60);
    QCOMPARE(action.textWidth(), 60);
}

void TestToolWidgets::onOffButton()
{
    VeOnOffToolButton button(nullptr);
    QVERIFY(!button.isOn());
    QVERIFY(button.icon().isNull());
    // Not checkable, so isOn is a state separate from Qt's checked state.
    QVERIFY(!button.isCheckable());
    const QIcon on = filledIcon(Qt::red);
    const QIcon off = filledIcon(Qt::blue);
    button.setOnIcon(on);
    button.setOffIcon(off);
    QVERIFY(button.icon().isNull()); // shown with the next switch
    button.setOffText(QString());
    // Even a null text moves the button from Qt's default icon-only style to text beside the icon.
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    button.setOnText(QStringLiteral("Sichtbar"));
    button.setOffText(QStringLiteral("Unsichtbar"));

    bool stateSeen = false;
    connect(&button, &QToolButton::clicked, this, [&]() { stateSeen = button.isOn(); });
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isOn());
    QVERIFY(stateSeen); // receivers see the new state
    QCOMPARE(button.text(), QStringLiteral("Sichtbar"));
    QCOMPARE(button.icon().cacheKey(), on.cacheKey());

    // A new icon for the current state waits for the next switch into that state: red stays until
    // the button has gone off and on again, then the blue one appears.
    button.setOnIcon(off);
    QCOMPARE(button.icon().cacheKey(), on.cacheKey());
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isOn());
    QCOMPARE(button.icon().cacheKey(), off.cacheKey());
    button.setOn(false);
    QCOMPARE(button.text(), QStringLiteral("Unsichtbar"));
}

// Pressing moves the arrow by one pixel each way, from (31, 16) to (32, 17). The last row has an
// origin other than (0, 0), so a position that ignored the rectangle's corner would fail.
void TestToolWidgets::toolButtonArrow_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("24 pixel icon") << QRect(0, 0, 36, 36) << QSize(24, 24) << false << QPoint(31, 16);
    QTest::newRow("pressed") << QRect(0, 0, 36, 36) << QSize(24, 24) << true << QPoint(32, 17);
    QTest::newRow("16 pixel icon, moved") << QRect(10, 5, 28, 28) << QSize(16, 16) << false << QPoint(33, 17);
}

void TestToolWidgets::toolButtonArrow()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, iconSize);
    QFETCH(bool, pressed);
    QFETCH(QPoint, position);
    QCOMPARE(VeToolButton::arrowPosition(rect, iconSize, pressed), position);
}

void TestToolWidgets::toolButtonPaintsArrow()
{
    const QImage arrow = QImage(QStringLiteral(":/icons/arrowHeadDown5.png")).convertToFormat(QImage::Format_ARGB32);
    // Looks for the first fully opaque pixel, since a translucent one would blend with the
    // background and match nothing. An x of -1 means none found yet; it also ends both loops at
    // the first hit and catches an image that failed to load.
    QPoint ink(-1, -1);
    for (int y = 0; y < arrow.height() && ink.x() < 0; ++y)
        for (int x = 0; x < arrow.width() && ink.x() < 0; ++x)
            if (qAlpha(arrow.pixel(x, y)) == 255)
                ink = QPoint(x, y);
    QVERIFY(ink.x() >= 0);

    VeToolButton button(nullptr);
    button.setIconSize(QSize(24, 24));
    button.resize(36, 36);
    const auto pixelAt = [&](bool pressed) {
        button.setDown(pressed);
        // grab() renders the button without showing it. The pixel lookup takes widget coordinates
        // as image coordinates, which holds at a device pixel ratio of 1.
        const QImage image = button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        return image.pixel(VeToolButton::arrowPosition(QRect(0, 0, 36, 36), QSize(24, 24), pressed) + ink);
    };
    QCOMPARE(pixelAt(false), arrow.pixel(ink));
    QCOMPARE(pixelAt(true), arrow.pixel(ink));
}

QTEST_MAIN(TestToolWidgets)
#include "tst_toolwidgets.moc"
