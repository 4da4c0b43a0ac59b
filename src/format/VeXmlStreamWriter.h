#ifndef VEXMLSTREAMWRITER_H
#define VEXMLSTREAMWRITER_H

#include "format/VeXmlTokens.h"

#include <QPainterPath>
#include <QXmlStreamWriter>

class QColor;
class QDateTime;
class QPixmap;
class QPointF;
class QSizeF;
class QTransform;
class VeBrush;
class VeItemGroup;
class VePainterPath;
class VePen;

// Returns the text with trailing zeros after a decimal point removed, and then a trailing
// point ("2.500" -> "2.5", "3.000" -> "3"); texts without a point or with an exponent are
// returned unchanged.
QString trimFloat(QString text);

// Writes the native "vln" format. All value encodings live here, so persistent classes
// never format a number, length or colour themselves; names are given as tokens.
class VeXmlStreamWriter : public QXmlStreamWriter
{
public:
    // Formats with one blank of indentation per level exactly when the device is in text
    // mode now; the payload of protected files goes through a device without text mode.
    explicit VeXmlStreamWriter(QIODevice *device);

    // Members of this group are written as if they stood alone in the scene (copy and
    // duplicate of the open group set it). Null unless set.
    VeItemGroup *parentItem() const { return m_parentItem; }
    void setParentItem(VeItemGroup *group) { m_parentItem = group; }

    // Declaration, document type and the opened root element; a non-zero document version
    // is added as "document-version".
    void writeStartVeLIN(int documentVersion = 0);
    void writeEndVeLIN();
    void writeRecovery(const QString &fileName, const QDateTime &time);
    void writeDocInfo(int version, const QString &templateName);

    void writeStartPage(const QString &name);
    void writeEndPage() { writeEndElement(); }
    void writeStartItem(VeXmlTokens::Token token, const QString &name);
    void writeEndItem() { writeEndElement(); }
    void writeStartToken(VeXmlTokens::Token token) { QXmlStreamWriter::writeStartElement(xmlTokens.nameOf(token)); }
    void writeStartElement(VeXmlTokens::Token token) { writeStartToken(token); }
    void writeEndToken() { writeEndElement(); }
    void writeStartElement(const QString &name) { QXmlStreamWriter::writeStartElement(name); }
    using QXmlStreamWriter::writeStartElement;

    void writeIntAttribute(VeXmlTokens::Token token, int value);
    void writeFloatAttribute(VeXmlTokens::Token token, double value);
    void writeBoolAttribute(VeXmlTokens::Token token, bool value);
    void writeStringAttribute(VeXmlTokens::Token token, const QString &value);
    void writeMMAttribute(VeXmlTokens::Token token, double length);
    void writeColorAttribute(VeXmlTokens::Token token, const QColor &color);

    void writeInt(VeXmlTokens::Token token, int value);
    void writeFloat(VeXmlTokens::Token token, double value);
    void writeBool(VeXmlTokens::Token token, bool value);
    void writeString(VeXmlTokens::Token token, const QString &value, bool skipEmpty);
    void writeMM(VeXmlTokens::Token token, double length);
    void writeColor(VeXmlTokens::Token token, const QColor &color);

    void writePos(const QPointF &pos);
    void writeSize(VeXmlTokens::Token token, const QSizeF &size);
    void writeSize(const QSizeF &size);
    void writePoint(VeXmlTokens::Token token, const QPointF &point);
    void writeTransform(const QTransform &transform);
    void writePath(const VePainterPath &path);
    void writePoint(const QPainterPath::Element &element, int flags);
    void writeCDATA(const QString &text);
    // Characters that XML cannot carry (control characters, lone surrogates, U+FFFE and
    // U+FFFF), read for instance from a file in another encoding, are written as U+FFFD:
    // written as they are, they would make the saved drawing unreadable.
    void writeAttribute(const QString &qualifiedName, const QString &value);
    using QXmlStreamWriter::writeAttribute;
    static QString xmlSafe(const QString &text);
    // Empty "pen" and "brush" elements; attributes the reader assumes anyway are left out.
    void writePen(const VePen &pen);
    void writeBrush(const VeBrush &brush);
    void writePixmap(const QPixmap &pixmap);

    // Length in scene units as millimetres: three decimals at most, "0" below 0.001 mm.
    QString toMM(double length) const;
    // Number text of a transform entry: six significant digits, trailing zeros removed.
    QString toValue(double value) const;
    // "#aarrggbb", lower case.
    QString toRGBA(const QColor &color) const;

    // The device's error string after a write error, otherwise empty.
    QString errorString() const;

private:
    // Markers and flow arrows, each only when it is not the default: older drawings save as before.
    void writePenMarks(const VePen &pen);

    VeItemGroup *m_parentItem = nullptr;
};

#endif
