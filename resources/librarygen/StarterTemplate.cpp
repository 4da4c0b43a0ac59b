#include "StarterTemplate.h"

#include "core/VeFont.h"
#include "core/VePen.h"
#include "core/VeUnits.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QPainterPath>

namespace StarterTemplate {

namespace {

constexpr double MM = Ve::PIXEL_MM;
// A filing margin of 20 mm on the left, 10 mm elsewhere; zones of 50 mm in a 5 mm band.
constexpr double BORDER_LEFT = 20 * MM;
constexpr double BORDER = 10 * MM;
constexpr double BAND = 5 * MM;
// The title block: 180 mm wide, three rows of 10 mm.
constexpr double BLOCK_WIDTH = 180 * MM;
constexpr double ROW = 10 * MM;
constexpr double LABEL_SIZE = 2 * MM;
constexpr double VALUE_SIZE = 3.5 * MM;
constexpr double TITLE_SIZE = 5 * MM;
constexpr double PADDING = 1 * MM;

// One box of the title block in millimetres from its top left corner: a small label at the
// top and the field below it.
struct Cell {
    double left, top, right, bottom;
    const char *label;
    const char *field;
    double size;
};

// ISO 7200: owner, the people, the dates and revision, the title, the number and the sheet.
const Cell cells[] = {
    {0, 0, 90, 10, "Eigentümer", "{Eigentümer}", VALUE_SIZE},
    {90, 0, 135, 10, "Bearbeitet", "{Bearbeiter}", VALUE_SIZE},
    {135, 0, 180, 10, "Geprüft", "{Geprüft von}", VALUE_SIZE},
    {0, 10, 90, 30, "Titel", "{Titel}", TITLE_SIZE},
    {90, 10, 135, 20, "Datum", "{Datum}", VALUE_SIZE},
    {135, 10, 180, 20, "Revision", "{Revision}", VALUE_SIZE},
    {90, 20, 135, 30, "Zeichnungsnummer", "{Zeichnungsnummer}", VALUE_SIZE},
    {135, 20, 180, 30, "Blatt", "{Seite} von {Seiten}", VALUE_SIZE},
};

VePen linePen(double width)
{
    VePen pen;
    pen.setDefaults();
    pen.setWidth(width);
    pen.setCapStyle(VePen::FlatCap);
    pen.setJoinStyle(VePen::MiterJoin);
    return pen;
}

VeFont textFont(double pixels)
{
    VeFont font;
    font.setPixelSize(float(pixels));
    return font;
}

void addLine(VePage *page, VeItemGroup *group, double &z, const QPainterPath &path, bool closed, double width)
{
    auto *line = new VeItemPolygon(path, closed);
    const VePen pen = linePen(width);
    line->replaceStyle(&pen, nullptr);
    page->insertItem(line, group, 0, z, QPointF(), false, false);
    z += 1;
}

// A text of fixed width, so that a value longer than its field's name wraps in its box.
void addText(VePage *page, VeItemGroup *group, double &z, const QString &text, double pixels, const QPointF &at,
             double width)
{
    QSizeF size;
    VeItemText *item = VeItemText::fromPlainText(text, textFont(pixels), nullptr, &size);
    item->replaceStyle(nullptr, nullptr);
    item->setTextWidth(width - 4);
    item->setSize(QSizeF(width, size.height()));
    page->insertItem(item, group, 0, z, at, false, false);
    z += 1;
}

void addTitleBlock(VePage *page)
{
    // In the corner of the frame as the page draws it: its corners lie on grid nodes, which
    // the paper's edge less the borders of A1 and A0 does not.
    const QRectF inner = page->scene()->innerFrameRect(false);
    const QPointF origin(inner.right() - BLOCK_WIDTH, inner.bottom() - 3 * ROW);

    double z = 0;
    auto *group = new VeItemGroup(0);
    page->insertItem(group, nullptr, 0, z, origin, true, false);
    group->m_Props.info = QStringLiteral("Schriftfeld");
    double memberZ = 0;

    QPainterPath outline;
    outline.addRect(QRectF(0, 0, BLOCK_WIDTH, 3 * ROW));
    addLine(page, group, memberZ, outline, true, 0.5 * MM);
    // The inner lines: each box draws its left and top edge where it does not lie on the
    // outline.
    for (const Cell &cell : cells) {
        if (cell.left > 0) {
            QPainterPath edge(QPointF(cell.left * MM, cell.top * MM));
            edge.lineTo(cell.left * MM, cell.bottom * MM);
            addLine(page, group, memberZ, edge, false, 0.25 * MM);
        }
        if (cell.top > 0) {
            QPainterPath edge(QPointF(cell.left * MM, cell.top * MM));
            edge.lineTo(cell.right * MM, cell.top * MM);
            addLine(page, group, memberZ, edge, false, 0.25 * MM);
        }
    }
    for (const Cell &cell : cells) {
        const double width = (cell.right - cell.left) * MM - 2 * PADDING;
        const QPointF topLeft(cell.left * MM + PADDING, cell.top * MM + PADDING / 2);
        addText(page, group, memberZ, QString::fromUtf8(cell.label), LABEL_SIZE, topLeft, width);
        addText(page, group, memberZ, QString::fromUtf8(cell.field), cell.size,
                topLeft + QPointF(0, LABEL_SIZE + PADDING), width);
    }
    group->updateGeometry();
    page->updateItemsRect();
}

} // namespace

const QList<Sheet> &sheets()
{
    static const QList<Sheet> list = {
        {QStringLiteral("Fliessbild-A3.vln"), QPagedPaintDevice::A3, QStringLiteral("Fließbild A3 quer"),
         QStringLiteral("Flow diagram A3 landscape")},
        {QStringLiteral("Fliessbild-A4.vln"), QPagedPaintDevice::A4, QStringLiteral("Fließbild A4 quer"),
         QStringLiteral("Flow diagram A4 landscape")},
        {QStringLiteral("Fliessbild-A2.vln"), QPagedPaintDevice::A2, QStringLiteral("Fließbild A2 quer"),
         QStringLiteral("Flow diagram A2 landscape")},
        {QStringLiteral("Fliessbild-A1.vln"), QPagedPaintDevice::A1, QStringLiteral("Fließbild A1 quer"),
         QStringLiteral("Flow diagram A1 landscape")},
        {QStringLiteral("Fliessbild-A0.vln"), QPagedPaintDevice::A0, QStringLiteral("Fließbild A0 quer"),
         QStringLiteral("Flow diagram A0 landscape")},
    };
    return list;
}

void build(VeDocument *document, const Sheet &sheet)
{
    VePage *page = document->at(0);
    page->setPaperSize(sheet.size, QSizeF());
    page->setPaperOrientation(QPrinter::Landscape);

    VeFrameProps &frame = page->m_Props.frame;
    frame.type = 2;
    frame.borderLeft = BORDER_LEFT;
    frame.borderTop = BORDER;
    frame.borderRight = BORDER;
    frame.borderBottom = BORDER;
    frame.frameWidth = BAND;
    frame.sectorSize = 50 * MM;
    frame.lineColor = Qt::black;
    frame.lineWidth = 0.5 * MM;

    // Crossing pipes and signal lines jump, so that no crossing reads as a connection.
    page->m_Props.crossing.setStyle(VeCrossingProps::Jump);

    // The two fields of the title block that are no property of their own yet: defined, and
    // empty, so that the user finds them among the custom properties to fill in.
    VeDocumentProperties &props = document->m_Properties;
    props.customProperties << CustomProperty(QStringLiteral("Eigentümer"), CustomProperty::Text, QString())
                           << CustomProperty(QStringLiteral("Geprüft von"), CustomProperty::Text, QString());
    addTitleBlock(page);
}

} // namespace StarterTemplate
