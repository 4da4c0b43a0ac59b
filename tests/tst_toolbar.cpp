/*
 * Exercises a tool bar that hides and shows its actions or their widgets on request, sizes its
 * buttons by style and can hold further tool bars as tab pages. Each test builds its own objects
 * on the stack, so no bar is carried from one test to the next; only the environment set up at the
 * start is shared. Tests that click a tab show the bar and wait for its exposure first, while the
 * others read properties or grab the picture of a bar never shown. Signals are counted by spies,
 * or by a lambda where the bar's state during the signal matters.
 */
#include "TestEnvironment.h"
#include "controls/VeAction.h"
#include "controls/VeToolBar.h"
#include "controls/VeToolBarTabBar.h"
#include "controls/VeToolBarTabWidget.h"
#include "controls/VeToolBarTabWidgetStyle.h"
#include "controls/VeToolButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionTab>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// Looks among direct children only, so a tab widget deeper inside a page is not taken for the
// bar's own. The result is null until a tab has been added, and the callers use it unchecked.
QTabWidget *tabsOf(VeToolBar &toolBar)
{
    return toolBar.findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// A tool bar with three tab pages, shown so that clicks reach the tab bar.
struct TabbedToolBar {
    // The pages get indexes 0 to 2 and the first stays current. The constructor does not call
    // show(); a test that sends clicks does so itself.
    TabbedToolBar()
    {
        for (const QString &name : {QStringLiteral("Linie"), QStringLiteral("Füllung"), QStringLiteral("Text")}) {
            VeToolBar *page = toolBar.addTab(QIcon(), name, name + QStringLiteral(" bearbeiten"));
            page->addAction(QStringLiteral("A"));
        }
        toolBar.setTabMinimumWidth(400);
        toolBar.resize(420, 80);
    }
    QTabBar *tabBar() { return tabsOf(toolBar)->findChild<QTabBar *>(); }
    VeToolBar toolBar{nullptr};
};

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase() ahead of them, and
// feeds buttonSizes() from buttonSizes_data() by the matching name.
class TestToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void spaces();
    void firstSpace();
    void separators();
    void widgetVisibility();
    void tabs();
    void tabSwitchFlag();
    void buttonSizes_data();
    void buttonSizes();
    void restyleKeepsTab();
    void doubleClickOnTab();
    void tabStyleSizes();
    void painting();
};

void TestToolBar::initTestCase()
{
    TestEnvironment::init();
}

// A space added after an action becomes that action's child, and so shares its visibility and its
// lifetime. The link runs one way: hiding the space leaves the action shown.
void TestToolBar::spaces()
{
    VeToolBar toolBar(nullptr);
    QAction *a = toolBar.addAction(QStringLiteral("A"));
    QAction *space = toolBar.addSpace(4);
    QCOMPARE(space->parent(), a);
    auto *label = qobject_cast<QLabel *>(toolBar.widgetForAction(space));
    QVERIFY(label);
    // Equal minimum and maximum fix the label at 4 by 4 pixels, so the layout can't stretch it.
    QCOMPARE(label->minimumSize(), QSize(4, 4));
    QCOMPARE(label->maximumSize(), QSize(4, 4));

    toolBar.setActionVisible(a, false);
    QVERIFY(!a->isVisible());
    QVERIFY(!space->isVisible());
    QVERIFY(!toolBar.isActionVisible(a));
    toolBar.setActionVisible(a, true);
    QVERIFY(space->isVisible());
    // The space's label stands for its action as well.
    toolBar.setActionVisible(label, false);
    QVERIFY(!space->isVisible());
    QVERIFY(a->isVisible());

    // Deleting the action takes its space with it.
    delete a;
    // Both actions are gone, not just one: a QObject deletes its children, and a destroyed QAction
    // leaves the widgets it was added to.
    QCOMPARE(toolBar.actions().size(), 0);
}

// With no action before it, the space belongs to the bar itself. Hiding an action added later
// therefore leaves it alone, and it must be hidden by its own action.
void TestToolBar::firstSpace()
{
    VeToolBar toolBar(nullptr);
    QAction *space = toolBar.addSpace(6);
    QCOMPARE(space->parent(), &toolBar);
    QAction *b = toolBar.addAction(QStringLiteral("B"));
    toolBar.setActionVisible(b, false);
    QVERIFY(space->isVisible());
    toolBar.setActionVisible(space, false);
    QVERIFY(!space->isVisible());
}

void TestToolBar::separators()
{
    VeToolBar toolBar(nullptr);
    QAction *separator = toolBar.addSeparator(2);
    QVERIFY(separator->isSeparator());
    const QList<QAction *> items = toolBar.actions();
    // One call gives three actions: a space of the width passed in, the line, and a space of 1
    // pixel. For addSeparator(2) that is 2, line, 1.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(1), separator);
    QCOMPARE(toolBar.widgetForAction(items.at(0))->maximumSize(), QSize(2, 2));
    QCOMPARE(toolBar.widgetForAction(items.at(2))->maximumSize(), QSize(1, 1));
    // The line hides alone.
    toolBar.setActionVisible(separator, false);
    QVERIFY(items.at(0)->isVisible());
    QVERIFY(items.at(2)->isVisible());
    // isActionVisible() answers from the bar's own record and not from the action: both spaces are
    // visible as actions, yet only the trailing one is reported so.
    QVERIFY(toolBar.isActionVisible(toolBar.widgetForAction(items.at(2))));
    QVERIFY(!toolBar.isActionVisible(toolBar.widgetForAction(items.at(0)))); // the leading one is not recorded

    VeToolBar plain(nullptr);
    // A width of 0 adds the line without either space.
    QAction *alone = plain.addSeparator(0);
    QCOMPARE(plain.actions(), QList<QAction *>{alone});
}

void TestToolBar::widgetVisibility()
{
    VeToolBar toolBar(nullptr);
    auto *edit = new QLineEdit;
    QAction *action = toolBar.addWidget(edit);
    // True although the bar was never shown, so the answer can't come from QWidget::isVisible().
    QVERIFY(toolBar.isActionVisible(edit));
    toolBar.setActionVisible(edit, false);
    QVERIFY(!action->isVisible());
    QVERIFY(!toolBar.isActionVisible(edit));

    // A widget that was never added stays unknown: the call to show it records nothing and doesn't
    // touch the edit hidden above.
    QLineEdit stranger;
    toolBar.setActionVisible(&stranger, true);
    QVERIFY(!toolBar.isActionVisible(&stranger));
    QVERIFY(!action->isVisible());
}

void TestToolBar::tabs()
{
    VeToolBar toolBar(nullptr);
    // Attached before the first tab, because a QTabWidget reports a change of index when its first
    // page comes in. The bar must not pass that on as a switch.
    QSignalSpy changed(&toolBar, &VeToolBar::currentChanged);
    VeToolBar *first = toolBar.addTab(QIcon(), QStringLiteral("Linie"), QStringLiteral("Linienstil"));
    VeToolBar *second = toolBar.addTab(QIcon(), QStringLiteral("Füllung"), QStringLiteral("Füllstil"));
    QCOMPARE(changed.count(), 0);
    QTabWidget *tabs = tabsOf(toolBar);
    QVERIFY(qobject_cast<VeToolBarTabWidget *>(tabs));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabToolTip(1), QStringLiteral("Füllstil"));
    QCOMPARE(first->parentTabWidget(), tabs);
    QCOMPARE(second->parentToolBar(), &toolBar);
    QVERIFY(!toolBar.parentTabWidget());
    QVERIFY(!toolBar.parentToolBar());
    QVERIFY(tabs->documentMode());
    QCOMPARE(tabs->iconSize(), QSize(16, 16));
    QVERIFY(qobject_cast<VeToolBarTabBar *>(tabs->findChild<QTabBar *>()));
    QVERIFY(qobject_cast<VeToolBarTabWidgetStyle *>(tabs->style()));
    // Qt doesn't hand a widget's style down to its children, so the tab bar has to be given the
    // same style object explicitly.
    QCOMPARE(tabs->findChild<QTabBar *>()->style(), tabs->style());

    toolBar.setTabMinimumWidth(400);
    QCOMPARE(tabs->minimumWidth(), 400);
    toolBar.setTabEnabled(1, false);
    QVERIFY(!tabs->isTabEnabled(1));
    auto *corner = new QLabel(QStringLiteral("x"));
    toolBar.setCornerWidget(corner, Qt::TopRightCorner);
    QCOMPARE(tabs->cornerWidget(Qt::TopRightCorner), corner);
    // The tab widget is recorded like any widget.
    QVERIFY(toolBar.isActionVisible(tabs));
}

void TestToolBar::tabSwitchFlag()
{
    TabbedToolBar fixture;
    VeToolBar &toolBar = fixture.toolBar;
    toolBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolBar));
    QList<bool> flags;
    // The flag is read inside the signal, as it is down again once setTabCurrentIndex() returns. A
    // spy looked at afterwards would miss it.
    connect(&toolBar, &VeToolBar::currentChanged, this, [&](int) { flags.append(toolBar.isSetCurrentFlag()); });

    toolBar.setTabCurrentIndex(0); // the current one
    // Valid indexes are 0 to 2, so -1 and 3 lie just outside at either end and must be ignored
    // without a signal.
    toolBar.setTabCurrentIndex(-1);
    toolBar.setTabCurrentIndex(3);
    QVERIFY(flags.isEmpty());

    toolBar.setTabCurrentIndex(2);
    QCOMPARE(flags, QList<bool>{true});
    QVERIFY(!toolBar.isSetCurrentFlag());

    QTabBar *tabBar = fixture.tabBar();
    // A switch by the user's click emits the same signal with the flag down, which is how a
    // listener tells it from a switch made by code.
    QTest::mouseClick(tabBar, Qt::LeftButton, Qt::NoModifier, tabBar->tabRect(1).center());
    QCOMPARE(flags, (QList<bool>{true, false}));
    QCOMPARE(tabsOf(toolBar)->currentIndex(), 1);
}

// The values in a row must follow the order and types of the columns. A plain button's height is
// the icon's 24 pixels plus 12, giving 36; a minimum width of 0 leaves the width to the text.
void TestToolBar::buttonSizes_data()
{
    QTest::addColumn<bool>("textMode");
    QTest::addColumn<bool>("smallFont");
    QTest::addColumn<QSize>("plainMinimum");
    QTest::addColumn<int>("veWidth");
    QTest::addColumn<bool>("veFixed");
    QTest::newRow("icons") << false << false << QSize(36, 36) << 42 << false;
    QTest::newRow("text, small font") << true << true << QSize(0, 36) << 40 << true;
    QTest::newRow("text") << true << false << QSize(0, 36) << 50 << true;
}

void TestToolBar::buttonSizes()
{
    QFETCH(bool, textMode);
    QFETCH(bool, smallFont);
    QFETCH(QSize, plainMinimum);
    QFETCH(int, veWidth);
    QFETCH(bool, veFixed);

    VeToolBar toolBar(nullptr);
    QAction *plainAction = toolBar.addAction(QStringLiteral("Plain"));
    auto *veButton = new VeToolButton(nullptr);
    toolBar.addWidget(veButton);
    auto *wide = new VeAction(QStringLiteral("Breit"), &toolBar);
    wide->setTextWidth(70);
    toolBar.addAction(wide);

    toolBar.setButtonStyle(QSize(24, 24), textMode, smallFont);
    auto *plain = qobject_cast<QToolButton *>(toolBar.widgetForAction(plainAction));
    QVERIFY(plain);
    QCOMPARE(plain->minimumSize(), plainMinimum);
    QCOMPARE(plain->toolButtonStyle(), textMode ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    QCOMPARE(veButton->minimumSize(), QSize(veWidth, 36));
    // Compares two truth values, so the icon row also demands that the maximum width differs from
    // 42.
    QCOMPARE(veButton->maximumWidth() == veWidth, veFixed);
    QCOMPARE(toolBar.iconSize(), QSize(24, 24));
    QCOMPARE(toolBar.contentsMargins(), QMargins(0, 0, 0, 1));
    if (textMode)
        QCOMPARE(toolBar.widgetForAction(wide)->minimumWidth(), 70);
    // Checked in every row, so the narrowed font doesn't depend on the text mode.
    QCOMPARE(wide->font().stretch(), 87);
    if (smallFont)
        QVERIFY(plain->font().pixelSize() > 0);
}

void TestToolBar::restyleKeepsTab()
{
    TabbedToolBar fixture;
    VeToolBar &toolBar = fixture.toolBar;
    // Switched before the spy is attached, so that only a signal caused by the restyling would be
    // counted. Index 1 is used because a fall back to the first tab would then show.
    toolBar.setTabCurrentIndex(1);
    QSignalSpy changed(&toolBar, &VeToolBar::currentChanged);
    toolBar.setButtonStyle(QSize(16, 16), false, false);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(tabsOf(toolBar)->currentIndex(), 1);
    QCOMPARE(toolBar.contentsMargins(), QMargins(0, 0, 0, 0));
    // Every page was restyled.
    for (int i = 0; i < 3; ++i) {
        auto *page = qobject_cast<VeToolBar *>(tabsOf(toolBar)->widget(i));
        QCOMPARE(page->iconSize(), QSize(16, 16));
        // The icon's 16 pixels plus 12, the same surplus as in the rows of buttonSizes().
        QCOMPARE(page->findChild<QToolButton *>()->minimumHeight(), 28);
    }
}

void TestToolBar::doubleClickOnTab()
{
    TabbedToolBar fixture;
    VeToolBar &toolBar = fixture.toolBar;
    toolBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolBar));
    QSignalSpy doubleClicked(&toolBar, &VeToolBar::doubleClicked);
    QTabBar *tabBar = fixture.tabBar();
    // A real double click: press, release, then the double click itself.
    const QPoint tab = tabBar->tabRect(2).center();
    QTest::mouseClick(tabBar, Qt::LeftButton, Qt::NoModifier, tab);
    // The single click already selects the tab but must not count as a double click.
    QCOMPARE(doubleClicked.count(), 0);
    QTest::mouseDClick(tabBar, Qt::LeftButton, Qt::NoModifier, tab);
    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(tabsOf(toolBar)->currentIndex(), 2);
}

// Expected sizes are taken from the base style at run time, so the test holds only the differences
// and not the platform's own metrics.
void TestToolBar::tabStyleSizes()
{
    VeToolBarTabWidgetStyle style;
    QStyle *fusion = style.baseStyle();
    QStyleOptionTab tab;
    tab.text = QStringLiteral("Linie");
    const QSize contents(60, 20);
    QCOMPARE(style.sizeFromContents(QStyle::CT_TabBarTab, &tab, contents, nullptr),
             fusion->sizeFromContents(QStyle::CT_TabBarTab, &tab, contents, nullptr) + QSize(0, 3));
    QStyleOptionTabWidgetFrame frame;
    const QSize low = style.sizeFromContents(QStyle::CT_TabWidget, &frame, QSize(100, 10), nullptr);
    // The requested height of 10 is raised to the floor of 50. The larger size below is clear of
    // it and shows the plain reduction by 4 in both directions.
    QCOMPARE(low.height(), 50);
    const QSize high(300, 200);
    QCOMPARE(style.sizeFromContents(QStyle::CT_TabWidget, &frame, high, nullptr),
             fusion->sizeFromContents(QStyle::CT_TabWidget, &frame, high, nullptr) - QSize(4, 4));
    frame.rect = QRect(0, 0, 300, 60);
    frame.rightCornerWidgetSize = QSize(20, 20);
    // One pixel above the frame, whose top edge is at 0.
    QCOMPARE(style.subElementRect(QStyle::SE_TabWidgetRightCorner, &frame, nullptr).top(), -1);
}

void TestToolBar::painting()
{
    VeToolBar toolBar(nullptr);
    toolBar.addAction(QStringLiteral("A"));
    toolBar.setMovable(false);
    toolBar.resize(120, 30);
    // The conversion makes the pixels opaque, so they can be compared directly with the palette's
    // QRgb values.
    const QImage image = toolBar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb dark = toolBar.palette().color(QPalette::Dark).rgb();
    QCOMPARE(image.pixel(60, image.height() - 1), dark); // bottom edge
    QCOMPARE(image.pixel(0, 10), dark);                  // left edge of a bar without tabs
    // A bar without tabs has no line at its right edge; the tabbed bar below does.
    QCOMPARE(image.pixel(119, 10) == dark, false);
    // The fill is practically the window colour.
    const QColor window = toolBar.palette().color(QPalette::Window);
    const QColor inside = image.pixelColor(100, 5);
    QVERIFY(qAbs(inside.red() - window.red()) <= 2);

    TabbedToolBar fixture;
    fixture.toolBar.setMovable(true);
    const QImage tabbed = fixture.toolBar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(tabbed.pixel(tabbed.width() - 1, 10), fixture.toolBar.palette().color(QPalette::Dark).rgb());
}

// Supplies main() with the application object. The moc output is included after it because the
// class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestToolBar)
#include "tst_toolbar.moc"
