/*
 * Encodes drawing values as XML elements and attributes on top of QXmlStreamWriter. The element
 * writers first open an element and then add its attributes, because the stream accepts attributes
 * only directly after a start tag. Attribute texts go through the writeAttribute defined here,
 * which replaces characters that XML cannot carry, and lengths go through toMM, which converts
 * scene units to millimetres. writeStartVeLIN has to come before the content and writeEndVeLIN
 * after it. The calls return no status, so a caller learns of a failed write from errorString.
 */
#include "format/VeXmlStreamWriter.h"

#include "core/VeBrush.h"
#include "core/VePainterPath.h"
#include "core/VePen.h"
#include "core/VeUnits.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include <cmath>

namespace {

const QString &name(VeXmlTokens::Token token)
{
    return xmlTokens.nameOf(token);
}

QString numberText(double value)
{
    // Six significant digits, with an exponent for very large or small numbers: 0.70710678 gives
    // "0.707107" and 1234567 gives "1.23457e+06".
    return QString::number(value, 'g', 6);
}

}

QString trimFloat(QString text)
{
    // Zeros at the end of "100" or "1.5e+10" carry value, so only plain decimals with a point may
    // be trimmed.
    if (!text.contains(QLatin1Char('.')) || text.contains(QLatin1Char('e'))
        || text.contains(QLatin1Char('E')))
        return text;
    int length = text.size();
    while (length > 1 && text.at(length - 1) == QLatin1Char('0'))
        --length;
    // The loop above stops at the point, so "3.000" has become "3." here and loses the point as
    // well.
    if (length > 0 && text.at(length - 1) == QLatin1Char('.'))
        --length;
    text.truncate(length);
    return text;
}

VeXmlStreamWriter::VeXmlStreamWriter(QIODevice *device)
{
    setAutoFormatting(device && device->isTextModeEnabled());
    setAutoFormattingIndent(1);
    setDevice(device);
}

void VeXmlStreamWriter::writeStartVeLIN(int documentVersion)
{
    writeStartDocument(QStringLiteral("1.0"));
    writeDTD(QStringLiteral("<!DOCTYPE ve-lin>"));
    QXmlStreamWriter::writeStartElement(QStringLiteral("ve-lin"));
    writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    // The spelling belongs to the format: the reader finds the creator version under this name.
    writeAttribute(QStringLiteral("creater-version"), QStringLiteral("2.1"));
    if (documentVersion != 0)
        writeAttribute(QStringLiteral("document-version"), QString::number(documentVersion));
}

void VeXmlStreamWriter::writeEndVeLIN()
{
    // This closes the innermost open element, which is the root only if each page and item has
    // been ended before.
    writeEndElement();
    writeEndDocument();
}

void VeXmlStreamWriter::writeRecovery(const QString &fileName, const QDateTime &time)
{
    // Without a file name there is nothing to recover to, so the whole element is left out.
    if (fileName.isEmpty())
        return;
    QXmlStreamWriter::writeEmptyElement(name(VeXmlTokens::Recovery));
    writeAttribute(name(VeXmlTokens::FileName), fileName);
    // ISODate carries whole seconds, so milliseconds are lost.
    writeAttribute(name(VeXmlTokens::FileTime), time.toString(Qt::ISODate));
}

void VeXmlStreamWriter::writeDocInfo(int version, const QString &templateName)
{
    QXmlStreamWriter::writeEmptyElement(name(VeXmlTokens::Document));
    writeIntAttribute(VeXmlTokens::Version, version);
    writeAttribute(name(VeXmlTokens::Template), templateName);
}

void VeXmlStreamWriter::writeStartPage(const QString &pageName)
{
    writeStartToken(VeXmlTokens::Page);
    if (!pageName.isEmpty())
        writeAttribute(QStringLiteral("name"), pageName);
}

void VeXmlStreamWriter::writeStartItem(VeXmlTokens::Token token, const QString &itemName)
{
    writeStartToken(token);
    if (!itemName.isEmpty())
        writeAttribute(QStringLiteral("name"), itemName);
}

void VeXmlStreamWriter::writeIntAttribute(VeXmlTokens::Token token, int value)
{
    writeAttribute(name(token), QString::number(value));
}

void VeXmlStreamWriter::writeFloatAttribute(VeXmlTokens::Token token, double value)
{
    writeAttribute(name(token), numberText(value));
}

void VeXmlStreamWriter::writeBoolAttribute(VeXmlTokens::Token token, bool value)
{
    writeAttribute(name(token), value ? QStringLiteral("1") : QStringLiteral("0"));
}

void VeXmlStreamWriter::writeStringAttribute(VeXmlTokens::Token token, const QString &value)
{
    writeAttribute(name(token), value);
}

void VeXmlStreamWriter::writeMMAttribute(VeXmlTokens::Token token, double length)
{
    writeAttribute(name(token), toMM(length));
}

void VeXmlStreamWriter::writeColorAttribute(VeXmlTokens::Token token, const QColor &color)
{
    writeAttribute(name(token), toRGBA(color));
}

void VeXmlStreamWriter::writeInt(VeXmlTokens::Token token, int value)
{
    QXmlStreamWriter::writeEmptyElement(name(token));
    // The typed reads take the first attribute by position, so the value has to stay the first one
    // in this and the other single-value elements.
    writeIntAttribute(VeXmlTokens::I, value);
}

void VeXmlStreamWriter::writeFloat(VeXmlTokens::Token token, double value)
{
    QXmlStreamWriter::writeEmptyElement(name(token));
    writeFloatAttribute(VeXmlTokens::F, value);
}

void VeXmlStreamWriter::writeBool(VeXmlTokens::Token token, bool value)
{
    QXmlStreamWriter::writeEmptyElement(name(token));
    writeBoolAttribute(VeXmlTokens::B, value);
}

void VeXmlStreamWriter::writeString(VeXmlTokens::Token token, const QString &value, bool skipEmpty)
{
    // With skipEmpty an empty text leaves no trace in the data; without it the element is written,
    // and reading can tell an empty text from an absent one.
    if (skipEmpty && value.isEmpty())
        return;
    QXmlStreamWriter::writeEmptyElement(name(token));
    writeStringAttribute(VeXmlTokens::S, value);
}

void VeXmlStreamWriter::writeMM(VeXmlTokens::Token token, double length)
{
    QXmlStreamWriter::writeEmptyElement(name(token));
    writeMMAttribute(VeXmlTokens::Mm, length);
}

void VeXmlStreamWriter::writeColor(VeXmlTokens::Token token, const QColor &color)
{
    QXmlStreamWriter::writeEmptyElement(name(token));
    writeColorAttribute(VeXmlTokens::C, color);
}

void VeXmlStreamWriter::writePos(const QPointF &pos)
{
    // The position is written as it is; the offset that readPos can add on reading is not
    // subtracted here.
    writePoint(VeXmlTokens::Pos, pos);
}

void VeXmlStreamWriter::writeSize(VeXmlTokens::Token token, const QSizeF &size)
{
    QXmlStreamWriter::writeEmptyElement(name(token));
    writeMMAttribute(VeXmlTokens::W, size.width());
    writeMMAttribute(VeXmlTokens::H, size.height());
}

void VeXmlStreamWriter::writeSize(const QSizeF &size)
{
    writeSize(VeXmlTokens::Size, size);
}

void VeXmlStreamWriter::writePoint(VeXmlTokens::Token token, const QPointF &point)
{
    QXmlStreamWriter::writeEmptyElement(name(token));
    writeMMAttribute(VeXmlTokens::X, point.x());
    writeMMAttribute(VeXmlTokens::Y, point.y());
}

void VeXmlStreamWriter::writeTransform(const QTransform &transform)
{
    // An identity transform gets no element, so for the data a missing element means identity.
    if (transform.type() == QTransform::TxNone)
        return;
    QXmlStreamWriter::writeEmptyElement(name(VeXmlTokens::Transform));
    writeAttribute(name(VeXmlTokens::M11), toValue(transform.m11()));
    writeAttribute(name(VeXmlTokens::M12), toValue(transform.m12()));
    writeAttribute(name(VeXmlTokens::M13), toValue(transform.m13()));
    writeAttribute(name(VeXmlTokens::M21), toValue(transform.m21()));
    writeAttribute(name(VeXmlTokens::M22), toValue(transform.m22()));
    writeAttribute(name(VeXmlTokens::M23), toValue(transform.m23()));
    // M31 and M32 hold the translation, which is a length and therefore stored in millimetres; the
    // other entries are plain factors and keep six significant digits.
    writeMMAttribute(VeXmlTokens::M31, transform.m31());
    writeMMAttribute(VeXmlTokens::M32, transform.m32());
    writeAttribute(name(VeXmlTokens::M33), toValue(transform.m33()));
}

void VeXmlStreamWriter::writePath(const VePainterPath &path)
{
    writeStartToken(VeXmlTokens::Points);
    // Each path element becomes one point, control points included, and nodeFlags uses the same
    // index as elementAt. The order must be kept, since a curve is made of consecutive elements.
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        // Selection and rubber-band marks live only while nodes are edited.
        const int flags = path.nodeFlags(i) & (VePainterPath::NodeSmooth | VePainterPath::NodeSymetric);
        writePoint(path.elementAt(i), flags);
    }
    writeEndElement();
}

void VeXmlStreamWriter::writePoint(const QPainterPath::Element &element, int flags)
{
    QXmlStreamWriter::writeEmptyElement(name(VeXmlTokens::Point));
    // The numbers of QPainterPath::ElementType are thereby part of the format: 0 move, 1 line, 2
    // curve, 3 curve data. One cubic curve gives three points of the types 2, 3, 3.
    writeIntAttribute(VeXmlTokens::Type, static_cast<int>(element.type));
    if (flags != 0)
        writeIntAttribute(VeXmlTokens::Flags, flags);
    writeMMAttribute(VeXmlTokens::X, element.x);
    writeMMAttribute(VeXmlTokens::Y, element.y);
}

void VeXmlStreamWriter::writeCDATA(const QString &text)
{
    writeStartToken(VeXmlTokens::Data);
    // CDATA knows no escapes, so forbidden characters have to be replaced beforehand. Qt itself
    // splits a text containing "]]>" into several sections.
    QXmlStreamWriter::writeCDATA(xmlSafe(text));
    writeEndElement();
}

// Hides the base function of the same signature, so that calls on this class clean the value
// before the base escapes markup characters. It is not virtual: a call through a QXmlStreamWriter
// reference would bypass the cleaning.
void VeXmlStreamWriter::writeAttribute(const QString &qualifiedName, const QString &value)
{
    QXmlStreamWriter::writeAttribute(qualifiedName, xmlSafe(value));
}

// Works in two passes: the first looks for a forbidden character, the second copies the text from
// there on and replaces such characters one for one, so the length stays the same. For "a",
// U+0001, "b" the first pass stops at index 1, and the result is "a", U+FFFD, "b".
QString VeXmlStreamWriter::xmlSafe(const QString &text)
{
    const auto allowed = [](const QChar *c, const QChar *end) {
        const ushort u = c->unicode();
        if (u < 0x20)
            return u == '\t' || u == '\n' || u == '\r';
        if (u == 0xfffe || u == 0xffff)
            return false;
        // A high surrogate counts only with a low one right behind it; the comparison with end
        // keeps the look-ahead within the text.
        if (c->isHighSurrogate())
            return c + 1 < end && (c + 1)->isLowSurrogate();
        if (c->isLowSurrogate())
            return false; // a low surrogate after its high one is skipped below
        return true;
    };
    const QChar *begin = text.constData();
    const QChar *end = begin + text.size();
    const QChar *c = begin;
    // Nearly every text is clean: it is returned without a copy.
    for (; c < end; ++c) {
        // A valid pair is stepped over as a whole, because its low half, tested alone, would be
        // rejected.
        if (c->isHighSurrogate() && allowed(c, end)) {
            ++c;
            continue;
        }
        if (!allowed(c, end))
            break;
    }
    if (c == end)
        return text;
    QString safe = text.left(int(c - begin));
    safe.reserve(text.size());
    for (; c < end; ++c) {
        // The first pass never stops inside a valid pair, so copying starts at a character
        // boundary. Both halves of a pair are copied together, while a lone half goes to the other
        // branch and becomes one U+FFFD.
        if (c->isHighSurrogate() && allowed(c, end)) {
            safe += *c;
            safe += *++c;
        } else {
            safe += allowed(c, end) ? *c : QChar(QChar::ReplacementCharacter);
        }
    }
    return safe;
}

void VeXmlStreamWriter::writePixmap(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    // The picture is encoded in memory first, and the data element is started only once the PNG is
    // complete, so an empty element is never left behind.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !pixmap.save(&buffer, "PNG"))
        return;
    buffer.close();
    writeStartToken(VeXmlTokens::Data);
    // Base64 is pure ASCII, so this text needs no pass through xmlSafe.
    writeCharacters(QString::fromLatin1(png.toBase64()));
    writeEndElement();
}

void VeXmlStreamWriter::writePen(const VePen &pen)
{
    QXmlStreamWriter::writeEmptyElement(name(VeXmlTokens::Pen));
    writeIntAttribute(VeXmlTokens::Style, pen.style());
    writeMMAttribute(VeXmlTokens::Width, pen.width());
    writeColorAttribute(VeXmlTokens::Color, pen.color());
    if (pen.hasBkPen())
        writeColorAttribute(VeXmlTokens::Bkcolor, pen.bkColor());
    // The values left out from here on must stay the ones readPen starts from; if either side
    // changed alone, saved pens would look different after reading.
    if (pen.capStyle() != VePen::RoundCap)
        writeIntAttribute(VeXmlTokens::Cap, pen.capStyle());
    if (pen.joinStyle() != VePen::RoundJoin)
        writeIntAttribute(VeXmlTokens::Join, pen.joinStyle());
    if (pen.antialiasing() != VePen::AntialiasingAlways)
        writeIntAttribute(VeXmlTokens::Antialiasing, pen.antialiasing());
    // The empty pen element still accepts attributes at this point; another element or text
    // written in between would close it.
    writePenMarks(pen);
}

void VeXmlStreamWriter::writeBrush(const VeBrush &brush)
{
    QXmlStreamWriter::writeEmptyElement(name(VeXmlTokens::Brush));
    writeIntAttribute(VeXmlTokens::Style, brush.style());
    // Only the attributes that the style uses are stored. Gradients keep the two brush colours as
    // Color1 and Color2, textures keep just the alpha of the colour, and styles not listed keep
    // the style number alone.
    switch (brush.style()) {
    case VeBrush::ColorBrush:
        writeColorAttribute(VeXmlTokens::Color, brush.color());
        break;
    case VeBrush::PatternBrush:
        writeIntAttribute(VeXmlTokens::Pattern, brush.patternStyle());
        writeColorAttribute(VeXmlTokens::Color, brush.color());
        writeColorAttribute(VeXmlTokens::Bkcolor, brush.bkColor());
        break;
    case VeBrush::GradientBrush:
        writeIntAttribute(VeXmlTokens::Gradient, brush.gradientStyle());
        writeColorAttribute(VeXmlTokens::Color1, brush.color());
        writeColorAttribute(VeXmlTokens::Color2, brush.bkColor());
        break;
    case VeBrush::TextureBrush:
        writeIntAttribute(VeXmlTokens::Texture, brush.textureStyle());
        writeIntAttribute(VeXmlTokens::Alpha, brush.color().alpha());
        break;
    default:
        break;
    }
}

QString VeXmlStreamWriter::toMM(double length) const
{
    const double mm = length * Ve::MM_PIXEL;
    // Also catches NaN, and keeps tiny negatives from coming out as "-0".
    if (!(std::fabs(mm) >= 0.001))
        return QStringLiteral("0");
    // For example, 25.4004 mm is first "25.400" and then "25.4".
    return trimFloat(QString::number(mm, 'f', 3));
}

QString VeXmlStreamWriter::toValue(double value) const
{
    return trimFloat(numberText(value));
}

QString VeXmlStreamWriter::toRGBA(const QColor &color) const
{
    static const char HEX[] = "0123456789abcdef";
    const int parts[4] = { color.alpha(), color.red(), color.green(), color.blue() };
    QChar text[9];
    text[0] = QLatin1Char('#');
    for (int i = 0; i < 4; ++i) {
        // Each channel gives two digits, the high four bits first, with alpha in front: opaque red
        // is 255, 255, 0, 0 and becomes "#ffff0000".
        text[1 + 2 * i] = QLatin1Char(HEX[(parts[i] >> 4) & 0xf]);
        text[2 + 2 * i] = QLatin1Char(HEX[parts[i] & 0xf]);
    }
    // The array has no terminating null, so the length of 9, the "#" and eight digits, must be
    // passed.
    return QString(text, 9);
}

QString VeXmlStreamWriter::errorString() const
{
    QIODevice *dev = device();
    // Qt never resets hasError, so asking once after the last write covers the whole document.
    if (dev && hasError())
        return dev->errorString();
    return QString();
}
