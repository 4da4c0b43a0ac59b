/*
 * Checks how a page sorts a point into header, footer, frame, page body or outside. The data
 * function lists frame type, point, exact flag and expected area; the test sets that frame type on
 * a fresh document's first page and asks for the hit. A new document per row keeps one row's frame
 * type out of the next.
 */
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QtTest>

#include <memory>

// Which area of the sheet a point hits, with and without the margins around the frame.
class TestPageAreas : public QObject
{
    Q_OBJECT

private slots:
    void hitTest_data();
    void hitTest();
};

void TestPageAreas::hitTest_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<int>("area");
    // A4 landscape, frame 30 units from every paper edge.
    QTest::newRow("outside the frame line") << 1 << QPointF(29, 400) << true << int(Ve::AreaFrame);
    QTest::newRow("margin above the frame") << 1 << QPointF(400, 10) << false << int(Ve::AreaHeader);
    QTest::newRow("margin above, exact") << 1 << QPointF(400, 10) << true << int(Ve::AreaPage);
    QTest::newRow("margin below the frame") << 1 << QPointF(400, 830) << false << int(Ve::AreaFooter);
    QTest::newRow("margin below, exact") << 1 << QPointF(400, 830) << true << int(Ve::AreaPage);
    QTest::newRow("inside") << 1 << QPointF(600, 400) << false << int(Ve::AreaPage);
    QTest::newRow("beside the paper") << 1 << QPointF(1300, 400) << false << int(Ve::AreaOutside);
    // The line lies at 30, so 31.5 is 1.5 units past it: that still hits the frame normally but
    // counts as page with the exact flag.
    QTest::newRow("just inside the frame line") << 1 << QPointF(31.5, 400) << false << int(Ve::AreaFrame);
    QTest::newRow("just inside, exact") << 1 << QPointF(31.5, 400) << true << int(Ve::AreaPage);
    // Frame type 2 has a band with width, so 35, five units inside the border, hits the frame even
    // when exact.
    QTest::newRow("zone band") << 2 << QPointF(35, 400) << true << int(Ve::AreaFrame);
    QTest::newRow("left margin") << 1 << QPointF(10, 400) << false << int(Ve::AreaPage);
}

void TestPageAreas::hitTest()
{
    QFETCH(int, frame);
    QFETCH(QPointF, point);
    QFETCH(bool, exact);
    QFETCH(int, area);
    std::unique_ptr<VeDocument> document(new VeDocument(nullptr));
    VePage *page = document->at(0);
    // The points are absolute, so they only make sense for this sheet: 830 lies below the frame
    // because 840 - 30 = 810, and 1300 is past the right edge at 1188.
    QCOMPARE(page->m_Props.paperWidth, 1188.0);
    QCOMPARE(page->m_Props.paperHeight, 840.0);
    page->m_Props.frame.type = frame;
    QCOMPARE(int(page->hitTest(point, exact)), area);
}

QTEST_MAIN(TestPageAreas)
#include "tst_pageareas.moc"
