/*
 * Draws a small cooling circuit on a page by cloning symbols from a library document and joining
 * them with new pipe and text items. The function draw runs all steps through one Circuit, which
 * carries the library, the page, the name table and the next z value from step to step. Symbols
 * are found by their description and shifted so that a chosen connection lands on a given point.
 * They come first because a missing one ends the drawing with false; the pipes then run between
 * fixed coordinates that have to agree with the placed connections.
 */
#include "CoolingCircuit.h"

#include "edit/VeLibraryTexts.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemProps.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VePage.h"

#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace CoolingCircuit {

namespace {

// The library symbol with the given description, or null.
VeItem *librarySymbol(VeDocument *library, const QString &name)
{
    for (int i = 0; i < library->count(); ++i) {
        for (VeItem *item : library->at(i)->topLevelItems(Qt::AscendingOrder)) {
            // The description must match exactly. Pages are searched in order and each from its
            // lowest item up, so of two symbols with the same description the first one found
            // wins.
            if (item->m_Props.info == name)
                return item;
        }
    }
    return nullptr;
}

// The scene point of a symbol's connection, counted in drawing order.
QPointF connectionOf(VeItem *symbol, int index)
{
    int found = 0;
    // The cast is unchecked, so the symbol has to be a group.
    for (VeItem *member : static_cast<VeItemGroup *>(symbol)->groupItems()) {
        if (member->m_Props.name != QLatin1String("Anschluss"))
            continue;
        // Only members named "Anschluss" are counted, from 0: index 2 means the third of them,
        // whatever other members lie between.
        if (found++ == index) {
            // The connection's point is the last element of its path, taken in scene coordinates
            // so that it can be compared with positions on the page.
            const VePainterPath path = static_cast<VeItemPolygon *>(member)->scenePath();
            return path.elementAt(path.elementCount() - 1);
        }
    }
    return QPointF();
}

class Circuit
{
public:
    // The library shown in English names its symbols in English.
    Circuit(VeDocument *library, VePage *page, bool english)
        : m_Library(library)
        , m_Page(page)
        , m_Names(english ? VeLibraryTexts::table(library->m_Properties, QStringLiteral("en")) : QHash<QString, QString>())
    {
    }

    // The symbol's connection `index` lands on the point; the symbol by its German name.
    bool place(const QString &name, int index, const QPointF &at)
    {
        // A name without an entry in the table stands for itself, so the empty table of the German
        // case looks up the German names unchanged.
        VeItem *source = librarySymbol(m_Library, m_Names.value(name, name));
        if (!source)
            return false;
        VeItem *copy = source->clone(nullptr);
        // With the symbol at (50, 60), its connection at (80, 60) and the target (340, 400), the
        // copy moves by (260, 340) to (310, 400).
        m_Page->insertItem(copy, nullptr, 0, m_Z++, source->pos(), true, false);
        // The copy stands where the symbol stands in the library.
        copy->setPos(copy->pos() + at - connectionOf(source, index));
        return true;
    }

    // At least one point is needed, since the path starts at the first.
    void pipe(const QList<QPointF> &points, double width = 2.0)
    {
        QPainterPath path(points.first());
        for (int i = 1; i < points.size(); ++i)
            path.lineTo(points.at(i));
        auto *line = new VeItemPolygon(path, false);
        VePen pen;
        pen.setDefaults();
        pen.setWidth(width);
        line->replaceStyle(&pen, nullptr);
        // The points are already page coordinates, so the item itself goes in at the origin.
        m_Page->insertItem(line, nullptr, 0, m_Z++, QPointF(), true, false);
    }

    void label(const QString &text, const QPointF &at)
    {
        VeFont font;
        font.setPixelSize(13);
        VeItemText *item = VeItemText::fromPlainText(text, font);
        item->replaceStyle(nullptr, nullptr);
        m_Page->insertItem(item, nullptr, 0, m_Z++, at, true, false);
    }

private:
    VeDocument *m_Library;
    VePage *m_Page;
    QHash<QString, QString> m_Names;
    double m_Z = 0;
};

} // namespace

bool draw(VeDocument *library, VePage *page, bool english)
{
    Circuit circuit(library, page, english);
    const double y = 400;
    // The chain stops at the first missing symbol; those placed before it stay on the page.
    if (!circuit.place(QStringLiteral("Tank mit Kegeldach"), 2, QPointF(300, y))
        || !circuit.place(QStringLiteral("Absperrschieber"), 0, QPointF(340, y))
        || !circuit.place(QStringLiteral("Kreiselpumpe (Pumpe allgemein)"), 0, QPointF(440, y))
        || !circuit.place(QStringLiteral("Stellventil mit Membranantrieb"), 0, QPointF(570, 300))
        || !circuit.place(QStringLiteral("Wärmeübertrager allgemein"), 0, QPointF(670, 300))
        || !circuit.place(QStringLiteral("Temperaturanzeige örtlich"), 0, QPointF(500, 180)))
        return false;
    // Pipe ends are typed in, not looked up. This one joins the two connections placed above at x
    // 300 and 340, but an end such as (400, 400) in the next depends on the symbol's size in the
    // library.
    circuit.pipe({QPointF(300, y), QPointF(340, y)});
    circuit.pipe({QPointF(400, y), QPointF(440, y)});
    circuit.pipe({QPointF(500, y), QPointF(530, y), QPointF(530, 300), QPointF(570, 300)});
    circuit.pipe({QPointF(630, 300), QPointF(670, 300)});
    circuit.pipe({QPointF(730, 300), QPointF(780, 300), QPointF(780, 220), QPointF(230, 220), QPointF(230, 320)});
    circuit.pipe({QPointF(700, 270), QPointF(700, 240)});
    circuit.pipe({QPointF(700, 330), QPointF(700, 370)});
    circuit.pipe({QPointF(500, 180), QPointF(500, 220)}, 1.0);
    circuit.label(QStringLiteral("B 1"), QPointF(190, 430));
    circuit.label(QStringLiteral("P 1"), QPointF(455, 425));
    circuit.label(QStringLiteral("W 1"), QPointF(710, 315));
    circuit.label(english ? QStringLiteral("Cooling water") : QStringLiteral("Kühlwasser"), QPointF(710, 350));
    page->updateItemsRect();
    return true;
}

} // namespace CoolingCircuit
