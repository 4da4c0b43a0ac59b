#include "app/VeSettingsVariables.h"
#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QPainterPath>
#include <QtTest>

#include <memory>

// The edit view's snapping: each phase, their fixed order, the catch radius and the reach,
// the skip rules and the rounding when nothing is caught.
class TestSnapping : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundsToViewPixelsWhenOff_data();
    void roundsToViewPixelsWhenOff();
    void ctrlInvertsTheSwitch();
    void onlyGridLandsOnGridNodes();

    void phases_data();
    void phases();
    void radiusIsExclusive();
    void intersectionBeatsNearerPathPoint();
    void segmentsBeyondTheRadiusCatchNothing();

    void selectToolSkipsTheSelection();
    void nodeToolSkipsSelectedNodes();

    void guideLines_data();
    void guideLines();
    void guideLineThroughGridRow();

    void centresOfGroups();
    void itemsSnapThroughTheView();

private:
    VeItemPolygon *addPath(const QVector<QPointF> &points, bool closed = false);
    VeGuideLine *addGuideLine(const QPointF &pos, double angle);
    void setTargets(int bits, bool enabled = true);

    std::unique_ptr<VeDocument> m_Doc;
    std::unique_ptr<VeViewEdit> m_View;
    VePage *m_Page = nullptr;
};

void TestSnapping::init()
{
    m_Doc.reset(new VeDocument(nullptr));
    m_Page = m_Doc->at(0);
    m_View.reset(new VeViewEdit(nullptr));
    m_View->resize(800, 600);
    m_View->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_View.get()));
    m_View->setPage(m_Page);
    // At 100 % one view pixel is one scene unit.
    m_View->setDPI(Ve::DPI_100);
    QCOMPARE(m_View->scale(), 1.0);
    m_Page->m_Props.grid.gridOrigin = QPointF(0, 0);
    m_Page->m_Props.grid.gridInterval = QSizeF(40, 40);
}

void TestSnapping::cleanup()
{
    m_View->setPage(nullptr);
    m_View.reset();
    m_Doc.reset();
}

VeItemPolygon *TestSnapping::addPath(const QVector<QPointF> &points, bool closed)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    if (closed)
        path.closeSubpath();
    auto *item = new VeItemPolygon(path, closed);
    m_Page->scene()->addItem(item);
    item->setLayer(0);
    item->setLayerZValue(m_Page->scene()->items().size());
    return item;
}

VeGuideLine *TestSnapping::addGuideLine(const QPointF &pos, double angle)
{
    VeGuideLine *line = m_Page->guideLines()->add(0);
    line->setAngle(angle);
    line->setPosition(pos);
    return line;
}

void TestSnapping::setTargets(int bits, bool enabled)
{
    m_Page->m_Props.snap.snapEnabled = enabled;
    m_Page->m_Props.snap.snapPoints = bits;
}

void TestSnapping::roundsToViewPixelsWhenOff_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("100 %") << Ve::DPI_100 << QPointF(10.3, 20.6) << QPointF(10, 21);
    QTest::newRow("100 %, halves up") << Ve::DPI_100 << QPointF(-3.5, 2.5) << QPointF(-3, 3);
    QTest::newRow("200 %") << 2 * Ve::DPI_100 << QPointF(10.3, 20.6) << QPointF(10.5, 20.5);
    QTest::newRow("50 %") << Ve::DPI_100 / 2 << QPointF(10.3, 20.6) << QPointF(10, 20);
}

void TestSnapping::roundsToViewPixelsWhenOff()
{
    QFETCH(double, dpi);
    QFETCH(QPointF, point);
    QFETCH(QPointF, expected);
    m_View->setDPI(dpi);
    // Every target on, snapping off: nothing is caught, not even the node under the point.
    addPath({QPointF(10, 20), QPointF(100, 20)});
    setTargets(255, false);
    const QPointF snapped = m_View->snapPoint(point);
    QVERIFY2(qAbs(snapped.x() - expected.x()) < 1e-9 && qAbs(snapped.y() - expected.y()) < 1e-9,
             qPrintable(QStringLiteral("%1, %2").arg(snapped.x()).arg(snapped.y())));
}

void TestSnapping::ctrlInvertsTheSwitch()
{
    setTargets(Ve::SnapGrid, false);
    m_View->m_Flags |= Ve::FlagCtrl;
    QCOMPARE(m_View->snapPoint(QPointF(55, 61)), QPointF(40, 80));
    // On in the page and Ctrl held: off.
    setTargets(Ve::SnapGrid, true);
    QCOMPARE(m_View->snapPoint(QPointF(55.2, 61)), QPointF(55, 61));
    m_View->m_Flags &= ~Ve::FlagCtrl;
    QCOMPARE(m_View->snapPoint(QPointF(55.2, 61)), QPointF(40, 80));
}

void TestSnapping::onlyGridLandsOnGridNodes()
{
    setTargets(Ve::SnapGrid);
    // However far the next node is.
    QCOMPARE(m_View->snapPoint(QPointF(19, 21)), QPointF(0, 40));
    QCOMPARE(m_View->snapPoint(-61.0, 139.0), QPointF(-80, 120));
    // Without a page the point stays as it is.
    m_View->setPage(nullptr);
    QCOMPARE(m_View->snapPoint(QPointF(19.3, 21)), QPointF(19.3, 21));
}

void TestSnapping::phases_data()
{
    QTest::addColumn<int>("targets");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("expected");
    // An open path (100,100)-(200,100), a square (300,100)-(340,140) and a small one
    // (400,100)-(410,110).
    QTest::newRow("node 7 px beats path point 1 px") << int(Ve::SnapNodes | Ve::SnapPath) << QPointF(107, 101)
                                                    << QPointF(100, 100);
    QTest::newRow("path") << int(Ve::SnapPath) << QPointF(107, 101) << QPointF(107, 100);
    QTest::newRow("node 6 px beats centre 1 px") << int(Ve::SnapNodes | Ve::SnapCenters) << QPointF(404, 106)
                                                << QPointF(400, 110);
    QTest::newRow("centre") << int(Ve::SnapCenters) << QPointF(323, 118) << QPointF(320, 120);
    QTest::newRow("box corner") << int(Ve::SnapBoundingNodes) << QPointF(303, 97) << QPointF(300, 100);
    QTest::newRow("box edge") << int(Ve::SnapBoundingEdges) << QPointF(320, 104) << QPointF(320, 100);
    QTest::newRow("box corner beats edge") << int(Ve::SnapBoundingNodes | Ve::SnapBoundingEdges)
                                           << QPointF(306, 101) << QPointF(300, 100);
    QTest::newRow("path beats grid") << int(Ve::SnapPath | Ve::SnapGrid) << QPointF(150, 103) << QPointF(150, 100);
    QTest::newRow("nothing near: grid") << int(Ve::SnapNodes | Ve::SnapPath | Ve::SnapGrid) << QPointF(150, 112)
                                        << QPointF(160, 120);
}

void TestSnapping::phases()
{
    QFETCH(int, targets);
    QFETCH(QPointF, point);
    QFETCH(QPointF, expected);
    addPath({QPointF(100, 100), QPointF(200, 100)});
    addPath({QPointF(300, 100), QPointF(340, 100), QPointF(340, 140), QPointF(300, 140)}, true);
    addPath({QPointF(400, 100), QPointF(410, 100), QPointF(410, 110), QPointF(400, 110)}, true);
    setTargets(targets);
    QCOMPARE(m_View->snapPoint(point), expected);
}

void TestSnapping::radiusIsExclusive()
{
    addPath({QPointF(100, 100), QPointF(100, 200)});
    setTargets(Ve::SnapNodes | Ve::SnapGrid);
    // Exactly 8 px: not caught, the grid answers.
    QCOMPARE(m_View->snapPoint(QPointF(92, 100)), QPointF(80, 120));
    QCOMPARE(m_View->snapPoint(QPointF(92.01, 100)), QPointF(100, 100));
    // At 200 % the radius is 4 scene units.
    m_View->setDPI(2 * Ve::DPI_100);
    QCOMPARE(m_View->snapPoint(QPointF(96, 100)), QPointF(80, 120));
    QCOMPARE(m_View->snapPoint(QPointF(96.5, 100)), QPointF(100, 100));
}

void TestSnapping::intersectionBeatsNearerPathPoint()
{
    addPath({QPointF(0, 100), QPointF(200, 100)});
    addPath({QPointF(100, 0), QPointF(100, 200)});
    // The crossing is 5 px away, the horizontal path 1 px.
    const QPointF p(100 + std::sqrt(24.0), 101);
    setTargets(Ve::SnapIntersections | Ve::SnapPath);
    QCOMPARE(m_View->snapPoint(p), QPointF(100, 100));
    setTargets(Ve::SnapIntersections | Ve::SnapGrid);
    QCOMPARE(m_View->snapPoint(p), QPointF(100, 100));
    setTargets(Ve::SnapPath);
    QCOMPARE(m_View->snapPoint(p), QPointF(p.x(), 100));
    // Near a path, far from the crossing and without the path target: the grid still answers.
    setTargets(Ve::SnapIntersections | Ve::SnapGrid);
    QCOMPARE(m_View->snapPoint(QPointF(150, 101)), QPointF(160, 120));
}

void TestSnapping::segmentsBeyondTheRadiusCatchNothing()
{
    // Two segments 8.5 px away cross 8.5 px away: they are collected (reach 9) but neither
    // they nor their crossing lie within the radius.
    addPath({QPointF(0, 100), QPointF(200, 100)});
    addPath({QPointF(100, 0), QPointF(100, 200)});
    setTargets(Ve::SnapIntersections | Ve::SnapPath | Ve::SnapGrid);
    QCOMPARE(m_View->snapPoint(QPointF(108.5, 80)), QPointF(120, 80));
    QCOMPARE(m_View->snapPoint(QPointF(107.5, 80)), QPointF(100, 80));
}

void TestSnapping::selectToolSkipsTheSelection()
{
    VeItemPolygon *item = addPath({QPointF(100, 100), QPointF(200, 100), QPointF(200, 200)});
    setTargets(Ve::SnapNodes | Ve::SnapPath | Ve::SnapCenters | Ve::SnapBoundingNodes | Ve::SnapGrid);
    QCOMPARE(m_View->snapPoint(QPointF(103, 103)), QPointF(100, 100));
    item->setSelected(true);
    QCOMPARE(m_View->m_Selection.size(), 1);
    // The selected item catches nothing in the select tool, in no phase.
    QCOMPARE(m_View->snapPoint(QPointF(103, 103)), QPointF(120, 120));
    QCOMPARE(m_View->snapPoint(QPointF(197, 148)), QPointF(200, 160));
}

void TestSnapping::nodeToolSkipsSelectedNodes()
{
    VeItemPolygon *item = addPath({QPointF(100, 100), QPointF(104, 100), QPointF(104, 200)});
    setTargets(Ve::SnapNodes | Ve::SnapGrid);
    m_View->m_ToolState = Ve::ToolNode;
    QCOMPARE(m_View->snapPoint(QPointF(101, 101)), QPointF(100, 100));
    // The selected node of a selected item (the one a node drag moves) never catches the
    // point; the other nodes of the same item still do.
    item->setSelected(true);
    m_View->setView();
    item->selNodes(m_View->mapFromScene(QRectF(98, 98, 4, 4)).boundingRect());
    m_View->clearView();
    QVERIFY(item->isNodeSelected(0));
    m_View->m_NodeItem = item;
    m_View->m_MoveNodeIdx = 0;
    QCOMPARE(m_View->snapPoint(QPointF(101, 101)), QPointF(104, 100));
    // The select tool skips the whole selected item.
    m_View->m_ToolState = Ve::ToolSelect;
    QCOMPARE(m_View->snapPoint(QPointF(101, 101)), QPointF(120, 120));
}

void TestSnapping::guideLines_data()
{
    QTest::addColumn<int>("targets");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("expected");
    // A vertical line through x 300 and a horizontal one through y 300.
    QTest::newRow("vertical") << int(Ve::SnapGuideLines) << true << false << QPointF(305, 333) << QPointF(300, 333);
    QTest::newRow("horizontal") << int(Ve::SnapGuideLines) << true << false << QPointF(333, 294)
                                << QPointF(333, 300);
    QTest::newRow("crossing") << int(Ve::SnapGuideLines) << true << false << QPointF(304, 306) << QPointF(300, 300);
    QTest::newRow("hidden") << int(Ve::SnapGuideLines | Ve::SnapGrid) << false << false << QPointF(305, 333)
                            << QPointF(320, 320);
    QTest::newRow("dragged never catches itself") << int(Ve::SnapGuideLines | Ve::SnapGrid) << true << true
                                                  << QPointF(305, 333) << QPointF(320, 320);
    QTest::newRow("too far") << int(Ve::SnapGuideLines | Ve::SnapGrid) << true << false << QPointF(309, 333)
                             << QPointF(320, 320);
}

void TestSnapping::guideLines()
{
    QFETCH(int, targets);
    QFETCH(bool, visible);
    QFETCH(bool, dragged);
    QFETCH(QPointF, point);
    QFETCH(QPointF, expected);
    VeGuideLine *vertical = addGuideLine(QPointF(300, 300), 0);
    addGuideLine(QPointF(300, 300), 90);
    QVERIFY(vertical->isVertical());
    m_Page->guideLines()->m_Visible = visible;
    if (dragged)
        m_View->m_GuideLine = vertical;
    setTargets(targets);
    QCOMPARE(m_View->snapPoint(point), expected);
}

void TestSnapping::guideLineThroughGridRow()
{
    addGuideLine(QPointF(300, 0), 0);
    setTargets(Ve::SnapGuideLines | Ve::SnapGrid);
    // The grid row through the nearest node (320, 320) crosses the line 5.4 px away.
    QCOMPARE(m_View->snapPoint(QPointF(305, 318)), QPointF(300, 320));
    // Far from any row crossing: the nearest point of the line.
    QCOMPARE(m_View->snapPoint(QPointF(305, 301)), QPointF(300, 301));
    // A turned line: the crossing with the grid column is taken as well.
    VeGuideLine *turned = m_Page->guideLines()->at(0);
    turned->setAngle(45);
    turned->setPosition(QPointF(0, 0));
    const QPointF onColumn = m_View->snapPoint(QPointF(-38, -43));
    QVERIFY2(qAbs(onColumn.x() + 40) < 1e-6 && qAbs(onColumn.y() + 40) < 1e-6,
             qPrintable(QStringLiteral("%1, %2").arg(onColumn.x()).arg(onColumn.y())));
}

void TestSnapping::centresOfGroups()
{
    VeItemPolygon *left = addPath({QPointF(100, 100), QPointF(110, 100), QPointF(110, 110), QPointF(100, 110)}, true);
    VeItemPolygon *right = addPath({QPointF(190, 100), QPointF(200, 100), QPointF(200, 110), QPointF(190, 110)}, true);
    auto *group = new VeItemGroup(0);
    m_Page->scene()->addItem(group);
    group->setLayer(0);
    m_View->setView();
    group->addToGroup(QList<VeItem *>{left, right});
    m_View->clearView();
    // Grouping selects the new group.
    group->setSelected(false);
    setTargets(Ve::SnapCenters | Ve::SnapGrid);
    // A closed group counts as one item: its centre, not its members'.
    QCOMPARE(m_View->snapPoint(QPointF(152, 103)), QPointF(150, 105));
    QCOMPARE(m_View->snapPoint(QPointF(106, 104)), QPointF(120, 120));
    // In the open group its members count.
    m_View->m_CurGroup = group;
    QCOMPARE(m_View->snapPoint(QPointF(106, 104)), QPointF(105, 105));
    QCOMPARE(m_View->snapCurGroupItem(left), static_cast<QGraphicsItem *>(left));
    m_View->m_CurGroup = nullptr;
    QCOMPARE(m_View->snapCurGroupItem(left), static_cast<QGraphicsItem *>(group));
    // A selected group hides its members from the outer phases.
    group->setSelected(true);
    QVERIFY(m_View->snapIsItemSelected(left));
    QCOMPARE(m_View->snapPoint(QPointF(152, 103)), QPointF(160, 120));
}

void TestSnapping::itemsSnapThroughTheView()
{
    // The item helpers snap through the current edit view; without one points stay put.
    VeItemPolygon *item = addPath({QPointF(0, 0), QPointF(10, 0)});
    item->setPos(5, 5);
    setTargets(Ve::SnapGrid);
    QCOMPARE(item->snapPoint(QPointF(33, 38)), QPointF(33, 38));
    m_View->setView();
    // Item (33, 38) is scene (38, 43), whose grid node (40, 40) is item (35, 35).
    QCOMPARE(item->snapPoint(QPointF(33, 38)), QPointF(35, 35));
    m_View->clearView();
}

QTEST_MAIN(TestSnapping)
#include "tst_snapping.moc"
