/*
 * Checks that line ends glued to the connection points of symbols stay on them through moving,
 * turning, editing, undo, saving, pasting and export. Each test gets a new shown view from init(),
 * builds symbols with addSymbol() and joins them with drawLine(), which sends mouse events to the
 * view. After an operation verifyGlued() compares the linked ends with their points in scene
 * coordinates. Tests that count undo steps call clearUndo() first, because building the drawing
 * leaves steps of its own. Undo and redo may replace an object, so several tests find items again
 * by id or through the page.
 */
#include "core/VeUnits.h"
#include "format/VeXmlStreamReader.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeLinks.h"
#include "items/commands/VeItemPropertiesCommand.h"
#include "export/DxfExporter.h"
#include "model/VeSelectionExchange.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include "EditViewFixture.h"
#include "ExportFixtures.h"

#include <QApplication>
#include <QBuffer>
#include <QMimeData>
#include <QTemporaryDir>
#include <QLineF>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// Connection points of symbols and the line ends glued to them, driven through a shown view.
class TestConnectors : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and before each data row, so no drawing or undo history
    // carries over from one to the next.
    void init();
    void cleanup();

    void connectorsAndLinksSurviveSaveAndLoad();
    void readLinksFollowTheSymbol();
    void damagedLinksAreDropped_data();
    void damagedLinksAreDropped();
    void drawnLineGluesBothEnds();
    void gluedEndsFollowTheSymbol_data();
    void gluedEndsFollowTheSymbol();
    void quarterTurnBendsAStraightPipe();
    void otherLayerKeepsTheLinks();
    void arrowKeysAreOneStep();
    void symbolsMovedTogetherMoveTheLineWhole();
    void endDraggedAwayUnlinks();
    void deletedSymbolKeepsTheLine();
    void copyAndPasteRepointLinks();
    void ungroupAndUndoKeepPoints();
    void starterLibraryStubsArePoints();
    void droppedSymbolGluesLines();
    void valveSetIntoPipe_data();
    void valveSetIntoPipe();
    void groupMadeOfStubsHasPoints();
    void stubsMarkedInThePropertiesArePoints();
    void dxfShowsEndsOnPoints();
    void openEndsNearSymbolsAreSelected();

private:
    // A 60 x 20 body at the point with a process connection in the middle of each short side,
    // index 0 pointing left, 1 right.
    VeItemGroup *addSymbol(const QPointF &topLeft);
    // Two symbols side by side, a's right point joined to b's left one by a drawn line.
    struct Pair {
        VeItemGroup *a;
        VeItemGroup *b;
        // Null if a symbol could not be made or the drawing gave no line; the tests check it
        // before use.
        VeItemPolygon *line;
    };
    Pair addPair();
    // The line drawn with the line tool through the view pixels, ended with the right button.
    VeItemPolygon *drawLine(const QList<QPoint> &clicks);
    // Every linked end of the line lies on its connection point.
    void verifyGlued(const VeItemPolygon *line) const;
    // Every segment of the line is horizontal or vertical.
    void verifyOrthogonal(const VeItemPolygon *line) const;
    QPointF endPos(const VeItemPolygon *line, int end) const;
    // Makes the items the whole selection.
    void selectOnly(const QList<VeItem *> &items);
    QUndoStack *undoStack() const { return m_Fixture->m_Doc->m_UndoStack->undoStack(); }
    // Called after the setup, so that undoCount() afterwards counts the steps of the operation
    // under test alone.
    void clearUndo() { undoStack()->clear(); }
    QByteArray saved() const;
    // The first symbol of the standard library with that many points; with two, a valve.
    VeItemGroup *librarySymbol(int points);
    // The symbol dragged in from the library and dropped with its centre at the scene point.
    VeItemGroup *dropSymbol(const VeItemGroup *symbol, const QPointF &scenePos);
    // The lines of the page in stacking order.
    QList<VeItemPolygon *> lines() const;
    // Names the member line in one properties step.
    void renameStub(VeItemPolygon *stub, const QString &name);

    std::unique_ptr<EditViewFixture> m_Fixture;
    // Loaded by librarySymbol() when it is first needed. The symbols handed out belong to this
    // document, so it is kept until cleanup().
    std::unique_ptr<VeDocument> m_Library;
    // A drawing opened from saved data, for a test that shows it in the view.
    std::unique_ptr<VeDocument> m_Opened;
    // Plain pointers into m_Fixture, which owns the view. They are valid from init() to cleanup().
    VeViewEdit *m_View = nullptr;
    VePage *m_Page = nullptr;
};

// Sets up a page whose snapping knows the grid and nothing else. With a coarse interval of 40 a
// click near the point (160, 110) would be pulled to a grid position if the grid came first, so a
// missing preference for connection points shows at once.
void TestConnectors::init()
{
    m_Fixture.reset(new EditViewFixture);
    QVERIFY(m_Fixture->exposed());
    m_View = m_Fixture->m_View.get();
    m_Page = m_Fixture->m_Page;
    // Connection points must win over the grid.
    m_Page->m_Props.snap.snapEnabled = true;
    m_Page->m_Props.snap.snapPoints = Ve::SnapGrid;
    m_Page->m_Props.grid.gridOrigin = QPointF(0, 0);
    m_Page->m_Props.grid.gridInterval = QSizeF(40, 40);
}

// The fixture with its view goes before m_Opened. A test that stops early may leave the view
// showing a page of that document, which must still exist while the view is destroyed.
void TestConnectors::cleanup()
{
    m_View = nullptr;
    m_Page = nullptr;
    m_Fixture.reset();
    m_Library.reset();
    m_Opened.reset();
}

// Groups a single rectangle as the user would and then adds the two points by hand. For a corner
// at (100, 100) they lie at (100, 110) and (160, 110) in the scene. Returns null if the rectangle
// did not end up in a group.
VeItemGroup *TestConnectors::addSymbol(const QPointF &topLeft)
{
    VeItemRoundRect *body = m_Fixture->addRect(QRectF(topLeft, QSizeF(60, 20)));
    m_Page->scene()->clearSelection();
    body->setSelected(true);
    m_View->lockSelection(false);
    m_Page->createGroup(nullptr);
    m_View->unlockSelection(true, true);
    auto *group = body->parentGroup();
    if (!group)
        return nullptr;
    // Points are stored in the group's own coordinates, so the scene position is mapped first. The
    // order of the two calls fixes the indices: 0 is left, 1 is right.
    group->addConnector(group->mapFromScene(topLeft + QPointF(0, 10)), QPointF(-1, 0), VeConnector::Process);
    group->addConnector(group->mapFromScene(topLeft + QPointF(60, 10)), QPointF(1, 0), VeConnector::Process);
    m_Page->scene()->clearSelection();
    m_View->updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership) | Ve::SelectionGeometry, false);
    return group;
}

// The points that are joined are (160, 110) and (300, 110), so the line starts out horizontal with
// two path elements. quarterTurnBendsAStraightPipe() relies on that.
TestConnectors::Pair TestConnectors::addPair()
{
    VeItemGroup *a = addSymbol(QPointF(100, 100));
    VeItemGroup *b = addSymbol(QPointF(300, 100));
    if (!a || !b)
        return {a, b, nullptr};
    return {a, b, drawLine({m_Fixture->at(a->connectorScenePos(1)), m_Fixture->at(b->connectorScenePos(0))})};
}

// The list must hold at least one click, as the last one is used again to end the line. The line
// is looked up while it is still the current item, before the right click finishes it; the result
// is null if the tool made something else. The select tool is restored for the steps that follow.
VeItemPolygon *TestConnectors::drawLine(const QList<QPoint> &clicks)
{
    m_View->setToolState(Ve::ToolLine);
    for (const QPoint &p : clicks) {
        // The pointer is moved to the place first, as with a real mouse, so the tool sees a hover
        // before the click.
        m_Fixture->move(p);
        m_Fixture->click(p);
    }
    VeItemPolygon *line = dynamic_cast<VeItemPolygon *>(m_View->m_CurItem);
    m_Fixture->click(clicks.last(), Qt::RightButton);
    m_View->setToolState(Ve::ToolSelect);
    return line;
}

void TestConnectors::selectOnly(const QList<VeItem *> &items)
{
    m_Page->scene()->clearSelection();
    for (VeItem *item : items)
        m_Fixture->select(item);
}

// Takes the first or last path element and maps it into the scene, so the result can be compared
// directly with connectorScenePos().
QPointF TestConnectors::endPos(const VeItemPolygon *line, int end) const
{
    const VePainterPath &path = line->path();
    return line->mapToScene(path.positionAt(end == VeLineLink::Start ? 0 : path.elementCount() - 1));
}

// A line without links passes, since there is nothing to compare; the number of links needs a
// check of its own. A failure here ends this helper and marks the test as failed, but the calling
// test runs on.
void TestConnectors::verifyGlued(const VeItemPolygon *line) const
{
    for (const VeLineLink &link : line->links()) {
        // Looks the symbol up from the line and its link. Null means that the link names a symbol
        // that is not there, which counts as a failure.
        const VeItemGroup *group = VeLinks::liveGroup(line, link);
        QVERIFY(group);
        const QPointF end = endPos(line, link.end);
        const QPointF point = group->connectorScenePos(link.connector);
        // A thousandth of a millimetre is allowed, expressed in scene units through Ve::PIXEL_MM,
        // to make room for rounding in turned groups.
        QVERIFY2(QLineF(end, point).length() < 0.001 * Ve::PIXEL_MM,
                 qPrintable(QStringLiteral("end %1: (%2, %3) against (%4, %5)")
                                .arg(link.end).arg(end.x()).arg(end.y()).arg(point.x()).arg(point.y())));
    }
}

// A segment passes if its ends agree in x or in y to within 1e-9. The points are mapped into the
// scene first, as a turned line could look straight in its own coordinates.
void TestConnectors::verifyOrthogonal(const VeItemPolygon *line) const
{
    const VePainterPath &path = line->path();
    for (int i = 0; i + 1 < path.elementCount(); ++i) {
        const QPointF a = line->mapToScene(path.positionAt(i));
        const QPointF b = line->mapToScene(path.positionAt(i + 1));
        QVERIFY2(qAbs(a.x() - b.x()) < 1e-9 || qAbs(a.y() - b.y()) < 1e-9,
                 qPrintable(QStringLiteral("segment %1: (%2, %3) to (%4, %5)")
                                .arg(i).arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())));
    }
}

QByteArray TestConnectors::saved() const
{
    QBuffer buffer;
    m_Fixture->m_Doc->save(&buffer);
    return buffer.data();
}

// Writes a drawing to memory and reads it into a second document. The text is searched for the
// elements first, so a failure tells whether writing or reading went wrong.
void TestConnectors::connectorsAndLinksSurviveSaveAndLoad()
{
    VeItemGroup *pump = addSymbol(QPointF(100, 100));
    VeItemGroup *vessel = addSymbol(QPointF(300, 200));
    QVERIFY(pump && vessel);
    VeItemPolygon *line = drawLine({m_Fixture->at(pump->connectorScenePos(1)), m_Fixture->at(QPointF(240, 110)),
                                    m_Fixture->at(QPointF(240, 210)), m_Fixture->at(vessel->connectorScenePos(0))});
    QVERIFY(line);
    QCOMPARE(line->links().size(), 2);

    const QByteArray xml = saved();
    QVERIFY(xml.contains("<connectors key="));
    QVERIFY(xml.contains("<links start=\""));
    QVERIFY(xml.contains(" end=\""));

    VeDocument copy(nullptr);
    QBuffer buffer;
    buffer.setData(xml);
    QVERIFY2(copy.load(&buffer), qPrintable(copy.m_ErrorText));
    // Dropped links are reported as a warning, so an empty text is part of the proof that both
    // links were accepted.
    QVERIFY(copy.m_WarningText.isEmpty());
    VeItemPolygon *read = nullptr;
    QList<VeItemGroup *> groups;
    // Ascending stacking order returns the symbols in the order in which they were made: the pump
    // is at index 0, the vessel at 1. The checks below depend on it.
    for (VeItem *item : copy.at(0)->topLevelItems(Qt::AscendingOrder)) {
        if (auto *l = dynamic_cast<VeItemPolygon *>(item))
            read = l;
        if (auto *g = dynamic_cast<VeItemGroup *>(item))
            groups << g;
    }
    QVERIFY(read);
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups.at(0)->connectors(), pump->connectors());
    QCOMPARE(read->links().size(), 2);
    // The line was drawn from the pump to the vessel, so its start must lead to group 0 and its
    // other end to group 1 of the document that was read, not to the originals.
    for (const VeLineLink &link : read->links())
        QCOMPARE(VeLinks::liveGroup(read, link), groups.at(link.end == VeLineLink::Start ? 0 : 1));
    verifyGlued(read);
}

void TestConnectors::readLinksFollowTheSymbol()
{
    // Links read from a file or pasted reach the symbols' index only when it is first asked:
    // the first move after opening or pasting must still find the lines.
    auto [a, b, line] = addPair();
    QVERIFY(line);
    // Held in a member instead of a local variable, because the view shows one of its pages and
    // the document must not disappear first if a check fails.
    m_Opened.reset(new VeDocument(nullptr));
    QBuffer buffer;
    buffer.setData(saved());
    QVERIFY2(m_Opened->load(&buffer), qPrintable(m_Opened->m_ErrorText));
    VePage *page = m_Opened->at(0);
    VeItemPolygon *read = nullptr;
    QList<VeItemGroup *> groups;
    for (VeItem *item : page->topLevelItems(Qt::AscendingOrder)) {
        if (auto *l = dynamic_cast<VeItemPolygon *>(item))
            read = l;
        if (auto *g = dynamic_cast<VeItemGroup *>(item))
            groups << g;
    }
    QVERIFY(read && groups.size() == 2);
    QCOMPARE(read->links().size(), 2);
    m_View->setPage(page);
    m_View->setFocus();
    // Moves an item through the keyboard, the way a user would, so the lookup of the attached
    // lines runs as part of a normal move.
    const auto moveDown = [&](VeItem *item) {
        page->scene()->clearSelection();
        m_Fixture->select(item);
        QTest::keyClick(m_View->viewport(), Qt::Key_Down);
    };
    const QPointF before = endPos(read, VeLineLink::Start);
    moveDown(groups.at(0));
    // Checks that the end has moved at all. verifyGlued() would also be content if neither the
    // symbol nor the line had reacted to the key.
    QVERIFY(endPos(read, VeLineLink::Start) != before);
    verifyGlued(read);
    QCOMPARE(read->links().size(), 2);

    // The pasted pair keeps its link, and its line follows its symbol.
    page->scene()->clearSelection();
    // The line and the second symbol alone are copied. The link to the first symbol has no partner
    // in the copy, which is why one link is expected below.
    m_Fixture->select(read);
    m_Fixture->select(groups.at(1));
    QVERIFY(m_View->copy());
    m_View->paste(QPointF(100, 300));
    VeItemPolygon *copy = nullptr;
    VeItemGroup *copyOfB = nullptr;
    // After pasting, the selection consists of the new items, so the copies are picked from it by
    // type.
    for (VeItem *item : m_View->m_Selection) {
        if (auto *l = dynamic_cast<VeItemPolygon *>(item))
            copy = l;
        if (auto *g = dynamic_cast<VeItemGroup *>(item))
            copyOfB = g;
    }
    QVERIFY(copy && copyOfB);
    QCOMPARE(copy->links().size(), 1);
    // The copied symbol is the one at the line's finish, so that is the end that has to follow.
    const QPointF pastedEnd = endPos(copy, VeLineLink::Finish);
    moveDown(copyOfB);
    QVERIFY(endPos(copy, VeLineLink::Finish) != pastedEnd);
    verifyGlued(copy);
    verifyGlued(read);
    // Puts the view back on the fixture's page before cleanup() destroys the opened document.
    m_View->setPage(m_Page);
}

// KEY stands for the id of the symbol and is filled in by the test. A valid entry is the id,
// exactly one space and the index of the point in plain digits. The column kept gives the links
// left after loading; a bad entry costs its own end and leaves a good one at the other end alone.
void TestConnectors::damagedLinksAreDropped_data()
{
    QTest::addColumn<QByteArray>("links");
    QTest::addColumn<int>("kept");
    QTest::newRow("missing symbol") << QByteArray("<links start=\"999999 1\"/>") << 0;
    QTest::newRow("missing point") << QByteArray("<links start=\"KEY 5\"/>") << 0;
    QTest::newRow("no point named") << QByteArray("<links start=\"KEY\"/>") << 0;
    QTest::newRow("not a number") << QByteArray("<links start=\"KEY x\"/>") << 0;
    QTest::newRow("two spaces") << QByteArray("<links start=\"KEY  1\"/>") << 0;
    QTest::newRow("space at the end") << QByteArray("<links start=\"KEY 1 \"/>") << 0;
    QTest::newRow("signed point") << QByteArray("<links start=\"KEY -1\"/>") << 0;
    QTest::newRow("ten digits") << QByteArray("<links start=\"KEY 0000000001\"/>") << 0;
    QTest::newRow("one end of two") << QByteArray("<links start=\"KEY 1\" end=\"999999 0\"/>") << 1;
    // A second element takes the place of the first.
    QTest::newRow("second element") << QByteArray("<links start=\"KEY 1\"/><links start=\"999999 1\"/>") << 0;
}

// Saves a line glued at one end, exchanges the links element in the text for the damaged one and
// loads the result. Loading must succeed with a warning, since a lost link is no reason to refuse
// the drawing.
void TestConnectors::damagedLinksAreDropped()
{
    QFETCH(QByteArray, links);
    QFETCH(int, kept);
    VeItemGroup *pump = addSymbol(QPointF(100, 100));
    VeItemPolygon *line = drawLine({m_Fixture->at(pump->connectorScenePos(1)), m_Fixture->at(QPointF(280, 110))});
    QVERIFY(line && line->links().size() == 1);
    const VePainterPath path = line->path();
    const QPointF pos = line->scenePos();
    QByteArray xml = saved();
    const int from = xml.indexOf("<links ");
    // Adding 2 steps over the closing "/>", so that the whole element is cut out and no remainder
    // spoils the XML.
    const int to = xml.indexOf("/>", from) + 2;
    QVERIFY(from > 0 && to > from);
    xml.replace(from, to - from, QByteArray(links).replace("KEY", QByteArray::number(pump->id())));

    VeDocument doc(nullptr);
    QBuffer buffer;
    buffer.setData(xml);
    // Every row holds one link too many.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Verbindungen"));
    QVERIFY2(doc.load(&buffer), qPrintable(doc.m_ErrorText));
    QVERIFY(doc.m_WarningText.contains(QStringLiteral("Verbindungen")));
    VeItemPolygon *read = nullptr;
    for (VeItem *item : doc.at(0)->topLevelItems(Qt::AscendingOrder)) {
        if (auto *l = dynamic_cast<VeItemPolygon *>(item))
            read = l;
    }
    QVERIFY(read);
    // The line stays where it was.
    QCOMPARE(read->scenePos(), pos);
    QCOMPARE(read->path(), path);
    QCOMPARE(read->links().size(), kept);
}

// Draws between two symbols with clicks that miss the points slightly, then takes the line back
// and restores it.
void TestConnectors::drawnLineGluesBothEnds()
{
    VeItemGroup *a = addSymbol(QPointF(100, 100));
    VeItemGroup *b = addSymbol(QPointF(300, 100));
    // Clicks a few pixels off the points: the points catch them ahead of the grid.
    const QPoint from = m_Fixture->at(a->connectorScenePos(1)) + QPoint(2, -3);
    const QPoint to = m_Fixture->at(b->connectorScenePos(0)) + QPoint(-3, 2);
    // The two symbols have left undo steps behind. They are removed so that the count of 1 below
    // refers to the line.
    clearUndo();
    VeItemPolygon *line = drawLine({from, to});
    QVERIFY(line);
    QCOMPARE(line->path().elementCount(), 2);
    QCOMPARE(line->links().size(), 2);
    QVERIFY(line->isEndLinked(VeLineLink::Start));
    QVERIFY(line->isEndLinked(VeLineLink::Finish));
    QCOMPARE(VeLinks::liveGroup(line, line->links().at(0)), a);
    verifyGlued(line);
    QCOMPARE(endPos(line, VeLineLink::Start), a->connectorScenePos(1));
    QCOMPARE(endPos(line, VeLineLink::Finish), b->connectorScenePos(0));

    // One step: undo takes the line with its links, redo brings both back.
    QCOMPARE(m_Fixture->undoCount(), 1);
    m_View->undoCommand();
    // Asks from the symbol's side: after undo it must no longer list a line that is gone.
    QVERIFY(VeLinks::linkedLines(a).isEmpty());
    m_View->redoCommand();
    QCOMPARE(VeLinks::linkedLines(a).size(), 1);
    QCOMPARE(VeLinks::linkedLines(b).size(), 1);
    // The line is fetched through the symbol again, as redo may have built a new object and the
    // old pointer may no longer be good.
    verifyGlued(VeLinks::linkedLines(a).first());
}

// Each row names one way of changing a symbol, and the test translates the name into the matching
// call. A new row also needs a branch there.
void TestConnectors::gluedEndsFollowTheSymbol_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("mouse drag") << QStringLiteral("drag");
    QTest::newRow("turn 90") << QStringLiteral("turn");
    QTest::newRow("free turn") << QStringLiteral("turn 30");
    QTest::newRow("mirror") << QStringLiteral("mirror");
    QTest::newRow("scale") << QStringLiteral("scale");
    QTest::newRow("x field") << QStringLiteral("x");
    QTest::newRow("align") << QStringLiteral("align");
}

// Applies one operation to the symbol at the start of a bent line. The ends must stay glued, the
// whole change must be a single undo step, and undo must restore the path exactly.
void TestConnectors::gluedEndsFollowTheSymbol()
{
    QFETCH(QString, operation);
    // Connection points and bends on the grid.
    VeItemGroup *pump = addSymbol(QPointF(100, 70));
    VeItemGroup *vessel = addSymbol(QPointF(400, 310));
    // Right from the pump, down, right into the vessel: three orthogonal segments.
    VeItemPolygon *line = drawLine({m_Fixture->at(pump->connectorScenePos(1)), m_Fixture->at(QPointF(280, 80)),
                                    m_Fixture->at(QPointF(280, 320)), m_Fixture->at(vessel->connectorScenePos(0))});
    QVERIFY(line);
    QCOMPARE(line->links().size(), 2);
    // Makes sure that the clicks landed where they were meant to, since the later checks on
    // direction assume this shape.
    QCOMPARE(line->mapToScene(line->path().positionAt(1)), QPointF(280, 80));
    clearUndo();
    const VePainterPath before = line->path();
    const QPointF pumpBefore = pump->connectorScenePos(1);

    selectOnly({pump});
    if (operation == QLatin1String("drag")) {
        // The middle of the 60 x 20 body, well away from the line and its ends, so the press takes
        // hold of the symbol.
        const QPoint grab = m_Fixture->at(QPointF(130, 80));
        m_Fixture->move(grab);
        m_Fixture->press(grab);
        // The drag is split in two moves, so that it is under way before the pointer reaches its
        // final place.
        m_Fixture->move(grab + QPoint(10, 10), Qt::LeftButton);
        m_Fixture->move(grab + QPoint(40, 40), Qt::LeftButton);
        // The line follows while the drag runs.
        QVERIFY(pump->connectorScenePos(1) != pumpBefore);
        verifyGlued(line);
        m_Fixture->release(grab + QPoint(40, 40));
    } else if (operation == QLatin1String("turn")) {
        m_View->angleRotate90Right();
    } else if (operation == QLatin1String("turn 30")) {
        m_View->rotateAngle(30);
    } else if (operation == QLatin1String("mirror")) {
        m_View->reflectHoriz();
    } else if (operation == QLatin1String("scale")) {
        m_View->sizeDouble();
    } else if (operation == QLatin1String("x")) {
        m_View->sizeSetXPos(20);
    } else if (operation == QLatin1String("align")) {
        // Aligning needs a second object, so here the vessel is selected too.
        selectOnly({pump, vessel});
        m_View->alignTop();
    }
    // Aligning may take the pump as the reference and leave it in place, so movement is not
    // demanded for that row. For the others it proves that the operation took effect.
    QVERIFY(pump->connectorScenePos(1) != pumpBefore || operation == QLatin1String("align"));
    verifyGlued(line);
    QCOMPARE(line->links().size(), 2);
    QCOMPARE(m_Fixture->undoCount(), 1);
    // After a turn by 30 degrees the point faces in a slanted direction, so right angles are not
    // required of the line.
    if (operation != QLatin1String("turn 30"))
        verifyOrthogonal(line);
    // A quarter turn leaves the pump's point pointing down: one bend takes the pipe out along it.
    QCOMPARE(line->path().elementCount(), before.elementCount() + (operation == QLatin1String("turn") ? 1 : 0));
    if (operation == QLatin1String("drag") || operation == QLatin1String("x")) {
        // The segment at the moved end was horizontal and stays so.
        const QPointF end = endPos(line, VeLineLink::Start);
        const QPointF next = line->mapToScene(line->path().positionAt(1));
        QVERIFY(qAbs(end.y() - next.y()) < 1e-9);
    }

    m_View->undoCommand();
    QCOMPARE(line->path(), before);
    QCOMPARE(pump->connectorScenePos(1), pumpBefore);
    verifyGlued(line);
    m_View->redoCommand();
    verifyGlued(line);
    QCOMPARE(line->links().size(), 2);
}

// The drawn pipe has two path elements and is horizontal. A quarter turn makes the point face up
// or down, which a single straight segment cannot meet at right angles to both ends, so a third
// element has to appear.
void TestConnectors::quarterTurnBendsAStraightPipe()
{
    // Both ends glued: the turned end gets a bend, the other stays where it is.
    auto [a, b, line] = addPair();
    QVERIFY(line);
    clearUndo();
    const VePainterPath before = line->path();
    const QPointF other = endPos(line, VeLineLink::Finish);
    selectOnly({a});
    m_View->angleRotate90Left();
    QCOMPARE(line->path().elementCount(), 3);
    verifyGlued(line);
    verifyOrthogonal(line);
    // Only the symbol at the start was turned, so the finish must keep its place.
    QCOMPARE(endPos(line, VeLineLink::Finish), other);
    QCOMPARE(m_Fixture->undoCount(), 1);
    m_View->undoCommand();
    QCOMPARE(line->path(), before);
    m_View->redoCommand();
    verifyGlued(line);
    verifyOrthogonal(line);
}

// Undo and redo of the layer change are included, because they take the symbol off its layer and
// put it back, which must not be mistaken for its removal from the drawing.
void TestConnectors::otherLayerKeepsTheLinks()
{
    // The symbol on a layer of its own still carries its pipe.
    auto [a, b, line] = addPair();
    QVERIFY(line);
    m_Page->layers()->add(0);
    clearUndo();
    selectOnly({a});
    m_View->setSelectionLayer(1);
    QCOMPARE(a->layerIndex(), 1);
    QCOMPARE(line->links().size(), 2);
    m_View->undoCommand();
    m_View->redoCommand();
    QCOMPARE(line->links().size(), 2);
    // Selects the symbol again, so the key press moves it no matter which selection undo and redo
    // have left.
    selectOnly({a});
    m_View->setFocus();
    QTest::keyClick(m_View->viewport(), Qt::Key_Up);
    // The link being listed is not enough; the move shows that the line on the other layer really
    // follows.
    verifyGlued(line);
    QVERIFY(line->isEndLinked(VeLineLink::Start));
    QVERIFY(saved().contains("<links start=\""));
}

// Three presses of the same key must merge into one undo step that covers the symbol and its line.
// A single undo therefore has to bring back the path from before the first press.
void TestConnectors::arrowKeysAreOneStep()
{
    VeItemGroup *pump = addSymbol(QPointF(100, 100));
    VeItemGroup *vessel = addSymbol(QPointF(400, 100));
    VeItemPolygon *line = drawLine({m_Fixture->at(pump->connectorScenePos(1)), m_Fixture->at(vessel->connectorScenePos(0))});
    QVERIFY(line);
    clearUndo();
    const VePainterPath before = line->path();
    selectOnly({pump});
    m_View->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(m_View->viewport(), Qt::Key_Down);
    // The point started at y = 110, so a larger value shows that the keys reached the view.
    QVERIFY(pump->connectorScenePos(1).y() > 110);
    verifyGlued(line);
    QCOMPARE(m_Fixture->undoCount(), 1);
    m_View->undoCommand();
    QCOMPARE(line->path(), before);
    verifyGlued(line);
}

// When both symbols move by the same amount, the inner bends have to move along. If only the ends
// followed, the segments between the bends would be left behind.
void TestConnectors::symbolsMovedTogetherMoveTheLineWhole()
{
    VeItemGroup *a = addSymbol(QPointF(100, 100));
    VeItemGroup *b = addSymbol(QPointF(300, 200));
    VeItemPolygon *line = drawLine({m_Fixture->at(a->connectorScenePos(1)), m_Fixture->at(QPointF(200, 110)),
                                    m_Fixture->at(QPointF(200, 210)), m_Fixture->at(b->connectorScenePos(0))});
    QVERIFY(line);
    const QPointF bend = line->mapToScene(line->path().positionAt(1));
    selectOnly({a, b});
    m_View->sizeSetXPos(40);
    verifyGlued(line);
    const QPointF shift = line->mapToScene(line->path().positionAt(1)) - bend;
    // Since the line's start lies on the point of a, the two positions cancel and shift is
    // compared with itself. A start that is off its point would leave a difference.
    QCOMPARE(shift, a->connectorScenePos(1) - line->mapToScene(line->path().positionAt(0)) + shift);
    QCOMPARE(shift.y(), 0.0);
    QVERIFY(shift.x() != 0.0);
}

// Works with the node tool: an end pulled off its point loses its link, and an end dropped on a
// point gets a new one. The move and the change of the link form one undo step.
void TestConnectors::endDraggedAwayUnlinks()
{
    auto [a, b, line] = addPair();
    QVERIFY(line);
    clearUndo();
    // The node tool drags the end away from b.
    selectOnly({line});
    m_View->setToolState(Ve::ToolNode);
    const QPoint end = m_Fixture->at(b->connectorScenePos(0));
    m_Fixture->hoverPress(end);
    // Straight down by 60 pixels in two moves, away from both points of b, so that none of them
    // catches the end again.
    m_Fixture->move(end + QPoint(0, 30), Qt::LeftButton);
    m_Fixture->move(end + QPoint(0, 60), Qt::LeftButton);
    m_Fixture->release(end + QPoint(0, 60));
    QVERIFY(endPos(line, VeLineLink::Finish) != b->connectorScenePos(0));
    QVERIFY(!line->isEndLinked(VeLineLink::Finish));
    QVERIFY(line->isEndLinked(VeLineLink::Start));
    QCOMPARE(m_Fixture->undoCount(), 1);
    // One undo puts the end and its link back.
    m_View->undoCommand();
    QVERIFY(line->isEndLinked(VeLineLink::Finish));
    verifyGlued(line);
    // Dragged onto the other symbol's point, the end takes it.
    m_Fixture->hoverPress(end);
    m_Fixture->move(end + QPoint(20, 40), Qt::LeftButton);
    // Aims 2 pixels beside the right point, which must attract the end.
    const QPoint onto = m_Fixture->at(b->connectorScenePos(1)) + QPoint(2, 2);
    m_Fixture->move(onto, Qt::LeftButton);
    m_Fixture->release(onto);
    QVERIFY(line->isEndLinked(VeLineLink::Finish));
    // The finish was on point 0 before; the link must now name point 1 of the same symbol. The
    // link of the finish comes last in the list.
    QCOMPARE(line->links().last().connector, 1);
    verifyGlued(line);
}

// Deleting a symbol must release its lines, not delete them. Undo has to restore the link together
// with the symbol.
void TestConnectors::deletedSymbolKeepsTheLine()
{
    auto [a, b, line] = addPair();
    QVERIFY(line);
    const int lineId = line->id();
    clearUndo();
    selectOnly({b});
    m_View->deleteSelection();
    // The id must still lead to the same object. This shows that the line was neither deleted nor
    // replaced by a copy.
    QCOMPARE(VeItem::sm_Items.value(lineId, nullptr), static_cast<VeItem *>(line));
    QVERIFY(!line->isEndLinked(VeLineLink::Finish));
    QVERIFY(line->isEndLinked(VeLineLink::Start));
    // The file must not mention the lost end either, otherwise the next loading would report a
    // link to a missing symbol.
    QVERIFY(!saved().contains(" end=\""));
    m_View->undoCommand();
    QVERIFY(line->isEndLinked(VeLineLink::Finish));
    verifyGlued(line);
}

// Copies a line with one of its two symbols. Links inside the copied set must lead to the copies,
// and a link to something outside it is dropped.
void TestConnectors::copyAndPasteRepointLinks()
{
    auto [a, b, line] = addPair();
    QVERIFY(line);
    // The line and a only: the copy keeps its link to the copy of a and drops the one to b.
    selectOnly({line, a});
    QVERIFY(m_View->copy());
    m_View->paste(QPointF(100, 300));
    QList<VeItem *> pasted = m_View->m_Selection;
    QCOMPARE(pasted.size(), 2);
    VeItemPolygon *copy = nullptr;
    VeItemGroup *copyOfA = nullptr;
    for (VeItem *item : pasted) {
        if (auto *l = dynamic_cast<VeItemPolygon *>(item))
            copy = l;
        if (auto *g = dynamic_cast<VeItemGroup *>(item))
            copyOfA = g;
    }
    // The comparison with the originals rules out that the selection still holds the items that
    // were copied.
    QVERIFY(copy && copyOfA && copy != line && copyOfA != a);
    QCOMPARE(copyOfA->connectors().size(), 2);
    QCOMPARE(copy->links().size(), 1);
    QCOMPARE(VeLinks::liveGroup(copy, copy->links().first()), copyOfA);
    verifyGlued(copy);
    // The original keeps both.
    QCOMPARE(line->links().size(), 2);
}

// The symbol is turned before it is taken apart, so undo has to restore the group's rotation too.
// With an unturned group a lost rotation would go unnoticed.
void TestConnectors::ungroupAndUndoKeepPoints()
{
    auto [a, b, line] = addPair();
    QVERIFY(line);
    selectOnly({a});
    m_View->rotateAngle(90);
    verifyGlued(line);
    const QPointF point = a->connectorScenePos(1);
    // Ungrouping removes the group object, so the old pointer must not be used afterwards. The id
    // is what survives, and undo has to register the rebuilt group under it.
    const int id = a->id();
    clearUndo();
    selectOnly({a});
    m_View->groupDestroy();
    QVERIFY(!VeItem::sm_Items.value(id, nullptr));
    QVERIFY(!line->isEndLinked(VeLineLink::Start));
    m_View->undoCommand();
    auto *rebuilt = dynamic_cast<VeItemGroup *>(VeItem::sm_Items.value(id, nullptr));
    QVERIFY(rebuilt);
    QVERIFY(QLineF(rebuilt->connectorScenePos(1), point).length() < 1e-6);
    QVERIFY(line->isEndLinked(VeLineLink::Start));
    verifyGlued(line);
}

namespace {

// The free end of a member line named "Anschluss", in the scene.
QList<QPointF> stubEnds(const VeItemGroup *group)
{
    QList<QPointF> ends;
    for (const VeItem *member : group->groupItems()) {
        const auto *stub = dynamic_cast<const VeItemPolygon *>(member);
        if (stub && stub->m_Props.name == VeConnector::stubName())
            ends << stub->mapToScene(stub->path().positionAt(stub->path().elementCount() - 1));
    }
    return ends;
}

} // namespace

// Loads the symbol library that comes with the sources and compares the points of each top-level
// group with the ends of its marked stubs, in number, order and place.
void TestConnectors::starterLibraryStubsArePoints()
{
    VeDocument library(nullptr);
    QVERIFY(library.load(QStringLiteral(VELIN_SOURCE_DIR "/library/Fliessbild-Symbole.vln"), false, nullptr));
    int symbols = 0;
    for (int i = 0; i < library.count(); ++i) {
        for (VeItem *item : library.at(i)->topLevelItems(Qt::AscendingOrder)) {
            const auto *group = dynamic_cast<const VeItemGroup *>(item);
            if (!group)
                continue;
            const QList<QPointF> ends = stubEnds(group);
            QCOMPARE(group->connectors().size(), ends.size());
            for (int c = 0; c < ends.size(); ++c)
                QVERIFY(QLineF(group->connectorScenePos(c), ends.at(c)).length() < 1e-9);
            // Groups without stubs are legal and are not counted.
            symbols += ends.isEmpty() ? 0 : 1;
        }
    }
    // Guards against an empty success: with a library that holds no such symbols, the loops above
    // would check nothing.
    QVERIFY(symbols > 10);
}

// Searches the first page of the library. For symbols with two points it also asks that both lie
// at the height of the centre, so the result can sit in a horizontal pipe without being turned.
// Returns null if the library cannot be loaded or nothing fits.
VeItemGroup *TestConnectors::librarySymbol(int points)
{
    if (!m_Library) {
        m_Library.reset(new VeDocument(nullptr));
        if (!m_Library->load(QStringLiteral(VELIN_SOURCE_DIR "/library/Fliessbild-Symbole.vln"), false, nullptr))
            return nullptr;
    }
    for (VeItem *item : m_Library->at(0)->topLevelItems(Qt::AscendingOrder)) {
        auto *group = dynamic_cast<VeItemGroup *>(item);
        // A valve: its points left and right of its centre.
        const bool inline_ = points != 2 || (VeLinks::isInline(group)
                                             && qAbs(group->connectorScenePos(0).y() - group->sceneCenter().y()) < 1e-9
                                             && qAbs(group->connectorScenePos(1).y() - group->sceneCenter().y()) < 1e-9);
        if (group && group->connectors().size() == points && inline_)
            return group;
    }
    return nullptr;
}

// Plays the drop by sending the events to the viewport, with the data in the form that the program
// itself writes. The symbol's centre is passed as reference point, so it is the centre that lands
// on the target. The library's own symbol stays where it is.
VeItemGroup *TestConnectors::dropSymbol(const VeItemGroup *symbol, const QPointF &scenePos)
{
    QMimeData data;
    data.setData(VeSelectionExchange::mimeType(),
                 VeSelectionExchange::write(symbol->sceneCenter(), {const_cast<VeItemGroup *>(symbol)}, nullptr));
    const QPoint target = m_Fixture->at(scenePos);
    QWidget *viewport = m_View->viewport();
    // The enter event has to come before the drop, as in a real drag, where the view first decides
    // whether it accepts the data.
    QDragEnterEvent enter(target, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(target, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    // The dropped symbol is the first item of the new selection. An empty selection gives null,
    // which the tests check.
    return dynamic_cast<VeItemGroup *>(m_View->m_Selection.value(0));
}

// Lines inside groups are not listed, so the stubs of a symbol do not disturb the counts in
// valveSetIntoPipe().
QList<VeItemPolygon *> TestConnectors::lines() const
{
    QList<VeItemPolygon *> result;
    for (VeItem *item : m_Page->topLevelItems(Qt::AscendingOrder)) {
        if (auto *line = dynamic_cast<VeItemPolygon *>(item))
            result << line;
    }
    return result;
}

// The points must come through the drag data unchanged and work at once: a line started on one of
// them is linked and follows a quarter turn.
void TestConnectors::droppedSymbolGluesLines()
{
    // A library symbol dragged in keeps its points: a line drawn onto them is glued.
    VeItemGroup *valve = librarySymbol(2);
    QVERIFY(valve);
    VeItemGroup *dropped = dropSymbol(valve, QPointF(200, 200));
    QVERIFY(dropped);
    QCOMPARE(dropped->connectors(), valve->connectors());
    VeItemPolygon *line = drawLine({m_Fixture->at(dropped->connectorScenePos(1)), m_Fixture->at(QPointF(400, 400))});
    QVERIFY(line);
    QVERIFY(line->isEndLinked(VeLineLink::Start));
    selectOnly({dropped});
    m_View->angleRotate90Left();
    verifyGlued(line);
}

// The pipe is split when both points of a symbol lie on one straight segment. The other rows miss
// one condition each: the symbol lies across the pipe, beside it, or has a single point.
void TestConnectors::valveSetIntoPipe_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("splits");
    QTest::newRow("dropped along") << QStringLiteral("along") << true;
    QTest::newRow("moved along") << QStringLiteral("moved") << true;
    QTest::newRow("across") << QStringLiteral("across") << false;
    QTest::newRow("off the line") << QStringLiteral("off") << false;
    QTest::newRow("one point") << QStringLiteral("one point") << false;
}

// Sets a symbol into an existing pipe and checks the two pieces, then repeats the check after
// undo, redo and loading.
void TestConnectors::valveSetIntoPipe()
{
    QFETCH(QString, how);
    QFETCH(bool, splits);
    // A pipe with a bend: the valve goes into its long straight segment.
    const bool across = how == QLatin1String("across");
    // The vertical pipe at x = 320 passes through the drop point, but the symbol's points lie left
    // and right of it. The other pipe runs down from (40, 200) and then along y = 320 to (520,
    // 320).
    VeItemPolygon *pipe = across ? drawLine({m_Fixture->at(QPointF(320, 80)), m_Fixture->at(QPointF(320, 520))})
                                 : drawLine({m_Fixture->at(QPointF(40, 200)), m_Fixture->at(QPointF(40, 320)),
                                             m_Fixture->at(QPointF(520, 320))});
    QVERIFY(pipe);
    const VePainterPath before = pipe->path();
    const QByteArray savedBefore = saved();
    clearUndo();

    VeItemGroup *valve = nullptr;
    if (how == QLatin1String("moved")) {
        // Points at y 240, moved down onto the pipe.
        valve = addSymbol(QPointF(200, 230));
        QVERIFY(valve);
        // Making the symbol has left undo steps. They are cleared once more so that the move alone
        // is counted.
        clearUndo();
        selectOnly({valve});
        // Without snapping the move covers exactly 80 units, from y = 240 to y = 320, and puts
        // both points on the pipe.
        m_Page->m_Props.snap.snapEnabled = false;
        const QPoint grab = m_Fixture->at(QPointF(230, 240));
        m_Fixture->move(grab);
        m_Fixture->press(grab);
        m_Fixture->move(m_Fixture->at(QPointF(230, 280)), Qt::LeftButton);
        m_Fixture->move(m_Fixture->at(QPointF(230, 320)), Qt::LeftButton);
        m_Fixture->release(m_Fixture->at(QPointF(230, 320)));
    } else {
        VeItemGroup *symbol = librarySymbol(how == QLatin1String("one point") ? 1 : 2);
        QVERIFY(symbol);
        // For the row "off" the symbol lands 40 units below the pipe; otherwise its centre lies on
        // it.
        valve = dropSymbol(symbol, QPointF(320, how == QLatin1String("off") ? 360 : 320));
    }
    QVERIFY(valve);
    // Placing the symbol and splitting the pipe have to be a single step, so one undo cannot leave
    // a pipe with a gap and no valve.
    QCOMPARE(m_Fixture->undoCount(), 1);
    if (!splits) {
        QCOMPARE(lines().size(), 1);
        QCOMPARE(pipe->path(), before);
        QVERIFY(pipe->links().isEmpty());
        return;
    }
    QCOMPARE(valve->connectorScenePos(0).y(), 320.0);
    // Undo and redo re-create the valve under its id.
    const int valveId = valve->id();
    // Used after the split and again after redo. It looks the valve and the pieces up anew each
    // time, because the objects may have been replaced in between.
    const auto verifySplit = [this, valveId]() {
        const auto *valve = dynamic_cast<const VeItemGroup *>(VeItem::sm_Items.value(valveId, nullptr));
        QVERIFY(valve);
        const QList<VeItemPolygon *> pieces = lines();
        QCOMPARE(pieces.size(), 2);
        // The pieces are expected in stacking order, the one with the old start first.
        VeItemPolygon *head = pieces.at(0);
        VeItemPolygon *tail = pieces.at(1);
        QCOMPARE(endPos(head, VeLineLink::Start), QPointF(40, 200));
        QCOMPARE(endPos(tail, VeLineLink::Finish), QPointF(520, 320));
        // The first piece ends at point 0, the left one, and the second starts at point 1. The
        // outer ends of the pipe stay free, so each piece has exactly one link.
        QCOMPARE(head->links(), VeLineLinks({{VeLineLink::Finish, valveId, 0}}));
        QCOMPARE(tail->links(), VeLineLinks({{VeLineLink::Start, valveId, 1}}));
        verifyGlued(head);
        verifyGlued(tail);
        // The gap is the valve's length; the pieces stay on the pipe's line.
        const double gap = QLineF(endPos(head, VeLineLink::Finish), endPos(tail, VeLineLink::Start)).length();
        QVERIFY(qAbs(gap - QLineF(valve->connectorScenePos(0), valve->connectorScenePos(1)).length()) < 1e-9);
        QCOMPARE(endPos(tail, VeLineLink::Start).y(), 320.0);
        QCOMPARE(tail->pen(), head->pen());
    };
    verifySplit();

    m_View->undoCommand();
    QCOMPARE(lines().size(), 1);
    QCOMPARE(pipe->path(), before);
    QVERIFY(pipe->links().isEmpty());
    // In the row "moved" the valve was added after savedBefore was taken and remains after undo,
    // so the files differ there and are not compared.
    if (how != QLatin1String("moved"))
        QCOMPARE(saved(), savedBefore);
    m_View->redoCommand();
    verifySplit();
    // Reopened, the pieces stay glued.
    const QByteArray file = saved();
    VeDocument copy(nullptr);
    QBuffer buffer;
    buffer.setData(file);
    QVERIFY2(copy.load(&buffer), qPrintable(copy.m_ErrorText));
    // Adds up the links of the lines that were read: one for each piece makes 2.
    int linked = 0;
    for (VeItem *item : copy.at(0)->topLevelItems(Qt::AscendingOrder)) {
        if (auto *line = dynamic_cast<VeItemPolygon *>(item))
            linked += line->links().size();
    }
    QCOMPARE(linked, 2);
}

// Groups a body with a line that bears the stub name. The line runs from (0, 0) to (-10, 0) and is
// inserted at (100, 110), so its free end is (90, 110). It points left, which is the angle 180.
void TestConnectors::groupMadeOfStubsHasPoints()
{
    VeItemRoundRect *body = m_Fixture->addRect(QRectF(100, 100, 40, 20));
    VePainterPath path;
    path.moveTo(QPointF(0, 0));
    path.lineTo(QPointF(-10, 0));
    auto *stub = new VeItemPolygon(path);
    stub->m_Props.name = VeConnector::stubName();
    double z = 100;
    m_Page->insertItem(stub, nullptr, 0, z, QPointF(100, 110), true, false);
    selectOnly({body, stub});
    m_View->groupCreate();
    auto *group = dynamic_cast<VeItemGroup *>(stub->parentGroup());
    QVERIFY(group);
    QCOMPARE(group->connectors().size(), 1);
    QCOMPARE(group->connectorScenePos(0), QPointF(90, 110));
    QCOMPARE(group->connectors().first().angle(), 180.0);
    // Undone and redone, the group comes back with its point.
    m_View->undoCommand();
    m_View->redoCommand();
    // The group is asked for again through the stub, as redo may have created a new one.
    group = dynamic_cast<VeItemGroup *>(stub->parentGroup());
    QVERIFY(group);
    QCOMPARE(group->connectorScenePos(0), QPointF(90, 110));
}

void TestConnectors::renameStub(VeItemPolygon *stub, const QString &name)
{
    // As the properties dialog does: the command copies the old properties, the dialog sets the new.
    VeItemPropertiesCommand *command = stub->propertiesCommand();
    stub->m_Props.name = name;
    m_View->pushCommand(command, false);
}

// Renames member lines of an existing group and checks that points come and go with the name,
// while a glued line keeps its hold on the right point.
void TestConnectors::stubsMarkedInThePropertiesArePoints()
{
    VeItemRoundRect *body = m_Fixture->addRect(QRectF(100, 100, 40, 20));
    // The line is inserted at the origin, so the path's coordinates are scene coordinates at the
    // same time.
    const auto addStub = [this](const QPointF &from, const QPointF &to, const QString &name) {
        VePainterPath path;
        path.moveTo(from);
        path.lineTo(to);
        auto *stub = new VeItemPolygon(path);
        stub->m_Props.name = name;
        m_Page->insertItem(stub, nullptr, 0, 100, QPointF(0, 0), true, false);
        return stub;
    };
    VeItemPolygon *left = addStub(QPointF(100, 110), QPointF(80, 110), VeConnector::stubName());
    VeItemPolygon *right = addStub(QPointF(140, 110), QPointF(160, 110), QString());
    selectOnly({body, left, right});
    m_View->groupCreate();
    auto *group = dynamic_cast<VeItemGroup *>(left->parentGroup());
    QVERIFY(group);
    // The right line has no name yet, so only the left one gives a point.
    QCOMPARE(group->connectors().size(), 1);
    VeItemPolygon *line = nullptr;

    // Marked, the right stub gives a second point at its free end; a line is glued to it.
    renameStub(right, VeConnector::stubName());
    QCOMPARE(group->connectors().size(), 2);
    QCOMPARE(group->connectorScenePos(1), QPointF(160, 110));
    QCOMPARE(group->connectors().at(1).angle(), 0.0);
    // Started on the new point, the line must be linked to index 1, as the left stub still holds
    // index 0.
    line = drawLine({m_Fixture->at(QPointF(160, 110)), m_Fixture->at(QPointF(320, 110))});
    QVERIFY(line);
    QCOMPARE(line->links(), VeLineLinks({{VeLineLink::Start, group->id(), 1}}));

    // Unmarked, the left stub's point goes; the line stays glued to the right one.
    clearUndo();
    renameStub(left, QStringLiteral("Stutzen"));
    QCOMPARE(group->connectors().size(), 1);
    QCOMPARE(group->connectorScenePos(0), QPointF(160, 110));
    // With the left point gone the right one moves from index 1 to 0. The link has to be
    // renumbered along with it, or it would name a point that no longer exists.
    QCOMPARE(line->links(), VeLineLinks({{VeLineLink::Start, group->id(), 0}}));
    selectOnly({group});
    m_View->sizeSetXPos(60);
    verifyGlued(line);
    QVERIFY(line->isEndLinked(VeLineLink::Start));
    // Two steps lie on the stack since clearUndo(): the renaming and the move. Both are taken back
    // here, and the single redo below repeats the renaming alone.
    m_View->undoCommand();
    m_View->undoCommand();
    QCOMPARE(left->m_Props.name, VeConnector::stubName());
    QCOMPARE(group->connectors().size(), 2);
    QCOMPARE(line->links(), VeLineLinks({{VeLineLink::Start, group->id(), 1}}));
    verifyGlued(line);
    m_View->redoCommand();
    QCOMPARE(group->connectors().size(), 1);
    QCOMPARE(line->links(), VeLineLinks({{VeLineLink::Start, group->id(), 0}}));
    verifyGlued(line);
}

// Writes the drawing as DXF and reads it with the Python package ezdxf, so the file is judged by
// an independent reader. The test is skipped where the package is missing.
void TestConnectors::dxfShowsEndsOnPoints()
{
    VeDocument library(nullptr);
    QVERIFY(library.load(QStringLiteral(VELIN_SOURCE_DIR "/library/Fliessbild-Symbole.vln"), false, nullptr));
    VeItemGroup *pump = addSymbol(QPointF(100, 100));
    VeItemGroup *vessel = addSymbol(QPointF(300, 200));
    VeItemPolygon *line = drawLine({m_Fixture->at(pump->connectorScenePos(1)), m_Fixture->at(QPointF(240, 110)),
                                    m_Fixture->at(QPointF(240, 210)), m_Fixture->at(vessel->connectorScenePos(0))});
    QVERIFY(line);
    selectOnly({vessel});
    // The vessel is turned and moved after the line was drawn, so the export has to use the
    // updated end and the group's rotation.
    m_View->rotateAngle(45);
    m_View->sizeSetXPos(500);
    verifyGlued(line);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("glued"));
    DxfExporter exporter(true);
    QVERIFY(exporter.execute(name, m_Fixture->m_Doc.get()));
    // The reader's view: the polyline's last vertex against the vessel's point, in mm with y up.
    const QString script = QStringLiteral(
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "for e in doc.modelspace():\n"
        "    if e.dxftype() == 'LWPOLYLINE' and not e.closed:\n"
        "        p = list(e.get_points('xy'))\n"
        "        print('%.6f %.6f %.6f %.6f' % (p[0][0], p[0][1], p[-1][0], p[-1][1]))\n"
        "    elif e.dxftype() == 'LINE':\n"
        "        print('%.6f %.6f %.6f %.6f' % (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))\n");
    bool ok = false;
    bool missing = false;
    const QByteArray out = ExportFixtures::readWithEzdxf(script, name + QStringLiteral(".dxf"), &ok, &missing);
    if (missing)
        QSKIP("/usr/bin/python3 lacks ezdxf");
    QVERIFY2(ok, out.constData());
    const QList<QByteArray> rows = out.trimmed().split('\n');
    // The glued line is the one open line expected in the file, so a second row would mean that
    // something else was exported as open.
    QCOMPARE(rows.size(), 1);
    const QList<QByteArray> v = rows.first().split(' ');
    QCOMPARE(v.size(), 4);
    // The scene's first point to its last, through the page's mapping: compare the spans.
    const QPointF a = pump->connectorScenePos(1);
    const QPointF b = vessel->connectorScenePos(0);
    // Only differences are compared, as the page's origin in the file then drops out. Dividing by
    // Ve::PIXEL_MM turns scene units into millimetres.
    const QPointF span = (b - a) / Ve::PIXEL_MM;
    QVERIFY(qAbs(v.at(2).toDouble() - v.at(0).toDouble() - span.x()) < 0.001);
    // The y axis points up in the file and down in the scene, so the two spans have opposite signs
    // and their sum must be close to zero.
    QVERIFY(qAbs(v.at(3).toDouble() - v.at(1).toDouble() + span.y()) < 0.001);
}

// Tests the search for line ends that lie close to a connection point without being linked. A
// glued line and a distant line serve as counterexamples that must not be selected.
void TestConnectors::openEndsNearSymbolsAreSelected()
{
    VeItemGroup *a = addSymbol(QPointF(100, 100));
    VeItemGroup *b = addSymbol(QPointF(300, 100));
    VeItemPolygon *glued = drawLine({m_Fixture->at(a->connectorScenePos(1)), m_Fixture->at(b->connectorScenePos(0))});
    QVERIFY(glued);
    // A line ending 4 units short of a's left point, and one far from every symbol.
    VePainterPath path;
    // Both extra lines share this path, which runs 60 units to the left of the place where they
    // are inserted. The line gap therefore has its first node at (96, 110), near the point (100,
    // 110), and its second at (36, 110).
    path.moveTo(QPointF(0, 0));
    path.lineTo(QPointF(-60, 0));
    auto *gap = new VeItemPolygon(path);
    auto *far = new VeItemPolygon(path);
    double z = 50;
    m_Page->insertItem(gap, nullptr, 0, z, a->connectorScenePos(0) - QPointF(4, 0), true, false);
    m_Page->insertItem(far, nullptr, 0, z, QPointF(600, 600), true, false);
    // The return value is the number of ends found, here the one of gap.
    QCOMPARE(m_View->selectOpenLineEnds(), 1);
    QCOMPARE(m_View->m_Selection, QList<VeItem *>{gap});
    // Within the line just the near node is marked, so the user sees which end is open. The far
    // end must stay unmarked.
    QVERIFY(gap->path().nodeFlags(0) & VePainterPath::NodeSelected);
    QVERIFY(!(gap->path().nodeFlags(1) & VePainterPath::NodeSelected));
}

QTEST_MAIN(TestConnectors)
#include "tst_connectors.moc"
