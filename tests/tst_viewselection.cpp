#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "core/VeColors.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"
#include "model/commands/VeLayerPropertiesCommand.h"
#include "views/VeViewEdit.h"

#include "MessageBoxResponder.h"
#include "TestEnvironment.h"
#include "viewselection/ViewTestItem.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

// The edit view's selection model, page and layer operations, command frame, undo routing,
// item insertion and deletion, read-outs and current style.
class TestViewSelection : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these two around every test function, and for data-driven tests around every
    // row, so no row sees the items or undo steps of another.
    void init();
    void cleanup();

    void originOfEmptyAndClearedSelection();
    void selectionInZOrder();
    // A slot ending in _data fills the table for the test of the same name, which then runs once
    // per row and reads its columns with QFETCH.
    void selectionOfAnyShareInZOrder_data();
    void selectionOfAnyShareInZOrder();
    void singleSelection();
    void reselectingKeepsMergeSequence();
    void nestedLocksRebuildOnce();
    void readOnlyDocumentSelectsNothing();
    void lockedLayerRefused();
    void resetKeepsSnapBits();
    void pageOperations();
    void addAndDeletePages();

    void frameGivesOneStep();
    void frameClosingOrders_data();
    void frameClosingOrders();
    void layerOperations();
    void deleteLayerInOneStep();
    void undoRouting();
    void editedItemUndo();

    void insertItem();
    void deleteItemForgetsIt();
    void deleteWaitsForTextBeingWritten();
    void selectAll();
    void queries();

    void selectionType_data();
    void selectionType();
    void selectionTypeOfGroup();
    void readOuts();

    void styleOfMixedSelection();
    void styleOfEmptySelection();
    void styleTabProposal_data();
    void styleTabProposal();

private:
    ViewTestItem *addItem(const QRectF &rect = QRectF(0, 0, 10, 10), int layer = 0);
    void select(const QList<VeItem *> &items);

    // The document owns its pages and the view merely shows one of them. Being declared after the
    // document, the view would also be destroyed before it.
    std::unique_ptr<VeDocument> m_Doc;
    std::unique_ptr<VeViewEdit> m_View;
    // Borrowed from the document. A test that deletes and restores pages has to fetch it again,
    // because the page may then be a different object.
    VePage *m_Page = nullptr;
};

void TestViewSelection::init()
{
    // This is a global, so it would keep a changed value across tests; setting it here gives all
    // of them the same start.
    Ve::transformStates = 25;
    m_Doc.reset(new VeDocument(nullptr));
    m_Page = m_Doc->at(0);
    m_View.reset(new VeViewEdit(nullptr));
    m_View->resize(800, 600);
    m_View->show();
    // Waits until the window system has really shown the window, so that the page is set on a view
    // with its final size.
    QVERIFY(QTest::qWaitForWindowExposed(m_View.get()));
    m_View->setPage(m_Page);
}

// The order matters: the view lets go of the page first, then the view goes, and the document with
// its pages goes last. The other way round the view would still point at a destroyed page.
void TestViewSelection::cleanup()
{
    m_View->setPage(nullptr);
    m_View.reset();
    m_Doc.reset();
    m_Page = nullptr;
}

// Adds an unselected item straight to the scene, bypassing the view's insertItem(), so no undo
// step is recorded and the page is not marked as modified. Tests can therefore expect canUndo() to
// be false until they run a command themselves.
ViewTestItem *TestViewSelection::addItem(const QRectF &rect, int layer)
{
    auto *item = new ViewTestItem(VeItem::TypeRect, rect);
    m_Page->scene()->addItem(item);
    item->setLayer(layer);
    // The count already includes the new item, so each further item lies above the earlier ones:
    // with nothing else in the scene the first gets 1, the second 2.
    item->setLayerZValue(m_Page->scene()->items().size());
    return item;
}

// Works through the scene's selection flags, as a user's click would, and not through the view.
// The view has to pick up the change at once, since callers read m_Selection straight after this
// call.
void TestViewSelection::select(const QList<VeItem *> &items)
{
    m_Page->scene()->clearSelection();
    for (VeItem *item : items)
        item->setSelected(true);
}

void TestViewSelection::originOfEmptyAndClearedSelection()
{
    // With nothing selected a rebuild gives the origin (0, 0) and the centre state. That differs
    // from an explicit clearSelection() below, which leaves an infinite origin and the free state.
    m_View->updateSelection(Ve::SelectionGeometry, true);
    QCOMPARE(m_View->m_Origin, QPointF(0, 0));
    QCOMPARE(m_View->m_OriginState, int(Ve::OriginCenter));

    ViewTestItem *a = addItem(QRectF(0, 0, 10, 10));
    ViewTestItem *b = addItem(QRectF(100, 0, 10, 10));
    select({a, b});
    QCOMPARE(m_View->m_Selection.size(), 2);
    // The united rectangle: the second item starts at x = 100 and is 10 wide, so the right edge
    // lies at 110, while both share the height of 10.
    QCOMPARE(m_View->selectionRect(), QRectF(0, 0, 110, 10));
    QSignalSpy changed(m_View.get(), &VeViewEdit::selectionChanged);
    m_View->clearSelection(true);
    // Two items lose their flag, but listeners hear of it once.
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_View->m_Selection.isEmpty());
    QVERIFY(!a->isSelected() && !b->isSelected());
    QCOMPARE(m_View->m_Origin, QPointF(Ve::ITEM_SIZE_INF, Ve::ITEM_SIZE_INF));
    QCOMPARE(m_View->m_OriginState, int(Ve::OriginFree));
    QCOMPARE(m_View->selectionRect(), QRectF());
}

void TestViewSelection::selectionInZOrder()
{
    ViewTestItem *top = addItem();
    ViewTestItem *bottom = addItem();
    // The item made first is put on top and is also selected first. Neither the order of making
    // nor that of selecting may decide the list, only the z value, lowest first.
    top->setLayerZValue(5);
    bottom->setLayerZValue(1);
    select({top, bottom});
    QCOMPARE(m_View->m_Selection, (QList<VeItem *>{bottom, top}));
    // Several items: the reference point is the centre, unless a press picked one of them.
    QCOMPARE(m_View->m_OriginState, int(Ve::OriginCenter));
    m_View->m_PressItem = top;
    m_View->updateSelection(Ve::SelectionGeometry, true);
    QCOMPARE(m_View->m_Origin, top->sceneOrigin());
}

void TestViewSelection::selectionOfAnyShareInZOrder_data()
{
    // The distance between chosen items. With the 40 items of the test, 10 chooses 4 of them, 2
    // chooses 20 and 1 chooses all.
    QTest::addColumn<int>("step");
    // A few of the page's items are taken from the scene's selected items, most of them by a
    // walk over the page: both give the same, also after a deselection the scene has not yet
    // forgotten.
    QTest::newRow("a few") << 10;
    QTest::newRow("half") << 2;
    QTest::newRow("all") << 1;
}

void TestViewSelection::selectionOfAnyShareInZOrder()
{
    QFETCH(int, step);
    const int count = 40;
    QList<VeItem *> items;
    for (int i = 0; i < count; ++i)
        items.append(addItem());
    // Stacked against the order of their making.
    for (int i = 0; i < count; ++i)
        static_cast<ViewTestItem *>(items[i])->setLayerZValue(count - i);
    QList<VeItem *> chosen;
    for (int i = 0; i < count; i += step)
        chosen.append(items[i]);
    select(chosen);
    // Item 0 is deselected again and leaves the expected list as well. For step 10 the indexes 10,
    // 20 and 30 remain, with z values 30, 20 and 10; reversed to 30, 20, 10 they are in rising z
    // order, as the view lists them.
    chosen.takeFirst()->setSelected(false);
    std::reverse(chosen.begin(), chosen.end());
    QCOMPARE(m_View->m_Selection, chosen);
}

void TestViewSelection::singleSelection()
{
    ViewTestItem *a = addItem();
    ViewTestItem *b = addItem();
    select({a, b});
    QVERIFY(m_View->setSelection(a));
    QCOMPARE(m_View->m_Selection, QList<VeItem *>{a});
    QVERIFY(a->isSelected() && !b->isSelected());
    QSignalSpy changed(m_View.get(), &VeViewEdit::selectionChanged);
    // Selecting the item that is already the sole selection succeeds, but emits nothing.
    QVERIFY(m_View->setSelection(a));
    QCOMPARE(changed.count(), 0);

    // The list decides; the scene's flag is repaired without a rebuild.
    m_View->lockSelection(false);
    a->setSelected(false);
    b->setSelected(true);
    // Setting the counter directly, and not through unlockSelection(), avoids the rebuild that
    // would take over the swapped flags. List and flags therefore still disagree when isSelected()
    // is asked.
    m_View->m_LockCount = 0;
    QVERIFY(m_View->isSelected(a));
    QVERIFY(a->isSelected());
    QVERIFY(!m_View->isSelected(b));
    QVERIFY(!b->isSelected());
    QCOMPARE(changed.count(), 0);
    m_View->clearView();
    QVERIFY(!m_View->isSelected(nullptr));

    // Passing null clears the selection and returns false, since no item ends up selected.
    QVERIFY(!m_View->setSelection(nullptr));
    QVERIFY(m_View->m_Selection.isEmpty());
    QVERIFY(!a->isSelected());
}

// Commands merge only within one sequence number. A rebuild that finds the same items must leave
// the number alone, or a series of small steps on one selection would fall apart into several undo
// entries.
void TestViewSelection::reselectingKeepsMergeSequence()
{
    ViewTestItem *a = addItem();
    ViewTestItem *b = addItem();
    ViewTestItem *c = addItem();
    select({a, b});
    const int sequence = VeCommand::sm_CmdId;
    a->setSelected(true);
    // Setting a flag that is already set changes nothing in the scene, so the rebuild is asked for
    // explicitly.
    m_View->updateSelection();
    QCOMPARE(VeCommand::sm_CmdId, sequence);
    c->setSelected(true);
    // A different set of items starts a new sequence, so that later commands don't merge with
    // those for the old selection.
    QVERIFY(VeCommand::sm_CmdId > sequence);
}

// Locks are counted. Two locks need two unlocks, and the selection is rebuilt by the last of them,
// taking in whatever was flagged in between.
void TestViewSelection::nestedLocksRebuildOnce()
{
    ViewTestItem *a = addItem();
    ViewTestItem *b = addItem();
    QSignalSpy changed(m_View.get(), &VeViewEdit::selectionChanged);
    m_View->lockSelection(false);
    m_View->lockSelection(false);
    a->setSelected(true);
    b->setSelected(true);
    m_View->unlockSelection(true, true);
    // One lock is still held here, so the list stays empty although both items carry the flag.
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_View->m_Selection.isEmpty());
    m_View->unlockSelection(true, true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_View->m_Selection.size(), 2);
    // The brackets of the current view are closed again.
    QCOMPARE(VeItem::sm_ViewEdit, nullptr);
    QCOMPARE(m_View->m_LockCount, 0);
}

void TestViewSelection::readOnlyDocumentSelectsNothing()
{
    ViewTestItem *a = addItem();
    a->setSelected(true);
    QCOMPARE(m_View->m_Selection.size(), 1);
    m_View->setPage(nullptr);
    QVERIFY(m_View->m_Selection.isEmpty());
    // A file name without an open file: the drawing is read-only.
    m_Doc->m_FileName = QStringLiteral("/nonexistent/drawing.vln");
    m_View->setPage(m_Page);
    QVERIFY(!m_View->m_Editable);
    // In a read-only drawing a flagged item does not enter the view's list, so whatever works on
    // the selection finds nothing to change.
    a->setSelected(true);
    QVERIFY(m_View->m_Selection.isEmpty());
    QVERIFY(!m_View->hasSelection());
    QVERIFY(!m_View->canDeleteLayer());
    QVERIFY(!m_View->canInsertPage());
}

void TestViewSelection::lockedLayerRefused()
{
    QVERIFY(m_View->isLayerAccessible(true));
    m_Page->layers()->current()->setLocked(true);
    // Records title, text and icon of the message boxes shown during the test, so that both their
    // number and their content can be compared.
    MessageBoxResponder responder;
    // The argument decides whether the refusal is reported: false answers silently, true also
    // shows the error box. The answer itself is the same.
    QVERIFY(!m_View->isLayerAccessible(false));
    QCOMPARE(responder.boxes().size(), 0);
    QVERIFY(!m_View->isLayerAccessible(true));
    QCOMPARE(responder.boxes().size(), 1);
    QCOMPARE(responder.boxes().first().title, QStringLiteral("Fehler"));
    QCOMPARE(responder.boxes().first().text, QStringLiteral("'Ebene 1' ist gesperrt!"));
    QCOMPARE(responder.boxes().first().icon, QMessageBox::Critical);
}

void TestViewSelection::resetKeepsSnapBits()
{
    addItem()->setSelected(true);
    // The grid bit is left out on purpose. The reset adds it to the two bits set here and keeps
    // those, while items, modified flag, selection and active tool go back to their start values.
    m_Page->m_Props.snap.snapPoints = Ve::SnapNodes | Ve::SnapGuideLines;
    m_Page->setModified();
    m_View->reset();
    QCOMPARE(m_Page->m_Props.snap.snapPoints, int(Ve::SnapNodes | Ve::SnapGuideLines | Ve::SnapGrid));
    QCOMPARE(m_Page->itemCount(), 0);
    QVERIFY(!m_Page->isModified());
    QVERIFY(m_View->m_Selection.isEmpty());
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolSelect));
}

void TestViewSelection::pageOperations()
{
    QVERIFY(!m_View->canDeletePage());
    // Adding a page to the document does not switch the view; that takes setPageIndex(), whose
    // index starts at 0.
    VePage *second = qobject_cast<VePage *>(m_Doc->add(0));
    QVERIFY(m_View->canDeletePage());
    QSignalSpy changed(m_View.get(), &VeViewEdit::changed);
    m_View->setPageIndex(1);
    QCOMPARE(m_View->page(), second);
    QCOMPARE(m_Doc->current(), second);
    // Switching pages is no change of the drawing.
    QTest::qWait(600);
    QCOMPARE(changed.count(), 0);
    // An index outside the range, here 7 with two pages, is ignored and the shown page stays.
    m_View->setPageIndex(7);
    QCOMPARE(m_View->page(), second);
    // The page refits when its paper changes.
    m_View->zoomPageWidth();
    second->m_Props.paperOrientation = QPrinter::Landscape;
    second->initProperties();
    // Both resolutions are turned into whole percent before the comparison, so rounding in the fit
    // does not matter: factors of 1.234 and 1.2341 both give 123.
    QCOMPARE(qRound(m_View->m_Dpi / Ve::DPI_100 * 100), qRound(m_View->widthDpi() / Ve::DPI_100 * 100));
}

void TestViewSelection::addAndDeletePages()
{
    // The only page is never deleted.
    m_View->deletePage();
    QCOMPARE(m_Doc->count(), 1);
    QVERIFY(!m_Doc->canUndo());

    addItem()->setSelected(true);
    VePage *second = qobject_cast<VePage *>(m_Doc->add(0));
    QSignalSpy modified(m_View.get(), &VeViewEdit::modified);
    // The page is already in the document; addPage() shows it and records the undo step without
    // adding it again, which is why two such rounds end with three pages.
    m_View->addPage(second);
    QCOMPARE(m_View->page(), second);
    QCOMPARE(modified.count(), 1);
    QVERIFY(m_Doc->canUndo());
    VePage *third = qobject_cast<VePage *>(m_Doc->add(0));
    m_View->addPage(third);
    QCOMPARE(m_Doc->count(), 3);

    // Deleting the first of three shows the second, then takes the first away.
    m_View->setPageIndex(0);
    VePage *first = m_Page;
    // The id is read beforehand, because the page is no longer registered once it is deleted. Undo
    // brings back a page under the same id, so later commands that refer to the id still find it.
    const int firstId = first->id();
    m_View->deletePage();
    QCOMPARE(m_Doc->count(), 2);
    QCOMPARE(m_View->page(), second);
    QVERIFY(!VeRegisteredObject::fromId(firstId));
    m_View->undoCommand();
    QCOMPARE(m_Doc->count(), 3);
    QVERIFY(VeRegisteredObject::fromId(firstId));

    // An inserted page is shown; undo takes it away again.
    VePage *inserted = m_Doc->insert(0, 0);
    m_View->insertPage(inserted);
    QCOMPARE(m_View->page(), inserted);
    QCOMPARE(m_Doc->count(), 4);
    // Adding a page the document already holds does not insert it a second time.
    m_View->addPage(inserted);
    QCOMPARE(m_Doc->count(), 4);
    // The window shows the step's page first, as it does for every undo.
    m_View->setPage(m_Doc->undoPage());
    m_View->undoCommand();
    QCOMPARE(m_Doc->count(), 3);
    // Undone while the page itself is shown, the view moves to the document's current page.
    m_View->redoCommand();
    m_View->setPageIndex(0);
    QCOMPARE(m_Doc->count(), 4);
    m_View->undoCommand();
    QCOMPARE(m_Doc->count(), 3);
    QVERIFY(m_View->page());
    QCOMPARE(m_View->page(), m_Doc->current());
    // The first page was deleted and restored above, so the pointer taken in init() may no longer
    // be valid.
    m_Page = m_Doc->at(0);
}

void TestViewSelection::frameGivesOneStep()
{
    // Gives the page a second layer with index 1. Added directly on the page, it leaves no undo
    // entry, which the final canUndo() relies on.
    m_Page->layers()->add(0);
    ViewTestItem *a = addItem();
    ViewTestItem *b = addItem();
    select({a, b});
    QSignalSpy modified(m_View.get(), &VeViewEdit::modified);
    QSignalSpy changed(m_View.get(), &VeViewEdit::selectionChanged);
    // Two items mean two commands, yet the frame around them makes one undo step and one modified
    // signal.
    m_View->setSelectionLayer(1);
    QCOMPARE(a->layerIndex(), 1);
    QCOMPARE(b->layerIndex(), 1);
    QCOMPARE(modified.count(), 1);
    // The selection is rebuilt once, after both commands.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_View->m_MacroDepth, 0);
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Auswahl auf andere Ebene verschieben"));
    // With false the text carries the ampersand for a menu shortcut, with true it comes without
    // it.
    QCOMPARE(m_View->undoText(false), QStringLiteral("&Rückgängig: Auswahl auf andere Ebene verschieben"));
    m_View->undoCommand();
    QCOMPARE(a->layerIndex(), 0);
    QCOMPARE(b->layerIndex(), 0);
    QVERIFY(!m_Doc->canUndo());

    // Deleting two items is one step as well, and undo brings both back.
    select({a, b});
    // Deleted items are looked up by id after the undo, and not through a and b, because a
    // restored item need not be the same object.
    const int idA = a->id();
    const int idB = b->id();
    m_View->deleteSelection();
    QCOMPARE(m_Page->itemCount(), 0);
    QVERIFY(m_View->m_Selection.isEmpty());
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Elemente löschen"));
    m_View->undoCommand();
    QCOMPARE(m_Page->itemCount(), 2);
    QVERIFY(VeItem::sm_Items.value(idA) && VeItem::sm_Items.value(idB));
    QVERIFY(!m_Doc->canUndo());
}

// Each row names a way to close the frame and the signals it must give, in order. The order counts
// because a listener to the first signal sees a state in which the second step has not yet
// happened.
void TestViewSelection::frameClosingOrders_data()
{
    QTest::addColumn<int>("closing");
    QTest::addColumn<QStringList>("emitted");
    QTest::newRow("close only") << int(VeViewEdit::CloseOnly) << QStringList{QStringLiteral("selection")};
    QTest::newRow("close, then mark") << int(VeViewEdit::CloseThenMark)
                                      << QStringList{QStringLiteral("selection"), QStringLiteral("modified")};
    QTest::newRow("mark, then close") << int(VeViewEdit::MarkThenClose)
                                      << QStringList{QStringLiteral("modified"), QStringLiteral("selection")};
}

void TestViewSelection::frameClosingOrders()
{
    QFETCH(int, closing);
    QFETCH(QStringList, emitted);
    m_Page->layers()->add(0);
    // The frame calls the function for each selected item and puts the returned commands into one
    // undo step under the given text.
    const auto frame = [this, closing] {
        return m_View->selectionCommand(QStringLiteral("Testrahmen"), false,
                                        static_cast<VeViewEdit::FrameClosing>(closing),
                                        [](VeItem *item) { item->layerCommand(1); });
    };
    // Declared before the listener, so it is destroyed after it. The connections end with the
    // listener, and the lambdas never touch a list that is gone.
    QStringList seen;
    QObject listener;
    connect(m_View.get(), &VeViewEdit::modified, &listener, [&seen] { seen << QStringLiteral("modified"); });
    connect(m_View.get(), &VeViewEdit::selectionChanged, &listener, [&seen] { seen << QStringLiteral("selection"); });
    // Without a selection the frame does nothing at all.
    QVERIFY(!frame());
    QVERIFY(seen.isEmpty());
    QVERIFY(!m_Doc->canUndo());

    ViewTestItem *a = addItem();
    ViewTestItem *b = addItem();
    select({a, b});
    // Selecting the two items has itself emitted selection signals, which do not belong to the
    // frame.
    seen.clear();
    QVERIFY(frame());
    QCOMPARE(seen, emitted);
    // Closing without marking leaves the page unmodified, although the command is recorded and can
    // be undone.
    QCOMPARE(m_Page->isModified(), closing != VeViewEdit::CloseOnly);
    QCOMPARE(m_View->m_LockCount, 0);
    QCOMPARE(VeItem::sm_ViewEdit, nullptr);
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Testrahmen"));
    m_View->undoCommand();
    QCOMPARE(a->layerIndex(), 0);
    QCOMPARE(b->layerIndex(), 0);
    QVERIFY(!m_Doc->canUndo());
}

void TestViewSelection::layerOperations()
{
    VeLayers *layers = m_Page->layers();
    // Toggled twice within one gesture: the merged command changed nothing and leaves no entry.
    VeLayer *first = layers->current();
    for (int i = 0; i < 2; ++i) {
        // The command is made before the change, so it holds the old state; setLayerProperties()
        // then takes it with the new one in place. Visibility goes from true to false and back to
        // true, so the merged command starts and ends with true and is dropped.
        VeCommand *command = first->visibleCommand();
        first->setVisible(!first->m_Props.visible);
        m_View->setLayerProperties(command);
    }
    QVERIFY(first->m_Props.visible);
    QVERIFY(!m_Doc->canUndo());
    VeLayer *second = layers->add(0);
    m_View->addLayer(second);
    QVERIFY(m_Doc->canUndo());
    QVERIFY(m_Page->isModified());
    m_View->undoCommand();
    // Counts are compared here, not the layer pointer, because undo takes the layer away and redo
    // need not bring back the same object.
    QCOMPARE(layers->count(), 1);
    m_View->redoCommand();
    QCOMPARE(layers->count(), 2);

    ViewTestItem *item = addItem();
    item->setSelected(true);
    m_View->setLayer(1);
    QCOMPARE(layers->currentIndex(), 1);
    // Changing the layer clears the selection.
    QVERIFY(m_View->m_Selection.isEmpty());
    QVERIFY(!item->isSelected());
}

void TestViewSelection::deleteLayerInOneStep()
{
    VeLayer *second = m_Page->layers()->add(0);
    addItem(QRectF(0, 0, 10, 10), 0);
    addItem(QRectF(0, 0, 10, 10), 1);
    addItem(QRectF(0, 0, 10, 10), 1);
    // One of the three items lies on the first layer and two on the second. Deleting the second
    // layer leaves 1 item, and a single undo restores the layer together with both of its items.
    m_View->deleteLayer(second);
    QCOMPARE(m_Page->layers()->count(), 1);
    QCOMPARE(m_Page->itemCount(), 1);
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Ebene löschen"));
    m_View->undoCommand();
    QCOMPARE(m_Page->layers()->count(), 2);
    QCOMPARE(m_Page->itemCount(), 3);
    QVERIFY(!m_Doc->canUndo());
}

void TestViewSelection::undoRouting()
{
    QVERIFY(!m_View->canUndo());
    // With no step to undo, the text is the bare word, without a colon or a command name.
    QCOMPARE(m_View->undoText(true), QStringLiteral("Rückgängig"));
    QCOMPARE(m_View->redoText(false), QStringLiteral("&Wiederherstellen"));
    m_Page->layers()->add(0);
    ViewTestItem *a = addItem();
    a->setSelected(true);
    m_View->setSelectionLayer(1);
    const int sequence = VeCommand::sm_CmdId;
    QSignalSpy undoRedo(m_View.get(), &VeViewEdit::undoRedoChanged);
    m_View->undoCommand();
    // Nothing done after an undo merges with what came before it.
    QVERIFY(VeCommand::sm_CmdId > sequence);
    QVERIFY(m_View->canRedo());
    QCOMPARE(m_View->redoText(true), QStringLiteral("Wiederherstellen: Auswahl auf andere Ebene verschieben"));
    m_View->redoCommand();
    QCOMPARE(a->layerIndex(), 1);
    // Without a page nothing is routed.
    m_View->setPage(nullptr);
    QVERIFY(!m_View->canUndo());
    m_View->undoCommand();
    // The item stays on layer 1, so the undo request without a page did not reach the document,
    // whose last step is still the move.
    QCOMPARE(a->layerIndex(), 1);
}

void TestViewSelection::editedItemUndo()
{
    m_Page->layers()->add(0);
    ViewTestItem *text = addItem();
    text->setSelected(true);
    m_View->setSelectionLayer(1);
    // setEditMode is both a signal without arguments and a method taking an item; the cast picks
    // the signal.
    QSignalSpy editMode(m_View.get(), static_cast<void (VeViewEdit::*)()>(&VeViewEdit::setEditMode));
    // Gives the item one step of its own history. While it is edited, undo goes to the item first:
    // the count drops from 1 to 0 and the layer stays 1, and the next undo reaches the document.
    text->m_UndoSteps = 1;
    m_View->setEditMode(text);
    QCOMPARE(editMode.count(), 1);
    QVERIFY(m_View->isEditMode());
    QCOMPARE(m_View->undoText(false), QStringLiteral("&Rückgängig: Tippen"));
    m_View->undoCommand();
    QCOMPARE(text->m_UndoSteps, 0);
    QCOMPARE(text->layerIndex(), 1);
    // With the item's own history used up, the document's command is undone.
    m_View->undoCommand();
    QCOMPARE(text->layerIndex(), 0);
    m_View->setEditMode(nullptr);
    QVERIFY(!m_View->isEditMode());
}

void TestViewSelection::insertItem()
{
    ViewTestItem *first = addItem();
    first->setLayerZValue(4.0);
    QSignalSpy modified(m_View.get(), &VeViewEdit::modified);
    auto *item = new ViewTestItem;
    QVERIFY(m_View->insertItem(item, QPointF(30, 40)));
    QCOMPARE(item->scene(), m_Page->scene());
    QCOMPARE(item->pos(), QPointF(30, 40));
    // A new item goes on top of its layer: the highest value there was 4, so it gets 5.
    QCOMPARE(item->zValue(), 5.0);
    QCOMPARE(item->layer(), m_Page->layers()->current());
    QVERIFY(m_Page->isModified());
    QCOMPARE(modified.count(), 1);
    // An item that already lies in a scene is refused.
    QVERIFY(!m_View->insertItem(item, QPointF(0, 0)));
    QCOMPARE(item->pos(), QPointF(30, 40));
    QVERIFY(m_View->insertItem(new ViewTestItem, QPointF(0, 0)));
    // The page was already marked as modified by the first insertion, so a second one emits
    // nothing more.
    QCOMPARE(modified.count(), 1);

    // Re-insertion puts an item back as a command recorded it.
    auto *back = new ViewTestItem;
    m_Page->layers()->add(0);
    m_View->insertItem(back, nullptr, 1, 2.0, QPointF(5, 6), true);
    QCOMPARE(back->layerIndex(), 1);
    // The z value in the scene is made from the layer index and the value within the layer, so it
    // is compared through the same function and not with 2.0.
    QCOMPARE(back->zValue(), VeItem::layerZValue(1, 2.0));
    QVERIFY(back->isSelected());
    QCOMPARE(m_View->m_Selection, QList<VeItem *>{back});
}

// The view keeps several plain pointers to an item besides its selection list. All of them have to
// be cleared when the item is deleted, or the next mouse or key event would use a destroyed
// object.
void TestViewSelection::deleteItemForgetsIt()
{
    ViewTestItem *item = addItem();
    item->setSelected(true);
    m_View->m_CurItem = item;
    m_View->m_PressItem = item;
    m_View->m_HoverItem = item;
    m_View->setEditMode(item);
    QCOMPARE(m_View->deleteItem(item), nullptr);
    QCOMPARE(m_View->m_CurItem, nullptr);
    QCOMPARE(m_View->m_PressItem, nullptr);
    QCOMPARE(m_View->m_HoverItem, nullptr);
    QCOMPARE(m_View->m_EditItem, nullptr);
    QVERIFY(m_View->m_Selection.isEmpty());
    QCOMPARE(m_Page->itemCount(), 0);
    // No command is recorded.
    QVERIFY(!m_Doc->canUndo());
}

void TestViewSelection::deleteWaitsForTextBeingWritten()
{
    ViewTestItem *a = addItem();
    a->setSelected(true);
    ViewTestItem text(VeItem::TypeText);
    // The Delete key belongs to the text being written.
    m_View->m_CurItem = &text;
    m_View->deleteSelection();
    QCOMPARE(m_Page->itemCount(), 1);
    QVERIFY(!m_Doc->canUndo());
    // The text item lives on the stack and dies at the end of this function, before cleanup() uses
    // the view again, so the pointer has to be taken back here.
    m_View->m_CurItem = nullptr;
}

void TestViewSelection::selectAll()
{
    for (int i = 0; i < 5; ++i)
        addItem(QRectF(i * 20, 0, 10, 10));
    QSignalSpy changed(m_View.get(), &VeViewEdit::selectionChanged);
    m_View->selectAll();
    QCOMPARE(m_View->m_Selection.size(), 5);
    QCOMPARE(changed.count(), 1);
    // The items start at x = 0, 20, 40, 60 and 80 and are 10 wide, so the right edge lies at 90.
    QCOMPARE(m_View->selectionRect(), QRectF(0, 0, 90, 10));
    // While a text is edited, select-all selects its text.
    auto *text = static_cast<ViewTestItem *>(m_View->m_Selection.first());
    m_View->setEditMode(text);
    m_View->selectAll();
    QCOMPARE(text->m_SelectAllCalls, 1);
}

void TestViewSelection::queries()
{
    QVERIFY(m_View->hasPage());
    QCOMPARE(m_View->typeOfSelection(), 0);
    // -1 stands for no common layer. It is returned for an empty selection and, further down, for
    // items on different layers.
    QCOMPARE(m_View->selectionLayer(), -1);
    QVERIFY(!m_View->hasTypeSelection(VeItem::TypeRect));
    ViewTestItem *a = addItem();
    ViewTestItem *b = addItem();
    select({a});
    QVERIFY(m_View->isExclusiveSelected(a));
    QVERIFY(!m_View->hasMultiSelection());
    select({a, b});
    QVERIFY(m_View->hasMultiSelection());
    QVERIFY(!m_View->isExclusiveSelected(a));
    QVERIFY(m_View->hasTypeSelection(VeItem::TypeRect));
    QVERIFY(!m_View->hasTransformation());
    b->setTransform(QTransform().rotate(30));
    // Changing the transform directly touches no selection flag, so the rebuild is called by hand
    // before the view is asked about transformations.
    m_View->updateSelection();
    QVERIFY(m_View->hasTransformation());
    QCOMPARE(m_View->selectionLayer(), 0);
    m_Page->layers()->add(0);
    b->setLayer(1);
    QCOMPARE(m_View->selectionLayer(), -1);
    QVERIFY(m_View->hasMultiLayerSelection());
    QVERIFY(!m_View->insideGroup());
    QVERIFY(m_View->canInsertLayer());
    QVERIFY(m_View->canDeleteLayer());
}

void TestViewSelection::selectionType_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("layers");
    // Puts item i on layer i, so a row with this set needs at least as many layers as items.
    QTest::addColumn<bool>("spread");
    QTest::addColumn<QString>("layerName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << 0 << 1 << false << QString() << QString();
    QTest::newRow("one item") << 1 << 1 << false << QString() << QStringLiteral("Testelement");
    QTest::newRow("two items") << 2 << 1 << false << QString() << QStringLiteral("2 Elemente");
    // The layer is named once the page has more than one. A default name already contains the word
    // for layer and is used as it is, while a user's name gets that word in front.
    QTest::newRow("default layer name") << 2 << 2 << false << QString() << QStringLiteral("2 Elemente in Ebene 1");
    QTest::newRow("user layer name") << 1 << 2 << false << QStringLiteral("Rohre")
                                     << QStringLiteral("Testelement in Ebene Rohre");
    QTest::newRow("different layers") << 2 << 2 << true << QString()
                                      << QStringLiteral("2 Elemente in unterschiedlichen Ebenen");
}

void TestViewSelection::selectionType()
{
    QFETCH(int, items);
    QFETCH(int, layers);
    QFETCH(bool, spread);
    QFETCH(QString, layerName);
    QFETCH(QString, expected);
    // Starts at 1 because a new page already has one layer.
    for (int i = 1; i < layers; ++i)
        m_Page->layers()->add(0);
    if (!layerName.isEmpty())
        m_Page->layers()->at(0)->setName(layerName);
    QList<VeItem *> list;
    for (int i = 0; i < items; ++i)
        list.append(addItem(QRectF(0, 0, 10, 10), spread ? i : 0));
    select(list);
    QCOMPARE(m_View->selectionType(), expected);
}

void TestViewSelection::selectionTypeOfGroup()
{
    auto *group = new ViewTestItem(VeItem::TypeGroup, QRectF(0, 0, 30, 30));
    m_Page->scene()->addItem(group);
    group->setLayer(0);
    for (int i = 0; i < 3; ++i) {
        auto *member = new ViewTestItem(VeItem::TypeRect, QRectF(0, 0, 5, 5));
        // Members join the scene through their parent and cannot be selected themselves, so the
        // selection holds the group alone and its text counts the three members.
        member->setParentItem(group);
        member->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }
    group->setSelected(true);
    QCOMPARE(m_View->selectionType(), QStringLiteral("Testelement: 3 Elemente"));
    m_Page->layers()->add(0);
    QCOMPARE(m_View->selectionType(), QStringLiteral("Testelement: 3 Elemente in Ebene 1"));
}

void TestViewSelection::readOuts()
{
    // Without a selection every read-out has its neutral value.
    QCOMPARE(m_View->selectionXPos(), 0.0);
    QCOMPARE(m_View->selectionWidth(), 0.0);
    QCOMPARE(m_View->selectionM11(), 1.0);
    QCOMPARE(m_View->selectionNodeXPos(), Ve::VALUE_UNDEF);
    QCOMPARE(m_View->selectionRectWidth(), Ve::VALUE_UNDEF);
    ViewTestItem *a = addItem(QRectF(0, 0, 40, 20));
    a->setPos(100, 60);
    select({a});
    QCOMPARE(m_View->unit(), Ve::UnitMM);
    // 40 pixels read as 10 mm and 20 pixels as 5 mm, which is 4 pixels per millimetre.
    QCOMPARE(m_View->selectionWidth(), 10.0);
    QCOMPARE(m_View->selectionHeight(), 5.0);
    QCOMPARE(m_View->selectionXPos(), m_View->selectionXOrigin());
    QCOMPARE(m_View->selectionXPos(), m_View->fromPixel(a->sceneOrigin().x()));
    QCOMPARE(m_View->toPixel(m_View->fromPixel(123.0)), 123.0);
    // The undefined value is passed through without scaling, otherwise callers could no longer
    // recognise it.
    QCOMPARE(m_View->fromPixel(Ve::VALUE_UNDEF), Ve::VALUE_UNDEF);
    // A kind without a rectangle value passes the undefined value on.
    QCOMPARE(m_View->selectionRectWidth(), Ve::VALUE_UNDEF);
    // The unit is applied when a value is read, so the new one shows without rebuilding the
    // selection.
    m_Page->m_Props.unit = Ve::UnitPixel;
    QCOMPARE(m_View->selectionWidth(), 40.0);
    QCOMPARE(m_View->unitName(), Ve::unitName(Ve::UnitPixel));
}

void TestViewSelection::styleOfMixedSelection()
{
    ViewTestItem *thin = addItem();
    ViewTestItem *thick = addItem();
    thin->m_Pen = VePen(VePen::SolidLine, 1.0, Qt::red, Ve::COLOR_TRANSPARENT, VePen::RoundCap, VePen::RoundJoin,
                        VePen::AntialiasingAlways);
    thick->m_Pen = thin->m_Pen;
    // The pens differ in width alone. The common pen then has an undefined width, but keeps the
    // colour both items share.
    thick->m_Pen.setWidth(4.0);
    thin->m_Brush = VeBrush(QColor(Qt::green));
    thick->m_Brush.setStyle(VeBrush::NoBrush);
    QSignalSpy pen(m_View.get(), &VeViewEdit::penChanged);
    QSignalSpy brush(m_View.get(), &VeViewEdit::brushChanged);
    QSignalSpy font(m_View.get(), &VeViewEdit::fontChanged);
    // One rectangle without fill still offers a brush: its own.
    select({thick});
    QVERIFY(m_View->curHasBrush());
    QCOMPARE(m_View->curBrush().style(), VeBrush::NoBrush);
    QCOMPARE(m_View->curPen(), thick->m_Pen);
    select({thin, thick});
    QVERIFY(m_View->curHasPen());
    QCOMPARE(m_View->curPen().width(), Ve::LINE_WIDTH_UNDEF);
    QCOMPARE(m_View->curPen().color(), QColor(Qt::red));
    // Only one item has a brush: it is the selection's brush.
    QVERIFY(m_View->curHasBrush());
    QCOMPARE(m_View->curBrush(), thin->m_Brush);
    // No item offers a font: the flag goes, the last font stays.
    const VeFont before = m_View->curFont();
    QVERIFY(!m_View->curHasFont());
    QCOMPARE(m_View->curFont(), before);
    QVERIFY(pen.count() >= 1 && brush.count() >= 1 && font.count() >= 1);
    pen.clear();
    brush.clear();
    font.clear();
    m_View->updateStyle(false);
    // Asked again with nothing changed, the view stays silent about pen and brush.
    QCOMPARE(pen.count() + brush.count(), 0);
    // A locked selection leaves the style alone.
    m_View->lockSelection(false);
    thin->m_Pen.setWidth(4.0);
    m_View->updateStyle(false);
    QCOMPARE(pen.count(), 0);
    m_View->unlockSelection(true, false);
    // The new width was ignored while locked and is picked up by the unlock. Both pens are now 4
    // wide, so the common width is defined again.
    QCOMPARE(m_View->curPen().width(), 4.0);
}

void TestViewSelection::styleOfEmptySelection()
{
    m_View->curPen().setWidth(Ve::LINE_WIDTH_UNDEF);
    // Spoils the current style first, a width and a flag, to show that an update without a
    // selection makes it usable for new items again: width 1 and pen, brush and font all offered.
    m_View->m_CurHasFont = false;
    QSignalSpy pen(m_View.get(), &VeViewEdit::penChanged);
    m_View->updateStyle(true);
    QCOMPARE(m_View->curPen().width(), 1.0);
    QVERIFY(m_View->curHasPen() && m_View->curHasBrush() && m_View->curHasFont());
    QCOMPARE(pen.count(), 1);
    // The reference lets new items and the text editor change the style in place.
    m_View->curFont().setFixedSize(1);
    QCOMPARE(m_View->curFont().fixedSize(), char(1));
}

// The tabs are 0 for pen, 1 for brush and 2 for font, and -1 means that no change is proposed. A
// tab that shows something drawn is kept. Otherwise the proposal follows what the item has; in the
// second row the user's last choice, brush, wins over the drawn pen.
void TestViewSelection::styleTabProposal_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("userTab");
    QTest::addColumn<bool>("drawnPen");
    QTest::addColumn<bool>("drawnBrush");
    QTest::addColumn<bool>("font");
    QTest::addColumn<int>("proposal");
    QTest::newRow("font tab, drawn pen") << 2 << 0 << true << false << false << 0;
    QTest::newRow("font tab, user chose brush") << 2 << 1 << true << false << false << 1;
    QTest::newRow("pen tab, text only") << 0 << 0 << false << false << true << 2;
    QTest::newRow("pen tab, drawn pen stays") << 0 << 0 << true << true << false << -1;
    QTest::newRow("brush tab, no brush") << 1 << 0 << true << false << false << 0;
    QTest::newRow("pen tab, drawn brush") << 0 << 0 << false << true << false << 1;
}

void TestViewSelection::styleTabProposal()
{
    QFETCH(int, tab);
    QFETCH(int, userTab);
    QFETCH(bool, drawnPen);
    QFETCH(bool, drawnBrush);
    QFETCH(bool, font);
    QFETCH(int, proposal);
    ViewTestItem *item = addItem();
    item->m_Pen.setStyle(drawnPen ? VePen::SolidLine : VePen::NoLine);
    item->m_Brush = drawnBrush ? VeBrush(QColor(Qt::blue)) : VeBrush();
    item->m_Brush.setStyle(drawnBrush ? VeBrush::ColorBrush : VeBrush::NoBrush);
    item->m_HasFont = font;
    // False just for the text-only row. In the last row the item could have a pen but draws none,
    // so the brush is proposed.
    item->m_CanHavePen = drawnPen || !font;
    // Tabs and item style are set before the item is selected, because it is the selection that
    // triggers the proposal.
    m_View->m_StyleState = tab;
    m_View->m_UserStyleState = userTab;
    QSignalSpy style(m_View.get(), &VeViewEdit::styleChanged);
    item->setSelected(true);
    if (proposal < 0) {
        QCOMPARE(style.count(), 0);
    } else {
        QCOMPARE(style.count(), 1);
        // The first argument of the first emission holds the proposed tab.
        QCOMPARE(style.first().first().value<Ve::StyleState>(), static_cast<Ve::StyleState>(proposal));
    }
}

// Written out because the tests need the program's own application object, marked as started, and
// the test environment set up before it is created. The result of qExec() becomes the exit code,
// which is 0 when all tests pass.
int main(int argc, char **argv)
{
    TestEnvironment::init();
    VeApplication app(argc, argv);
    app.setStarted(true);
    TestViewSelection test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_viewselection.moc"
