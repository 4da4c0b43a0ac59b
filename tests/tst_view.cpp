/*
 * Checks the view classes by driving them directly and reading their members, from DPI rounding
 * and snapping to zoom history, timers and the geometry of the selection marks. init() resets the
 * global settings and makes a new document for each case, and cleanup() detaches the page before
 * view and document go. Cases that need a window and a page call showView(), while the others
 * build a bare view of their own on the stack. Mouse, wheel and timer input is either sent as
 * events or replaced by setting the member it would change. Zoom is compared in whole percent of
 * Ve::DPI_100.
 */
#include "app/VeApplication.h"
#include "app/VeSettingsVariables.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "model/commands/VeCommand.h"
#include "views/VeView.h"
#include "views/VeViewEdit.h"

#include "ModelFixtures.h"
#include "TestEnvironment.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using ModelFixtures::TestItem;

// The view base, the edit view's construction, zoom, timers, scroll bars and handle geometry.
class TestView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row as well, so no row sees the zoom
    // history or items of the one before.
    void init();
    void cleanup();

    void setDpiRounds_data();
    void setDpiRounds();
    void setDpiIgnoresZeroAndUnchanged();
    void freshView();
    void initFollowsSettings();
    void pendingGuideLineCommandDeleted();
    void commandWithoutPageDeleted();
    void nestedCurrentViews();
    void hiddenViewClick();
    void snapWithoutHintingIsIdentity();
    void snapWithHinting_data();
    void snapWithHinting();
    void pickItems();
    void pageZoomTravelsWithPage();

    void zoomSteps_data();
    void zoomSteps();
    void zoomStepsAtTheLimits();
    void zoom1_1AtHundredDoesNothing();
    void zoomRectOfNothingKeepsZoom();
    void wheelZoom_data();
    void wheelZoom();
    void wheelFastPaint();
    void zoomHistory();
    void zoomModeSurvivesResize();

    void modificationPoll();
    void autoScrollTick_data();
    void autoScrollTick();
    void scrollBars();
    void queuedSignals();

    void scaleMarkAngles_data();
    void scaleMarkAngles();
    void shearMarkAngles_data();
    void shearMarkAngles();
    void markPolygons();
    void markLayoutOfUprightRect();
    void repaintMargins();
    void rotateDragNormalises_data();
    void rotateDragNormalises();

private:
    VeViewEdit *showView(int width = 800, int height = 600);
    // Whole percent hides floating-point noise in m_Dpi: 1.1 times DPI_100 reads as 110.
    int percent() const { return qRound(m_View->m_Dpi / Ve::DPI_100 * 100.0); }

    // Declared before the view and so destroyed after it, which keeps the page alive as long as
    // the view may refer to it.
    std::unique_ptr<VeDocument> m_Doc;
    std::unique_ptr<VeViewEdit> m_View;
};

void TestView::init()
{
    // These are globals that initFollowsSettings() and repaintMargins() change, so each case
    // starts from known values.
    Ve::transformStates = 25;
    Ve::outlineMode = false;
    Ve::hintingMode = false;
    // A new document already has a first page; the cases use at(0) without adding one.
    m_Doc.reset(new VeDocument(nullptr));
}

void TestView::cleanup()
{
    // Detaching comes first, so the view lets go of the page while both exist. Cases with a view
    // of their own leave m_View null.
    if (m_View)
        m_View->setPage(nullptr);
    m_View.reset();
    m_Doc.reset();
}

VeViewEdit *TestView::showView(int width, int height)
{
    // Replaces and destroys a view from an earlier call. The returned pointer stays owned by
    // m_View.
    m_View.reset(new VeViewEdit(nullptr));
    m_View->resize(width, height);
    m_View->show();
    // Not being exposed only gives a warning; the case goes on, and its own checks decide.
    if (!QTest::qWaitForWindowExposed(m_View.get()))
        qWarning("view not exposed");
    // The page comes last because a page never zoomed is fitted to the view, and that needs the
    // final window size.
    m_View->setPage(m_Doc->at(0));
    return m_View.get();
}

void TestView::setDpiRounds_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("expected");
    // The value is rounded to whole percent of DPI_100, so 150 dpi is stored as exactly 148 %.
    QTest::newRow("148 %") << 150.0 << 148 * Ve::DPI_100 / 100;
    QTest::newRow("rounds down") << 100.4 * Ve::DPI_100 / 100 << Ve::DPI_100;
    // Values outside the range are clamped to its ends and not refused. Zero is the exception, see
    // setDpiIgnoresZeroAndUnchanged().
    QTest::newRow("below the minimum") << 1.0 << Ve::DPI_MIN;
    QTest::newRow("above the maximum") << 100000.0 << Ve::DPI_MAX;
}

void TestView::setDpiRounds()
{
    QFETCH(double, dpi);
    QFETCH(double, expected);
    VeView view(nullptr);
    view.setDPI(dpi);
    QVERIFY(qAbs(view.m_Dpi - expected) < 1e-9);
    // The scale has to follow the rounded value and not the one passed in: 148 % gives 1.48.
    QVERIFY(qAbs(view.m_Scale - expected / Ve::DPI_100) < 1e-12);
}

void TestView::setDpiIgnoresZeroAndUnchanged()
{
    VeViewEdit view(nullptr);
    QSignalSpy scale(&view, &VeViewEdit::scaleChanged);
    view.setDPI(150.0);
    const QTransform first = view.transform();
    // Zero leaves the stored 148 % alone but still sends the signal. With the first call and the
    // unchanged one below, that makes the three signals counted at the end.
    view.setDPI(0.0);
    QCOMPARE(view.m_Dpi, 148 * Ve::DPI_100 / 100);
    view.setDPI(view.m_Dpi);
    QCOMPARE(view.transform(), first);
    // The rulers repaint on every call, changed or not.
    QCOMPARE(scale.count(), 3);
}

void TestView::freshView()
{
    VeViewEdit view(nullptr);
    QSignalSpy changed(&view, &VeViewEdit::changed);
    // DPI and scale stay zero until the first setDPI(), so code that divides by the scale must not
    // run on a view this new.
    QCOMPARE(view.m_Dpi, 0.0);
    QCOMPARE(view.m_Scale, 0.0);
    QVERIFY(view.m_Selection.isEmpty());
    QCOMPARE(view.m_ToolState, int(Ve::ToolSelect));
    QCOMPARE(view.m_StyleState, int(Ve::StylePen));
    // The infinite point marks an origin that has not been set, as (0, 0) would be a valid place.
    QCOMPARE(view.m_Origin, QPointF(Ve::ITEM_SIZE_INF, Ve::ITEM_SIZE_INF));
    QCOMPARE(view.m_RotateRadius, 30.0);
    QVERIFY(view.m_PollTimer != 0);
    QVERIFY(!view.m_CursorArrow.pixmap().isNull());
    QCOMPARE(view.m_CursorRotate.hotSpot(), QPoint(15, 15));
    QCOMPARE(view.m_CursorFontSet.hotSpot(), QPoint(1, 30));
    QVERIFY(view.curHasPen() && view.curHasBrush() && view.curHasFont());
    QVERIFY(!view.hasPage());
    QCOMPARE(view.unit(), Ve::UnitMM);
    QCOMPARE(view.pixelFactor(), 1.0);
    // The poll timer already runs, yet a view without a page must not report a change.
    QTest::qWait(600);
    QCOMPARE(changed.count(), 0);
}

void TestView::initFollowsSettings()
{
    Ve::outlineMode = true;
    Ve::hintingMode = false;
    VeViewEdit view(nullptr);
    QVERIFY(view.testFlag(Ve::FlagOutline));
    QVERIFY(!view.testFlag(Ve::FlagHinting));
    Ve::outlineMode = false;
    Ve::hintingMode = true;
    // A second init() has to clear flags as well as set them, which is why both settings are
    // swapped before it.
    view.init();
    QVERIFY(!view.testFlag(Ve::FlagOutline));
    QVERIFY(view.testFlag(Ve::FlagHinting));
}

namespace {

// Counts destructor calls, so a case can tell who freed a command and whether it was freed twice.
// The count is static, and each case sets it to zero first.
struct CountedCommand : VeCommand {
    CountedCommand()
        : VeCommand(nullptr)
    {
    }
    ~CountedCommand() override { ++sm_Deleted; }
    static int sm_Deleted;
};

int CountedCommand::sm_Deleted = 0;

} // namespace

void TestView::pendingGuideLineCommandDeleted()
{
    CountedCommand::sm_Deleted = 0;
    // On the heap so that the view can be destroyed before the count is read. The destructor must
    // free a guide line command that was never pushed.
    auto *view = new VeViewEdit(nullptr);
    view->m_GuideLineCommand = new CountedCommand;
    delete view;
    QCOMPARE(CountedCommand::sm_Deleted, 1);
}

void TestView::commandWithoutPageDeleted()
{
    // A view that shows no page has nowhere to push: a loose command is freed, one a macro
    // owns is left to the macro.
    CountedCommand::sm_Deleted = 0;
    VeViewEdit view(nullptr);
    view.pushCommand(new CountedCommand, false);
    QCOMPARE(CountedCommand::sm_Deleted, 1);

    auto *macro = new CountedCommand;
    // A command built while this is set becomes a child of the macro. It is reset straight after,
    // so that later commands stand alone.
    VeCommand::sm_UndoParent = macro;
    auto *child = new CountedCommand;
    VeCommand::sm_UndoParent = nullptr;
    view.pushCommand(child, false);
    // Still one: freeing the child here would make the macro free it a second time.
    QCOMPARE(CountedCommand::sm_Deleted, 1);
    delete macro;
    // The loose command, the macro and the child it owns, each freed once.
    QCOMPARE(CountedCommand::sm_Deleted, 3);
}

void TestView::nestedCurrentViews()
{
    VeViewEdit outer(nullptr);
    VeViewEdit inner(nullptr);
    VeView plain(nullptr);
    // Each setView() remembers the view that was current, and clearView() brings it back. The
    // calls nest like a stack, so they have to be undone in reverse order.
    outer.setView();
    inner.setView();
    QCOMPARE(VeItem::sm_ViewEdit, &inner);
    plain.setView();
    QCOMPARE(VeItem::sm_View, &plain);
    // A plain view leaves the edit view current.
    QCOMPARE(VeItem::sm_ViewEdit, &inner);
    plain.clearView();
    QCOMPARE(VeItem::sm_View, &inner);
    inner.clearView();
    QCOMPARE(VeItem::sm_View, &outer);
    QCOMPARE(VeItem::sm_ViewEdit, &outer);
    outer.clearView();
    QCOMPARE(VeItem::sm_View, nullptr);
    QCOMPARE(VeItem::sm_ViewEdit, nullptr);
}

void TestView::hiddenViewClick()
{
    VeView view(nullptr);
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setViewVisible(false);
    QSignalSpy click(&view, &VeView::hiddenViewMouseClick);
    // A release without a press before it is no click and must not send the signal.
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(click.count(), 0);
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(click.count(), 1);
    // The placeholder is painted over the whole view.
    const QImage image = view.grab().toImage();
    // The middle shows the button colour and the left edge a dark grey border.
    QCOMPARE(image.pixelColor(100, 50), view.palette().color(QPalette::Button));
    QCOMPARE(image.pixelColor(0, 50), QColor(Qt::darkGray));
}

void TestView::snapWithoutHintingIsIdentity()
{
    VeView view(nullptr);
    view.setDPI(123.0);
    const QPointF p(10.123456789, -3.987654321);
    // Without hinting the point comes back as it went in, even when centring is asked for.
    QCOMPARE(view.snapToPixel(p, true), p);
    view.setHinting(true);
    view.setDPI(150.0);
    const QPointF snapped = view.snapToPixel(p, false);
    // A whole-pixel position in the view.
    const QPointF d = view.m_Matrix.map(snapped);
    QVERIFY(qAbs(d.x() - qRound(d.x())) < 1e-9);
}

void TestView::snapWithHinting_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<QPointF>("snapped");
    // The nearest pixel is found first, then the point is set 0.4 to the side it came from. 10.3
    // is nearest to 10 and lies after it, giving 10.4; 10.7 is nearest to 11 and lies before it,
    // giving 10.6.
    QTest::newRow("centred, after the pixel") << QPointF(10.3, 20.2) << true << QPointF(10.4, 20.4);
    QTest::newRow("centred, before the pixel") << QPointF(10.7, 20.6) << true << QPointF(10.6, 20.6);
    // Halves round upward, also below zero: -3.5 lies on pixel -3's lower side.
    QTest::newRow("centred, negative half") << QPointF(-3.5, 0.0) << true << QPointF(-3.4, 0.4);
    // Without centring the point goes down to the pixel's lower boundary: 10.7 becomes 10, and
    // -3.5 becomes -4 and not -3.
    QTest::newRow("boundary, after") << QPointF(10.3, 20.2) << false << QPointF(10.0, 20.0);
    QTest::newRow("boundary, before") << QPointF(10.7, -3.5) << false << QPointF(10.0, -4.0);
}

void TestView::snapWithHinting()
{
    QFETCH(QPointF, point);
    QFETCH(bool, centre);
    QFETCH(QPointF, snapped);
    VeView view(nullptr);
    view.setHinting(true);
    // At 100 % one unit is one pixel, so the expected values can be read as pixels.
    view.setDPI(Ve::DPI_100);
    const QPointF result = view.snapToPixel(point, centre);
    QVERIFY2(qAbs(result.x() - snapped.x()) < 1e-9 && qAbs(result.y() - snapped.y()) < 1e-9,
             qPrintable(QStringLiteral("%1, %2").arg(result.x()).arg(result.y())));
}

void TestView::pickItems()
{
    showView();
    // A fixed zoom, so the distances in pixels below do not depend on how the page fits the
    // window.
    m_View->zoomDpi(Ve::DPI_100);
    VePage *page = m_Doc->at(0);
    const QPoint empty = m_View->mapFromScene(QPointF(400, 400));
    QCOMPARE(m_View->itemAt(empty, false), nullptr);
    auto *lower = new TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 100, 100));
    auto *upper = new TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 50, 50));
    // The scene takes ownership of the items, so none is deleted here.
    page->scene()->addItem(lower);
    page->scene()->addItem(upper);
    lower->setZValue(1);
    upper->setZValue(2);
    // Inside both: the topmost wins.
    QCOMPARE(m_View->itemAt(m_View->mapFromScene(QPointF(40, 25)), false), upper);
    // Two pixels beside the upper item the narrowed square holds only the lower one.
    QPoint beside = m_View->mapFromScene(QPointF(50, 25));
    // mapFromScene() rounds to whole pixels, so the pointer is moved right until it is surely past
    // the item's edge at 50. The check below makes sure it did not go too far.
    while (m_View->mapToScene(beside).x() < 51.0)
        beside.rx() += 1;
    QVERIFY(m_View->mapToScene(beside).x() < 53.0);
    QCOMPARE(m_View->itemAt(beside, false), lower);
    // A member answers for its selectable parent.
    auto *member = new TestItem(VeItem::TypeRect, 0, QRectF(0, 0, 10, 10));
    member->setParentItem(lower);
    // Relative to the parent: the member covers 70 to 80 both ways, so (75, 75) hits it and misses
    // the upper item, which ends at 50.
    member->setPos(70, 70);
    member->setFlag(QGraphicsItem::ItemIsSelectable, false);
    member->setZValue(5);
    const QPoint onMember = m_View->mapFromScene(QPointF(75, 75));
    QCOMPARE(m_View->itemAt(onMember, false), member);
    // With true as second argument the search climbs from the hit item to an ancestor that can be
    // selected.
    QCOMPARE(m_View->itemAt(onMember, true), lower);
    // Disabled items are passed over, so a point inside both now finds nothing.
    lower->setEnabled(false);
    upper->setEnabled(false);
    QCOMPARE(m_View->itemAt(m_View->mapFromScene(QPointF(40, 25)), false), nullptr);
}

void TestView::pageZoomTravelsWithPage()
{
    showView();
    VePage *first = m_Doc->at(0);
    VePage *second = qobject_cast<VePage *>(m_Doc->add(0));
    // Never zoomed: the page is shown whole.
    const double fit = qMin(m_View->widthDpi(), m_View->heightDpi());
    QCOMPARE(percent(), qRound(fit / Ve::DPI_100 * 100));
    // Well above the fitted zoom, so both scroll bars have room for the positions set next.
    m_View->zoomDpi(300.0);
    m_View->horizontalScrollBar()->setValue(120);
    m_View->verticalScrollBar()->setValue(80);
    const double dpi = m_View->m_Dpi;
    m_View->setPage(second);
    QCOMPARE(m_Doc->current(), second);
    m_View->setPage(first);
    // Zoom and scroll positions come back with the first page although the view showed another
    // page in between.
    QCOMPARE(m_View->m_Dpi, dpi);
    QCOMPARE(m_View->horizontalScrollBar()->value(), 120);
    QCOMPARE(m_View->verticalScrollBar()->value(), 80);
}

void TestView::zoomSteps_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The step grows with the zoom: 10 below 200 %, 20 from 200 %, 50 at 500 % and 100 at 1000 %.
    // From 195 the step is still 10, so 205 is reached without stopping at 200.
    QTest::newRow("plus 100") << true << 100 << 110;
    QTest::newRow("plus 195") << true << 195 << 205;
    QTest::newRow("plus 200") << true << 200 << 220;
    QTest::newRow("plus 500") << true << 500 << 550;
    QTest::newRow("plus 1000") << true << 1000 << 1100;
    // Going down, a boundary uses the step of the range below it: 200 goes to 190 and not to 180.
    // This way 220 returns to 200, undoing the step up.
    QTest::newRow("minus 200") << false << 200 << 190;
    QTest::newRow("minus 220") << false << 220 << 200;
    QTest::newRow("minus 550") << false << 550 << 500;
    QTest::newRow("minus 1100") << false << 1100 << 1000;
}

void TestView::zoomSteps()
{
    QFETCH(bool, plus);
    QFETCH(int, from);
    QFETCH(int, to);
    showView();
    m_View->zoomDpi(from * Ve::DPI_100 / 100);
    QCOMPARE(percent(), from);
    QSignalSpy zoom(m_View.get(), &VeViewEdit::zoomChanged);
    if (plus)
        m_View->zoomPlus();
    else
        m_View->zoomMinus();
    QCOMPARE(percent(), to);
    QCOMPARE(zoom.count(), 1);
    // A step ends any fitted mode, so a later resize keeps the zoom just chosen.
    QCOMPARE(m_Doc->at(0)->m_Props.zoomState, int(Ve::ZoomFixed));
}

void TestView::zoomStepsAtTheLimits()
{
    showView();
    VePage *page = m_Doc->at(0);
    m_View->zoomDpi(Ve::DPI_MAX);
    QSignalSpy zoom(m_View.get(), &VeViewEdit::zoomChanged);
    QVERIFY(!page->hasNextZoom());
    m_View->zoomPlus();
    QCOMPARE(percent(), 5000);
    // The signal comes even though the zoom could not grow.
    QCOMPARE(zoom.count(), 1);
    // The clamped step is recorded: going back returns to 5000 % as well.
    double dpi = m_View->m_Dpi;
    int h = 0;
    int v = 0;
    QVERIFY(page->prevZoomProps(dpi, h, v));
    QCOMPARE(qRound(dpi / Ve::DPI_100 * 100), 5000);

    m_View->zoomDpi(Ve::DPI_MIN);
    QCOMPARE(percent(), 10);
    zoom.clear();
    m_View->zoomMinus();
    QCOMPARE(percent(), 10);
    // The lower limit behaves the same way, with a signal and no change.
    QCOMPARE(zoom.count(), 1);
}

void TestView::zoom1_1AtHundredDoesNothing()
{
    showView();
    // Leaves the fitted zoom for 100 %. Only the second call meets a view already at 100 %.
    m_View->zoom1_1();
    QCOMPARE(percent(), 100);
    QSignalSpy zoom(m_View.get(), &VeViewEdit::zoomChanged);
    m_View->zoom1_1();
    QCOMPARE(zoom.count(), 0);
}

void TestView::zoomRectOfNothingKeepsZoom()
{
    showView();
    const double dpi = m_View->m_Dpi;
    QSignalSpy zoom(m_View.get(), &VeViewEdit::zoomChanged);
    // An empty page: the rectangle of all items has no size.
    m_View->zoomAll();
    m_View->zoomRect(QRectF(10, 10, 0, 0));
    QCOMPARE(m_View->m_Dpi, dpi);
    QCOMPARE(zoom.count(), 0);
    // A refused zoom must not leave an entry behind, or going back would appear to do nothing.
    QVERIFY(!m_Doc->at(0)->hasPrevZoom());
    m_View->zoomRect(QRectF(0, 0, 400, 300));
    // The tighter direction decides. A viewport of 800 by 570 would give factors 2.0 and 1.9,
    // hence 190 %.
    QCOMPARE(percent(), qRound(qMin(m_View->viewport()->width() / 400.0, m_View->viewport()->height() / 300.0) * 100));
}

void TestView::wheelZoom_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("to");
    QTest::newRow("one notch") << 100 << 120 << true << 110;
    QTest::newRow("back one notch") << 100 << -120 << true << 90;
    // The two rows pin the threshold: 63 is ignored and 64 counts as a full step, though a usual
    // wheel notch is 120.
    QTest::newRow("below the threshold") << 100 << 63 << true << 100;
    QTest::newRow("at the threshold") << 100 << 64 << true << 110;
    // At the limit the wheel records nothing, unlike zoomPlus(), which records the clamped step.
    QTest::newRow("at the maximum") << 5000 << 120 << true << 5000;
    QTest::newRow("without Ctrl") << 100 << 120 << false << 100;
}

void TestView::wheelZoom()
{
    QFETCH(int, from);
    QFETCH(int, delta);
    QFETCH(bool, ctrl);
    QFETCH(int, to);
    showView();
    m_View->zoomDpi(from * Ve::DPI_100 / 100);
    VePage *page = m_Doc->at(0);
    double dpi = 0;
    int h = 0;
    int v = 0;
    // Empties the history left by showing and zooming the page, so that hasPrevZoom() below speaks
    // of the wheel alone.
    while (page->prevZoomProps(dpi, h, v)) {
    }
    const QPoint pos(300, 200);
    const QPointF under = m_View->mapToScene(pos);
    QWheelEvent wheel(QPointF(pos), m_View->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      ctrl ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent to the viewport, where Qt delivers wheel events of a scroll area.
    QApplication::sendEvent(m_View->viewport(), &wheel);
    QCOMPARE(percent(), to);
    if (ctrl && to != from) {
        QVERIFY(page->hasPrevZoom());
        // The point under the pointer stays there.
        const QPointF after = m_View->mapToScene(pos);
        // The scale turns the distance into pixels. Scroll bars move by whole pixels, so a shift
        // of up to 1.5 is allowed.
        QVERIFY(qAbs(after.x() - under.x()) * m_View->m_Scale < 1.5);
        QVERIFY(qAbs(after.y() - under.y()) * m_View->m_Scale < 1.5);
    } else {
        QVERIFY(!page->hasPrevZoom());
    }
}

void TestView::wheelFastPaint()
{
    showView();
    VePage *page = m_Doc->at(0);
    // Fast painting needs many items as well as a small zoom, so the page is filled first.
    for (int i = 0; i < 301; ++i)
        page->scene()->addItem(new TestItem(VeItem::TypeText));
    m_View->zoomDpi(44.0);
    const QPoint pos(300, 200);
    QWheelEvent out(QPointF(pos), m_View->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_View->viewport(), &out);
    // Makes sure the wheel really ended below 50 dpi, since the flag is expected only there.
    QVERIFY(m_View->m_Dpi < 50.0);
    QVERIFY(m_View->testFlag(Ve::FlagFastPaint));
    QVERIFY(m_View->m_FastPaintTimer != 0);
    m_View->zoomDpi(60.0);
    QWheelEvent in(QPointF(pos), m_View->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_View->viewport(), &in);
    // Zooming in above that range ends fast painting at once and stops its timer.
    QVERIFY(!m_View->testFlag(Ve::FlagFastPaint));
    QCOMPARE(m_View->m_FastPaintTimer, 0);
}

void TestView::zoomHistory()
{
    showView();
    QSignalSpy zoom(m_View.get(), &VeViewEdit::zoomChanged);
    // A page just shown has nothing to go back to.
    m_View->zoomPrev();
    QCOMPARE(zoom.count(), 0);
    const int start = percent();
    // The history now holds the start, 200 and 300. Two steps back give 200 and the start, and one
    // step forward gives 200 again.
    m_View->zoomDpi(200 * Ve::DPI_100 / 100);
    m_View->zoomDpi(300 * Ve::DPI_100 / 100);
    m_View->zoomPrev();
    QCOMPARE(percent(), 200);
    m_View->zoomPrev();
    QCOMPARE(percent(), start);
    QCOMPARE(m_Doc->at(0)->m_Props.zoomState, int(Ve::ZoomFixed));
    m_View->zoomNext();
    QCOMPARE(percent(), 200);
    // A new zoom made after going back drops the states ahead, here the 300.
    m_View->zoomDpi(400 * Ve::DPI_100 / 100);
    QVERIFY(!m_Doc->at(0)->hasNextZoom());
    zoom.clear();
    m_View->zoomNext();
    QCOMPARE(zoom.count(), 0);

    // Only the last ten states are kept.
    for (int i = 0; i < 12; ++i)
        m_View->zoomDpi((150 + 10 * i) * Ve::DPI_100 / 100);
    int steps = 0;
    // Each step back must use up one entry, or this loop would not end.
    while (m_Doc->at(0)->hasPrevZoom()) {
        m_View->zoomPrev();
        ++steps;
    }
    QCOMPARE(steps, VePage::ZOOM_HISTORY_MAX);
}

void TestView::zoomModeSurvivesResize()
{
    showView();
    m_View->zoomPageWidth();
    QCOMPARE(m_Doc->at(0)->m_Props.zoomState, int(Ve::ZoomPageWidth));
    m_View->resize(1000, 600);
    QCoreApplication::processEvents();
    // The fitted mode is worked out again for the new width, so the percentage follows the window.
    QCOMPARE(percent(), qRound(m_View->widthDpi() / Ve::DPI_100 * 100));
    // A zoom given as a number replaces the fitted mode, so the next resize must leave 250 %
    // alone.
    m_View->zoomDpi(250 * Ve::DPI_100 / 100);
    m_View->resize(700, 500);
    QCoreApplication::processEvents();
    QCOMPARE(percent(), 250);
}

void TestView::modificationPoll()
{
    showView();
    QSignalSpy changed(m_View.get(), &VeViewEdit::changed);
    m_Doc->at(0)->setModified();
    // The change is reported by the poll timer and not by setModified() itself, hence the wait.
    // Several polls may pass, but one change gives one signal.
    QVERIFY(changed.wait(1000));
    QCOMPARE(changed.count(), 1);
    // While a button is held the report waits for the release.
    m_View->m_MouseDown = true;
    m_Doc->at(0)->setModified();
    QTest::qWait(700);
    QCOMPARE(changed.count(), 1);
    // The change was held back and not lost: the next poll after the release reports it.
    m_View->m_MouseDown = false;
    QVERIFY(changed.wait(1000));
    QCOMPARE(changed.count(), 2);
}

void TestView::autoScrollTick_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    // The last two columns are directions: -1 scrolls up or left, 1 down or right, 0 not at all.
    QTest::newRow("above") << QPoint(100, -20) << 0 << -1;
    QTest::newRow("below") << QPoint(100, 2000) << 0 << 1;
    QTest::newRow("left") << QPoint(-20, 100) << -1 << 0;
    // Beyond a corner only the vertical bar moves.
    QTest::newRow("above and left") << QPoint(-20, -20) << 0 << -1;
    QTest::newRow("inside") << QPoint(100, 100) << 0 << 0;
}

void TestView::autoScrollTick()
{
    QFETCH(QPoint, pointer);
    QFETCH(int, dx);
    QFETCH(int, dy);
    showView();
    m_View->zoomDpi(600.0);
    QScrollBar *h = m_View->horizontalScrollBar();
    QScrollBar *v = m_View->verticalScrollBar();
    // The middle leaves room to scroll either way.
    h->setValue((h->minimum() + h->maximum()) / 2);
    v->setValue((v->minimum() + v->maximum()) / 2);
    const int h0 = h->value();
    const int v0 = v->value();
    QCursor::setPos(m_View->viewport()->mapToGlobal(pointer));
    if (QCursor::pos() != m_View->viewport()->mapToGlobal(pointer))
        QSKIP("the platform does not place the cursor");
    m_View->m_MouseDown = true;
    m_View->m_PressPos = QPoint(50, 50);
    // The interval is far longer than the case, so the timer never fires by itself. It only
    // supplies the id for the event sent by hand.
    m_View->m_ScrollTimer = m_View->startTimer(100000);
    QTimerEvent tick(m_View->m_ScrollTimer);
    QCoreApplication::sendEvent(m_View.get(), &tick);
    // Each tick stops its timer, even with the pointer inside the view.
    QCOMPARE(m_View->m_ScrollTimer, 0);
    QVERIFY(m_View->testFlag(Ve::FlagAutoScrolled));
    QCOMPARE(h->value(), h0 + dx * (h->singleStep() / 2));
    QCOMPARE(v->value(), v0 + dy * (v->singleStep() / 2));
    // The press position moves against the scrolling, so it stays on the same spot of the drawing.
    // A bar moved by +10 turns 50 into 40.
    QCOMPARE(m_View->m_PressPos, QPoint(50 - dx * (h->singleStep() / 2), 50 - dy * (v->singleStep() / 2)));

    // At the end of the bar the ticks stop scrolling.
    v->setValue(dy < 0 ? v->minimum() : v->maximum());
    h->setValue(dx < 0 ? h->minimum() : h->maximum());
    const int hEnd = h->value();
    const int vEnd = v->value();
    m_View->m_ScrollTimer = m_View->startTimer(100000);
    QTimerEvent again(m_View->m_ScrollTimer);
    QCoreApplication::sendEvent(m_View.get(), &again);
    QCOMPARE(h->value(), hEnd);
    QCOMPARE(v->value(), vEnd);
    m_View->m_MouseDown = false;
}

void TestView::scrollBars()
{
    showView();
    QScrollBar *h = m_View->horizontalScrollBar();
    QScrollBar *v = m_View->verticalScrollBar();
    QCOMPARE(h->focusPolicy(), Qt::NoFocus);
    QCOMPARE(v->focusPolicy(), Qt::NoFocus);
    QVERIFY(h->height() >= 20);
    QVERIFY(m_View->cornerWidget());
    m_View->zoomDpi(400.0);
    QSignalSpy scale(m_View.get(), &VeViewEdit::scaleChanged);
    h->setValue(h->value() + 10);
    v->setValue(v->value() + 10);
    // Each bar's move sends the signal once, though the zoom itself is unchanged.
    QCOMPARE(scale.count(), 2);
    // Clicking a bar leaves the focus in the drawing.
    m_View->setFocus();
    QTest::mouseClick(h, Qt::LeftButton, Qt::NoModifier, QPoint(h->width() / 2, h->height() / 2));
    QVERIFY(!h->hasFocus());
}

void TestView::queuedSignals()
{
    VeViewEdit view(nullptr);
    QObject window;
    QPoint *received = nullptr;
    int calls = 0;
    // A queued connection stores copies of its arguments, so their types, here a QPoint pointer
    // and Ve::ToolState, must be known to Qt's meta-type system.
    connect(&view, &VeViewEdit::selectionSizeChanged, &window,
            [&](bool, QPoint *pos) {
                received = pos;
                ++calls;
            },
            Qt::QueuedConnection);
    Ve::ToolState tool = Ve::ToolSelect;
    connect(&view, &VeViewEdit::toolChanged, &window, [&](Ve::ToolState state) { tool = state; }, Qt::QueuedConnection);
    emit view.selectionSizeChanged(false, &view.m_MousePos);
    emit view.toolChanged(Ve::ToolZoom);
    // Both slots run only here, which is why the view and its m_MousePos have to live until then.
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    // Compares addresses: the slot gets the view's own point and not a copy of it.
    QCOMPARE(received, &view.m_MousePos);
    QCOMPARE(tool, Ve::ToolZoom);
}

void TestView::scaleMarkAngles_data()
{
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<QPointF>("next");
    QTest::addColumn<QPointF>("prev");
    QTest::addColumn<double>("angle");
    // The corners of a 100 by 50 rectangle, clockwise on screen from the top left, as y grows
    // downwards.
    const QPointF c0(0, 0), c1(100, 0), c2(100, 50), c3(0, 50);
    // The angle is the outward diagonal, with the top right as 0, growing clockwise by 90 for each
    // corner.
    QTest::newRow("top-left") << c0 << c3 << c1 << 270.0;
    QTest::newRow("top-right") << c1 << c0 << c2 << 0.0;
    QTest::newRow("bottom-right") << c2 << c1 << c3 << 90.0;
    QTest::newRow("bottom-left") << c3 << c2 << c0 << 180.0;
    // A neighbour on the corner: only the other edge is pushed.
    QTest::newRow("coincident neighbour") << c0 << c0 << c1 << 225.0;
}

void TestView::scaleMarkAngles()
{
    QFETCH(QPointF, corner);
    QFETCH(QPointF, next);
    QFETCH(QPointF, prev);
    QFETCH(double, angle);
    VeViewEdit view(nullptr);
    QVERIFY(qAbs(view.getScaleRectAngle(corner, next, prev) - angle) < 1e-9);
}

void TestView::shearMarkAngles_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("inner");
    QTest::addColumn<double>("angle");
    const QPointF c0(0, 0), c1(100, 0), c2(100, 50), c3(0, 50);
    // The inner point tells which side of the edge is inside, so that the mark faces outwards. The
    // top edge counts as 0 and the rest follow clockwise.
    QTest::newRow("top") << c0 << c1 << c2 << 0.0;
    QTest::newRow("right") << c1 << c2 << c3 << 90.0;
    QTest::newRow("bottom") << c2 << c3 << c0 << 180.0;
    QTest::newRow("left") << c3 << c0 << c1 << 270.0;
    // On the edge's line the second normal wins: it points up from the top edge.
    QTest::newRow("inner point on the line") << c0 << c1 << QPointF(50, 0) << 180.0;
}

void TestView::shearMarkAngles()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QPointF, inner);
    QFETCH(double, angle);
    VeViewEdit view(nullptr);
    QVERIFY(qAbs(view.getShearRectAngle(a, b, inner) - angle) < 1e-9);
}

void TestView::markPolygons()
{
    VeViewEdit view(nullptr);
    const QPoint z(50, 40);
    // An odd size is taken down to the even one below, so both halves of the mark are whole
    // pixels.
    QCOMPARE(view.getScaleRectPoly(z, 0, 7), view.getScaleRectPoly(z, 0, 6));
    const QPolygonF square = view.getScaleRectPoly(z, 0, 8);
    // Four corners, with the first repeated to close the outline.
    QCOMPARE(square.size(), 5);
    QCOMPARE(square.first(), square.last());
    // Half of 8 on each side of the centre (50, 40): from 46 to 54 and from 36 to 44.
    QCOMPARE(square.boundingRect(), QRectF(46, 36, 8, 8));
    // A quarter turn covers the same square.
    QCOMPARE(view.getScaleRectPoly(z, 90, 8).boundingRect().toAlignedRect(), square.boundingRect().toAlignedRect());
    const QPolygonF diamond = view.getShearRectPoly(z, 0, 7);
    // Half of 7 in whole pixels is 3, so the diamond starts at 40 - 3 = 37 above the centre and
    // goes on to 50 + 3 = 53 on the right.
    QCOMPARE(diamond.at(0), QPointF(50, 37));
    QCOMPARE(diamond.at(1), QPointF(53, 40));
    QCOMPARE(diamond.last(), diamond.first());
    const QPolygonF turned = view.getScaleRectPoly(z, 30, 8);
    // Turned by 30 degrees, a square of side 8 is 8 * (cos 30 + sin 30), about 10.9, wide.
    QVERIFY(turned.boundingRect().width() > 8.5);
}

void TestView::markLayoutOfUprightRect()
{
    showView();
    m_View->zoomDpi(Ve::DPI_100);
    // Set directly, so the layout can be checked without selecting an item.
    m_View->m_SelShapeRect = QRectF(100, 100, 200, 100);
    // The offsets are counted in view pixels from the snapped corner, so the expected centres are
    // snapped in the same way.
    const QPoint tl = m_View->snapToViewPixel(QPointF(100, 100), false);
    const QList<QPolygonF> scale = m_View->getScaleRects(Ve::SIZE_SCALERECT, Ve::DELTA_SCALERECT);
    QCOMPARE(scale.size(), 8);
    // The top-left mark sits d pixels left of and above its corner.
    QCOMPARE(scale.at(0).boundingRect().center(), QPointF(tl - QPoint(8, 8)));
    // The top edge's mark sits d pixels above its middle.
    const QPoint top = m_View->snapToViewPixel(QPointF(200, 100), false);
    QCOMPARE(scale.at(1).boundingRect().center(), QPointF(top - QPoint(0, 8)));
    const QList<QPolygonF> shear = m_View->getShearRects(Ve::SIZE_SHEARRECT, Ve::DELTA_SHEARRECT);
    QCOMPARE(shear.size(), 4);
    // The middle of the right edge, 100 + 200 across and 100 + 50 down. Its mark lies 20 pixels
    // outside.
    const QPoint right = m_View->snapToViewPixel(QPointF(300, 150), false);
    QCOMPARE(shear.at(1).boundingRect().center(), QPointF(right + QPoint(20, 0)));
}

void TestView::repaintMargins()
{
    VeViewEdit view(nullptr);
    view.setDPI(Ve::DPI_100);
    QCOMPARE(view.adjustSelDelta(), 15);
    // Bit 4 widens the margin from 15 to 29. With no bits set at all it is 17, so the margin does
    // not simply grow with the number of bits.
    Ve::transformStates = 25 | 4;
    QCOMPARE(view.adjustSelDelta(), 29);
    Ve::transformStates = 0;
    QCOMPARE(view.adjustSelDelta(), 17);
    QVERIFY(view.originAndRotateRect().isNull());
    Ve::transformStates = 8;
    view.m_Origin = QPointF(50, 50);
    // Bit 8 alone gives a square around the origin.
    QCOMPARE(view.originAndRotateRect().size(), QSize(15, 15));
    Ve::transformStates = 8 | 2;
    view.m_RotateDragPos = QPointF(200, 50);
    const QRect both = view.originAndRotateRect();
    // With bit 2 as well, the area also takes in the rotate mark 150 units to the right, so it
    // must be wider than 100.
    QVERIFY(both.width() > 100);
    QCOMPARE(both.height(), 19);
    // Both bits are still set, but with the node tool they no longer count: the margin falls back
    // to 17 and the area is empty.
    view.m_ToolState = Ve::ToolNode;
    QCOMPARE(view.adjustSelDelta(), 17);
    QVERIFY(view.originAndRotateRect().isNull());
}

void TestView::rotateDragNormalises_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("stored");
    // Stored angles run from 0 up to but not including 360: -30 + 360 gives 330, and 720 gives 0.
    QTest::newRow("negative") << -30.0 << 330.0;
    QTest::newRow("two turns") << 720.0 << 0.0;
    // A hair below a full turn has to become 0, or rounding noise would show as 360 degrees.
    QTest::newRow("almost a turn") << 360.0 - 1e-13 << 0.0;
    QTest::newRow("quarter") << 90.0 << 90.0;
}

void TestView::rotateDragNormalises()
{
    QFETCH(double, angle);
    QFETCH(double, stored);
    VeViewEdit view(nullptr);
    view.setDPI(Ve::DPI_100);
    view.m_Origin = QPointF(100, 100);
    // Beyond the limit on purpose, so the call has to shorten it.
    view.m_RotateRadius = 1000.0;
    view.setRotateDrag(angle);
    QVERIFY(qAbs(view.m_RotateAngle - stored) < 1e-9);
    // At 100 % the mark stays within 600 pixels of the origin.
    QCOMPARE(view.m_RotateRadius, 600.0);
    // During the drag the pointer's mark sits on the handle, at the shortened radius.
    QCOMPARE(view.m_RotateDragPos, view.m_RotateHandle);
    const double rad = qDegreesToRadians(view.m_RotateAngle);
    // Angle 0 points straight up and grows clockwise. For 90 degrees the handle lies at (100 +
    // 600, 100), that is (700, 100).
    QVERIFY(QLineF(view.m_RotateHandle, QPointF(100 + 600 * std::sin(rad), 100 - 600 * std::cos(rad))).length() < 1e-6);
}

int main(int argc, char **argv)
{
    // The environment is prepared first, so the application object is already built under it.
    TestEnvironment::init();
    VeApplication app(argc, argv);
    app.setStarted(true);
    TestView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_view.moc"
