// The value reads of the native format: numbers, lengths, colours, points, sizes,
// transforms, texts and the document and recovery records. A value read without an error is
// finite, and every value read can be written again.

#include "FuzzHarness.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QBuffer>
#include <QDateTime>
#include <QtMath>

namespace {

// Reads each child of the input with the value read that belongs to its token and passes the
// result to a writer on a memory buffer. Floating-point results go through checkFinite between the
// read and the write. The written bytes are not compared with anything: the writes just have to
// get through. Elements with other tokens are skipped.
void checkFinite(const VeXmlStreamReader &reader, std::initializer_list<double> values)
{
    // A failed read makes no promise about its value, so nothing is checked then. The caller still
    // writes that value, which means the writer also meets the results of failed reads.
    if (reader.hasError())
        return;
    for (const double v : values)
        VeFuzz::check(qIsFinite(v), "value read without error is not finite");
}

// The element's rest, when a read of character data stopped inside it.
void finishElement(VeXmlStreamReader &reader)
{
    // At the end element nothing is left to skip, and after an error no further reading is tried.
    if (!reader.isEndElement() && !reader.hasError())
        reader.skipCurrentElement();
}

}

namespace VeFuzz {

void runInput(const QByteArray &data)
{
    QByteArray out;
    // The buffer keeps a pointer to the byte array and the writer one to the buffer, so they are
    // declared in this order and destroyed in the reverse one.
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    VeXmlStreamWriter writer(&buffer);
    // Opens the root element that the values go into; writeEndVeLIN after the loop is its
    // counterpart.
    writer.writeStartVeLIN();

    forEachChild(data, [&](VeXmlStreamReader &reader) {
        switch (reader.token()) {
        case VeXmlTokens::I:
            // An int has no infinity or NaN, so this case needs no finite check.
            writer.writeInt(VeXmlTokens::I, reader.readInt());
            break;
        case VeXmlTokens::F: {
            const double v = reader.readFloat();
            checkFinite(reader, {v});
            writer.writeFloat(VeXmlTokens::F, v);
            break;
        }
        case VeXmlTokens::B:
            writer.writeBool(VeXmlTokens::B, reader.readBool());
            break;
        case VeXmlTokens::S:
            writer.writeString(VeXmlTokens::S, reader.readString(), false);
            break;
        case VeXmlTokens::Mm: {
            const double v = reader.readMM();
            checkFinite(reader, {v});
            writer.writeMM(VeXmlTokens::Mm, v);
            break;
        }
        case VeXmlTokens::C:
            writer.writeColor(VeXmlTokens::C, reader.readColor());
            break;
        case VeXmlTokens::Pos: {
            const QPointF p = reader.readPos();
            checkFinite(reader, {p.x(), p.y()});
            writer.writePos(p);
            break;
        }
        // Three elements share the size read. The write uses the overload without a token,
        // whichever of them came in.
        case VeXmlTokens::Size:
        case VeXmlTokens::GridBase:
        case VeXmlTokens::GridInterval: {
            const QSizeF s = reader.readSize();
            checkFinite(reader, {s.width(), s.height()});
            writer.writeSize(s);
            break;
        }
        case VeXmlTokens::GridOrigin: {
            const QPointF p = reader.readPoint();
            checkFinite(reader, {p.x(), p.y()});
            writer.writePoint(VeXmlTokens::GridOrigin, p);
            break;
        }
        case VeXmlTokens::Transform: {
            const QTransform t = reader.readTransform();
            // All nine cells are checked, including the projective ones m13, m23 and m33.
            checkFinite(reader, {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()});
            writer.writeTransform(t);
            break;
        }
        case VeXmlTokens::Document: {
            // Starts at 0 so that the write below has a defined number even if the read leaves it
            // alone.
            int version = 0;
            QString templateName;
            reader.readDocInfo(version, templateName);
            writer.writeDocInfo(version, templateName);
            break;
        }
        case VeXmlTokens::Recovery: {
            // Both start out null, so the writer gets an invalid time if the read sets none.
            QString fileName;
            QDateTime time;
            reader.readRecovery(fileName, time);
            writer.writeRecovery(fileName, time);
            break;
        }
        case VeXmlTokens::Data: {
            const QString text = reader.readCDATA();
            // Comes before the next child is taken, so that the walk goes on from this element's
            // end and not from inside it.
            finishElement(reader);
            writer.writeCDATA(text);
            break;
        }
        default:
            reader.skipCurrentElement();
            break;
        }
    });
    writer.writeEndVeLIN();
}

QList<QByteArray> seeds()
{
    return {
        document([](VeXmlStreamWriter &w) {
            w.writeInt(VeXmlTokens::I, -42);
            w.writeFloat(VeXmlTokens::F, 2.5);
            w.writeBool(VeXmlTokens::B, true);
            // Angle brackets and an ampersand make the seed cover characters that are escaped in
            // XML.
            w.writeString(VeXmlTokens::S, QStringLiteral("Pumpe P-101 <&>"), false);
            w.writeMM(VeXmlTokens::Mm, 12.75);
            w.writeColor(VeXmlTokens::C, QColor(10, 20, 30, 40));
        }),
        document([](VeXmlStreamWriter &w) {
            w.writePos(QPointF(100.5, -20));
            w.writeSize(QSizeF(840, 594));
            w.writeSize(VeXmlTokens::GridBase, QSizeF(40, 40));
            w.writePoint(VeXmlTokens::GridOrigin, QPointF(0, 0));
            // Rotation, uneven scaling and a shift together leave none of the six affine cells at
            // 0: the shift of 10, 20, for one, ends up as about 12.32, 18.66.
            w.writeTransform(QTransform().rotate(30).scale(2, 0.5).translate(10, 20));
        }),
        document([](VeXmlStreamWriter &w) {
            w.writeDocInfo(17, QStringLiteral("DIN A3 quer"));
            w.writeRecovery(QStringLiteral("/home/anlage/Fliessbild.vln"),
                            QDateTime(QDate(2024, 5, 17), QTime(8, 30)));
            w.writeCDATA(QStringLiteral("<p>Rohrleitung DN 50</p>"));
        }),
    };
}

QStringList dictionary()
{
    return nativeNames();
}

}
