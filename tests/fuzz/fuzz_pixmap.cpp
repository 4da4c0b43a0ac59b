// Pictures of the "data" element: decoded only up to a size that the program can hold.

#include "FuzzHarness.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QImage>
#include <QPixmap>

namespace VeFuzz {

// Passes the children of the input to the picture reader and checks the size of each picture that
// comes back. An element other than Data is skipped whole. The seeds give the fuzzer valid picture
// elements to change.
void runInput(const QByteArray &data)
{
    forEachChild(data, [](VeXmlStreamReader &reader) {
        if (reader.token() != VeXmlTokens::Data) {
            reader.skipCurrentElement();
            return;
        }
        const QPixmap pixmap = reader.readPixmap();
        if (!reader.isEndElement() && !reader.hasError())
            reader.skipCurrentElement();
        // The cast widens before multiplying: 65536 by 65536 counts as 4294967296 here, where int
        // would overflow.
        check(pixmap.isNull() || qint64(pixmap.width()) * pixmap.height() <= 64 * 1024 * 1024,
              "picture beyond the size limit decoded");
    });
}

QList<QByteArray> seeds()
{
    const QImage image = seedPicture();
    QImage mono = QImage(64, 8, QImage::Format_Mono);
    // A new QImage has uninitialised pixels; filling it keeps the seed the same on each run.
    mono.fill(1);
    return {document([&](VeXmlStreamWriter &w) {
                w.writePixmap(QPixmap::fromImage(image));
                w.writePixmap(QPixmap::fromImage(mono));
            })};
}

QStringList dictionary()
{
    return nativeNames() << QStringLiteral("iVBORw0KGgo") << QStringLiteral("IHDR") << QStringLiteral("IDAT")
                         << QStringLiteral("IEND");
}

}
