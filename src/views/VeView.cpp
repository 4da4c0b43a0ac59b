/*
 * Shows a page's scene at a chosen resolution, and maps scene points to pixels and pixels to
 * items. A page change runs through setPage: the old page's zoom is saved, init resets the state,
 * the new scene is attached, and its zoom is restored or fitted. Zoom changes end in setDPI, which
 * rebuilds the transform and the matrices that pixel snapping reads, so snapping follows the last
 * setDPI that took effect. Both event handlers wrap the base class between setView and clearView,
 * a stack of current views that lets nested events unwind in order.
 */
#include "views/VeView.h"

#include "core/VeBrush.h"
#include "core/VeNumbers.h"
#include "items/VeItem.h"
#include "model/VeGraphicsScene.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QEvent>
#include <QGraphicsItem>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>

#include <algorithm>
#include <cmath>

// Entries can be null: setView also pushes the state in which no view was current.
QList<VeView *> VeView::sm_ItemViews;

namespace {

// A stored dpi this close to zero means that nothing was stored.
bool isZeroDpi(double dpi)
{
    return qAbs(dpi) <= 1e-12;
}

} // namespace

VeView::VeView(QWidget *parent)
    : QGraphicsView(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFrameStyle(QFrame::Box);
    // Only the base exists yet: this is VeView::init.
    init();
}

VeView::~VeView()
{
    // As the edit view: a deleted view never stays the items' current one.
    sm_ItemViews.removeAll(this);
    if (VeItem::sm_View == this)
        VeItem::sm_View = sm_ItemViews.isEmpty() ? nullptr : sm_ItemViews.takeLast();
}

void VeView::init()
{
    m_Dpi = 96.0;
    m_Scale = 96.0 / 25.4 / Ve::PIXEL_MM;
    m_HiddenPress = false;
}

void VeView::setDPI(double dpi)
{
    // The raw request is compared with the rounded value in use, so a second request for 96 does
    // not match the 95.504 kept from the first and is worked through again.
    if (isZeroDpi(dpi) || Ve::fuzzyEqual(dpi, m_Dpi))
        return;
    // With 100 % at 101.6 dpi, a request of 96 is 94.49 %, becomes 94 % and is kept as 95.504 dpi,
    // which is a scale of 0.94.
    const double percent = Ve::roundHalfUp(dpi / Ve::DPI_100 * 100.0);
    m_Dpi = qBound(Ve::DPI_MIN, percent / 100.0 * Ve::DPI_100, Ve::DPI_MAX);
    m_Scale = m_Dpi / Ve::DPI_100;

    // The scale is set afresh rather than multiplied onto the old one, so repeated zooming gathers
    // no rounding error. Translating first leaves dx and dy unscaled.
    const QTransform old = transform();
    QTransform t;
    t.translate(old.dx(), old.dy());
    t.scale(m_Scale, m_Scale);
    setTransform(t);

    // The difference of two neighbouring pixels cancels the scroll position and leaves the scene
    // width of one pixel: 0.5 at scale 2.
    m_PixelOfs = (mapToScene(QPoint(1, 0)).x() - mapToScene(QPoint(0, 0)).x()) * Ve::PIXEL_OFS;
    m_Matrix = transform().toAffine();
    m_InvMatrix = m_Matrix.inverted();
    m_Hinting = testFlag(Ve::FlagHinting);
}

// Every call needs a matching clearView, or the items keep a view that is no longer at work.
void VeView::setView()
{
    sm_ItemViews.append(VeItem::sm_View);
    VeItem::sm_View = this;
}

void VeView::clearView()
{
    VeItem::sm_View = sm_ItemViews.isEmpty() ? nullptr : sm_ItemViews.takeLast();
}

void VeView::updateSceneRect(bool)
{
    if (m_Page)
        setSceneRect(m_Page->itemsRect());
}

Ve::Unit VeView::unit() const
{
    return Ve::UnitMM;
}

QSizeF VeView::pageSize() const
{
    if (!m_Page)
        return QSizeF(-1, -1);
    return QSizeF(m_Page->m_Props.paperWidth, m_Page->m_Props.paperHeight);
}

void VeView::drawHidden(QPainter *painter, const QRectF &rect)
{
    painter->setPen(Qt::darkGray);
    painter->setBrush(palette().brush(QPalette::Button));
    painter->drawRect(rect);
}

double VeView::pageFrame() const
{
    return Ve::PAGE_FRAME;
}

void VeView::invalidate()
{
    if (m_Page && scene())
        scene()->invalidate(QRectF(-100000, -100000, 200000, 200000));
}

void VeView::setFlag(int flag, bool on)
{
    const int old = m_Flags;
    if (on)
        m_Flags |= flag;
    else
        m_Flags &= ~flag;
    if (old != m_Flags)
        invalidate();
}

void VeView::setOutline(bool on)
{
    setFlag(Ve::FlagOutline, on);
}

void VeView::setHinting(bool on)
{
    // m_Hinting follows at the next setDPI.
    setFlag(Ve::FlagHinting, on);
}

// The resolution at which the page's width fills the viewport less a frame on both sides. A
// viewport of 840 pixels, a frame of 20 and a page 400 wide give 800 / 400 = 2, thus twice
// DPI_100.
double VeView::widthDpi() const
{
    return (viewport()->width() - 2 * pageFrame()) / pageSize().width() * Ve::DPI_100;
}

double VeView::heightDpi() const
{
    return (viewport()->height() - 2 * pageFrame()) / pageSize().height() * Ve::DPI_100;
}

// Half of what the scaled page has beyond the viewport: a page 400 wide at scale 2 in 600 pixels
// gives (800 - 600) / 2 = 100. The result is negative when the page is smaller than the viewport.
int VeView::centredScrollValue(double pageExtent, int viewportExtent) const
{
    return int((pageExtent * m_Scale - viewportExtent) * 0.5);
}

void VeView::setHorizCenter()
{
    // The scene rectangle determines the bar's range, and setValue clamps to that range, so the
    // rectangle has to be up to date first.
    updateSceneRect(false);
    horizontalScrollBar()->setValue(centredScrollValue(pageSize().width(), viewport()->width()));
}

void VeView::setVertCenter()
{
    updateSceneRect(false);
    verticalScrollBar()->setValue(centredScrollValue(pageSize().height(), viewport()->height()));
}

void VeView::saveZoomProps()
{
    if (m_Page)
        m_Page->setSaveZoomProps(m_Dpi, horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void VeView::setPage(VePage *page)
{
    if (page == m_Page)
        return;
    if (m_Page) {
        m_Page->donePage();
        saveZoomProps();
    }
    // Only after the save above, because init overwrites m_Dpi. The call is virtual, so a derived
    // view resets its own state here too.
    init();
    m_Page = page;
    if (!m_Page) {
        setScene(nullptr);
        return;
    }
    if (VeDocument *doc = m_Page->document())
        doc->setCurrent(m_Page);
    setScene(m_Page->scene());
    m_Page->initPage();

    const VeZoomProps saved = m_Page->m_Props.zoom;
    // A page without a stored resolution, or one last fitted as a whole, is fitted again to the
    // present viewport instead of taking old numbers.
    if (isZeroDpi(saved.dpi) || m_Page->m_Props.zoomState == Ve::ZoomPage) {
        zoomPage();
    } else {
        setDPI(saved.dpi);
        if (saved.horizScrollPos == VeZoomProps::SCROLL_CENTERED) {
            updateSceneRect(false);
            horizontalScrollBar()->setValue(centredScrollValue(pageSize().width(), viewport()->width()));
        } else {
            horizontalScrollBar()->setValue(saved.horizScrollPos);
        }
        if (saved.vertScrollPos == VeZoomProps::SCROLL_CENTERED) {
            updateSceneRect(false);
            verticalScrollBar()->setValue(centredScrollValue(pageSize().height(), viewport()->height()));
        } else {
            verticalScrollBar()->setValue(saved.vertScrollPos);
        }
    }
    invalidate();
    // Hands the page the numbers now in force, in place of a centring marker or a missing
    // resolution.
    saveZoomProps();
}

// Moves a scene point to the device pixel that contains it: to the pixel's low edge, or with
// centre to a point m_PixelOfs inside it. Without hinting the point comes back unchanged.
QPointF VeView::snapToPixel(const QPointF &p, bool centre) const
{
    if (!m_Hinting)
        return p;
    const QPointF d = m_Matrix.map(p);
    const QPointF r(Ve::roundHalfUp(d.x()), Ve::roundHalfUp(d.y()));
    const QPointF s = m_InvMatrix.map(r);
    // The sign tells on which side of the rounded edge the point lies: 10.3 rounds to 10 and stays
    // there, 10.7 rounds to 11 and goes back to pixel 10. The small addend keeps 10.99995 in pixel
    // 11 despite its rounding error.
    const double fx = d.x() - r.x() + 0.0001;
    const double fy = d.y() - r.y() + 0.0001;
    if (centre)
        return QPointF(fx >= 0 ? s.x() + m_PixelOfs : s.x() - m_PixelOfs,
                       fy >= 0 ? s.y() + m_PixelOfs : s.y() - m_PixelOfs);
    const double whole = m_PixelOfs / Ve::PIXEL_OFS;
    return QPointF(fx >= 0 ? s.x() : s.x() - whole, fy >= 0 ? s.y() : s.y() - whole);
}

QPolygonF VeView::snapToPixel(const QPolygonF &polygon, bool centre) const
{
    QPolygonF result;
    result.reserve(polygon.size());
    for (const QPointF &p : polygon)
        result.append(snapToPixel(p, centre));
    return result;
}

QPoint VeView::snapToViewPixel(const QPointF &p, bool centre) const
{
    return mapFromScene(snapToPixel(p, centre));
}

QPoint VeView::snapToViewPixel(const QPoint &v, bool centre) const
{
    return mapFromScene(snapToPixel(mapToScene(v), centre));
}

QList<QGraphicsItem *> VeView::pickList(const QRectF &square, bool selectableOnly, bool dropDisabled) const
{
    // The viewport transform lets the scene also test items that ignore the view's transformation.
    // The order is topmost first, and the filter below keeps it.
    QList<QGraphicsItem *> list = scene()->items(square, Qt::IntersectsItemShape, Qt::DescendingOrder,
                                                 viewportTransform());
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](QGraphicsItem *item) {
                                  return (dropDisabled && !item->isEnabled())
                                      || (selectableOnly && !(item->flags() & QGraphicsItem::ItemIsSelectable));
                              }),
               list.end());
    return list;
}

QGraphicsItem *VeView::itemAt(const QPoint &viewPos, bool selectableOnly) const
{
    // The scale can be 0 in a derived view that shows no page yet, and the side below is divided
    // by it.
    if (!scene() || m_Scale <= 0.0)
        return nullptr;
    // Dividing by the scale keeps the catch square the same size on the screen at any zoom.
    const double side = 2.0 * Ve::RADIUS_CATCH / m_Scale;
    const QPointF centre = mapToScene(viewPos);
    QRectF square(centre.x() - side / 2, centre.y() - side / 2, side, side);

    QList<QGraphicsItem *> list = pickList(square, selectableOnly, true);
    QGraphicsItem *candidate = list.isEmpty() ? nullptr : list.first();
    const double step = side / 10;
    // While several items compete, the square loses a fifth of its first width per round, so the
    // item nearest the point wins over one merely on top. After at most five rounds the width is
    // used up.
    while (list.size() >= 2 && square.width() > step) {
        square.adjust(step, step, -step, -step);
        // The later narrowing keeps disabled items: only the first query drops them.
        list = pickList(square, selectableOnly, false);
        // Nothing lies this close to the centre, so the topmost item of the previous, larger
        // square stands.
        if (list.isEmpty())
            break;
        candidate = list.first();
    }
    if (selectableOnly) {
        while (candidate && !(candidate->flags() & QGraphicsItem::ItemIsSelectable))
            candidate = candidate->parentItem();
    }
    return candidate;
}

void VeView::setViewVisible(bool visible)
{
    viewport()->setVisible(visible);
    horizontalScrollBar()->setVisible(visible);
    verticalScrollBar()->setVisible(visible);
    if (QWidget *corner = cornerWidget())
        corner->setVisible(visible);
    for (Qt::Alignment side : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignTop, Qt::AlignBottom}) {
        for (QWidget *widget : scrollBarWidgets(side))
            widget->setVisible(visible);
    }
}

void VeView::zoom1_1()
{
    if (!m_Page)
        return;
    m_ZoomState = Ve::ZoomFixed;
    setDPI(Ve::DPI_100);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    updateSceneRect(false);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void VeView::zoomPage()
{
    if (!m_Page)
        return;
    // The bars go before the viewport is measured, as they would take room from it. The smaller of
    // the two resolutions then lets both page dimensions fit.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ZoomState = Ve::ZoomPage;
    setDPI(qMin(widthDpi(), heightDpi()));
    updateSceneRect(false);
    updateSceneRect(false);
    setHorizCenter();
    updateSceneRect(false);
    setVertCenter();
}

// With the viewport hidden the widget itself takes clicks and paints the substitute picture; a
// click counts only if its press was seen too.
bool VeView::event(QEvent *event)
{
    setView();
    bool result = true;
    if (viewport()->isVisible()) {
        result = QGraphicsView::event(event);
    } else {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_HiddenPress = true;
            break;
        case QEvent::MouseButtonRelease:
            if (m_HiddenPress) {
                m_HiddenPress = false;
                emit hiddenViewMouseClick();
            }
            break;
        case QEvent::Paint: {
            QPainter painter(this);
            drawHidden(&painter, QRectF(0, 0, width() - 1, height() - 1));
            break;
        }
        default:
            result = QGraphicsView::event(event);
            break;
        }
    }
    // Both branches come through here without an early return, which keeps the stack of current
    // views balanced.
    clearView();
    return result;
}

bool VeView::viewportEvent(QEvent *event)
{
    setView();
    const bool result = QGraphicsView::viewportEvent(event);
    clearView();
    // The brushes that the items made while painting live for one paint only.
    if (event->type() == QEvent::Paint)
        VeBrush::resetCache();
    return result;
}
