/*
 * Keeps the state shared by all commands and runs a macro's children. A new command takes the open
 * macro as parent and the current action number as its sequence, and its page is looked up again
 * by id on every request.
 */
#include "model/commands/VeCommand.h"

#include "items/VeItemGroup.h"
#include "model/VePage.h"
#include "model/VeRegisteredObject.h"

VeCommand *VeCommand::sm_UndoParent = nullptr;
VeCommand *VeCommand::sm_MergeParent = nullptr;
int VeCommand::sm_CmdId = 0;
int VeCommand::sm_RunDepth = 0;

VeCommand::VeCommand(const QObject *page)
    : QUndoCommand(sm_UndoParent)
    , m_ParentMacro(sm_UndoParent)
    , m_Sequence(sm_CmdId)
{
    if (const VePage *p = qobject_cast<const VePage *>(page))
        m_PageId = p->id();
}

VeCommand::~VeCommand()
{
    // The static pointers must not outlive the command they point to.
    if (sm_UndoParent == this)
        sm_UndoParent = nullptr;
    if (sm_MergeParent == this)
        sm_MergeParent = nullptr;
}

bool VeCommand::changed() const
{
    return true;
}

void VeCommand::undo()
{
    runChildren(false);
}

void VeCommand::redo()
{
    runChildren(true);
}

void VeCommand::runChildren(bool redo)
{
    ++sm_RunDepth;
    if (redo)
        QUndoCommand::redo();
    else
        QUndoCommand::undo();
    // Nested macros raise the depth, so the pending shapes are updated once, after the outermost
    // run.
    if (--sm_RunDepth == 0)
        VeItemGroup::updatePendingShapes();
}

VePage *VeCommand::page() const
{
    return VeRegisteredObject::fromId<VePage>(m_PageId);
}
