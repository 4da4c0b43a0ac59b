/*
 * Paints the surroundings of the page and the editing aids below and above its items.
 * drawBackground() lays down desk, shadow, white page, a low grid and the lower guide lines, and
 * sets the static state the items paint with. drawForeground() follows after the items with a high
 * grid, the upper guide lines, the connectors and the marks that suit the tool. Both work in scene
 * units, so sizes meant in pixels are divided by m_Scale; the guide lines switch to viewport
 * pixels instead.
 */
#include "views/VeViewEdit.h"

#include "app/VeIcons.h"
#include "app/VeSettingsVariables.h"
#include "core/VeBrush.h"
#include "core/VeColors.h"
#include "core/VeGeometry.h"
#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VePage.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// Bits tested against Ve::transformStates: a value of 3 shows the scale and rotate marks but not
// the shear marks.
constexpr int SHOW_SCALE = 1;
constexpr int SHOW_ROTATE = 2;
constexpr int SHOW_SHEAR = 4;

// The mark number of the rotate handle.
constexpr int MARK_ROTATE = 14;

// The gradient ends in the colour of the desk, so the shadow fades out without a visible edge.
QGradientStops shadowStops()
{
    return {{0.0, Ve::COLOR_VIEWSHADOW}, {1.0, Ve::COLOR_VIEWBACKGROUND}};
}

// The gradient is taken by value, as the stops are set on this copy. A piece outside the exposed
// area costs no painting.
void paintShadowPiece(QPainter *painter, const QRectF &exposed, const QRectF &rect, QGradient gradient)
{
    if (!rect.intersects(exposed))
        return;
    gradient.setStops(shadowStops());
    painter->setBrush(gradient);
    painter->drawRect(rect);
}

void paintRadialPiece(QPainter *painter, const QRectF &exposed, const QRectF &rect, const QPointF &centre,
                      double radius)
{
    paintShadowPiece(painter, exposed, rect, QRadialGradient(centre, radius, centre));
}

// The desk around the page. The page's opaque white covers what lies under it, so the desk
// is filled only outside a rectangle two device pixels inside the page: every pixel the page
// leaves uncovered is filled as a fill of the whole exposed area would fill it.
void paintDesk(QPainter *painter, const QRectF &exposed, const QRectF &page, double scale)
{
    painter->setBrush(Ve::COLOR_VIEWBACKGROUND);
    const double inset = scale > 0 ? 2.0 / scale : 0.0;
    // At scale 2 the inset is 1. A page of 100 by 200 in an exposed area from (-10, -10) to (110,
    // 210) leaves an inner rectangle from (1, 1) to (99, 199). The strips above and below are then
    // 120 wide and 11 high, those at the sides 11 wide and 198 high, and none overlaps another.
    const QRectF inner = page.adjusted(inset, inset, -inset, -inset) & exposed;
    // If the page lies outside the exposed area or the scale is not positive, there is nothing to
    // spare and the whole area is filled.
    if (inner.isEmpty() || !(scale > 0)) {
        painter->drawRect(exposed);
        return;
    }
    const QRectF pieces[] = {
        QRectF(exposed.left(), exposed.top(), exposed.width(), inner.top() - exposed.top()),
        QRectF(exposed.left(), inner.bottom(), exposed.width(), exposed.bottom() - inner.bottom()),
        QRectF(exposed.left(), inner.top(), inner.left() - exposed.left(), inner.height()),
        QRectF(inner.right(), inner.top(), exposed.right() - inner.right(), inner.height()),
    };
    for (const QRectF &piece : pieces) {
        // When the exposed area lies well inside the page, all four pieces have no width or no
        // height and nothing is drawn.
        if (piece.width() > 0 && piece.height() > 0)
            painter->drawRect(piece);
    }
}

} // namespace

void VeViewEdit::drawPageShadow(QPainter *painter, const QRectF &exposed) const
{
    // Three pixels and one pixel in scene units, at scale 2 for example 1.5 and 0.5. The shadow is
    // 3 pixels wide at the left and top and 4 at the right and bottom, whatever the zoom.
    const double d = 3.0 / m_Scale;
    const double e = 1.0 / m_Scale;
    const QSizeF size = pageSize();
    const double w = size.width();
    const double h = size.height();
    painter->setPen(Qt::NoPen);
    // The corners come first, so the edge strips paint over the parts where they overlap. What
    // reaches into the page disappears under the white drawn afterwards.
    paintRadialPiece(painter, exposed, QRectF(-d, -d, 2 * d, 2 * d), QPointF(0, 0), d);
    paintRadialPiece(painter, exposed, QRectF(w - d, -d, 2 * d, 2 * d), QPointF(w, 0), d);
    paintRadialPiece(painter, exposed, QRectF(-d, h - d, 2 * d, 2 * d), QPointF(0, h), d);
    paintRadialPiece(painter, exposed, QRectF(w - d, h - d, 2 * d, 2 * d), QPointF(w, h), d + e);
    paintShadowPiece(painter, exposed, QRectF(-d, 0, d, h), QLinearGradient(0, 0, -d, 0));
    paintShadowPiece(painter, exposed, QRectF(w, 0, d + e, h), QLinearGradient(w, 0, w + d + e, 0));
    // The gradient starts one pixel inside the page. At the page's edge it has run 1 of 4 pixels,
    // so the visible part begins a quarter faded.
    paintShadowPiece(painter, exposed, QRectF(0, -d, w, d + e), QLinearGradient(0, e, 0, -d));
    paintShadowPiece(painter, exposed, QRectF(0, h, w, d + e), QLinearGradient(0, h, 0, h + d + e));
}

void VeViewEdit::drawBackground(QPainter *painter, const QRectF &exposed)
{
    if (!m_Page)
        return;
    // Fast painting lasts as long as events are waiting. The first paint that finds the queue
    // empty stops the timer and clears the flag before the rest of the pass is painted.
    if ((m_Flags & Ve::FlagFastPaint) && !QCoreApplication::eventDispatcher()->hasPendingEvents()) {
        killTimer(m_FastPaintTimer);
        m_FastPaintTimer = 0;
        m_Flags &= ~Ve::FlagFastPaint;
    }
    VeBrush::resetCache();
    // These statics are shared by all items. They are set in the background pass because the view
    // paints its items after it.
    VeItem::sm_ScaleFactor = 1.0;
    VeItem::sm_PaintMode = VeItem::PaintScreen;
    VeItem::sm_Outline = testFlag(Ve::FlagOutline);

    painter->setClipping(false);
    // Without antialiasing the adjoining rectangles of desk, shadow and page meet without blended
    // seams. It is switched on again at the end, for the items.
    painter->setRenderHint(QPainter::Antialiasing, false);
    m_PaintTransform = painter->transform();

    painter->setPen(Qt::NoPen);
    const QSizeF size = pageSize();
    const QRectF pageRect(0, 0, size.width(), size.height());
    paintDesk(painter, exposed, pageRect, m_Scale);
    drawPageShadow(painter, exposed);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawRect(pageRect);

    // Grid layer 1 lies under the items and is drawn here, layer 2 is drawn by drawForeground();
    // with other values neither pass draws a grid.
    if (m_Page->m_Props.grid.gridLayer == 1) {
        drawGrid(painter, exposed, true);
        drawItemsSelectionRect(painter, Qt::white);
    }
    m_Page->drawBackground(painter, exposed);
    drawGuideLines(painter, false);
    if (m_CurGroup && m_Editable)
        drawSelRect(painter, m_CurGroup->sceneShapeRect(false), Qt::lightGray);
    painter->setRenderHint(QPainter::Antialiasing, true);
}

void VeViewEdit::drawForeground(QPainter *painter, const QRectF &exposed)
{
    if (!m_Page)
        return;
    painter->setClipping(false);
    m_Page->drawForeground(painter, exposed);
    if (m_Page->m_Props.grid.gridLayer == 2)
        drawGrid(painter, exposed);
    drawGuideLines(painter, true);
    drawConnectors(painter);
    // What is drawn above this test also shows on a read-only page; the marks below need an
    // editable page and a selection.
    if (!m_Editable || m_Selection.isEmpty())
        return;
    drawItemsSelectionRect(painter, Qt::black);
    drawLinkMarks(painter);
    switch (m_ToolState) {
    case Ve::ToolNode:
    case Ve::ToolEditText:
    case Ve::ToolText:
        drawItemsNodes(painter);
        break;
    case Ve::ToolLine:
    case Ve::ToolCurve:
    case Ve::ToolFreehand:
    case Ve::ToolRect:
    case Ve::ToolEllipse:
    case Ve::ToolPicture:
        // While an item is still being created its nodes stay hidden here, even if the setting
        // asks for them.
        if (Ve::drawNodesAfterCreation && !m_CurItem)
            drawItemsNodes(painter);
        break;
    case Ve::ToolSelect:
        drawSelectHandles(painter);
        break;
    default:
        break;
    }
}

void VeViewEdit::drawSelectHandles(QPainter *painter) const
{
    drawItemsSelection(painter);
    // During a drag the handles are reduced: mark 0 leaves the origin, the rotate mark adds the
    // rotate marks if they are enabled, and with another mark neither is drawn.
    if (m_Flags & Ve::FlagDragging) {
        if (m_TransformMark == 0) {
            drawOrigin(painter, m_Origin);
        } else if (m_TransformMark == MARK_ROTATE) {
            if (Ve::transformStates & SHOW_ROTATE)
                drawRotateMarks(painter, m_Origin, m_RotateDragPos);
            drawOrigin(painter, m_Origin);
        }
        return;
    }
    if (Ve::transformStates & SHOW_SCALE)
        drawScaleMarks(painter);
    if (Ve::transformStates & SHOW_SHEAR)
        drawShearMarks(painter);
    if (Ve::transformStates & SHOW_ROTATE)
        drawRotateMarks(painter, m_Origin, m_RotateDragPos);
    drawOrigin(painter, m_Origin);
}

void VeViewEdit::drawGuideLines(QPainter *painter, bool onTop) const
{
    if (!m_Page || !m_Page->guideLines() || !m_Page->guideLines()->m_Visible)
        return;
    const VeGuideLines *lines = m_Page->guideLines();
    const QTransform saved = painter->transform();
    // Drawn in viewport pixels, so line widths and the small circles keep their size at every
    // zoom.
    painter->setTransform(QTransform());
    painter->setBrush(Qt::NoBrush);
    const QRectF extent(-VeGuideLine::LINE_EXTENT, -VeGuideLine::LINE_EXTENT, 2 * VeGuideLine::LINE_EXTENT,
                        2 * VeGuideLine::LINE_EXTENT);
    for (int i = 0; i < lines->count(); ++i) {
        const VeGuideLine *guide = lines->at(i);
        if (guide->m_Props.onTop != onTop)
            continue;
        const bool straight = guide->isHorizontal() || guide->isVertical();
        const bool smooth = !straight;
        QPen pen(guide->m_Props.color, straight ? 1.0 : 0.75, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter->setPen(pen);
        painter->setRenderHint(QPainter::Antialiasing, smooth);
        const QLineF full = guide->line();
        QPointF p1 = full.p1();
        QPointF p2 = full.p2();
        // Limits the line to the extent before mapping, because mapFromScene() returns whole
        // pixels as integers.
        Ve::clipLine(extent, p1, p2);
        const QLineF segment(p1, p2);
        const auto device = [&](const QPointF &p) { return QPointF(mapFromScene(snapToPixel(p, smooth))); };
        const QLineF drawn(device(segment.p1()), device(segment.p2()));
        painter->drawLine(drawn);

        QPointF m = device(guide->position());
        // The line's ends and the marker are rounded separately, so a slanted line's marker is
        // matched to the line as drawn.
        if (smooth)
            m = Ve::catchLine(drawn, m);
        pen.setWidthF(1.0);
        painter->setPen(pen);
        if (straight) {
            // Half a pixel brings the smooth circle onto the centre of the pixels the straight
            // line covers. It is undone below, or the shift would add up from line to line.
            painter->translate(0.5, 0.5);
            painter->setRenderHint(QPainter::Antialiasing, true);
        }
        painter->drawEllipse(QRectF(m - QPointF(2, 2), QSizeF(4, 4)));
        // The line held by the current gesture gets a second, larger ring.
        if (guide == m_GuideLine)
            painter->drawEllipse(QRectF(m - QPointF(5, 5), QSizeF(10, 10)));
        if (straight)
            painter->translate(-0.5, -0.5);
    }
    painter->setTransform(saved);
    painter->setRenderHint(QPainter::Antialiasing, true);
}

void VeViewEdit::drawHidden(QPainter *painter, const QRectF &exposed)
{
    painter->setPen(Qt::darkGray);
    painter->setBrush(Ve::COLOR_VIEWBACKGROUND);
    painter->drawRect(exposed);
    painter->setFont(QFont(QStringLiteral("Arial"), 16));
    painter->setPen(Qt::red);
    painter->drawPixmap(4, 4, Ve::loadIconPixmap(QStringLiteral("fileEncrypt24")));
    // The y value is the baseline of the text, not its top.
    painter->drawText(32, 24, tr("Die Zeichnung kann nicht angezeigt werden, weil sie verschlüsselt ist!"));
}
