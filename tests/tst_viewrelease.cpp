#include "core/VeBrush.h"
#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLine.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include <QRubberBand>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <QUndoStack>

#include <memory>

Q_DECLARE_METATYPE(QPoint *)

// The pointer release in the edit view: it ends what the press began, commits it as one
// undo step and always leaves the gesture state cleared.
class TestViewRelease : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void releaseWithoutPress();
    void clickOnEmptySpace_data();
    void clickOnEmptySpace();
    void lineToolBeginAddEnd();
    void lineToolEndsWithRightButton();
    void zoomClickOrBand_data();
    void zoomClickOrBand();
    void moveIsOneUndoStep();
    void assignPenTwiceIsOneStep();
    void guideLineDragEnd();
    void textToolOnShapeSwitchesToNodes_data();
    void textToolOnShapeSwitchesToNodes();

private:
    VeItemRoundRect *addRect(const QRectF &rect);
    void select(VeItem *item);
    void send(QEvent::Type type, const QPoint &viewPos, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void move(const QPoint &viewPos, Qt::MouseButtons buttons = Qt::NoButton);
    void click(const QPoint &viewPos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Nothing of the gesture may outlive a release.
    void verifyGestureCleared();
    int undoCount() const;

    std::unique_ptr<VeDocument> m_Doc;
    std::unique_ptr<VeViewEdit> m_View;
    VePage *m_Page = nullptr;
};

void TestViewRelease::initTestCase()
{
    qRegisterMetaType<Ve::ToolState>();
    qRegisterMetaType<QPoint *>();
}

void TestViewRelease::init()
{
    m_Doc.reset(new VeDocument(nullptr));
    m_Page = m_Doc->at(0);
    m_Page->m_Props.snap.snapEnabled = false;
    m_View.reset(new VeViewEdit(nullptr));
    m_View->resize(800, 600);
    m_View->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_View.get()));
    m_View->setPage(m_Page);
    m_View->setDPI(Ve::DPI_100);
}

void TestViewRelease::cleanup()
{
    m_View->setPage(nullptr);
    m_View.reset();
    m_Doc.reset();
}

VeItemRoundRect *TestViewRelease::addRect(const QRectF &rect)
{
    auto *item = new VeItemRoundRect(rect.size(), 0);
    m_Page->scene()->addItem(item);
    item->setPos(rect.topLeft());
    // Filled: the pointer finds it anywhere inside.
    VeBrush brush;
    brush.setStyle(VeBrush::ColorBrush);
    brush.setColor(Qt::yellow);
    item->setBrush(brush);
    item->setLayer(0);
    item->setLayerZValue(m_Page->scene()->items().size());
    return item;
}

void TestViewRelease::select(VeItem *item)
{
    item->setSelected(true);
    m_View->updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership) | Ve::SelectionGeometry, false);
}

void TestViewRelease::send(QEvent::Type type, const QPoint &viewPos, Qt::MouseButton button,
                           Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, viewPos, m_View->viewport()->mapToGlobal(viewPos), button, buttons, modifiers);
    QCoreApplication::sendEvent(m_View->viewport(), &event);
}

void TestViewRelease::move(const QPoint &viewPos, Qt::MouseButtons buttons)
{
    send(QEvent::MouseMove, viewPos, Qt::NoButton, buttons);
}

void TestViewRelease::click(const QPoint &viewPos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    send(QEvent::MouseButtonPress, viewPos, button, button, modifiers);
    send(QEvent::MouseButtonRelease, viewPos, button, Qt::NoButton, modifiers);
}

void TestViewRelease::verifyGestureCleared()
{
    QVERIFY(!m_View->m_MouseDown);
    QVERIFY(!m_View->m_DragStarted);
    QVERIFY(!m_View->m_PressItem);
    QCOMPARE(m_View->m_MacroDepth, 0);
    const int gestureBits = Ve::FlagShift | Ve::FlagCtrl | Ve::FlagDoubleClick | Ve::FlagMoved | Ve::FlagDragging;
    QCOMPARE(m_View->m_Flags & gestureBits, 0);
}

int TestViewRelease::undoCount() const
{
    const QUndoStack *stack = m_Doc->m_UndoStack ? m_Doc->m_UndoStack->undoStack() : nullptr;
    return stack ? stack->count() : 0;
}

void TestViewRelease::releaseWithoutPress()
{
    VeItemRoundRect *item = addRect(QRectF(300, 250, 100, 80));
    select(item);
    QSignalSpy size(m_View.get(), &VeViewEdit::selectionSizeChanged);
    QSignalSpy tool(m_View.get(), &VeViewEdit::toolChanged);
    // The press happened outside the view: its release changes nothing.
    send(QEvent::MouseButtonRelease, m_View->mapFromScene(QPointF(10, 10)), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(m_View->m_Selection.size(), 1);
    QCOMPARE(size.count(), 0);
    QCOMPARE(tool.count(), 0);
    QVERIFY(!m_Doc->canUndo());
}

void TestViewRelease::clickOnEmptySpace_data()
{
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("kept");
    QTest::newRow("plain click clears") << false << 0;
    QTest::newRow("Ctrl keeps") << true << 1;
}

void TestViewRelease::clickOnEmptySpace()
{
    QFETCH(bool, ctrl);
    QFETCH(int, kept);
    VeItemRoundRect *item = addRect(QRectF(300, 250, 100, 80));
    select(item);
    QSignalSpy size(m_View.get(), &VeViewEdit::selectionSizeChanged);
    const QPoint empty = m_View->mapFromScene(QPointF(100, 100));
    move(empty);
    click(empty, Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(m_View->m_Selection.size(), kept);
    QVERIFY(!m_View->m_RubberBand->isVisible());
    QVERIFY(m_View->m_BandItems.isEmpty());
    QVERIFY(m_View->m_OldSelection.isEmpty());
    verifyGestureCleared();
    // The rulers show the pointer mark again.
    QVERIFY(size.count() >= 1);
    QCOMPARE(size.last().at(0).toBool(), false);
    QCOMPARE(size.last().at(1).value<QPoint *>(), &m_View->m_MousePos);
    QVERIFY(!m_Doc->canUndo());
}

void TestViewRelease::lineToolBeginAddEnd()
{
    m_View->setToolState(Ve::ToolLine);
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolLine));
    QSignalSpy undoRedo(m_View.get(), &VeViewEdit::undoRedoChanged);
    const QPoint a = m_View->mapFromScene(QPointF(100, 100));
    const QPoint b = m_View->mapFromScene(QPointF(200, 120));
    const QPoint c = m_View->mapFromScene(QPointF(220, 220));

    // The first release begins the line at the press point.
    move(a);
    click(a);
    VeItem *line = m_View->m_CurItem;
    QVERIFY(line);
    QVERIFY(dynamic_cast<VeItemPolygon *>(line));
    QCOMPARE(m_View->m_PressPos, a);
    QVERIFY(undoRedo.count() >= 1);
    verifyGestureCleared();

    // A press adds a node; its release keeps the line open.
    move(b);
    click(b);
    QCOMPARE(m_View->m_CurItem, line);
    verifyGestureCleared();

    // A double click comes as press, release, press, double click and release; the last
    // release ends the line.
    move(c);
    click(c);
    QCOMPARE(m_View->m_CurItem, line);
    send(QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, c, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(m_View->testFlag(Ve::FlagDoubleClick));
    send(QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!m_View->m_CurItem);
    verifyGestureCleared();
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolLine));
}

void TestViewRelease::lineToolEndsWithRightButton()
{
    m_View->setToolState(Ve::ToolLine);
    const QPoint a = m_View->mapFromScene(QPointF(100, 100));
    move(a);
    click(a);
    QVERIFY(m_View->m_CurItem);
    const QPoint b = m_View->mapFromScene(QPointF(150, 180));
    move(b);
    click(b, Qt::RightButton);
    QVERIFY(!m_View->m_CurItem);
    verifyGestureCleared();
    // The next left release begins a new line.
    click(b);
    QVERIFY(m_View->m_CurItem);
}

void TestViewRelease::zoomClickOrBand_data()
{
    QTest::addColumn<QSize>("band");
    QTest::addColumn<bool>("step");
    QTest::newRow("no move") << QSize(1, 1) << true;
    QTest::newRow("3 x 50 is a click") << QSize(3, 50) << true;
    QTest::newRow("50 x 3 is a click") << QSize(50, 3) << true;
    QTest::newRow("4 x 4 zooms to the band") << QSize(4, 4) << false;
    QTest::newRow("200 x 150 zooms to the band") << QSize(200, 150) << false;
}

void TestViewRelease::zoomClickOrBand()
{
    QFETCH(QSize, band);
    QFETCH(bool, step);
    m_View->setToolState(Ve::ToolZoom);
    const double before = m_View->dpi();
    const QPoint start(300, 200);
    const QPoint end = start + QPoint(band.width() - 1, band.height() - 1);
    move(start);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    move(end, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!m_View->m_RubberBand->isVisible());
    const double oneStep = before + before / 10.0;
    if (step)
        QCOMPARE(m_View->dpi(), oneStep);
    else
        QVERIFY(m_View->dpi() > oneStep);
    verifyGestureCleared();
}

void TestViewRelease::moveIsOneUndoStep()
{
    VeItemRoundRect *a = addRect(QRectF(300, 250, 160, 100));
    VeItemRoundRect *b = addRect(QRectF(500, 400, 40, 30));
    b->setTransform(QTransform().rotate(20));
    select(a);
    select(b);
    const QTransform ta = a->sceneTransform();
    const QTransform tb = b->sceneTransform();
    const QPoint start = m_View->mapFromScene(QPointF(380, 300));
    move(start);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    move(start + QPoint(10, 10), Qt::LeftButton);
    move(start + QPoint(37, -21), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + QPoint(37, -21), Qt::LeftButton, Qt::NoButton);
    verifyGestureCleared();
    // The item under the pointer stays the hovered one.
    QCOMPARE(m_View->m_HoverItem, static_cast<VeItem *>(a));
    const QTransform movedA = ta * QTransform::fromTranslate(37, -21);
    const QTransform movedB = tb * QTransform::fromTranslate(37, -21);
    QVERIFY(qFuzzyCompare(a->sceneTransform(), movedA));
    QCOMPARE(a->pos(), QPointF(337, 229));
    QVERIFY(std::abs(b->sceneTransform().dx() - movedB.dx()) < 1e-9);
    QVERIFY(std::abs(b->sceneTransform().dy() - movedB.dy()) < 1e-9);
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Elemente verschieben"));
    QCOMPARE(undoCount(), 1);

    m_View->undoCommand();
    QVERIFY(a->sceneTransform() == ta);
    QVERIFY(b->sceneTransform() == tb);
    m_View->redoCommand();
    QCOMPARE(a->pos(), QPointF(337, 229));
    QVERIFY(std::abs(b->sceneTransform().dx() - movedB.dx()) < 1e-9);
    QVERIFY(std::abs(b->sceneTransform().dy() - movedB.dy()) < 1e-9);
    QVERIFY(std::abs(b->sceneTransform().m11() - tb.m11()) < 1e-9);
    QVERIFY(std::abs(b->sceneTransform().m12() - tb.m12()) < 1e-9);
}

void TestViewRelease::assignPenTwiceIsOneStep()
{
    VeItemRoundRect *a = addRect(QRectF(300, 250, 100, 80));
    VeItemRoundRect *b = addRect(QRectF(500, 250, 100, 80));
    VePen solid = a->pen();
    solid.setStyle(VePen::SolidLine);
    solid.setWidth(1.0);
    a->setPen(solid);
    b->setPen(solid);
    const VePen original = a->pen();
    m_View->setToolState(Ve::ToolPipette);
    m_View->curPen().setWidth(original.width() + 2.5);
    const QPoint onA = m_View->mapFromScene(QPointF(350, 290));
    const QPoint onB = m_View->mapFromScene(QPointF(550, 290));
    move(onA);
    click(onA);
    click(onA);
    QCOMPARE(undoCount(), 1);
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Linienattribute ändern"));
    QCOMPARE(a->pen().width(), original.width() + 2.5);
    verifyGestureCleared();
    move(onB);
    click(onB);
    QCOMPARE(undoCount(), 2);
    QCOMPARE(b->pen().width(), original.width() + 2.5);
    m_View->undoCommand();
    QCOMPARE(b->pen().width(), original.width());
    m_View->undoCommand();
    QCOMPARE(a->pen().width(), original.width());

    // Shift picks the item's pen instead.
    QSignalSpy pen(m_View.get(), &VeViewEdit::penChanged);
    click(onA, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(pen.count(), 1);
    QCOMPARE(m_View->curPen().width(), original.width());
}

void TestViewRelease::guideLineDragEnd()
{
    QVERIFY(m_View->createGuideLine(QPointF(200, 300), 0.0));
    VeGuideLine *line = m_View->m_GuideLine;
    QVERIFY(line);
    m_View->setGuideLineSelection(nullptr);
    m_View->m_GuideLine = nullptr;
    const int steps = undoCount();
    const QPointF start = line->position();
    const QPoint onLine = m_View->mapFromScene(start);

    // Clicked without moving: no undo step.
    move(onLine);
    QCOMPARE(m_View->m_HoverGuideLine.data(), line);
    click(onLine);
    QCOMPARE(undoCount(), steps);
    QVERIFY(!m_View->m_GuideLineCommand);
    verifyGestureCleared();

    // Dragged: one step, undone exactly.
    move(onLine);
    send(QEvent::MouseButtonPress, onLine, Qt::LeftButton, Qt::LeftButton);
    move(onLine + QPoint(30, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, onLine + QPoint(30, 0), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(undoCount(), steps + 1);
    QVERIFY(!m_View->m_GuideLine);
    QCOMPARE(line->position().x(), start.x() + 30);
    m_View->undoCommand();
    QCOMPARE(line->position().x(), start.x());

    // A fixed line never gets one.
    line->m_Props.fixed = true;
    const int before = undoCount();
    move(onLine);
    send(QEvent::MouseButtonPress, onLine, Qt::LeftButton, Qt::LeftButton);
    move(onLine + QPoint(30, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, onLine + QPoint(30, 0), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(undoCount(), before);
    QCOMPARE(line->position().x(), start.x());
}

void TestViewRelease::textToolOnShapeSwitchesToNodes_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("switches");
    QTest::newRow("rectangle") << QPointF(350, 290) << true;
    QTest::newRow("empty space") << QPointF(100, 100) << false;
}

void TestViewRelease::textToolOnShapeSwitchesToNodes()
{
    QFETCH(QPointF, at);
    QFETCH(bool, switches);
    addRect(QRectF(300, 250, 100, 80));
    m_View->setToolState(Ve::ToolEditText);
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolEditText));
    QSignalSpy tool(m_View.get(), &VeViewEdit::toolChanged);
    const QPoint p = m_View->mapFromScene(at);
    move(p);
    click(p);
    QCOMPARE(tool.count(), switches ? 1 : 0);
    if (switches)
        QCOMPARE(tool.last().at(0).value<Ve::ToolState>(), Ve::ToolNode);
    verifyGestureCleared();
}

QTEST_MAIN(TestViewRelease)
#include "tst_viewrelease.moc"
