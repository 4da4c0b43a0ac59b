#ifndef VEUNDOSTACK_H
#define VEUNDOSTACK_H

#include <QString>

class QObject;
class QUndoStack;
class VeCommand;
class VePage;

// A document's undo history. Macros nest and reach the history only when the outermost one
// ends; a macro repeated within one user action merges into the previous one child by child.
class VeUndoStack
{
public:
    VeUndoStack() = default;
    ~VeUndoStack();
    VeUndoStack(const VeUndoStack &) = delete;
    VeUndoStack &operator=(const VeUndoStack &) = delete;

    QUndoStack *createUndoStack();
    QUndoStack *undoStack() const { return m_Stack; }

    void beginMacro(const QObject *page, const QString &text, bool merge);
    void endMacro();
    // False when the command was merged into the repeated macro and deleted.
    bool pushCommand(VeCommand *command, bool undoIfUnchanged);

    bool undoCommand();
    bool redoCommand();

    bool canUndo() const;
    QString undoText() const;
    bool canRedo() const;
    QString redoText() const;

    VePage *undoPage() const;
    VePage *redoPage() const;

private:
    bool redoHidden() const;
    void forgetOpenMacros();

    QUndoStack *m_Stack = nullptr;
    int m_LastCmdId = 0;
    int m_MergeIndex = 0;
    bool m_Merging = false;
    bool m_HiddenRedo = false;
    VeCommand *m_OpenMacro = nullptr;
};

#endif
