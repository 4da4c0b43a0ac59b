/*
 * Turns one element of a native document into a path and a number, and writes such elements as
 * starting inputs. read() and writeItem() mirror each other: the element's kind tells open from
 * closed, Flags carries the number, and the points follow, so a change to one side needs the same
 * change on the other.
 */
#include "PathInput.h"

#include "FuzzHarness.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

namespace PathInput {

bool read(VeXmlStreamReader &reader, Item *item)
{
    // Kept because the loop below moves the reader on, while the item's own kind is still needed
    // to read the points.
    const VeXmlTokens::Token token = reader.token();
    if (token != VeXmlTokens::Polyline && token != VeXmlTokens::Polygon) {
        reader.skipCurrentElement();
        return false;
    }
    item->choice = unsigned(reader.readIntAttribute(VeXmlTokens::Flags, 0));
    // Without a Points child the item keeps this path of the right kind; with several, the last
    // one wins.
    item->path = VePainterPath(token == VeXmlTokens::Polygon);
    while (reader.readNextToken()) {
        if (reader.token() == VeXmlTokens::Points)
            item->path = reader.readPath(token == VeXmlTokens::Polygon);
        else
            reader.skipCurrentElement();
    }
    return true;
}

namespace {

void writeItem(VeXmlStreamWriter &w, const VePainterPath &path, unsigned choice)
{
    w.writeStartToken(path.isClosed() ? VeXmlTokens::Polygon : VeXmlTokens::Polyline);
    w.writeIntAttribute(VeXmlTokens::Flags, int(choice));
    w.writePath(path);
    w.writeEndToken();
}

}

QList<QByteArray> seeds()
{
    VePainterPath lines(false);
    lines.moveTo(0, 0);
    lines.lineTo(40, 0, VePainterPath::NodeSmooth);
    lines.lineTo(40, 40);
    lines.lineTo(80, 40);

    VePainterPath curves(false);
    curves.moveTo(0, 0);
    curves.cubicTo(10, 30, 50, 30, 60, 0, VePainterPath::NodeSymetric);
    curves.cubicTo(70, -30, 110, -30, 120, 0, VePainterPath::NodeSmooth);
    curves.lineTo(160, 0);

    VePainterPath square(true);
    square.moveTo(0, 0);
    square.lineTo(100, 0);
    square.cubicTo(120, 30, 120, 70, 100, 100);
    square.lineTo(0, 100);
    square.closeSubpath();

    VePainterPath merged(true);
    merged.moveTo(0, 0);
    merged.lineTo(50, 0);
    merged.lineTo(50, 50);
    merged.closeSubpath();
    merged.moveTo(100, 100);
    merged.cubicTo(150, 100, 150, 150, 100, 150);
    merged.lineTo(100, 100);
    merged.closeSubpath();

    QList<QByteArray> list;
    unsigned op = 0;
    for (const VePainterPath *path : {&lines, &curves, &square, &merged}) {
        // op counts on from path to path, 0 to 63, so op % 16 gives each document 0 to 15. The
        // mask becomes 0x55555550, leaving the low four bits free: operation 3 is stored as
        // 0x55555553, still positive as an int.
        list << VeFuzz::document([&](VeXmlStreamWriter &w) {
            // Every operation once, with every second node selected.
            for (int i = 0; i < 16; ++i, ++op)
                writeItem(w, *path, (op % 16) | (0x5555555u << 4));
        });
    }
    return list;
}

}
