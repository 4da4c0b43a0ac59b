#ifndef VEDOCUMENT_H
#define VEDOCUMENT_H

#include "VeObjects.h"

#include <QString>

class VeCommand;
class VePage;
class VeUndoStack;

// One drawing: the collection of its pages. All model changes reach the undo history
// through the document's front below.
class VeDocument : public VeObjects
{
    Q_OBJECT

public:
    explicit VeDocument(QObject *parent);
    ~VeDocument() override;

    VeUndoStack *createUndoStack();
    void beginMacro(const QObject *page, const QString &text, bool merge);
    void endMacro();
    bool pushCommand(VeCommand *command, bool undoIfUnchanged);
    bool undoCommand();
    bool redoCommand();
    bool canUndo() const;
    QString undoText() const;
    bool canRedo() const;
    QString redoText() const;
    VePage *undoPage() const;
    VePage *redoPage() const;

    VeUndoStack *m_UndoStack = nullptr;

signals:
    void undoRedoChanged();

private:
    VeUndoStack *makeUndoStack();
};

#endif
