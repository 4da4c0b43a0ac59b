#include "core/VePictureReader.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// A picture file beyond this is refused unread: no picture of the allowed size needs more.
constexpr qint64 MAX_BYTES = 512LL * 1024 * 1024;

const char *formatName(VePictureReader::Format format)
{
    switch (format) {
    case VePictureReader::Png: return "png";
    case VePictureReader::Jpeg: return "jpeg";
    case VePictureReader::Bmp: return "bmp";
    case VePictureReader::Gif: return "gif";
    case VePictureReader::Tiff: return "tiff";
    case VePictureReader::Xpm: return "xpm";
    case VePictureReader::Pnm: return "pbm";
    case VePictureReader::Xbm: return "xbm";
    default: return "";
    }
}

quint16 littleEndian16(const QByteArray &data, int at)
{
    return quint16(quint8(data.at(at)) | (quint8(data.at(at + 1)) << 8));
}

// The text after a byte-order mark and white space.
QByteArray textStart(const QByteArray &data)
{
    QByteArray head = data.left(512);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    return head.trimmed();
}

bool isSvg(const QByteArray &data)
{
    const QByteArray head = textStart(data);
    if (head.startsWith("<svg"))
        return true;
    if (!head.startsWith("<?xml") && !head.startsWith("<!DOCTYPE") && !head.startsWith("<!--"))
        return false;
    return data.left(4096).contains("<svg");
}

// What the toolkit's SVG reader would load from elsewhere: a link that is not one into the
// picture itself, unless it is embedded raster data that decodes within the limit.
bool isExternal(const QStringRef &value, qint64 maxPixels)
{
    const QString link = value.trimmed().toString();
    if (link.startsWith(QLatin1Char('#')))
        return false;
    QByteArray bytes;
    if (!VePictureReader::dataUrlBytes(link, bytes))
        return true;
    const VePictureReader::Formats raster = VePictureReader::drawingFormats() & ~VePictureReader::Formats(VePictureReader::Svg);
    VePictureReader embedded(bytes, raster, maxPixels);
    const QSize size = embedded.size();
    return !size.isValid();
}

// Whether the cleaning could find anything to remove: a link, a document type (whose entities
// may spell one), a comment or a processing instruction besides the declaration. A picture
// without any goes to the renderer as it stands, parsed once instead of twice.
bool mayReferOutside(const QByteArray &svg)
{
    if (svg.contains("href") || svg.contains("<!"))
        return true;
    const int first = svg.indexOf("<?");
    if (first < 0)
        return false;
    const bool declaration = svg.mid(first, 5) == "<?xml" && first + 5 < svg.size()
                             && (svg.at(first + 5) == ' ' || svg.at(first + 5) == '\t' || svg.at(first + 5) == '\n'
                                 || svg.at(first + 5) == '\r');
    return !declaration || svg.indexOf("<?", first + 2) >= 0;
}

} // namespace

bool VePictureReader::dataUrlBytes(const QString &url, QByteArray &bytes)
{
    if (!url.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return false;
    const int comma = url.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    const QString header = url.mid(5, comma - 5);
    const QByteArray payload = QByteArray::fromPercentEncoding(url.mid(comma + 1).toLatin1());
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
        const auto decoded = QByteArray::fromBase64Encoding(payload.trimmed());
        if (!decoded)
            return false;
        bytes = *decoded;
    } else {
        bytes = payload;
    }
    return true;
}

VePictureReader::Formats VePictureReader::drawingFormats()
{
    return Png | Jpeg | Bmp | Tiff | Xpm | Svg;
}

VePictureReader::Formats VePictureReader::fileFormats()
{
    return Png | Jpeg | Bmp | Gif | Xpm | Xbm | Pnm;
}

VePictureReader::VePictureReader(QIODevice *device, Formats allowed, qint64 maxPixels)
    : VePictureReader(device ? device->read(MAX_BYTES + 1) : QByteArray(), allowed, maxPixels)
{
}

VePictureReader::VePictureReader(const QByteArray &data, Formats allowed, qint64 maxPixels)
    : m_Data(data)
    , m_Allowed(allowed)
    , m_MaxPixels(maxPixels)
{
    if (m_Data.size() > MAX_BYTES) {
        m_Data.clear();
        fail(tr("Die Bilddatei ist zu groß."));
        return;
    }
    m_Format = detect(m_Data);
    if (!(m_Allowed & m_Format))
        m_Format = NoFormat;
}

VePictureReader::~VePictureReader() = default;

VePictureReader::Format VePictureReader::detect(const QByteArray &data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return Png;
    if (data.startsWith("\xFF\xD8\xFF"))
        return Jpeg;
    if (data.startsWith("BM"))
        return Bmp;
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return Gif;
    if (data.startsWith(QByteArray("II*\0", 4)) || data.startsWith(QByteArray("MM\0*", 4)))
        return Tiff;
    if (data.size() > 2 && data.at(0) == 'P' && data.at(1) >= '1' && data.at(1) <= '6')
        return Pnm;
    const QByteArray text = textStart(data);
    if (text.startsWith("/* XPM */"))
        return Xpm;
    if (text.startsWith("#define"))
        return Xbm;
    if (isSvg(data))
        return Svg;
    return NoFormat;
}

bool VePictureReader::fail(const QString &error)
{
    if (m_Error.isEmpty())
        m_Error = error;
    return false;
}

// The toolkit's GIF reader reports the first frame, but allocates the logical screen, or the
// frame's extent from its offset when it disbelieves the screen: the larger of both is taken.
QSize VePictureReader::gifAllocation() const
{
    const QByteArray &gif = m_Data;
    if (gif.size() < 13)
        return QSize();
    const int screenWidth = littleEndian16(gif, 6);
    const int screenHeight = littleEndian16(gif, 8);
    int at = 13;
    if (quint8(gif.at(10)) & 0x80)
        at += 3 * (2 << (quint8(gif.at(10)) & 7));
    // Extensions before the first frame: their sub-blocks are skipped.
    while (at < gif.size() && gif.at(at) == '!') {
        at += 2;
        while (at < gif.size() && gif.at(at) != 0)
            at += quint8(gif.at(at)) + 1;
        ++at;
    }
    if (at + 9 >= gif.size() || gif.at(at) != ',')
        return QSize();
    const int left = littleEndian16(gif, at + 1);
    const int top = littleEndian16(gif, at + 3);
    const int width = littleEndian16(gif, at + 5);
    const int height = littleEndian16(gif, at + 7);
    return QSize(qMax(screenWidth, left + width), qMax(screenHeight, top + height));
}

QSize VePictureReader::size()
{
    if (m_SizeKnown)
        return m_Size;
    m_SizeKnown = true;
    if (m_Format == NoFormat) {
        fail(tr("Das Bildformat wird nicht unterstützt."));
        return m_Size;
    }
    QSize size;
    if (m_Format == Svg) {
        m_Svg = mayReferOutside(m_Data) ? withoutExternalReferences(m_Data, m_MaxPixels) : m_Data;
        if (!m_Svg.isEmpty())
            m_Renderer = std::make_unique<QSvgRenderer>(m_Svg);
        if (!m_Renderer || !m_Renderer->isValid()) {
            fail(tr("Die Bilddaten sind beschädigt."));
            return m_Size;
        }
        size = m_Renderer->defaultSize();
    } else {
        QBuffer buffer(&m_Data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, formatName(m_Format));
        reader.setAutoDetectImageFormat(false);
        size = reader.size();
        if (size.isValid() && m_Format == Gif) {
            const QSize screen = gifAllocation();
            size = screen.isValid() ? size.expandedTo(screen) : QSize();
        }
    }
    if (!size.isValid() || size.isEmpty()) {
        fail(tr("Die Bilddaten sind beschädigt."));
        return m_Size;
    }
    if (qint64(size.width()) * size.height() > m_MaxPixels) {
        qWarning("picture of %dx%d pixels refused", size.width(), size.height());
        fail(tr("Das Bild ist mit %1 × %2 Pixeln zu groß.").arg(size.width()).arg(size.height()));
        return m_Size;
    }
    m_Size = size;
    return m_Size;
}

QImage VePictureReader::read()
{
    if (!size().isValid())
        return QImage();
    if (m_Format == Svg)
        return readSvg();
    QBuffer buffer(&m_Data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatName(m_Format));
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull() || qint64(image.width()) * image.height() > m_MaxPixels) {
        fail(tr("Die Bilddaten sind beschädigt."));
        return QImage();
    }
    return image;
}

QImage VePictureReader::readSvg()
{
    QImage image(m_Size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        fail(tr("Die Bilddaten sind beschädigt."));
        return image;
    }
    image.fill(Qt::transparent);
    QPainter painter(&image);
    m_Renderer->render(&painter);
    return image;
}

QByteArray VePictureReader::withoutExternalReferences(const QByteArray &svg, qint64 maxPixels)
{
    // Qualified names stay as written: the toolkit's reader looks for "xlink:href" by name.
    QXmlStreamReader reader(svg);
    reader.setNamespaceProcessing(false);
    QByteArray clean;
    QXmlStreamWriter writer(&clean);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        case QXmlStreamReader::StartElement: {
            QXmlStreamAttributes kept;
            bool external = false;
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                const QStringRef name = attribute.qualifiedName();
                const bool link = name == QLatin1String("href") || name.endsWith(QLatin1String(":href"));
                if (link && isExternal(attribute.value(), maxPixels))
                    external = true;
                else
                    kept.append(name.toString(), attribute.value().toString());
            }
            // A picture from elsewhere goes as a whole: without its link it would only be reported.
            if (external && reader.name() == QLatin1String("image")) {
                reader.skipCurrentElement();
                break;
            }
            writer.writeStartElement(reader.qualifiedName().toString());
            writer.writeAttributes(kept);
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writer.writeCharacters(reader.text().toString());
            break;
        // Processing instructions name outside style sheets; the document type is no more
        // needed once its entities stand expanded in the text.
        default:
            break;
        }
    }
    if (reader.hasError())
        return QByteArray();
    return clean;
}
