/*
 * Holds the pages of a drawing, answers what its protection and file state permit, and passes
 * model changes on to the undo stack. The stack is made on first use, and the queries read a
 * missing one as an empty history. Changes that succeed emit undoRedoChanged(), except inside a
 * macro, where the document's signals are blocked until endMacro().
 */
#include "model/VeDocument.h"

#include "model/commands/VeCommand.h"
#include "model/commands/VeDocumentPropertiesCommand.h"
#include "model/VePage.h"
#include "model/commands/VePagesOrderCommand.h"
#include "model/VeUndoStack.h"

#include <QCoreApplication>
#include <QFile>

VeDocument::VeDocument(QObject *parent)
    : VeObjects(parent, 0)
    , m_Header(false)
    , m_Footer(true)
{
    // Not the virtual add(): a subclass is not built yet.
    VeDocument::add(0);
    setCurrentIndex(0);
}

VeDocument::~VeDocument()
{
    // Deleting a null pointer does nothing, and deleting a QFile closes it. The undo stack goes
    // here too, while the base class part of the document still exists.
    delete m_File;
    delete m_BackupFile;
    delete m_UndoStack;
}

VePage *VeDocument::at(int index) const
{
    // The cast holds because add() creates nothing but VePage objects; an overriding add() must
    // keep to that. A null result stays null.
    return static_cast<VePage *>(VeObjects::at(index));
}

VePage *VeDocument::current() const
{
    return static_cast<VePage *>(VeObjects::current());
}

VeObject *VeDocument::add(int id)
{
    return new VePage(this, id);
}

VePage *VeDocument::insert(int pos, int id)
{
    return static_cast<VePage *>(VeObjects::insert(pos, id));
}

VePagesOrderCommand *VeDocument::orderCommand() const
{
    return new VePagesOrderCommand(this, QCoreApplication::translate("QObject", "Seitenreihenfolge ändern"));
}

VeDocumentPropertiesCommand *VeDocument::documentPropertiesCommand() const
{
    return new VeDocumentPropertiesCommand(QCoreApplication::translate("QObject", "Dokumenteneigenschaften ändern"),
                                           this);
}

void VeDocument::init()
{
    m_Properties.init();
}

bool VeDocument::allows(int prohibit) const
{
    // One matching bit is enough to refuse. If only ProhibitPrint is set on an encrypted drawing,
    // a question for edit and display together still passes, and without encryption the bits have
    // no effect.
    return !m_EncryptProperties.encrypted || (m_EncryptProperties.prohibit & prohibit) == 0;
}

bool VeDocument::canBeEdited() const
{
    return allows(VeEncryptProperties::ProhibitEdit);
}

bool VeDocument::canBeDisplayed() const
{
    return allows(VeEncryptProperties::ProhibitDisplay);
}

bool VeDocument::canBePrinted() const
{
    return allows(VeEncryptProperties::ProhibitPrint);
}

bool VeDocument::canBeExported() const
{
    return allows(VeEncryptProperties::ProhibitExport);
}

bool VeDocument::isReadOnly() const
{
    // An untitled drawing has no name and so is not read-only, nor is one whose file has gone. A
    // named drawing with m_File null or closed is.
    return !m_FileName.isEmpty() && !m_FileGone && !(m_File && m_File->isOpen());
}

bool VeDocument::isEditable() const
{
    if (isReadOnly())
        return false;
    return allows(VeEncryptProperties::ProhibitEdit | VeEncryptProperties::ProhibitDisplay);
}

VeUndoStack *VeDocument::makeUndoStack()
{
    if (!m_UndoStack)
        m_UndoStack = new VeUndoStack;
    return m_UndoStack;
}

VeUndoStack *VeDocument::createUndoStack()
{
    makeUndoStack()->createUndoStack();
    return m_UndoStack;
}

void VeDocument::beginMacro(const QObject *page, const QString &text, bool merge)
{
    // blockSignals() silences every signal of the document, including those from pushCommand()
    // during the macro. Each beginMacro() therefore needs its endMacro(), also when the action
    // fails halfway.
    makeUndoStack()->beginMacro(page, text, merge);
    // Listeners hear of the whole action once, when it ends.
    blockSignals(true);
}

void VeDocument::endMacro()
{
    if (!m_UndoStack)
        return;
    m_UndoStack->endMacro();
    // Signals must be released before the emit, or this one would be swallowed as well.
    blockSignals(false);
    emit undoRedoChanged();
}

bool VeDocument::pushCommand(VeCommand *command, bool undoIfUnchanged)
{
    const bool pushed = makeUndoStack()->pushCommand(command, undoIfUnchanged);
    // A command that was not pushed leaves the history as it was, so listeners are not told.
    if (pushed)
        emit undoRedoChanged();
    return pushed;
}

bool VeDocument::undoCommand()
{
    const bool done = makeUndoStack()->undoCommand();
    if (done)
        emit undoRedoChanged();
    return done;
}

bool VeDocument::redoCommand()
{
    const bool done = makeUndoStack()->redoCommand();
    if (done)
        emit undoRedoChanged();
    return done;
}

bool VeDocument::canUndo() const
{
    // Asking must not create a stack: the method is const, and a missing stack simply means
    // nothing to undo.
    return m_UndoStack && m_UndoStack->canUndo();
}

QString VeDocument::undoText() const
{
    return m_UndoStack ? m_UndoStack->undoText() : QString();
}

bool VeDocument::canRedo() const
{
    return m_UndoStack && m_UndoStack->canRedo();
}

QString VeDocument::redoText() const
{
    return m_UndoStack ? m_UndoStack->redoText() : QString();
}

VePage *VeDocument::undoPage() const
{
    return m_UndoStack ? m_UndoStack->undoPage() : nullptr;
}

VePage *VeDocument::redoPage() const
{
    return m_UndoStack ? m_UndoStack->redoPage() : nullptr;
}
