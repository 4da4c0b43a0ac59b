// DXF files as the document imports them: the checked group loop, dxflib, the collecting
// filter and every conversion into items. Whatever the file holds, the import ends with a
// page or a message, and what it made saves and loads as a native drawing.

#include "FuzzHarness.h"

#include "exchange/dxf/VeDxfStreamReader.h"
#include "exchange/dxf/VeDxfStreamWriter.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QBuffer>
#include <QFile>

namespace VeFuzz {

// The input makes two trips: through a scratch file into the import and, if that succeeds, through
// memory as a native drawing into a second document. A refused file is a normal outcome and ends
// the run early, once the state it left behind has been checked.
void runInput(const QByteArray &data)
{
    // The comma expression registers the reader and yields true. Being the initialiser of a
    // static, it runs once per process, however many inputs follow.
    static const bool registered = (VeDxfStreamReader::registerReader(), true);
    Q_UNUSED(registered);
    const QString path = scratchDir() + QStringLiteral("/input.dxf");
    {
        // The inner block closes the file before load() opens the same path; bytes still buffered
        // would otherwise be missing from the import. Each run reuses the name, so Truncate clears
        // the previous input.
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "scratch file");
        file.write(data);
    }
    VeDocument document(nullptr);
    const bool loaded = document.load(path, false, nullptr);
    // Holds for both outcomes, so it stands before the branch.
    check(document.count() >= 1, "document without a page");
    if (!loaded) {
        check(!document.m_ErrorText.isEmpty(), "failed import without a message");
        // The count is tested first, so at(0) is reached only when there is a page.
        check(document.count() == 1 && document.at(0)->itemCount() == 0, "failed import leaves a drawing behind");
        return;
    }
    check(document.count() == 1, "an import makes one page");
    QBuffer buffer;
    check(document.save(&buffer), "an imported drawing does not save");
    // The second buffer works on this array through its pointer, so the array must outlive it.
    QByteArray saved = buffer.data();
    QBuffer again(&saved);
    // A new document, so that nothing left over from the import can make up for what the saved
    // bytes lack.
    VeDocument reloaded(nullptr);
    check(reloaded.load(&again), "a saved import does not load");
}

namespace {

QByteArray groups(const QList<QPair<int, QByteArray>> &list)
{
    QByteArray data;
    for (const auto &group : list)
        data += QByteArray::number(group.first) + '\n' + group.second + '\n';
    return data;
}

// Ends the file with EOF, so it has to come last when joined to other sections, as in the seed
// with the header and blocks.
QByteArray entities(const QList<QPair<int, QByteArray>> &list)
{
    return groups({{0, "SECTION"}, {2, "ENTITIES"}}) + groups(list) + groups({{0, "ENDSEC"}, {0, "EOF"}});
}

} // namespace

QList<QByteArray> seeds()
{
    QList<QByteArray> list;
    // A page written by the program's own DXF export.
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    VePen pen;
    pen.setDefaults();
    VePainterPath path(false);
    path.moveTo(0, 0);
    path.lineTo(40, 0);
    path.lineTo(40, 30);
    auto *polygon = new VeItemPolygon(path);
    // The path was built open with three corners; closing it makes a triangle for the brush to
    // fill.
    polygon->closeSubpath();
    polygon->setPen(pen);
    polygon->setBrush(VeBrush(QColor(0, 128, 255)));
    page->insertItem(polygon, nullptr, 0, 0, QPointF(20, 20), true, false);
    auto *arc = new VeItemEllipse(QSizeF(30, 20), 10, 200, false);
    arc->setPen(pen);
    page->insertItem(arc, nullptr, 0, 1, QPointF(100, 80), true, false);
    VeFont font;
    auto *text = new VeItemText(QStringLiteral("Größe"), &font);
    text->donePage();
    page->insertItem(text, nullptr, 0, 2, QPointF(60, 120), true, false);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    VeDxfStreamWriter(QStringLiteral("seed"), true).write(page, &buffer);
    list << buffer.data();

    // Header, layers and the entities that the writer never writes.
    list << groups({{0, "SECTION"}, {2, "HEADER"}, {9, "$EXTMIN"}, {10, "0"}, {20, "0"}, {9, "$EXTMAX"},
                    {10, "400"}, {20, "280"}, {9, "$LIMMIN"}, {10, "0"}, {20, "0"}, {9, "$LIMMAX"}, {10, "420"},
                    {20, "297"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_1252"}, {0, "ENDSEC"}, {0, "SECTION"},
                    {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "Gr\xf6\xdf" "e"}, {62, "3"},
                    {6, "DASHED"}, {370, "50"}, {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"},
                    {0, "BLOCK"}, {2, "B"}, {10, "1"}, {20, "1"}, {0, "LINE"}, {8, "0"}, {62, "0"}, {10, "1"},
                    {20, "1"}, {11, "3"}, {21, "2"}, {0, "INSERT"}, {2, "B"}, {10, "0"}, {20, "0"}, {0, "ENDBLK"},
                    {0, "ENDSEC"}})
                 + entities({{0, "INSERT"}, {8, "Gr\xf6\xdf" "e"}, {2, "B"}, {10, "5"}, {20, "5"}, {41, "2"},
                             {42, "1"}, {50, "90"}, {66, "1"}, {0, "ATTRIB"}, {10, "5"}, {20, "6"}, {40, "1"},
                             {1, "Wert"}, {2, "TAG"}, {0, "SEQEND"}, {0, "ARC"}, {10, "5"}, {20, "4"}, {40, "2"},
                             {50, "350"}, {51, "10"}, {210, "0"}, {220, "0"}, {230, "-1"}, {0, "CIRCLE"}, {10, "50"},
                             {20, "50"}, {40, "10"}, {0, "ELLIPSE"}, {10, "20"}, {20, "20"}, {11, "10"}, {21, "5"},
                             {40, "0.5"}, {41, "0"}, {42, "6.283185307179586"}});
    // A bulge (42) of 1 is a half circle, so the closed LWPOLYLINE with vertices at x = 0 and 2 is
    // a full circle. The first POLYLINE (70 = 64) is a polyface mesh: three position vertices
    // (192), then a face record (128) with indices 1, 2, -3, where the minus hides an edge. The
    // second (16) is a 2 by 2 mesh. The SPLINE gives four control points but no knots, though
    // degree 3 calls for 4 + 3 + 1 = 8.
    list << entities({{0, "LWPOLYLINE"}, {90, "2"}, {70, "1"}, {10, "0"}, {20, "0"}, {42, "1"}, {10, "2"},
                      {20, "0"}, {42, "1"}, {0, "POLYLINE"}, {66, "1"}, {70, "64"}, {71, "3"}, {72, "1"},
                      {0, "VERTEX"}, {10, "0"}, {20, "0"}, {70, "192"}, {0, "VERTEX"}, {10, "4"}, {20, "0"},
                      {70, "192"}, {0, "VERTEX"}, {10, "2"}, {20, "3"}, {70, "192"}, {0, "VERTEX"}, {70, "128"},
                      {71, "1"}, {72, "2"}, {73, "-3"}, {74, "0"}, {0, "SEQEND"}, {0, "POLYLINE"}, {66, "1"},
                      {70, "16"}, {71, "2"}, {72, "2"}, {0, "VERTEX"}, {10, "0"}, {20, "0"}, {0, "VERTEX"},
                      {10, "1"}, {20, "0"}, {0, "VERTEX"}, {10, "0"}, {20, "1"}, {0, "VERTEX"}, {10, "1"},
                      {20, "1"}, {0, "SEQEND"}, {0, "SPLINE"}, {71, "3"}, {72, "0"}, {73, "4"}, {74, "0"},
                      {10, "0"}, {20, "0"}, {10, "1"}, {20, "2"}, {10, "3"}, {20, "2"}, {10, "4"}, {20, "0"}});
    // The HATCH boundary has two edges that meet: an arc of radius 5 from 0 to 90 degrees, ending
    // at (0,5), and a line from there back to (5,0). TRACE lists its corners crosswise, (0,1),
    // (1,1), (0,2), (1,2), while 3DFACE goes round its outline, so the two need different corner
    // orders. In MTEXT, group 3 holds the text that comes before group 1.
    list << entities({{0, "HATCH"}, {10, "0"}, {20, "0"}, {2, "ANSI31"}, {70, "0"}, {91, "1"}, {92, "1"},
                      {93, "2"}, {72, "2"}, {10, "0"}, {20, "0"}, {40, "5"}, {50, "0"}, {51, "90"}, {73, "1"},
                      {72, "1"}, {10, "0"}, {20, "5"}, {11, "5"}, {21, "0"}, {97, "0"}, {75, "0"}, {76, "1"},
                      {52, "135"}, {98, "0"}, {0, "TRACE"}, {10, "0"}, {20, "1"}, {11, "1"}, {21, "1"},
                      {12, "0"}, {22, "2"}, {13, "1"}, {23, "2"}, {0, "3DFACE"}, {10, "2"}, {20, "1"}, {11, "3"},
                      {21, "1"}, {12, "3"}, {22, "2"}, {13, "2"}, {23, "2"}, {0, "TEXT"}, {10, "1"}, {20, "5"},
                      {40, "0.2"}, {1, "Pumpe"}, {50, "30"}, {72, "1"}, {11, "2"}, {21, "5"}, {0, "MTEXT"},
                      {10, "1"}, {20, "7"}, {40, "0.2"}, {71, "5"}, {3, "{\\LErste "}, {1, "Zeile\\P  Zweite}"}});
    return list;
}

QStringList dictionary()
{
    QStringList words;
    // These are DXF words, not nativeNames(), because the input here is DXF text. The last entry
    // is a whole comment group (code 999) with its line ends, so the fuzzer can insert it in one
    // piece.
    for (const char *word :
         {"SECTION", "ENDSEC", "HEADER", "TABLES", "TABLE", "ENDTAB", "BLOCKS", "BLOCK", "ENDBLK", "ENTITIES",
          "LAYER", "LTYPE", "LINE", "LWPOLYLINE", "POLYLINE", "VERTEX", "SEQEND", "SPLINE", "ARC", "CIRCLE",
          "ELLIPSE", "INSERT", "ATTRIB", "TEXT", "MTEXT", "HATCH", "TRACE", "SOLID", "3DFACE", "LEADER", "EOF",
          "$EXTMIN", "$EXTMAX", "$LIMMIN", "$LIMMAX", "$DWGCODEPAGE", "$ACADVER", "AC1021", "ANSI_1252",
          "BYLAYER", "BYBLOCK", "CONTINUOUS", "ANSI31", "DOTS", "NET", "\\P", "\\A1;", "999\ndxflib 3.26\n"})
        words << QString::fromLatin1(word);
    return words;
}

}
