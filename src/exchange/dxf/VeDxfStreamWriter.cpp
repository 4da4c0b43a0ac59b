/*
 * Writes the pages of a document as DXF files, one file per page. A page goes through a single
 * device writer in the fixed order of the format: header, classes, tables, blocks, entities,
 * objects. Each item is turned into entities by its type, and shapes without a direct DXF
 * counterpart go out as outlines. Item geometry is in scene units with y pointing down; wcx() and
 * wcy() turn it into drawing units with y pointing up. The item writers share the current writer,
 * the page size, the origin, the layer and the black-and-white mode as members, so they work only
 * while write() runs.
 */
#include "exchange/dxf/VeDxfStreamWriter.h"

#include "core/FileUtility.h"
#include "core/VeUnits.h"
#include "exchange/dxf/VeDxfDeviceWriter.h"
#include "exchange/dxf/VeDxfTables.h"
#include "items/VeItem.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "model/VePageFileNames.h"

#include <dxflib/dl_codes.h>
#include <dxflib/dl_dxf.h>

#include <QCoreApplication>
#include <QAbstractTextDocumentLayout>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>
#include <exception>

namespace {

// The comment at the head of every file; %1 is the application.
const char *const HEADER_SENTENCE = "Erstellt mit %1, Copyright Tarvo Brek";

// In elements a positive value is a dash, zero a dot and a negative value a gap. The length is the
// sum of the absolute values: DASHED2 has 6.35 + 3.175 = 9.525. At most six elements fit, and
// DIVIDE2 uses all of them.
struct LineTypeDef {
    const char *name;
    const char *description;
    int count;
    double elements[6];
    double length;
};

// lineType() refers to these entries by name, so a name changed here must be changed there too. A
// new entry also raises the count announced in writeLineTypes().
const LineTypeDef LINE_TYPES[] = {
    {"BYBLOCK", "", 0, {}, 0.0},
    {"BYLAYER", "", 0, {}, 0.0},
    {"CONTINUOUS", "Solid line", 0, {}, 0.0},
    {"DASHED2", "Dashed (.5x) _ _ _ _ _ _ _ _ _ _ _ _ _ _", 2, {6.35, -3.175}, 9.525},
    {"DOT", "Dot . . . . . . . . . . . . . . . . . . . . . . . .", 2, {0.0, -6.35}, 6.35},
    {"DOT2", "Dot (.5x) .....................................", 2, {0.0, -3.175}, 3.175},
    {"DOTX2", "Dot (2x) .    .    .    .    .    .    .    .", 2, {0.0, -12.7}, 12.7},
    {"DASHDOT2", "Dash dot (.5x) _._._._._._._._._._._._._._._.", 4, {6.35, -3.175, 0.0, -3.175}, 12.7},
    {"DIVIDE2", "Divide (.5x) __..__..__..__..__..__..__..__.._", 6, {6.35, -3.175, 0.0, -3.175, 0.0, -3.175},
     15.875},
};

// The rgb value carries no alpha, because color() masks the alpha off before it compares.
struct FixedColor {
    QRgb rgb;
    int aci;
};

// Exact matches that bypass the hue search in color(). Black is absent since color() decides it
// earlier, by the black-and-white mode.
const FixedColor FIXED_COLORS[] = {
    {0xFFFFFF, 255}, {0xFFFF00, 2}, {0xFF00FF, 6},  {0xFF0000, 1},   {0xC0C0C0, 9},   {0x808080, 8},
    {0x808000, 54},  {0x800080, 214}, {0x800000, 14}, {0x00FFFF, 4}, {0x00FF00, 3},   {0x008080, 134},
    {0x000080, 174}, {0x0000FF, 5}, {0x008000, 94},
};

// Absorbs rounding in differences of colour components, which lie between 0 and 1 apart from the
// hue of greys.
bool isZero(double v)
{
    return std::abs(v) <= 1e-12;
}

} // namespace

VeDxfStreamWriter::VeDxfStreamWriter(const QString &fileName, bool whiteOrBlack)
    : m_FileName(fileName), m_WhiteOrBlack(whiteOrBlack)
{
}

// Names and pages are paired by index. The first failure ends the export; the files of the pages
// before it are already committed and stay.
bool VeDxfStreamWriter::save(const VeDocument *document)
{
    const QStringList targets =
        Ve::pageFileNames(m_FileName, document, QStringLiteral("."), QStringLiteral(".dxf"));
    for (int i = 0; i < targets.size(); ++i) {
        if (!save(document->at(i), targets.at(i)))
            return false;
    }
    return true;
}

bool VeDxfStreamWriter::save(const VePage *page)
{
    // The page's file is the one the whole document's export gives it, never a sibling's.
    const VeDocument *document = page->document();
    const QStringList targets = Ve::pageFileNames(m_FileName, document, QStringLiteral("."), QStringLiteral(".dxf"));
    for (int i = 0; i < targets.size(); ++i) {
        if (document->at(i) == page)
            return save(page, targets.at(i));
    }
    // Reached when the page is not found among the pages that were given a name; it then gets the
    // plain base name.
    return save(page, m_FileName + QStringLiteral(".dxf"));
}

bool VeDxfStreamWriter::save(const VePage *page, const QString &target)
{
    // The file is written beside the target and replaces it only when complete.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        m_Error = OpenError;
        m_ErrorString = FileUtility::notWrittenMessage(target, file.errorString());
        return false;
    }
    // When write() fails, commit() is not called, and the QSaveFile discards its temporary file on
    // destruction. An existing target then keeps its old content.
    if (!write(page, &file) || !file.commit()) {
        m_Error = WriteError;
        m_ErrorString =
            FileUtility::notSavedMessage(target);
        return false;
    }
    return true;
}

// Produces the whole file for one page on the device. The writer is a local object that the
// helpers reach through m_Writer, so none of them may be called from outside this method.
bool VeDxfStreamWriter::write(const VePage *page, QIODevice *device)
{
    VeDxfDeviceWriter writer(device, DL_Codes::AC1015);
    m_Writer = &writer;
    m_Width = page->m_Props.paperWidth;
    m_Height = page->m_Props.paperHeight;
    bool ok = true;
    try {
        DL_Dxf dxf;
        // One list serves both collectPage() and the entity loop, so what is collected for the
        // tables and blocks and what is drawn come from the same items in the same order.
        const QList<VeItem *> items = page->topLevelItems(Qt::AscendingOrder);
        collectPage(page, items);
        writeHeader();
        writeClasses();
        writeTables(dxf);
        writeBlocks(dxf);
        writer.sectionEntities();
        for (const VeItem *item : items) {
            setLayerOf(item);
            writeItem(item);
            writeTagLabel(item);
        }
        writer.sectionEnd();
        writer.setLayoutLimits(m_Width * Ve::MM_PIXEL, m_Height * Ve::MM_PIXEL);
        writer.setObjectOwners();
        dxf.writeObjects(writer);
        dxf.writeObjectsEnd(writer);
        writer.dxfEOF();
    } catch (const std::exception &) {
        // No exception leaves this method; a failure anywhere in the page becomes a false result,
        // which makes save() drop the file.
        ok = false;
    } catch (...) {
        ok = false;
    }
    // The writer dies at the end of this scope, so the member must not keep pointing to it.
    m_Writer = nullptr;
    // flush() stands first so that it runs even after an exception; with the operands swapped, a
    // false ok would skip it.
    return writer.flush() && ok;
}

// A header variable is a group 9 with its name followed by the groups of its value, so the two
// must stay adjacent. The limits and extents are both the paper size in drawing units, starting at
// 0,0.
void VeDxfStreamWriter::writeHeader() const
{
    VeDxfDeviceWriter &w = *m_Writer;
    const double width = m_Width * Ve::MM_PIXEL;
    const double height = m_Height * Ve::MM_PIXEL;
    // Group 999 is a comment. Characters of the application name outside Latin-1 are replaced by
    // the conversion.
    w.dxfString(999, QString::fromLatin1(HEADER_SENTENCE).arg(QCoreApplication::applicationName()).toLatin1().constData());
    w.sectionHeader();
    w.dxfString(9, "$ACADVER");
    w.dxfString(1, "AC1015");
    w.dxfString(9, "$HANDSEED");
    w.dxfHex(5, 0xFFFF);
    auto point = [&w](const char *name, double x, double y) {
        w.dxfString(9, name);
        w.dxfReal(10, x);
        w.dxfReal(20, y);
    };
    auto integer = [&w](const char *name, int code, int value) {
        w.dxfString(9, name);
        w.dxfInt(code, value);
    };
    point("$INSBASE", 0, 0);
    point("$EXTMIN", 0, 0);
    point("$EXTMAX", width, height);
    point("$LIMMIN", 0, 0);
    point("$LIMMAX", width, height);
    point("$SNAPUNIT", 0.025, 0.025);
    point("$SNAPBASE", 0, 0);
    w.dxfString(9, "$SNAPANG");
    w.dxfReal(50, 0);
    integer("$SNAPSTYLE", 70, 0);
    integer("$SNAPISOPAIR", 70, 0);
    integer("$GRIDMODE", 70, 1);
    point("$GRIDUNIT", 0.01, 0.01);
    integer("$MEASUREMENT", 70, 1);
    // Declares the drawing unit as millimetres, which fits the coordinates scaled by MM_PIXEL.
    integer("$INSUNITS", 70, 4);
    integer("$LUNITS", 70, 2);
    integer("$LWDISPLAY", 290, 1);
    w.sectionEnd();
}

// Writes the symbol tables that the entities refer to by name: line types, layers, the text style
// and block records. They have to precede the blocks and entities sections.
void VeDxfStreamWriter::writeTables(DL_Dxf &dxf) const
{
    VeDxfDeviceWriter &w = *m_Writer;
    w.sectionTables();
    writeViewport();
    writeLineTypes();
    writeLayerTable(dxf);
    writeStyle();
    dxf.writeView(w);
    dxf.writeUcs(w);
    w.tableAppid(1);
    w.tableAppidEntry(0x12);
    w.dxfString(2, "ACAD");
    w.dxfInt(70, 0);
    w.tableEnd();
    dxf.writeDimStyle(w, 2.5, 1.25, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(w);
    writeBlockRecords(dxf);
    // Closes the block record table, which stays open after writeBlockRecord() so that
    // writeBlockRecords() can add the document's own blocks to it.
    w.tableEnd();
    w.sectionEnd();
}

// Sets the view shown on opening: centred on the middle of the paper and as high as the paper, so
// the full page height is visible.
void VeDxfStreamWriter::writeViewport() const
{
    VeDxfDeviceWriter &w = *m_Writer;
    const double width = m_Width * Ve::MM_PIXEL;
    const double height = m_Height * Ve::MM_PIXEL;
    w.table("VPORT", 1, 8);
    w.dxfString(0, "VPORT");
    w.handle();
    w.dxfString(100, "AcDbSymbolTableRecord");
    w.dxfString(100, "AcDbViewportTableRecord");
    w.dxfString(2, "*Active");
    w.dxfInt(70, 0);
    w.coord(10, 0, 0);
    w.coord(11, 1, 1);
    w.coord(12, width / 2, height / 2);
    w.coord(13, 0, 0);
    w.coord(14, 0.1, 0.1);
    w.coord(15, 0.1, 0.1);
    w.dxfReal(16, 0);
    w.dxfReal(26, 0);
    w.dxfReal(36, 1);
    w.dxfReal(17, 0);
    w.dxfReal(27, 0);
    w.dxfReal(37, 0);
    w.dxfReal(40, height);
    // The aspect ratio of the view; a 297 by 210 page gives about 1.414. A page without height
    // gets 1 instead of a division by zero.
    w.dxfReal(41, height > 0 ? width / height : 1.0);
    w.dxfReal(42, 50);
    for (int code : {43, 44, 50, 51})
        w.dxfReal(code, 0);
    const int flags[][2] = {{71, 16}, {72, 100}, {73, 1}, {74, 3}, {75, 1}, {76, 1}, {77, 0}, {78, 0}, {281, 0}, {65, 1}};
    for (const auto &flag : flags)
        w.dxfInt(flag[0], flag[1]);
    // Each row holds the group code of the x value followed by x, y and z. The y and z codes are
    // 10 and 20 higher, so row 111 writes 111 = 1, 121 = 0 and 131 = 0.
    const double axes[][4] = {{110, 0, 0, 0}, {111, 1, 0, 0}, {112, 0, 1, 0}};
    for (const auto &axis : axes) {
        w.dxfReal(int(axis[0]), axis[1]);
        w.dxfReal(int(axis[0]) + 10, axis[2]);
        w.dxfReal(int(axis[0]) + 20, axis[3]);
    }
    w.dxfInt(79, 0);
    w.dxfReal(146, 0);
    w.tableEnd();
}

void VeDxfStreamWriter::writeLineTypes() const
{
    VeDxfDeviceWriter &w = *m_Writer;
    // The 9 is the number of entries in LINE_TYPES and must follow the array; the signal line
    // types are counted separately.
    w.tableLinetypes(9 + signalLineTypeCount());
    for (const LineTypeDef &type : LINE_TYPES)
        writeLineTypeEntry(type.name, type.description, type.count, type.elements, type.length);
    writeSignalLineTypes();
    w.tableEnd();
}

// Defines the STANDARD style that each TEXT entity written here names in group 7. Its height of 0
// means not fixed, which leaves the height to group 40 of each text.
void VeDxfStreamWriter::writeStyle() const
{
    VeDxfDeviceWriter &w = *m_Writer;
    w.tableStyle(1);
    w.dxfString(0, "STYLE");
    w.handle();
    w.dxfString(100, "AcDbSymbolTableRecord");
    w.dxfString(100, "AcDbTextStyleTableRecord");
    w.dxfString(2, "STANDARD");
    w.dxfInt(70, 0);
    w.dxfReal(40, 0);
    w.dxfReal(41, 0.75);
    w.dxfReal(50, 0);
    w.dxfInt(71, 0);
    w.dxfReal(42, 2.5);
    w.dxfString(3, "arial.ttf");
    w.dxfString(4, "");
    w.tableEnd();
}

// The three layout blocks are written empty, as the page's items go into the entities section. The
// blocks of the document itself follow them.
void VeDxfStreamWriter::writeBlocks(DL_Dxf &dxf)
{
    VeDxfDeviceWriter &w = *m_Writer;
    w.sectionBlocks();
    for (const char *name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(w, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(w, name);
    }
    writeBlockDefinitions(dxf);
    w.sectionEnd();
}

// ---- items ----

void VeDxfStreamWriter::writeItem(const VeItem *item)
{
    switch (item->type()) {
    case VeItem::TypeGroup:
        writeGroup(item);
        break;
    case VeItem::TypePolygon:
    case VeItem::TypeRect:
        writePath(item);
        break;
    case VeItem::TypeEllipse:
        writeEllipse(static_cast<const VeItemEllipse *>(item));
        break;
    case VeItem::TypeText:
        // writeText() takes a modifiable item because it borrows the item's shown document and has
        // to release it again.
        writeText(const_cast<VeItemText *>(static_cast<const VeItemText *>(item)));
        break;
    default:
        // Pictures write nothing.
        break;
    }
}

void VeDxfStreamWriter::writeGroup(const VeItem *item)
{
    writeInsert(item);
}

// Maps the outline to scene coordinates before it is cut into pieces. The fill goes out first,
// then the stroke, then the marks, so that the later ones lie on top. A path of one element is
// only a start point and writes nothing, and neither does an item without pen and brush.
void VeDxfStreamWriter::writePath(const VeItem *item)
{
    const QPainterPath path = item->sceneTransform().map(item->itemPath());
    if (path.elementCount() <= 1 || !(item->hasPen() || item->hasBrush()))
        return;
    const QList<QPolygonF> polygons = linePieces(item, path);
    if (item->hasBrush())
        writePolygon(polygons, item->brush());
    if (item->hasPen())
        writePolyline(polygons, item->pen());
    writeMarks(item, path);
}

// Uses a true CIRCLE, ARC or ELLIPSE where the transform and shape allow it, and falls back to
// writePath() otherwise. The fallbacks return before anything is written here, because writePath()
// writes fill, stroke and marks itself.
void VeDxfStreamWriter::writeEllipse(const VeItemEllipse *item)
{
    const QTransform transform = item->sceneTransform();
    // A mirrored item would turn its arc the other way round: the outline is exact.
    if (transform.type() > QTransform::TxScale || transform.m11() < 0 || transform.m22() < 0) {
        writePath(item);
        return;
    }
    const QRectF frame = transform.mapRect(item->transformRect());
    const double w = frame.width();
    const double h = frame.height();
    // Equality is judged relative to the size: with a side of 100 the two may differ by up to
    // 1e-10. Tiny rounding from the transform therefore still gives a CIRCLE or ARC.
    const bool round = std::abs(w - h) * 1e12 <= std::min(std::abs(w), std::abs(h));
    const bool full = round ? item->isCircle() : item->isEllipse();
    if (!full && !item->isArc()) {
        writePath(item);
        return;
    }
    // A closed shape needs its fill as a separate entity ahead of the outline, since CIRCLE and
    // ELLIPSE carry no fill. This also has to happen before the pen check, or a shape with only a
    // brush would vanish.
    if (full && item->hasBrush())
        writePolygon(transform.map(item->itemPath()).toSubpathPolygons(QTransform()), item->brush());
    if (!item->hasPen())
        return;
    VeDxfDeviceWriter &out = *m_Writer;
    const VePen pen = item->pen();
    const char *kind = round ? (full ? "CIRCLE" : "ARC") : "ELLIPSE";
    out.entity(kind);
    out.dxfString(100, "AcDbEntity");
    writeAttributes(pen.color(), lineWidth(pen.width()), lineType(pen.style()));
    out.dxfString(100, round ? "AcDbCircle" : "AcDbEllipse");
    out.coord(10, wcx(frame.x() + w / 2), wcy(frame.y() + h / 2));
    if (round) {
        out.dxfReal(40, w / 2 * Ve::MM_PIXEL);
        if (!full) {
            out.dxfString(100, "AcDbArc");
            // ARC takes its angles in degrees, while the ELLIPSE parameters further down are in
            // radians.
            out.dxfReal(50, item->startAngle());
            out.dxfReal(51, item->stopAngle());
        }
        return;
    }
    // Equal sides were handled as round above, so one side is longer here. Group 11 is the end of
    // the major axis relative to the centre, and group 40 is the shorter side over the longer,
    // thus below 1. A frame 20 wide and 40 high gives the vector 0,20 times MM_PIXEL and the ratio
    // 0.5.
    const bool horizontal = w > h;
    const double rad = M_PI / 180.0;
    // Parameters count from the major axis; a vertical one lies 90 degrees on.
    const double shift = horizontal ? 0.0 : 90.0;
    if (horizontal)
        out.coord(11, w / 2 * Ve::MM_PIXEL, 0);
    else
        out.coord(11, 0, h / 2 * Ve::MM_PIXEL);
    out.coord(210, 0, 0, 1);
    out.dxfReal(40, horizontal ? h / w : w / h);
    // In a vertical ellipse an arc from 90 to 180 degrees becomes 0 to pi/2, counted from the
    // upright major axis. A full ellipse runs from 0 to 2 pi.
    out.dxfReal(41, full ? 0.0 : (item->startAngle() - shift) * rad);
    out.dxfReal(42, full ? 2 * M_PI : (item->stopAngle() - shift) * rad);
}

// One run of characters on a layout line in one font and colour, in document coordinates.
struct VeDxfStreamWriter::TextRun {
    QString text;
    QFont font;
    QColor color;
    double x = 0.0;
    // Top of the layout line, measured from the top of the first block that has a written
    // character. The ascent is added later to reach the baseline.
    double y = 0.0;
    double ascent = 0.0;
};

namespace {
// Filters out control characters and the paragraph separators that the document holds between its
// blocks; they have no place in a one-line TEXT entity.
bool isWritten(QChar ch)
{
    return ch.isLetter() || ch.isDigit() || ch.isPunct() || ch.isSymbol() || ch == QLatin1Char(' ');
}
} // namespace

// Writes frame and fill through writePath(), then splits the text into runs. DXF TEXT holds one
// line in one style, so a run ends where the layout line, the block, the font or the colour
// changes. The document from shownDocument() is given back by releaseDocument() at the end.
void VeDxfStreamWriter::writeText(VeItemText *item)
{
    writePath(item);
    // The texts' fields go out with their values, as the page shows them.
    QTextDocument *document = item->shownDocument();
    const QPointF origin = item->sceneTransform().map(item->transformRect().topLeft());
    const double vs = item->sceneVScale();
    const double hs = item->sceneHScale();
    // Turns the clockwise scene rotation into a counterclockwise angle in radians: 30 degrees
    // becomes 330. No rotation yields 360, which is folded to 0 so that writeTextRun() omits the
    // rotation group.
    double angle = (360.0 - item->sceneRotation(false)) * M_PI / 180.0;
    if (qFuzzyCompare(angle, 2 * M_PI))
        angle = 0.0;
    const TextPlacement place{origin, vs, hs, angle, item->shownYOffset()};
    const double padding = document->rootFrame()->frameFormat().padding();
    // A text on its own filled background keeps true black.
    const bool swap = m_WhiteOrBlack;
    // Changed for this item only and restored after the last run; without the restore, the items
    // that follow would lose the black-and-white mode.
    m_WhiteOrBlack = swap && !item->hasBrush();

    TextRun run;
    bool started = false;
    double firstTop = 0.0;
    double blockTop = 0.0;
    bool newBlock = true;
    int lineNumber = -1;
    double lineHeight = 0.0;
    QTextCursor cursor(document);
    // Leaves out the paragraph separator with which a text document always ends.
    const int end = document->characterCount() - 1;
    for (int pos = 0; pos < end; ++pos) {
        const QChar ch = document->characterAt(pos);
        if (!isWritten(ch))
            continue;
        // Selecting the character puts the cursor behind it, and charFormat() reports the format
        // of the character before the cursor.
        cursor.setPosition(pos);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        const QTextCharFormat format = cursor.charFormat();
        const QFont font = format.font();
        const QColor color = format.foreground().color();
        const QTextBlock block = document->findBlock(pos);
        const double top = document->documentLayout()->blockBoundingRect(block).top();
        if (!started) {
            firstTop = top;
            blockTop = top;
        } else if (!qFuzzyCompare(top + 1, blockTop + 1)) {
            blockTop = top;
            newBlock = true;
            lineNumber = -1;
        }
        const QTextLine line = block.layout()->lineForTextPosition(pos + 1 - block.position());
        if (!line.isValid())
            continue;
        const double x = line.cursorToX(pos - block.position()) + padding;
        if (started && line.lineNumber() == lineNumber) {
            if (font == run.font && color == run.color) {
                run.text += ch;
                continue;
            }
            // The style changed within a line: the finished run goes out and the next one starts
            // at this character's x. Its y and ascent stay, as both belong to the line.
            writeTextRun(run, place);
            run.text = ch;
            run.font = font;
            run.color = color;
            run.x = x;
            continue;
        }
        if (started && !run.text.isEmpty())
            writeTextRun(run, place);
        const double y = newBlock ? blockTop - firstTop : run.y + lineHeight;
        run = TextRun{QString(ch), font, color, x, y, line.ascent()};
        lineHeight = line.height();
        lineNumber = line.lineNumber();
        newBlock = false;
        started = true;
    }
    // The loop writes a run only when the next one begins, so the last run is still pending here.
    if (started && !run.text.isEmpty())
        writeTextRun(run, place);
    m_WhiteOrBlack = swap;
    item->releaseDocument();
}

// Places one run by its baseline start. The offsets inside the frame are scaled first, then
// rotated around the frame's top left corner, and last converted to drawing coordinates.
void VeDxfStreamWriter::writeTextRun(const TextRun &run, const TextPlacement &place)
{
    VeDxfDeviceWriter &w = *m_Writer;
    // A font sized in points reports no pixel size; it is converted at 96 dots per inch, so 12
    // points become 16 pixels.
    const double pixels = run.font.pixelSize() > 0 ? run.font.pixelSize() : run.font.pointSizeF() * 96.0 / 72.0;
    const double dy = (place.yOffset + std::round(run.ascent) + run.y) * place.vs;
    // Along the text the frame is stretched by the horizontal scale.
    const double dx = (run.x + 2) * place.hs;
    const double ca = std::cos(place.angle);
    const double sa = std::sin(place.angle);
    // Rotates counterclockwise in a system whose y points down. At 90 degrees an offset of dx =
    // 10, dy = 0 becomes x + 0, y - 10, so the text runs up the page.
    const double x = place.origin.x() + dx * ca + dy * sa;
    const double y = place.origin.y() + dy * ca - dx * sa;
    w.entity("TEXT");
    w.dxfString(100, "AcDbEntity");
    writeAttributes(run.color, run.font.weight() > 50 ? 35 : 25, "CONTINUOUS");
    w.dxfString(100, "AcDbText");
    w.coord(10, wcx(x), wcy(y));
    w.dxfReal(40, pixels * Ve::MM_PIXEL * 72.0 / 96.0 * place.vs);
    w.dxfString(1, dxfText(run.text));
    if (place.angle != 0.0)
        w.dxfReal(50, place.angle * 180.0 / M_PI);
    // Group 40 already contains the vertical scale, so the width factor is only the ratio of the
    // two: hs = 2 and vs = 1 give 2. A vertical scale of 0 falls back to 1.
    w.dxfReal(41, place.vs != 0.0 ? place.hs / place.vs : 1.0);
    if (run.font.style() != QFont::StyleNormal)
        w.dxfReal(51, 15.0);
    w.dxfString(7, "STANDARD");
    w.dxfInt(71, 0);
    w.dxfInt(72, 0);
    // Group 11 counts only with a nonzero alignment in group 72 or 73. Both are 0 here, so the
    // text is positioned by group 10.
    w.coord(11, 0, 0);
    w.dxfString(100, "AcDbText");
    w.dxfInt(73, 0);
}

void VeDxfStreamWriter::writeTagLabel(const VeItem *item)
{
    if (item->m_Props.tag.isEmpty())
        return;
    const QRectF label = item->tagLabelRect();
    const QPointF anchor(label.center().x(), label.top());
    const QFont font = VeItem::tagFont();
    VeDxfDeviceWriter &w = *m_Writer;
    w.entity("TEXT");
    w.dxfString(100, "AcDbEntity");
    writeAttributes(Qt::black, 25, "CONTINUOUS");
    w.dxfString(100, "AcDbText");
    w.coord(10, wcx(anchor.x()), wcy(anchor.y()));
    w.dxfReal(40, font.pixelSize() * Ve::MM_PIXEL * 72.0 / 96.0);
    w.dxfString(1, dxfText(item->m_Props.tag));
    w.dxfString(7, "STANDARD");
    // Centred on the anchor, hanging from it.
    w.dxfInt(72, 1);
    // With the alignment groups set, the text is positioned by this second point rather than by
    // group 10.
    w.coord(11, wcx(anchor.x()), wcy(anchor.y()));
    w.dxfString(100, "AcDbText");
    w.dxfInt(73, 3);
}

// Two points become a LINE, more a LWPOLYLINE, fewer nothing. The polyline is flagged as open, so
// a closed outline needs its first point repeated at the end.
void VeDxfStreamWriter::writePolyline(const QList<QPolygonF> &polygons, const VePen &pen)
{
    VeDxfDeviceWriter &w = *m_Writer;
    const int width = lineWidth(pen.width());
    const char *type = lineType(pen.style());
    for (const QPolygonF &polygon : polygons) {
        if (polygon.size() < 2)
            continue;
        if (polygon.size() == 2) {
            w.entity("LINE");
            w.dxfString(100, "AcDbEntity");
            writeAttributes(pen.color(), width, type);
            w.dxfString(100, "AcDbLine");
            w.coord(10, wcx(polygon.at(0).x()), wcy(polygon.at(0).y()));
            w.coord(11, wcx(polygon.at(1).x()), wcy(polygon.at(1).y()));
            continue;
        }
        w.entity("LWPOLYLINE");
        w.dxfString(100, "AcDbEntity");
        writeAttributes(pen.color(), width, type);
        w.dxfString(100, "AcDbPolyline");
        w.dxfInt(90, polygon.size());
        w.dxfInt(70, 0);
        for (const QPointF &p : polygon)
            w.coord(10, wcx(p.x()), wcy(p.y()));
    }
}

// Picks the one colour that stands for the fill, since gradients and textures are reduced to a
// single colour, and writes one entity per polygon. Any other brush style writes nothing.
void VeDxfStreamWriter::writePolygon(const QList<QPolygonF> &polygons, const VeBrush &brush)
{
    QColor fill;
    switch (brush.style()) {
    case VeBrush::BrushStyle(2):
    case VeBrush::BrushStyle(3):
        fill = brush.color();
        break;
    case VeBrush::BrushStyle(4):
        fill = brush.gradientColor();
        break;
    case VeBrush::BrushStyle(5):
        fill = brush.textureColor();
        break;
    default:
        return;
    }
    // In black-and-white mode a plain white fill is left out entirely. The check comes before the
    // paper fill, so such a brush gives no wipeout either.
    if (brush.style() == VeBrush::BrushStyle(2) && m_WhiteOrBlack && (fill.rgb() & 0xFFFFFF) == 0xFFFFFF)
        return;
    if (isPaperFill(brush)) {
        for (const QPolygonF &polygon : polygons)
            writeWipeout(polygon);
        return;
    }
    for (const QPolygonF &polygon : polygons) {
        if (polygon.size() >= 2)
            writeHatch(polygon, brush, fill);
    }
}

// Writes one polygon as a HATCH with a single boundary path of straight edges. Only brush style 3
// uses a pattern; the other styles arriving here are solid. The caller guarantees at least two
// points.
void VeDxfStreamWriter::writeHatch(const QPolygonF &polygon, const VeBrush &brush, const QColor &fill)
{
    VeDxfDeviceWriter &w = *m_Writer;
    const bool solid = brush.style() != VeBrush::BrushStyle(3);
    const VeDxf::HatchPattern pattern = VeDxf::hatchPattern(brush.patternStyle());
    w.entity("HATCH");
    w.dxfString(100, "AcDbEntity");
    writeAttributes(fill, 25, "CONTINUOUS");
    w.dxfString(100, "AcDbHatch");
    w.coord(10, 0, 0);
    w.coord(210, 0, 0, 1);
    w.dxfString(2, solid ? "SOLID" : pattern.name);
    w.dxfInt(70, solid ? 1 : 0);
    w.dxfInt(71, 0);
    w.dxfInt(91, 1);
    w.dxfInt(92, 1);
    // The number of edges must match the loop below: a rectangle of five points, the last equal to
    // the first, has four edges.
    w.dxfInt(93, polygon.size() - 1);
    for (int i = 1; i < polygon.size(); ++i) {
        w.dxfInt(72, 1);
        w.dxfReal(10, wcx(polygon.at(i - 1).x()));
        w.dxfReal(20, wcy(polygon.at(i - 1).y()));
        w.dxfReal(11, wcx(polygon.at(i).x()));
        w.dxfReal(21, wcy(polygon.at(i).y()));
    }
    w.dxfInt(97, 0);
    w.dxfInt(75, 0);
    w.dxfInt(76, 1);
    if (!solid) {
        w.dxfReal(52, pattern.value);
        w.dxfReal(41, 1.0);
        w.dxfInt(77, 0);
        w.dxfInt(78, pattern.lines);
        for (int i = 0; i < pattern.lines; ++i) {
            const VeDxf::PatternLine &line = pattern.line[i];
            w.dxfReal(53, line.angle);
            w.dxfReal(43, 0);
            w.dxfReal(44, 0);
            w.dxfReal(45, line.offsetX);
            w.dxfReal(46, line.offsetY);
            // Announces how many groups 49 follow. A broken pattern line consists of a dot and a
            // gap of the dash length; 0 elements mean a continuous line.
            w.dxfInt(79, line.dash > 0 ? 2 : 0);
            if (line.dash > 0) {
                w.dxfReal(49, 0);
                w.dxfReal(49, -line.dash);
            }
        }
    }
    w.dxfInt(98, 0);
}

// Passes the colour twice, as palette index and as true colour, so both have to agree on how black
// is treated.
void VeDxfStreamWriter::writeAttributes(const QColor &color, int width, const char *lineType) const
{
    m_Writer->entityAttributes(DL_Attributes(m_Layer, this->color(color), color24(color), width, lineType));
}

// ---- attributes ----

int VeDxfStreamWriter::color(const QColor &color) const
{
    // The alpha is masked off so that black and the fixed colours match whatever the opacity.
    // Index 7 is shown black or white depending on the background, which is why it stands for
    // black in black-and-white mode.
    const QRgb rgb = color.rgb() & 0xFFFFFF;
    if (rgb == 0)
        return m_WhiteOrBlack ? 7 : 250;
    for (const FixedColor &fixed : FIXED_COLORS) {
        if (fixed.rgb == rgb)
            return fixed.aci;
    }
    // Searches the palette from index 1 for the nearest hue. Only entries whose hue matches
    // exactly compete by lightness, and those whose lightness matches too by saturation. Qt gives
    // greys the hue -1, so a grey meets the palette's greys at distance 0 and gets the one closest
    // in lightness.
    const QColor c = QColor(color.rgb()).toHsl();
    double bestH = 1000, bestS = 1000, bestL = 1000;
    int best = 1;
    for (int i = 1; i <= 255; ++i) {
        const QColor e = QColor(int(dxfColors[i][0] * 255), int(dxfColors[i][1] * 255), int(dxfColors[i][2] * 255))
                             .toHsl();
        const double dh = std::abs(c.hslHueF() - e.hslHueF());
        const double ds = std::abs(c.hslSaturationF() - e.hslSaturationF());
        const double dl = std::abs(c.lightnessF() - e.lightnessF());
        if (dh < bestH) {
            best = i;
            bestH = dh;
            bestS = ds;
            bestL = dl;
        } else if (isZero(dh)) {
            if (dl < bestL) {
                best = i;
                bestL = dl;
                bestS = ds;
            } else if (isZero(dl) && ds < bestS) {
                best = i;
                bestS = ds;
            }
        }
    }
    return best;
}

// The value -1 stands for no true colour, so black in black-and-white mode is left to index 7; a
// true colour of 0 would pin it to black.
int VeDxfStreamWriter::color24(const QColor &color) const
{
    const int rgb = int(color.rgb() & 0xFFFFFF);
    return rgb == 0 && m_WhiteOrBlack ? -1 : rgb;
}

int VeDxfStreamWriter::lineWidth(double width)
{
    const int n = int(std::floor(width * Ve::MM_PIXEL * 100 + 0.5));
    const int classes[][2] = {{15, 13}, {27, 25}, {37, 35}, {52, 50}, {72, 70}, {102, 100}, {152, 140}, {202, 200}};
    for (const auto &c : classes) {
        if (n < c[0])
            return c[1];
    }
    return 211;
}

// The names returned for styles 3 to 8 must exist in LINE_TYPES, or the entities would refer to a
// line type the file does not define. Other styles are left to signalLineType().
const char *VeDxfStreamWriter::lineType(VePen::PenStyle style)
{
    switch (int(style)) {
    case 3:
        return "DASHED2";
    case 4:
        return "DOT2";
    case 5:
        return "DOT";
    case 6:
        return "DOTX2";
    case 7:
        return "DASHDOT2";
    case 8:
        return "DIVIDE2";
    default:
        return signalLineType(style);
    }
}

// The origin is subtracted after scaling, so it is held in drawing units.
double VeDxfStreamWriter::wcx(double x) const
{
    return x * Ve::MM_PIXEL - m_Origin.x();
}

// Flips the axis at the paper height: y = 0, the top edge, becomes the height times MM_PIXEL, and
// the bottom edge becomes 0, both less the origin.
double VeDxfStreamWriter::wcy(double y) const
{
    return (m_Height - y) * Ve::MM_PIXEL - m_Origin.y();
}
