// Readers of other formats: registered by the exchange layer, run by the document's loader.
#include "model/VeDocument.h"

#include <QFileDevice>
#include <QList>

#include <exception>

namespace {

// One reader and the two ways to find it. An empty magic means that its data cannot be recognised,
// so only the suffix leads to it.
struct Registered {
    QString suffix;
    QByteArray magic;
    VeDocument::Reader reader;
};

QList<Registered> &registry()
{
    // Built on the first call, so a registration made during static initialisation finds a
    // finished list.
    static QList<Registered> readers;
    return readers;
}

} // namespace

void VeDocument::registerReader(const QString &suffix, const QByteArray &magic, Reader reader)
{
    for (Registered &entry : registry()) {
        if (entry.suffix == suffix) {
            // Replacing in place keeps one entry per suffix and its rank in the list, which
            // decides between matching magics.
            entry = Registered{suffix, magic, reader};
            return;
        }
    }
    registry().append(Registered{suffix, magic, reader});
}

VeDocument::Reader VeDocument::readerForSuffix(const QString &suffix)
{
    for (const Registered &entry : registry()) {
        if (entry.suffix == suffix)
            return entry.reader;
    }
    return nullptr;
}

VeDocument::Reader VeDocument::readerForData(const QByteArray &data)
{
    // The first match in order of registration wins: "AB" registered before "ABC" takes data
    // starting with "ABC". An empty magic is passed over because every array starts with it.
    for (const Registered &entry : registry()) {
        if (!entry.magic.isEmpty() && data.startsWith(entry.magic))
            return entry.reader;
    }
    return nullptr;
}

bool VeDocument::readForeign(Reader reader, QIODevice *device)
{
    resetRecords();
    m_RecoveryName.clear();
    m_RecoveryTime = QDateTime();
    QString error;
    bool ok = false;
    try {
        ok = reader(device, this, error);
    } catch (const std::exception &) {
        error = QStringLiteral("Exception");
    }
    if (!ok) {
        m_ErrorText = error;
        return false;
    }
    // A reader may report success although the device failed underway, so a file's own error has
    // the last word. Other devices give null here and skip the check.
    const auto *file = qobject_cast<const QFileDevice *>(device);
    if (file && file->error() != QFileDevice::NoError) {
        m_ErrorText = file->errorString();
        return false;
    }
    return true;
}
