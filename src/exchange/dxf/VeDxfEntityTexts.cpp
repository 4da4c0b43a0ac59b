// Arcs, circles and ellipses into ellipse outlines and items, texts into text items.

#include "exchange/dxf/VeDxfEntity.h"

#include "core/VeFont.h"
#include "core/VeGeometry.h"
#include "exchange/dxf/VeDxfBlock.h"
#include "exchange/dxf/VeDxfFilter.h"
#include "exchange/dxf/VeDxfText.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemText.h"

#include <QFontMetricsF>
#include <QTransform>

#include <cmath>

namespace {

// Texts taller than this are drawn at this size; the font engines are not made for more.
constexpr double POINT_SIZE_MAX = 10000.0;
// Above this line weight (0.26 mm) texts are bold.
constexpr double BOLD_WIDTH = 1.04;

void moveOriginToCentre(VeItem *item)
{
    item->setOriginState(Ve::OriginCenter);
}

QRectF sceneFrame(const VeItem *item)
{
    return item->sceneTransform().mapRect(item->transformRect());
}

void turn(VeItem *item, const QPointF &centre, double degrees)
{
    if (degrees != 0.0 && std::isfinite(degrees))
        item->rotateItem(sceneFrame(item), centre, degrees);
}

// A block inserted with a negative scale factor mirrors what it holds. Outlines are built
// with the factors' sizes and take the mirror as part of their transform, about the scene
// point given.
QTransform mirrorOf(const VeDxfBlock *block)
{
    return QTransform::fromScale(block->xScale() < 0 ? -1 : 1, block->yScale() < 0 ? -1 : 1);
}

void mirror(VeItem *item, const VeDxfBlock *block, const QPointF &about)
{
    const QTransform m = mirrorOf(block);
    if (m.isIdentity())
        return;
    item->setTransform(item->transform() * m);
    item->setPos(m.map(item->pos() - about) + about);
}

// An angle in degrees within 0 <= a < 360; damaged values become 0.
double turnAngle(double degrees)
{
    if (!std::isfinite(degrees))
        return 0.0;
    double a = std::fmod(degrees, 360.0);
    if (a < 0)
        a += 360.0;
    return a >= 360.0 ? 0.0 : a;
}

} // namespace

void VeDxfEntity::drawArc()
{
    const DL_ArcData *arc = data<DL_ArcData>();
    if (!arc)
        return;
    const QSizeF size(std::abs(2 * arc->radius * m_Block->xScale()), std::abs(2 * arc->radius * m_Block->yScale()));
    const QPointF corner = mapToWcs(arc->cx - arc->radius, arc->cy + arc->radius, arc->cz);
    // Files give the angles in any turn (-90 … 0, 98.25 … 441.75): both come into one turn,
    // and an end before its start lies one turn on, counter-clockwise as the file means it.
    const double a1 = turnAngle(arc->angle1);
    double a2 = turnAngle(arc->angle2);
    if (a2 <= a1)
        a2 += 360.0;
    auto *item = new VeItemPolygon(VeItemEllipse::itemPath(size, a1, a2, false), false);
    item->setTransform(ocsMatrix().toTransform());
    item->setPos(corner);
    mirror(item, m_Block, corner);
    setItemPen(item);
    if (insert(item))
        moveOriginToCentre(item);
}

void VeDxfEntity::drawCircle()
{
    const DL_CircleData *circle = data<DL_CircleData>();
    if (!circle)
        return;
    const QSizeF size(std::abs(2 * circle->radius * m_Block->xScale()),
                      std::abs(2 * circle->radius * m_Block->yScale()));
    auto *item = new VeItemEllipse(size, 0, 0, true);
    item->setTransform(ocsMatrix().toTransform());
    const QPointF corner = mapToWcs(circle->cx - circle->radius, circle->cy + circle->radius, circle->cz);
    item->setPos(corner);
    mirror(item, m_Block, corner);
    setItemPen(item);
    if (insert(item))
        moveOriginToCentre(item);
}

void VeDxfEntity::drawEllipse()
{
    const DL_EllipseData *ellipse = data<DL_EllipseData>();
    if (!ellipse)
        return;
    const double mx = ellipse->mx * m_Block->xScale();
    const double my = ellipse->my * m_Block->yScale();
    const double a = std::sqrt(mx * mx + my * my);
    const double b = ellipse->ratio * a;
    const double beta = Ve::alphaFromDxDy(ellipse->mx, ellipse->my);
    const QPointF c = mapToWcs(ellipse->cx, ellipse->cy, ellipse->cz);
    auto *item = new VeItemEllipse(QSizeF(2 * a, 2 * b), ellipse->angle1 * 180.0 / M_PI,
                                   ellipse->angle2 * 180.0 / M_PI, false);
    item->setPos(c.x() - a, c.y() - b);
    turn(item, c, -beta);
    mirror(item, m_Block, c);
    setItemPen(item);
    if (insert(item))
        moveOriginToCentre(item);
}

namespace {

VeFont textFont(double height, const QColor &color, double lineWidth)
{
    VeFont font;
    // Mirrored blocks keep their texts readable.
    const double points = std::min(std::abs(height), POINT_SIZE_MAX);
    if (points > 0)
        font.setPointSize(float(points));
    font.setForeground(color);
    if (lineWidth > BOLD_WIDTH)
        font.setBold(1);
    return font;
}

} // namespace

void VeDxfEntity::drawText()
{
    const DL_TextData *text = data<DL_TextData>();
    if (!text)
        return;
    const QString string = VeDxf::textPlainText(m_Block->filter()->decodeText(text->text));
    if (string.isEmpty())
        return;
    const VeFont font = textFont(text->height * m_Block->yScale(), color(), m_Block->lineWidth(m_Attributes));
    const QPointF p1 = mapToWcs(text->ipx, text->ipy, text->ipz);
    const QPointF p2 = mapToWcs(text->apx, text->apy, text->apz);
    auto *item = VeItemText::fromPlainText(string, font);
    const double w = item->rectWidth();
    const double h = item->rectHeight();
    QPointF pos = p1;
    QPointF anchor = p1;
    switch (text->hJustification) {
    case 1:
    case 4:
        pos.setX(p2.x() - w / 2);
        anchor.setX(p2.x());
        break;
    case 2:
        pos.setX(p2.x() - w);
        anchor.setX(p2.x());
        break;
    default:
        break;
    }
    switch (text->vJustification) {
    case 3:
        pos.setY(p2.y());
        anchor.setY(p2.y());
        break;
    case 2:
        pos.setY(p2.y() - h / 2);
        anchor.setY(p2.y());
        break;
    case 1:
        pos.setY(p2.y() - h);
        anchor.setY(p2.y());
        break;
    default:
        pos.setY(p1.y() - QFontMetricsF(font.font()).ascent());
        break;
    }
    item->setPos(pos);
    const double xScale = text->xScaleFactor;
    if (xScale > 0 && std::isfinite(xScale) && xScale != 1.0)
        item->scale(xScale, 1);
    turn(item, anchor, -(text->angle * 180.0 / M_PI));
    item->donePage();
    insert(item);
}

void VeDxfEntity::drawMText()
{
    const DL_MTextData *text = data<DL_MTextData>();
    if (!text)
        return;
    QString plain = VeDxf::mtextPlainText(m_Block->filter()->decodeText(text->text));
    if (plain.isEmpty())
        return;
    // No longer than a drawing reads back: the import's text would change at the next open.
    if (plain.size() > VeItemText::TEXT_LENGTH_MAX) {
        plain.truncate(VeItemText::TEXT_LENGTH_MAX);
        m_Block->filter()->noteCutText();
    }
    VeFont font = textFont(text->height * m_Block->yScale(), color(), m_Block->lineWidth(m_Attributes));
    font.setFamily(QString::fromUtf8(text->style.data(), int(text->style.size())));
    const QPointF p = mapToWcs(text->ipx, text->ipy, text->ipz);
    const int point = text->attachmentPoint;
    const bool attached = point >= 1 && point <= 9;
    const int column = attached ? (point - 1) % 3 : 0;
    const int row = attached ? (point - 1) / 3 : 0;
    // Centred and right-aligned lines stand in a box of fixed width. The alignment may fix
    // the text's width, which resets the frame: before the turn, placed by the frame before.
    VeFont aligned = font;
    if (column > 0) {
        aligned.setHAlign(column == 1 ? Qt::AlignHCenter : Qt::AlignRight);
        aligned.setFixedSize(1);
    }
    QSizeF laidOut;
    auto *item = VeItemText::fromPlainText(plain, font, &aligned, &laidOut);
    item->setPos(p - QPointF(column * laidOut.width() / 2, row * laidOut.height() / 2));
    turn(item, p, -(text->angle * 180.0 / M_PI));
    item->donePage();
    insert(item);
}
