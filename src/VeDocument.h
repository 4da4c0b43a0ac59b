#ifndef VEDOCUMENT_H
#define VEDOCUMENT_H

#include "VeHeaderFooterProps.h"
#include "VeObjects.h"
#include "VePage.h"

#include <QDateTime>
#include <QString>

class QFile;
class VeCommand;
class VeUndoStack;

// One drawing: the collection of its pages, never fewer than one, plus what belongs to
// the drawing as a whole. All model changes reach the undo history through the document's
// front below.
class VeDocument : public VeObjects
{
    Q_OBJECT

public:
    // A document with a fresh id and one new page, made current.
    explicit VeDocument(QObject *parent);
    ~VeDocument() override;

    VePage *at(int index) const override;
    VePage *current() const override;
    VeObject *add(int id) override;
    VePage *insert(int pos, int id) override;

    // Only while the drawing has a file name but its file could not be held open.
    bool isReadOnly() const;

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

    bool m_Modified = false;
    int m_ModifyId = 0;     // grows with every change; recovery copies compare it
    int m_Version = 0;      // save counter, written with the document
    QString m_CreatorVersion;
    QString m_FileName;
    QString m_RecoveryName;
    QDateTime m_RecoveryTime;
    QString m_Template;
    QString m_ErrorText;    // HTML for the message box
    QString m_ErrorDetail;  // the technical cause
    VeUndoStack *m_UndoStack = nullptr;
    QFile *m_File = nullptr;       // held open while the drawing is edited
    QFile *m_BackupFile = nullptr; // the recovery copy, once written or opened
    VeHeaderFooterProps m_Header;
    VeHeaderFooterProps m_Footer;

signals:
    void undoRedoChanged();

private:
    VeUndoStack *makeUndoStack();
};

#endif
