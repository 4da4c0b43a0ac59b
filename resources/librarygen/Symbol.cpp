/*
 * Collects the parts of a drawing in millimetres, keeps their geometry in scene units and turns
 * them into one group of page items. The add methods append to one list, and its order is the
 * stacking order: a filled part hides what was added before it. Connections go into a second list
 * as well, whose points stay in millimetres until place() scales them. bounds() can be asked at
 * any time and sees just the parts added so far.
 */
#include "Symbol.h"

#include "core/VeUnits.h"

#include "items/VeConnector.h"
#include "items/VeItemEllipse.h"
#include "items/VeItemGroup.h"
#include "items/VeItemPolygon.h"
#include "items/VeItemProps.h"
#include "items/VeItemText.h"
#include "model/VePage.h"

#include <QTransform>

const QString Symbol::CONNECTION_NAME = QStringLiteral("Anschluss");

namespace {

constexpr double MM = Ve::PIXEL_MM;
// 3.25 mm letters in a 10 mm circle.
constexpr double LETTER_SIZE = 13.0;

QPointF scene(const QPointF &mm)
{
    return mm * MM;
}

QRectF circleRect(const QPointF &centre, double diameter)
{
    const double d = diameter * MM;
    return QRectF(centre.x() * MM - d / 2, centre.y() * MM - d / 2, d, d);
}

// The points stay in millimetres, so callers scale the result. The list must hold at least one
// point, since first() is taken unchecked.
QPainterPath polyline(const QList<QPointF> &points, bool closed)
{
    QPainterPath path;
    path.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    if (closed)
        path.closeSubpath();
    return path;
}

} // namespace

QPointF Symbol::outward(Direction direction)
{
    switch (direction) {
    case Left:
        return QPointF(-1, 0);
    case Right:
        return QPointF(1, 0);
    case Up:
        return QPointF(0, -1);
    case Down:
        break;
    }
    return QPointF(0, 1);
}

Symbol::Symbol(const QString &german, const QString &english, const QString &tag)
    : m_Name(german)
    , m_EnglishName(english)
    , m_Tag(tag)
{
}

void Symbol::addAttribute(const QString &name, const QString &unit)
{
    m_Attributes.append({name, QString(), unit});
}

// The path is scaled here, once, so the stored part is already in scene units. Marking it closed
// is what later lets makeItem() give it a brush.
void Symbol::addBody(const QPainterPath &path, Fill fill, Line line)
{
    Part part;
    part.path = QTransform::fromScale(MM, MM).map(path);
    part.closed = true;
    part.fill = fill;
    part.line = line;
    m_Parts.append(part);
}

void Symbol::addPolygon(const QList<QPointF> &points, Fill fill, Line line)
{
    addBody(polyline(points, true), fill, line);
}

void Symbol::addCircle(const QPointF &centre, double diameter, Fill fill, Line line)
{
    Part part;
    part.kind = Part::Ellipse;
    part.rect = circleRect(centre, diameter);
    part.closed = true;
    part.fill = fill;
    part.line = line;
    m_Parts.append(part);
}

void Symbol::addDome(const QPointF &centre, double diameter, Fill fill, Line line)
{
    addHalfDisc(centre, diameter, 0.0, fill, line);
}

void Symbol::addLowerDome(const QPointF &centre, double diameter, Fill fill, Line line)
{
    addHalfDisc(centre, diameter, 180.0, fill, line);
}

// Both angles are set on the part addCircle() has just appended, so nothing may be added in
// between. The upper dome runs from 0 to 180 degrees, the lower one from 180 to 360; the rectangle
// stays that of the whole circle.
void Symbol::addHalfDisc(const QPointF &centre, double diameter, double startAngle, Fill fill, Line line)
{
    addCircle(centre, diameter, fill, line);
    m_Parts.last().startAngle = startAngle;
    m_Parts.last().stopAngle = startAngle + 180.0;
}

void Symbol::addArc(const QPointF &centre, double diameter, double startAngle, double sweep, Line line)
{
    // The rectangle is already in scene units, so unlike the other paths this one must not be
    // scaled again.
    const QRectF rect = circleRect(centre, diameter);
    Part part;
    // Without this move arcTo() would first draw a line from the origin to the start of the arc.
    part.path.arcMoveTo(rect, startAngle);
    part.path.arcTo(rect, startAngle, sweep);
    part.line = line;
    m_Parts.append(part);
}

void Symbol::addLine(const QList<QPointF> &points, Line line)
{
    Part part;
    part.path = QTransform::fromScale(MM, MM).map(polyline(points, false));
    part.line = line;
    m_Parts.append(part);
}

void Symbol::addConnection(const QPointF &outline, const QPointF &connection, Line line)
{
    addLine({outline, connection}, line);
    // Names the stub that addLine() has just appended; makeItem() hands the name on to the item.
    m_Parts.last().name = CONNECTION_NAME;
    const QPointF along = connection - outline;
    Connection record;
    record.point = connection;
    // The stub from (-5, 0) to (-7.5, 0) gives along = (-2.5, 0) and so Left. A slanted stub would
    // count as vertical, and one without length as Right.
    if (qFuzzyIsNull(along.y()))
        record.direction = along.x() < 0 ? Left : Right;
    else
        record.direction = along.y() < 0 ? Up : Down;
    record.kind = line == Thick ? Process : Signal;
    m_Connections.append(record);
}

void Symbol::addLetters(const QString &letters, const QPointF &centre)
{
    Part part;
    part.kind = Part::Text;
    part.text = letters;
    // Just the position is known here; makeItem() measures the text and centres it.
    part.rect = QRectF(scene(centre), QSizeF());
    m_Parts.append(part);
}

double Symbol::penWidth(Line line)
{
    return line == Thick ? 2.0 : 1.0;
}

VePen Symbol::pen(Line line)
{
    VePen pen;
    pen.setDefaults();
    pen.setWidth(penWidth(line));
    pen.setStyle(line == Dashed ? VePen::DashLine : line == DashDot ? VePen::DashDotLine : VePen::SolidLine);
    // A flat cap ends the stub exactly at its connection point instead of half a pen width beyond
    // it.
    pen.setCapStyle(VePen::FlatCap);
    pen.setJoinStyle(VePen::MiterJoin);
    return pen;
}

QRectF Symbol::bounds() const
{
    QRectF rect;
    for (const Part &part : m_Parts) {
        // Half the pen width is added on each side, which also gives a straight horizontal or
        // vertical line an extent of its own.
        const QRectF extent = part.kind == Part::Path ? part.path.boundingRect() : part.rect;
        const double half = penWidth(part.line) / 2;
        rect |= extent.adjusted(-half, -half, half, half);
    }
    return rect;
}

// Creates the item for one part and sets pos to its place within the group. The caller has to
// insert the item.
VeItem *Symbol::makeItem(const Part &part, QPointF &pos) const
{
    VeItem *item = nullptr;
    switch (part.kind) {
    case Part::Path:
        item = new VeItemPolygon(part.path, part.closed);
        // Path coordinates already count from the reference point, so the item sits at the group's
        // origin.
        pos = QPointF();
        break;
    case Part::Ellipse:
        item = new VeItemEllipse(part.rect.size(), part.startAngle, part.stopAngle, true);
        pos = part.rect.topLeft();
        break;
    case Part::Text: {
        VeFont font;
        font.setPixelSize(LETTER_SIZE);
        font.setHAlign(Qt::AlignHCenter);
        QSizeF size;
        VeItemText *text = VeItemText::fromPlainText(part.text, font, nullptr, &size);
        text->replaceStyle(nullptr, nullptr);
        // Text is placed by its top left corner: a text of 8 by 16 units starts 4 left of and 8
        // above the centre.
        pos = part.rect.topLeft() - QPointF(size.width() / 2, size.height() / 2);
        return text;
    }
    }
    const VePen linePen = pen(part.line);
    VeBrush fill(part.fill == Black ? QColor(Qt::black) : QColor(Qt::white));
    // The cast holds because text has returned above. Open and hollow parts get no brush, whatever
    // colour was chosen for them.
    static_cast<VeItemShape *>(item)->replaceStyle(&linePen, part.closed && part.fill != Hollow ? &fill : nullptr);
    item->m_Props.name = part.name;
    return item;
}

// The group goes onto the page first, so that each part can be inserted as its member. Member z
// counts from 0 in the order the parts were added, apart from the page's own z.
VeItemGroup *Symbol::place(VePage *page, const QPointF &reference, double &z) const
{
    auto *group = new VeItemGroup(0);
    page->insertItem(group, nullptr, 0, z, reference, true, false);
    z += 1;
    double memberZ = 0;
    for (const Part &part : m_Parts) {
        QPointF pos;
        VeItem *item = makeItem(part, pos);
        page->insertItem(item, group, 0, memberZ, pos, false, false);
        memberZ += 1;
    }
    group->updateGeometry();
    // The group's own coordinates are the symbol's: its origin is the reference point.
    for (const Connection &c : m_Connections)
        group->addConnector(scene(c.point), outward(c.direction),
                            c.kind == Signal ? VeConnector::Signal : VeConnector::Process);
    // This assigns the flags as a whole, so a caller that wants further ones must add them after
    // place() returns.
    group->m_Props.flags = VeItemProps::LibraryItem | m_ListKind;
    group->m_Props.attributes = m_Attributes;
    group->m_Props.info = m_Name;
    // The prefix a numbered tag starts with ("P" of "P 101"), kept as the symbol's name.
    group->m_Props.name = m_Tag;
    return group;
}
