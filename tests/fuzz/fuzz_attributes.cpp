// The "pen" and "brush" elements: what the reader returns holds valid colours and a finite
// width, renders, and is written again.

#include "FuzzHarness.h"

#include "core/VeBrush.h"
#include "core/VePen.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QBuffer>
#include <QtMath>

namespace VeFuzz {

// The writer only has to cope with what the reader returned; out is never looked at. The result of
// forEachChild() is dropped as well: data that ends in an error is no finding here, and the checks
// apply to whatever elements reached the callback.
void runInput(const QByteArray &data)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    VeXmlStreamWriter writer(&buffer);
    writer.writeStartVeLIN();
    forEachChild(data, [&](VeXmlStreamReader &reader) {
        if (reader.token() == VeXmlTokens::Pen) {
            VePen pen = reader.readPen();
            check(pen.color().isValid() && pen.bkColor().isValid(), "pen colour invalid");
            check(qIsFinite(pen.width()), "pen width not finite");
            // Written before validate() is called, so that the writer gets the values as the
            // reader left them.
            writer.writePen(pen);
            pen.validate();
            // The returned pens are dropped: building them from values out of the file is itself
            // the test.
            pen.pen();
            pen.foregroundPen();
            if (pen.hasBkPen())
                pen.backgroundPen();
        } else if (reader.token() == VeXmlTokens::Brush) {
            VeBrush brush = reader.readBrush();
            check(brush.color().isValid() && brush.bkColor().isValid(), "brush colour invalid");
            writer.writeBrush(brush);
            brush.validate();
            brush.foregroundBrush(1);
            if (brush.hasBkBrush())
                brush.backgroundBrush();
        } else {
            // The callback must consume each child, so other elements are skipped whole to leave
            // the reader at the next one.
            reader.skipCurrentElement();
        }
    });
    writer.writeEndVeLIN();
    // The caches grow with every colour seen.
    VeBrush::resetCache();
}

QList<QByteArray> seeds()
{
    QList<QByteArray> list;
    list << document([](VeXmlStreamWriter &w) {
        VePen pen;
        pen.setDefaults();
        w.writePen(pen);
        pen.setStyle(VePen::DashDotLine);
        pen.setWidth(2.5);
        pen.setColor(QColor(200, 10, 10, 128));
        pen.setBkColor(QColor(0, 0, 255));
        pen.setCapStyle(VePen::FlatCap);
        pen.setJoinStyle(VePen::MiterJoin);
        w.writePen(pen);
    });
    list << document([](VeXmlStreamWriter &w) {
        // One brush goes through all four elements, each adding to the settings made before it, so
        // the order of these calls decides what an element holds.
        VeBrush brush(QColor(30, 140, 60));
        w.writeBrush(brush);
        brush.setStyle(VeBrush::PatternBrush);
        brush.setPatternStyle(VeBrush::Hor);
        brush.setBkColor(QColor(255, 255, 0));
        w.writeBrush(brush);
        brush.setStyle(VeBrush::GradientBrush);
        brush.setGradientDirection(VeBrush::Conical);
        brush.setSingleGradientColor(true);
        w.writeBrush(brush);
        brush.setStyle(VeBrush::TextureBrush);
        brush.setColor(QColor(0, 0, 0, 128));
        w.writeBrush(brush);
    });
    return list;
}

QStringList dictionary()
{
    return nativeNames();
}

}
