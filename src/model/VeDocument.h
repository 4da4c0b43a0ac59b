#ifndef VEDOCUMENT_H
#define VEDOCUMENT_H

#include "core/VeFileStamp.h"
#include "docprops/VeDocumentProperties.h"
#include "format/VeEncryptProperties.h"
#include "model/VeHeaderFooterProps.h"
#include "model/VeObjects.h"
#include "model/VePage.h"

#include <QDateTime>
#include <QString>

class QBuffer;
class QFile;
class QFileDevice;
class QIODevice;
class VeCommand;
class VeDocumentPropertiesCommand;
class VeLoadObserver;
class VePagesOrderCommand;
class VeUndoStack;
class VeView;
class VeXmlStreamReader;
class VeXmlStreamWriter;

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

    // ---- files ----
    // (Re)opens the file object on the path, read-write with edit; on failure the object is
    // gone and m_ErrorDetail holds the system's message.
    bool openFile(QFile *&file, const QString &name, bool edit);
    bool openFile(bool edit);
    bool closeFile();
    bool hasFile(const QString &path) const;
    // Loads a drawing by its suffix; page > 0 stops after that page. A view gets the wait
    // cursor and is current for the items meanwhile. On failure m_ErrorText holds the HTML
    // message and the document one page.
    bool load(const QString &name, bool edit, VeView *view, int page = 0);
    bool load(VeView *view, int page);
    bool load(VeXmlStreamReader &reader, int page);
    // Does for a drawing just read what the first paint of a page would otherwise do: the
    // scenes' queued work, their bounds and the index of their items. Reports to m_Observer;
    // false, with m_LoadStop StoppedByUser, once the user cancelled.
    bool prepareForPaint();
    // Replaces the file at the path only once the new one is complete on the disk.
    bool save(const QString &name, bool keepOpen, VeView *view);
    bool save(QFile *&file);
    bool save(VeXmlStreamWriter &writer);
    bool save(QBuffer *buffer);
    bool load(QBuffer *buffer);
    // True when the file at the path is no longer the one this drawing last read or wrote
    // there: another program changed or replaced it.
    bool changedOnDisk(const QString &path) const;
    // Gives the error text an end: "Unbekannter Fehler." when empty, else a full stop.
    void checkErrorString();
    // A line more for the warning that the drawing shows when it opens.
    void addWarning(const QString &text);

    // ---- readers of other formats ----
    // They live above the model and register here. A reader fills the emptied document from
    // the device; on failure it gives its message. A reader that could read only part of the
    // file succeeds and leaves its warning in m_WarningText.
    using Reader = bool (*)(QIODevice *device, VeDocument *document, QString &error);
    // For files with the suffix (lower case) and for data beginning with the magic.
    static void registerReader(const QString &suffix, const QByteArray &magic, Reader reader);
    static Reader readerForSuffix(const QString &suffix);
    static Reader readerForData(const QByteArray &data);

    // ---- recovery copies ----
    static QString backupFileName(const QString &path);
    QString backupFileName() const;
    void setRecovery(bool on);
    bool saveBackup();
    bool removeBackup();
    bool hasBackup() const { return m_BackupFile != nullptr; }
    // Where a recovery copy that cannot serve is kept instead of being deleted: a folder of
    // the backup folder, which the search for copies at start does not look into, under a
    // name that says what it is. Only the name; nothing is created.
    static QString unusableCopyName(const QString &copy);
    // Moves the copy there; false when it stays where it is.
    static bool setCopyAside(const QString &copy, const QString &aside);
    bool isRecovery() const { return !m_RecoveryName.isEmpty(); }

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
    QString m_WarningText;  // a drawing read only in part says so when it opens
    VeUndoStack *m_UndoStack = nullptr;
    QFile *m_File = nullptr;       // held open while the drawing is edited
    QFile *m_BackupFile = nullptr; // the recovery copy, once written or opened
    VeFileStamp m_FileStamp;       // the drawing file as last read or written
    // A recovered drawing whose file has gone keeps its name and stays editable; its first
    // save makes the file again, and closing without saving leaves nothing behind.
    bool m_FileGone = false;
    // A recovery copy that the load put aside (stale, or damaged behind its recovery
    // element) before it read the drawing itself, and why; empty otherwise.
    QString m_UnusableCopy;
    QString m_UnusableReason;
    // Watches the next load for the user who opens the drawing; not owned, none for loads
    // that ask nothing.
    VeLoadObserver *m_Observer = nullptr;
    // Why the last load stopped although nothing is wrong with the file: the user cancelled
    // it or said no, or it would not fit into memory. Such a file is neither set aside nor
    // offered to be discarded.
    enum LoadStop { NotStopped, StoppedByUser, StoppedForMemory };
    LoadStop m_LoadStop = NotStopped;
    VeDocumentProperties m_Properties;
    VeEncryptProperties m_EncryptProperties;
    VeHeaderFooterProps m_Header;
    VeHeaderFooterProps m_Footer;

signals:
    void undoRedoChanged();

private:
    bool loadNative(int page);
    // Runs a registered reader with the caller protocol of the document loader.
    bool readForeign(Reader reader, QIODevice *device);
    // Reads the plain document on the device; the reader's error with line and column goes
    // to m_ErrorText.
    bool readNative(QIODevice *device, const QString &fileName, int page);
    // Success sets the file name; failure leaves one fresh page and new records.
    bool finishLoad(bool ok, const QString &fileName);
    void readRecovery(VeXmlStreamReader &reader);
    // Back to the records of a new document, before a file is read into it.
    void resetRecords();
    // The path given to the caller's file object: opened when the file exists, else only
    // named, so that a failed first save leaves no empty file behind.
    bool openTarget(QFile *&file, const QString &name);
    bool writeTemporary(QFileDevice *file);
    VeUndoStack *makeUndoStack();
    bool allows(int prohibit) const;
};

#endif
