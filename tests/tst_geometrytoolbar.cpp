/*
 * Runs the Geometry toolbar inside a real main window and checks it by simulated clicks and key
 * presses. Before each test function or data row init() builds a fresh window, and cleanup()
 * destroys it. A typical test puts items on the page with place(), hands them to the toolbar with
 * select(), works a field, tab or button, and then compares the widgets with the state of the view
 * and the undo stack. Fields, labels and actions are found by their German texts, which makes
 * those texts part of what is tested.
 */
#include "TestEnvironment.h"
#include "WindowFixture.h"
#include "app/VeApplication.h"
#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "controls/VeDoubleSpinBox.h"
#include "controls/VeOriginComboBox.h"
#include "controls/VeToolBar.h"
#include "core/VePainterPath.h"
#include "core/VeUnits.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "mainwindow/VeMainWindow.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include <QLabel>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// The tips double as search keys for field() and lockButton(). If the wording in the toolbar
// changes, the lookup returns null.
const QString SIZE_X_TIP = QStringLiteral("X - Position");
const QString NODE_X_TIP = QStringLiteral("X - Position der ausgewählten Knoten");
const QString LOCK_TIP = QStringLiteral("'Geometrie' - Werkzeugleiste verriegeln");

// PathAndRectangle exists for the data table. place() makes a single item, so the test that uses
// this kind calls it twice, once for each part.
enum Kind { Path, Rectangle, Ellipse, PathAndRectangle };

} // namespace

// Lets QTest::addColumn<Kind>() and QFETCH store the enum in a QVariant. The macro specializes a
// Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Kind)

// The Geometry toolbar of the main window: its pages, fields and buttons, the commands its
// fields give the edit view, the page lock and the refresh from the selection.
class TestGeometryToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each data row too, so a row never sees the window
    // of the row before it.
    void init();
    void cleanup();

    void typedValueAppliesOnReturnOnly();
    void arrowClicksGiveOneStepEach();
    void nodePageFollowsKindOfSelection_data();
    void nodePageFollowsKindOfSelection();
    void buttonTextsAndUnitLabels();
    void nodeFieldLimits();
    void originOfSeveralItemsRecordsNoStep();
    void namedOriginOfSeveralItems_data();
    void namedOriginOfSeveralItems();
    void matrixFieldsGiveEveryItemTheFirstMatrix();
    void lockHoldsPageAgainstTheView();
    void doubleClickOnTabBarTogglesLock();
    void pageChoiceSwitchesTool();
    void fieldFontFollowsSmallIconText_data();
    void fieldFontFollowsSmallIconText();

private:
    void makeWindow();
    VeToolBar *toolBar() const;
    QTabBar *tabBar() const;
    // The index counts the tabs from the left, from 0 for "Position / Größe" to 4 for "Knoten /
    // Geometrie".
    VeToolBar *page(int index) const;
    VeDoubleSpinBox *field(const QString &toolTip) const;
    QLabel *label(int pageIndex, const QString &text) const;
    VeAction *action(const QString &text) const;
    QToolButton *lockButton() const;
    // Selects the items and lets the window refresh as after the view's selection notice.
    void select(const QList<VeItem *> &items);
    VeItem *place(Kind kind, const QPointF &pos);
    int undoSteps() const;
    void clickTab(int index);
    void typeInto(VeDoubleSpinBox *field, const QString &text, Qt::Key key);

    // Owns the window. m_View is only borrowed from it, so the pointer is cleared before the
    // window is reset.
    std::unique_ptr<VeMainWindow> m_Window;
    VeViewEdit *m_View = nullptr;
};

void TestGeometryToolBar::initTestCase()
{
    TestEnvironment::init();
}

// transformStates is global and outlives the window, so it is set again before each test, ahead of
// the window's construction.
void TestGeometryToolBar::init()
{
    // Scale, rotate, shear and reference point marks.
    Ve::transformStates = 31;
    makeWindow();
}

void TestGeometryToolBar::cleanup()
{
    m_View = nullptr;
    m_Window.reset();
}

// Also called in the middle of a test that needs a window built under other settings. The old
// window is therefore destroyed first, so that two never exist side by side.
void TestGeometryToolBar::makeWindow()
{
    m_View = nullptr;
    m_Window.reset();
    Ve::hasSplashScreen = false;
    m_Window = std::make_unique<VeMainWindow>();
    WindowFixture::answerUpdateQuestionOfBuiltWindow();
    // The deferred start.
    QCoreApplication::processEvents();
    // The tests click at real widget positions, and the lock test needs the rotate handle inside
    // the viewport, so the window gets a generous fixed size.
    m_Window->resize(1400, 900);
    m_Window->show();
    // A failed check here returns with m_View still null. When that happens during init(), Qt Test
    // skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
    m_View = m_Window->viewEdit();
    QVERIFY(m_View->page());
    // Snapping is turned off so that it has no say in the positions the tests compare exactly. The
    // refresh comes after the change.
    m_View->page()->m_Props.snap.snapEnabled = false;
    m_Window->updateUi();
}

// Searches by object name, which is "Geometry" and differs from the visible title "Geometrie".
VeToolBar *TestGeometryToolBar::toolBar() const
{
    return m_Window->findChild<VeToolBar *>(QStringLiteral("Geometry"));
}

QTabBar *TestGeometryToolBar::tabBar() const
{
    return toolBar()->findChild<QTabBar *>();
}

// Each tab holds a toolbar of its own. For an index without a tab widget() gives null, and the
// cast passes that on.
VeToolBar *TestGeometryToolBar::page(int index) const
{
    auto *tabs = toolBar()->findChild<QTabWidget *>();
    return qobject_cast<VeToolBar *>(tabs->widget(index));
}

// The search is recursive and ignores visibility, so fields on pages that are not open are found
// as well. The first exact match wins, and null means no match.
VeDoubleSpinBox *TestGeometryToolBar::field(const QString &toolTip) const
{
    for (VeDoubleSpinBox *spin : toolBar()->findChildren<VeDoubleSpinBox *>()) {
        if (spin->toolTip() == toolTip)
            return spin;
    }
    return nullptr;
}

// Looks on one page only, because captions such as "  X:" and the unit label occur on several. The
// leading spaces belong to the text and must match.
QLabel *TestGeometryToolBar::label(int pageIndex, const QString &text) const
{
    for (QLabel *found : page(pageIndex)->findChildren<QLabel *>()) {
        if (found->text() == text)
            return found;
    }
    return nullptr;
}

// Matches the current text, and some texts change with the step: "5° links drehen" becomes "7.5°
// links drehen". Fetch such an action before editing the step and keep the pointer.
VeAction *TestGeometryToolBar::action(const QString &text) const
{
    for (VeAction *found : toolBar()->findChildren<VeAction *>()) {
        if (found->text() == text)
            return found;
    }
    return nullptr;
}

// Searches the whole window, unlike the other lookups, which stay within the toolbar.
QToolButton *TestGeometryToolBar::lockButton() const
{
    for (QToolButton *button : m_Window->findChildren<QToolButton *>()) {
        if (button->toolTip() == LOCK_TIP)
            return button;
    }
    return nullptr;
}

// Adds to the selection and deselects nothing. All items are marked before the single notice to
// the view, and the event loop then runs so that queued refreshes are done before the caller reads
// a field.
void TestGeometryToolBar::select(const QList<VeItem *> &items)
{
    for (VeItem *item : items)
        item->setSelected(true);
    m_View->updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership) | Ve::SelectionGeometry, false);
    QCoreApplication::processEvents();
}

// Rectangles and ellipses measure 200 by 100; any other kind gives an open path through (0,0),
// (100,0) and (100,80). The stacking value is the number of items in the scene, counted after the
// new one was added, so an item placed later ranks above the earlier ones and the selection lists
// them in the order of placing.
VeItem *TestGeometryToolBar::place(Kind kind, const QPointF &pos)
{
    VeItem *item = nullptr;
    if (kind == Rectangle) {
        item = new VeItemRoundRect(QSizeF(200, 100), 0);
    } else if (kind == Ellipse) {
        item = new VeItemEllipse(QSizeF(200, 100), 0, 180, false);
    } else {
        VePainterPath path(false);
        path.moveTo(QPointF(0, 0));
        path.lineTo(QPointF(100, 0));
        path.lineTo(QPointF(100, 80));
        item = new VeItemPolygon(path);
    }
    m_View->page()->scene()->addItem(item);
    item->setPos(pos);
    item->setLayer(-1);
    // The selection lists its items by stacking order.
    item->setLayerZValue(m_View->page()->scene()->items().size());
    return item;
}

// Gives 0 while the document has no undo stack. Tests compare with a count taken beforehand, not
// with a fixed number.
int TestGeometryToolBar::undoSteps() const
{
    const VeDocument *document = m_Window->document();
    return document->m_UndoStack ? document->m_UndoStack->undoStack()->count() : 0;
}

// Clicks the middle of the tab as a user would. This is a different route from
// emitGeometryState(), by which the view asks for a page, and the lock treats the two differently.
void TestGeometryToolBar::clickTab(int index)
{
    QTest::mouseClick(tabBar(), Qt::LeftButton, Qt::NoModifier, tabBar()->tabRect(index).center());
}

// Ctrl+A selects the old content so that the typed text replaces it. The last key decides the
// outcome: Return confirms the value, Tab only leaves the field.
void TestGeometryToolBar::typeInto(VeDoubleSpinBox *spin, const QString &text, Qt::Key key)
{
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, key);
}

void TestGeometryToolBar::typedValueAppliesOnReturnOnly()
{
    VeItem *item = place(Rectangle, QPointF(100, 100));
    select({item});
    VeDoubleSpinBox *x = field(SIZE_X_TIP);
    QVERIFY(x);
    const double before = m_View->selectionXPos();
    QCOMPARE(x->value(), before);
    const int steps = undoSteps();

    typeInto(x, QStringLiteral("12"), Qt::Key_Return);
    QCOMPARE(undoSteps(), steps + 1);
    QCOMPARE(m_Window->document()->undoText(), QStringLiteral("X-Position ändern"));
    QCOMPARE(m_View->selectionXPos(), 12.0);
    QCOMPARE(x->value(), 12.0);

    // Typed and left with Tab: nothing applied, the field shows the selection again.
    typeInto(x, QStringLiteral("30"), Qt::Key_Tab);
    // Shows that Tab really left the field, so the comparisons below are about an abandoned value
    // and not about one still being edited.
    QVERIFY(!x->hasFocus());
    QCOMPARE(undoSteps(), steps + 1);
    QCOMPARE(m_View->selectionXPos(), 12.0);
    QCOMPARE(x->value(), 12.0);
}

// Five quick clicks on the up arrow must stay five commands and not merge into one. A field
// starting at v passes v+1, v+2 and so on to v+5.
void TestGeometryToolBar::arrowClicksGiveOneStepEach()
{
    VeItem *item = place(Rectangle, QPointF(100, 100));
    select({item});
    VeDoubleSpinBox *x = field(SIZE_X_TIP);
    const double before = m_View->selectionXPos();
    const int steps = undoSteps();

    QStyleOptionSpinBox option;
    // initFrom() fills in only the general widget state. The spin box parts are set by hand,
    // because the style needs them to work out where the up arrow lies.
    option.initFrom(x);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = x->hasFrame();
    const QRect up = x->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, x);
    QVERIFY(!up.isEmpty());
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(x, Qt::LeftButton, Qt::NoModifier, up.center());
        // A quarter of the double-click interval keeps the clicks fast enough to count as one
        // burst while events are still processed in between.
        QTest::qWait(QApplication::doubleClickInterval() / 4);
    }
    QCOMPARE(undoSteps(), steps + 5);
    QCOMPARE(m_View->selectionXPos(), before + 5);
    QCOMPARE(m_Window->document()->undoText(), QStringLiteral("X-Position ändern"));
}

// Each row lists texts that must be visible on the node page and texts that must not. The mixed
// row shows the rule for several kinds: the width stays although only the rectangle has one, while
// the corner radius and the node commands disappear. A text in neither list is not checked for
// that row; "  X:" is missing here because the test expects it for every kind.
void TestGeometryToolBar::nodePageFollowsKindOfSelection_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    const QStringList nodeActions{QStringLiteral("Neu"), QStringLiteral("Löschen"), QStringLiteral("Verbinden"),
                                  QStringLiteral("Trennen"), QStringLiteral("Kurve"), QStringLiteral("Zerlegen")};
    const QString polygon = QStringLiteral("Polygon");
    const QString dx = QStringLiteral("  dX:");
    const QString width = QStringLiteral("  Breite:");
    const QString radius = QStringLiteral("  Eckenradius:");
    const QString start = QStringLiteral("  Anfangswinkel:");
    const QString stop = QStringLiteral("  Endwinkel:");
    const QString pos = QStringLiteral("  Y:");
    QTest::newRow("path") << Path << (QStringList{pos, dx} + nodeActions) << QStringList{width, radius, start, polygon};
    QTest::newRow("rectangle") << Rectangle << QStringList{pos, width, radius, polygon}
                               << (QStringList{dx, start, stop} + nodeActions);
    QTest::newRow("ellipse") << Ellipse << QStringList{pos, width, start, stop, polygon}
                             << (QStringList{dx, radius} + nodeActions);
    QTest::newRow("path and rectangle") << PathAndRectangle << QStringList{pos, width, polygon}
                                        << (QStringList{dx, radius, start} + nodeActions);
}

void TestGeometryToolBar::nodePageFollowsKindOfSelection()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    // The mixed kind becomes a path at x 100 and a rectangle at x 400, both selected together.
    QList<VeItem *> items{place(kind == PathAndRectangle ? Path : kind, QPointF(100, 100))};
    if (kind == PathAndRectangle)
        items << place(Rectangle, QPointF(400, 100));
    select(items);
    clickTab(Ve::GeometryNodes);
    QCOMPARE(toolBar()->findChild<QTabWidget *>()->currentIndex(), int(Ve::GeometryNodes));

    VeToolBar *nodes = page(Ve::GeometryNodes);
    // Tries the labels first and then the actions. A label is a widget placed in a toolbar, so its
    // visibility is asked of the toolbar. A text found nowhere on the page counts as not shown.
    const auto isShown = [nodes](const QString &text) {
        for (QLabel *found : nodes->findChildren<QLabel *>()) {
            if (found->text() == text)
                return nodes->isActionVisible(found);
        }
        for (QAction *found : nodes->actions()) {
            if (found->text() == text)
                return found->isVisible();
        }
        return false;
    };
    for (const QString &text : shown)
        QVERIFY2(isShown(text), qPrintable(text));
    for (const QString &text : hidden)
        QVERIFY2(!isShown(text), qPrintable(text));
    QVERIFY(isShown(QStringLiteral("  X:")));

    if (kind == Ellipse) {
        // The start of the arc stands first, though it is the item's stop angle.
        QVERIFY(label(4, QStringLiteral("  Anfangswinkel:"))->x() < label(4, QStringLiteral("  Endwinkel:"))->x());
        m_View->setView();
        const double stopAngle = m_View->selectionEllipseStopAngle();
        m_View->clearView();
        QCOMPARE(field(QStringLiteral("Anfangswinkel der ausgewählten Kreis-/Ellipsebögen"))->value(), stopAngle);
    }
}

// The sections build on each other: the factor 2 typed early on is still expected in the button
// text after the angle step has been confirmed.
void TestGeometryToolBar::buttonTextsAndUnitLabels()
{
    QStringList tabs;
    for (int i = 0; i < tabBar()->count(); ++i)
        tabs << tabBar()->tabText(i);
    QCOMPARE(tabs, (QStringList{QStringLiteral("Position / Größe"), QStringLiteral("Winkel"),
                                QStringLiteral("Ursprung"), QStringLiteral("Transformation"),
                                QStringLiteral("Knoten / Geometrie")}));
    QCOMPARE(toolBar()->windowTitle(), QStringLiteral("Geometrie"));

    // The step and factor stand in the texts of the buttons that use them.
    VeAction *left = action(QStringLiteral("5° links drehen"));
    QVERIFY(left);
    QCOMPARE(left->iconText(), QStringLiteral("5° links"));
    QCOMPARE(left->toolTip(), QStringLiteral("Um 5° nach links drehen"));
    QCOMPARE(left->statusTip(), QStringLiteral("Ausgewählte Elemente nach links drehen"));
    VeAction *up = action(QStringLiteral("Um Faktor 1.25 vergrößern"));
    QVERIFY(up);
    QCOMPARE(up->iconText(), QStringLiteral("Vergrößern"));
    QVERIFY(action(QStringLiteral("Um Faktor 1.25 verkleinern")));
    VeAction *symmetric = action(QStringLiteral("Symmetrisch"));
    QCOMPARE(symmetric->iconText(), QStringLiteral("Sym."));
    QCOMPARE(symmetric->statusTip(), symmetric->toolTip());

    // A step typed and confirmed rewrites the texts; one typed and left does not yet, though
    // the button already uses it.
    VeDoubleSpinBox *factor = field(QStringLiteral("Faktor für vergrößern/verkleinern"));
    typeInto(factor, QStringLiteral("2"), Qt::Key_Tab);
    QCOMPARE(up->text(), QStringLiteral("Um Faktor 1.25 vergrößern"));
    QCOMPARE(factor->value(), 2.0);
    // Scaling needs a selection, so the rectangle is placed only now. The undo text and the
    // doubled width show that the command reads the field, not the 1.25 still standing in the
    // button.
    select({place(Rectangle, QPointF(100, 100))});
    const double width = m_View->selectionWidth();
    up->trigger();
    QCOMPARE(m_Window->document()->undoText(), QStringLiteral("Um Faktor 2 vergrößern"));
    QCOMPARE(m_View->selectionWidth(), 2 * width);
    clickTab(Ve::GeometryAngle);
    VeDoubleSpinBox *step = field(QStringLiteral("Winkel für links/rechts drehen"));
    // Return in the angle field rewrites the texts of the scale buttons too, which is when the
    // factor left with Tab finally shows up there.
    typeInto(step, QStringLiteral("7.5"), Qt::Key_Return);
    QCOMPARE(left->text(), QStringLiteral("7.5° links drehen"));
    QCOMPARE(up->text(), QStringLiteral("Um Faktor 2 vergrößern"));

    // The reset button on three pages is one action.
    VeAction *reset = action(QStringLiteral("Transformation &zurücksetzen"));
    // Compares action pointers, not texts. Three separate actions with the same text would give 1
    // instead of 3.
    int pages = 0;
    for (int i = 0; i < 5; ++i)
        pages += page(i)->actions().contains(reset) ? 1 : 0;
    QCOMPARE(pages, 3);

    const QString unit = QStringLiteral(" [%1]").arg(m_View->unitName());
    QCOMPARE(label(0, unit)->toolTip(), QStringLiteral("Einheit für Position und Größe"));
    QCOMPARE(label(2, unit)->toolTip(), QStringLiteral("Einheit für Bezugspunkt der ausgewählten Elemente"));
    QCOMPARE(label(4, unit)->toolTip(), QStringLiteral("Einheit für Position der ausgewählten Knoten"));
    QVERIFY(label(1, QStringLiteral(" [°]")));
    QVERIFY(label(4, QStringLiteral(" [°]")));
    QCOMPARE(field(SIZE_X_TIP)->decimals(), m_View->unitDecimals());
    QCOMPARE(field(QStringLiteral("Breite der ausgewählten Rechtecke"))->decimals(), 2);
    // Each caption repeats the tip of its field.
    QCOMPARE(label(2, QStringLiteral("  Y:"))->toolTip(), QStringLiteral("Y - Bezugspunkt der ausgewählten Elemente"));

    // Another page unit: other labels and decimals.
    const int other = m_View->unit() == Ve::UnitMM ? Ve::UnitPixel : Ve::UnitMM;
    // The unit is picked to differ from the current one, so the labels have to change. It is
    // written straight into the page properties, and the toolbar learns of it through updateUi().
    m_View->page()->m_Props.unit = other;
    m_Window->updateUi();
    const QString otherUnit = QStringLiteral(" [%1]").arg(Ve::unitName(Ve::Unit(other)));
    QVERIFY(label(0, otherUnit) && label(2, otherUnit) && label(4, otherUnit));
    QCOMPARE(field(SIZE_X_TIP)->decimals(), m_View->unitDecimals());
}

// The node fields reach down to -999 and have an undefined mode; the position field reaches down
// to -9999 and has none.
void TestGeometryToolBar::nodeFieldLimits()
{
    VeDoubleSpinBox *nodeX = field(NODE_X_TIP);
    VeDoubleSpinBox *nodeY = field(QStringLiteral("Y - Position der ausgewählten Knoten"));
    for (VeDoubleSpinBox *spin : {nodeX, nodeY}) {
        QCOMPARE(spin->minimum(), -999.0);
        QCOMPARE(spin->maximum(), 9999.0);
        QVERIFY(spin->undefinedMode());
    }
    QCOMPARE(field(SIZE_X_TIP)->minimum(), -9999.0);
    QVERIFY(!field(SIZE_X_TIP)->undefinedMode());

    // Without a current node the node position shows a disabled 0.
    select({place(Rectangle, QPointF(100, 100))});
    clickTab(Ve::GeometryNodes);
    QVERIFY(!nodeX->isEnabled());
    QCOMPARE(nodeX->value(), 0.0);
}

// For several items the reference point belongs to the view, not to the items, so moving it must
// leave the undo count unchanged.
void TestGeometryToolBar::originOfSeveralItemsRecordsNoStep()
{
    select({place(Rectangle, QPointF(100, 100)), place(Rectangle, QPointF(400, 100))});
    clickTab(Ve::GeometryOrigin);
    VeDoubleSpinBox *x = field(QStringLiteral("X - Bezugspunkt der ausgewählten Elemente"));
    auto *picker = page(Ve::GeometryOrigin)->findChild<VeOriginComboBox *>();
    QVERIFY(picker);
    const int steps = undoSteps();

    // Beside the nine points: the picker offers the free reference point.
    const double left = m_View->fromPixel(m_View->selectionRect().left());
    // The field works in page units, hence the conversion of the pixel rectangle. Seven units in
    // from the left edge is on neither the left, middle nor right column where the named points
    // lie.
    typeInto(x, QString::number(left + 7), Qt::Key_Return);
    QCOMPARE(undoSteps(), steps);
    QCOMPARE(m_View->selectionXOrigin(), left + 7);
    QCOMPARE(picker->currentOrigin(), Ve::OriginFree);
    // The free point is not a row of the list, so no row is current and the picker shows its
    // substitute text.
    QCOMPARE(picker->currentIndex(), -1);
    QCOMPARE(picker->undefText(), QStringLiteral("Ursprung frei wählbar"));

    // On the left edge: the picker names that point.
    typeInto(x, QString::number(left), Qt::Key_Return);
    QCOMPARE(undoSteps(), steps);
    // Only x was typed. The result is compared with the state the view reports, so that picker and
    // view have to agree.
    QVERIFY(picker->currentOrigin() != Ve::OriginFree);
    m_View->setView();
    QCOMPARE(int(picker->currentOrigin()), m_View->selectionOriginState());
    m_View->clearView();
}

// The share is a factor for each axis, so (1, 0.5) is the middle of the right edge. The centre has
// no row because the point already starts there and choosing it would prove nothing.
void TestGeometryToolBar::namedOriginOfSeveralItems_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QPointF>("share"); // of the selection rectangle's width and height
    QTest::newRow("top left") << int(Ve::OriginTopLeft) << QPointF(0, 0);
    QTest::newRow("top right") << int(Ve::OriginTopRight) << QPointF(1, 0);
    QTest::newRow("bottom right") << int(Ve::OriginBottomRight) << QPointF(1, 1);
    QTest::newRow("bottom left") << int(Ve::OriginBottomLeft) << QPointF(0, 1);
    QTest::newRow("left middle") << int(Ve::OriginLeftMiddle) << QPointF(0, 0.5);
    QTest::newRow("top middle") << int(Ve::OriginTopMiddle) << QPointF(0.5, 0);
    QTest::newRow("right middle") << int(Ve::OriginRightMiddle) << QPointF(1, 0.5);
    QTest::newRow("bottom middle") << int(Ve::OriginBottomMiddle) << QPointF(0.5, 1);
}

// A named reference point of several items lies on their common outline, and the picker
// names it again.
void TestGeometryToolBar::namedOriginOfSeveralItems()
{
    QFETCH(int, state);
    QFETCH(QPointF, share);
    // The rectangles are offset both ways, so their common outline is larger than either one and a
    // point taken from a single item would not match in every row.
    select({place(Rectangle, QPointF(100, 100)), place(Rectangle, QPointF(400, 300))});
    clickTab(Ve::GeometryOrigin);
    auto *picker = page(Ve::GeometryOrigin)->findChild<VeOriginComboBox *>();
    QVERIFY(picker);
    // A copy, so the expected point comes from the outline as it was before the choice.
    const QRectF outline = m_View->m_SelShapeRect;
    QVERIFY(outline.width() > 0 && outline.height() > 0);
    // Starting from the centre guarantees that each row has to move the point.
    QCOMPARE(m_View->m_Origin, outline.center());
    const int steps = undoSteps();

    // Finds the row by its origin value, which keeps the test independent of the order in the
    // list. If nothing matches, row ends at count() and the next check fails.
    int row = 0;
    while (row < picker->count() && int(picker->origin(row)) != state)
        ++row;
    QVERIFY(row < picker->count());
    picker->setCurrentIndex(row);
    // Setting the index from code does not emit activated(), which QComboBox reserves for choices
    // by the user, so the signal is sent by hand.
    emit picker->activated(row);
    QCoreApplication::processEvents();

    // With an outline from (0,0), 500 wide and 300 high, the share (1, 0.5) gives (500, 150).
    const QPointF expected(outline.left() + share.x() * outline.width(), outline.top() + share.y() * outline.height());
    QCOMPARE(m_View->m_Origin, expected);
    QCOMPARE(m_View->selectionOriginState(), state);
    QCOMPARE(int(picker->currentOrigin()), state);
    QCOMPARE(undoSteps(), steps);
}

// The fields show the matrix of the first item in the selection, and confirming one field writes
// the whole matrix to all selected items, not just the edited entry.
void TestGeometryToolBar::matrixFieldsGiveEveryItemTheFirstMatrix()
{
    VeItem *first = place(Rectangle, QPointF(100, 100));
    // The second argument is m12, the vertical shear, which is the 0.5 expected in the field
    // below. The second item keeps its identity matrix.
    first->setTransform(QTransform(1, 0.5, 0, 1, 0, 0));
    VeItem *second = place(Rectangle, QPointF(400, 100));
    select({first, second});
    clickTab(Ve::GeometryTransform);
    QCOMPARE(field(QStringLiteral("Vertikaler Scherungsfaktor"))->value(), 0.5);
    QCOMPARE(field(QStringLiteral("Horizontaler Scherungsfaktor"))->value(), 0.0);

    typeInto(field(QStringLiteral("Horizontaler Skalierungsfaktor")), QStringLiteral("2"), Qt::Key_Return);
    QCOMPARE(m_Window->document()->undoText(), QStringLiteral("Transformation setzen"));
    // The first item goes from (1, 0.5, 0, 1) to (2, 0.5, 0, 1). The second started as (1, 0, 0,
    // 1) and ends the same, having taken over the shear as well. The translation is not compared.
    for (VeItem *item : {first, second}) {
        const QTransform t = item->transform();
        QCOMPARE(QList<double>({t.m11(), t.m12(), t.m21(), t.m22()}), QList<double>({2.0, 0.5, 0.0, 1.0}));
    }
}

// Presses the rotate handle once with the lock on and once with it off. Both the open tab and the
// page noted in the view are checked, since they must not drift apart.
void TestGeometryToolBar::lockHoldsPageAgainstTheView()
{
    VeItem *item = place(Rectangle, QPointF(300, 250));
    select({item});
    QWidget *viewport = m_View->viewport();
    const auto pressRotateHandle = [&] {
        // The handle is kept in scene coordinates, while mouse events need viewport coordinates.
        // It is read again on each call.
        const QPoint handle = m_View->mapFromScene(m_View->m_RotateHandle);
        QVERIFY(viewport->rect().contains(handle));
        QTest::mouseMove(viewport, handle);
        // A hover event is also sent directly, so that the view gets one whatever the platform
        // makes of the simulated cursor. The mark must say "rotate" before the button goes down.
        QMouseEvent move(QEvent::MouseMove, handle, viewport->mapToGlobal(handle), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QCOMPARE(m_View->m_TransformMark, int(Ve::MarkRotate));
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, handle);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, handle);
    };
    QTabWidget *tabs = toolBar()->findChild<QTabWidget *>();

    lockButton()->setChecked(true);
    pressRotateHandle();
    QCOMPARE(tabs->currentIndex(), int(Ve::GeometryPosSize));
    QCOMPARE(m_View->m_GeometryState, int(Ve::GeometryPosSize));

    // The user's tab click still changes the page.
    clickTab(Ve::GeometryOrigin);
    QCOMPARE(tabs->currentIndex(), int(Ve::GeometryOrigin));
    QCOMPARE(m_View->m_GeometryState, int(Ve::GeometryOrigin));
    // Returns to the first page so that the second press starts where the first did and only the
    // lock differs.
    clickTab(Ve::GeometryPosSize);

    lockButton()->setChecked(false);
    pressRotateHandle();
    QCOMPARE(tabs->currentIndex(), int(Ve::GeometryAngle));
    QCOMPARE(m_View->m_GeometryState, int(Ve::GeometryAngle));
    m_View->setView();
    QCOMPARE(field(QStringLiteral("Winkel der ausgewählten Elemente"))->value(), m_View->selectionAngle());
    m_View->clearView();
}

// One double-click sets the lock and a second one releases it, both on the same tab.
void TestGeometryToolBar::doubleClickOnTabBarTogglesLock()
{
    QToolButton *lock = lockButton();
    QVERIFY(lock);
    QVERIFY(lock->isCheckable());
    QVERIFY(!lock->isChecked());
    const QPoint onTab = tabBar()->tabRect(Ve::GeometryAngle).center();
    QTest::mouseDClick(tabBar(), Qt::LeftButton, Qt::NoModifier, onTab);
    QVERIFY(lock->isChecked());
    QTest::mouseDClick(tabBar(), Qt::LeftButton, Qt::NoModifier, onTab);
    QVERIFY(!lock->isChecked());
}

// Opening the node page brings the node tool, and leaving it by a click goes back to the select
// tool. Other tools survive a page change between the remaining pages.
void TestGeometryToolBar::pageChoiceSwitchesTool()
{
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolSelect));
    clickTab(Ve::GeometryNodes);
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolNode));
    clickTab(Ve::GeometryTransform);
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolSelect));
    // A page change away from the node page leaves other tools alone.
    m_View->setToolState(Ve::ToolRect);
    clickTab(Ve::GeometryAngle);
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolRect));

    // The view's requests: the angle and transformation pages keep the node tool, the
    // reference point page goes back to the select tool.
    m_View->setToolState(Ve::ToolNode);
    QTabWidget *tabs = toolBar()->findChild<QTabWidget *>();
    // The same page opened by a click above ended in the select tool. Asked for by the view, it
    // leaves the node tool active.
    m_View->emitGeometryState(Ve::GeometryTransform);
    QCOMPARE(tabs->currentIndex(), int(Ve::GeometryTransform));
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolNode));
    m_View->emitGeometryState(Ve::GeometryOrigin);
    QCOMPARE(tabs->currentIndex(), int(Ve::GeometryOrigin));
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolSelect));
    m_View->emitGeometryState(Ve::GeometryNodes);
    QCOMPARE(tabs->currentIndex(), int(Ve::GeometryNodes));
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolNode));
}

void TestGeometryToolBar::fieldFontFollowsSmallIconText_data()
{
    QTest::addColumn<bool>("small");
    QTest::newRow("small icon text") << true;
    QTest::newRow("normal icon text") << false;
}

// The window built by init() has already taken its settings, so the value is stored first and a
// second window is built to pick it up.
void TestGeometryToolBar::fieldFontFollowsSmallIconText()
{
    QFETCH(bool, small);
    {
        // The window takes the icon settings from the store when it was written by this version.
        VeSettings settings;
        settings.setValue(QStringLiteral("Version"), Ve::SETTINGS_VERSION);
        settings.setValue(QStringLiteral("View/SmallIconText"), small);
    }
    makeWindow();
    // Empties the store once the window has been built, so that the setting does not reach the
    // windows of later tests.
    VeSettings().clear();
    QCOMPARE(Ve::smallIconText, small);
    QFont expected = QApplication::font();
    if (small) {
        // Four fifths of the size, rounded up in whole numbers: 13 pixels give 56 / 5 = 11, and 15
        // give 64 / 5 = 12. QFontInfo supplies the real pixel size, as QFont::pixelSize() is -1
        // for a font set in points.
        expected.setPixelSize((QFontInfo(expected).pixelSize() * 4 + 4) / 5);
        expected.setHintingPreference(QFont::PreferNoHinting);
    }
    // Samples fields and labels from several pages. The lookups can return null, so each pointer
    // is checked before its font is read.
    for (QWidget *widget : {static_cast<QWidget *>(field(SIZE_X_TIP)), static_cast<QWidget *>(field(NODE_X_TIP)),
                            static_cast<QWidget *>(label(0, QStringLiteral("  X:"))),
                            static_cast<QWidget *>(label(3, QStringLiteral("  Vertikale\n  Scherung:"))),
                            static_cast<QWidget *>(label(1, QStringLiteral(" [°]")))}) {
        QVERIFY(widget);
        QCOMPARE(widget->font().toString(), expected.toString());
        // Compared separately because the string form of a font does not include the hinting
        // preference.
        QCOMPARE(widget->font().hintingPreference(), expected.hintingPreference());
    }
}

// Written out instead of QTEST_MAIN because the tests need a VeApplication. It must exist before
// any widget is made, and the result of qExec() becomes the exit code, 0 when all tests pass.
int main(int argc, char **argv)
{
    VeApplication app(argc, argv);
    TestGeometryToolBar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_geometrytoolbar.moc"
