#include "app/VeSettingsVariables.h"
#include "core/VeGeometry.h"
#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPixmap.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"
#include "model/commands/VeSnapPropertiesCommand.h"
#include "views/VeViewEdit.h"

#include "EditViewFixture.h"
#include "MessageBoxResponder.h"

#include <QRubberBand>
#include <QSignalSpy>
#include <QtTest>

#include <memory>


// The edit view's mouse press per tool with its macros, the rubber band start, the
// selection rules, the guide-line grab, the reference node, and the tool switch with its
// rules for read-only documents, selections, pens and brushes.
class TestViewPress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pressBookkeeping_data();
    void pressBookkeeping();
    void transformMarkOpensOneMacro_data();
    void transformMarkOpensOneMacro();
    void originMarkOpensNoMacro();
    void moveSelectionMacro();

    void leftPressSelection_data();
    void leftPressSelection();
    void rightPressSelection_data();
    void rightPressSelection();
    void rubberBandStart();
    void readOnlyPress();

    void guideLineGrab();
    void nodeToolPress();
    void rectangleToolPress();
    void rectangleToolResizesTheLastOne();
    void textToolOnEmptySpace();
    void freehandPressIsNotSnapped();
    void linePressFixesTheMovingNode();
    void lockedLayerRefusesDrawing();
    void picturePressEndsAtOnce();
    void textsGoIntoWriting();
    void zoomToolRightPress();
    void updateRefNodeIdx();

    void toolStateInReadOnlyDocument();
    void toolSwitchAndSelection_data();
    void toolSwitchAndSelection();
    void penAndBrushOfNewItems_data();
    void penAndBrushOfNewItems();
    void styleTabFollowsTheTool();
    void emitToolStateOnlyOnChange();
    void editItemOnlyForTexts();
    void transformStateRepaintsOnChange();
    void cursorIsSetOnlyWhenItChanges();

private:
    ModelFixtures::TestItem *addItem(const QPointF &pos, const QSizeF &size = QSizeF(20, 20));
    void press(const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void pressView(const QPointF &viewPos, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The title of the macro the view has open: a command is pushed into it and it is closed.
    QString closeMacro();

    std::unique_ptr<EditViewFixture> m_Fixture;
    VeDocument *m_Doc = nullptr;
    VeViewEdit *m_View = nullptr;
    VePage *m_Page = nullptr;
};

void TestViewPress::initTestCase()
{
    qRegisterMetaType<Ve::GeometryState>();
    qRegisterMetaType<Ve::ToolState>();
    qRegisterMetaType<Ve::StyleState>();
}

void TestViewPress::init()
{
    Ve::transformStates = 25;
    m_Fixture.reset(new EditViewFixture(EditViewFixture::AsShown));
    QVERIFY(m_Fixture->exposed());
    m_Doc = m_Fixture->m_Doc.get();
    m_View = m_Fixture->m_View.get();
    m_Page = m_Fixture->m_Page;
    m_Page->m_Props.snap.snapEnabled = false;
}

void TestViewPress::cleanup()
{
    m_Doc = nullptr;
    m_View = nullptr;
    m_Page = nullptr;
    m_Fixture.reset();
}

ModelFixtures::TestItem *TestViewPress::addItem(const QPointF &pos, const QSizeF &size)
{
    ModelFixtures::TestItem *item = m_Fixture->addItem(QRectF(pos, size));
    item->setLayer(0);
    return item;
}

void TestViewPress::pressView(const QPointF &viewPos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    m_Fixture->send(QEvent::MouseButtonPress, viewPos, button, button, modifiers);
}

void TestViewPress::press(const QPointF &scenePos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    pressView(m_Fixture->at(scenePos), button, modifiers);
}

QString TestViewPress::closeMacro()
{
    if (m_View->m_MacroDepth != 1)
        return QStringLiteral("depth %1").arg(m_View->m_MacroDepth);
    m_View->pushCommand(m_Page->snapCommand(), false);
    m_View->endMacro();
    return m_Doc->undoText();
}

void TestViewPress::pressBookkeeping_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("pick, fractions") << int(Ve::ToolPipette) << QPointF(10.5, 20.49) << QPoint(11, 20);
    QTest::newRow("paste, halves up") << int(Ve::ToolPaste) << QPointF(-3.5, 7.5) << QPoint(-3, 8);
    QTest::newRow("duplicate") << int(Ve::ToolDuplicate) << QPointF(99.49, -0.5) << QPoint(99, 0);
}

void TestViewPress::pressBookkeeping()
{
    QFETCH(int, tool);
    QFETCH(QPointF, position);
    QFETCH(QPoint, expected);
    ModelFixtures::TestItem *item = addItem(QPointF(100, 100));
    item->setSelected(true);
    m_View->m_ToolState = tool;
    m_View->m_MoveStart = QPointF(5, 5);
    m_View->m_Flags |= Ve::FlagMoved | Ve::FlagAutoScrolled;
    // A gesture whose release never came.
    m_View->beginMacro(QStringLiteral("verloren"), false);
    QSignalSpy size(m_View, &VeViewEdit::selectionSizeChanged);
    pressView(position, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(m_View->m_PressPos, expected);
    QCOMPARE(m_View->m_MousePos, expected);
    QCOMPARE(m_View->m_MoveStart, QPointF(0, 0));
    QVERIFY(m_View->m_MouseDown);
    QVERIFY(!m_View->m_DragStarted);
    QCOMPARE(m_View->m_MacroDepth, 0);
    QVERIFY(m_View->testFlag(Ve::FlagShift));
    QVERIFY(!m_View->testFlag(Ve::FlagCtrl));
    QVERIFY(!m_View->testFlag(Ve::FlagMoved) && !m_View->testFlag(Ve::FlagAutoScrolled));
    QCOMPARE(size.count(), 1);
    QCOMPARE(size.first().at(0).toBool(), false);
    // Nothing else: the selection stays, nothing is drawn.
    QCOMPARE(m_View->m_Selection, QList<VeItem *>{item});
    QVERIFY(!m_View->m_CurItem);
    QVERIFY(!m_View->m_RubberBand->isVisible());
}

void TestViewPress::transformMarkOpensOneMacro_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("geometry");
    QTest::newRow("scale corner") << int(Ve::MarkScaleTopLeft) << "Elemente skalieren" << int(Ve::GeometryPosSize);
    QTest::newRow("scale edge") << int(Ve::MarkScaleLeft) << "Elemente skalieren" << int(Ve::GeometryPosSize);
    QTest::newRow("shear top") << int(Ve::MarkShearTop) << "Elemente scheren" << int(Ve::GeometryTransform);
    QTest::newRow("shear left") << int(Ve::MarkShearLeft) << "Elemente scheren" << int(Ve::GeometryTransform);
    QTest::newRow("rotate") << int(Ve::MarkRotate) << "Elemente rotieren" << int(Ve::GeometryAngle);
}

void TestViewPress::transformMarkOpensOneMacro()
{
    QFETCH(int, mark);
    QFETCH(QString, title);
    QFETCH(int, geometry);
    QList<ModelFixtures::TestItem *> items{addItem(QPointF(100, 100)), addItem(QPointF(150, 100)),
                                           addItem(QPointF(200, 150))};
    for (ModelFixtures::TestItem *item : items)
        item->setSelected(true);
    QCOMPARE(m_View->m_Selection.size(), 3);
    QSignalSpy geometryChanged(m_View, &VeViewEdit::geometryChanged);
    // The move handler keeps the mark under the pointer; the press trusts it.
    m_View->m_TransformMark = mark;
    // A press left over from a lost release: still exactly one macro afterwards.
    press(QPointF(95, 95));
    press(QPointF(95, 95));
    QCOMPARE(m_View->m_MacroDepth, 1);
    QVERIFY(m_View->m_DragStarted);
    QVERIFY(m_View->testFlag(Ve::FlagDragging));
    QCOMPARE(m_View->m_StartRect, QRectF(100, 100, 120, 70));
    QCOMPARE(m_View->m_StartPolygon, m_View->selTransRect());
    QCOMPARE(m_View->m_DragPolygon, m_View->m_StartPolygon);
    for (ModelFixtures::TestItem *item : items)
        QVERIFY(item->itemSave());
    // The state is asked for only when it changes.
    if (geometry == Ve::GeometryPosSize) {
        QCOMPARE(geometryChanged.count(), 0);
    } else {
        QCOMPARE(geometryChanged.count(), 2);
        QCOMPARE(geometryChanged.last().at(0).value<Ve::GeometryState>(), Ve::GeometryState(geometry));
    }
    QCOMPARE(closeMacro(), title);
}

void TestViewPress::originMarkOpensNoMacro()
{
    ModelFixtures::TestItem *item = addItem(QPointF(100, 100));
    item->setSelected(true);
    QSignalSpy geometryChanged(m_View, &VeViewEdit::geometryChanged);
    m_View->m_TransformMark = Ve::MarkOrigin;
    press(m_View->m_Origin);
    QCOMPARE(m_View->m_MacroDepth, 0);
    QVERIFY(m_View->m_DragStarted);
    QCOMPARE(m_View->m_MoveStart, m_View->m_Origin);
    QVERIFY(item->itemSave());
    QCOMPARE(geometryChanged.count(), 1);
    QCOMPARE(geometryChanged.first().at(0).value<Ve::GeometryState>(), Ve::GeometryOrigin);
}

void TestViewPress::moveSelectionMacro()
{
    ModelFixtures::TestItem *a = addItem(QPointF(100, 100));
    ModelFixtures::TestItem *b = addItem(QPointF(200, 100));
    a->setSelected(true);
    b->setSelected(true);
    press(QPointF(210, 110));
    QVERIFY(m_View->m_DragStarted);
    QCOMPARE(m_View->m_PressItem, static_cast<VeItem *>(b));
    // The pressed item of a multi-selection gives the reference point.
    QCOMPARE(m_View->m_MoveStart, b->sceneOrigin());
    QVERIFY(a->itemSave() && b->itemSave());
    QCOMPARE(m_View->m_Flags & (Ve::FlagBandItems | Ve::FlagDragging), int(Ve::FlagDragging));
    QCOMPARE(closeMacro(), QStringLiteral("Elemente verschieben"));
}

void TestViewPress::leftPressSelection_data()
{
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("expected");
    QTest::newRow("replaces") << false << 1;
    QTest::newRow("Ctrl adds") << true << 2;
}

void TestViewPress::leftPressSelection()
{
    QFETCH(bool, ctrl);
    QFETCH(int, expected);
    ModelFixtures::TestItem *a = addItem(QPointF(100, 100));
    ModelFixtures::TestItem *b = addItem(QPointF(200, 100));
    a->setSelected(true);
    press(QPointF(210, 110), Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(m_View->m_Selection.size(), expected);
    QVERIFY(m_View->m_Selection.contains(b));
    QCOMPARE(a->isSelected(), ctrl);
    QCOMPARE(closeMacro(), QStringLiteral("Elemente verschieben"));
}

void TestViewPress::rightPressSelection_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<int>("expected");
    // Items at (100,100), (200,100) selected, (300,100) not.
    QTest::newRow("on the multi-selection: kept") << QPointF(110, 110) << 2;
    QTest::newRow("on another item: it alone") << QPointF(310, 110) << 1;
    QTest::newRow("on empty space: cleared") << QPointF(500, 400) << 0;
}

void TestViewPress::rightPressSelection()
{
    QFETCH(QPointF, position);
    QFETCH(int, expected);
    ModelFixtures::TestItem *a = addItem(QPointF(100, 100));
    ModelFixtures::TestItem *b = addItem(QPointF(200, 100));
    ModelFixtures::TestItem *c = addItem(QPointF(300, 100));
    a->setSelected(true);
    b->setSelected(true);
    press(position, Qt::RightButton);
    QCOMPARE(m_View->m_Selection.size(), expected);
    if (expected == 1)
        QCOMPARE(m_View->m_Selection.first(), static_cast<VeItem *>(c));
    QCOMPARE(m_View->m_MacroDepth, 0);
    QVERIFY(!m_View->m_DragStarted);
}

void TestViewPress::rubberBandStart()
{
    ModelFixtures::TestItem *a = addItem(QPointF(100, 100));
    ModelFixtures::TestItem *b = addItem(QPointF(200, 100));
    a->setSelected(true);
    press(QPointF(500, 400));
    QVERIFY(m_View->m_RubberBand->isVisible());
    QVERIFY(m_View->m_RubberBand->geometry().isEmpty());
    QCOMPARE(m_View->m_RubberBand->geometry().topLeft(), m_View->m_PressPos);
    // The band decides on the moves: the selection is intact at the press.
    QCOMPARE(m_View->m_Selection, QList<VeItem *>{a});
    QCOMPARE(m_View->m_Flags & (Ve::FlagBandItems | Ve::FlagDragging), int(Ve::FlagBandItems | Ve::FlagDragging));
    QCOMPARE(m_View->m_BandItems, (QList<VeItem *>{a, b}));
    QVERIFY(m_View->m_OldSelection.isEmpty());
    QCOMPARE(m_View->m_MacroDepth, 0);

    // With Ctrl the selection at the press is kept for the band to add to.
    press(QPointF(500, 400), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(m_View->m_OldSelection, QSet<VeItem *>{a});
    QCOMPARE(m_View->m_OldShapeRect, m_View->m_SelShapeRect);
    QCOMPARE(m_View->m_OldBoundRect, m_View->m_SelBoundRect);

    // In an open group the band runs over its members only.
    ModelFixtures::TestItem *c = addItem(QPointF(300, 100));
    auto *group = new VeItemGroup(0);
    m_Page->scene()->addItem(group);
    group->setLayer(0);
    m_View->setView();
    group->addToGroup(QList<VeItem *>{b, c});
    m_View->clearView();
    m_View->clearSelection(true);
    m_View->m_CurGroup = group;
    press(QPointF(500, 400));
    QCOMPARE(QSet<VeItem *>(m_View->m_BandItems.cbegin(), m_View->m_BandItems.cend()), (QSet<VeItem *>{b, c}));
    m_View->m_CurGroup = nullptr;
}

void TestViewPress::readOnlyPress()
{
    ModelFixtures::TestItem *a = addItem(QPointF(100, 100));
    m_View->m_Editable = false;
    press(QPointF(110, 110));
    QCOMPARE(m_View->m_PressItem, static_cast<VeItem *>(a));
    QCOMPARE(m_View->m_MacroDepth, 0);
    QVERIFY(!m_View->m_DragStarted);
    QVERIFY(!m_View->m_RubberBand->isVisible());
    QVERIFY(!a->isSelected());
    for (int tool : {int(Ve::ToolNode), int(Ve::ToolRect), int(Ve::ToolFreehand), int(Ve::ToolText)}) {
        m_View->m_ToolState = tool;
        press(QPointF(400, 300));
        QVERIFY(!m_View->m_CurItem);
        QCOMPARE(m_Page->scene()->items().size(), 1);
    }
}

void TestViewPress::guideLineGrab()
{
    m_Page->m_Props.snap.snapEnabled = true;
    m_Page->m_Props.snap.snapPoints = Ve::SnapGrid;
    m_Page->m_Props.grid.gridOrigin = QPointF(0, 0);
    m_Page->m_Props.grid.gridInterval = QSizeF(40, 40);
    VeGuideLine *line = m_Page->guideLines()->add(0);
    line->setAngle(0);
    line->setPosition(QPointF(203, 0));
    ModelFixtures::TestItem *a = addItem(QPointF(100, 100));
    a->setSelected(true);

    m_View->m_HoverGuideLine = line;
    press(QPointF(203, 150));
    QCOMPARE(m_View->m_GuideLine, line);
    QVERIFY(m_View->m_GuideLineCommand);
    QCOMPARE(line->position(), QPointF(200, 160));
    QCOMPARE(m_View->m_GuideLinePos, QPointF(200, 160));
    QVERIFY(m_View->m_Selection.isEmpty());
    QVERIFY(!m_View->m_RubberBand->isVisible());

    // A fixed line is selected by the press but never moved.
    line->setFixed(true);
    line->setPosition(QPointF(203, 0));
    press(QPointF(203, 150));
    QCOMPARE(m_View->m_GuideLine, line);
    QVERIFY(!m_View->m_GuideLineCommand);
    QCOMPARE(line->position(), QPointF(203, 0));

    // The right button only selects it for the context menu.
    line->setFixed(false);
    press(QPointF(203, 150), Qt::RightButton);
    QCOMPARE(m_View->m_GuideLine, line);
    QCOMPARE(line->position(), QPointF(203, 0));
}

void TestViewPress::nodeToolPress()
{
    VeItemRoundRect *rect = m_Fixture->addRect(QRectF(100, 100, 100, 80), 0.0, false);
    rect->setSelected(true);
    m_View->m_ToolState = Ve::ToolNode;
    QSignalSpy geometryChanged(m_View, &VeViewEdit::geometryChanged);
    // The bottom-right handle sits diagonally outside its corner.
    press(QPointF(206, 186));
    QCOMPARE(m_View->m_MacroDepth, 1);
    QVERIFY(m_View->testFlag(Ve::FlagNodeDrag));
    QCOMPARE(m_View->m_NodeItem, static_cast<VeItem *>(rect));
    QCOMPARE(m_View->m_SelNodeIdx, 4);
    QCOMPARE(m_View->m_RefNodeItem, static_cast<VeItem *>(rect));
    QCOMPARE(m_View->m_RefNodeIdx, 0);
    QCOMPARE(geometryChanged.count(), 1);
    QCOMPARE(geometryChanged.first().at(0).value<Ve::GeometryState>(), Ve::GeometryNodes);

    // Empty space: the macro closes again at once and a node band starts.
    press(QPointF(500, 400));
    QCOMPARE(m_View->m_MacroDepth, 0);
    QVERIFY(!m_View->testFlag(Ve::FlagNodeDrag));
    QVERIFY(m_View->testFlag(Ve::FlagBandNodes));
    QVERIFY(m_View->m_RubberBand->isVisible());
    QCOMPARE(m_View->m_Selection, QList<VeItem *>{rect});
    QCOMPARE(m_View->m_SelNodeIdx, -1);
    QCOMPARE(m_View->m_HitNodeIdx, -1);
}

void TestViewPress::rectangleToolPress()
{
    m_Page->m_Props.snap.snapEnabled = true;
    m_Page->m_Props.snap.snapPoints = Ve::SnapGrid;
    m_Page->m_Props.grid.gridOrigin = QPointF(0, 0);
    m_Page->m_Props.grid.gridInterval = QSizeF(40, 40);
    m_View->setToolState(Ve::ToolRect);
    QSignalSpy undoRedo(m_View, &VeViewEdit::undoRedoChanged);
    press(QPointF(43, 38));
    VeItem *item = m_View->m_CurItem;
    QVERIFY(item);
    QCOMPARE(item->type(), int(VeItem::TypeRect));
    QVERIFY(item->scene() == m_Page->scene());
    QCOMPARE(item->scenePos(), QPointF(40, 40));
    QCOMPARE(m_View->m_NodeItem, item);
    QCOMPARE(m_View->m_SelNodeIdx, 4);
    QVERIFY(undoRedo.count() >= 1);
    QCOMPARE(m_View->m_MacroDepth, 0);
    // Finished without a drag it is empty and goes without a trace.
    m_View->clearCurItem();
    QVERIFY(m_Page->scene()->items().isEmpty());
    QVERIFY(!m_Doc->canUndo());

    m_View->setToolState(Ve::ToolEllipse);
    press(QPointF(43, 38));
    QVERIFY(m_View->m_CurItem);
    QCOMPARE(m_View->m_CurItem->type(), int(VeItem::TypeEllipse));
    m_View->clearCurItem();
}

void TestViewPress::rectangleToolResizesTheLastOne()
{
    VeItemRoundRect *rect = m_Fixture->addRect(QRectF(100, 100, 100, 80), 0.0, false);
    m_View->setToolState(Ve::ToolRect);
    rect->setSelected(true);
    QCOMPARE(m_View->m_Selection, QList<VeItem *>{rect});
    press(QPointF(206, 186));
    QCOMPARE(m_View->m_NodeItem, static_cast<VeItem *>(rect));
    QVERIFY(!m_View->m_CurItem);
    QCOMPARE(m_Page->scene()->items().size(), 1);
}

void TestViewPress::textToolOnEmptySpace()
{
    ModelFixtures::TestItem *a = addItem(QPointF(100, 100));
    m_View->setToolState(Ve::ToolText);
    a->setSelected(true);
    m_View->m_Flags |= Ve::FlagTextEditor;
    press(QPointF(500, 400));
    QVERIFY(m_View->m_Selection.isEmpty());
    QVERIFY(!m_View->m_CurItem);
    QVERIFY(!m_View->testFlag(Ve::FlagTextEditor));
    QCOMPARE(m_Page->scene()->items().size(), 1);
}

void TestViewPress::freehandPressIsNotSnapped()
{
    m_Page->m_Props.snap.snapEnabled = true;
    m_Page->m_Props.snap.snapPoints = Ve::SnapGrid;
    m_Page->m_Props.grid.gridInterval = QSizeF(40, 40);
    m_View->setToolState(Ve::ToolFreehand);
    press(QPointF(101, 103));
    VeItem *item = m_View->m_CurItem;
    QVERIFY(item);
    QCOMPARE(item->type(), int(VeItem::TypePolygon));
    QCOMPARE(item->scenePos(), QPointF(101, 103));
    QVERIFY(m_View->m_WaitCursor);
    // A stroke without a move is no line: it goes, and the wait cursor with it.
    m_View->clearCurItem();
    QVERIFY(!m_View->m_WaitCursor);
    QVERIFY(m_Page->scene()->items().isEmpty());
}

void TestViewPress::linePressFixesTheMovingNode()
{
    m_View->setToolState(Ve::ToolLine);
    // Nothing is drawn yet: the release makes the path.
    press(QPointF(100, 100));
    QVERIFY(!m_View->m_CurItem);
    QVERIFY(m_Page->scene()->items().isEmpty());

    auto *line = new VeItemPolygon(0);
    m_View->setView();
    m_View->setCurItem(line);
    line->newInit(QPointF(100, 100));
    line->newMoveNode(QPointF(150, 100));
    m_View->clearView();
    const int nodes = line->nodeCount();
    press(QPointF(150, 100));
    QCOMPARE(m_View->m_CurItem, static_cast<VeItem *>(line));
    QCOMPARE(line->nodeCount(), nodes + 1);
    m_View->clearCurItem();
}

void TestViewPress::lockedLayerRefusesDrawing()
{
    m_Page->layers()->current()->setLocked(true);
    m_View->setToolState(Ve::ToolRect);
    MessageBoxResponder boxes;
    press(QPointF(100, 100));
    QVERIFY(!m_View->m_CurItem);
    QVERIFY(m_Page->scene()->items().isEmpty());
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes().first().title, QStringLiteral("Fehler"));
    // The right button draws nothing and asks nothing.
    press(QPointF(100, 100), Qt::RightButton);
    QCOMPARE(boxes.boxes().size(), 1);
}

void TestViewPress::picturePressEndsAtOnce()
{
    int asked = 0;
    VeItemPixmap::setOpenFileDialog([&asked](QWidget *, const QString &, const QString &, const QString &) {
        ++asked;
        return QString();
    });
    m_View->setToolState(Ve::ToolPicture);
    QSignalSpy toolChanged(m_View, &VeViewEdit::toolChanged);
    press(QPointF(100, 100));
    VeItemPixmap::setOpenFileDialog(nullptr);
    QCOMPARE(asked, 1);
    // Without a file the picture is nothing: it goes without a trace.
    QVERIFY(!m_View->m_CurItem);
    QVERIFY(m_Page->scene()->items().isEmpty());
    QVERIFY(!m_Doc->canUndo());
    // The window is asked to go back to the select tool.
    QCOMPARE(toolChanged.count(), 1);
    QCOMPARE(toolChanged.first().at(0).value<Ve::ToolState>(), Ve::ToolSelect);
}

void TestViewPress::textsGoIntoWriting()
{
    auto *text = new VeItemText(QStringLiteral("Pumpe"), nullptr);
    m_Page->scene()->addItem(text);
    text->setPos(100, 100);
    text->setLayer(0);
    text->setLayerZValue(1);
    text->initPage();
    text->setSelected(true);
    // A selected text goes straight into writing with either text tool.
    m_View->setToolState(Ve::ToolEditText);
    QCOMPARE(m_View->m_CurItem, static_cast<VeItem *>(text));
    m_View->setToolState(Ve::ToolText);
    QCOMPARE(m_View->m_CurItem, static_cast<VeItem *>(text));
    // From the select tool the text tool starts with an empty selection.
    m_View->setToolState(Ve::ToolSelect);
    QVERIFY(!m_View->m_CurItem);
    text->setSelected(true);
    m_View->setToolState(Ve::ToolText);
    QVERIFY(!m_View->m_CurItem);
    QVERIFY(m_View->m_Selection.isEmpty());

    // In the text-editing tool a press on a text writes into it.
    m_View->setToolState(Ve::ToolEditText);
    const QPointF inside = text->sceneBoundingRect().center();
    press(inside);
    QCOMPARE(m_View->m_CurItem, static_cast<VeItem *>(text));
    QVERIFY(m_View->testFlag(Ve::FlagTextEditor));
    QCOMPARE(m_View->m_SelNodeIdx, -1);
    QCOMPARE(m_View->m_MacroDepth, 0);
    m_View->clearCurItem();
}

void TestViewPress::zoomToolRightPress()
{
    m_View->zoomDpi(2 * Ve::DPI_100);
    QCOMPARE(m_View->dpi(), 2 * Ve::DPI_100);
    m_View->setToolState(Ve::ToolZoom);
    pressView(QPointF(300, 300), Qt::RightButton);
    QCOMPARE(m_View->dpi(), Ve::DPI_100);
    pressView(QPointF(300, 300), Qt::RightButton, Qt::ShiftModifier);
    QCOMPARE(m_View->dpi(), 2 * Ve::DPI_100);
    // The left button starts the band the release zooms to.
    pressView(QPointF(300, 300));
    QVERIFY(m_View->m_RubberBand->isVisible());
    QCOMPARE(m_View->dpi(), 2 * Ve::DPI_100);
}

void TestViewPress::updateRefNodeIdx()
{
    VeItemRoundRect *rect = m_Fixture->addRect(QRectF(100, 100, 100, 80), 0.0, false);
    rect->setSelected(true);
    m_View->m_ToolState = Ve::ToolNode;
    const auto selectNode = [this, rect](int index) {
        const QPoint v = m_View->mapFromScene(rect->nodePos(index));
        m_View->setView();
        rect->selNodes(QRect(v - QPoint(8, 8), v + QPoint(8, 8)));
        m_View->clearView();
    };
    m_View->m_Flags |= Ve::FlagCtrl;
    selectNode(4);
    QVERIFY(rect->isNodeSelected(4) && !rect->isNodeSelected(2));
    m_View->m_NodeItem = rect;
    m_View->m_SelNodeIdx = 4;
    m_View->updateRefNodeIdx();
    QCOMPARE(m_View->m_RefNodeItem, static_cast<VeItem *>(rect));
    QCOMPARE(m_View->m_RefNodeIdx, rect->refNodeIndex(4));
    // One other selected corner is the reference.
    selectNode(2);
    m_View->updateRefNodeIdx();
    QCOMPARE(m_View->m_RefNodeIdx, 2);
    // Two make it undefined.
    selectNode(0);
    m_View->updateRefNodeIdx();
    QVERIFY(!m_View->m_RefNodeItem);
    QCOMPARE(m_View->m_RefNodeIdx, -1);
    // Without a current node there is none.
    m_View->m_SelNodeIdx = -1;
    m_View->updateRefNodeIdx();
    QVERIFY(!m_View->m_RefNodeItem);
}

void TestViewPress::toolStateInReadOnlyDocument()
{
    // A document whose file is named but not held open can only be looked at.
    ModelFixtures::TestItem *a = addItem(QPointF(100, 100));
    a->setSelected(true);
    m_Doc->m_FileName = QStringLiteral("gesperrt.vln");
    m_View->updateEditable();
    QVERIFY(!m_View->m_Editable);
    QVERIFY(!m_View->hasSelection());
    QSignalSpy toolChanged(m_View, &VeViewEdit::toolChanged);
    m_View->setToolState(Ve::ToolRect);
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolSelect));
    m_View->setToolState(Ve::ToolZoom);
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolZoom));
    m_View->setToolState(Ve::ToolNode);
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolSelect));
    // The caller knows the tool: no request back.
    QCOMPARE(toolChanged.count(), 0);

    // Editable again: the selection left from before is dropped.
    m_Doc->m_FileName.clear();
    m_View->updateEditable();
    QVERIFY(m_View->m_Editable);
    QVERIFY(m_View->m_Selection.isEmpty());
    QVERIFY(!a->isSelected());
    m_View->setToolState(Ve::ToolRect);
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolRect));
}

void TestViewPress::toolSwitchAndSelection_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("kept");
    QTest::newRow("edit text to rectangle") << int(Ve::ToolEditText) << int(Ve::ToolRect) << true;
    QTest::newRow("select to rectangle") << int(Ve::ToolSelect) << int(Ve::ToolRect) << false;
    QTest::newRow("nodes to line") << int(Ve::ToolNode) << int(Ve::ToolLine) << false;
    QTest::newRow("paste to ellipse") << int(Ve::ToolPaste) << int(Ve::ToolEllipse) << true;
    QTest::newRow("paste to picture") << int(Ve::ToolPaste) << int(Ve::ToolPicture) << false;
    QTest::newRow("paste to pick") << int(Ve::ToolPaste) << int(Ve::ToolPipette) << false;
    QTest::newRow("select to nodes") << int(Ve::ToolSelect) << int(Ve::ToolNode) << true;
    QTest::newRow("select to zoom") << int(Ve::ToolSelect) << int(Ve::ToolZoom) << true;
}

void TestViewPress::toolSwitchAndSelection()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, kept);
    ModelFixtures::TestItem *a = addItem(QPointF(100, 100));
    m_View->setToolState(Ve::ToolState(from));
    a->setSelected(true);
    QCOMPARE(m_View->m_Selection.size(), 1);
    const int sequence = VeCommand::sm_CmdId;
    m_View->setToolState(Ve::ToolState(to));
    QCOMPARE(m_View->m_ToolState, to);
    QCOMPARE(m_View->m_Selection.isEmpty(), !kept);
    QCOMPARE(a->isSelected(), kept);
    // A tool switch starts a new merge sequence.
    QVERIFY(VeCommand::sm_CmdId > sequence);
}

void TestViewPress::penAndBrushOfNewItems_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("brush");
    QTest::addColumn<int>("pen");
    QTest::addColumn<int>("penChanges");
    QTest::newRow("ellipse, filled: pen stays off") << int(Ve::ToolEllipse) << int(VeBrush::ColorBrush)
                                                    << int(VePen::NoLine) << 0;
    QTest::newRow("ellipse, nothing: pen on") << int(Ve::ToolEllipse) << int(VeBrush::NoBrush)
                                              << int(VePen::SolidLine) << 1;
    QTest::newRow("rectangle, nothing: pen on") << int(Ve::ToolRect) << int(VeBrush::NoBrush)
                                                << int(VePen::SolidLine) << 1;
    QTest::newRow("line, filled: pen on") << int(Ve::ToolLine) << int(VeBrush::ColorBrush) << int(VePen::SolidLine)
                                          << 1;
    QTest::newRow("freehand: pen on") << int(Ve::ToolFreehand) << int(VeBrush::NoBrush) << int(VePen::SolidLine)
                                      << 1;
    QTest::newRow("text: pen untouched") << int(Ve::ToolText) << int(VeBrush::NoBrush) << int(VePen::NoLine) << 0;
}

void TestViewPress::penAndBrushOfNewItems()
{
    QFETCH(int, tool);
    QFETCH(int, brush);
    QFETCH(int, pen);
    QFETCH(int, penChanges);
    m_View->curPen().setStyle(VePen::NoLine);
    m_View->curBrush().setStyle(VeBrush::BrushStyle(brush));
    QSignalSpy penChanged(m_View, &VeViewEdit::penChanged);
    m_View->setToolState(Ve::ToolState(tool));
    QCOMPARE(int(m_View->curPen().style()), pen);
    QCOMPARE(penChanged.count(), penChanges);
}

void TestViewPress::styleTabFollowsTheTool()
{
    QSignalSpy styleChanged(m_View, &VeViewEdit::styleChanged);
    // The user chose the font tab: the line tools and the shapes ask for the pen tab.
    m_View->setStyleState(Ve::StyleFont, true);
    m_View->setToolState(Ve::ToolRect);
    QCOMPARE(styleChanged.count(), 1);
    QCOMPARE(styleChanged.first().at(0).value<Ve::StyleState>(), Ve::StylePen);
    // The brush tab stays for shapes, not for lines.
    m_View->setStyleState(Ve::StyleBrush, true);
    m_View->setToolState(Ve::ToolEllipse);
    QCOMPARE(styleChanged.count(), 1);
    m_View->setToolState(Ve::ToolCurve);
    QCOMPARE(styleChanged.count(), 2);
    // The text tool switches off a fixed text box.
    m_View->curFont().setFixedSize(1);
    QSignalSpy fontChanged(m_View, &VeViewEdit::fontChanged);
    m_View->setToolState(Ve::ToolText);
    QCOMPARE(int(m_View->curFont().fixedSize()), 0);
    QCOMPARE(fontChanged.count(), 1);
}

void TestViewPress::emitToolStateOnlyOnChange()
{
    QSignalSpy toolChanged(m_View, &VeViewEdit::toolChanged);
    m_View->emitToolState(Ve::ToolSelect);
    QCOMPARE(toolChanged.count(), 0);
    m_View->emitToolState(Ve::ToolZoom);
    QCOMPARE(toolChanged.count(), 1);
    QCOMPARE(toolChanged.first().at(0).value<Ve::ToolState>(), Ve::ToolZoom);
    // The view never switches by itself: the window answers.
    QCOMPARE(m_View->m_ToolState, int(Ve::ToolSelect));
}

void TestViewPress::editItemOnlyForTexts()
{
    ModelFixtures::TestItem *a = addItem(QPointF(100, 100));
    a->setSelected(true);
    m_View->setEditItem(a);
    QVERIFY(!m_View->m_CurItem);
    m_View->setEditItem(nullptr);
    QVERIFY(!m_View->m_CurItem);
    // A rectangle does not go into writing with the text tool either.
    m_View->setToolState(Ve::ToolEditText);
    QVERIFY(!m_View->m_CurItem);
}

void TestViewPress::transformStateRepaintsOnChange()
{
    m_View->setTransformState(Ve::TransformShear, true);
    QCOMPARE(Ve::transformStates, 25 | 4);
    m_View->setTransformState(Ve::TransformShear, true);
    QCOMPARE(Ve::transformStates, 25 | 4);
    m_View->setTransformState(Ve::TransformState(Ve::TransformShear | Ve::TransformScale), false);
    QCOMPARE(Ve::transformStates, 24);
}

void TestViewPress::cursorIsSetOnlyWhenItChanges()
{
    QWidget *viewport = m_View->viewport();
    m_View->setCursor(m_View->m_CursorCreateRect);
    QCOMPARE(m_View->m_Cursor, &m_View->m_CursorCreateRect);
    QCOMPARE(viewport->cursor().shape(), Qt::BitmapCursor);
    // The same cursor again is not applied again.
    viewport->setCursor(Qt::WaitCursor);
    m_View->setCursor(m_View->m_CursorCreateRect);
    QCOMPARE(viewport->cursor().shape(), Qt::WaitCursor);
    // updateCursor forgets it and chooses again by a move at the pointer, applied whatever it is.
    m_View->updateCursor();
    QVERIFY(m_View->m_Cursor);
    QCOMPARE(viewport->cursor().shape(), Qt::BitmapCursor);
    viewport->setCursor(Qt::WaitCursor);
    m_View->m_Cursor = nullptr;
    m_View->setCursor(m_View->m_CursorCreateRect);
    QCOMPARE(viewport->cursor().shape(), Qt::BitmapCursor);
    // A press forgets it too.
    m_View->m_ToolState = Ve::ToolPipette;
    pressView(QPointF(10, 10));
    QVERIFY(!m_View->m_Cursor);
    m_View->m_ToolState = Ve::ToolNode;
    m_View->setDefaultCursor();
    QCOMPARE(m_View->m_Cursor, &m_View->m_CursorNoNode);
    m_View->m_ToolState = Ve::ToolSelect;
    m_View->setDefaultCursor();
    QCOMPARE(m_View->m_Cursor, &m_View->m_CursorArrow);
}

QTEST_MAIN(TestViewPress)
#include "tst_viewpress.moc"
