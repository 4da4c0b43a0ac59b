// The page element of the native format and the factory that brings stored items into a
// scene or a group: for files, the clipboard, duplicates and the library.
#include "model/VePage.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "items/VeItem.h"
#include "items/VeItemFactory.h"
#include "items/VeItemGroup.h"
#include "items/VeLinks.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLines.h"
#include "model/VeLayers.h"

#include <QCoreApplication>

void VePage::save(VeXmlStreamWriter &writer) const
{
    // A default name is not stored: the page gets the default of its place when read.
    writer.writeStartPage(hasDefaultName() ? QString() : name());
    m_Props.save(writer, document());
    m_GuideLines->save(writer);
    m_Layers->save(writer);
    writer.writeStartToken(VeXmlTokens::Items);
    for (const VeItem *item : topLevelItems(Qt::AscendingOrder)) {
        if (item->isValid())
            item->save(writer);
    }
    writer.writeEndToken();
    writer.writeEndPage();
}

namespace {

// The links read with the page's items become links between them; those that name a missing
// symbol, point or line end are dropped, and the drawing says so when it opens.
void resolveLinks(VeDocument *document)
{
    const int dropped = VeLinks::resolveRead();
    if (dropped == 0)
        return;
    const QString text = QCoreApplication::translate("QObject", "Ungültige Verbindungen von Leitungen mit "
                                                                "Anschlüssen wurden entfernt: %1. Die Leitungen "
                                                                "bleiben, wo sie sind.")
                             .arg(dropped);
    qWarning("%s", qPrintable(text));
    if (document)
        document->addWarning(text);
}

} // namespace

void VePage::load(VeXmlStreamReader &reader)
{
    m_Scene->clear();
    setName(reader.readStringAttribute(VeXmlTokens::Name, QString()));
    while (reader.readNextToken()) {
        switch (reader.token()) {
        case VeXmlTokens::Items:
            loadItems(reader, nullptr, 0.0, nullptr, nullptr);
            resolveLinks(document());
            break;
        case VeXmlTokens::GuideLines:
            m_GuideLines->load(reader);
            break;
        case VeXmlTokens::Layers:
            m_Layers->load(reader);
            break;
        default:
            m_Props.load(reader);
            break;
        }
    }
    // Also after a reader error: the page stays consistent with what was read.
    derivePaperLengths();
    updateGridInterval();
    updateBoundsRect();
}

VeItem *VePage::loadItems(VeXmlStreamReader &reader, QGraphicsScene *scene, VeItemGroup *group, double z,
                          QPointF *offset, QList<VeItem *> *list)
{
    if (list)
        list->clear();
    // A group reads its members through here: the depth bounds the recursion that a
    // hostile file could drive.
    static int depth = 0;
    if (depth >= GROUP_DEPTH_MAX) {
        reader.raiseError(QCoreApplication::translate("QObject", "Die Gruppen sind zu tief verschachtelt!"));
        return nullptr;
    }
    ++depth;
    VeItem *result = nullptr;
    while (reader.readNextToken()) {
        VeItem *item = VeItemFactory::create(reader);
        if (!item) {
            reader.skipCurrentElement();
            continue;
        }
        result = insertItem(item, scene, group, z, offset, list) ? item : nullptr;
    }
    --depth;
    return result;
}

VeItem *VePage::loadItems(VeXmlStreamReader &reader, VeItemGroup *group, double z, QPointF *offset,
                          QList<VeItem *> *list)
{
    return loadItems(reader, m_Scene, group, z, offset, list);
}

bool VePage::insertItem(VeItem *item, QGraphicsScene *scene, VeItemGroup *group, double &z, QPointF *offset,
                        QList<VeItem *> *list)
{
    if (!item)
        return false;
    if (!item->isValid() || (!group && !scene)) {
        delete item;
        return false;
    }
    if (offset)
        item->setPos(item->pos() + *offset);
    if (group) {
        if (offset) {
            // A pasted member keeps its place in the scene and can be picked inside the group.
            const QTransform placed = item->sceneTransform() * group->sceneTransform().inverted();
            item->setParentItem(group);
            item->setPos(placed.map(QPointF(0, 0)));
            item->setTransform(placed * QTransform::fromTranslate(-item->pos().x(), -item->pos().y()));
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            item->snapOrigin(QPointF(0, 0), false);
        } else {
            item->setParentItem(group);
            item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        }
        item->setZValue(z);
    } else {
        scene->addItem(item);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setZValue(z);
        if (offset) {
            item->setLayer(-1);
            item->initPage();
        } else {
            item->updateLayer();
        }
    }
    // Selected once placed: only an item in its final state takes the selection.
    if (offset)
        item->setSelected(true);
    z += 1.0;
    if (list)
        list->append(item);
    return true;
}

bool VePage::insertItem(VeItem *item, VeItemGroup *group, double &z, QPointF *offset, QList<VeItem *> *list)
{
    return insertItem(item, m_Scene, group, z, offset, list);
}
