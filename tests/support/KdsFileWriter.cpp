/*
 * Assembles a binary file in memory: a table that describes the record types, then records that
 * refer to a table entry by its index. The constructor fills the table, the item methods turn
 * their arguments into named little-endian fields, and record lays these out in the order and
 * widths of the table entry. Records are encoded when they are added, while data writes the table
 * as it stands at the end, so table changes belong before the records that use them. Pages and
 * groups stay open until endItems, which the caller has to balance.
 */
#include "KdsFileWriter.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr qint32 V = KdsFileWriter::VARIABLE;

QByteArray s16(qint16 value)
{
    return KdsFileWriter::word(quint16(value));
}

QByteArray byte(quint8 value)
{
    return QByteArray(1, char(value));
}

} // namespace

KdsFileWriter::KdsFileWriter()
{
    // Records use the position in this list, not the id: type 100 is the fourth entry and is
    // written as index 3. Each number beside a name is a width in bytes, which the field value
    // helpers have to match.
    addType(1, {{"PgCnt", 2}});
    addType(2, {{"PgNme", V}, {"PgOri", 1}, {"PgFmt", 1}});
    addType(3, {});
    addType(100, {{"FL", 1}, {"NA", V}, {"IN", V}});
    addType(101, {{"LS", 10}, {"LF", V}, {"LP", V}});
    addType(102, {{"LS", 10}, {"FS", 17}, {"LF", V}, {"LP", V}});
    addType(103, {{"LS", 10}, {"FS", 17}, {"RC", 16}, {"AG", 2}, {"RR", 4}});
    addType(104, {{"LS", 10}, {"FS", 17}, {"RC", 16}, {"AG", 2}, {"ST", 2}, {"SP", 2}, {"AC", 1}});
    addType(105, {{"TF", 58}, {"JH", 1}, {"JV", 1}, {"PO", 8}, {"AG", 2}, {"TX", V}});
    addType(106, {{"BM", V}, {"PO", 8}, {"SZ", 8}});
    addType(109, {{"FL", 1}, {"NA", V}, {"IN", V}, {"CR", 2}});
}

int KdsFileWriter::addType(quint16 id, const QList<Field> &fields)
{
    m_Types.append(Type{id, fields});
    return m_Types.size() - 1;
}

int KdsFileWriter::typeIndex(quint16 id) const
{
    for (int i = 0; i < m_Types.size(); ++i) {
        if (m_Types.at(i).id == id)
            return i;
    }
    return -1;
}

void KdsFileWriter::record(quint16 typeId, const Values &values)
{
    // The type must be in the table by now; after clearTypes it has to be added again before a
    // record of it is written.
    const int index = typeIndex(typeId);
    Q_ASSERT(index >= 0);
    QByteArray body;
    for (const Field &field : m_Types.at(index).fields) {
        // Only names in the table entry are looked up, so a value under another name never reaches
        // the file.
        const QByteArray value = values.value(field.name);
        if (field.size == VARIABLE) {
            body += sizeCode(quint32(value.size())) + value;
        } else {
            // Long values are cut and short ones padded with zeros, so that later fields keep
            // their offsets: a single byte given for a field of 2 gains one zero byte.
            QByteArray fixed = value.left(field.size);
            fixed.append(QByteArray(field.size - fixed.size(), '\0'));
            body += fixed;
        }
    }
    rawRecord(quint32(index), body);
}

void KdsFileWriter::rawRecord(quint32 typeIndex, const QByteArray &body)
{
    // The length counts the body alone, without the two size codes before it. A record from
    // endItems, with index 2 and no fields, is just the bytes 02 00.
    m_Records += sizeCode(typeIndex) + sizeCode(quint32(body.size())) + body;
}

void KdsFileWriter::fileInfo(int pages)
{
    record(1, {{"PgCnt", word(quint16(pages))}});
}

void KdsFileWriter::page(const QByteArray &name, int orientation, int format)
{
    // A negative orientation or format leaves its key out and record fills the field with a zero
    // byte, so with the standard table -1 and 0 give the same bytes.
    Values values{{"PgNme", name}};
    if (orientation >= 0)
        values.insert("PgOri", byte(quint8(orientation)));
    if (format >= 0)
        values.insert("PgFmt", byte(quint8(format)));
    record(2, values);
}

void KdsFileWriter::endItems()
{
    record(3, {});
}

void KdsFileWriter::polyline(const QByteArray &pen, const QByteArray &flags, const QList<QPointF> &mm)
{
    record(101, {{"LS", pen}, {"LF", flags}, {"LP", points(mm)}});
}

void KdsFileWriter::polygon(const QByteArray &pen, const QByteArray &brush, const QByteArray &flags,
                            const QList<QPointF> &mm)
{
    record(102, {{"LS", pen}, {"FS", brush}, {"LF", flags}, {"LP", points(mm)}});
}

void KdsFileWriter::rectangle(const QByteArray &pen, const QByteArray &brush, const QRectF &mm, qint16 angle,
                              float radius)
{
    record(103, {{"LS", pen}, {"FS", brush}, {"RC", rect(mm)}, {"AG", s16(angle)}, {"RR", floats({radius})}});
}

void KdsFileWriter::ellipse(const QByteArray &pen, const QByteArray &brush, const QRectF &mm, qint16 angle,
                            qint16 start, qint16 stop, bool arc)
{
    record(104, {{"LS", pen},
                 {"FS", brush},
                 {"RC", rect(mm)},
                 {"AG", s16(angle)},
                 {"ST", s16(start)},
                 {"SP", s16(stop)},
                 {"AC", byte(arc ? 1 : 0)}});
}

void KdsFileWriter::text(const QByteArray &font, quint8 hJustify, quint8 vJustify, const QPointF &mm, qint16 angle,
                         const QByteArray &latin1)
{
    record(105, {{"TF", font},
                 {"JH", byte(hJustify)},
                 {"JV", byte(vJustify)},
                 {"PO", floats({float(mm.x()), float(mm.y())})},
                 {"AG", s16(angle)},
                 {"TX", latin1}});
}

void KdsFileWriter::bitmap(const QByteArray &dib, const QPointF &mm, const QSizeF &size)
{
    record(106, {{"BM", dib},
                 {"PO", floats({float(mm.x()), float(mm.y())})},
                 {"SZ", floats({float(size.width()), float(size.height())})}});
}

void KdsFileWriter::group(quint8 flags, const QByteArray &name, const QByteArray &info)
{
    record(100, {{"FL", byte(flags)}, {"NA", name}, {"IN", info}});
}

void KdsFileWriter::altGroup(quint8 flags, const QByteArray &name, const QByteArray &info, qint16 choice)
{
    record(109, {{"FL", byte(flags)}, {"NA", name}, {"IN", info}, {"CR", s16(choice)}});
}

// ---- field values ----

QByteArray KdsFileWriter::pen(quint8 style, quint8 width, quint32 color)
{
    // 1 + 1 + 4 + 4 bytes make the 10 that the LS fields declare; another length would be cut or
    // padded by record.
    return byte(style) + byte(width) + dword(color) + QByteArray(4, '\0');
}

QByteArray KdsFileWriter::brush(quint8 style, quint32 color)
{
    // 1 + 4 + 12 bytes make the 17 of the FS fields.
    return byte(style) + dword(color) + QByteArray(12, '\0');
}

QByteArray KdsFileWriter::font(quint32 color, qint16 height, qint16 weight, bool italic, bool underline,
                               bool strikeOut, const QByteArray &face)
{
    // The 50 bytes hold the height at 0, the weight at 8, three flag bytes from 10 and the face
    // name from 18. With the colour and four zero bytes in front, the result has the 58 bytes of
    // the TF field.
    QByteArray logFont(50, '\0');
    qToLittleEndian<qint16>(height, logFont.data());
    qToLittleEndian<qint16>(weight, logFont.data() + 8);
    logFont[10] = char(italic);
    logFont[11] = char(underline);
    logFont[12] = char(strikeOut);
    // As many bytes are replaced as are inserted, so the block keeps its length. A face of 32
    // bytes or more fills it to the end, since 18 + 32 = 50; a shorter one leaves zeros behind it.
    logFont.replace(18, qMin(face.size(), 32), face.left(32));
    return dword(color) + QByteArray(4, '\0') + logFont.left(50);
}

QByteArray KdsFileWriter::points(const QList<QPointF> &mm)
{
    QByteArray data;
    for (const QPointF &p : mm)
        data += floats({float(p.x()), float(p.y())});
    return data;
}

QByteArray KdsFileWriter::rect(const QRectF &mm)
{
    // Stores two corners rather than a corner and a size: QRectF(5, 5, 40, 20) becomes 5, 5, 45,
    // 25.
    return floats({float(mm.left()), float(mm.top()), float(mm.right()), float(mm.bottom())});
}

QByteArray KdsFileWriter::floats(std::initializer_list<float> values)
{
    QByteArray data;
    for (float value : values) {
        quint32 raw;
        // Copies the bit pattern without converting the number, and dword then fixes the byte
        // order: 1.0 is 0x3f800000 and is written as 00 00 80 3f.
        std::memcpy(&raw, &value, sizeof raw);
        data += dword(raw);
    }
    return data;
}

QByteArray KdsFileWriter::word(quint16 value)
{
    QByteArray data(2, '\0');
    qToLittleEndian(value, data.data());
    return data;
}

QByteArray KdsFileWriter::dword(quint32 value)
{
    QByteArray data(4, '\0');
    qToLittleEndian(value, data.data());
    return data;
}

// A value below 255 takes one byte. Otherwise a byte 255 leads, followed by one word with its top
// bit clear, or by two words where the set top bit marks the long form and the high half comes
// first. So 254 is fe, 255 is ff ff 00 and 0x12345 is ff 01 80 45 23. Values must stay below
// 0x80000000, as that bit coincides with the mark.
QByteArray KdsFileWriter::sizeCode(quint32 value, int form)
{
    if (form == 0 && value < 255)
        return byte(quint8(value));
    // The form is a minimum: form 1 with 0x8000 or more still moves on to five bytes.
    if (form <= 1 && value < 0x8000)
        return byte(255) + word(quint16(value));
    return byte(255) + word(quint16(0x8000 | (value >> 16))) + word(quint16(value & 0xffff));
}

QByteArray KdsFileWriter::dib(int width, int height, quint32 color)
{
    // Rounds the row up to a multiple of four bytes: 3 pixels need 9 bytes and take 12, 2 pixels
    // need 6 and take 8.
    const int line = (width * 3 + 3) & ~3;
    QByteArray data;
    // These fields add up to the 40 bytes that the first one states, so dib(3, 2, ...) has 40 + 2
    // * 12 = 64 bytes in all.
    data += dword(40) + dword(quint32(width)) + dword(quint32(height)) + word(1) + word(24) + dword(0)
        + dword(quint32(line * height)) + dword(2835) + dword(2835) + dword(0) + dword(0);
    for (int y = 0; y < height; ++y) {
        QByteArray row;
        // The highest of the three colour bytes goes first: 0x112233 becomes 11 22 33, whereas
        // dword would begin with 33.
        for (int x = 0; x < width; ++x)
            row.append(char((color >> 16) & 0xff)).append(char((color >> 8) & 0xff)).append(char(color & 0xff));
        row.append(QByteArray(line - row.size(), '\0'));
        data += row;
    }
    return data;
}

// ---- the file ----

QByteArray KdsFileWriter::everyKind()
{
    KdsFileWriter w;
    const QByteArray line = pen(3, 2, 0x0000ff);
    const QByteArray fill = brush(6, 0x00ff00);
    w.fileInfo(2);
    w.page("Anlage", 1, 0);
    w.polyline(line, QByteArray(3, '\0'), {{10, 10}, {20, 10}, {20, 30}});
    w.polygon(line, fill, QByteArray("\x05\x06", 2), {{0, 0}, {10, 0}, {0, 10}, {30, 30}, {5, 5}, {0, 10}});
    w.rectangle(line, fill, QRectF(5, 5, 40, 20), 300, 2);
    w.ellipse(line, fill, QRectF(50, 5, 30, 30), 0, 0, 900, true);
    w.ellipse(line, brush(2, 0), QRectF(50, 50, 30, 20), 450, 900, 0, false);
    w.text(font(0xff0000, 10, 700, true, false, false, "DejaVu Sans"), 3, 3, QPointF(40, 80), 900, "Pumpe P1");
    w.bitmap(dib(3, 2, 0x808080), QPointF(100, 100), QSizeF(6, 4));
    w.group(1, "Gruppe", "Beschreibung");
    w.rectangle(line, fill, QRectF(0, 0, 5, 5), 0, 0);
    w.group(0, "Innen", "");
    w.polyline(line, QByteArray(2, '\0'), {{0, 0}, {3, 3}});
    // The first end closes the inner group, the second the outer one; the page itself stays open
    // until after the alternative group.
    w.endItems();
    w.endItems();
    w.altGroup(0, "Ventil", "", 1);
    w.rectangle(line, fill, QRectF(0, 0, 5, 5), 0, 0);
    w.ellipse(line, fill, QRectF(0, 0, 5, 5), 0, 0, 0, false);
    w.endItems();
    w.endItems();
    w.page("Zwei", 0, 9);
    w.rectangle(line, fill, QRectF(1, 1, 2, 2), 0, 0);
    w.endItems();
    return w.data();
}

QByteArray KdsFileWriter::data() const
{
    QByteArray file("SVGF");
    // With the four letters before it, this brings the fixed part to 128 bytes.
    file.append(QByteArray(124, '\0'));
    // Counts the bytes between this word and the table: two for the version, two for the type
    // count and the extra header bytes, so 4 when there are none.
    file += word(quint16(4 + m_HeaderRest.size()));
    file += word(m_Version);
    // A declared count changes only this word; the loop below still writes every entry there is.
    file += word(quint16(m_DeclaredTypes >= 0 ? m_DeclaredTypes : m_Types.size()));
    file += m_HeaderRest;
    for (const Type &type : m_Types) {
        file += word(type.id) + word(quint16(type.fields.size()));
        // The width is written as four bytes, so VARIABLE appears as 00 00 00 80.
        for (const Field &field : type.fields)
            file += sizeCode(quint32(field.name.size())) + field.name + dword(quint32(field.size));
    }
    return file + m_Records;
}
