// Writes a synthetic drawing of about 20 MB in the native format, reads it back through
// VeXmlStreamReader and makes a bare QXmlStreamReader pass over the same bytes that reads every
// attribute value too; prints MB/s and the ratio of the medians of both, timed in turns.
#include "BenchTiming.h"

#include "core/VePainterPath.h"
#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTransform>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdio>

namespace {

// 40 pages of 500 items make 20 000 items, and 12 nodes each make 240 000 nodes. The size of the
// file follows from these three numbers.
constexpr int PAGES = 40;
constexpr int ITEMS_PER_PAGE = 500;
constexpr int NODES_PER_ITEM = 12;

// The path depends on the seed alone, so every run writes the same drawing. After the start node
// come eleven segments: curves at i = 4 and 8, lines for the other nine.
VePainterPath makePath(int seed)
{
    VePainterPath path(seed % 2 == 0);
    path.moveTo(QPointF(seed % 97, seed % 89), 1);
    for (int i = 1; i < NODES_PER_ITEM; ++i) {
        const QPointF p(std::cos(i + seed) * 400.123 + i, std::sin(i * 0.7 + seed) * 300.456);
        if (i % 4 == 0)
            path.cubicTo(p + QPointF(3.3, 1.1), p + QPointF(-2.2, 5.5), p + QPointF(7.7, 7.7), 2);
        else
            path.lineTo(p, 0);
    }
    return path;
}

// Start and end calls must pair up in nested order: drawing, page, item list, item, pen. The seed
// runs on over the pages, so item 7 of the third page has seed 1007 and differs from item 7 of the
// first.
void writeDrawing(QIODevice *device)
{
    VeXmlStreamWriter w(device);
    w.writeStartVeLIN();
    w.writeDocInfo(1, QString());
    for (int page = 0; page < PAGES; ++page) {
        w.writeStartPage(QStringLiteral("Seite %1").arg(page + 1));
        w.writeSize(VeXmlTokens::PaperSize, QSizeF(840, 1188));
        w.writeStartToken(VeXmlTokens::Items);
        for (int item = 0; item < ITEMS_PER_PAGE; ++item) {
            const int seed = page * ITEMS_PER_PAGE + item;
            // The parity test is the one makePath() hands to the path's constructor; change both
            // together so that element name and path agree.
            w.writeStartElement(xmlTokens.nameOf(seed % 2 == 0 ? VeXmlTokens::Polygon : VeXmlTokens::Polyline));
            w.writeInt(VeXmlTokens::Layer, seed % 3);
            w.writePos(QPointF(seed % 800 + 0.25, seed % 1100 + 0.5));
            w.writeTransform(QTransform().rotate(seed % 360).scale(1.25, 0.75));
            // Shaped like the pen element: style, width, colour and a background colour.
            w.writeStartToken(VeXmlTokens::Pen);
            // Attributes belong to the start tag, so they have to be written before the pen
            // element gets any content or is closed.
            w.writeIntAttribute(VeXmlTokens::Style, 3);
            w.writeMMAttribute(VeXmlTokens::Width, 1 + seed % 7);
            w.writeColorAttribute(VeXmlTokens::Color, QColor(seed % 256, 20, 200));
            w.writeColorAttribute(VeXmlTokens::Bkcolor, QColor(255, 255, 255, 128));
            w.writeEndToken();
            w.writePath(makePath(seed));
            w.writeEndElement();
        }
        w.writeEndToken();
        w.writeEndPage();
    }
    w.writeEndVeLIN();
}

// What one read pass gathers. The sum mixes lengths, factors and alpha values and has no meaning
// of its own; printed as a checksum, it uses every value read and lets two runs be compared.
struct Totals {
    int items = 0;
    int elements = 0;
    double sum = 0;
};

// Walks the children of the current element and calls itself for the containers. Each branch has
// to consume its element completely, up to the end tag, or the loop would take the element's
// remains for further children.
void readChildren(VeXmlStreamReader &r, Totals &totals)
{
    while (r.readNextToken()) {
        switch (r.token()) {
        case VeXmlTokens::Page:
        case VeXmlTokens::Items:
            readChildren(r, totals);
            break;
        case VeXmlTokens::Polygon:
        case VeXmlTokens::Polyline:
            ++totals.items;
            readChildren(r, totals);
            break;
        case VeXmlTokens::Layer:
            totals.sum += r.readInt();
            break;
        case VeXmlTokens::Pos:
            totals.sum += r.readPos().x();
            break;
        case VeXmlTokens::PaperSize:
            totals.sum += r.readSize().width();
            break;
        case VeXmlTokens::Transform:
            totals.sum += r.readTransform().m11();
            break;
        // The values are read to move past the element and then dropped.
        case VeXmlTokens::Document: {
            int version = 0;
            QString templ;
            r.readDocInfo(version, templ);
            break;
        }
        // The attributes can only be read while the reader stands on the start tag, so the loop
        // comes before skipCurrentElement(), which moves on to the end tag.
        case VeXmlTokens::Pen: {
            const int count = r.attributesCount();
            for (int i = 0; i < count; ++i) {
                switch (r.attributesToken(i)) {
                case VeXmlTokens::Style: totals.sum += r.readIntAttribute(i); break;
                case VeXmlTokens::Width: totals.sum += r.readMMAttribute(i); break;
                case VeXmlTokens::Color:
                case VeXmlTokens::Bkcolor: totals.sum += r.readColorAttribute(i).alpha(); break;
                default: break;
                }
            }
            r.skipCurrentElement();
            break;
        }
        case VeXmlTokens::Points:
            totals.elements += r.readPath(false).elementCount();
            break;
        default:
            // Steps over an element this walk does not know together with everything inside it.
            r.skipCurrentElement();
            break;
        }
    }
}

// Megabytes are decimal here: 20 000 000 bytes in 500 000 000 ns are 40 MB/s. A time of zero gives
// 0 and not a division by zero.
double mbPerSecond(qint64 bytes, qint64 nanoseconds)
{
    return nanoseconds > 0 ? (bytes / 1.0e6) / (nanoseconds / 1.0e9) : 0.0;
}

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VE-LIN"));

    QByteArray bytes;
    QElapsedTimer timer;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadWrite | QIODevice::Text);
        // Started after the buffer is open, so the write time leaves out the setup.
        timer.start();
        writeDrawing(&buffer);
    }
    const qint64 writeNs = timer.nsecsElapsed();
    const qint64 size = bytes.size();

    // Ours and the bare pass in turns, the median of each.
    constexpr int ROUNDS = 5;
    Totals totals;
    bool failed = false;
    // A stream reader goes over its input once, so each round gets a new buffer and reader on the
    // same bytes. The totals are reset as well and describe one pass, not the sum of the rounds.
    const auto ours = [&] {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly | QIODevice::Text);
        VeXmlStreamReader reader(&buffer, QString());
        totals = Totals();
        if (!reader.readStartVeLIN(true)) {
            std::fprintf(stderr, "read failed: %s\n", qPrintable(reader.errorString()));
            // The flag is not cleared between rounds: one failed pass is enough for exit code 1.
            failed = true;
            return;
        }
        readChildren(reader, totals);
        // readChildren() has no result of its own, so a broken document shows up only in this
        // check.
        if (reader.hasError()) {
            std::fprintf(stderr, "read failed: %s line %lld\n", qPrintable(reader.errorString()), reader.lineNumber());
            failed = true;
        }
    };
    // The same work bare: every token, and the text of every attribute value, as ours reads
    // them all.
    qint64 tokens = 0;
    qint64 valueChars = 0;
    const auto bare = [&] {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly | QIODevice::Text);
        QXmlStreamReader reader(&buffer);
        tokens = 0;
        valueChars = 0;
        // atEnd() also turns true after a parse error, which ends the loop in either case.
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement) {
                for (const QXmlStreamAttribute &attribute : reader.attributes())
                    valueChars += attribute.value().toString().size();
            }
            ++tokens;
        }
    };
    // Running both passes in turns lets a slow spell of the machine fall on both and not on one
    // alone.
    const auto [readMs, bareMs] = inTurns(ROUNDS, ours, bare);
    // Stops before any figure is printed, since the times of a failed pass say nothing about the
    // speed.
    if (failed)
        return 1;
    // Back to nanoseconds, the unit mbPerSecond() takes and the write time already has.
    const qint64 readNs = qint64(readMs * 1e6);
    const qint64 bareNs = qint64(bareMs * 1e6);

    std::printf("native format, %d pages x %d items, %d nodes each\n", PAGES, ITEMS_PER_PAGE, NODES_PER_ITEM);
    std::printf("file size            %10.2f MB\n", size / 1.0e6);
    std::printf("write                %10.1f MB/s  (%lld ms)\n", mbPerSecond(size, writeNs), writeNs / 1000000);
    std::printf("read (VeXmlStream)   %10.1f MB/s  (%lld ms, %d items, %d path elements)\n",
                mbPerSecond(size, readNs), readNs / 1000000, totals.items, totals.elements);
    std::printf("read (bare QXml)     %10.1f MB/s  (%lld ms, %lld tokens, %lld characters of values)\n",
                mbPerSecond(size, bareNs), bareNs / 1000000, tokens, valueChars);
    // Above 1 the project's reader is the slower one; 2.00 means twice the time of the bare pass.
    std::printf("read / bare pass     %10.2f  (medians of %d rounds in turns)\n", readMs / bareMs, ROUNDS);
    std::printf("checksum %g\n", totals.sum);
    return 0;
}
