// Drawings of the older format as the document loads them from the disk: the container, the
// record-type table, field lookup, pages, items, groups and pictures. A file that loads is
// saved in the native format, and that drawing must load again.

#include "FuzzHarness.h"
#include "KdsFileWriter.h"

#include "exchange/kds/KdsStreamReader.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QBuffer>

namespace VeFuzz {

namespace {

const QByteArray PEN = KdsFileWriter::pen(3, 2, 0x0000ff);

// A table whose page type stores its fields in another order, with a long and an unknown field.
QByteArray reordered()
{
    KdsFileWriter w;
    w.clearTypes();
    w.addType(1, {{"pgcnt", 2}});
    w.addType(2, {{"PgFmt", 1}, {"ExtraFieldName", KdsFileWriter::VARIABLE}, {"PgOri", 1}, {"PgNme", 255}});
    w.addType(3, {});
    w.addType(50, {{"Any", 4}});
    w.addType(101, {{"LP", KdsFileWriter::VARIABLE}, {"LS", 10}, {"LF", KdsFileWriter::VARIABLE}});
    w.m_HeaderRest = QByteArray(12, '\x01');
    w.fileInfo(1);
    w.record(50, {{"Any", KdsFileWriter::dword(1)}});
    w.record(2, {{"PgNme", "Seite"}, {"ExtraFieldName", QByteArray(300, 'x')}, {"PgFmt", QByteArray(1, '\2')}});
    w.polyline(PEN, QByteArray(2, '\0'), {{0, 0}, {1200, 5}});
    w.endItems();
    return w.data();
}

}

void runInput(const QByteArray &data)
{
    static const bool registered = (KdsStreamReader::registerReader(), true);
    Q_UNUSED(registered);
    VeDocument document(nullptr);
    if (!loadFile(data, QStringLiteral("kds"), document))
        return;
    check(document.count() <= KdsStreamReader::PAGES_MAX, "more pages than a file may announce");
    int items = 0;
    for (int i = 0; i < document.count(); ++i)
        items += document.at(i)->itemCount();
    // Every item takes at least a record header from the data.
    check(items <= data.size(), "more items than records");
    // What the import made is a drawing of the program's own.
    QBuffer saved;
    check(document.save(&saved), "an imported drawing does not save");
    QByteArray native = saved.data();
    QBuffer again(&native);
    VeDocument reread(nullptr);
    check(reread.load(&again), "an imported drawing does not load after saving");
}

QList<QByteArray> seeds()
{
    const QByteArray kinds = KdsFileWriter::everyKind();
    return {kinds, reordered(), kinds.left(kinds.size() / 2), kinds.left(140)};
}

QStringList dictionary()
{
    QStringList words{QStringLiteral("SVGF")};
    for (const char *name : {"PgCnt", "PgNme", "PgOri", "PgFmt", "FL", "NA", "IN", "CR", "LS", "FS", "LF", "LP", "RC",
                             "AG", "RR", "ST", "SP", "AC", "TF", "JH", "JV", "PO", "TX", "BM", "SZ"})
        words << QString::fromLatin1(name);
    // SIZE forms, the variable-size marker, record types 100 to 109 and 65535.
    words << QStringLiteral("\xff\x00\x80") << QStringLiteral("\x00\x00\x00\x80") << QStringLiteral("\x64\x00")
          << QStringLiteral("\x6d\x00") << QStringLiteral("\xff\xff");
    return words;
}

}
