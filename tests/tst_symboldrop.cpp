/*
 * Tests how the edit view takes symbols dragged in from a library, by sending it Qt drag events
 * and looking at the document afterwards. libraryData() builds a throwaway document and packs its
 * items into mime data; enter(), moveTo(), drop() and leave() then play the drag against the
 * viewport of a view that init() sets up afresh. Between enter and drop the items float: they
 * already stand on the page but have no undo step. A drop turns them into one step, a leave takes
 * them away again, so an enter has to come before either.
 */
#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/VeSelectionExchange.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include "EditViewFixture.h"
#include "MessageBoxResponder.h"

#include <QApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Drag data as the library writes them: symbols of their own document, placed at `pos`.
std::unique_ptr<QMimeData> libraryData(const QList<QRectF> &rects, const QPointF &pos)
{
    // The document lives just as long as this function. That is enough, because write() turns the
    // items into bytes before it is destroyed, and the items go with the scene that addItem() gave
    // them to.
    VeDocument library(nullptr);
    QList<VeItem *> items;
    for (const QRectF &rect : rects) {
        auto *item = new VeItemRoundRect(rect.size(), 0.0);
        item->setPos(rect.topLeft());
        // Assigned, not or-ed: LibraryItem is the one flag the symbol carries.
        item->m_Props.flags = VeItemProps::LibraryItem;
        library.at(0)->scene()->addItem(item);
        item->setLayer(-1);
        items << item;
    }
    std::unique_ptr<QMimeData> data(new QMimeData);
    // With an item at (30, 25) and `pos` at (20, 20), the floating symbol later stands 10 right of
    // and 5 below the snapped pointer.
    data->setData(VeSelectionExchange::mimeType(), VeSelectionExchange::write(pos, items, nullptr));
    return data;
}

constexpr Qt::DropActions ACTIONS = Qt::CopyAction | Qt::MoveAction;

} // namespace

// Symbols dragged from the library into the edit view: floating, left and dropped.
class TestSymbolDrop : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so no test sees items or undo steps of
    // another.
    void init();
    void cleanup();

    void dropIsOneUndoStepOnTop();
    void placementPointFollowsPointer();
    void dropIntoOpenGroup();
    void enterAndLeaveLeaveNothing();
    void lockedLayerRefused_data();
    void lockedLayerRefused();
    void dropDuringDrawingToolSwitchesTools();
    void severalItemsFloatLeaveAndDropWhole();
    void unreadableDataWarns_data();
    void unreadableDataWarns();
    void foreignDataIgnored();

private:
    bool enter(QMimeData *data, const QPoint &pos);
    void moveTo(QMimeData *data, const QPoint &pos);
    bool drop(QMimeData *data, const QPoint &pos);
    void leave();
    // Counts top-level items. A floating item counts as well, while a group counts once whatever
    // it holds.
    int itemCount() const { return m_Fixture->m_Page->topLevelItems(Qt::AscendingOrder).size(); }
    QWidget *viewport() const { return m_Fixture->m_View->viewport(); }

    std::unique_ptr<EditViewFixture> m_Fixture;
};

void TestSymbolDrop::init()
{
    m_Fixture.reset(new EditViewFixture);
    QVERIFY(m_Fixture->exposed());
    QVERIFY(m_Fixture->m_View->m_Editable);
}

void TestSymbolDrop::cleanup()
{
    m_Fixture.reset();
}

// Returns whether the view took the drag. The real cursor is put at the event's point too, so code
// that reads the event and code that asks QCursor get the same place.
bool TestSymbolDrop::enter(QMimeData *data, const QPoint &pos)
{
    QCursor::setPos(viewport()->mapToGlobal(pos));
    QDragEnterEvent event(pos, ACTIONS, data, Qt::LeftButton, Qt::NoModifier);
    // Starting from ignored, the event ends up accepted only if a handler says so.
    event.ignore();
    QApplication::sendEvent(viewport(), &event);
    return event.isAccepted();
}

// Gives no result; callers judge a move by where the floating item stands afterwards.
void TestSymbolDrop::moveTo(QMimeData *data, const QPoint &pos)
{
    QCursor::setPos(viewport()->mapToGlobal(pos));
    QDragMoveEvent event(pos, ACTIONS, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &event);
}

// Leaves the cursor alone, since the drop point travels in the event. The result is false when
// there was nothing to insert, for example after a leave.
bool TestSymbolDrop::drop(QMimeData *data, const QPoint &pos)
{
    QDropEvent event(pos, ACTIONS, data, Qt::LeftButton, Qt::NoModifier);
    event.ignore();
    QApplication::sendEvent(viewport(), &event);
    return event.isAccepted();
}

void TestSymbolDrop::leave()
{
    QDragLeaveEvent event;
    QApplication::sendEvent(viewport(), &event);
}

// Follows one plain drop from enter to undo: the item floats, lands above the existing one on the
// current layer, is selected, and goes away again with a single undo.
void TestSymbolDrop::dropIsOneUndoStepOnTop()
{
    VeViewEdit *view = m_Fixture->m_View.get();
    VeItem *below = m_Fixture->addItem(QRectF(100, 100, 50, 50));
    below->setLayer(-1);
    auto data = libraryData({QRectF(0, 0, 40, 20)}, QPointF(0, 0));
    QVERIFY(enter(data.get(), QPoint(200, 200)));
    QVERIFY(view->m_DropItem);
    QVERIFY(view->testFlag(Ve::FlagDragging));
    moveTo(data.get(), QPoint(260, 230));
    QVERIFY(drop(data.get(), QPoint(260, 230)));

    // One step in total: neither the fixture's addItem() nor the floating phase has put anything
    // on the stack.
    QCOMPARE(m_Fixture->undoCount(), 1);
    QCOMPARE(m_Fixture->m_Doc->m_UndoStack->undoStack()->text(0), QStringLiteral("Element aus Bibliothek einfügen"));
    QCOMPARE(itemCount(), 2);
    // In ascending order the last item is the topmost, which is where a new symbol belongs.
    VeItem *dropped = m_Fixture->m_Page->topLevelItems(Qt::AscendingOrder).last();
    QVERIFY(dropped != below);
    QVERIFY(dropped->zValue() > below->zValue());
    QCOMPARE(dropped->layer(), m_Fixture->m_Page->layers()->current());
    QCOMPARE(view->m_Selection, QList<VeItem *>{dropped});
    QVERIFY(!view->m_DropItem);
    QVERIFY(!view->testFlag(Ve::FlagDragging));
    QVERIFY(m_Fixture->m_Doc->m_Modified);

    m_Fixture->m_Doc->undoCommand();
    QCOMPARE(itemCount(), 1);
    QCOMPARE(m_Fixture->m_Page->topLevelItems(Qt::AscendingOrder).first(), below);
}

void TestSymbolDrop::placementPointFollowsPointer()
{
    VeViewEdit *view = m_Fixture->m_View.get();
    // The symbol's top-left corner is 10 units right of and 5 below the point the library pressed.
    auto data = libraryData({QRectF(30, 25, 40, 20)}, QPointF(20, 20));
    const QPoint entered(150, 150);
    QVERIFY(enter(data.get(), entered));
    VeItem *floating = view->m_DropItem;
    QVERIFY(floating);
    // The pressed point goes to the snapped pointer position; the symbol keeps its distance from
    // it, (30, 25) minus (20, 20), which is (10, 5).
    const QPointF snappedEnter = view->snapPoint(view->mapToScene(entered));
    QCOMPARE(floating->scenePos(), snappedEnter + QPointF(10, 5));

    const QPoint pointer(233, 171);
    moveTo(data.get(), pointer);
    // The way is measured in scene units between the two viewport points and added to the position
    // the move started from. The sum is snapped afterwards, so after a move it is the item's own
    // position that has been snapped, not the pressed point.
    const QPointF target = view->m_MoveStart + view->mapToScene(pointer) - view->mapToScene(entered);
    const QPointF expected = view->m_MoveStart + view->snapPoint(target) - view->m_MoveStart;
    QCOMPARE(floating->scenePos(), expected);
    // Makes sure the move had an effect: the symbol must stand further right than the snapped x
    // plus 10 it had on entering.
    QVERIFY(floating->scenePos().x() > snappedEnter.x() + 10);
    // Ends the drag, so that no floating item is left when the fixture goes.
    leave();
}

// Builds a group of two members, opens it and drops a symbol into it. The new item must become a
// third member and not another top-level item.
void TestSymbolDrop::dropIntoOpenGroup()
{
    VeViewEdit *view = m_Fixture->m_View.get();
    QList<VeItem *> members;
    for (int i = 0; i < 2; ++i) {
        VeItem *item = m_Fixture->addItem(QRectF(100 + 60 * i, 100, 50, 50));
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setLayer(-1);
        item->setSelected(true);
        members << item;
    }
    // createGroup() works on the selected items, so the selection is held between lock and unlock
    // while they move into the group.
    view->lockSelection(false);
    m_Fixture->m_Page->createGroup(nullptr);
    view->unlockSelection(true, true);
    VeItemGroup *group = members.first()->parentGroup();
    QVERIFY(group);
    m_Fixture->m_Page->scene()->clearSelection();
    // The view has to know the group as its current one before the drop; the floating item is then
    // parented to it already on entering.
    view->m_CurGroup = group;
    group->openGroup();
    view->updateSelection();

    auto data = libraryData({QRectF(0, 0, 40, 20)}, QPointF(0, 0));
    QVERIFY(enter(data.get(), QPoint(300, 300)));
    QVERIFY(view->m_DropItem);
    QCOMPARE(view->m_DropItem->parentGroup(), group);
    QVERIFY(drop(data.get(), QPoint(300, 300)));
    QCOMPARE(group->childItems().size(), 3);
    QCOMPARE(itemCount(), 1);
    // Two steps: making the group and dropping the symbol. The undo below takes back the second
    // alone, so the group stays with its two members.
    QCOMPARE(m_Fixture->undoCount(), 2);
    m_Fixture->m_Doc->undoCommand();
    QCOMPARE(group->childItems().size(), 2);
}

void TestSymbolDrop::enterAndLeaveLeaveNothing()
{
    VeViewEdit *view = m_Fixture->m_View.get();
    VeItem *kept = m_Fixture->addItem(QRectF(100, 100, 50, 50));
    kept->setLayer(-1);
    kept->setSelected(true);
    QCOMPARE(view->m_Selection.size(), 1);
    auto data = libraryData({QRectF(0, 0, 40, 20)}, QPointF(0, 0));
    QVERIFY(enter(data.get(), QPoint(300, 300)));
    // The floating item is already on the page beside the kept one.
    QCOMPARE(itemCount(), 2);
    moveTo(data.get(), QPoint(320, 310));
    leave();

    QCOMPARE(itemCount(), 1);
    QCOMPARE(m_Fixture->undoCount(), 0);
    QVERIFY(!m_Fixture->m_Doc->m_Modified);
    // Entering replaced the selection with the floating item, and leaving does not bring the old
    // one back: `kept` stays on the page but unselected.
    QVERIFY(view->m_Selection.isEmpty());
    QVERIFY(!view->m_DropItem);
    QVERIFY(view->m_DropItems.isEmpty());
    QVERIFY(!view->testFlag(Ve::FlagDragging));
    // A drop after the leave has nothing to insert.
    QVERIFY(!drop(data.get(), QPoint(300, 300)));
    QCOMPARE(itemCount(), 1);
}

void TestSymbolDrop::lockedLayerRefused_data()
{
    // The layer is checked at two moments, on enter and again on drop, since it may be locked
    // while the drag is under way.
    QTest::addColumn<bool>("lockedBeforeEnter");
    QTest::newRow("at drag enter") << true;
    QTest::newRow("between enter and drop") << false;
}

void TestSymbolDrop::lockedLayerRefused()
{
    QFETCH(bool, lockedBeforeEnter);
    VeLayer *layer = m_Fixture->m_Page->layers()->current();
    QVERIFY(layer);
    // Has to exist before the events are sent, because the message comes up while one of them is
    // handled.
    MessageBoxResponder responder;
    auto data = libraryData({QRectF(0, 0, 40, 20)}, QPointF(0, 0));
    if (lockedBeforeEnter) {
        layer->setLocked(true);
        QVERIFY(!enter(data.get(), QPoint(200, 200)));
    } else {
        QVERIFY(enter(data.get(), QPoint(200, 200)));
        // The symbol floats by now, so refusing the drop also has to clear it away.
        QCOMPARE(itemCount(), 1);
        layer->setLocked(true);
        QVERIFY(!drop(data.get(), QPoint(200, 200)));
    }
    // One message in either row, whether the enter or the drop was refused.
    QCOMPARE(responder.boxes().size(), 1);
    QCOMPARE(responder.boxes().first().text, QStringLiteral("%1 ist gesperrt!").arg(layer->titleName()));
    QCOMPARE(responder.boxes().first().icon, QMessageBox::Critical);
    // Nothing stays behind, floating or inserted.
    QCOMPARE(itemCount(), 0);
    QCOMPARE(m_Fixture->undoCount(), 0);
    QVERIFY(!m_Fixture->m_View->m_DropItem);
    QVERIFY(!m_Fixture->m_View->testFlag(Ve::FlagDragging));
}

void TestSymbolDrop::dropDuringDrawingToolSwitchesTools()
{
    VeViewEdit *view = m_Fixture->m_View.get();
    view->setToolState(Ve::ToolRect);
    QCOMPARE(view->m_ToolState, int(Ve::ToolRect));
    // Watches the signal through enter and drop together; the two may ask for the select tool just
    // once.
    QSignalSpy tools(view, &VeViewEdit::toolChanged);
    auto data = libraryData({QRectF(0, 0, 40, 20)}, QPointF(0, 0));
    QVERIFY(enter(data.get(), QPoint(200, 200)));
    QVERIFY(drop(data.get(), QPoint(200, 200)));
    QCOMPARE(tools.count(), 1);
    QCOMPARE(tools.first().first().value<Ve::ToolState>(), Ve::ToolSelect);
    QCOMPARE(itemCount(), 1);

    // In the select tool nothing is asked of the main window.
    view->setToolState(Ve::ToolSelect);
    tools.clear();
    QVERIFY(enter(data.get(), QPoint(300, 200)));
    QVERIFY(drop(data.get(), QPoint(300, 200)));
    QCOMPARE(tools.count(), 0);
}

// Several symbols in one drag behave as a unit: they float, move, leave, drop, undo and redo
// together. The same mime data serve for both drags, as reading does not use them up.
void TestSymbolDrop::severalItemsFloatLeaveAndDropWhole()
{
    VeViewEdit *view = m_Fixture->m_View.get();
    auto data = libraryData({QRectF(0, 0, 40, 20), QRectF(50, 0, 10, 10), QRectF(0, 40, 20, 20)}, QPointF(0, 0));
    QVERIFY(enter(data.get(), QPoint(200, 200)));
    QCOMPARE(view->m_DropItems.size(), 3);
    QCOMPARE(view->m_Selection.size(), 3);
    QCOMPARE(itemCount(), 3);
    leave();
    QCOMPARE(itemCount(), 0);
    QVERIFY(view->m_Selection.isEmpty());

    QVERIFY(enter(data.get(), QPoint(200, 200)));
    const QList<QPointF> before{view->m_DropItems.at(0)->scenePos(), view->m_DropItems.at(1)->scenePos(),
                                view->m_DropItems.at(2)->scenePos()};
    moveTo(data.get(), QPoint(240, 220));
    const QPointF shift = view->m_DropItems.at(0)->scenePos() - before.at(0);
    // Without this check the loop below would also pass if nothing had moved at all.
    QVERIFY(!shift.isNull());
    for (int i = 1; i < 3; ++i)
        QCOMPARE(view->m_DropItems.at(i)->scenePos(), before.at(i) + shift);
    QVERIFY(drop(data.get(), QPoint(240, 220)));
    QCOMPARE(itemCount(), 3);
    QCOMPARE(m_Fixture->undoCount(), 1);
    QCOMPARE(view->m_Selection.size(), 3);
    m_Fixture->m_Doc->undoCommand();
    QCOMPARE(itemCount(), 0);
    m_Fixture->m_Doc->redoCommand();
    QCOMPARE(itemCount(), 3);
}

void TestSymbolDrop::unreadableDataWarns_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("emptyDetail");
    // Well-formed but without items: the reader has no error text to give, so the message ends
    // after its fixed beginning.
    QTest::newRow("empty items") << QByteArray("<ve-lin version=\"2.0\"><selectionPos x=\"0\" y=\"0\"/><items/></ve-lin>")
                                 << true;
    // Cut off inside an attribute, so the XML parser fails and its error text follows the fixed
    // beginning.
    QTest::newRow("broken XML") << QByteArray("<ve-lin version=\"2.0\"><selectionPos x=\"0\" y=") << false;
}

void TestSymbolDrop::unreadableDataWarns()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, emptyDetail);
    MessageBoxResponder responder;
    QMimeData data;
    data.setData(VeSelectionExchange::mimeType(), bytes);
    // Accepted before reading; the reader's failure is told, and the drop then does nothing.
    QVERIFY(enter(&data, QPoint(200, 200)));
    QCOMPARE(responder.boxes().size(), 1);
    const QString prefix = QStringLiteral("Fehler beim Zugriff auf die Bibliothek:\n\n");
    QVERIFY(responder.boxes().first().text.startsWith(prefix));
    // Both sides are bool: the message must be exactly the prefix in the first row and longer than
    // it in the second.
    QCOMPARE(responder.boxes().first().text == prefix, emptyDetail);
    QCOMPARE(itemCount(), 0);
    QVERIFY(!drop(&data, QPoint(200, 200)));
    QCOMPARE(itemCount(), 0);
    QCOMPARE(m_Fixture->undoCount(), 0);
}

// Data without the library's mime type are refused quietly, with no message, as any drag from
// elsewhere may pass over the view.
void TestSymbolDrop::foreignDataIgnored()
{
    MessageBoxResponder responder;
    QMimeData text;
    text.setText(QStringLiteral("Pumpe"));
    QVERIFY(!enter(&text, QPoint(200, 200)));
    QVERIFY(responder.boxes().isEmpty());
    QCOMPARE(itemCount(), 0);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestSymbolDrop)
#include "tst_symboldrop.moc"
