// The container of the older format: header, record-type table, record headers and the
// lookup of fields by name. Pages and items are in KdsStreamReaderItems.cpp.
#include "exchange/kds/KdsStreamReader.h"

#include "model/VeDocument.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <exception>

namespace {

// The callback handed to VeDocument; error is written only when loading fails.
bool readKds(QIODevice *device, VeDocument *document, QString &error)
{
    KdsStreamReader reader(device);
    if (reader.load(document))
        return true;
    error = reader.errorString();
    return false;
}

} // namespace

KdsStreamReader::KdsStreamReader(QIODevice *device)
    : m_Device(device)
    , m_RecInfo(std::make_unique<KdsFileRecCollection>())
{
    // The reader works on the whole data: every length can be checked against what is there.
    if (m_Device)
        m_Data = m_Device->readAll();
    std::memset(m_String, 0, sizeof m_String);
    std::memset(m_Flags, 0, sizeof m_Flags);
    std::memset(static_cast<void *>(m_Points), 0, sizeof m_Points);
}

KdsStreamReader::~KdsStreamReader() = default;

void KdsStreamReader::registerReader()
{
    VeDocument::registerReader(QStringLiteral("kds"), QByteArrayLiteral("SVGF"), readKds);
}

QString KdsStreamReader::errorString() const
{
    // Damage found while parsing takes precedence over the device's message.
    if (m_Error)
        return QCoreApplication::translate("KdsStreamReader", "Invalid KDS - File");
    return m_Device ? m_Device->errorString() : QString();
}

// ---- element readers ----

void KdsStreamReader::seek(qint64 pos)
{
    // Clamping keeps m_Pos inside the data, so a damaged length leads to the end and not beyond
    // it.
    m_Pos = qBound<qint64>(0, pos, m_Data.size());
}

// Fills the buffer completely in every case: with one byte left, a request for four gives that
// byte and three zeros. The number readers therefore need no check of their own, but zeros may
// mean that the data has run out.
void KdsStreamReader::readBytes(void *buffer, qint64 len)
{
    if (len <= 0)
        return;
    const qint64 available = qBound<qint64>(0, bytesLeft(), len);
    std::memcpy(buffer, m_Data.constData() + m_Pos, size_t(available));
    std::memset(static_cast<char *>(buffer) + available, 0, size_t(len - available));
    skip(available);
}

quint8 KdsStreamReader::readByte()
{
    quint8 value = 0;
    readBytes(&value, 1);
    return value;
}

quint16 KdsStreamReader::readWord()
{
    uchar bytes[2];
    readBytes(bytes, 2);
    return qFromLittleEndian<quint16>(bytes);
}

quint32 KdsStreamReader::readInt()
{
    uchar bytes[4];
    readBytes(bytes, 4);
    return qFromLittleEndian<quint32>(bytes);
}

// A size takes one, three or five bytes. C8 is 200; FF 2C 01 is 300; FF 01 80 00 00 is 65536,
// where the set top bit of the first word announces a second one holding the low 16 bits.
quint32 KdsStreamReader::readSize()
{
    const quint8 b = readByte();
    if (b != 255)
        return b;
    const quint16 w = readWord();
    if (!(w & 0x8000))
        return w;
    return (quint32(w & 0x7fff) << 16) | readWord();
}

// len counts the terminator and must be at least 1. What does not fit is skipped, so the position
// ends behind the whole string.
void KdsStreamReader::readStr(char *buffer, int len)
{
    const qint64 size = readSize();
    const qint64 n = std::min<qint64>(len - 1, size);
    readBytes(buffer, n);
    buffer[n] = 0;
    skip(size - n);
}

// ---- records ----

qint64 KdsStreamReader::beginReadRec()
{
    const qint64 pos = m_Pos;
    m_RecInfo->m_Index = quint16(readSize());
    m_RecInfo->m_Length = readSize();
    // Taken after both sizes are read, because findField returns to this place when it wraps; the
    // cursor has to point at the first descriptor along with it.
    m_RecInfo->m_BodyStart = m_Pos;
    m_RecInfo->m_Cursor = 1;
    return pos;
}

void KdsStreamReader::endReadRec()
{
    // Goes by the declared length, so unread fields do not matter. Beginning another record
    // overwrites these values, and this then ends the newer one.
    seek(m_RecInfo->m_BodyStart + m_RecInfo->m_Length);
}

void KdsStreamReader::readRecInfo(int count)
{
    // A table that breaks off leaves fewer entries than declared without an error here; a later
    // record with an index outside it has no current type.
    for (int i = 0; i < count && !m_Error && !atEnd(); ++i) {
        const quint16 typeId = readWord();
        const quint16 fieldCount = readWord();
        if (fieldCount > FIELDS_MAX) {
            setError();
            return;
        }
        m_RecInfo->append(KdsFileRec(typeId, fieldCount));
        KdsFileRec &rec = m_RecInfo->last();
        for (int f = 0; f < fieldCount && !m_Error && !atEnd(); ++f) {
            const quint32 nameSize = readSize();
            if (nameSize > KdsFileRec::NAME_STORED + 1) {
                setError();
                return;
            }
            char name[KdsFileRec::NAME_STORED];
            const int stored = std::min<int>(nameSize, KdsFileRec::NAME_STORED);
            readBytes(name, stored);
            // A name one byte too long still occupies that byte in the data; without the skip the
            // size after it would be misread.
            skip(nameSize - stored);
            rec.append(QByteArray(name, stored), qint32(readInt()));
        }
    }
}

// Leaves the position at the field's data and returns its size, or -1 with position and cursor
// restored. After a hit the caller must consume exactly that many bytes, because the cursor
// already stands on the next descriptor. Names match whatever their case.
qint64 KdsStreamReader::findField(const char *name)
{
    KdsFileRecCollection &info = *m_RecInfo;
    const KdsFileRec *rec = info.current();
    const int n = rec ? rec->count() : 0;
    const qint64 start = m_Pos;
    const quint16 startCursor = info.m_Cursor;
    // The fields are asked for in their usual order: one forward pass, wrapping at most once.
    for (int attempt = 0; attempt < n; ++attempt) {
        if (info.m_Cursor > n) {
            info.m_Cursor = 1;
            seek(info.m_BodyStart);
        }
        const KdsFileRec::Field &field = rec->field(info.m_Cursor - 1);
        ++info.m_Cursor;
        // A variable field's length stands in the data and has to be read even when the name does
        // not match, or the skip would go wrong. A negative declared size counts as 0.
        const qint64 size = field.isVariable() ? qint64(readSize()) : std::max<qint64>(field.size, 0);
        if (qstricmp(field.name.constData(), name) == 0) {
            // A size beyond the data is damage: such a field is not there, nothing is taken.
            if (size > bytesLeft())
                break;
            return size;
        }
        skip(size);
    }
    seek(start);
    info.m_Cursor = startCursor;
    return -1;
}

// Returns the field's full size, which can exceed len. A missing field gives 0 and leaves the
// buffer untouched, as a short one leaves the rest of it, so callers preset their defaults.
int KdsStreamReader::readData(const char *name, void *buffer, int len)
{
    const qint64 size = findField(name);
    if (size < 0)
        return 0;
    const qint64 copied = std::min<qint64>(len, size);
    readBytes(buffer, copied);
    skip(size - copied);
    return int(size);
}

QByteArray KdsStreamReader::readData(const char *name, int &size, int extra)
{
    const qint64 found = findField(name);
    size = int(std::max<qint64>(found, 0));
    if (found <= 0)
        return QByteArray();
    // The first extra bytes stay zero as room for the caller, such as a header to put in front;
    // size does not count them.
    QByteArray data(int(extra + found), '\0');
    readBytes(data.data() + extra, found);
    return data;
}

int KdsStreamReader::readStr(const char *name, void *buffer, int len)
{
    const qint64 size = findField(name);
    // For a missing field not even a terminator is written, so the buffer must hold a valid string
    // beforehand.
    if (size < 0)
        return 0;
    char *text = static_cast<char *>(buffer);
    const qint64 copied = std::min<qint64>(len - 1, size);
    readBytes(text, copied);
    text[copied] = 0;
    skip(size - copied);
    return int(size);
}

// ---- the whole file ----

bool KdsStreamReader::readFileInfo(int &pageCount)
{
    beginReadRec();
    const KdsFileRec *rec = m_RecInfo->current();
    if (!rec || rec->typeId() != RecFileInfo)
        return false;
    // Preset to 0, so a missing field gives a page count that the range check refuses.
    uchar count[2] = {0, 0};
    readData("PgCnt", count, 2);
    pageCount = qFromLittleEndian<quint16>(count);
    endReadRec();
    return pageCount >= 1 && pageCount <= PAGES_MAX;
}

bool KdsStreamReader::load(VeDocument *document)
{
    // Exceptions from damaged input, such as a failed allocation, end as an ordinary load error.
    try {
        m_Pos = 0;
        char magic[4];
        // Data shorter than the signature is filled up with zeros and fails the comparison.
        readBytes(magic, 4);
        if (std::memcmp(magic, "SVGF", 4) != 0) {
            setError();
            return false;
        }
        seek(128);
        const quint16 headerLength = readWord();
        const quint16 version = readWord();
        const quint16 recTypes = readWord();
        if (version < VERSION_MIN || recTypes < REC_TYPES_MIN) {
            setError();
            return false;
        }
        // The header length counts from the byte after its own word: the word at 128 ends at 130,
        // so a length of 100 puts the table at 230.
        seek(130 + qint64(headerLength));
        readRecInfo(recTypes);
        int pageCount = 0;
        if (m_Error || !readFileInfo(pageCount)) {
            setError();
            return false;
        }
        // A header at the end of the data would read as record 0 of length 0 for ever.
        while (!m_Error && document->count() < pageCount && !atEnd()) {
            // Records that are not pages are jumped over by their length, as are those whose type
            // index lies outside the table.
            beginReadRec();
            const KdsFileRec *rec = m_RecInfo->current();
            if (rec && rec->typeId() == RecPage)
                readPage(document);
            else
                endReadRec();
        }
        // Fewer pages than announced are accepted if nothing else failed; a document without any
        // is an error.
        if (document->count() == 0)
            setError();
    } catch (const std::exception &) {
        setError();
    }
    return !m_Error;
}
