#ifndef KDSSTREAMREADER_H
#define KDSSTREAMREADER_H

#include "core/VeBrush.h"
#include "core/VeFont.h"
#include "core/VePainterPath.h"
#include "core/VePen.h"
#include "exchange/kds/KdsFileRecCollection.h"

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QString>

#include <memory>

class QIODevice;
class VeDocument;
class VeItem;
class VeItemGroup;
class VeItemRect;
class VePage;

// A point of the older format: millimetres as 32-bit floats.
struct KdsPoint {
    float x = 0;
    float y = 0;
};

// Reader of drawings in the older binary format ("SVGF"): a self-describing record-type table,
// then one file-information record and, per page, the page record with its item records.
// The data is outside input: every length is checked against what is there, a record header
// always moves the position forward, and reading ends with the data.
class KdsStreamReader
{
public:
    // Record type ids.
    enum RecType : quint16 {
        RecFileInfo = 1,
        RecPage = 2,
        RecEndOfItems = 3,
        RecGroup = 100,
        RecPolyline = 101,
        RecPolygon = 102,
        RecRectangle = 103,
        RecEllipse = 104,
        RecText = 105,
        RecBitmap = 106,
        RecAltGroup = 109,
        RecInvalid = 65535
    };

    static constexpr int VERSION_MIN = 0x0100;
    static constexpr int REC_TYPES_MIN = 3;
    static constexpr int FIELDS_MAX = 512;
    static constexpr int PAGES_MAX = 512;
    static constexpr int STRING_MAX = 1024;
    static constexpr int FLAGS_MAX = 1000;
    static constexpr int POINTS_MAX = 3000;
    // Groups nested deeper than this make the file invalid instead of exhausting the stack.
    static constexpr int GROUP_DEPTH_MAX = 64;

    explicit KdsStreamReader(QIODevice *device);
    ~KdsStreamReader();
    Q_DISABLE_COPY(KdsStreamReader)

    // Reads the whole file into the document, which the caller has emptied.
    bool load(VeDocument *document);
    bool error() const { return m_Error; }
    bool hasError() const { return m_Error; }
    void setError() { m_Error = true; }
    QString errorString() const;

    // Makes the document's loader read the "kds" suffix and data beginning with "SVGF".
    static void registerReader();

    // ---- element readers at the read position; missing bytes at the end read as zero ----
    quint8 readByte();
    quint16 readWord();
    quint32 readInt();
    quint32 readSize();
    // A SIZE-prefixed string: at most len - 1 characters into the buffer, the rest skipped.
    void readStr(char *buffer, int len);

    // Record header: type index and body length. Returns the position of the header.
    qint64 beginReadRec();
    void endReadRec();

    // ---- fields of the current record by name ----
    // Copies at most len bytes of the field; returns the field's full size, 0 when absent.
    int readData(const char *name, void *buffer, int len);
    // The field's data after extra spare bytes, with its size; empty when absent or empty.
    QByteArray readData(const char *name, int &size, int extra);
    // Text terminated within len bytes; returns the field's full size.
    int readStr(const char *name, void *buffer, int len);

    void readRecInfo(int count);

    // ---- pages and items ----
    void readPage(VeDocument *document);
    void readItems(VePage *page, VeItemGroup *group);
    VePen readPen(const char *name);
    VeBrush readBrush(const char *name);
    VeFont readFont(const char *name);

    static QColor convertColor(quint32 color);
    static VePainterPath convertToPath(const KdsPoint *points, int count, const char *flags, int flagCount,
                                       bool closed, QPointF &pos);

private:
    bool atEnd() const { return m_Pos >= m_Data.size(); }
    qint64 bytesLeft() const { return m_Data.size() - m_Pos; }
    void seek(qint64 pos);
    void skip(qint64 count) { seek(m_Pos + count); }
    // Copies len bytes from the read position, zeros past the end, and advances.
    void readBytes(void *buffer, qint64 len);
    // Positions the data at the named field of the current record; returns its size, or -1
    // when the record has none or its size is larger than the data left.
    qint64 findField(const char *name);
    bool readFileInfo(int &pageCount);
    VeItem *readItem(VePage *page, quint16 type);
    VeItem *readPolygon(bool closed);
    VeItem *readRectangle();
    VeItem *readEllipse();
    VeItem *readText();
    VeItem *readBitmap();
    // Reads its members, up to their end-of-items record, after its own record.
    VeItem *readGroup(VePage *page, bool alternative);
    // What rectangles and ellipses share: pen, brush, the rectangle and its rotation.
    struct Frame {
        VePen pen;
        VeBrush brush;
        QPointF pos;
        QSizeF size;
        double angle = 0;
    };
    Frame readFrame();
    static VeItem *placed(VeItemRect *item, const Frame &frame);
    // Reads a rectangle field "RC" into position and size in scene units.
    void readRect(QPointF &pos, QSizeF &size);
    qint16 readShort(const char *name);
    // Tenths of a degree to degrees, limited to 0..360.
    double readAngle(const char *name);
    QString readString(const char *name, bool utf8);

    QIODevice *m_Device;
    QByteArray m_Data;
    qint64 m_Pos = 0;
    bool m_Error = false;
    int m_Depth = 0;
    std::unique_ptr<KdsFileRecCollection> m_RecInfo;
    char m_String[STRING_MAX];
    char m_Flags[FLAGS_MAX];
    KdsPoint m_Points[POINTS_MAX];
};

#endif
