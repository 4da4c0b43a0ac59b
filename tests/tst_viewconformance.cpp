/*
 * Drives a real edit view over a small drawing and compares the view, scene and document with the
 * expected state after each user action. File-local helpers place outline-free rectangles, select
 * them and group them through the view; the tests then open groups, draw, delete, undo and redo.
 * Two further helpers record pointer moves and fake a style metric for the scrolling and
 * scroll-bar tests. The tests with a data function run once per row. main sets up the environment
 * and application before Qt Test runs the slots.
 */
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "core/VePen.h"
#include "items/VeItemGroup.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QMouseEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>

using ModelFixtures::EditDrawing;

namespace {

// A rectangle without outline, so that its shape rectangle is its frame on the page.
VeItemRoundRect *placeRect(EditDrawing &d, const QRectF &sceneRect)
{
    // The item gets the size alone and the position goes to the fixture: QRectF(100, 300, 40, 20)
    // becomes a 40 by 20 item placed at (100, 300).
    auto *item = d.place(new VeItemRoundRect(sceneRect.size(), 0.0), sceneRect.topLeft());
    VePen pen;
    pen.setStyle(VePen::NoLine);
    item->setPen(pen);
    return item;
}

void select(EditDrawing &d, const QList<VeItem *> &items)
{
    // Clearing first drops what an earlier step left selected, which would otherwise end up in the
    // next group or deletion.
    d.page->scene()->clearSelection();
    for (VeItem *item : items)
        item->setSelected(true);
    // Selection is set on the items but read from the view, so this also checks that the view's
    // own list has followed the scene before a command works on it.
    QCOMPARE(d.view->m_Selection.size(), items.size());
}

// A group of two rectangles, made through the view as the user makes one.
VeItemGroup *makeGroup(EditDrawing &d, const QPointF &at)
{
    // With at = (100, 100) the members span x 100 to 140 and 160 to 200, leaving a gap of 20
    // between them.
    auto *a = placeRect(d, QRectF(at, QSizeF(40, 20)));
    auto *b = placeRect(d, QRectF(at + QPointF(60, 0), QSizeF(40, 20)));
    select(d, {a, b});
    d.view->groupCreate();
    // The group is reached through a member's parent. The result is null if grouping did not
    // happen, so callers verify it before use.
    return dynamic_cast<VeItemGroup *>(a->parentGroup());
}

// Counts the pointer moves that reach a widget.
class MoveCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const auto *move = static_cast<QMouseEvent *>(event);
            // Buttons and position are overwritten by every move, so they describe the latest one,
            // while the counter adds up.
            m_Buttons = move->buttons();
            m_Pos = move->pos();
            ++m_Moves;
        }
        // Returning false lets the event go on to the widget, so counting does not change how the
        // view reacts.
        return false;
    }

    int m_Moves = 0;
    Qt::MouseButtons m_Buttons;
    QPoint m_Pos;
};

// A style with a scroll-bar extent of its choosing.
class ExtentStyle : public QProxyStyle
{
public:
    explicit ExtentStyle(int extent)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
        , m_Extent(extent)
    {
    }

    // Just the scroll-bar extent is replaced; other metrics come from the Fusion base style, which
    // the proxy owns.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        return metric == PM_ScrollBarExtent ? m_Extent : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int m_Extent;
};

} // namespace

// Edit-view behaviour checked against what a user expects of items in open groups, deletion
// inside groups and auto-scrolling while an item is drawn.
class TestViewConformance : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void drawnItemJoinsOpenGroup();
    void deletingAllMembersDeletesGroup_data();
    void deletingAllMembersDeletesGroup();
    void deletingSomeMembersKeepsGroupOpen();
    void autoScrollWhileDrawingWithoutPress();
    void scrollBarExtents_data();
    void scrollBarExtents();
    void pageAndLayerLimits();
};

// Qt Test calls this by name before each test function and each data row, so a global changed by
// one test does not carry over to the next.
void TestViewConformance::init()
{
    Ve::transformStates = 25;
    Ve::hintingMode = false;
}

void TestViewConformance::drawnItemJoinsOpenGroup()
{
    EditDrawing d;
    VeItemGroup *group = makeGroup(d, QPointF(100, 100));
    QVERIFY(group);
    d.view->groupOpen(group);
    // Both counts are taken after the group is made and opened, so the later comparisons measure
    // the drawing alone.
    const int topLevel = d.page->topLevelItems(Qt::AscendingOrder).size();
    const int steps = d.steps();

    // Drawn as the rectangle tool draws it: press, drag, release.
    auto *rect = new VeItemRoundRect(0);
    rect->newInit(QPointF(300, 200));
    rect->newMoveNode(QPointF(330, 230));
    d.view->m_CurItem = rect;
    // Clearing the current item is what completes the drawing: the item joins the open group,
    // becomes the selection and adds exactly one undo step, while the top-level count stays the
    // same.
    d.view->clearCurItem();
    QCOMPARE(rect->parentGroup(), group);
    QVERIFY(rect->flags() & QGraphicsItem::ItemIsSelectable);
    QCOMPARE(rect->scenePos(), QPointF(300, 200));
    QCOMPARE(d.page->topLevelItems(Qt::AscendingOrder).size(), topLevel);
    QCOMPARE(d.view->m_Selection, QList<VeItem *>{rect});
    QCOMPARE(d.steps(), steps + 1);

    // Undo takes it out of the group, redo puts it back there.
    const int id = rect->id();
    d.view->undoCommand();
    QCOMPARE(group->groupItems().size(), 2);
    d.view->redoCommand();
    // The item is looked up by the id saved before the undo, so the test does not depend on redo
    // bringing back the same object. The group goes from three members to two and back.
    VeItem *back = VeItem::sm_Items.value(id, nullptr);
    QVERIFY(back);
    QCOMPARE(back->parentGroup(), group);
    QCOMPARE(back->scenePos(), QPointF(300, 200));
}

void TestViewConformance::deletingAllMembersDeletesGroup_data()
{
    QTest::addColumn<bool>("nested");
    QTest::newRow("top-level group") << false;
    QTest::newRow("group inside an open group") << true;
}

void TestViewConformance::deletingAllMembersDeletesGroup()
{
    QFETCH(bool, nested);
    EditDrawing d;
    VeItemGroup *inner = makeGroup(d, QPointF(100, 100));
    QVERIFY(inner);
    VeItemGroup *outer = nullptr;
    if (nested) {
        // The outer group holds the inner group and this extra rectangle, so one member must
        // remain in it after the inner group is gone.
        auto *other = placeRect(d, QRectF(100, 300, 40, 20));
        select(d, {inner, other});
        d.view->groupCreate();
        outer = inner->parentGroup();
        QVERIFY(outer);
        d.view->groupOpen(outer);
    }
    d.view->groupOpen(inner);
    // The id is saved now because the inner pointer must not be used once the deletion has removed
    // the group.
    const int innerId = inner->id();
    const QList<VeItem *> members = inner->groupItems();
    select(d, members);
    const int steps = d.steps();

    d.view->deleteSelection();
    // The group itself went, and the level around it is the open one now.
    QVERIFY(!VeItem::sm_Items.contains(innerId));
    // In the top-level row outer is null, so this expects no open group; in the nested row it
    // expects the enclosing group.
    QCOMPARE(d.view->m_CurGroup, outer);
    QVERIFY(d.view->m_Selection.isEmpty());
    QVERIFY(d.steps() > steps);
    QCOMPARE(d.document->undoText(), QStringLiteral("Elemente löschen"));
    if (outer)
        QCOMPARE(outer->groupItems().size(), 1);

    // One undo brings the group back with its members.
    d.view->undoCommand();
    VeItem *back = VeItem::sm_Items.value(innerId, nullptr);
    QVERIFY(back);
    QCOMPARE(back->childItems().size(), 2);
    QCOMPARE(back->parentGroup(), outer);
}

void TestViewConformance::deletingSomeMembersKeepsGroupOpen()
{
    EditDrawing d;
    VeItemGroup *group = makeGroup(d, QPointF(100, 100));
    QVERIFY(group);
    d.view->groupOpen(group);
    const QList<VeItem *> members = group->groupItems();
    select(d, {members.first()});
    d.view->deleteSelection();
    QCOMPARE(d.view->m_CurGroup, group);
    QCOMPARE(group->groupItems(), QList<VeItem *>{members.last()});
}

void TestViewConformance::autoScrollWhileDrawingWithoutPress()
{
    EditDrawing d;
    d.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.view.get()));
    // The high zoom gives the bar a range to scroll in, and starting in the middle leaves room
    // above for the upward step.
    d.view->zoomDpi(600.0);
    QScrollBar *v = d.view->verticalScrollBar();
    v->setValue((v->minimum() + v->maximum()) / 2);
    const int v0 = v->value();
    MoveCounter counter;
    d.view->viewport()->installEventFilter(&counter);

    // No press in progress: the tick works from the last pointer position of the moves.
    d.view->m_MouseDown = false;
    d.view->m_MousePos = QPoint(100, -20);
    // The interval of 100 seconds keeps the real timer from firing during the test. The tick is
    // sent by hand with the stored timer id instead.
    d.view->m_ScrollTimer = d.view->startTimer(100000);
    QTimerEvent tick(d.view->m_ScrollTimer);
    QCoreApplication::sendEvent(d.view.get(), &tick);
    QCOMPARE(d.view->m_ScrollTimer, 0);
    // The pointer is 20 pixels above the viewport, so the bar moves up, by half a single step in
    // integer division.
    QCOMPARE(v->value(), v0 - v->singleStep() / 2);
    // Pending events are processed before counting, so a move that was queued rather than sent
    // directly is included.
    QCoreApplication::processEvents();
    QCOMPARE(counter.m_Moves, 1);
    QCOMPARE(counter.m_Buttons, Qt::MouseButtons(Qt::LeftButton));
    QCOMPARE(counter.m_Pos, QPoint(100, -20));

    // At the end of the bar the tick ends without a move.
    v->setValue(v->minimum());
    // The first tick reset the timer id to 0, so a second tick needs a new timer.
    d.view->m_ScrollTimer = d.view->startTimer(100000);
    QTimerEvent again(d.view->m_ScrollTimer);
    QCoreApplication::sendEvent(d.view.get(), &again);
    QCoreApplication::processEvents();
    QCOMPARE(v->value(), v->minimum());
    QCOMPARE(counter.m_Moves, 1);
    d.view->viewport()->removeEventFilter(&counter);
}

void TestViewConformance::scrollBarExtents_data()
{
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("height");
    // The horizontal bar's height is the larger of the style's extent and 20: 15 gives 20, 24
    // stays 24. The vertical bar's width follows the extent unchanged, so it is 15 in this row.
    QTest::newRow("thin style") << 15 << 20;
    QTest::newRow("at the minimum") << 20 << 20;
    QTest::newRow("wide style") << 24 << 24;
}

void TestViewConformance::scrollBarExtents()
{
    QFETCH(int, extent);
    QFETCH(int, height);
    // The name is kept rather than the pointer, because setStyle deletes the style it replaces.
    const QString styleName = QApplication::style()->objectName();
    QApplication::setStyle(new ExtentStyle(extent));
    {
        // The view is built after the style is set, and the inner scope destroys it before the old
        // style is restored.
        VeViewEdit view(nullptr);
        QCOMPARE(view.horizontalScrollBar()->height(), height);
        QCOMPARE(view.horizontalScrollBar()->sizeHint(), QSize(100, height));
        QCOMPARE(view.verticalScrollBar()->sizeHint(), QSize(extent, 100));
    }
    QApplication::setStyle(QStyleFactory::create(styleName));
}

void TestViewConformance::pageAndLayerLimits()
{
    EditDrawing d;
    // One layer and one page: nothing to delete.
    QVERIFY(!d.view->canDeleteLayer());
    QVERIFY(!d.view->canDeletePage());
    QVERIFY(d.view->canInsertLayer());
    // Filling stops one page short of the limit to test both sides of it: inserting is still
    // allowed at PAGE_MAX - 1 and refused at PAGE_MAX.
    while (d.document->count() < Ve::PAGE_MAX - 1)
        d.document->add(0);
    QVERIFY(d.view->canInsertPage());
    d.document->add(0);
    QCOMPARE(d.document->count(), Ve::PAGE_MAX);
    QVERIFY(!d.view->canInsertPage());
    QVERIFY(d.view->canDeletePage());
}

int main(int argc, char **argv)
{
    // Runs before the application object is constructed, so its settings are in place when the
    // application starts up.
    TestEnvironment::init();
    VeApplication app(argc, argv);
    app.setStarted(true);
    TestViewConformance test;
    // qExec returns the number of failed tests, so the process exits with 0 when they pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_viewconformance.moc"
