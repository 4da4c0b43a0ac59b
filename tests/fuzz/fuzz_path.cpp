// Paths read from "points": one flag byte per element, only the stored flags, and the path
// can be copied, measured and written again.

#include "FuzzHarness.h"
#include "PathInput.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QBuffer>

namespace VeFuzz {

void runInput(const QByteArray &data)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    VeXmlStreamWriter writer(&buffer);
    writer.writeStartVeLIN();
    forEachChild(data, [&](VeXmlStreamReader &reader) {
        PathInput::Item item;
        if (!PathInput::read(reader, &item))
            return;
        const VePainterPath &path = item.path;
        const int stored = VePainterPath::NodeSmooth | VePainterPath::NodeSymetric;
        for (int i = 0; i < path.elementCount(); ++i)
            check((path.nodeFlags(i) & ~stored) == 0, "node flags beyond the stored ones");
        VePainterPath copy(path.isClosed());
        copy = path;
        copy.isValid();
        copy.boundingRect();
        writer.writePath(copy);
    });
    writer.writeEndVeLIN();
}

QList<QByteArray> seeds()
{
    return PathInput::seeds();
}

QStringList dictionary()
{
    return nativeNames();
}

}
