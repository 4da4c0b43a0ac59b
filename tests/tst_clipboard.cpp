/*
 * Drives the editing view against the platform clipboard and checks both what a copy leaves there
 * and what a paste brings back into the drawing. Before each test or data row, init() builds a
 * fresh document and an exposed view on its first page; helpers then place items in the scene,
 * select them or fill the clipboard directly. Pasting and duplicating items takes two calls: the
 * one without a point announces a tool, the one with a point inserts. Tests therefore note the
 * top-level items before the second call and compare afterwards. Static switches of VeItem outlive
 * the view, so a test that sets one has to put it back.
 */
#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "model/VeSelectionExchange.h"
#include "model/VeSelectionPictures.h"
#include "format/VeXmlStreamWriter.h"
#include "items/VeItem.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPixmap.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include "LocalFileTrap.h"
#include "MessageBoxResponder.h"
#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QtGui/private/qinternalmimedata_p.h>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

using ModelFixtures::TestItem;

namespace {

// A test item whose bounding rectangle reaches further right than its shape.
class WideBoundsItem : public TestItem
{
public:
    // The extra is given in scene units and widens the bounds alone; with 0 the bounds and the
    // shape agree.
    WideBoundsItem(const QRectF &rect, double extra)
        : TestItem(VeItem::TypeRect, 0, rect)
        , m_Extra(extra)
    {
    }
    // Moves the right edge and leaves the other three. With a width of 4096 and an extra of 0.5
    // the view's m_SelBoundRect is 4096.5 wide while its selectionRect() stays at 4096, which is
    // the difference pictureSizeLimit() depends on.
    QRectF boundingRect() const override { return m_Rect.adjusted(0, 0, m_Extra, 0); }

private:
    double m_Extra;
};

// Joins the scene rectangles of the items' shapes. The start value is a null rectangle, which a
// union ignores, so the origin is not drawn into the result; an empty list gives a null rectangle
// back.
QRectF shapeUnion(const QList<VeItem *> &items)
{
    QRectF rect;
    for (const VeItem *item : items)
        rect |= item->sceneShapeRect(false);
    return rect;
}

// The expected messages are built from the name the application has at run time, so a changed name
// does not break the comparisons.
QString appName()
{
    return QCoreApplication::applicationName();
}

// The clipboard takes ownership of the data, so it has to come from the heap, be filled before
// this call and not be deleted by the test.
void setClipboard(QMimeData *data)
{
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

// Copy, cut, paste and duplicate through the platform clipboard, the exchange document
// and the pictures that go beside it.
class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this one once before the tests, and the next two around each test function, or
    // around each row where a test has data.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name without the ending; the
    // columns it adds have to match the QFETCH names and types there.
    void copyThenPasteAtPoint_data();
    void copyThenPasteAtPoint();
    void exchangeFrame();
    void groupPastedWithMembers();
    void memberOfOpenGroupKeepsPlace();
    void pasteIntoOpenGroup();
    void acceptedRootsAndErrors_data();
    void acceptedRootsAndErrors();
    void hostileDocumentRefused_data();
    void hostileDocumentRefused();
    void bitmapSizeAndBorder_data();
    void bitmapSizeAndBorder();
    void pictureSizeLimit_data();
    void pictureSizeLimit();
    void svgMatchesViewPicture();
    void plainTextPaste();
    void emptyTextPastesNothing();
    void picturePaste();
    void pictureOfAnotherProgram_data();
    void pictureOfAnotherProgram();
    void pictureOrTextAlone_data();
    void pictureOrTextAlone();
    void pastedTextCut_data();
    void pastedTextCut();
    void svgParsedOnce_data();
    void svgParsedOnce();
    void nativeWinsOverImage();
    void duplicateOneStepPerClick();
    void duplicateBufferTruncated();
    void readOnlyDocumentRefusesCopy();
    void noPageDoesNothing();
    void editedTextUsesItsText();
    void exportModeNests();

private:
    VeItemRoundRect *addRect(const QRectF &rect, const QColor &fill = Qt::blue);
    template <class Item>
    Item *place(Item *item, const QPointF &pos);
    void select(const QList<VeItem *> &items);
    QList<VeItem *> topLevel() const;
    QList<VeItem *> newItems(const QList<VeItem *> &before) const;
    void putExchange(const QByteArray &data);
    VeItemGroup *groupOf(const QList<VeItem *> &members);
    void openGroup(VeItemGroup *group);
    int steps() const;

    // Declared before the view on purpose of order: members are destroyed in reverse, so the view
    // goes before the document it shows, the same order that cleanup() follows.
    std::unique_ptr<VeDocument> m_Doc;
    std::unique_ptr<VeViewEdit> m_View;
    // Borrowed from m_Doc and valid as long as that document lives. It stays set when a test takes
    // the page away from the view, so the page can still be inspected.
    VePage *m_Page = nullptr;
};

void TestClipboard::initTestCase()
{
    // The test kind has to be known before the first test creates a TestItem.
    ModelFixtures::registerTestKind();
    QVERIFY(QGuiApplication::clipboard());
}

// Gives each test or row its own document and view, so no undo steps, selection or edit state
// carry over from the one before.
void TestClipboard::init()
{
    Ve::transformStates = 25;
    // Clears what an earlier test or another program left, since several tests judge the clipboard
    // by the formats it offers.
    QGuiApplication::clipboard()->clear();
    m_Doc.reset(new VeDocument(nullptr));
    m_Page = m_Doc->at(0);
    m_View.reset(new VeViewEdit(nullptr));
    m_View->resize(800, 600);
    m_View->show();
    // Waits until the window system has really shown the window; a failure here ends the setup and
    // the test itself is not run.
    QVERIFY(QTest::qWaitForWindowExposed(m_View.get()));
    m_View->setPage(m_Page);
    // The tests count on an editable page: copy() returns false when this flag is off, as
    // readOnlyDocumentRefusesCopy() shows.
    QVERIFY(m_View->m_Editable);
}

void TestClipboard::cleanup()
{
    // Takes the page from the view first, then drops the view, then the document, so the view does
    // not hold a page that is already gone.
    m_View->setPage(nullptr);
    m_View.reset();
    m_Doc.reset();
    m_Page = nullptr;
    QGuiApplication::clipboard()->clear();
}

// Puts an item straight into the scene without going through the undo stack, so the steps a test
// counts come from the view's commands and not from its preparation. The item is handed back with
// its own type for further settings.
template <class Item>
Item *TestClipboard::place(Item *item, const QPointF &pos)
{
    item->setPos(pos);
    // From here on the scene owns the item, and the test must not delete it.
    m_Page->scene()->addItem(item);
    // Without this flag setSelected() has no effect on a graphics item, and select() would then
    // fail its count.
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setLayer(-1);
    // The count is read after the item was added, so an item placed later gets a higher value and
    // lies above the earlier ones.
    item->setLayerZValue(m_Page->topLevelItems(Qt::AscendingOrder).size());
    return item;
}

// Sets size and position apart: the item's own rectangle starts at its origin and its position
// carries the corner. A call with (40, 30, 60, 20) gives a 60 by 20 item at (40, 30). Corner
// radius 0 keeps it a plain rectangle.
VeItemRoundRect *TestClipboard::addRect(const QRectF &rect, const QColor &fill)
{
    auto *item = new VeItemRoundRect(rect.size(), 0.0);
    item->setBrush(VeBrush(fill));
    return place(item, rect.topLeft());
}

// Replaces the selection instead of adding to it, and checks that the view has followed the
// scene's selection.
void TestClipboard::select(const QList<VeItem *> &items)
{
    m_Page->scene()->clearSelection();
    for (VeItem *item : items)
        item->setSelected(true);
    // A failure is recorded but returns from this helper alone; the calling test runs on with the
    // wrong selection, so its later failures may be mere consequences.
    QCOMPARE(m_View->m_Selection.size(), items.size());
}

QList<VeItem *> TestClipboard::topLevel() const
{
    return m_Page->topLevelItems(Qt::AscendingOrder);
}

// Finds what an operation added, in ascending stacking order, by comparing pointers with a list
// taken before it. Items inside a group are not top-level and do not show up here, which is why
// pasteIntoOpenGroup() looks at the group's members instead.
QList<VeItem *> TestClipboard::newItems(const QList<VeItem *> &before) const
{
    QList<VeItem *> added;
    for (VeItem *item : topLevel()) {
        if (!before.contains(item))
            added << item;
    }
    return added;
}

// Puts an exchange document alone on the clipboard, without picture or text, so a paste has
// nothing to fall back on when the document is refused.
void TestClipboard::putExchange(const QByteArray &data)
{
    auto *mime = new QMimeData;
    mime->setData(VeSelectionExchange::mimeType(), data);
    setClipboard(mime);
}

// Groups the members through the page, as a user's selection would be. The list must not be empty,
// since the group is found through its first member. The result is null when no group came about,
// so callers check it.
VeItemGroup *TestClipboard::groupOf(const QList<VeItem *> &members)
{
    select(members);
    // The selection is locked while the members move from the scene's top level into the group,
    // and released afterwards.
    m_View->lockSelection(false);
    m_Page->createGroup(nullptr);
    m_View->unlockSelection(true, true);
    VeItemGroup *group = members.first()->parentGroup();
    // Leaves the new group unselected, so a test starts from a selection it has made itself.
    if (group)
        group->setSelected(false);
    return group;
}

// Opens a group for editing by setting the view's current group by hand. The selection is cleared
// first, because a selected group is not a selected member, and the view's own list is brought up
// to date at the end.
void TestClipboard::openGroup(VeItemGroup *group)
{
    m_Page->scene()->clearSelection();
    m_View->m_CurGroup = group;
    group->openGroup();
    m_View->updateSelection();
}

// Number of steps on the document's undo stack; a document that has no stack counts as 0.
int TestClipboard::steps() const
{
    const VeUndoStack *stack = m_Doc->m_UndoStack;
    return stack && stack->undoStack() ? stack->undoStack()->count() : 0;
}

// One item is named by its kind in the undo title, several are named by their number.
void TestClipboard::copyThenPasteAtPoint_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("title");
    QTest::newRow("one rectangle") << 1 << QStringLiteral("Rechteck aus Zwischenablage einfügen");
    QTest::newRow("three items") << 3 << QStringLiteral("3 Elemente aus Zwischenablage einfügen");
}

// Follows one copy through to paste, undo and redo: first the formats offered, then the tool
// announced, then place, layer, stacking, selection and undo title of the inserted items.
void TestClipboard::copyThenPasteAtPoint()
{
    QFETCH(int, count);
    QFETCH(QString, title);
    QList<VeItem *> copied;
    copied << addRect(QRectF(40, 30, 60, 20));
    if (count > 1) {
        copied << place(new VeItemEllipse(QSizeF(30, 30), 0, 0, true), QPointF(120, 80));
        copied << place(new VeItemText(QStringLiteral("Pumpe P-101"), nullptr), QPointF(70, 150));
    }
    // Something on top that the paste must still cover.
    VeItemRoundRect *above = addRect(QRectF(500, 500, 10, 10));
    select(copied);
    // Kept from before the copy, because the paste changes the selection; its width is compared
    // with that of the pasted items below.
    const QRectF copiedUnion = m_View->selectionRect();
    QVERIFY(m_View->copy());
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat(VeSelectionExchange::mimeType()));
    QVERIFY(data->hasFormat(VeSelectionPictures::svgMimeType()));
    QVERIFY(data->hasImage());

    // A second layer made current: the pasted items land there, whatever they came from.
    m_Page->layers()->add(0);
    m_View->setLayer(1);
    // paste() without a point must not insert yet. It emits the tool once, and the items follow
    // with the call that has a point.
    QSignalSpy tool(m_View.get(), &VeViewEdit::toolChanged);
    m_View->paste();
    QCOMPARE(tool.count(), 1);
    QCOMPARE(tool.first().first().value<Ve::ToolState>(), Ve::ToolPaste);

    // Taken after the item on top and the new layer exist, so the difference holds the pasted
    // items alone.
    const QList<VeItem *> before = topLevel();
    const int stepsBefore = steps();
    m_View->paste(QPointF(1000, 500));
    const QList<VeItem *> pasted = newItems(before);
    QCOMPARE(pasted.size(), count);
    const QRectF pastedUnion = shapeUnion(pasted);
    // The top left corner of the common shape rectangle lands on the point, not the corner of each
    // item. Positions may differ by less than 0.01, as they pass through text and a unit change on
    // the way.
    QVERIFY(qAbs(pastedUnion.left() - 1000) < 0.01);
    QVERIFY(qAbs(pastedUnion.top() - 500) < 0.01);
    QVERIFY(qAbs(pastedUnion.width() - copiedUnion.width()) < 0.01);
    for (VeItem *item : pasted) {
        QVERIFY(item->isSelected());
        QCOMPARE(item->layer(), m_Page->layers()->current());
        QVERIFY(item->zValue() > above->zValue());
    }
    QCOMPARE(m_View->m_Selection.size(), count);
    QVERIFY(m_View->m_Placed);
    QVERIFY(m_Page->isModified());
    // However many items come in, the paste is a single undo step.
    QCOMPARE(steps(), stepsBefore + 1);
    QCOMPARE(m_Doc->undoText(), title);

    // One undo has to take out the whole paste and one redo has to bring the whole of it back.
    m_View->undoCommand();
    QCOMPARE(topLevel().size(), before.size());
    m_View->redoCommand();
    QCOMPARE(topLevel().size(), before.size() + count);
}

// Fixes the text of the exchange document line by line, including the indent of one space per
// level. A change to the writer that alters a tag, an attribute or the order shows up here first.
void TestClipboard::exchangeFrame()
{
    VeItemRoundRect *a = addRect(QRectF(40, 30, 60, 20));
    VeItemRoundRect *b = addRect(QRectF(10, 100, 20, 20));
    // The point given is the top left of both items together, x from the second and y from the
    // first.
    const QByteArray data = VeSelectionExchange::write(QPointF(10, 30), {a, b}, nullptr);
    const QList<QByteArray> lines = data.split('\n');
    QCOMPARE(lines.at(0), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QCOMPARE(lines.at(1), QByteArray("<!DOCTYPE ve-lin>"));
    QCOMPARE(lines.at(2), QByteArray("<ve-lin version=\"2.0\" creater-version=\"2.1\">"));
    // Lengths are written as a quarter of the scene value: 10 becomes 2.5 and 30 becomes 7.5.
    QCOMPARE(lines.at(3), QByteArray(" <selectionPos x=\"2.5\" y=\"7.5\"/>"));
    QCOMPARE(lines.at(4), QByteArray(" <items>"));
    QCOMPARE(lines.at(5), QByteArray("  <rectangle>"));
    QVERIFY(data.endsWith(" </items>\n</ve-lin>\n"));
    QCOMPARE(ModelFixtures::rootChildren(data), QStringList({"selectionPos", "items"}));

    // The items are exactly what the items write of themselves, in the given order.
    QBuffer expected;
    // Writes the same two items without any frame around them, as the text that has to reappear
    // between the items tags.
    expected.open(QIODevice::WriteOnly);
    VeXmlStreamWriter writer(&expected);
    a->save(writer);
    b->save(writer);
    QXmlStreamReader items(data);
    // The first call enters the root and the second the placement point. That element has to be
    // skipped to its end, otherwise the next call would meet its end tag and report no further
    // element.
    items.readNextStartElement();
    items.readNextStartElement();
    items.skipCurrentElement();
    QVERIFY(items.readNextStartElement());
    QCOMPARE(items.name().toString(), QStringLiteral("items"));
    QStringList kinds;
    while (items.readNextStartElement()) {
        kinds << items.name().toString();
        items.skipCurrentElement();
    }
    QCOMPARE(kinds, QStringList({"rectangle", "rectangle"}));
    // The two texts differ in indent, as one has the items two levels deep and the other at the
    // top. Dropping the white space between tags makes them comparable, while text within a tag
    // stays as it is.
    const QRegularExpression between(QStringLiteral(">\\s+<"));
    const QString compact = QString::fromUtf8(data).replace(between, QStringLiteral("><"));
    const QString expectedCompact = QString::fromUtf8(expected.data()).replace(between, QStringLiteral("><"));
    QVERIFY(compact.contains(QStringLiteral("<items>") + expectedCompact + QStringLiteral("</items>")));
    QVERIFY(!data.contains("document-version"));
}

// A copied group comes back as one top-level group with both its members, not as two loose
// rectangles, and its undo title names the group.
void TestClipboard::groupPastedWithMembers()
{
    VeItemRoundRect *a = addRect(QRectF(40, 30, 60, 20));
    VeItemRoundRect *b = addRect(QRectF(120, 80, 30, 30));
    VeItemGroup *group = groupOf({a, b});
    QVERIFY(group);
    select({group});
    QVERIFY(m_View->copy());
    const QList<VeItem *> before = topLevel();
    m_View->paste(QPointF(1000, 500));
    const QList<VeItem *> pasted = newItems(before);
    QCOMPARE(pasted.size(), 1);
    QCOMPARE(pasted.first()->type(), int(VeItem::TypeGroup));
    QCOMPARE(static_cast<VeItemGroup *>(pasted.first())->groupItems().size(), 2);
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Gruppe aus Zwischenablage einfügen"));
    const QRectF rect = shapeUnion(pasted);
    QVERIFY(qAbs(rect.left() - 1000) < 0.01 && qAbs(rect.top() - 500) < 0.01);
    m_View->undoCommand();
    // Compares the very items and their order, not just the number.
    QCOMPARE(topLevel(), before);
}

// Copies a member out of a turned group and pastes it at the corner it was copied from. The copy
// has no group any more, so it must carry the group's turn and shift itself to cover the same four
// corners.
void TestClipboard::memberOfOpenGroupKeepsPlace()
{
    VeItemRoundRect *a = addRect(QRectF(40, 30, 60, 20));
    VeItemRoundRect *b = addRect(QRectF(120, 80, 30, 30));
    VeItemGroup *group = groupOf({a, b});
    QVERIFY(group);
    // The group turned and moved: the member's scene geometry is not its own.
    group->setTransform(QTransform().rotate(30));
    group->setPos(group->pos() + QPointF(200, 100));
    const QPolygonF placed = a->sceneTransformRect();
    openGroup(group);
    a->setSelected(true);
    QCOMPARE(m_View->m_Selection, QList<VeItem *>({a}));
    // Pasting at this very point makes the shift between copy and paste zero, so the scene corners
    // can be compared directly.
    const QPointF corner = m_View->selectionRect().topLeft();
    QVERIFY(m_View->copy());
    // closeGroup() gives the group that is current afterwards; this one lies in no other, so the
    // result is null and the paste goes to the top level.
    m_View->m_CurGroup = group->closeGroup();
    QVERIFY(!m_View->m_CurGroup);

    const QList<VeItem *> before = topLevel();
    m_View->paste(corner);
    const QList<VeItem *> pasted = newItems(before);
    QCOMPARE(pasted.size(), 1);
    QVERIFY(!pasted.first()->parentGroup());
    const QPolygonF again = pasted.first()->sceneTransformRect();
    QCOMPARE(again.size(), placed.size());
    // Corner by corner and in order, so a copy turned by a further 90 degrees over the same area
    // would fail as well.
    for (int i = 0; i < placed.size(); ++i)
        QVERIFY2(QLineF(again.at(i), placed.at(i)).length() < 0.01, qPrintable(QString::number(i)));
}

// With a group open, a paste adds to that group and leaves the top level untouched. The new member
// comes last and is the whole selection afterwards.
void TestClipboard::pasteIntoOpenGroup()
{
    VeItemRoundRect *a = addRect(QRectF(40, 30, 60, 20));
    VeItemRoundRect *b = addRect(QRectF(120, 80, 30, 30));
    VeItemRoundRect *loose = addRect(QRectF(300, 300, 20, 20));
    VeItemGroup *group = groupOf({a, b});
    QVERIFY(group);
    select({loose});
    QVERIFY(m_View->copy());
    openGroup(group);
    const QList<VeItem *> before = topLevel();
    // The point is in scene coordinates although the item becomes a member, which the check of its
    // scene rectangle below confirms.
    m_View->paste(QPointF(60, 200));
    QCOMPARE(topLevel(), before);
    const QList<VeItem *> members = group->groupItems();
    QCOMPARE(members.size(), 3);
    VeItem *member = members.last();
    QVERIFY(member->isSelected());
    QCOMPARE(m_View->m_Selection, QList<VeItem *>({member}));
    QVERIFY(QLineF(member->sceneShapeRect(false).topLeft(), QPointF(60, 200)).length() < 0.01);
    m_View->undoCommand();
    // Undo takes the pasted member out again and leaves the group with its first two.
    QCOMPARE(group->groupItems().size(), 2);
}

// Lists which frames are accepted and which message each refused one gives. An empty error means
// that no box may appear.
void TestClipboard::acceptedRootsAndErrors_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<QString>("error");
    const QByteArray rect = "<rectangle><pos x=\"1\" y=\"1\"/><size width=\"5\" height=\"5\"/></rectangle>";
    const QByteArray body = "<selectionPos x=\"0\" y=\"0\"/><items>" + rect + "</items>";
    QTest::newRow("ve-lin") << "<ve-lin version=\"2.0\">" + body + "</ve-lin>" << 1 << QString();
    QTest::newRow("velin") << "<velin version=\"2.0\">" + body + "</velin>" << 1 << QString();
    QTest::newRow("version 1.0") << "<ve-lin version=\"1.0\">" + body + "</ve-lin>" << 1 << QString();
    // An empty list of items is valid: nothing is inserted and nothing is reported, unlike the
    // last row, where the element is missing.
    QTest::newRow("empty items") << QByteArray("<ve-lin version=\"2.0\"><selectionPos x=\"0\" y=\"0\"/><items/></ve-lin>")
                                 << 0 << QString();
    // The number in the message is the version found in the document, here 3.0, not the one that
    // the program reads.
    QTest::newRow("newer version") << "<ve-lin version=\"3.0\">" + body + "</ve-lin>" << 0
                                   << QStringLiteral("Die Datei wurde mit einer neueren Version (3.0) von %1 gespeichert!")
                                          .arg(appName());
    QTest::newRow("other root") << QByteArray("<svg version=\"2.0\"/>") << 0
                                << QStringLiteral("Kein %1 Format!").arg(appName());
    QTest::newRow("no placement point") << "<ve-lin version=\"2.0\"><items>" + rect + "</items></ve-lin>" << 0
                                        << QStringLiteral("Kein %1 Version 2.0 Format!").arg(appName());
    QTest::newRow("no items") << QByteArray("<ve-lin version=\"2.0\"><selectionPos x=\"0\" y=\"0\"/></ve-lin>") << 0
                              << QStringLiteral("Kein %1 Version 2.0 Format!").arg(appName());
}

// Pastes one row and checks the number of new items and the box, down to icon, title and buttons.
void TestClipboard::acceptedRootsAndErrors()
{
    QFETCH(QByteArray, data);
    QFETCH(int, inserted);
    QFETCH(QString, error);
    addRect(QRectF(0, 0, 10, 10));
    putExchange(data);
    const QList<VeItem *> before = topLevel();
    // Has to stand before the paste, so that a message raised during the call is caught and
    // recorded.
    MessageBoxResponder responder;
    m_View->paste(QPointF(200, 200));
    QCOMPARE(newItems(before).size(), inserted);
    if (error.isEmpty()) {
        QVERIFY(responder.boxes().isEmpty());
    } else {
        QCOMPARE(responder.boxes().size(), 1);
        const MessageBoxResponder::Box &box = responder.boxes().first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, appName());
        QCOMPARE(box.text, QStringLiteral("Fehler beim Zugriff auf die Zwischenablage:\n\n%1").arg(error));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // Marked modified also after an error; the read nothing of it stays.
    QVERIFY(m_Page->isModified());
}

// In most rows a good rectangle precedes the damage, so a reader that inserted items as it went
// would leave that one behind and fail the test. The last row is well formed and expects no
// message.
void TestClipboard::hostileDocumentRefused_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("reported");

    // A real copy of two rectangles, then damaged in several ways.
    const QByteArray head = "<?xml version=\"1.0\"?><!DOCTYPE ve-lin><ve-lin version=\"2.0\">"
                            "<selectionPos x=\"0\" y=\"0\"/><items>";
    const QByteArray rect = "<rectangle><pos x=\"1\" y=\"1\"/><size width=\"5\" height=\"5\"/></rectangle>";
    QTest::newRow("truncated after the first item") << head + rect + "<rectangle><pos x=\"1\" y=" << true;
    QTest::newRow("truncated in the root") << QByteArray("<ve-lin version=\"2.0\"><select") << true;
    QTest::newRow("text for a number") << head + rect + "<rectangle><pos x=\"abc\" y=\"1\"/></rectangle></items></ve-lin>"
                                       << true;
    QTest::newRow("text for a placement point")
        << QByteArray("<ve-lin version=\"2.0\"><selectionPos x=\"zwei\" y=\"1\"/><items>") + rect + "</items></ve-lin>"
        << true;
    // 1e400 is beyond the range of a double, which ends near 1.8e308, so no finite length can come
    // of it.
    QTest::newRow("infinite length") << head + rect + "<rectangle><size width=\"1e400\" height=\"5\"/></rectangle></items></ve-lin>"
                                     << true;
    // 1e300 is a finite double and passes as a number; it has to be refused for where it lies.
    QTest::newRow("far outside") << head + rect + "<rectangle><pos x=\"1e300\" y=\"-1e300\"/>"
                                               "<size width=\"5\" height=\"5\"/></rectangle></items></ve-lin>"
                                 << true;
    QTest::newRow("placement point far outside")
        << QByteArray("<ve-lin version=\"2.0\"><selectionPos x=\"-1e300\" y=\"0\"/><items>") + rect + "</items></ve-lin>"
        << true;
    QTest::newRow("huge frame") << head + rect + "<rectangle><size width=\"1e9\" height=\"1e9\"/></rectangle></items></ve-lin>"
                                << true;
    QTest::newRow("bad colour") << head + rect + "<rectangle><brush color=\"#zz\"/></rectangle></items></ve-lin>" << true;
    // The damage sits between two good rectangles, and the text ends in the middle of a tag as
    // well.
    QTest::newRow("broken picture")
        << head + rect + "<pixmap><size width=\"5\" height=\"5\"/><data><![CDATA[!!!!]]></data></pixmap>"
           "<rectangle><pos x=\"1\" y=\"1\"/><size width=\"5\" height=\"5\"/></rectangle><bad"
        << true;
    QByteArray deep = head;
    // Nothing here is closed: 100000 groups are opened, which would exhaust the stack of a reader
    // that calls itself for each level without a bound.
    for (int i = 0; i < 100000; ++i)
        deep += "<group><items>";
    deep += rect;
    QTest::newRow("deep nesting, unclosed") << deep << true;
    QByteArray deepClosed = head + rect;
    // These levels are closed properly, and the wrong number comes after them, so the reader has
    // to get through the nesting to find the error.
    for (int i = 0; i < 20000; ++i)
        deepClosed += "<group>";
    for (int i = 0; i < 20000; ++i)
        deepClosed += "</group>";
    deepClosed += "<rectangle><pos x=\"a\" y=\"0\"/></rectangle></items></ve-lin>";
    QTest::newRow("deep nesting, then an error") << deepClosed << true;
    QByteArray groups = head;
    // A well-formed document with each of its 1000 groups closed, which still has to be reported.
    for (int i = 0; i < 1000; ++i)
        groups += "<group><childs>";
    groups += rect;
    for (int i = 0; i < 1000; ++i)
        groups += "</childs></group>";
    groups += "</items></ve-lin>";
    QTest::newRow("groups nested too deep") << groups << true;
    // Each entity repeats the one before it ten times: a has 20 characters, b 200, c 2000, and g
    // reaches 20 million from a document of a few hundred bytes.
    QTest::newRow("entity expansion")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE ve-lin [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"
                      "<ve-lin version=\"2.0\"><selectionPos x=\"0\" y=\"0\"/><items><text><name value=\"&g;\"/>")
           + "</text>" + rect + "<x"
        << true;
    // The length is given because the data starts with a zero byte; taken as a plain C string it
    // would be empty.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<ve-lin\x01\x02", 12) << true;
    // Kinds of items that the reader does not know are passed over without a message, and as
    // nothing else is in the list, nothing is inserted.
    QTest::newRow("unknown kinds only") << head + "<spline/><circle><a/></circle></items></ve-lin>" << false;
}

// A refused document must leave no trace: not on the page, not in the undo stack, and not in the
// register of items. The selection is empty afterwards, even though an item was selected before
// the paste.
void TestClipboard::hostileDocumentRefused()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, reported);
    VeItemRoundRect *kept = addRect(QRectF(0, 0, 10, 10));
    select({kept});
    putExchange(data);
    const QList<VeItem *> before = topLevel();
    const int stepsBefore = steps();
    // Counts the items registered in the whole program. An item that was built before the error
    // and not deleted would not be on the page, but it would show here.
    const int registered = VeItem::sm_Items.size();
    MessageBoxResponder responder;
    m_View->paste(QPointF(300, 300));
    QCOMPARE(topLevel(), before);
    QCOMPARE(m_Page->itemCount(), before.size());
    QCOMPARE(VeItem::sm_Items.size(), registered);
    QCOMPARE(steps(), stepsBefore);
    QCOMPARE(responder.boxes().size(), reported ? 1 : 0);
    QVERIFY(m_View->m_Selection.isEmpty());
    // The drawing still works: the kept item can be copied and pasted.
    select({kept});
    QVERIFY(m_View->copy());
    m_View->paste(QPointF(50, 50));
    QCOMPARE(topLevel().size(), before.size() + 1);
}

// Scene units become pixels by 96 / 101.6. So 254 gives 240 and 127 gives 120 exactly, while 200
// gives 188.98 and 100 gives 94.49, which are cut to 188 and 94.
void TestClipboard::bitmapSizeAndBorder_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("254 x 127") << QSizeF(254, 127) << QSize(240, 120);
    QTest::newRow("200 x 100, cut towards zero") << QSizeF(200, 100) << QSize(188, 94);
}

void TestClipboard::bitmapSizeAndBorder()
{
    QFETCH(QSizeF, size);
    QFETCH(QSize, pixels);
    // Lies away from the origin, so a picture painted without moving the selection to its corner
    // would come out empty.
    TestItem *item = place(new TestItem(VeItem::TypeRect, 0, QRectF(QPointF(0, 0), size)), QPointF(300, 200));
    select({item});
    QCOMPARE(m_View->m_SelBoundRect.size(), size);
    QVERIFY(m_View->copy());
    const QImage image = QGuiApplication::clipboard()->image();
    QCOMPARE(image.size(), pixels);
    // 96 dots per inch are 96 / 0.0254 = 3779.5 dots per metre, cut to a whole number.
    QCOMPARE(image.dotsPerMeterX(), 3779);
    QCOMPARE(image.dotsPerMeterY(), 3779);
    // The outermost row and column on each side stay white, and the item begins one pixel further
    // in, as the check of pixel (1, 1) at the end shows.
    const QRgb white = qRgb(255, 255, 255);
    for (int x = 0; x < pixels.width(); ++x) {
        QCOMPARE(image.pixel(x, 0), white);
        QCOMPARE(image.pixel(x, pixels.height() - 1), white);
    }
    for (int y = 0; y < pixels.height(); ++y) {
        QCOMPARE(image.pixel(0, y), white);
        QCOMPARE(image.pixel(pixels.width() - 1, y), white);
    }
    // The item fills the inside; no selection frame is drawn into the picture.
    QCOMPARE(image.pixel(pixels.width() / 2, pixels.height() / 2), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(1, 1), qRgb(0, 0, 0));
}

// The bound is 4096 scene units and still belongs to what is allowed. The SVG goes by the
// rectangle of the shapes and the bitmap by the bounding rectangle, so the third row, 4096 against
// 4096.5, keeps the one and loses the other.
void TestClipboard::pictureSizeLimit_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("extraBounds");
    QTest::addColumn<bool>("svg");
    QTest::addColumn<bool>("bitmap");
    QTest::newRow("at the bound") << 4096.0 << 0.0 << true << true;
    QTest::newRow("just over the bound") << 4096.5 << 0.0 << false << false;
    QTest::newRow("bounds over, shape at the bound") << 4096.0 << 0.5 << true << false;
}

// A selection too large for a picture is still copied: copy() succeeds and the exchange document
// is there in each row.
void TestClipboard::pictureSizeLimit()
{
    QFETCH(double, width);
    QFETCH(double, extraBounds);
    QFETCH(bool, svg);
    QFETCH(bool, bitmap);
    auto *item = place(new WideBoundsItem(QRectF(0, 0, width, 10), extraBounds), QPointF(0, 0));
    select({item});
    QCOMPARE(m_View->selectionRect().width(), width);
    QCOMPARE(m_View->m_SelBoundRect.width(), width + extraBounds);
    QVERIFY(m_View->copy());
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat(VeSelectionExchange::mimeType()));
    QCOMPARE(data->hasFormat(VeSelectionPictures::svgMimeType()), svg);
    QCOMPARE(data->hasImage(), bitmap);
    // 4096 x 96 / 101.6 is 3870.2 and 10 x 96 / 101.6 is 9.4, both cut to whole pixels.
    if (bitmap)
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(3870, 9));
}

// Draws the copied SVG with one or two readers and compares each result with the scene painted
// directly. Colours may differ a little and edges by a pixel, but shapes, places and stacking must
// agree.
void TestClipboard::svgMatchesViewPicture()
{
    // Items apart from the page's frame, so that only they make the picture.
    QList<VeItem *> items;
    items << addRect(QRectF(300, 200, 120, 60), QColor(0, 0, 255));
    items << addRect(QRectF(360, 240, 100, 90), QColor(255, 0, 0));
    auto *circle = place(new VeItemEllipse(QSizeF(80, 80), 0, 0, true), QPointF(450, 180));
    circle->setBrush(VeBrush(QColor(0, 160, 0)));
    items << circle;
    // Reaches into the picture's area without being selected, so it would show up as yellow in a
    // picture that is not limited to the selection.
    VeItemRoundRect *other = addRect(QRectF(310, 300, 40, 40), QColor(255, 255, 0));
    select(items);
    // Set by hand, with no file behind it; the SVG title takes the name without folder and ending.
    m_Doc->m_FileName = QStringLiteral("/tmp/Anlage Nord.vln");
    QVERIFY(m_View->copy());
    const QByteArray svg = QGuiApplication::clipboard()->mimeData()->data(VeSelectionPictures::svgMimeType());
    QVERIFY(svg.contains("<title>Anlage Nord</title>"));
    QVERIFY(svg.contains(QCoreApplication::applicationName().toUtf8()));

    // The view's picture of the same items: the scene as it paints the selection, at the
    // SVG's scale, placed where the SVG places it.
    const QRectF source = m_View->selectionRect();
    // The step from scene units to 96 dots per inch enters twice, so the SVG is drawn at about
    // 0.893 of the scene's size.
    const double factor = (96.0 / 101.6) * (96.0 / 101.6);
    // The smallest rectangle of whole pixels that holds the scaled selection. Its size is that of
    // all pictures compared, and its corner is what the painters are moved by.
    const QRect target = QRectF(source.x() * factor, source.y() * factor, source.width() * factor,
                                source.height() * factor)
                             .toAlignedRect();
    QImage reference(target.size(), QImage::Format_ARGB32);
    reference.fill(Qt::white);
    {
        QPainter painter(&reference);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-target.topLeft());
        // A static switch, seen by whatever paints items, so it is on for this one render and
        // turned off right after it.
        VeItem::sm_DrawSelectedOnly = true;
        m_Page->scene()->render(&painter, QRectF(source.x() * factor, source.y() * factor, source.width() * factor,
                                                 source.height() * factor),
                                source, Qt::KeepAspectRatio);
        VeItem::sm_DrawSelectedOnly = false;
    }
    QVERIFY(!other->isSelected());

    // Counts the pixels in which red, green or blue differs by more than 64. The checks return
    // from the lambda alone, so after a failure with the first reader the second is still tried.
    const auto compare = [&reference](const QImage &picture, const char *reader) {
        QCOMPARE(picture.size(), reference.size());
        int differing = 0;
        for (int y = 0; y < reference.height(); ++y) {
            for (int x = 0; x < reference.width(); ++x) {
                const QColor a = reference.pixelColor(x, y);
                const QColor b = picture.pixelColor(x, y);
                if (qAbs(a.red() - b.red()) > 64 || qAbs(a.green() - b.green()) > 64 || qAbs(a.blue() - b.blue()) > 64)
                    ++differing;
            }
        }
        // Edges may fall differently by a pixel; the areas must agree.
        const int allowed = (reference.width() + reference.height()) * 4;
        if (differing > allowed)
            qWarning("%s: %d of %d pixels differ", reader, differing, reference.width() * reference.height());
        QVERIFY(differing <= allowed);
    };

    // The toolkit's own reader, drawing the SVG's user space one to one.
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QImage own(target.size(), QImage::Format_ARGB32);
    own.fill(Qt::white);
    {
        QPainter painter(&own);
        painter.translate(-target.topLeft());
        // View box and target are the same rectangle from the origin, which makes the scale one.
        // QRect::right() is the last pixel inside, so 1 is added to reach the true edge.
        renderer.setViewBox(QRectF(0, 0, target.right() + 1, target.bottom() + 1));
        renderer.render(&painter, QRectF(0, 0, target.right() + 1, target.bottom() + 1));
    }
    compare(own, "QSvgRenderer");

    // An outside reader.
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    // The toolkit's reader has been compared by now; without the outside program the rest is
    // reported as skipped, not as passed.
    if (rsvg.isEmpty())
        QSKIP("rsvg-convert (librsvg2-bin) is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Without a size of its own the reader would guess the drawing's place from its ink; the
    // root is told where the picture lies, and nothing else of the SVG changes.
    QByteArray framed = svg;
    framed.replace("<svg ", QStringLiteral("<svg width=\"%1\" height=\"%2\" viewBox=\"%3 %4 %1 %2\" ")
                                .arg(target.width())
                                .arg(target.height())
                                .arg(target.x())
                                .arg(target.y())
                                .toUtf8());
    QFile file(dir.filePath(QStringLiteral("copy.svg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(framed);
    file.close();
    QProcess process;
    // Without a white ground the empty parts would stay transparent and read as black, far from
    // the white of the reference.
    process.start(rsvg, {QStringLiteral("--background-color"), QStringLiteral("white"), QStringLiteral("-o"),
                         dir.filePath(QStringLiteral("copy.png")), file.fileName()});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QImage outside(dir.filePath(QStringLiteral("copy.png")));
    QVERIFY(!outside.isNull());
    compare(outside.convertToFormat(QImage::Format_ARGB32), "rsvg-convert");
}

// Text becomes a text item at the point itself, in the default font, and is selected.
void TestClipboard::plainTextPaste()
{
    // The current font is far from the default: the pasted text must not take it.
    m_View->curFont().setPixelSize(40);
    m_View->curFont().setBold(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("Pumpe P-101"));
    QVERIFY(m_View->hasClipboardData());
    QVERIFY(m_View->hasClipboardTextData());
    const QList<VeItem *> before = topLevel();
    m_View->paste(QPointF(120, 80));
    const QList<VeItem *> pasted = newItems(before);
    QCOMPARE(pasted.size(), 1);
    QCOMPARE(pasted.first()->type(), int(VeItem::TypeText));
    QCOMPARE(pasted.first()->pos(), QPointF(120, 80));
    QVERIFY(pasted.first()->isSelected());
    const VeFont font = pasted.first()->font();
    QCOMPARE(font.pixelSize(), VeFont().pixelSize());
    QVERIFY(!font.bold());
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Text aus Zwischenablage einfügen"));
    QVERIFY(m_Page->isModified());
}

// An empty text counts as nothing: no item, and the page stays unmodified. That differs from a
// faulty exchange document, after which the page is marked.
void TestClipboard::emptyTextPastesNothing()
{
    QGuiApplication::clipboard()->setText(QString());
    auto *mime = new QMimeData;
    mime->setText(QString());
    setClipboard(mime);
    m_View->paste(QPointF(10, 10));
    QVERIFY(topLevel().isEmpty());
    QVERIFY(!m_Page->isModified());
    // File references only: nothing of ours.
    auto *urls = new QMimeData;
    urls->setData(QStringLiteral("application/x-other"), "x");
    setClipboard(urls);
    QVERIFY(!m_View->hasClipboardData());
    m_View->paste(QPointF(10, 10));
    QVERIFY(topLevel().isEmpty());
}

// An image alone becomes a picture item at the point, and the view does not report it as text.
void TestClipboard::picturePaste()
{
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    QVERIFY(m_View->hasClipboardData());
    QVERIFY(!m_View->hasClipboardTextData());
    m_View->paste(QPointF(200, 100));
    const QList<VeItem *> pasted = topLevel();
    QCOMPARE(pasted.size(), 1);
    QCOMPARE(pasted.first()->type(), int(VeItem::TypePixmap));
    QCOMPARE(pasted.first()->pos(), QPointF(200, 100));
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Bild aus Zwischenablage einfügen"));

    // Larger than a drawing file gives back: refused with a message.
    QImage huge(8193, 8192, QImage::Format_Mono);
    QVERIFY(!huge.isNull());
    QGuiApplication::clipboard()->setImage(huge);
    MessageBoxResponder responder;
    m_View->paste(QPointF(0, 0));
    QCOMPARE(topLevel().size(), 1);
    QCOMPARE(responder.boxes().size(), 1);
    QCOMPARE(responder.boxes().first().text,
             QStringLiteral("Fehler beim Zugriff auf die Zwischenablage:\n\nDas Bild ist mit 8193 × 8192 Pixeln zu groß!"));
}

namespace {

// Data of another program as the platform's clipboard hands it over: the bytes of the formats
// it offers, which the toolkit decodes when asked for a picture.
class ForeignMimeData : public QInternalMimeData
{
public:
    // Format names and their bytes; to be filled before the object goes to the clipboard.
    QMap<QString, QByteArray> offered;

protected:
    bool hasFormat_sys(const QString &mimeType) const override { return offered.contains(mimeType); }
    QStringList formats_sys() const override { return offered.keys(); }
    // Gives the raw bytes whatever type is asked for, and an empty array for a format not offered.
    // Turning them into an image is left to the base class.
    QVariant retrieveData_sys(const QString &mimeType, QVariant::Type) const override
    {
        return offered.value(mimeType);
    }
};

// Another program offering these bytes, and nothing else, on the clipboard.
void offerForeign(const QString &format, const QByteArray &bytes)
{
    auto *data = new ForeignMimeData;
    data->offered.insert(format, bytes);
    setClipboard(data);
}

} // namespace

// A valid size is that of the pasted picture; the invalid QSize() marks the row whose format is to
// be refused.
void TestClipboard::pictureOfAnotherProgram_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("pasted");
    QImage picture(12, 6, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const QByteArray png = ModelFixtures::encoded(picture, "PNG");
    const QByteArray icns = ModelFixtures::encoded(picture, "ICNS");
    QTest::newRow("png") << QStringLiteral("image/png") << png << QSize(12, 6);
    // The two marks stand for file paths, which are known only once the test has made its trap.
    QTest::newRow("svg naming local pictures")
        << QStringLiteral("image/svg")
        << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "width=\"30\" height=\"10\"><image width=\"30\" height=\"10\" xlink:href=\"%1\"/>"
                      "<image width=\"30\" height=\"10\" xlink:href=\"%2\"/></svg>")
        << QSize(30, 10);
    QTest::newRow("icns") << QStringLiteral("image/icns") << icns << QSize();
}

// A picture of another program is decoded as a drawing's pictures are: no other formats, and
// nothing that an SVG picture names outside itself is read.
void TestClipboard::pictureOfAnotherProgram()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, pasted);
    LocalFileTrap trap;
    QVERIFY(trap.isValid());
    // Puts in the path of a picture and of a FIFO. Rows without the marks pass through unchanged.
    bytes.replace("%1", QFile::encodeName(trap.picturePath())).replace("%2", QFile::encodeName(trap.fifoPath()));
    offerForeign(format, bytes);
    // True for the refused format as well: the offer is recognised as a picture, and the refusal
    // comes with the paste.
    QVERIFY(m_View->hasClipboardData());
    MessageBoxResponder responder;
    m_View->paste(QPointF(50, 50));
    const QList<VeItem *> items = topLevel();
    QCOMPARE(items.size(), pasted.isValid() ? 1 : 0);
    if (pasted.isValid()) {
        QCOMPARE(static_cast<VeItemPixmap *>(items.first())->pixmap().size(), pasted);
        QVERIFY(responder.boxes().isEmpty());
    } else {
        QCOMPARE(responder.boxes().size(), 1);
        QCOMPARE(responder.boxes().first().text,
                 QStringLiteral("Fehler beim Zugriff auf die Zwischenablage:\n\nDas Bildformat wird nicht unterstützt."));
    }
    // Checked for each row, so neither a pasted nor a refused picture may have led to one of the
    // two files being opened.
    QVERIFY(!trap.anyOpened());
}

// The second HTML row has no html or body element, just a fragment with a character reference that
// must arrive as a plain ampersand.
void TestClipboard::pictureOrTextAlone_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("svg") << QStringLiteral("image/svg+xml")
                         << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                                       "<rect width=\"40\" height=\"20\" fill=\"red\"/></svg>")
                         << int(VeItem::TypePixmap) << QString();
    QTest::newRow("html page") << QStringLiteral("text/html")
                               << QByteArray("<html><body><p>Pumpe <b>P-101</b></p></body></html>")
                               << int(VeItem::TypeText) << QStringLiteral("Pumpe P-101");
    QTest::newRow("html fragment") << QStringLiteral("text/html")
                                   << QByteArray("<meta charset=\"utf-8\"><span>Ventil &amp; Klappe</span>")
                                   << int(VeItem::TypeText) << QStringLiteral("Ventil & Klappe");
}

// Another program often offers only one of these: each alone is pasted.
void TestClipboard::pictureOrTextAlone()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(int, type);
    QFETCH(QString, text);
    offerForeign(format, bytes);
    QVERIFY(m_View->hasClipboardData());
    MessageBoxResponder responder;
    m_View->paste(QPointF(50, 50));
    QVERIFY(responder.boxes().isEmpty());
    const QList<VeItem *> items = topLevel();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->type(), type);
    QCOMPARE(items.first()->pos(), QPointF(50, 50));
    if (type == VeItem::TypeText) {
        // The item gives back a whole HTML document with its own styles, so the text is taken out
        // through a document before it is compared.
        QTextDocument document;
        document.setHtml(static_cast<VeItemText *>(items.first())->toHtml());
        QCOMPARE(document.toPlainText(), text);
    } else {
        QCOMPARE(static_cast<VeItemPixmap *>(items.first())->pixmap().size(), QSize(40, 20));
    }
}

void TestClipboard::pastedTextCut_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("intoEditedText");
    QTest::newRow("plain text") << QStringLiteral("text/plain") << false;
    QTest::newRow("html alone") << QStringLiteral("text/html") << false;
    QTest::newRow("into an edited text") << QStringLiteral("text/plain") << true;
}

// A pasted text is cut after its most characters, with a message: a text of 50 MB took a
// minute to paint, and the file would give back no more.
void TestClipboard::pastedTextCut()
{
    QFETCH(QString, format);
    QFETCH(bool, intoEditedText);
    // Well above the limit, so the cut cannot be mistaken for a few characters lost at the end.
    const int length = VeItemText::TEXT_LENGTH_MAX + 5000;
    const QString text = QString(length, QLatin1Char('x'));
    VeItemText *edited = nullptr;
    if (intoEditedText) {
        edited = place(new VeItemText(QStringLiteral("Pumpe "), nullptr), QPointF(50, 50));
        // Makes this the text being edited, which sends paste() into it instead of announcing a
        // tool.
        edited->initPage();
        m_View->m_EditItem = edited;
    }
    if (format == QLatin1String("text/html"))
        offerForeign(format, "<p>" + text.toUtf8() + "</p>");
    else
        QGuiApplication::clipboard()->setText(text);
    MessageBoxResponder responder;
    if (intoEditedText)
        m_View->paste();
    else
        m_View->paste(QPointF(50, 50));
    QCOMPARE(responder.boxes().size(), 1);
    QVERIFY2(responder.boxes().first().text.contains(QStringLiteral("länger als %1 Zeichen").arg(VeItemText::TEXT_LENGTH_MAX)),
             qPrintable(responder.boxes().first().text));
    const QList<VeItem *> items = topLevel();
    QCOMPARE(items.size(), 1);
    auto *pasted = static_cast<VeItemText *>(items.first());
    // The limit holds for the whole text, not for the pasted part: with the 6 characters of the
    // edited text kept, 6 fewer of the pasted ones fit.
    QCOMPARE(pasted->document()->toPlainText().size(), VeItemText::TEXT_LENGTH_MAX);
    if (edited) {
        QVERIFY(pasted->document()->toPlainText().contains(QStringLiteral("Pumpe ")));
        // Ends the editing by hand before cleanup() takes the page and the view away.
        m_View->m_EditItem = nullptr;
    }
}

namespace {

// The toolkit's SVG reader warns once per parse of a picture that names a fill it lacks.
int svgParses = 0;

// Counts the one warning that the pictures below provoke and drops other messages, so it stays
// installed for the paste alone.
void countSvgParses(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("Could not resolve property")))
        ++svgParses;
}

} // namespace

// Both pictures use a fill that is defined nowhere, so each parse gives one warning. In the second
// the rectangle is reached through a link, which must not lead to another parse.
void TestClipboard::svgParsedOnce_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::newRow("plain") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                                         "<rect width=\"40\" height=\"20\" fill=\"url(#fehlt)\"/></svg>");
    QTest::newRow("with a link inside") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                                      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" "
                                                      "height=\"20\"><defs><rect id=\"r\" width=\"40\" "
                                                      "height=\"20\" fill=\"url(#fehlt)\"/></defs>"
                                                      "<use xlink:href=\"#r\"/></svg>");
}

// A picture of 100 MB on the clipboard was parsed three times: now the renderer reads it once.
void TestClipboard::svgParsedOnce()
{
    QFETCH(QByteArray, svg);
    offerForeign(QStringLiteral("image/svg+xml"), svg);
    svgParses = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countSvgParses);
    m_View->paste(QPointF(50, 50));
    // Put back before the checks, because a failing check returns at once and would leave the
    // counting handler in place for the tests after it.
    qInstallMessageHandler(previous);
    QCOMPARE(topLevel().size(), 1);
    QCOMPARE(svgParses, 1);
}

// A copy from the view offers the exchange document along with pictures. The paste has to choose
// the document, so an editable rectangle comes back and not a picture of it.
void TestClipboard::nativeWinsOverImage()
{
    VeItemRoundRect *rect = addRect(QRectF(10, 10, 30, 30));
    select({rect});
    QVERIFY(m_View->copy());
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied->hasImage() && copied->hasFormat(VeSelectionExchange::mimeType()));
    const QList<VeItem *> before = topLevel();
    m_View->paste(QPointF(400, 400));
    const QList<VeItem *> pasted = newItems(before);
    QCOMPARE(pasted.size(), 1);
    QCOMPARE(pasted.first()->type(), int(VeItem::TypeRect));
    QCOMPARE(m_Page->itemTypeCount(VeItem::TypePixmap), 0);
}

// duplicate() without a point stores the selection in a buffer and announces the tool; each call
// with a point then inserts from that buffer as a step of its own.
void TestClipboard::duplicateOneStepPerClick()
{
    VeItemRoundRect *a = addRect(QRectF(10, 10, 30, 30));
    VeItemRoundRect *b = addRect(QRectF(50, 20, 40, 30));
    select({a, b});
    QSignalSpy tool(m_View.get(), &VeViewEdit::toolChanged);
    m_View->duplicate();
    QCOMPARE(tool.count(), 1);
    QCOMPARE(tool.first().first().value<Ve::ToolState>(), Ve::ToolDuplicate);
    QVERIFY(!m_View->m_Placed);
    // Shift held: the tool stays and every click places one more copy from the same buffer.
    const QList<QPointF> clicks = {QPointF(200, 200), QPointF(400, 100), QPointF(600, 300)};
    int count = steps();
    for (const QPointF &click : clicks) {
        const QList<VeItem *> before = topLevel();
        m_View->duplicate(click);
        const QList<VeItem *> placed = newItems(before);
        QCOMPARE(placed.size(), 2);
        const QRectF rect = shapeUnion(placed);
        QVERIFY(qAbs(rect.left() - click.x()) < 0.01 && qAbs(rect.top() - click.y()) < 0.01);
        QCOMPARE(steps(), ++count);
        QCOMPARE(m_Doc->undoText(), QStringLiteral("2 Elemente duplizieren"));
        QVERIFY(m_View->m_Placed);
    }
    // The two originals and three clicks with two copies each.
    QCOMPARE(topLevel().size(), 8);

    select({b});
    m_View->duplicate();
    m_View->duplicate(QPointF(700, 700));
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Rechteck duplizieren"));
}

// The buffer is used again and again. A shorter document must replace a longer one completely, or
// the end of the old one would remain after the new root.
void TestClipboard::duplicateBufferTruncated()
{
    VeItemRoundRect *a = addRect(QRectF(10, 10, 30, 30));
    VeItemRoundRect *b = addRect(QRectF(50, 20, 30, 30));
    select({a, b});
    m_View->duplicate();
    const int longer = m_View->m_DuplicateBuffer.data().size();
    select({a});
    m_View->duplicate();
    QVERIFY(m_View->m_DuplicateBuffer.data().size() < longer);
    // The buffer holds the same bytes that the exchange writer gives for the selection and its top
    // left corner.
    QCOMPARE(m_View->m_DuplicateBuffer.data(), VeSelectionExchange::write(m_View->selectionRect().topLeft(), {a}, nullptr));
    // An empty buffer places nothing and says nothing.
    m_View->m_DuplicateBuffer.setData(QByteArray());
    MessageBoxResponder responder;
    const QList<VeItem *> before = topLevel();
    m_View->duplicate(QPointF(300, 300));
    QCOMPARE(topLevel(), before);
    QVERIFY(responder.boxes().isEmpty());
}

// First without permission to edit: copy and cut leave the clipboard, the page and the undo stack
// as they were. Then the same selection is cut with editing allowed.
void TestClipboard::readOnlyDocumentRefusesCopy()
{
    VeItemRoundRect *rect = addRect(QRectF(10, 10, 30, 30));
    select({rect});
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    // The selection stays while the document turns read-only, as a protected one is.
    m_View->m_Editable = false;
    QVERIFY(!m_View->copy());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    m_View->cut();
    QCOMPARE(topLevel().size(), 1);
    // Still 0, because addRect() does not go through the undo stack and the refused cut adds no
    // step.
    QCOMPARE(steps(), 0);
    m_View->m_Editable = true;

    // Cut of an editable selection: copied, then deleted in one step.
    QVERIFY(m_View->copy());
    m_View->cut();
    QVERIFY(topLevel().isEmpty());
    QCOMPARE(m_Doc->undoText(), QStringLiteral("Elemente löschen"));
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(VeSelectionExchange::mimeType()));
}

// Without a page the view reports no clipboard data, even though a text lies there, and none of
// the calls announces a tool or inserts an item.
void TestClipboard::noPageDoesNothing()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Text"));
    m_View->setPage(nullptr);
    QVERIFY(!m_View->copy());
    QVERIFY(!m_View->hasClipboardData());
    QVERIFY(!m_View->hasClipboardTextData());
    QSignalSpy tool(m_View.get(), &VeViewEdit::toolChanged);
    m_View->paste();
    m_View->duplicate();
    m_View->paste(QPointF(1, 1));
    m_View->duplicate(QPointF(1, 1));
    QCOMPARE(tool.count(), 0);
    QVERIFY(m_Page->topLevelItems(Qt::AscendingOrder).isEmpty());
}

// While a text is edited, copy, paste and cut act on the characters selected in it, although a
// rectangle is selected on the page too.
void TestClipboard::editedTextUsesItsText()
{
    auto *text = place(new VeItemText(QStringLiteral("Pumpe"), nullptr), QPointF(50, 50));
    text->initPage();
    VeItemRoundRect *rect = addRect(QRectF(200, 200, 30, 20));
    select({rect});
    m_View->m_EditItem = text;
    text->selectAll();
    QVERIFY(m_View->copy());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Pumpe"));
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(VeSelectionExchange::mimeType()));
    QGuiApplication::clipboard()->setText(QStringLiteral("Ventil"));
    QSignalSpy tool(m_View.get(), &VeViewEdit::toolChanged);
    m_View->paste();
    // No tool is announced: the paste goes into the text at once and replaces what was selected,
    // so the result is the new word alone.
    QCOMPARE(tool.count(), 0);
    QCOMPARE(text->document()->toPlainText(), QStringLiteral("Ventil"));
    text->selectAll();
    m_View->cut();
    QCOMPARE(text->document()->toPlainText(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ventil"));
    // The selected items stay where they are.
    QCOMPARE(topLevel().size(), 2);
    // The text item must not stay the edited one when cleanup() removes it together with its
    // document.
    m_View->m_EditItem = nullptr;
}

// Switching the export mode on stores the current state and switching it off returns to the stored
// one, so pairs can be nested. Resolution, paint mode, scale and matrix are checked after each
// switch.
void TestClipboard::exportModeNests()
{
    // Twice 101.6, so the view starts with a matrix that is not the identity and a forgotten
    // restore would be noticed.
    m_View->setDPI(203.2);
    const double dpi = m_View->dpi();
    const double scale = m_View->scale();
    const QMatrix matrix = m_View->m_Matrix;
    QVERIFY(!matrix.isIdentity());
    m_View->setExportMode(true, VeItem::PaintPrint, 300);
    QCOMPARE(m_View->dpi(), 300.0);
    QCOMPARE(VeItem::sm_PaintMode, VeItem::PaintPrint);
    QVERIFY(m_View->m_Matrix.isIdentity());
    // A copy inside an export: its own state, then the export's again.
    m_View->setExportMode(true, VeItem::PaintScreen, 96);
    QCOMPARE(m_View->dpi(), 96.0);
    QCOMPARE(VeItem::sm_ScaleFactor, 96 / 101.6);
    // The values passed when switching off do not decide the result: 96 is given here, and 300
    // comes back from the outer export.
    m_View->setExportMode(false, VeItem::PaintScreen, 96);
    QCOMPARE(m_View->dpi(), 300.0);
    QCOMPARE(VeItem::sm_PaintMode, VeItem::PaintPrint);
    QCOMPARE(VeItem::sm_ScaleFactor, 300 / 101.6);
    QVERIFY(m_View->m_Matrix.isIdentity());
    m_View->setExportMode(false, VeItem::PaintPrint, 300);
    QCOMPARE(m_View->dpi(), dpi);
    QCOMPARE(m_View->scale(), scale);
    QCOMPARE(m_View->m_Matrix, matrix);
    // The inverse has to return along with the matrix, or scene and view points would no longer
    // convert into each other.
    QCOMPARE(m_View->m_InvMatrix, matrix.inverted());
    // One more switch off than on changes nothing.
    m_View->setExportMode(false, VeItem::PaintPrint, 300);
    QCOMPARE(m_View->dpi(), dpi);

    m_View->setSelectedOnly(true);
    QVERIFY(VeItem::sm_DrawSelectedOnly);
    m_View->setSelectedOnly(false);
    QVERIFY(!VeItem::sm_DrawSelectedOnly);
}

// The environment is prepared before the application object exists. The result of qExec() is 0
// when the tests have passed and becomes the exit code.
int main(int argc, char **argv)
{
    TestEnvironment::init();
    VeApplication app(argc, argv);
    app.setStarted(true);
    TestClipboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clipboard.moc"
