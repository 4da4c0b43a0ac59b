/*
 * Copies the item's properties and exchanges them with the live ones on undo and later redos. The
 * first redo compares the old name with the new: if a stub-shaped member gained or lost the stub
 * name, its group gains or loses a connector. The group's former connectors and the altered lines'
 * former links are kept, and swap() exchanges them along with the properties.
 */
#include "items/commands/VeItemPropertiesCommand.h"

#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeLinks.h"

#include <QCoreApplication>

VeItemPropertiesCommand::VeItemPropertiesCommand(const VeItem *item)
    : VeItemDelayedCommand(item)
    , m_Props(item->m_Props)
{
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Eigenschaften von Element ändern"));
}

void VeItemPropertiesCommand::swap()
{
    if (VeItem *item = fromItemId()) {
        // Compared before the swap, while m_Props still holds the other state.
        const bool label = item->m_Props.tag != m_Props.tag || item->m_Props.tagPos != m_Props.tagPos
                           || item->m_Props.tagPlaced != m_Props.tagPlaced;
        item->m_Props = swapProp(m_Props, item->m_Props);
        // The tag's text is part of the item's repaint area.
        if (label)
            item->updateShape();
    }
    // m_GroupId stays 0 and m_Lines empty unless firstRedo() changed the connectors.
    if (auto *group = dynamic_cast<VeItemGroup *>(VeItem::sm_Items.value(m_GroupId, nullptr))) {
        const VeConnectors connectors = group->connectors();
        group->setConnectors(m_Connectors);
        m_Connectors = connectors;
    }
    for (LineLinks &state : m_Lines) {
        if (auto *line = dynamic_cast<VeItemPolygon *>(VeItem::sm_Items.value(state.lineId, nullptr))) {
            const VeLineLinks links = line->links();
            line->setLinks(state.links);
            state.links = links;
        }
    }
}

void VeItemPropertiesCommand::firstRedo()
{
    const VeItem *item = fromItemId();
    VeItemGroup *group = item ? item->parentGroup() : nullptr;
    const bool was = m_Props.name == VeConnector::stubName();
    // Goes on only if the name changed to or from the stub name.
    if (!group || !VeItemGroup::isStubShape(item) || was == (item->m_Props.name == VeConnector::stubName()))
        return;
    const auto *stub = static_cast<const VeItemPolygon *>(item);
    VeConnectors connectors = group->connectors();
    const int removed = group->stubConnectorIndex(stub);
    if (!was) {
        connectors.append(group->stubConnector(stub));
    } else if (removed >= 0) {
        connectors.remove(removed);
        // The lines glued to the point lose it; those glued to the points after it follow the shift.
        for (VeItemPolygon *line : VeLinks::linkedLines(group)) {
            VeLineLinks links = line->links();
            // Runs backwards, so that removing a link doesn't shift those still to be visited.
            // With connector 1 removed, a link to 1 goes, a link to 2 becomes 1 and a link to 0
            // stays.
            for (int i = links.size() - 1; i >= 0; --i) {
                if (links.at(i).groupId != group->id() || links.at(i).connector < removed)
                    continue;
                if (links.at(i).connector == removed)
                    links.remove(i);
                else
                    --links[i].connector;
            }
            // Only lines whose links differ are recorded, with their old links, before the new
            // ones are set.
            if (links != line->links()) {
                m_Lines.append({line->id(), line->links()});
                line->setLinks(links);
            }
        }
    } else {
        return;
    }
    // The old connectors are saved before the new ones replace them.
    m_GroupId = group->id();
    m_Connectors = group->connectors();
    group->setConnectors(connectors);
}

bool VeItemPropertiesCommand::changed() const
{
    const VeItem *item = fromItemId();
    return !item || item->m_Props != m_Props;
}
