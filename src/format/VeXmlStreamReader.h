#ifndef VEXMLSTREAMREADER_H
#define VEXMLSTREAMREADER_H

#include "format/VeXmlTokens.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <QXmlStreamReader>

class QDateTime;
class QPixmap;
class VeBrush;
class VePainterPath;
class VeLoadObserver;
class VePen;

// Reads the native "vln" format. Persistent classes walk their children with
// readNextToken, dispatch on token() and consume each child with one of the value reads.
// Every problem is raised on the stream with a German text; from then on every move
// fails, so all reading loops end and the caller reports errorString() with line and
// column.
class VeXmlStreamReader : public QXmlStreamReader
{
public:
    VeXmlStreamReader(QIODevice *device, const QString &fileName);

    const QString &fileName() const { return m_fileName; }
    // The root's "creater-version", valid after a successful readStartVeLIN.
    const QString &creatorVersion() const { return m_creatorVersion; }
    VeXmlTokens::Token token() const { return m_token; }

    // Added by readPos to every position it returns (text items of older data use it).
    QPointF posOffset() const { return m_posOffset; }
    void setPosOffset(const QPointF &offset) { m_posOffset = offset; }

    // Checks the root element and sets the text conventions of the data: drawing files
    // pass true, clipboard, duplicate and drag data false.
    bool readStartVeLIN(bool documentFile);
    // The next start element within the current one must carry the token.
    bool readStartToken(VeXmlTokens::Token token);
    // Enters the next child of the current element; false when the element ends first.
    bool readNextToken();
    // Told how far the reading got now and then; a cancel raises the error "Abgebrochen".
    void setObserver(VeLoadObserver *observer) { m_observer = observer; }
    // The item elements of native data, counted without parsing it: what reading it would
    // make, known before it is read. Names that merely look like item elements count too.
    static qint64 countItemElements(const QByteArray &data);
    void readDocInfo(int &version, QString &templateName);
    void readRecovery(QString &fileName, QDateTime &time);

    int attributesCount() const { return attributes().size(); }
    VeXmlTokens::Token attributesToken(int index) const;
    int readIntAttribute(int index);
    double readFloatAttribute(int index);
    bool readBoolAttribute(int index);
    QString readStringAttribute(int index);
    double readMMAttribute(int index);
    QColor readColorAttribute(int index);

    // By name; the default when the attribute is absent or empty.
    int readIntAttribute(VeXmlTokens::Token token, int defaultValue);
    bool readBoolAttribute(VeXmlTokens::Token token, bool defaultValue);
    QString readStringAttribute(VeXmlTokens::Token token, const QString &defaultValue);

    // Typed value elements: the first attribute by position, whatever its name; the rest of
    // the element is skipped.
    int readInt();
    double readFloat();
    bool readBool();
    QString readString();
    double readMM();
    QColor readColor();
    QPointF readPos();
    QSizeF readSize();
    QPointF readPoint();

    QTransform readTransform();
    // The "point" children of the current "points" element; the path built so far when
    // a point of an unknown type raises the error.
    VePainterPath readPath(bool closed);
    // One "point" of a path; returns its type. Absent coordinates keep the given values.
    int readPoint(QPointF &point, int &flags);
    QString readCDATA();
    // The texts that were cut on reading, too long to be laid out in reasonable time.
    void noteCutText() { ++m_cutTexts; }
    int cutTexts() const { return m_cutTexts; }
    // A picture that does not decode, or would take the pictures read so far beyond
    // MAX_DATA_PICTURE_PIXELS, raises an error: dropped, it would be lost at the next save.
    QPixmap readPixmap();
    // Pictures larger than this many pixels are refused: a small file can hold a picture of
    // any size.
    static constexpr qint64 MAX_PICTURE_PIXELS = 64LL * 1024 * 1024;
    // All pictures of one reading together, 1 GiB of decoded pixels.
    static constexpr qint64 MAX_DATA_PICTURE_PIXELS = 4 * MAX_PICTURE_PIXELS;
    // Decodes a picture of a format that drawings hold; null when it does not decode or is
    // larger than the limit, decided from the header before any pixel memory is taken.
    static QPixmap decodePicture(QIODevice *device, qint64 maxPixels = MAX_PICTURE_PIXELS,
                                 QString *error = nullptr);
    // The decoded pixels that all pictures of this reading may take together.
    void setPictureBudget(qint64 pixels) { m_pictureBudget = pixels; }
    // Attribute elements: start from the values a file leaves out, apply the setters' ranges
    // and return the value unvalidated; the reader stands after the element's end.
    VePen readPen();
    VeBrush readBrush();
    // Values of the flow-sheet attributes: a damaged value is no reason to refuse a drawing,
    // so an unknown choice reads as the fallback and a number that is no number as the
    // fallback, each with a warning; the setters clamp the rest.
    int readChoiceAttribute(int index, int last, int fallback);
    double readLenientAttribute(int index, double factor, double fallback);

    // The attribute's value as a view into the parser's data; empty, with an error, when
    // the index is out of range.
    QStringRef value(int index);
    int toInt(const QStringRef &text);
    double toFloat(const QStringRef &text);
    double toMM(const QStringRef &text);
    QColor toColor(const QStringRef &text);

private:
    // A marker or flow attribute of a "pen" element; others are ignored.
    void readPenMark(int index, VePen &pen);

    QString m_fileName;
    QString m_creatorVersion;
    VeXmlTokens::Token m_token = VeXmlTokens::Undef;
    QPointF m_posOffset;
    qint64 m_pictureBudget = MAX_DATA_PICTURE_PIXELS;
    qint64 m_picturePixels = 0;
    VeLoadObserver *m_observer = nullptr;
    int m_steps = 0;
    int m_cutTexts = 0;
};

#endif
