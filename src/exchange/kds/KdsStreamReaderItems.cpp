// Pages and items of the older format, with its pens, brushes, fonts, node lists and pictures.
#include "exchange/kds/KdsStreamReader.h"

#include "core/VeColors.h"
#include "core/VeUnits.h"
#include "exchange/kds/KdsDib.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPixmap.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QBuffer>
#include <QtEndian>
#include <QtMath>

#include <cmath>
#include <cstring>

namespace {

// Bound, in scene units, that clampCoord applies on both sides of zero and clampLength from zero
// up, so no position or extent taken from the file gets beyond it.
constexpr double COORD_MAX = 4000.0;
// The text item's left margin, moved back along the text for left and top alignment.
constexpr double TEXT_MARGIN = 2.0;

// Millimetres from the file to scene units; a value that is no number counts as 0.
double units(float mm)
{
    // Infinity becomes 0 as well, which also covers a difference of two huge floats that
    // overflowed before it got here.
    return std::isfinite(mm) ? double(mm) * Ve::PIXEL_MM : 0.0;
}

double clampCoord(double v)
{
    return qBound(-COORD_MAX, v, COORD_MAX);
}

double clampLength(double v)
{
    return qBound(0.0, v, COORD_MAX);
}

float floatAt(const uchar *bytes)
{
    // Going through an integer makes the result independent of the host's byte order, and memcpy
    // allows the bytes to lie at any alignment.
    const quint32 raw = qFromLittleEndian<quint32>(bytes);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

QPointF pointAt(const uchar *bytes)
{
    return QPointF(clampCoord(units(floatAt(bytes))), clampCoord(units(floatAt(bytes + 4))));
}

// Control characters have no place in the native format: a drawing holding one in a name,
// a text or a font would not save or not load again.
QString withoutControls(QString text)
{
    // Runs from the end so that removing a character does not shift the ones still to be looked
    // at. Tab, line feed and carriage return stay.
    for (int i = text.size() - 1; i >= 0; --i) {
        const ushort c = text.at(i).unicode();
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            text.remove(i, 1);
    }
    return text;
}

bool isCurveNode(char flags)
{
    // Either of these two bits marks a curve node. The two lowest bits are separate and go to the
    // path as the node's own flag.
    return flags & 0x0c;
}

QPointF scenePoint(const KdsPoint &p, const KdsPoint &origin)
{
    // The origin is subtracted while both points are still in millimetres. The result is relative
    // to the item's position, and the clamp therefore limits the distance from the first point.
    return QPointF(clampCoord(units(p.x - origin.x)), clampCoord(units(p.y - origin.y)));
}

// The page's paper from the format code; unknown codes are A4.
QPagedPaintDevice::PageSize paperSize(quint8 format)
{
    switch (format) {
    case 0:
        return QPagedPaintDevice::A3;
    case 2:
        return QPagedPaintDevice::A5;
    case 3:
        return QPagedPaintDevice::B5;
    default:
        return QPagedPaintDevice::A4;
    }
}

// Width codes of the format in millimetres.
double penWidth(quint8 code)
{
    static const double widths[] = {0.1, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0};
    // Code 2 gives 0.5 mm; code 7 and above lie past the table and give 0.25 mm.
    return code < sizeof widths / sizeof widths[0] ? widths[code] : 0.25;
}

// Arc angles in tenths of a degree, counter-clockwise from 3 o'clock; equal for a full ellipse.
void ellipseAngles(int st, int sp, int &start, int &stop)
{
    // The sweep is the plain distance between the angles, less one turn if it exceeds 3600, and
    // the start is measured from the stop angle. For st = 900 and sp = 1800 the sweep is 900,
    // start is 2700 and stop is 3600 % 3600 = 0. Equal input angles give a sweep of 0, so start
    // equals stop and the ellipse is full.
    const int d = std::abs(sp - st);
    if (d == 3600 || d > 7200) {
        start = stop = 0;
        return;
    }
    const int sweep = d <= 3600 ? d : d - 3600;
    // The remainder of a negative number is negative in C++, hence the added turn and second
    // remainder: 900 - 1800 = -900 becomes 2700.
    start = ((900 - sp) % 3600 + 3600) % 3600;
    stop = (start + sweep) % 3600;
}

} // namespace

QColor KdsStreamReader::convertColor(quint32 color)
{
    // Red is in the lowest byte, then green, then blue; the top byte is ignored. 0x0000FF is pure
    // red.
    return QColor(int(color & 0xff), int((color >> 8) & 0xff), int((color >> 16) & 0xff));
}

// ---- attributes ----

VePen KdsStreamReader::readPen(const char *name)
{
    // The zeros stand in for whatever the record lacks. Without the field the pen has style 0,
    // which is no line. Byte 0 is the style, byte 1 the width code and bytes 2 to 5 the colour.
    uchar field[10] = {};
    readData(name, field, sizeof field);
    VePen pen;
    // Style bytes 0 to 8; any other is solid.
    static const VePen::PenStyle styles[] = {VePen::NoLine,      VePen::SolidLine,      VePen::DotLine,
                                             VePen::DashLine,    VePen::DashDotLine,    VePen::DashDotDotLine,
                                             VePen::DotsLine,    VePen::WideDotsLine,   VePen::WideDotsLine};
    const quint8 style = field[0];
    pen.setStyle(style < sizeof styles / sizeof styles[0] ? styles[style] : VePen::SolidLine);
    // Caps that reach past the ends of a dash or dot would eat into the gaps of these broken
    // styles.
    if (style >= 2 && style <= 8)
        pen.setCapStyle(VePen::FlatCap);
    pen.setWidth(penWidth(field[1]) * Ve::PIXEL_MM);
    pen.setColor(convertColor(qFromLittleEndian<quint32>(field + 2)));
    pen.setBkColor(Ve::COLOR_TRANSPARENT);
    return pen;
}

VeBrush KdsStreamReader::readBrush(const char *name)
{
    uchar field[17] = {};
    readData(name, field, sizeof field);
    VeBrush brush;
    // An absent field leaves the style at 0 and so gives no brush. The two branches below take 0,
    // 1 and everything from 10 up, which leaves 2 to 9 for the eight patterns; the table index
    // relies on that. Style 5 reads entry 3, vertical lines.
    const quint8 style = field[0];
    const QColor color = convertColor(qFromLittleEndian<quint32>(field + 1));
    if (style == 0) {
        brush.setStyle(VeBrush::NoBrush);
        return brush;
    }
    if (style == 1 || style >= 10) {
        brush.setStyle(VeBrush::ColorBrush);
        brush.setColor(color);
        return brush;
    }
    static const VeBrush::PatternStyle patterns[] = {VeBrush::Dense7, VeBrush::Dense7, VeBrush::Hor,
                                                      VeBrush::Ver,    VeBrush::FDiag,  VeBrush::BDiag,
                                                      VeBrush::Cross,  VeBrush::DiagCross};
    brush.setStyle(VeBrush::PatternBrush);
    brush.setPatternStyle(patterns[style - 2]);
    // The two dense patterns, styles 2 and 3, are black whatever colour the file gives.
    brush.setColor(style <= 3 ? QColor(Qt::black) : color);
    brush.setBkColor(Ve::COLOR_TRANSPARENT);
    return brush;
}

VeFont KdsStreamReader::readFont(const char *name)
{
    // A colour, four unused bytes and a 16-bit logical-font record.
    uchar field[58] = {};
    readData(name, field, sizeof field);
    const uchar *logFont = field + 8;
    VeFont font;
    font.setForeground(convertColor(qFromLittleEndian<quint32>(field)));
    // A logical-font record gives a character height as a negative number.
    font.setPointSize(std::abs(int(qFromLittleEndian<qint16>(logFont))));
    // The weight follows four 16-bit values in the record. 400 is the normal weight, so only
    // heavier ones count as bold.
    font.setBold(qFromLittleEndian<qint16>(logFont + 8) > 400);
    font.setItalic(logFont[10] != 0);
    font.setUnderline(logFont[11] != 0);
    font.setStrikeOut(logFont[12] != 0);
    // The face name takes the last 32 bytes of the field. Limiting the length search to them keeps
    // a name without a terminator from running past the array.
    const char *face = reinterpret_cast<const char *>(logFont + 18);
    font.setFamily(withoutControls(QString::fromUtf8(face, int(qstrnlen(face, 32)))));
    return font;
}

qint16 KdsStreamReader::readShort(const char *name)
{
    uchar field[2] = {};
    readData(name, field, sizeof field);
    return qFromLittleEndian<qint16>(field);
}

double KdsStreamReader::readAngle(const char *name)
{
    // 450 in the file is 45 degrees. A negative value becomes 0 instead of being turned into its
    // positive equivalent.
    return qBound(0.0, readShort(name) / 10.0, 360.0);
}

void KdsStreamReader::readRect(QPointF &pos, QSizeF &size)
{
    uchar field[16] = {};
    readData("RC", field, sizeof field);
    const float left = floatAt(field);
    const float top = floatAt(field + 4);
    const float right = floatAt(field + 8);
    const float bottom = floatAt(field + 12);
    pos = QPointF(clampCoord(units(left)), clampCoord(units(top)));
    // Edges in reverse order are not swapped: with left = 50 and right = 20 the difference is -30
    // and the width becomes 0.
    size = QSizeF(clampLength(units(right - left)), clampLength(units(bottom - top)));
}

QString KdsStreamReader::readString(const char *name, bool utf8)
{
    // The buffer is a member used by every call, so it is emptied first: a field that writes
    // nothing then yields an empty string and not the text of the call before.
    m_String[0] = 0;
    readStr(name, m_String, STRING_MAX);
    return withoutControls(utf8 ? QString::fromUtf8(m_String) : QString::fromLatin1(m_String));
}

// ---- paths ----

VePainterPath KdsStreamReader::convertToPath(const KdsPoint *points, int count, const char *flags, int flagCount,
                                             bool closed, QPointF &pos)
{
    VePainterPath path(closed);
    // Without a point or a flag there is no first node to start from; the caller gets an empty
    // path at position 0, 0.
    if (count <= 0 || flagCount <= 0) {
        pos = QPointF();
        return path;
    }
    const KdsPoint &origin = points[0];
    // The first point becomes the item's position and the path starts at 0, 0, with all later
    // points relative to it. Position and path belong together.
    pos = QPointF(clampCoord(units(origin.x)), clampCoord(units(origin.y)));
    path.moveTo(0, 0, char(flags[0] & 3));
    // i walks the points and j the flags, at different speeds: a straight node takes one point, a
    // curve node three, namely the node, its outgoing tangent and its incoming tangent.
    int i = isCurveNode(flags[0]) ? 3 : 1;
    int j = 1;
    char prev = flags[0];
    while (flagCount > 1 && i < count) {
        const char node = flags[j];
        // A curve needs a tangent at both ends, so one straight end is enough to make the segment
        // a line. The step still depends on the new node alone, whose tangents have to be passed
        // over.
        if (!isCurveNode(prev) || !isCurveNode(node)) {
            path.lineTo(scenePoint(points[i], origin), 0);
            i += isCurveNode(node) ? 3 : 1;
        } else {
            // Hermite form: the node plus or minus a third of its tangent.
            if (i > 2 && i + 2 < count) {
                // The previous curve node fills the three points before i. With from = (0, 0), out
                // = (30, 0), to = (30, 0) and in = (30, 0), the control points are (10, 0) and
                // (20, 0), which is a straight segment.
                const KdsPoint &from = points[i - 3];
                const KdsPoint &out = points[i - 2];
                const KdsPoint &to = points[i];
                const KdsPoint &in = points[i + 2];
                const KdsPoint c1{from.x + out.x / 3, from.y + out.y / 3};
                const KdsPoint c2{to.x - in.x / 3, to.y - in.y / 3};
                path.cubicTo(scenePoint(c1, origin), scenePoint(c2, origin), scenePoint(to, origin),
                             char(node & 3));
            }
            // If the data ends within the node's tangents, nothing is drawn, and this step takes i
            // past the count so that the loop ends.
            i += 3;
        }
        // Whichever list runs out first ends the path. The test comes before j advances, so
        // flags[j] stays within flagCount.
        if (j + 1 >= flagCount || i >= count)
            break;
        prev = node;
        ++j;
    }
    if (closed)
        path.closeSubpath();
    return path;
}

// ---- pages and item lists ----

void KdsStreamReader::readPage(VeDocument *document)
{
    auto *page = static_cast<VePage *>(document->add(0));
    // The page record must be the current one on entry, since its fields are looked up by name
    // until endReadRec.
    const QString name = readString("PgNme", true);
    if (!name.isEmpty())
        page->setName(name);
    // The returned size tells an absent field from a stored 0, which means landscape here and A3
    // for the format below. Absent fields leave the page's own settings alone.
    quint8 orientation = 0;
    if (readData("PgOri", &orientation, 1) > 0)
        page->setPaperOrientation(orientation == 1 ? QPrinter::Portrait : QPrinter::Landscape);
    quint8 format = 0;
    if (readData("PgFmt", &format, 1) > 0) {
        const QPagedPaintDevice::PageSize size = paperSize(format);
        page->setPaperSize(size, Ve::paperDimensions[size]);
    }
    // The items are records of their own that follow the page record, so it has to be finished
    // before the first of them is begun.
    endReadRec();
    readItems(page, nullptr);
    page->updateGridInterval();
    page->updateBoundsRect();
}

void KdsStreamReader::readItems(VePage *page, VeItemGroup *group)
{
    // Local to each call, so the members of a group are not numbered on from the page's items.
    double z = 0;
    // A list that breaks off with the data keeps what was read.
    while (!m_Error && !atEnd()) {
        beginReadRec();
        const KdsFileRec *rec = m_RecInfo->current();
        // A header whose type index finds no entry in the table makes the file invalid. A known
        // entry with an unfamiliar type id is merely skipped by readItem.
        if (!rec) {
            setError();
            return;
        }
        const quint16 type = rec->typeId();
        if (type == RecEndOfItems) {
            endReadRec();
            return;
        }
        if (type == RecInvalid) {
            setError();
            return;
        }
        VeItem *item = readItem(page, type);
        if (!item || !page->insertItem(item, group, z, nullptr, nullptr))
            continue;
        // Members are read at their places on the page: the group takes its frame from them.
        if (auto *inserted = dynamic_cast<VeItemGroup *>(item))
            inserted->updateGeometry();
    }
}

VeItem *KdsStreamReader::readItem(VePage *page, quint16 type)
{
    VeItem *item = nullptr;
    switch (type) {
    case RecPolyline:
    case RecPolygon:
        item = readPolygon(type == RecPolygon);
        break;
    case RecRectangle:
        item = readRectangle();
        break;
    case RecEllipse:
        item = readEllipse();
        break;
    case RecText:
        item = readText();
        break;
    case RecBitmap:
        item = readBitmap();
        break;
    case RecGroup:
    case RecAltGroup:
        // Reads its members after its own record.
        return readGroup(page, type == RecAltGroup);
    default:
        break;
    }
    // Needed even when no item came out, as for an empty text or an unknown type, because the next
    // header is read from where this record ends. Groups must not get here: readGroup has already
    // ended their record.
    endReadRec();
    return item;
}

// ---- items ----

VeItem *KdsStreamReader::readPolygon(bool closed)
{
    const VePen pen = readPen("LS");
    const VeBrush brush = closed ? readBrush("FS") : VeBrush();
    // readData returns the field's full size, which may be more than was copied, so the count is
    // cut to the buffer.
    const int flagCount = std::min(readData("LF", m_Flags, FLAGS_MAX), int(FLAGS_MAX));
    const int size = readData("LP", m_Points, sizeof m_Points);
    // The division drops an incomplete last point: 20 bytes give 2 points of 8 bytes. A field of
    // 30000 bytes would count 3750 and is cut to 3000.
    const int count = std::min<int>(size / int(sizeof(KdsPoint)), POINTS_MAX);
    // The points are stored little-endian like everything else.
    for (int i = 0; i < count; ++i) {
        m_Points[i].x = floatAt(reinterpret_cast<const uchar *>(&m_Points[i].x));
        m_Points[i].y = floatAt(reinterpret_cast<const uchar *>(&m_Points[i].y));
    }
    QPointF pos;
    auto *item = new VeItemPolygon(convertToPath(m_Points, count, m_Flags, flagCount, closed, pos));
    item->setPos(pos);
    item->setPen(pen);
    if (closed)
        item->setBrush(brush);
    return item;
}

KdsStreamReader::Frame KdsStreamReader::readFrame()
{
    Frame frame;
    frame.pen = readPen("LS");
    frame.brush = readBrush("FS");
    readRect(frame.pos, frame.size);
    frame.angle = readAngle("AG");
    return frame;
}

VeItem *KdsStreamReader::placed(VeItemRect *item, const Frame &frame)
{
    item->setPos(frame.pos);
    // The angle turns the item about its centre, while the position is that of the unrotated
    // rectangle's top left corner.
    item->setAngle(frame.angle, Qt::AlignCenter);
    item->setPen(frame.pen);
    item->setBrush(frame.brush);
    return item;
}

VeItem *KdsStreamReader::readRectangle()
{
    const Frame frame = readFrame();
    uchar radius[4] = {};
    readData("RR", radius, sizeof radius);
    return placed(new VeItemRoundRect(frame.size, clampLength(units(floatAt(radius)))), frame);
}

VeItem *KdsStreamReader::readEllipse()
{
    const Frame frame = readFrame();
    const qint16 st = readShort("ST");
    const qint16 sp = readShort("SP");
    quint8 arc = 0;
    readData("AC", &arc, 1);
    int start = 0;
    int stop = 0;
    // If "ST" and "SP" are both absent, start and stop both come out as 900, so the item is a full
    // ellipse.
    ellipseAngles(st, sp, start, stop);
    return placed(new VeItemEllipse(frame.size, start / 10.0, stop / 10.0, arc == 0), frame);
}

VeItem *KdsStreamReader::readText()
{
    VeFont font = readFont("TF");
    quint8 hJustify = 0;
    quint8 vJustify = 0;
    readData("JH", &hJustify, 1);
    readData("JV", &vJustify, 1);
    uchar position[8] = {};
    readData("PO", position, sizeof position);
    const double angle = readAngle("AG");
    const QString text = readString("TX", false);
    // Returning before the item is created leaves nothing to free; readItem still ends the record.
    if (text.isEmpty())
        return nullptr;

    auto *item = new VeItemText(text, &font);
    const double rad = qDegreesToRadians(angle);
    // Kept unclamped for now, since the margin may still be taken off; the clamp follows in
    // setPos.
    double x = units(floatAt(position));
    double y = units(floatAt(position + 4));
    Qt::Alignment align;
    switch (hJustify) {
    case 2:
        align = Qt::AlignRight;
        break;
    case 3:
        align = Qt::AlignHCenter;
        break;
    default:
        align = Qt::AlignLeft;
        // At 0 degrees the cosine is 1 and x moves back by 2. At 90 degrees it is 0 and x stays,
        // while the sine below moves a top-aligned text's y by 2.
        x -= TEXT_MARGIN * std::cos(rad);
        break;
    }
    switch (vJustify) {
    case 2:
        align |= Qt::AlignBottom;
        break;
    case 3:
        align |= Qt::AlignVCenter;
        break;
    default:
        align |= Qt::AlignTop;
        y -= TEXT_MARGIN * std::sin(rad);
        break;
    }
    item->setPos(clampCoord(x), clampCoord(y));
    item->setAlignment(align);
    item->setAngle(angle, align);
    item->donePage();
    return item;
}

VeItem *KdsStreamReader::readBitmap()
{
    int size = 0;
    // The spare bytes in front leave room for the bitmap file header, which the stored picture
    // lacks, so it can be added without moving the pixels.
    QByteArray data = readData("BM", size, KdsDib::FILE_HEADER_SIZE);
    if (data.isEmpty())
        return nullptr;
    const char *dib = data.constData() + KdsDib::FILE_HEADER_SIZE;
    const qint64 total = KdsDib::packedSize(dib, size);
    if (total <= 0)
        return nullptr;
    KdsDib::writeFileHeader(data.data(), total, KdsDib::dibGetInfoSize(dib));
    QBuffer buffer;
    // Cut to the size worked out from the picture's own header, which leaves out anything stored
    // behind it.
    buffer.setData(data.left(int(KdsDib::FILE_HEADER_SIZE + total)));
    buffer.open(QIODevice::ReadOnly);
    const QPixmap pixmap = VeItemPixmap::readPicture(&buffer);
    if (pixmap.isNull())
        return nullptr;
    uchar position[8] = {};
    readData("PO", position, sizeof position);
    uchar extent[8] = {};
    readData("SZ", extent, sizeof extent);
    auto *item = new VeItemPixmap(pixmap);
    item->setPos(pointAt(position));
    // The size on the page comes from the file and not from the pixel count, so the picture may be
    // stretched.
    item->setSize(QSizeF(clampLength(units(floatAt(extent))), clampLength(units(floatAt(extent + 4)))));
    return item;
}

VeItem *KdsStreamReader::readGroup(VePage *page, bool alternative)
{
    auto *group = new VeItemGroup(0);
    quint8 flags = 0;
    readData("FL", &flags, 1);
    if (flags & 1)
        group->m_Props.flags |= VeItemProps::LibraryItem;
    if (flags & 2)
        group->m_Props.flags |= VeItemProps::LibraryDescription;
    group->m_Props.name = readString("NA", true);
    group->m_Props.info = readString("IN", true);
    const qint16 choice = alternative ? readShort("CR") : 0;
    // All fields of the group have to be read before this, because its members' records become
    // current next.
    endReadRec();
    // The outermost group arrives with depth 0, so 64 levels are read and the 65th fails. That
    // group is not in the page yet and must be deleted here; the error then stops every enclosing
    // readItems loop.
    if (m_Depth >= GROUP_DEPTH_MAX) {
        delete group;
        setError();
        return nullptr;
    }
    ++m_Depth;
    readItems(page, group);
    --m_Depth;
    if (alternative) {
        // Only the chosen member stays.
        const QList<VeItem *> members = group->groupItems();
        // A choice outside the list takes the nearest member: 5 with three members keeps the last,
        // index 2, and -1 keeps the first.
        const int keep = qBound(0, int(choice), members.size() - 1);
        for (int i = 0; i < members.size(); ++i) {
            if (i != keep)
                delete members.at(i);
        }
    }
    return group;
}
