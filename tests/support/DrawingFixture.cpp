#include "DrawingFixture.h"

#include "docprops/CustomProperty.h"
#include "items/VeItemRoundRect.h"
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
    const int columns = qMax(1, int(std::sqrt(double(items))));
    for (int i = 0; i < items; ++i) {
        auto *item = new VeItemRoundRect(0);
        item->setSize(QSizeF(8 + i % 7, 6 + i % 5));
        if (i % 3 == 0)
            item->setRadius(1.5 + i % 4);
        VePen pen;
        pen.setDefaults();
        pen.setWidth(1.0 + i % 3);
        pen.setColor(QColor::fromRgb(0x102030 * (i % 5)));
        if (i % 4 == 1)
            pen.setStyle(VePen::DashLine);
        item->setPen(pen);
        if (i % 2 == 0)
            item->setBrush(VeBrush(QColor(i % 256, 40, 200, 255 - i % 100)));
        page->insertItem(item, nullptr, i % 2, double(i), QPointF(12.5 * (i % columns), 9.25 * (i / columns)), true,
                         false);
        if (i % 5 == 0)
            item->setTransform(QTransform().rotate(i % 90).scale(1.25, 0.75));
        if (i % 7 == 0) {
            item->m_Props.flags = VeItemProps::LibraryItem;
            item->m_Props.name = QStringLiteral("Ventil %1").arg(i);
            item->m_Props.info = QStringLiteral("Absperrarmatur <DN %1> & Antrieb").arg(i % 200);
        }
    }
}

} // namespace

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
    addRectangles(second, qMin(items, 3));
}

} // namespace DrawingFixture
