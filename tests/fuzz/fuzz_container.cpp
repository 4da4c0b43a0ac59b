// The frame of protected drawings: header line, marker and the scrambled compressed block.
// Whatever the bytes, unpacking answers with one of its results and never unpacks more than
// its limit; what unpacks packs and unpacks again to the same document.

#include "FuzzHarness.h"

#include "app/VeInstallation.h"
#include "model/VeDocumentContainer.h"

namespace VeFuzz {

void runInput(const QByteArray &data)
{
    const quint8 scramble = quint8(Ve::CONTAINER_SCRAMBLE_BYTE);
    QByteArray document;
    const VeDocumentContainer::Result result = VeDocumentContainer::unpack(data, document, scramble);
    const bool magic = data.size() >= 5 && data.startsWith(VeDocumentContainer::MAGIC);
    check((result == VeDocumentContainer::Plain) == !magic, "plain data told wrongly");
    if (result != VeDocumentContainer::Unpacked) {
        check(document.isEmpty(), "a document from a failed unpacking");
        return;
    }
    check(!document.isEmpty() && document.size() <= VeDocumentContainer::MAX_DOCUMENT, "document size");
    const QByteArray packed = VeDocumentContainer::pack(document, scramble);
    if (packed.isEmpty())
        return; // too small to compress into a block of the container
    QByteArray again;
    check(VeDocumentContainer::unpack(packed, again, scramble) == VeDocumentContainer::Unpacked, "repacked");
    check(again == document, "repacked document differs");
}

QList<QByteArray> seeds()
{
    const quint8 scramble = quint8(Ve::CONTAINER_SCRAMBLE_BYTE);
    const QByteArray xml = document([](VeXmlStreamWriter &) {});
    QList<QByteArray> list;
    list << VeDocumentContainer::pack(xml, scramble);
    list << VeDocumentContainer::pack(xml + QByteArray(2000, ' '), scramble);
    list << xml;
    return list;
}

QStringList dictionary()
{
    return {QStringLiteral("EVLN"), QStringLiteral(" Encrypted VE-LIN File Version 2.1"), QStringLiteral("\r\n\x1a"),
            QStringLiteral("\x01"), QStringLiteral("\x78\x9c")};
}

}
