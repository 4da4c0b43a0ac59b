/*
 * Builds drawings whose content depends only on the requested number of items, either in a
 * document through the model or directly as XML text. The function fill sets the document's
 * properties, then fills the existing first page with rectangles and adds a second page with a few
 * more rectangles and one set of other item kinds. Variety comes from remainders of the item's
 * index rather than from random numbers, so the same count gives the same drawing. The text form
 * skips the model and varies only the positions.
 */
#include "DrawingFixture.h"

#include "docprops/CustomProperty.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemRoundRect.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGuideLine.h"
#include "model/VeGuideLines.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"

#include <QtMath>

namespace DrawingFixture {

namespace {

void addRectangles(VePage *page, int items)
{
    // The grid is about square: 10 items give 3 columns, so item 7 stands in column 1 and row 2,
    // at (12.5, 18.5).
    const int columns = qMax(1, int(std::sqrt(double(items))));
    for (int i = 0; i < items; ++i) {
        auto *item = new VeItemRoundRect(0);
        // The two remainders repeat together only after 35 items. Item 9 measures 10 by 10.
        item->setSize(QSizeF(8 + i % 7, 6 + i % 5));
        if (i % 3 == 0)
            item->setRadius(1.5 + i % 4);
        VePen pen;
        pen.setDefaults();
        pen.setWidth(1.0 + i % 3);
        // The factor is at most 4, which gives 0x4080C0, so no colour channel runs over into the
        // next. This form of fromRgb ignores alpha, and the pen stays opaque.
        pen.setColor(QColor::fromRgb(0x102030 * (i % 5)));
        if (i % 4 == 1)
            pen.setStyle(VePen::DashLine);
        item->setPen(pen);
        // The brush's alpha stays between 156 and 255. Items with an odd index get no brush here.
        if (i % 2 == 0)
            item->setBrush(VeBrush(QColor(i % 256, 40, 200, 255 - i % 100)));
        page->insertItem(item, nullptr, i % 2, double(i), QPointF(12.5 * (i % columns), 9.25 * (i / columns)), true,
                         false);
        // QTransform applies the last call first: the shape is scaled, then turned. Items 0 and 90
        // are scaled without being turned.
        if (i % 5 == 0)
            item->setTransform(QTransform().rotate(i % 90).scale(1.25, 0.75));
        // Item 7 becomes "Ventil 7" with the description "Absperrarmatur <DN 7> & Antrieb"; the
        // angle brackets and the ampersand are characters that XML text has to escape.
        if (i % 7 == 0) {
            item->m_Props.flags = VeItemProps::LibraryItem;
            item->m_Props.name = QStringLiteral("Ventil %1").arg(i);
            item->m_Props.info = QStringLiteral("Absperrarmatur <DN %1> & Antrieb").arg(i % 200);
        }
    }
}

VePen fixturePen()
{
    VePen pen;
    pen.setDefaults();
    pen.setWidth(2.0);
    return pen;
}

// One of each other kind: paths open and closed with curve node flags, the three ellipse
// forms and a text with a fixed width.
void addOtherKinds(VePage *page)
{
    QList<VeItem *> items;
    auto *line = new VeItemPolygon(0);
    line->moveTo(0, 0, 0);
    line->lineTo(20, 5, 0);
    line->cubicTo(25, 10, 30, 0, 40, 8, VePainterPath::NodeSmooth);
    line->setPen(fixturePen());
    items << line;
    auto *polygon = new VeItemPolygon(0);
    polygon->moveTo(0, 0, VePainterPath::NodeSymetric);
    polygon->lineTo(30, 0, 0);
    polygon->cubicTo(35, 10, 20, 25, 10, 20, VePainterPath::NodeSmooth);
    // Closing the subpath is what makes this one a polygon; the line above stays open.
    polygon->closeSubpath();
    polygon->setPen(fixturePen());
    polygon->setBrush(VeBrush(QColor(0, 128, 255)));
    items << polygon;
    auto *full = new VeItemEllipse(QSizeF(20, 12), 0, 0, true);
    full->setBrush(VeBrush(QColor(200, 10, 10)));
    items << full;
    items << new VeItemEllipse(QSizeF(16, 16), 30, 300, false);
    items << new VeItemEllipse(QSizeF(24, 10), 270, 90, true);
    auto *text = new VeItemText(QStringLiteral("Pumpe P-101"), nullptr);
    text->setTextWidth(60);
    text->setVAlign(0x40);
    items << text;
    // The items stand in a row 30 apart. Their z values start at 10, above the 0 to 2 of the
    // rectangles that fill puts on the same page, and those with an odd index are turned, by 15,
    // 45 and 75 degrees.
    for (int i = 0; i < items.size(); ++i) {
        VeItem *item = items.at(i);
        page->insertItem(item, nullptr, 0, 10.0 + i, QPointF(30.0 * i, 150.0), true, false);
        if (i % 2 == 1)
            item->setTransform(QTransform().rotate(15 * i));
    }
}

} // namespace

// Expects a fresh document that already has its first page. A second call would append another
// custom property, guide line, layer and page.
void fill(VeDocument *document, int items)
{
    document->m_Template = QStringLiteral("Fliessbild A3.vlt");
    document->m_Properties.title = QStringLiteral("Kläranlage Süd");
    document->m_Properties.author = QStringLiteral("R. Weiß");
    document->m_Properties.customProperties.append(
        CustomProperty(QStringLiteral("Projekt"), CustomProperty::Text, QStringLiteral("P-4711")));
    document->m_EncryptProperties.prohibit = 4;
    document->m_Header.center = VeHeaderFooterProps::Title;
    document->m_Footer.right = VeHeaderFooterProps::PageNumber;
    document->m_Footer.fontName = QStringLiteral("DejaVu Sans");

    VePage *first = document->at(0);
    first->setName(QStringLiteral("Übersicht"));
    first->setDescription(QStringLiteral("Gesamtanlage"));
    VeGuideLine *line = first->guideLines()->add(0);
    line->setPosition(100, 80);
    line->setAngle(45);
    VeLayer *layer = first->layers()->add(0);
    layer->setName(QStringLiteral("Rohrleitungen"));
    layer->setLocked(true);
    addRectangles(first, items);

    VePage *second = static_cast<VePage *>(document->add(0));
    second->setPaperOrientation(QPrinter::Portrait);
    // The second page gets at most three rectangles however many are asked for, so the count
    // weighs on the first page.
    addRectangles(second, qMin(items, 3));
    addOtherKinds(second);
}

QByteArray rectanglesText(int count)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ve-lin>\n"
                     "<ve-lin version=\"2.0\" creater-version=\"2.1\">\n <page name=\"Seite 1\">\n  <items>\n";
    // A record takes roughly 110 bytes, so with large counts the text grows without being copied
    // again and again.
    xml.reserve(count * 140);
    for (int i = 0; i < count; ++i) {
        // Item 2500 lies at x 500, y 2. Positions are 1 apart and the sides 0.5 long, so the
        // rectangles do not touch.
        xml += "   <rectangle>\n    <pos x=\"" + QByteArray::number(i % 1000) + "\" y=\""
               + QByteArray::number(i / 1000) + "\"/>\n    <size w=\"0.5\" h=\"0.5\"/>\n"
               + "    <info s=\"Rechteck\"/>\n   </rectangle>\n";
    }
    return xml + "  </items>\n </page>\n</ve-lin>\n";
}

} // namespace DrawingFixture
