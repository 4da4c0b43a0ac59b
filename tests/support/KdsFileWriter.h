#ifndef KDSFILEWRITER_H
#define KDSFILEWRITER_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>

#include <initializer_list>

// Writes files of the older drawing format byte by byte, for the reader's tests, its fuzz
// seeds and its benchmark: the header, the record-type table and records whose fields follow
// the table's descriptors. The program itself never writes this format.
class KdsFileWriter
{
public:
    static constexpr qint32 VARIABLE = qint32(0x80000000u);

    struct Field {
        QByteArray name;
        qint32 size; // VARIABLE: the data carries its own SIZE
    };
    // Field data by descriptor name; a descriptor without data is written as zero bytes
    // (a variable field as SIZE 0).
    using Values = QMap<QByteArray, QByteArray>;

    // The table of every record type that the reader knows, fields in their usual order.
    KdsFileWriter();

    // ---- the table ----
    void clearTypes() { m_Types.clear(); }
    // Appends a table entry; returns its index.
    int addType(quint16 id, const QList<Field> &fields);
    // The index of the first entry of that type, -1 when there is none.
    int typeIndex(quint16 id) const;

    // ---- records ----
    // A record of the first entry with that type id, fields in its descriptor order.
    void record(quint16 typeId, const Values &values);
    // A record header with the type index and the body as given.
    void rawRecord(quint32 typeIndex, const QByteArray &body);
    // Bytes that follow the records written so far, as they are.
    void raw(const QByteArray &bytes) { m_Records += bytes; }

    void fileInfo(int pages);
    void page(const QByteArray &name = QByteArray(), int orientation = -1, int format = -1);
    void endItems();
    void polyline(const QByteArray &pen, const QByteArray &flags, const QList<QPointF> &points);
    void polygon(const QByteArray &pen, const QByteArray &brush, const QByteArray &flags,
                 const QList<QPointF> &points);
    void rectangle(const QByteArray &pen, const QByteArray &brush, const QRectF &mm, qint16 angle, float radius);
    void ellipse(const QByteArray &pen, const QByteArray &brush, const QRectF &mm, qint16 angle, qint16 start,
                 qint16 stop, bool arc);
    void text(const QByteArray &font, quint8 hJustify, quint8 vJustify, const QPointF &mm, qint16 angle,
              const QByteArray &latin1);
    void bitmap(const QByteArray &dib, const QPointF &mm, const QSizeF &size);
    void group(quint8 flags, const QByteArray &name, const QByteArray &info);
    void altGroup(quint8 flags, const QByteArray &name, const QByteArray &info, qint16 choice);

    // ---- field values ----
    static QByteArray pen(quint8 style, quint8 width, quint32 color);
    static QByteArray brush(quint8 style, quint32 color);
    static QByteArray font(quint32 color, qint16 height, qint16 weight, bool italic, bool underline, bool strikeOut,
                           const QByteArray &face);
    static QByteArray points(const QList<QPointF> &mm);
    static QByteArray rect(const QRectF &mm);
    static QByteArray floats(std::initializer_list<float> values);
    static QByteArray word(quint16 value);
    static QByteArray dword(quint32 value);
    // SIZE: the shortest form, or with form 1 and 2 the three- and five-byte forms.
    static QByteArray sizeCode(quint32 value, int form = 0);
    // A 24-bit packed bitmap of width x height pixels of one colour (info header).
    static QByteArray dib(int width, int height, quint32 color);

    // ---- the file ----
    quint16 m_Version = 0x0100;
    int m_DeclaredTypes = -1;   // the table count written; -1: the entries there are
    QByteArray m_HeaderRest;    // header bytes behind version and count
    QByteArray data() const;

    // Two pages: on the first every item kind, a group holding a rectangle and a group with a
    // polyline, and an alternative group of a rectangle and an ellipse (the ellipse chosen);
    // on the second one rectangle.
    static QByteArray everyKind();

private:
    struct Type {
        quint16 id;
        QList<Field> fields;
    };
    QList<Type> m_Types;
    QByteArray m_Records;
};

#endif
