// Raw picture bytes as the picture decoder of the native format gets them, in every format
// the toolkit can write: decoded only up to a size the program can hold, and painted.

#include "FuzzHarness.h"

#include "format/VeXmlStreamReader.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>

namespace VeFuzz {

// Decodes the input as a picture and, if that gives a pixmap, checks its size and draws it scaled
// into a tiny image. Data that does not decode is a normal end and returns early. seeds writes one
// small picture through each image format the toolkit offers.
void runInput(const QByteArray &data)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QPixmap pixmap = VeXmlStreamReader::decodePicture(&buffer);
    if (pixmap.isNull())
        return;
    // The product is taken in 64 bits: 65536 x 65536 would overflow an int. The limit is 67108864
    // pixels, so 8192 x 8192 just passes.
    check(qint64(pixmap.width()) * pixmap.height() <= 64 * 1024 * 1024, "picture beyond the size limit decoded");
    QImage target(16, 16, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.drawPixmap(target.rect(), pixmap);
}

QList<QByteArray> seeds()
{
    const QImage image = seedPicture();
    QList<QByteArray> list;
    for (const QByteArray &format : QImageWriter::supportedImageFormats()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        // A format whose writer refuses this image adds no seed.
        if (writer.write(image))
            list << bytes;
    }
    return list;
}

QStringList dictionary()
{
    return {QStringLiteral("\x89PNG\r\n\x1a\n"), QStringLiteral("IHDR"), QStringLiteral("IDAT"),
            QStringLiteral("IEND"), QStringLiteral("GIF89a"), QStringLiteral("\xff\xd8\xff"), QStringLiteral("BM"),
            QStringLiteral("II*\x00"), QStringLiteral("MM\x00*"), QStringLiteral("/* XPM */"),
            QStringLiteral("#define"), QStringLiteral("P6\n"), QStringLiteral("RIFF"), QStringLiteral("WEBP"),
            QStringLiteral("icns"), QStringLiteral("\x00\x00\x01\x00")};
}

}
