/*
 * Changes the view's resolution and the part of the page it shows. Most zooms run between
 * beginZoomChange, which stops painting, records the old state in the page's history and sets the
 * resolution, and endZoomChange, which paints again and emits zoomChanged. What must stay in view
 * is measured before the first call, and scrolling follows it. Steps through the history bypass
 * this pair and so add no entry. The page's zoomState decides whether a resize fits the page
 * again.
 */
#include "views/VeViewEdit.h"

#include "app/VeApplication.h"
#include "core/VeNumbers.h"
#include "items/VeItem.h"
#include "model/VePage.h"

#include <QCursor>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtMath>

#include <cmath>

namespace {

// Margin around the scene rectangle beyond the page's bounds, scene units.
constexpr double SCENE_MARGIN = 32.0;
// Margin in pixels with which a zoom keeps the selection or the old area visible.
constexpr int VISIBLE_MARGIN = 10;
// Text-heavy pages are painted fast below this resolution while the wheel zooms.
constexpr int FAST_PAINT_TEXTS = 300;
constexpr double FAST_PAINT_DPI = 50.0;
// Milliseconds, counted anew from each wheel zoom that starts the timer.
constexpr int FAST_PAINT_INTERVAL = 500;
// One wheel notch is 120; from 64 on a delta counts as a step.
constexpr int WHEEL_STEP = 64;

int zoomPercent(double dpi)
{
    return qRound(dpi / Ve::DPI_100 * 100.0);
}

double percentDpi(int percent)
{
    return percent * Ve::DPI_100 / 100.0;
}

// The limits lie two below those of minusStep, so that both directions meet on the same marks: 200
// goes up by 20 to 220 and 220 comes down by 20 to 200, while 190 and 200 are 10 apart both ways.
int plusStep(int percent)
{
    if (percent <= 198)
        return 10;
    if (percent <= 498)
        return 20;
    if (percent <= 998)
        return 50;
    return 100;
}

int minusStep(int percent)
{
    if (percent <= 200)
        return 10;
    if (percent <= 500)
        return 20;
    if (percent <= 1000)
        return 50;
    return 100;
}

} // namespace

void VeViewEdit::updateSceneRect(bool recompute)
{
    if (!m_Page)
        return;
    if (recompute)
        m_Page->updateBoundsRect();
    setSceneRect(m_Page->boundsRect().adjusted(-SCENE_MARGIN, -SCENE_MARGIN, SCENE_MARGIN, SCENE_MARGIN));
}

QPointF VeViewEdit::visibleCentre() const
{
    return mapToScene(viewport()->rect().center());
}

void VeViewEdit::centreOn(const QPointF &scenePoint)
{
    centerOn(scenePoint);
}

// Needs a page and a matching endZoomChange, without which the viewport stays frozen. The old
// resolution and scroll values are stored before setDPI, which would otherwise have replaced them.
void VeViewEdit::beginZoomChange(int zoomState, double dpi, bool refreshSceneRect)
{
    viewport()->setUpdatesEnabled(false);
    // Before a page has been shown at any resolution there is no state to go back to.
    if (m_Dpi > 0.0)
        m_Page->pushZoomProps(m_Dpi, horizontalScrollBar()->value(), verticalScrollBar()->value());
    m_Page->m_Props.zoomState = zoomState;
    if (refreshSceneRect)
        updateSceneRect(true);
    setDPI(dpi);
}

void VeViewEdit::endZoomChange(bool keepSelectionVisible)
{
    if (keepSelectionVisible && m_Editable && !m_Selection.isEmpty())
        ensureVisible(m_SelBoundRect, VISIBLE_MARGIN, VISIBLE_MARGIN);
    viewport()->setUpdatesEnabled(true);
    emit zoomChanged();
}

void VeViewEdit::zoomDpi(double dpi, QPointF *pos)
{
    if (!m_Page || Ve::fuzzyEqual(dpi, m_Dpi))
        return;
    // Read before the resolution changes, because the same pixel then maps to another scene point.
    const QPointF centre = pos ? *pos : visibleCentre();
    beginZoomChange(Ve::ZoomFixed, dpi, false);
    centreOn(centre);
    endZoomChange(true);
}

void VeViewEdit::zoomPlus()
{
    if (!m_Page)
        return;
    const int p = zoomPercent(m_Dpi);
    zoomDpi(percentDpi(p + plusStep(p)), nullptr);
    setFocus();
}

void VeViewEdit::zoomMinus()
{
    if (!m_Page)
        return;
    const int p = zoomPercent(m_Dpi);
    zoomDpi(percentDpi(p - minusStep(p)), nullptr);
    setFocus();
}

void VeViewEdit::zoomWheel(QPoint pos, int steps)
{
    if (!m_Page)
        return;
    // Each step adds a tenth of the present resolution, not compounded: two steps from 100 % give
    // 120 %, not 121 %. At a limit nothing changes and no history entry is made.
    const double dpi = qBound(Ve::DPI_MIN, m_Dpi + steps * m_Dpi / 10.0, Ve::DPI_MAX);
    if (Ve::fuzzyEqual(dpi, m_Dpi))
        return;
    const QPointF anchor = mapToScene(pos);
    beginZoomChange(Ve::ZoomFixed, dpi, false);
    // The point under the pointer stays under it.
    horizontalScrollBar()->setValue(int(anchor.x() * m_Scale - pos.x()));
    // The scaled scene coordinate less the pointer position is the scroll value: 300 at scale 2
    // under pixel 100 gives 500.
    verticalScrollBar()->setValue(int(anchor.y() * m_Scale - pos.y()));
    endZoomChange(false);
}

void VeViewEdit::zoomPlusCursor()
{
    zoomWheel(viewport()->mapFromGlobal(QCursor::pos()), 1);
}

void VeViewEdit::zoomMinusCursor()
{
    zoomWheel(viewport()->mapFromGlobal(QCursor::pos()), -1);
}

void VeViewEdit::zoomRect(QRectF rect)
{
    if (!m_Page)
        return;
    // The smaller ratio lets the whole rectangle fit: 200 x 100 in a viewport of 800 x 600 gives 4
    // and 6, so 400 %. If only the width is zero, the height decides.
    const double dpi = qMin(viewport()->width() / rect.width(), viewport()->height() / rect.height()) * Ve::DPI_100;
    // An empty rectangle has no finite fit: the zoom stays.
    if (!std::isfinite(dpi) || dpi <= 0.0 || Ve::fuzzyEqual(dpi, m_Dpi))
        return;
    beginZoomChange(Ve::ZoomFixed, dpi, false);
    centreOn(rect.center());
    endZoomChange(false);
}

void VeViewEdit::zoomSelection()
{
    if (!m_Page || !m_Editable || m_Selection.isEmpty())
        return;
    updateSceneRect(true);
    zoomRect(m_SelBoundRect);
}

void VeViewEdit::zoomAll()
{
    if (!m_Page)
        return;
    updateSceneRect(true);
    zoomRect(m_Page->itemsRect());
}

void VeViewEdit::zoom1_1()
{
    if (!m_Page || Ve::fuzzyEqual(Ve::DPI_100, m_Dpi))
        return;
    const QRectF before = mapToScene(viewport()->rect()).boundingRect();
    const bool zoomingIn = Ve::DPI_100 > m_Dpi;
    beginZoomChange(Ve::ZoomFixed, Ve::DPI_100, true);
    // Zooming in keeps the old centre. Zooming out centres the page, then scrolls just far enough
    // to bring the area seen before back into view.
    if (zoomingIn) {
        centreOn(before.center());
    } else {
        const QSizeF size = pageSize();
        centreOn(QPointF(size.width() / 2, size.height() / 2));
        ensureVisible(before, VISIBLE_MARGIN, VISIBLE_MARGIN);
    }
    endZoomChange(true);
}

void VeViewEdit::fitZoom(int zoomState, double dpi, Qt::Orientations centre, bool keepSelectionVisible)
{
    // Needed here as well, since beginZoomChange is skipped at an equal resolution. The calls do
    // not nest, so one release in endZoomChange is enough.
    viewport()->setUpdatesEnabled(false);
    // The page is centred again even when the resolution stays.
    if (!Ve::fuzzyEqual(dpi, m_Dpi))
        beginZoomChange(zoomState, dpi, true);
    if (centre & Qt::Horizontal)
        setHorizCenter();
    if (centre & Qt::Vertical)
        setVertCenter();
    endZoomChange(keepSelectionVisible);
}

void VeViewEdit::zoomPage()
{
    if (m_Page)
        fitZoom(Ve::ZoomPage, qMin(widthDpi(), heightDpi()), Qt::Horizontal | Qt::Vertical, false);
}

void VeViewEdit::zoomPageWidth()
{
    if (m_Page)
        fitZoom(Ve::ZoomPageWidth, widthDpi(), Qt::Horizontal, true);
}

void VeViewEdit::zoomPageHeight()
{
    if (m_Page)
        fitZoom(Ve::ZoomPageHeight, heightDpi(), Qt::Vertical, true);
}

void VeViewEdit::stepZoomHistory(bool forward)
{
    if (!m_Page)
        return;
    double dpi = m_Dpi;
    int h = horizontalScrollBar()->value();
    int v = verticalScrollBar()->value();
    if (!(forward ? m_Page->nextZoomProps(dpi, h, v) : m_Page->prevZoomProps(dpi, h, v)))
        return;
    viewport()->setUpdatesEnabled(false);
    // A restored view counts as fixed, otherwise the next resize would fit the page again and lose
    // it.
    m_Page->m_Props.zoomState = Ve::ZoomFixed;
    // The resolution comes first: the scroll bars clamp a value to their range, which depends on
    // it.
    setDPI(dpi);
    horizontalScrollBar()->setValue(h);
    verticalScrollBar()->setValue(v);
    viewport()->setUpdatesEnabled(true);
    emit zoomChanged();
}

void VeViewEdit::zoomPrev()
{
    stepZoomHistory(false);
}

void VeViewEdit::zoomNext()
{
    stepZoomHistory(true);
}

void VeViewEdit::updateZoom()
{
    if (!m_Page)
        return;
    updateSceneRect(false);
    switch (m_Page->m_Props.zoomState) {
    case Ve::ZoomPage:
        zoomPage();
        break;
    case Ve::ZoomPageWidth:
        zoomPageWidth();
        break;
    case Ve::ZoomPageHeight:
        zoomPageHeight();
        break;
    default:
        break;
    }
}

void VeViewEdit::updateBkImage()
{
    invalidate();
}

void VeViewEdit::resizeEvent(QResizeEvent *event)
{
    VeView::resizeEvent(event);
    updateZoom();
}

void VeViewEdit::wheelEvent(QWheelEvent *event)
{
    if (!veApp || !veApp->isStarted()) {
        event->ignore();
        return;
    }
    if (!(event->modifiers() & Qt::ControlModifier)) {
        VeView::wheelEvent(event);
        invalidate();
        return;
    }
    // The division drops the remainder towards zero: 120 gives 1, -120 gives -1, 240 gives 3, and
    // anything between -64 and 64 gives 0.
    const int steps = event->angleDelta().y() / WHEEL_STEP;
    zoomWheel(event->position().toPoint(), steps);
    event->accept();
    if (m_Page && m_Page->itemTypeCount(VeItem::TypeText) > FAST_PAINT_TEXTS) {
        // The running timer is stopped first, so that the interval starts over with this wheel
        // event.
        if (m_FastPaintTimer)
            killTimer(m_FastPaintTimer);
        if (m_Dpi < FAST_PAINT_DPI) {
            m_Flags |= Ve::FlagFastPaint;
            m_FastPaintTimer = startTimer(FAST_PAINT_INTERVAL);
        } else {
            m_Flags &= ~Ve::FlagFastPaint;
            m_FastPaintTimer = 0;
        }
    }
}
