// The document's files: opening, loading by suffix, the protected container and saving
// through a temporary file that replaces the drawing file in one step.
#include "model/VeDocument.h"

#include "app/VeApplication.h"
#include "app/VeInstallation.h"
#include "core/FileUtility.h"
#include "core/VeLoadObserver.h"
#include "core/VeMemoryBudget.h"
#include "core/VeRegularFile.h"
// The document's load picks the reader by suffix: the one place where the model reaches
// into the exchange layer.
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "items/VeItem.h"
#include "items/VeItemText.h"
#include "model/VeDocumentContainer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <exception>
#include <functional>
#include <fcntl.h>
#include <limits>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString loadMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("QObject", "<p>Beim Laden der Datei<br/><br/><b>%1</b><br/><br/>"
                                                  "ist ein Fehler aufgetreten:<br/><br/><b>%2</b></p>")
        .arg(path.toHtmlEscaped(), reason.toHtmlEscaped());
}

QString saveMessage(const QString &path)
{
    return QCoreApplication::translate("QObject", "<p>Beim Speichern der Datei<br/><br/><b>%1</b><br/><br/>"
                                                  "ist ein Fehler aufgetreten.<br/><br/>"
                                                  "<b>Für mehr Informationen siehe Details.</b></p>")
        .arg(path.toHtmlEscaped());
}

QString notReadable(const QString &format)
{
    return QCoreApplication::translate("QObject",
                                       "Dateien im Format %1 können von dieser Version noch nicht gelesen werden")
        .arg(format);
}

quint8 scrambleByte()
{
    return quint8(Ve::containerScrambleByte());
}

// The view is current for the items and shows the wait cursor while a file is read or written.
class ViewScope
{
public:
    explicit ViewScope(VeView *view)
        : m_View(view)
    {
        if (!m_View)
            return;
        if (veApp)
            veApp->setWaitCursor();
        VeItem::enterView(m_View);
    }
    ~ViewScope()
    {
        if (!m_View)
            return;
        VeItem::leaveView(m_View);
        if (veApp)
            veApp->releaseWaitCursor(false);
    }
    Q_DISABLE_COPY(ViewScope)

private:
    VeView *m_View;
};

QString systemError()
{
    return FileUtility::systemErrorText(errno);
}

// A short write is followed by another, so that a failure gives the system's reason.
bool writeAll(QFileDevice *file, const QByteArray &data, QString &error)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 written = file->write(data.constData() + done, data.size() - done);
        if (written <= 0) {
            error = systemError();
            return false;
        }
        done += written;
    }
    return true;
}

// The data on the disk, not only in the system's cache, before it replaces the drawing.
bool syncToDisk(QFileDevice *file, QString &error)
{
    if (!file->flush()) {
        error = systemError();
        return false;
    }
    if (::fsync(file->handle()) != 0) {
        error = systemError();
        return false;
    }
    return true;
}

// The rename itself is durable only once the folder's entry is on the disk.
void syncFolder(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

// The toolkit names the temporary of its safe save "<name>.XXXXXX" beside the drawing: within
// seven bytes of the system's limit that name cannot be made, and the drawing could never be
// saved in place.
bool temporaryNameFits(const QString &target)
{
    const QFileInfo info(target);
    long limit = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    if (limit < 0)
        limit = NAME_MAX;
    return QFile::encodeName(info.fileName()).size() + 7 <= limit;
}

// The drawing's file object again on what was saved, in the mode it had.
void reopenSaved(QFile *&file, const QString &target, QIODevice::OpenMode mode)
{
    delete file;
    file = new QFile(target);
    if (mode != QIODevice::NotOpen)
        file->open(mode & ~QIODevice::Truncate);
}

// Saves a drawing whose name leaves no room for the toolkit's temporary name: through a
// temporary of a short name of its own beside the drawing, made new and never through a link,
// renamed over the drawing in one step.
bool saveUnderShortName(QFile *&file, const std::function<bool(QFileDevice *)> &write, QString &error)
{
    const QString target = file->fileName();
    const QIODevice::OpenMode mode = file->openMode();
    QTemporaryFile temporary(QFileInfo(target).absolutePath() + QStringLiteral("/.velin-XXXXXX"));
    if (!temporary.open()) {
        error = temporary.errorString();
        return false;
    }
    // The drawing keeps its permissions; a new one gets those of any new file.
    const QFileInfo existing(target);
    if (existing.exists()) {
        temporary.setPermissions(existing.permissions());
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(temporary.handle(), 0666 & ~mask);
    }
    bool ok = false;
    try {
        ok = write(&temporary) && syncToDisk(&temporary, error);
    } catch (const std::exception &) {
        error = QStringLiteral("Exception");
    }
    if (!ok)
        return false;
    if (::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        error = systemError();
        return false;
    }
    temporary.setAutoRemove(false);
    syncFolder(target);
    reopenSaved(file, target, mode);
    error.clear();
    return true;
}

} // namespace

// ---- opening ----

bool VeDocument::openFile(QFile *&file, const QString &name, bool edit)
{
    if (name.isEmpty())
        return false;
    const QIODevice::OpenMode mode = edit ? QIODevice::ReadWrite : QIODevice::ReadOnly;
    if (file && file->isOpen() && file->fileName() == name && file->openMode() == mode) {
        file->seek(0);
        return true;
    }
    if (file) {
        file->close();
        file->setFileName(name);
    } else {
        file = new QFile(name);
    }
    // Named by a recent-files list, a library setting or a folder others write to, the name
    // may lead to a FIFO or a device: such a thing is refused before anything reads it.
    const QString refusal = VeRegularFile::refusal(name, VeRegularFile::drawingBound);
    if (!refusal.isEmpty()) {
        m_ErrorText = refusal;
        m_ErrorDetail = refusal;
    }
    if (!refusal.isEmpty() || !VeRegularFile::open(*file, mode, VeRegularFile::drawingBound, &m_ErrorDetail)) {
        delete file;
        file = nullptr;
        return false;
    }
    return true;
}

bool VeDocument::openFile(bool edit)
{
    return openFile(m_File, m_FileName, edit);
}

bool VeDocument::closeFile()
{
    if (!m_File)
        return false;
    delete m_File;
    m_File = nullptr;
    return true;
}

bool VeDocument::hasFile(const QString &path) const
{
    return m_FileName.compare(path, Qt::CaseInsensitive) == 0;
}

bool VeDocument::openTarget(QFile *&file, const QString &name)
{
    if (name.isEmpty())
        return false;
    if (QFileInfo::exists(name))
        return openFile(file, name, true);
    delete file;
    file = new QFile(name);
    return true;
}

bool VeDocument::changedOnDisk(const QString &path) const
{
    if (path.isEmpty() || m_FileStamp.path() != path)
        return false;
    const VeFileStamp now(path);
    return now.exists() && !now.sameAs(m_FileStamp);
}

void VeDocument::checkErrorString()
{
    if (m_ErrorText.isEmpty())
        m_ErrorText = QCoreApplication::translate("QObject", "Unbekannter Fehler.");
    else if (!m_ErrorText.endsWith(QLatin1Char('.')) && !m_ErrorText.endsWith(QLatin1Char('!')))
        m_ErrorText += QLatin1Char('.');
}

void VeDocument::addWarning(const QString &text)
{
    if (!m_WarningText.isEmpty())
        m_WarningText += QLatin1Char('\n');
    m_WarningText += text;
}

// ---- loading ----

bool VeDocument::load(const QString &name, bool edit, VeView *view, int page)
{
    m_ErrorText.clear();
    m_UnusableCopy.clear();
    m_UnusableReason.clear();
    m_FileGone = false;
    m_LoadStop = NotStopped;
    QString path = name;
    bool ok = false;
    // A stale recovery copy gives way to its drawing: a second round on the drawing's path.
    for (int round = 0; round < 2; ++round) {
        if (edit && !QFileInfo::exists(path)) {
            m_ErrorText = loadMessage(path, QCoreApplication::translate("QObject", "Datei nicht gefunden."));
            return false;
        }
        if (!openFile(m_File, path, edit) && edit) {
            edit = false;
            openFile(m_File, path, false);
        }
        if (!m_File) {
            checkErrorString();
            m_ErrorText = loadMessage(path, m_ErrorText);
            return false;
        }
        ok = load(view, page);
        // An untitled drawing's copy has no drawing to fall back on: it stays where it is. A
        // load stopped on purpose says nothing about the copy.
        if (ok || m_LoadStop != NotStopped || round > 0 || m_RecoveryName.isEmpty() || m_RecoveryName == QLatin1String("NONAME"))
            break;
        // The copy may hold work that is nowhere else: it is kept aside, never deleted here.
        // A mere look at it (a preview) leaves it where it is.
        const QString aside = unusableCopyName(path);
        delete m_File;
        m_File = nullptr;
        if (edit && setCopyAside(path, aside)) {
            m_UnusableCopy = aside;
            m_UnusableReason = m_ErrorText;
        }
        path = m_RecoveryName;
        setRecovery(false);
    }
    if (!ok) {
        checkErrorString();
        m_ErrorText = loadMessage(path, m_ErrorText);
        return false;
    }
    m_FileName = path;
    m_ErrorText.clear();

    if (edit && isRecovery()) {
        // The copy is held, the drawing takes its own name and file back.
        delete m_BackupFile;
        m_BackupFile = m_File;
        m_File = nullptr;
        m_FileName = m_RecoveryName == QLatin1String("NONAME") ? QString() : m_RecoveryName;
        m_Modified = true;
        ++m_ModifyId;
        // Opening read-write would make a drawing file that has gone, and an empty file would
        // stay behind unless the drawing is saved: the first save makes it instead.
        m_FileGone = !m_FileName.isEmpty() && !QFileInfo::exists(m_FileName);
        if (!m_FileGone)
            openFile(m_File, m_FileName, true);
        m_FileStamp = VeFileStamp(m_FileName);
        return true;
    }
    m_FileStamp = VeFileStamp(m_FileName);
    if (!edit)
        closeFile();
    return true;
}

bool VeDocument::load(VeView *view, int page)
{
    const ViewScope scope(view);
    clear(0);
    m_ErrorText.clear();
    m_WarningText.clear();
    bool ok = false;
    const QString fileName = m_File ? m_File->fileName() : QString();
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("vln"))
        ok = loadNative(page);
    else if (Reader reader = readerForSuffix(suffix))
        ok = readForeign(reader, m_File);
    else if (suffix == QLatin1String("kds") || suffix == QLatin1String("dxf"))
        m_ErrorText = notReadable(suffix.toUpper());
    return finishLoad(ok, fileName);
}

bool VeDocument::loadNative(int page)
{
    // Bounded also where the file has grown since it was opened.
    QByteArray data;
    if (!VeRegularFile::readAll(*m_File, VeRegularFile::drawingBound, data, &m_ErrorText))
        return false;
    QByteArray document;
    switch (VeDocumentContainer::unpack(data, document, scrambleByte())) {
    case VeDocumentContainer::Plain:
        document = data;
        break;
    case VeDocumentContainer::Unpacked:
        break;
    case VeDocumentContainer::Invalid:
        m_ErrorText = QCoreApplication::translate("QObject", "Ungültige Datei");
        return false;
    case VeDocumentContainer::Undecodable:
        m_ErrorText = QCoreApplication::translate("QObject", "Entpacken fehlgeschlagen.");
        return false;
    }
    // Before anything is decoded: a drawing beyond what memory allows would end the program
    // halfway through.
    const QString tooLarge = VeMemoryBudget::refusal(VeXmlStreamReader::countItemElements(document), document.size());
    if (!tooLarge.isEmpty()) {
        m_ErrorText = tooLarge;
        m_LoadStop = StoppedForMemory;
        return false;
    }
    data.clear();
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    return readNative(&buffer, m_File->fileName(), page);
}

bool VeDocument::readNative(QIODevice *device, const QString &fileName, int page)
{
    VeXmlStreamReader reader(device, fileName);
    reader.setObserver(m_Observer);
    bool ok = false;
    try {
        ok = load(reader, page);
    } catch (const std::exception &) {
        reader.raiseError(QStringLiteral("Exception"));
    }
    // The reader's error, when the user cancelled: the file is as good as before.
    if (reader.hasError() && m_Observer && !m_Observer->progress(device->size(), device->size()))
        m_LoadStop = StoppedByUser;
    if (reader.cutTexts() > 0)
        addWarning(QCoreApplication::translate("QObject", "Texte, die länger als %1 Zeichen waren, wurden dort "
                                                          "abgeschnitten: %2.")
                       .arg(VeItemText::TEXT_LENGTH_MAX)
                       .arg(reader.cutTexts()));
    if (reader.hasError()) {
        m_ErrorText = QCoreApplication::translate("QObject", "%1\nZeile %2, Spalte %3")
                          .arg(reader.errorString())
                          .arg(reader.lineNumber())
                          .arg(reader.columnNumber());
        return false;
    }
    return ok;
}

bool VeDocument::finishLoad(bool ok, const QString &fileName)
{
    if (ok && count() == 0) {
        ok = false;
        m_ErrorText = QCoreApplication::translate("QObject", "Ungültige Datei");
    }
    if (ok) {
        m_ErrorText.clear();
        m_Modified = false;
        m_FileName = fileName;
    } else {
        // Nothing of a damaged file stays: one fresh page and the records of a new drawing.
        m_WarningText.clear();
        clear(0);
        clear(1);
        resetRecords();
    }
    setCurrentIndex(0);
    return ok;
}

void VeDocument::resetRecords()
{
    m_Version = 0;
    m_Template.clear();
    m_CreatorVersion.clear();
    m_Properties = VeDocumentProperties();
    m_EncryptProperties = VeEncryptProperties();
    m_Header = VeHeaderFooterProps(false);
    m_Footer = VeHeaderFooterProps(true);
}

bool VeDocument::load(VeXmlStreamReader &reader, int page)
{
    resetRecords();
    m_RecoveryName.clear();
    m_RecoveryTime = QDateTime();
    if (!reader.readStartVeLIN(true))
        return false;
    m_CreatorVersion = reader.creatorVersion();
    int pages = 0;
    while (reader.readNextToken()) {
        switch (reader.token()) {
        case VeXmlTokens::Document:
            reader.readDocInfo(m_Version, m_Template);
            break;
        case VeXmlTokens::Page:
            static_cast<VePage *>(add(0))->load(reader);
            if (page > 0 && ++pages >= page)
                return !reader.hasError();
            break;
        case VeXmlTokens::Properties:
            m_Properties.load(reader);
            break;
        case VeXmlTokens::Encrypted:
            m_EncryptProperties.load(reader);
            break;
        case VeXmlTokens::Recovery:
            readRecovery(reader);
            break;
        case VeXmlTokens::Header:
            m_Header.load(reader);
            break;
        case VeXmlTokens::Footer:
            m_Footer.load(reader);
            break;
        default:
            if (!VeItemText::loadTextDef(reader))
                reader.skipCurrentElement();
            break;
        }
    }
    return !reader.hasError();
}

bool VeDocument::load(QBuffer *buffer)
{
    clear(0);
    m_ErrorText.clear();
    m_WarningText.clear();
    bool ok = false;
    if (Reader reader = readerForData(buffer->data())) {
        ok = readForeign(reader, buffer);
    } else if (buffer->data().startsWith("SVGF")) {
        m_ErrorText = notReadable(QStringLiteral("KDS"));
    } else {
        buffer->close();
        buffer->open(QIODevice::ReadOnly | QIODevice::Text);
        ok = readNative(buffer, QString(), 0);
    }
    ok = finishLoad(ok, QString());
    if (!ok)
        checkErrorString();
    return ok;
}

// ---- saving ----

bool VeDocument::save(const QString &name, bool keepOpen, VeView *view)
{
    const ViewScope scope(view);
    // A counter read from a file may stand at the end of its range already.
    const int version = m_Version;
    if (m_Version < std::numeric_limits<int>::max())
        ++m_Version;
    m_ErrorText.clear();
    const bool ok = openTarget(m_File, name) && save(m_File);
    if (ok && keepOpen && !m_File->isOpen())
        m_File->open(QIODevice::ReadWrite);
    if (ok) {
        m_FileStamp = VeFileStamp(name);
        m_FileGone = false;
    } else {
        m_Version = version;
        m_ErrorText = saveMessage(name);
    }
    // A drawing whose first save failed holds no file object on a path that does not exist.
    if (!keepOpen || (m_File && !m_File->isOpen()))
        closeFile();
    return ok;
}

bool VeDocument::save(QFile *&file)
{
    const QString target = file->fileName();
    const QIODevice::OpenMode mode = file->openMode();
    if (!temporaryNameFits(target))
        return saveUnderShortName(file, [this](QFileDevice *device) { return writeTemporary(device); }, m_ErrorDetail);

    // A temporary file of its own beside the drawing, made new and never through a link: a
    // name planted in the folder or a second writer cannot lead the data elsewhere.
    QSaveFile temporary(target);
    // Unbuffered: the drawing goes out in one write, and a short one is seen at once.
    if (!temporary.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // The toolkit refuses a drawing it may not replace before it tries anything.
        const QFileInfo existing(target);
        m_ErrorDetail = existing.exists() && !existing.isWritable()
                            ? QCoreApplication::translate("QObject", "Zugriff verweigert")
                            : systemError();
        return false;
    }
    bool ok = false;
    try {
        ok = writeTemporary(&temporary) && syncToDisk(&temporary, m_ErrorDetail);
    } catch (const std::exception &) {
        m_ErrorDetail = QCoreApplication::translate("QObject", "Unerwarteter Fehler beim Schreiben");
        ok = false;
    }
    if (!ok) {
        // Dropped with the file object: no partial copy stays beside the drawing.
        temporary.cancelWriting();
        return false;
    }
    // One step: at every moment the drawing's path holds either the old or the new file.
    if (!temporary.commit()) {
        m_ErrorDetail = QCoreApplication::translate("QObject", "Zugriff verweigert");
        return false;
    }
    syncFolder(target);

    reopenSaved(file, target, mode);
    m_ErrorDetail.clear();
    return true;
}


bool VeDocument::writeTemporary(QFileDevice *file)
{
    // Written in memory first: the file then gets one write whose failure has the system's
    // reason, also where the disk takes only a part of it.
    const bool protect = m_EncryptProperties.hasPassword();
    QByteArray data;
    QBuffer buffer(&data);
    // Text mode makes the writer indent: plain files are formatted, the container's XML not.
    buffer.open(protect ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::Text);
    {
        VeXmlStreamWriter writer(&buffer);
        if (!save(writer)) {
            m_ErrorDetail = writer.errorString();
            return false;
        }
    }
    buffer.close();
    if (protect) {
        data = VeDocumentContainer::pack(data, scrambleByte());
        if (data.isEmpty()) {
            m_ErrorDetail = QCoreApplication::translate("QObject", "Komprimierung fehlgeschlagen.");
            return false;
        }
    }
    return writeAll(file, data, m_ErrorDetail);
}

bool VeDocument::save(VeXmlStreamWriter &writer)
{
    writer.writeStartVeLIN(0);
    writer.writeRecovery(m_RecoveryName, m_RecoveryTime);
    writer.writeDocInfo(m_Version, m_Template);
    // The text conventions of this format, which the reader of a document file applies.
    VeItemText::saveTextDef(writer);
    m_Properties.save(writer);
    m_EncryptProperties.save(writer);
    m_Header.save(writer);
    m_Footer.save(writer);
    for (int i = 0; i < count(); ++i)
        at(i)->save(writer);
    writer.writeEndVeLIN();
    return !writer.hasError();
}

bool VeDocument::save(QBuffer *buffer)
{
    buffer->close();
    buffer->open(QIODevice::WriteOnly);
    VeXmlStreamWriter writer(buffer);
    const bool ok = save(writer);
    if (ok) {
        m_Modified = false;
        m_ErrorText.clear();
    } else {
        m_ErrorDetail = writer.errorString();
    }
    return ok;
}
