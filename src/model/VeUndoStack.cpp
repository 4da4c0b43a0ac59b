#include "model/VeUndoStack.h"

#include "model/commands/VeCommand.h"
#include "model/VePage.h"
#include "core/VeUnits.h"

#include <QSignalBlocker>
#include <QUndoStack>

VeUndoStack::~VeUndoStack()
{
    // A macro still open when the document goes is not in the history; drop it with its chain.
    if (m_OpenMacro) {
        VeCommand *outermost = m_OpenMacro;
        while (outermost->parentMacro())
            outermost = outermost->parentMacro();
        m_OpenMacro = nullptr;
        delete outermost;
    }
    delete m_Stack;
}

QUndoStack *VeUndoStack::createUndoStack()
{
    if (!m_Stack) {
        m_Stack = new QUndoStack;
        m_Stack->setUndoLimit(Ve::UNDO_LIMIT);
    }
    return m_Stack;
}

void VeUndoStack::beginMacro(const QObject *page, const QString &text, bool merge)
{
    createUndoStack();
    m_Merging = merge;
    m_MergeIndex = 0;

    if (VeCommand::sm_MergeParent) {
        if (!merge || VeCommand::sm_UndoParent) {
            // A new action, or a merge request nested in another macro: no merging with the past.
            ++VeCommand::sm_CmdId;
            VeCommand::sm_MergeParent = nullptr;
        } else if (m_LastCmdId == VeCommand::sm_CmdId
                   && VeCommand::sm_MergeParent->text() == text) {
            // The same action again: its commands go into the previous macro.
            return;
        } else {
            VeCommand::sm_MergeParent = nullptr;
        }
    }

    // A macro left open while someone reset the open level (an undo in between) never ends.
    if (m_OpenMacro && !VeCommand::sm_UndoParent) {
        VeCommand *outermost = m_OpenMacro;
        while (outermost->parentMacro())
            outermost = outermost->parentMacro();
        m_OpenMacro = nullptr;
        delete outermost;
    }

    VeCommand *macro = new VeCommand(page);
    macro->setText(text);
    m_OpenMacro = macro;
    VeCommand::sm_UndoParent = macro;
}

void VeUndoStack::endMacro()
{
    if (VeCommand *macro = m_OpenMacro) {
        if (VeCommand *parent = macro->parentMacro()) {
            m_OpenMacro = parent;
            VeCommand::sm_UndoParent = parent;
        } else if (macro->childCount() == 0) {
            VeCommand::sm_UndoParent = nullptr;
            m_OpenMacro = nullptr;
            delete macro;
        } else {
            VeCommand::sm_UndoParent = nullptr;
            if (m_Merging)
                VeCommand::sm_MergeParent = macro;
            m_OpenMacro = nullptr;
            // A new step ends what a silent undo hid.
            m_HiddenRedo = false;
            createUndoStack()->push(macro);
        }
    }
    m_MergeIndex = 0;
    m_Merging = false;
    m_LastCmdId = VeCommand::sm_CmdId;
}

bool VeUndoStack::pushCommand(VeCommand *command, bool undoIfUnchanged)
{
    QUndoStack *stack = createUndoStack();
    m_HiddenRedo = false;

    if (command->parentMacro())
        return true;

    VeCommand *mergeParent = VeCommand::sm_MergeParent;
    if (m_Merging && mergeParent && m_MergeIndex < mergeParent->childCount()) {
        QUndoCommand *partner = const_cast<QUndoCommand *>(mergeParent->child(m_MergeIndex));
        if (partner != command && partner->mergeWith(command)) {
            ++m_MergeIndex;
            command->redo();
            delete command;
            return false;
        }
    }

    const int id = command->id();
    // Compared as a number only: after a merge the toolkit has already deleted the command.
    const quintptr key = reinterpret_cast<quintptr>(command);
    stack->push(command);

    const int index = stack->index();
    const bool appended = index > 0 && reinterpret_cast<quintptr>(stack->command(index - 1)) == key;
    if (undoIfUnchanged && index > 0 && !appended) {
        const VeCommand *top = dynamic_cast<const VeCommand *>(stack->command(index - 1));
        if (top && top->id() == id && !top->changed()) {
            const QSignalBlocker blocker(stack);
            stack->undo();
            m_HiddenRedo = true;
        }
    }
    return true;
}

// Undo and redo end any gesture in progress: nothing merges into what came before.
void VeUndoStack::forgetOpenMacros()
{
    VeCommand::sm_MergeParent = nullptr;
    VeCommand::sm_UndoParent = nullptr;
    m_MergeIndex = 0;
    m_Merging = false;
}

bool VeUndoStack::undoCommand()
{
    forgetOpenMacros();
    if (!m_Stack)
        return false;
    m_Stack->undo();
    return true;
}

bool VeUndoStack::redoCommand()
{
    forgetOpenMacros();
    if (!m_Stack)
        return false;
    m_Stack->redo();
    return true;
}

bool VeUndoStack::canUndo() const
{
    return m_Stack && m_Stack->canUndo();
}

QString VeUndoStack::undoText() const
{
    return m_Stack ? m_Stack->undoText() : QString();
}

bool VeUndoStack::redoHidden() const
{
    return m_HiddenRedo && m_Stack->count() == m_Stack->index() + 1;
}

bool VeUndoStack::canRedo() const
{
    return m_Stack && !redoHidden() && m_Stack->canRedo();
}

QString VeUndoStack::redoText() const
{
    if (!m_Stack || redoHidden())
        return QString();
    return m_Stack->redoText();
}

VePage *VeUndoStack::undoPage() const
{
    if (!m_Stack || m_Stack->index() <= 0)
        return nullptr;
    const VeCommand *command = dynamic_cast<const VeCommand *>(m_Stack->command(m_Stack->index() - 1));
    return command ? command->page() : nullptr;
}

VePage *VeUndoStack::redoPage() const
{
    if (!m_Stack || m_Stack->index() >= m_Stack->count())
        return nullptr;
    const VeCommand *command = dynamic_cast<const VeCommand *>(m_Stack->command(m_Stack->index()));
    return command ? command->page() : nullptr;
}
