/*
 * Applies new paths and links to a set of lines and keeps the earlier ones by line id. Undo and
 * redo share swap(), which exchanges the kept state with the line's own, so each call reverses the
 * one before.
 */
#include "items/commands/LinkCommand.h"

#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"

#include <QCoreApplication>

#include <algorithm>

LinkCommand::LinkCommand(const QObject *page, const QVector<Change> &changes)
    : VeCommand(page)
{
    m_States.reserve(changes.size());
    // Each state is taken before the line is changed, or undo would have nothing to return to.
    for (const Change &change : changes) {
        VeItemPolygon *line = change.line;
        m_States.append({line->id(), line->path(), line->links()});
        line->setPath(change.path);
        line->setLinks(change.links);
        line->update();
    }
    if (!parentMacro())
        setText(QCoreApplication::translate("QObject", "Verbindungen ändern"));
}

bool LinkCommand::mergeWith(const QUndoCommand *other)
{
    const auto *command = dynamic_cast<const LinkCommand *>(other);
    if (!command || command->sequence() != sequence())
        return false;
    for (const State &state : command->m_States) {
        const bool known = std::any_of(m_States.cbegin(), m_States.cend(),
                                       [&state](const State &s) { return s.lineId == state.lineId; });
        if (!known)
            m_States.append(state);
    }
    return true;
}

void LinkCommand::undo()
{
    swap();
}

void LinkCommand::redo()
{
    // The push calls redo() once, but the constructor has already applied the changes; a swap here
    // would revert them.
    if (!m_FirstRedoDone) {
        m_FirstRedoDone = true;
        return;
    }
    swap();
}

void LinkCommand::swap()
{
    for (State &state : m_States) {
        auto *line = dynamic_cast<VeItemPolygon *>(VeItem::sm_Items.value(state.lineId, nullptr));
        if (!line)
            continue;
        line->swapPath(state.path);
        VeLineLinks links = line->links();
        line->setLinks(state.links);
        state.links = links;
        line->update();
        // Enclosing groups are updated from the innermost outwards, after the line has its new
        // path.
        for (VeItemGroup *group = line->parentGroup(); group; group = group->parentGroup())
            group->updateShape();
    }
}
