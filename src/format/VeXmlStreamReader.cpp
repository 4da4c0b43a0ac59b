/*
 * Reads the program's XML on top of QXmlStreamReader and turns attribute text into numbers,
 * lengths, colours, pens, brushes, paths and pictures. readStartVeLIN() has to come first: it
 * checks the root element and sets the creator version that readBrush() looks at. readNextToken()
 * then steps through child elements, and readers such as readPos() or readPen() skip to the end of
 * their element so that the next sibling can follow. Bad input raises the stream's error and
 * yields a substitute value, so results count only while hasError() is false.
 */
#include "format/VeXmlStreamReader.h"

#include "core/VeBrush.h"
#include "core/VeColors.h"
#include "core/VeLoadObserver.h"
#include "core/VePictureReader.h"
#include "items/VeItemText.h"
#include "core/VePainterPath.h"
#include "core/VePen.h"
#include "core/VeUnits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QPixmap>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Positions, sizes and path points are kept within the area that the views, the page and the
// geometry can handle: a point far beyond it makes curve lengths and hit tests crawl.
double coordinate(double value)
{
    return qBound(-Ve::ITEM_SIZE_INF, value, Ve::ITEM_SIZE_INF);
}

// Numbers below the smallest normal double (1e-320) and minus zero are zero: written and read
// again they would not stay what they were, and a path whose ends differ by one of them closes
// once more at every save.
double withoutTinyValues(double value)
{
    return std::fabs(value) < std::numeric_limits<double>::min() ? 0.0 : value;
}

QString appName()
{
    return QCoreApplication::applicationName();
}

// The value of the attribute whose name has the token; empty when there is none.
QStringRef attributeNamed(const QXmlStreamAttributes &attrs, VeXmlTokens::Token token)
{
    for (const QXmlStreamAttribute &attr : attrs) {
        if (xmlTokens.tokenOf(attr.qualifiedName()) == token)
            return attr.value();
    }
    return QStringRef();
}

// Only the flags that files store; selection marks belong to node editing.
constexpr int STORED_NODE_FLAGS = VePainterPath::NodeSmooth | VePainterPath::NodeSymetric;

// Gives -1 for anything but an ASCII hex digit, which toColor() takes as a failure; 'b' gives 98 -
// 97 + 10 = 11.
int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

}

VeXmlStreamReader::VeXmlStreamReader(QIODevice *device, const QString &fileName)
    : QXmlStreamReader(device)
    , m_fileName(fileName)
{
}

bool VeXmlStreamReader::readStartVeLIN(bool documentFile)
{
    // Passes over the declaration and comments up to the root element. atEnd() also becomes true
    // after a parse error, so broken input ends the loop.
    while (!atEnd() && readNext() != StartElement) {
    }
    if (!isStartElement()
        || (qualifiedName() != QLatin1String("velin") && qualifiedName() != QLatin1String("ve-lin"))) {
        raiseError(QObject::tr("Kein %1 Format!").arg(appName()));
        return false;
    }

    const QXmlStreamAttributes attrs = attributes();
    const QString versionRead = attrs.value(QLatin1String("version")).toString();
    QString version = versionRead;
    // Set ahead of the version test, so the member holds the file's version even when the file is
    // refused below.
    m_creatorVersion = version;
    // Format 1.0 is handled as 2.0; any other version, a missing one included, is refused.
    if (version == QLatin1String("1.0"))
        version = QStringLiteral("2.0");
    if (version != QLatin1String("2.0")) {
        raiseError(QObject::tr("Die Datei wurde mit einer neueren Version (%1) von %2 gespeichert!")
                       .arg(versionRead, appName()));
        return false;
    }
    m_creatorVersion = attrs.value(QLatin1String("creater-version")).toString();
    // Without the attribute the format version stands in, after the mapping above: a 1.0 file gets
    // "2.0", which does not match the "2.0.0" that readBrush() tests for.
    if (m_creatorVersion.isEmpty())
        m_creatorVersion = version;

    // These values live outside the reader, so they hold for text items until another call of this
    // method replaces them; a refused file leaves them unchanged.
    if (documentFile) {
        VeItemText::sm_FileMarginLeft = 0.0;
        VeItemText::sm_FileMarginTop = 0.0;
        VeItemText::sm_FileUnit = QStringLiteral("pt");
    } else {
        VeItemText::sm_FileMarginLeft = 2.0;
        VeItemText::sm_FileMarginTop = 0.0;
        VeItemText::sm_FileUnit = QStringLiteral("px");
    }
    return true;
}

bool VeXmlStreamReader::readStartToken(VeXmlTokens::Token token)
{
    // An earlier error stays the one reported: it says what went wrong.
    if (hasError())
        return false;
    // The very next child element must be the wanted one; another name, or no child at all, is a
    // format error.
    if (readNextStartElement() && xmlTokens.tokenOf(qualifiedName()) == token)
        return true;
    raiseError(QObject::tr("Kein %1 Version 2.0 Format!").arg(appName()));
    return false;
}

bool VeXmlStreamReader::readNextToken()
{
    // Often enough for a progress bar, seldom enough to cost nothing.
    constexpr int PROGRESS_STEPS = 4096;
    // The counter moves only while there is an observer, because the left side is tested first. A
    // reader without a device reports position 0 of 0.
    if (m_observer && ++m_steps % PROGRESS_STEPS == 0) {
        const QIODevice *data = device();
        if (!m_observer->progress(data ? data->pos() : 0, data ? data->size() : 0)) {
            // Cancelling is raised as an error because false alone tells the caller just that the
            // current element has no more children. The error also makes the enclosing read loops
            // end.
            raiseError(QCoreApplication::translate("QObject", "Abgebrochen"));
            return false;
        }
    }
    if (!readNextStartElement())
        return false;
    // Set only on success; after a false result m_token still holds the earlier element's token.
    m_token = xmlTokens.tokenOf(qualifiedName());
    return true;
}

void VeXmlStreamReader::readDocInfo(int &version, QString &templateName)
{
    // Reset first, so a missing attribute gives 0 or an empty name and not what the caller's
    // variables held before.
    version = 0;
    templateName.clear();
    const int count = attributesCount();
    for (int i = 0; i < count; ++i) {
        switch (attributesToken(i)) {
        case VeXmlTokens::Version:
            version = readIntAttribute(i);
            break;
        case VeXmlTokens::Template:
            templateName = readStringAttribute(i);
            break;
        default:
            break;
        }
    }
    skipCurrentElement();
}

void VeXmlStreamReader::readRecovery(QString &fileName, QDateTime &time)
{
    // Unlike readDocInfo(), this resets nothing: a missing attribute leaves the caller's value as
    // it was. A time that cannot be parsed becomes an invalid QDateTime without raising an error.
    const int count = attributesCount();
    for (int i = 0; i < count; ++i) {
        switch (attributesToken(i)) {
        case VeXmlTokens::FileName:
            fileName = readStringAttribute(i);
            break;
        case VeXmlTokens::FileTime:
            time = QDateTime::fromString(readStringAttribute(i), Qt::ISODate);
            break;
        default:
            break;
        }
    }
    skipCurrentElement();
}

VeXmlTokens::Token VeXmlStreamReader::attributesToken(int index) const
{
    const QXmlStreamAttributes attrs = attributes();
    // An index out of range quietly gives Undef here, while value() raises an error for it.
    if (index < 0 || index >= attrs.size())
        return VeXmlTokens::Undef;
    return xmlTokens.tokenOf(attrs.at(index).qualifiedName());
}

int VeXmlStreamReader::readIntAttribute(int index)
{
    return toInt(value(index));
}

double VeXmlStreamReader::readFloatAttribute(int index)
{
    return toFloat(value(index));
}

bool VeXmlStreamReader::readBoolAttribute(int index)
{
    return toInt(value(index)) != 0;
}

QString VeXmlStreamReader::readStringAttribute(int index)
{
    return value(index).toString();
}

double VeXmlStreamReader::readMMAttribute(int index)
{
    return toMM(value(index));
}

QColor VeXmlStreamReader::readColorAttribute(int index)
{
    return toColor(value(index));
}

int VeXmlStreamReader::readIntAttribute(VeXmlTokens::Token token, int defaultValue)
{
    const QXmlStreamAttributes attrs = attributes();
    const QStringRef text = attributeNamed(attrs, token);
    // A missing and an empty attribute look the same and both give the default without an error;
    // the overload that takes an index raises one for empty text.
    return text.isEmpty() ? defaultValue : toInt(text);
}

bool VeXmlStreamReader::readBoolAttribute(VeXmlTokens::Token token, bool defaultValue)
{
    const QXmlStreamAttributes attrs = attributes();
    const QStringRef text = attributeNamed(attrs, token);
    // Any text but "0" counts as true, so "true" is accepted here, whereas the overload that takes
    // an index wants an integer.
    return text.isEmpty() ? defaultValue : text != QLatin1String("0");
}

QString VeXmlStreamReader::readStringAttribute(VeXmlTokens::Token token, const QString &defaultValue)
{
    const QXmlStreamAttributes attrs = attributes();
    const QStringRef text = attributeNamed(attrs, token);
    return text.isEmpty() ? defaultValue : text.toString();
}

int VeXmlStreamReader::readInt()
{
    // The first attribute counts, whatever its name; an element without attributes raises an error
    // and gives 0. The value must be converted before skipCurrentElement(), which moves on and
    // drops the attributes. The other readers of single values work the same way.
    const int result = toInt(value(0));
    skipCurrentElement();
    return result;
}

double VeXmlStreamReader::readFloat()
{
    const double result = toFloat(value(0));
    skipCurrentElement();
    return result;
}

bool VeXmlStreamReader::readBool()
{
    const bool result = toInt(value(0)) != 0;
    skipCurrentElement();
    return result;
}

QString VeXmlStreamReader::readString()
{
    const QString result = value(0).toString();
    skipCurrentElement();
    return result;
}

double VeXmlStreamReader::readMM()
{
    const double result = toMM(value(0));
    skipCurrentElement();
    return result;
}

QColor VeXmlStreamReader::readColor()
{
    const QColor result = toColor(value(0));
    skipCurrentElement();
    return result;
}

QPointF VeXmlStreamReader::readPos()
{
    // x and y are the first and second attribute by position, not by name, so their order in the
    // file matters.
    const double x = toMM(value(0));
    const double y = toMM(value(1));
    skipCurrentElement();
    // Bounded with the offset: else a far offset (an older file's text margins) would carry
    // the position beyond what the next reading takes back.
    return QPointF(coordinate(x + m_posOffset.x()), coordinate(y + m_posOffset.y()));
}

QSizeF VeXmlStreamReader::readSize()
{
    // Bounded like a position but without m_posOffset, since moving an item does not change its
    // size.
    const double w = coordinate(toMM(value(0)));
    const double h = coordinate(toMM(value(1)));
    skipCurrentElement();
    return QSizeF(w, h);
}

// For a lone point: no offset is added as in readPos(), and the attributes go by position, whereas
// the overload for path nodes finds them by name.
QPointF VeXmlStreamReader::readPoint()
{
    const double x = coordinate(toMM(value(0)));
    const double y = coordinate(toMM(value(1)));
    skipCurrentElement();
    return QPointF(x, y);
}

QTransform VeXmlStreamReader::readTransform()
{
    // Starts as the identity matrix, so an attribute that is left out keeps its neutral value.
    double m11 = 1, m12 = 0, m13 = 0, m21 = 0, m22 = 1, m23 = 0, m31 = 0, m32 = 0, m33 = 1;
    const int count = attributesCount();
    for (int i = 0; i < count; ++i) {
        switch (attributesToken(i)) {
        case VeXmlTokens::M11: m11 = readFloatAttribute(i); break;
        case VeXmlTokens::M12: m12 = readFloatAttribute(i); break;
        case VeXmlTokens::M13: m13 = readFloatAttribute(i); break;
        case VeXmlTokens::M21: m21 = readFloatAttribute(i); break;
        case VeXmlTokens::M22: m22 = readFloatAttribute(i); break;
        case VeXmlTokens::M23: m23 = readFloatAttribute(i); break;
        // m31 and m32 are the translation and therefore lengths, scaled and bounded like
        // coordinates; the other entries are read as plain numbers.
        case VeXmlTokens::M31: m31 = coordinate(readMMAttribute(i)); break;
        case VeXmlTokens::M32: m32 = coordinate(readMMAttribute(i)); break;
        case VeXmlTokens::M33: m33 = readFloatAttribute(i); break;
        default: break;
        }
    }
    skipCurrentElement();
    return QTransform(m11, m12, m13, m21, m22, m23, m31, m32, m33);
}

VePainterPath VeXmlStreamReader::readPath(bool closed)
{
    VePainterPath path(closed);
    QPointF control1, control2;
    // Counts the control points held for an unfinished curve. A curve takes three point elements:
    // CurveToElement brings the first control point, the next two CurveToDataElement points bring
    // the second control point and the end. Types 0, 2, 3, 3 thus make one moveTo() and one
    // cubicTo(), which takes the flags of the last point. A data point with no curve begun is
    // dropped.
    int pending = 0;
    while (readNextStartElement()) {
        if (xmlTokens.tokenOf(qualifiedName()) != VeXmlTokens::Point) {
            // Skips the foreign element with its children; otherwise the loop would step down into
            // it and take its end for the end of the path.
            skipCurrentElement();
            continue;
        }
        QPointF point(0, 0);
        int flags = 0;
        const int type = readPoint(point, flags);
        flags &= STORED_NODE_FLAGS;
        switch (type) {
        case QPainterPath::MoveToElement:
            path.moveTo(point, char(flags));
            break;
        case QPainterPath::LineToElement:
            // Line nodes keep their stored flags too, so a save and load changes nothing.
            path.lineTo(point, char(flags));
            break;
        case QPainterPath::CurveToElement:
            control1 = point;
            pending = 1;
            break;
        case QPainterPath::CurveToDataElement:
            if (pending == 1) {
                control2 = point;
                pending = 2;
            } else if (pending == 2) {
                path.cubicTo(control1, control2, point, char(flags));
                pending = 0;
            }
            break;
        default:
            // The error also ends the loop, as readNextStartElement() fails from then on. The path
            // built so far is still returned, so the caller has to look at hasError().
            raiseError(QObject::tr("Fehler in painter path!"));
            break;
        }
    }
    return path;
}

int VeXmlStreamReader::readPoint(QPointF &point, int &flags)
{
    // A missing type stays 0, which is MoveToElement. A missing x or y leaves the caller's
    // coordinate, which readPath() sets to 0 beforehand.
    int type = 0;
    flags = 0;
    const int count = attributesCount();
    for (int i = 0; i < count; ++i) {
        switch (attributesToken(i)) {
        case VeXmlTokens::X: point.setX(coordinate(readMMAttribute(i))); break;
        case VeXmlTokens::Y: point.setY(coordinate(readMMAttribute(i))); break;
        case VeXmlTokens::Type: type = readIntAttribute(i); break;
        case VeXmlTokens::Flags: flags = readIntAttribute(i); break;
        default: break;
        }
    }
    skipCurrentElement();
    return type;
}

QString VeXmlStreamReader::readCDATA()
{
    // Joins CDATA sections that follow each other directly and leaves the reader on the first
    // token behind them. If something else comes first, the result is empty.
    QString result;
    readNext();
    while (isCDATA()) {
        result += text();
        readNext();
    }
    return result;
}

qint64 VeXmlStreamReader::countItemElements(const QByteArray &data)
{
    // Built once from the token range Polyline to Group, so the item tokens must stay together
    // between these two in the enum.
    static const QList<QByteArray> names = [] {
        QList<QByteArray> list;
        for (int token = VeXmlTokens::Polyline; token <= VeXmlTokens::Group; ++token)
            list.append(xmlTokens.nameOf(VeXmlTokens::Token(token)).toLatin1());
        return list;
    }();
    const char *at = data.constData();
    const char *const end = at + data.size();
    qint64 count = 0;
    while ((at = static_cast<const char *>(std::memchr(at, '<', std::size_t(end - at))))) {
        ++at;
        for (const QByteArray &name : names) {
            // The character behind the name has to end it, or a name would also match a longer one
            // with the same beginning. Testing after < end first keeps memcmp() within the data.
            // End tags do not count, since a slash follows their bracket.
            const char *after = at + name.size();
            if (after < end && std::memcmp(at, name.constData(), std::size_t(name.size())) == 0
                && (*after == ' ' || *after == '>' || *after == '/' || *after == '\n' || *after == '\r'
                    || *after == '\t')) {
                ++count;
                break;
            }
        }
    }
    return count;
}

QPixmap VeXmlStreamReader::readPixmap()
{
    QPixmap pixmap;
    // Steps from the start tag to the content. An empty element has no characters there and gives
    // a null pixmap without an error.
    readNext();
    if (isCharacters()) {
        const QByteArray data = QByteArray::fromBase64(text().toLatin1());
        // White space alone: as empty as an empty element.
        if (data.isEmpty()) {
            readNext();
            return pixmap;
        }
        VePictureReader picture(data, VePictureReader::drawingFormats(), MAX_PICTURE_PIXELS);
        // The size is asked for before read() decodes the picture, so one that breaks the budget
        // costs no decoding. The product is taken in 64 bits, as 100000 x 100000 would overflow an
        // int.
        const QSize size = picture.size();
        const qint64 pixels = qint64(size.width()) * size.height();
        QString error;
        // The budget covers the sum of the pictures this reader has taken in: with a budget of 100
        // and 60 used, 50 more pixels are refused and 40 still pass. An invalid size goes on to
        // read(), whose error text is then reported.
        if (size.isValid() && m_picturePixels + pixels > m_pictureBudget) {
            error = QObject::tr("Die Bilder sind zusammen größer als %1 Pixel.").arg(m_pictureBudget);
        } else {
            pixmap = QPixmap::fromImage(picture.read());
            error = picture.errorString();
        }
        if (pixmap.isNull()) {
            raiseError(QObject::tr("Ungültiges Bild: %1").arg(error));
            return pixmap;
        }
        m_picturePixels += pixels;
        readNext();
    }
    return pixmap;
}

// Decodes one picture apart from the stream: it counts towards no budget and raises no stream
// error. The reason of a failure goes to error, which may be null and is not written on success.
QPixmap VeXmlStreamReader::decodePicture(QIODevice *device, qint64 maxPixels, QString *error)
{
    VePictureReader reader(device, VePictureReader::drawingFormats(), maxPixels);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = reader.errorString();
        return QPixmap();
    }
    return QPixmap::fromImage(image);
}

VePen VeXmlStreamReader::readPen()
{
    VePen pen;
    pen.setDefaults(); // solid, 0.25 mm, black, no background, round ends and corners
    const int count = attributesCount();
    for (int i = 0; i < count; ++i) {
        switch (attributesToken(i)) {
        case VeXmlTokens::Style:
            pen.setStyle(static_cast<VePen::PenStyle>(readIntAttribute(i)));
            break;
        case VeXmlTokens::Width:
            pen.setWidth(readMMAttribute(i));
            break;
        case VeXmlTokens::Color:
            pen.setColor(readColorAttribute(i));
            break;
        case VeXmlTokens::Bkcolor:
            pen.setBkColor(readColorAttribute(i));
            break;
        case VeXmlTokens::Cap:
            pen.setCapStyle(static_cast<VePen::PenCapStyle>(readIntAttribute(i)));
            break;
        case VeXmlTokens::Join:
            pen.setJoinStyle(static_cast<VePen::PenJoinStyle>(readIntAttribute(i)));
            break;
        case VeXmlTokens::Antialiasing:
            pen.setAntialiasing(static_cast<VePen::PenAntialiasing>(readIntAttribute(i)));
            break;
        default:
            readPenMark(i, pen);
            break;
        }
    }
    skipCurrentElement();
    return pen;
}

VeBrush VeXmlStreamReader::readBrush()
{
    VeBrush brush;
    // Version 2.0.0 wrote one-colour gradients as a plain grey, without the alpha marker.
    const bool repairGradient = m_creatorVersion == QLatin1String("2.0.0");
    const int count = attributesCount();
    for (int i = 0; i < count; ++i) {
        switch (attributesToken(i)) {
        case VeXmlTokens::Style:
            brush.setStyle(static_cast<VeBrush::BrushStyle>(readIntAttribute(i)));
            break;
        case VeXmlTokens::Pattern:
            brush.setPatternStyle(static_cast<VeBrush::PatternStyle>(readIntAttribute(i)));
            break;
        case VeXmlTokens::Gradient:
            brush.setGradientStyle(static_cast<VeBrush::GradientStyle>(readIntAttribute(i)));
            break;
        case VeXmlTokens::Texture:
            brush.setTextureStyle(static_cast<VeBrush::TextureStyle>(readIntAttribute(i)));
            break;
        // Both names fill the same colour, as do the two below; if a brush carries both, the later
        // attribute wins.
        case VeXmlTokens::Color:
        case VeXmlTokens::Color1:
            brush.setColor(readColorAttribute(i));
            break;
        case VeXmlTokens::Bkcolor:
        case VeXmlTokens::Color2:
            brush.setBkColor(readColorAttribute(i));
            // Called once the background colour is set, so a foreground colour stored ahead of it
            // is already in the brush.
            if (repairGradient)
                brush.checkSingleGradientColor();
            break;
        case VeXmlTokens::Alpha:
            // Alpha is kept as the alpha channel of black and replaces a colour read before it.
            // The value is bounded to what QColor accepts: 300 becomes 255.
            brush.setColor(QColor(0, 0, 0, qBound(0, readIntAttribute(i), 255)));
            break;
        default:
            break;
        }
    }
    skipCurrentElement();
    return brush;
}

QStringRef VeXmlStreamReader::value(int index)
{
    const QXmlStreamAttributes attrs = attributes();
    if (index < 0 || index >= attrs.size()) {
        raiseError(QObject::tr("Index außerhalb des zulässigen Bereiches!"));
        return QStringRef();
    }
    // The view stays valid until the next token: the parser still holds the attributes.
    return attrs.at(index).value();
}

int VeXmlStreamReader::toInt(const QStringRef &text)
{
    bool ok = false;
    const int result = text.toInt(&ok, 10);
    // Text that is empty, not decimal or too large for an int ends up here. The caller goes on
    // with 0 and its loop ends at the next element, because the reader delivers nothing after an
    // error.
    if (!ok) {
        raiseError(QObject::tr("Fehler beim Konvertieren in eine Ganzzahl!"));
        return 0;
    }
    return result;
}

double VeXmlStreamReader::toFloat(const QStringRef &text)
{
    bool ok = false;
    const double result = text.toDouble(&ok);
    // "nan", "inf" and their kin are no numbers of a drawing.
    if (!ok || !qIsFinite(result)) {
        raiseError(QObject::tr("Fehler beim Konvertieren in eine Gleitkommazahl!"));
        return 0.0;
    }
    return result;
}

double VeXmlStreamReader::toMM(const QStringRef &text)
{
    const double result = toFloat(text) * Ve::PIXEL_MM;
    // The factor can carry the largest numbers beyond the finite range.
    if (!qIsFinite(result)) {
        raiseError(QObject::tr("Fehler beim Konvertieren in eine Gleitkommazahl!"));
        return 0.0;
    }
    // Cleaned after the multiplication, since the factor itself can push a small number below the
    // normal range.
    return withoutTinyValues(result);
}

QColor VeXmlStreamReader::toColor(const QStringRef &text)
{
    // Expects nine characters with alpha first: "#80FF0000" gives the parts 128, 255, 0 and 0, a
    // half-transparent red.
    if (text.size() != 9 || text.at(0) != QLatin1Char('#')) {
        raiseError(QObject::tr("Fehler beim Konvertieren in einen Farbwert!"));
        return Ve::COLOR_TRANSPARENT;
    }
    int parts[4];
    for (int i = 0; i < 4; ++i) {
        // Pair i sits at 1 + 2i and 2 + 2i; the last pair, i = 3, reads positions 7 and 8, the end
        // of the nine characters.
        const int high = hexDigit(text.at(1 + 2 * i));
        const int low = hexDigit(text.at(2 + 2 * i));
        if (high < 0 || low < 0) {
            raiseError(QObject::tr("Fehler beim Konvertieren in einen Farbwert!"));
            return QColor(Qt::black);
        }
        parts[i] = high * 16 + low;
    }
    // QColor takes red, green, blue and then alpha, so the first part goes last.
    return QColor(parts[1], parts[2], parts[3], parts[0]);
}
