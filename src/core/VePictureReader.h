#ifndef VEPICTUREREADER_H
#define VEPICTUREREADER_H

#include <QByteArray>
#include <QCoreApplication>
#include <QFlags>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;
class QSvgRenderer;

// Decodes a picture from outside data. Only the formats the caller allows are decoded, each
// recognised by its own signature rather than by asking every plugin of the toolkit, and only
// after the size that decoding will really allocate is known and within the caller's limit.
// SVG pictures are drawn with every reference to something outside the picture removed.
class VePictureReader
{
    Q_DECLARE_TR_FUNCTIONS(VePictureReader)

public:
    enum Format {
        NoFormat = 0,
        Png = 0x1,
        Jpeg = 0x2,
        Bmp = 0x4,
        Gif = 0x8,
        Tiff = 0x10,
        Xpm = 0x20,
        Svg = 0x40,
        Pnm = 0x80,
        Xbm = 0x100,
    };
    Q_DECLARE_FLAGS(Formats, Format)

    // What drawings hold: PNG as written, and what the program writes elsewhere.
    static Formats drawingFormats();
    // What the insert-picture tool offers to open.
    static Formats fileFormats();

    // Reads the whole device (at most maxBytes of it).
    VePictureReader(QIODevice *device, Formats allowed, qint64 maxPixels);
    explicit VePictureReader(const QByteArray &data, Formats allowed, qint64 maxPixels);
    ~VePictureReader();

    Format format() const { return m_Format; }
    // The size decoding allocates; invalid when the format is not allowed or the data does
    // not tell it.
    QSize size();
    // Null, with errorString() set, when the picture is refused or does not decode.
    QImage read();
    QString errorString() const { return m_Error; }

    // The SVG data without references to anything outside it: external links, style sheets
    // and pictures that are not decodable embedded data; empty when it is no well-formed XML.
    static QByteArray withoutExternalReferences(const QByteArray &svg, qint64 maxPixels);

    // The bytes of a data: URL; false when it is none or its text does not decode.
    static bool dataUrlBytes(const QString &url, QByteArray &bytes);

private:
    static Format detect(const QByteArray &data);
    QSize gifAllocation() const;
    QImage readSvg();
    bool fail(const QString &error);

    QByteArray m_Data;
    Formats m_Allowed;
    qint64 m_MaxPixels;
    Format m_Format = NoFormat;
    QSize m_Size;
    bool m_SizeKnown = false;
    QByteArray m_Svg;
    // Built once when the size is asked and drawn from when the picture is read: a large
    // picture is parsed as seldom as can be.
    std::unique_ptr<QSvgRenderer> m_Renderer;
    QString m_Error;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VePictureReader::Formats)

#endif
