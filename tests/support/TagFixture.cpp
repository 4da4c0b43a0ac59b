/*
 * Builds symbols, pipes, strokes and texts and inserts each at the top level of a page with a z
 * value taken from the number of items there. A pipe needs its two symbols on the page first,
 * since it takes its ends from their connectors.
 */
#include "TagFixture.h"

#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

namespace TagFixture {

namespace {

double topZ(const VePage *page)
{
    // With 3 top-level items the next one gets 4.0; on an empty page the first gets 1.0.
    return page->scene()->topLevelItemsUnsorted().size() + 1.0;
}

} // namespace

VeItemGroup *addSymbol(VePage *page, const QPointF &pos, int kind, const QString &tag,
                       const VeItemAttributes &attributes, const QString &name)
{
    auto *group = new VeItemGroup(0);
    page->insertItem(group, nullptr, -1, topZ(page), pos, true, false);
    auto *body = new VeItemRoundRect(QSizeF(40, 20), 0.0);
    page->insertItem(body, group, 0, 0.0, QPointF(0, 0), false, false);
    group->updateGeometry();
    // The points lie on the 40 x 20 body: (0, 10) is the middle of its left side, (40, 10) that of
    // its right side.
    group->addConnector(QPointF(0, 10), QPointF(-1, 0), VeConnector::Process);
    group->addConnector(QPointF(40, 10), QPointF(1, 0), VeConnector::Process);
    group->m_Props.flags = VeItemProps::LibraryItem | kind;
    group->m_Props.tag = tag;
    group->m_Props.attributes = attributes;
    group->m_Props.name = name;
    return group;
}

VeItemPolygon *addPipe(VePage *page, VeItemGroup *from, int fromPoint, VeItemGroup *to, int toPoint,
                       const VeItemAttributes &attributes)
{
    const QPointF a = from->connectorScenePos(fromPoint);
    const QPointF b = to->connectorScenePos(toPoint);
    VePainterPath path;
    path.moveTo(QPointF(0, 0));
    // The path is relative to the item's position a: ends at (140, 110) and (200, 110) give a line
    // to (60, 0).
    path.lineTo(b - a);
    auto *line = new VeItemPolygon(path);
    page->insertItem(line, nullptr, -1, topZ(page), a, true, false);
    // The links name the symbols by id and connector index, so both ids must be final by now.
    line->setLinks({{VeLineLink::Start, from->id(), fromPoint}, {VeLineLink::Finish, to->id(), toPoint}});
    line->m_Props.attributes = attributes;
    return line;
}

VeItemPolygon *addStroke(VePage *page, const QPointF &from, const QPointF &to)
{
    VePainterPath path;
    path.moveTo(QPointF(0, 0));
    path.lineTo(to - from);
    auto *line = new VeItemPolygon(path);
    page->insertItem(line, nullptr, -1, topZ(page), from, true, false);
    return line;
}

VeItemText *addText(VePage *page, const QPointF &pos, const QString &text)
{
    auto *item = new VeItemText(text, nullptr);
    page->insertItem(item, nullptr, -1, topZ(page), pos, true, false);
    return item;
}

} // namespace TagFixture
