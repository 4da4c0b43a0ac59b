/*
 * Paints the sheet around a page's items: frame, zones, header and footer lines go behind them,
 * the logo over them. The rectangles start from frameRect(), which takes the page's borders and
 * paper size and snaps the corners; strips, zone marks and logo are then placed against the outer
 * or inner rectangle. As the snap depends on the current view, they are worked out anew for each
 * paint. Page and document are found through the QObject parent, and without a page neither frame
 * nor logo is drawn. The scaled logo is kept between paints, in one cache shared by the scenes.
 */
#include "model/VeGraphicsScene.h"

#include "app/VeIcons.h"
#include "core/VeColors.h"
#include "core/VeFont.h"
#include "core/VeUnits.h"
#include "items/VeCrossingCache.h"
#include "items/VeItem.h"
#include "model/VeDocument.h"
#include "model/VeHeaderFooterProps.h"
#include "model/VePage.h"

#include <QFontMetricsF>
#include <QGraphicsSceneWheelEvent>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

#ifndef VELIN_PUBLIC_QT
#include <QtWidgets/private/qgraphicsscene_p.h>

// The lists read below are members of QGraphicsScenePrivate as Qt 5.15 lays them out.
static_assert(QT_VERSION >= QT_VERSION_CHECK(5, 15, 0) && QT_VERSION < QT_VERSION_CHECK(5, 16, 0),
              "VeGraphicsScene reads unpolishedItems, topLevelItems and selectedItems of "
              "QGraphicsScenePrivate: re-check their names, types and meaning in this Qt, or "
              "configure with -DVELIN_PUBLIC_QT=ON");
#endif

#include <cmath>

QPixmap *VeGraphicsScene::sm_TarvoLogo = nullptr;

namespace {

// The logo height on the sheet: 30 mm.
constexpr double LOGO_HEIGHT = Ve::PIXEL_MM * 30;
// A last zone narrower than this share of the zone size joins the one before it.
constexpr double ZONE_MERGE = 0.6;
// More zones than this along one side come only from a damaged zone size.
constexpr double ZONES_MAX = 1000;

// The logo as last scaled for a paint: while the view's scale stays it is not scaled again.
struct LogoCache {
    // The cacheKey() of the picture that the other two fields were made from; 0 until the first
    // logo is painted.
    qint64 source = 0;
    QTransform transform;
    QPixmap pixmap;
};

LogoCache &logoCache()
{
    // Created on first use and never deleted: a QPixmap in a plain static object would be
    // destroyed after the application object, which pixmaps need.
    static auto *cache = new LogoCache;
    return *cache;
}

// Column labels: A .. Z, AA .. AZ, BA .. (base 26 without a zero).
QString columnLabel(int number)
{
    QString label;
    while (number > 0) {
        // With no digit for zero, each round first shifts 1..26 to 0..25. Column 28 becomes 27,
        // gives 'B' and leaves 1; that becomes 0, gives 'A' and ends the loop: "AB". A number
        // below 1 gives an empty label.
        --number;
        label.prepend(QChar('A' + number % 26));
        number /= 26;
    }
    return label;
}

// The next zone boundary; a last zone narrower than the merge share joins the one before.
double nextBoundary(double position, double size, double end)
{
    // With size 100 and end 250, 100 leads to 200, which lies past 250 - 60 = 190 and so moves to
    // 250. With end 270 the limit is 210, so 200 stays and the next step gives 300, beyond the
    // end; the zone loops count on that overshoot to label the last zone.
    position += size;
    if (position < end && position > end - ZONE_MERGE * size)
        position = end;
    return position;
}

bool onlyOtherView()
{
    // False when no view is set at all, so a paint without a view still gets its sheet.
    return VeItem::sm_View && !VeItem::sm_ViewEdit;
}

} // namespace

// The parent owns the scene and is also what page() looks at, so it has to be the VePage for the
// sheet to be drawn.
VeGraphicsScene::VeGraphicsScene(QObject *parent)
    : QGraphicsScene(parent)
    , m_CrossingCache(std::make_unique<VeCrossingCache>(this))
{
}

#ifndef VELIN_PUBLIC_QT

VeGraphicsScene::~VeGraphicsScene()
{
    // A scene that has not yet seen the event loop still lists its new items as waiting for
    // their polish, and every deleted item would search that list. The polish is of no use to
    // items about to go, so the list goes first, in one step.
    static_cast<QGraphicsScenePrivate *>(d_ptr.data())->unpolishedItems.clear();
}

QList<QGraphicsItem *> VeGraphicsScene::topLevelItemsUnsorted() const
{
    // The returned list is an implicitly shared copy: cheap to take, and it does not change when
    // items join or leave the scene while the caller walks it.
    return static_cast<const QGraphicsScenePrivate *>(d_ptr.data())->topLevelItems;
}

int VeGraphicsScene::selectedCountAtMost() const
{
    return static_cast<const QGraphicsScenePrivate *>(d_ptr.data())->selectedItems.size();
}

#else

// Without the scene's own lists a close before the event loop searches the polish list once
// per item, and the top-level items come from the index.
VeGraphicsScene::~VeGraphicsScene() = default;

QList<QGraphicsItem *> VeGraphicsScene::topLevelItemsUnsorted() const
{
    QList<QGraphicsItem *> topLevel;
    // items() also lists children, so they are filtered out. This build returns stacking order and
    // the other one the scene's own order; callers must not rely on either.
    for (QGraphicsItem *item : items(Qt::AscendingOrder)) {
        if (!item->parentItem())
            topLevel.append(item);
    }
    return topLevel;
}

int VeGraphicsScene::selectedCountAtMost() const
{
    // Asking for the selected items drops the deselected ones first, so this build gives the exact
    // count, at the cost of building a list. Callers may still use it as an upper bound only.
    return selectedItems().size();
}

#endif

VePage *VeGraphicsScene::page() const
{
    // Null when the parent is missing or no VePage, so callers have to test the result.
    return qobject_cast<VePage *>(parent());
}

VeDocument *VeGraphicsScene::document() const
{
    VePage *p = page();
    return p ? p->document() : nullptr;
}

void VeGraphicsScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // The base class is not called, so no item gets wheel events. Ignoring the event makes
    // QGraphicsView pass it on to its scroll area handling.
    event->ignore();
}

QFont VeGraphicsScene::createFont(const QString &family, double points)
{
    QFont font(family.isEmpty() ? VeFont::defaultFamily() : family);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    // A pixel size keeps the text the same on devices of differing resolution, where a point size
    // would scale along. Adding 0.5 before rounding favours the larger size: 12.3 pixels give 13,
    // and so do exactly 12. The lower bound of 1 is there because Qt rejects pixel sizes of zero
    // or less.
    font.setPixelSize(qMax(1, qRound(points * Ve::POINT_TO_PIXEL + 0.5)));
    return font;
}

QPointF VeGraphicsScene::snapPoint(double x, double y) const
{
    QPointF p(x, y);
    // The grid comes first and the pixel last, because a grid node need not lie on a device pixel
    // and the final point has to.
    if (const VePage *pg = page())
        p = pg->catchGrid(p);
    return VeItem::viewSnapToPixel(p, true);
}

QRectF VeGraphicsScene::frameRect(double inset) const
{
    const VePage *pg = page();
    if (!pg)
        return QRectF();
    const VeFrameProps &f = pg->m_Props.frame;
    const double w = pg->m_Props.paperWidth;
    const double h = pg->m_Props.paperHeight;
    // The inset is added before the snap, so each corner is snapped once, from its true position.
    // With a paper width of 800, a right border of 40 and an inset of 20, the right edge is 740
    // before snapping.
    return QRectF(snapPoint(f.borderLeft + inset, f.borderTop + inset),
                  snapPoint(w - f.borderRight - inset, h - f.borderBottom - inset));
}

QRectF VeGraphicsScene::outerFrameRect(bool line) const
{
    QRectF rect = frameRect(0.0);
    const VePage *pg = page();
    if (line && pg && pg->m_Props.frame.type != 0) {
        // The pen is centred on the rectangle, so half its width lies outside; one more unit is
        // added as clearance. A line width of 2 grows each side by 2. Without a frame nothing is
        // added and the header and footer sit directly at the borders.
        const double grow = pg->m_Props.frame.lineWidth * 0.5 + 1;
        rect.adjust(-grow, -grow, grow, grow);
    }
    return rect;
}

QRectF VeGraphicsScene::innerFrameRect(bool line) const
{
    const VePage *pg = page();
    if (!pg)
        return QRectF();
    const VeFrameProps &f = pg->m_Props.frame;
    // Only a zone frame has a band to step over. For the other types the inner and outer
    // rectangles are the same until the line is allowed for, which shrinks this one and grows the
    // other.
    QRectF rect = frameRect(f.type == 2 ? f.frameWidth : 0.0);
    if (line && f.type != 0) {
        const double shrink = f.lineWidth * 0.5 + 1;
        rect.adjust(shrink, shrink, -shrink, -shrink);
    }
    return rect;
}

// The header strip stands on the upper edge of the outer rectangle and the footer strip hangs from
// the lower one, both as wide as the frame. Without a painter the height is estimated from the
// font size alone. With one, the painter's font stays changed afterwards, so a caller that needs
// the old font must save and restore the painter.
QRectF VeGraphicsScene::stripRect(QPainter *painter, const VeHeaderFooterProps &record) const
{
    if (record.isEmpty())
        return QRectF();
    double height = record.fontSize * Ve::POINT_TO_PIXEL;
    if (painter) {
        painter->setFont(createFont(record.fontName, record.fontSize));
        // Measured for the painter's device, so that the strip fits the text as it will be drawn
        // there.
        height = QFontMetricsF(painter->font(), painter->device()).height();
    }
    const QRectF outer = outerFrameRect(true);
    if (record.footer)
        return QRectF(outer.left(), outer.bottom(), outer.width(), height);
    return QRectF(outer.left(), outer.top() - height, outer.width(), height);
}

QRectF VeGraphicsScene::headerRect(QPainter *painter) const
{
    const VeDocument *doc = document();
    return doc ? stripRect(painter, doc->m_Header) : QRectF();
}

QRectF VeGraphicsScene::footerRect(QPainter *painter) const
{
    const VeDocument *doc = document();
    return doc ? stripRect(painter, doc->m_Footer) : QRectF();
}

const QPixmap &VeGraphicsScene::logo()
{
    // The pointer is tested, not the picture: if loading yields a null pixmap it is kept and not
    // loaded again, and logoRect() then returns an empty rectangle.
    if (!sm_TarvoLogo)
        sm_TarvoLogo = new QPixmap(Ve::loadImagePixmap(QStringLiteral("TarvoLogo")));
    return *sm_TarvoLogo;
}

QRectF VeGraphicsScene::logoRect() const
{
    const VePage *pg = page();
    const int corner = pg ? pg->m_Props.frame.logoPos : 0;
    // Other numbers, as a file might hold, count as no logo.
    if (corner < 1 || corner > 4)
        return QRectF();
    const QPixmap &picture = logo();
    // Without a usable picture there is no width to give the logo.
    if (picture.isNull() || picture.height() <= 0)
        return QRectF();
    // The height is fixed and the width follows the picture's proportions: 400 by 200 pixels
    // become 60 mm by 30 mm.
    const double width = LOGO_HEIGHT * picture.width() / picture.height();
    // Measured inside the frame line and the zone band, so the logo touches neither.
    const QRectF inner = innerFrameRect(true);
    const double left = (corner == 1 || corner == 3) ? inner.left() : inner.right() - width;
    const double top = (corner == 1 || corner == 2) ? inner.top() : inner.bottom() - LOGO_HEIGHT;
    return QRectF(left, top, width, LOGO_HEIGHT);
}

void VeGraphicsScene::drawBackground(QPainter *painter, const QRectF &exposed)
{
    // The library view and item icons show the drawing without its sheet.
    if (onlyOtherView() || VeItem::sm_DrawSelectedOnly)
        return;
    const VeDocument *doc = document();
    drawFrame(painter, exposed);
    if (doc) {
        drawHeaderFooter(painter, exposed, doc->m_Header);
        drawHeaderFooter(painter, exposed, doc->m_Footer);
    }
}

void VeGraphicsScene::drawForeground(QPainter *painter, const QRectF &exposed)
{
    if (onlyOtherView())
        return;
    // Drawn in the foreground pass and thus over the items; drawLogo() makes it half transparent
    // so they show through.
    drawLogo(painter, exposed);
}

void VeGraphicsScene::drawFrame(QPainter *painter, const QRectF &exposed)
{
    const VePage *pg = page();
    if (!pg || pg->m_Props.frame.type == 0)
        return;
    const VeFrameProps &f = pg->m_Props.frame;
    const bool zones = f.type == 2;
    const QRectF inner = innerFrameRect(false);
    // Repaints inside the frame are frequent; zone lines are the only part that reaches in.
    if (!(zones && f.sectorLines) && inner.contains(exposed))
        return;
    const QRectF outer = outerFrameRect(false);

    painter->save();
    // Square caps and mitred joins give the frame sharp corners.
    painter->setPen(QPen(f.lineColor, f.lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(zones ? Ve::brushFromColor(f.backgroundColor) : QBrush(Qt::NoBrush));
    painter->setRenderHint(QPainter::Antialiasing, true);
    // QPainterPath fills by the odd-even rule by default, so with two nested rectangles only the
    // band between them gets the background colour. A simple frame has one rectangle and no brush,
    // just the outline.
    QPainterPath path;
    path.addRect(outer);
    if (zones)
        path.addRect(inner);
    painter->drawPath(path);
    if (zones)
        drawZones(painter, outer, inner, exposed);
    painter->restore();
}

// Called by drawFrame() only, which has checked the page and restores the pen and font changed
// here. Labels are drawn while the loops run; the lines are collected and drawn together at the
// end.
void VeGraphicsScene::drawZones(QPainter *painter, const QRectF &outer, const QRectF &inner,
                                const QRectF &exposed)
{
    const VePage *pg = page();
    const VeFrameProps &f = pg->m_Props.frame;
    const double w = pg->m_Props.paperWidth;
    const double h = pg->m_Props.paperHeight;
    const double size = f.sectorSize;

    // Four diagonals join the corners of the two rectangles and separate the bands of neighbouring
    // sides. They are drawn even when there are no zones.
    QVector<QLineF> lines{QLineF(inner.topLeft(), outer.topLeft()), QLineF(inner.topRight(), outer.topRight()),
                          QLineF(inner.bottomRight(), outer.bottomRight()),
                          QLineF(inner.bottomLeft(), outer.bottomLeft())};
    QVector<QLineF> zoneLines;
    const QPen markPen(f.lineColor, f.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    // Set before the loops because drawText() takes its colour from the pen, too.
    painter->setPen(markPen);

    // A zone size that is not positive, or absurdly small, would never end the zone loops: the
    // band stays without zones.
    const bool haveZones = size > 0 && std::isfinite(size) && outer.width() / size <= ZONES_MAX
        && outer.height() / size <= ZONES_MAX;
    if (haveZones) {
        QFont font;
        font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
        font.setHintingPreference(QFont::PreferNoHinting);
        // Labels take 80% of the band's height: a band of 20 gives 16 pixels. If the band is too
        // thin for one pixel, the labels are dropped but the zone marks stay.
        const int pixelSize = qRound((inner.top() - outer.top()) * 0.8);
        const bool labels = pixelSize > 0;
        if (labels)
            font.setPixelSize(pixelSize);
        painter->setFont(font);
        const QFontMetricsF metrics(font, painter->device());
        const double ascent = metrics.ascent();
        const double descent = metrics.descent();
        // Labels outside the exposed area are left out: shaping them costs more than drawing.
        // The margin of a whole line height covers the snap to pixels and glyph overhangs.
        const double margin = qMax(double(pixelSize), ascent + descent);
        // Takes the left end of the baseline, not the top left corner of the text.
        const auto drawLabel = [&](double x, double y, double width, const QString &text) {
            const QRectF box(x - margin, y - ascent - margin, width + 2 * margin, ascent + descent + 2 * margin);
            if (labels && box.intersects(exposed))
                painter->drawText(VeItem::viewSnapToPixel(QPointF(x, y), false), text);
        };

        const double right = outer.right();
        double x0 = outer.left();
        int column = 1;
        // x itself is never snapped, only the points made from it, so rounding does not add up
        // from zone to zone. The half size of slack lets the overshooting last step in: at size
        // 100 and width 270, x = 300 is below 320 and labels the zone from 200 to 270, while 400
        // ends the loop.
        for (double x = outer.left() + size; x < right + size / 2; x = nextBoundary(x, size, right)) {
            const QPointF p1 = snapPoint(x, f.borderTop);
            const QPointF p2 = snapPoint(x, f.borderTop + f.frameWidth);
            const QPointF q1 = snapPoint(x, h - f.borderBottom);
            const QPointF q2 = snapPoint(x, h - f.borderBottom - f.frameWidth);
            // No mark is drawn at the frame's edge, past it, or where the rest is too narrow for
            // its own zone. At width 270 and size 100 the limit is 210: 100 and 200 get marks, 300
            // gets none.
            if (x < right - ZONE_MERGE * size) {
                lines << QLineF(p1, p2) << QLineF(q1, q2);
                if (f.sectorLines)
                    zoneLines << QLineF(p2, q1);
            }
            const QString text = columnLabel(column);
            const double textWidth = metrics.horizontalAdvance(text);
            // Centred between the last boundary and this one, which is cut off at the edge when
            // the last step overshoots.
            const double textX = (qMax(outer.left(), x0) + qMin(x, right) - textWidth) / 2;
            // Centres ascent plus descent in the band. With a band of 20, ascent 12 and descent 4
            // the baseline is 6 above the inner edge, leaving 2 free on both sides. In the lower
            // band the inner edge is on top, the difference turns negative and the baseline falls
            // 14 below it, again leaving 2.
            drawLabel(textX, p2.y() - (p2.y() - p1.y() - ascent + descent) / 2, textWidth, text);
            drawLabel(textX, q2.y() - (q2.y() - q1.y() - ascent + descent) / 2, textWidth, text);
            x0 = x;
            ++column;
        }

        const double bottom = outer.bottom();
        double y0 = outer.top();
        int row = 1;
        // Steps down the sides as the column loop steps across, with the same slack and merge
        // rule.
        for (double y = outer.top() + size; y < bottom + size / 2; y = nextBoundary(y, size, bottom)) {
            const QPointF l1 = snapPoint(f.borderLeft, y);
            const QPointF l2 = snapPoint(f.borderLeft + f.frameWidth, y);
            const QPointF r1 = snapPoint(w - f.borderRight, y);
            const QPointF r2 = snapPoint(w - f.borderRight - f.frameWidth, y);
            if (y < bottom - ZONE_MERGE * size) {
                lines << QLineF(l1, l2) << QLineF(r1, r2);
                if (f.sectorLines)
                    zoneLines << QLineF(l2, r1);
            }
            const QString text = QStringLiteral("%1").arg(row);
            const double textWidth = metrics.horizontalAdvance(text);
            // The descent is left out because digits do not reach below the baseline. For a zone
            // from 100 to 200 and an ascent of 12 the baseline is 156, with the digits spanning
            // 144 to 156.
            const double baseline = (ascent + qMax(outer.top(), y0) + qMin(y, bottom)) / 2;
            drawLabel(l1.x() + (l2.x() - l1.x() - textWidth) / 2, baseline, textWidth, text);
            drawLabel(r1.x() + (r2.x() - r1.x() - textWidth) / 2, baseline, textWidth, text);
            y0 = y;
            ++row;
        }
    }

    painter->drawLines(lines);
    if (!zoneLines.isEmpty()) {
        // Lines across the drawing area use the minimum width, whatever the frame's own line width
        // is.
        painter->setPen(QPen(f.lineColor, Ve::LINE_WIDTH_MIN, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter->drawLines(zoneLines);
    }
}

void VeGraphicsScene::drawHeaderFooter(QPainter *painter, const QRectF &exposed, const VeHeaderFooterProps &record)
{
    if (record.isEmpty())
        return;
    // Both strips lie outside this rectangle, so repaints within the frame end here, before a font
    // is created and measured.
    if (outerFrameRect(true).contains(exposed))
        return;
    // stripRect() changes the painter's font, so the state is saved before the strip is even known
    // to be exposed.
    painter->save();
    const QRectF strip = stripRect(painter, record);
    if (strip.intersects(exposed)) {
        painter->setPen(record.fontColor);
        const VePage *pg = page();
        const auto text = [pg](int kind, const QString &own) {
            return VeHeaderFooterProps::toString(pg, static_cast<VeHeaderFooterProps::Type>(kind), own);
        };
        const auto joined = [](const QString &first, const QString &second) {
            // The gap is added only after a first part, so a lone second part starts flush at its
            // edge.
            return first.isEmpty() ? second : first + QStringLiteral("  ") + second;
        };
        // Left, centre and right share one strip and differ only in alignment. The "entire" texts
        // are the outermost on their side: first on the left, last on the right.
        painter->drawText(strip, Qt::AlignLeft | Qt::AlignVCenter,
                          joined(text(record.entireLeft, record.entireLeftText), text(record.left, record.leftText)));
        painter->drawText(strip, Qt::AlignCenter, text(record.center, record.centerText));
        painter->drawText(
            strip, Qt::AlignRight | Qt::AlignVCenter,
            joined(text(record.right, record.rightText), text(record.entireRight, record.entireRightText)));
    }
    painter->restore();
}

void VeGraphicsScene::drawLogo(QPainter *painter, const QRectF &exposed)
{
    const QRectF rect = logoRect();
    if (rect.isEmpty() || !rect.intersects(exposed))
        return;
    LogoCache &cache = logoCache();
    const QPixmap &picture = logo();
    // Another picture has another key. The whole entry is then dropped, so that a pixmap scaled
    // from the old picture is not drawn for the new one.
    if (cache.source != picture.cacheKey()) {
        cache = LogoCache();
        cache.source = picture.cacheKey();
    }
    const double opacity = painter->opacity();
    // setOpacity() replaces the painter's opacity and does not multiply it, hence the old value is
    // put back below.
    painter->setOpacity(0.5);
    Ve::drawTransformedPixmap(painter, rect, picture, &cache.transform, &cache.pixmap, nullptr);
    painter->setOpacity(opacity);
}
