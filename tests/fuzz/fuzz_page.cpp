// The page records (paper, grid, snapping, zoom, frame) as children of "page", given to a
// page that derives its paper and grid from them and catches points on the grid.

#include "FuzzHarness.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QBuffer>
#include <QtMath>

namespace VeFuzz {

// Reads page records into a separate property set, hands that set to a page, lets the page
// recompute what depends on it and saves the result. The page is shared by successive inputs, so
// runInput puts default properties back at the end; without this one input's paper and grid would
// still be there when the next one starts. seeds changes one page step by step and writes it after
// each step.
void runInput(const QByteArray &data)
{
    static VeDocument *drawing = new VeDocument(nullptr);
    VePage *page = qobject_cast<VePage *>(drawing->at(0));
    check(page, "document without a page");

    VePageProps props;
    // Stays true when the data holds no page element, so the default values are checked for being
    // finite as well.
    bool readOk = true;
    forEachChild(data, [&](VeXmlStreamReader &reader) {
        if (reader.token() != VeXmlTokens::Page) {
            reader.skipCurrentElement();
            return;
        }
        while (reader.readNextToken())
            props.load(reader);
        readOk = !reader.hasError();
    });
    if (readOk) {
        for (const double v : {props.paperWidth, props.paperHeight, props.grid.gridBase.width(),
                               props.grid.gridBase.height(), props.grid.gridOrigin.x(), props.grid.gridOrigin.y(),
                               props.zoom.dpi, props.frame.borderLeft, props.frame.borderTop,
                               props.frame.borderRight, props.frame.borderBottom, props.frame.frameWidth,
                               props.frame.sectorSize, props.frame.lineWidth})
            check(qIsFinite(v), "page record read without error is not finite");
    }

    // Done even after a read error, so the page also has to cope with a partly filled set. The set
    // must be in place before the calls below, which work from the page's own copy.
    page->m_Props = props;
    page->initProperties();
    page->updateGridInterval();
    page->catchGrid(QPointF(123.4, 567.8));
    page->pageSize(Ve::UnitMM, 1.0);
    page->decimals();

    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    VeXmlStreamWriter writer(&buffer);
    writer.writeStartVeLIN();
    writer.writeStartPage(QString());
    page->m_Props.save(writer, drawing);
    writer.writeEndPage();
    writer.writeEndVeLIN();
    page->m_Props = VePageProps();
    page->initProperties();
}

QList<QByteArray> seeds()
{
    QList<QByteArray> list;
    VeDocument document(nullptr);
    VePage *page = qobject_cast<VePage *>(document.at(0));
    // Each call writes the page as it stands, so the later seeds build on the earlier ones: the
    // third keeps the grid and description of the second and changes paper, orientation and frame
    // type.
    const auto write = [&] {
        return VeFuzz::document([&](VeXmlStreamWriter &w) {
            w.writeStartPage(QStringLiteral("Blatt 1"));
            page->m_Props.save(w, &document);
            w.writeEndPage();
        });
    };
    list << write();
    page->setPaperSize(QPagedPaintDevice::Custom, QSizeF(300, 200));
    page->setGridBase(QSizeF(20, 20));
    page->setDocGrid(Ve::DocGridType(2));
    page->setGridOrigin(QPointF(5, 5));
    page->setDescription(QStringLiteral("Anlage Nord"));
    page->m_Props.frame.type = 2;
    list << write();
    page->setPaperSize(QPagedPaintDevice::A3, QSizeF());
    page->setPaperOrientation(QPrinter::Landscape);
    page->m_Props.frame.type = 1;
    list << write();
    return list;
}

QStringList dictionary()
{
    return nativeNames();
}

}
