#ifndef VEDOCUMENT_H
#define VEDOCUMENT_H

#include "docprops/VeDocumentProperties.h"
#include "format/VeEncryptProperties.h"
#include "model/VeHeaderFooterProps.h"
#include "model/VeObjects.h"
#include "model/VePage.h"

#include <QDateTime>
#include <QString>

class QFile;
class VeCommand;
class VeDocumentPropertiesCommand;
class VePagesOrderCommand;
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

    VePagesOrderCommand *orderCommand() const;
    VeDocumentPropertiesCommand *documentPropertiesCommand() const;

    // Author fields of the properties from the user's settings, for a drawing from a template.
    void init();
    void setDocumentProperties(const VeDocumentProperties &properties) { m_Properties = properties; }
    void setEncryptProperties(const VeEncryptProperties &properties) { m_EncryptProperties = properties; }

    bool isEncrypted() const { return m_EncryptProperties.encrypted; }
    // Each answers true unless the drawing is protected and the matching bit prohibits it.
    bool canBeEdited() const;
    bool canBeDisplayed() const;
    bool canBePrinted() const;
    bool canBeExported() const;
    // Only while the drawing has a file name but its file could not be held open.
    bool isReadOnly() const;
    // What the editing actions follow: not read-only, and neither editing nor display
    // prohibited.
    bool isEditable() const;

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
    VeDocumentProperties m_Properties;
    VeEncryptProperties m_EncryptProperties;
    VeHeaderFooterProps m_Header;
    VeHeaderFooterProps m_Footer;

signals:
    void undoRedoChanged();

private:
    VeUndoStack *makeUndoStack();
    bool allows(int prohibit) const;
};

#endif
