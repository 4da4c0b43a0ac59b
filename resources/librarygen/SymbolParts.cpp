/*
 * Adds ready-made pieces to a symbol, or returns paths and point lists in millimetres for its add
 * methods to take. Nothing is kept between calls, so a symbol is composed by calling several of
 * these on it in turn. The order of calls matters: filled bodies cover what was added before them,
 * and connections are recorded in the order they are added.
 */
#include "SymbolParts.h"

#include <QLineF>
#include <QRectF>
#include <QtMath>

namespace SymbolParts {

void addValveBody(Symbol &symbol, Symbol::Fill left, Symbol::Fill right)
{
    if (left == right) {
        // The outline crosses itself at the reference point, so one polygon draws both triangles.
        // A part has a single fill, which is why different fills need the two polygons below.
        symbol.addPolygon({P(-5, -2.5), P(5, 2.5), P(5, -2.5), P(-5, 2.5)}, left);
    } else {
        symbol.addPolygon({P(-5, -2.5), P(0, 0), P(-5, 2.5)}, left);
        symbol.addPolygon({P(5, -2.5), P(0, 0), P(5, 2.5)}, right);
    }
    symbol.addConnection(P(-5, 0), P(-7.5, 0));
    symbol.addConnection(P(5, 0), P(7.5, 0));
}

void addAngleBody(Symbol &symbol, Symbol::Fill left, Symbol::Fill bottom)
{
    symbol.addPolygon({P(-5, -2.5), P(-5, 2.5), P(0, 0)}, left);
    symbol.addPolygon({P(-2.5, 5), P(2.5, 5), P(0, 0)}, bottom);
    symbol.addConnection(P(-5, 0), P(-7.5, 0));
    symbol.addConnection(P(0, 5), P(0, 7.5));
}

void addSafetyBody(Symbol &symbol)
{
    symbol.addPolygon({P(-2.5, 5), P(2.5, 5), P(0, 0)});
    symbol.addPolygon({P(5, -2.5), P(5, 2.5), P(0, 0)});
    symbol.addConnection(P(0, 5), P(0, 7.5));
    symbol.addConnection(P(5, 0), P(7.5, 0));
}

// Without the side stubs the connection below is the only one recorded here.
void addThreeWayBody(Symbol &symbol, bool sideStubs)
{
    symbol.addPolygon({P(-5, -2.5), P(5, 2.5), P(5, -2.5), P(-5, 2.5)});
    symbol.addPolygon({P(-2.5, 5), P(2.5, 5), P(0, 0)});
    if (sideStubs) {
        symbol.addConnection(P(-5, 0), P(-7.5, 0));
        symbol.addConnection(P(5, 0), P(7.5, 0));
    }
    symbol.addConnection(P(0, 5), P(0, 7.5));
}

void addSmallMotor(Symbol &symbol, const QPointF &centre)
{
    symbol.addCircle(centre, 5);
    symbol.addLetters(QStringLiteral("M"), centre);
}

// The heads that take a signal all reach up to y = -10: the dome and the motor circle with their
// tops, piston and solenoid with their upper edge. That lets one stub at the end serve them all; a
// new head of another height would need its own.
void addHead(Symbol &symbol, Head head, bool signal, double stemFoot)
{
    bool takesSignal = true;
    switch (head) {
    case Hand:
        symbol.addLine({P(0, stemFoot), P(0, -5)});
        symbol.addLine({P(-2.5, -5), P(2.5, -5)});
        takesSignal = false;
        break;
    case Diaphragm:
        symbol.addLine({P(0, stemFoot), P(0, -5)});
        symbol.addDome(P(0, -5), 10);
        break;
    case Piston:
        // The cylinder comes before the stem because its white fill would otherwise hide the part
        // of the stem that runs up to the piston at -7.5.
        symbol.addPolygon({P(-3.75, -10), P(3.75, -10), P(3.75, -5), P(-3.75, -5)});
        symbol.addLine({P(0, stemFoot), P(0, -7.5)});
        symbol.addLine({P(-3.75, -7.5), P(3.75, -7.5)});
        break;
    case Motor:
        symbol.addLine({P(0, stemFoot), P(0, -5)});
        addSmallMotor(symbol, P(0, -7.5));
        break;
    case Solenoid:
        symbol.addLine({P(0, stemFoot), P(0, -5)});
        symbol.addPolygon({P(-2.5, -10), P(2.5, -10), P(2.5, -5), P(-2.5, -5)});
        symbol.addLine({P(-2.5, -5), P(2.5, -10)}, Symbol::Thin);
        break;
    case Float:
        symbol.addLine({P(0, stemFoot), P(0, -5), P(5, -5)});
        // The circle's left edge is at 6.25 - 1.25 = 5, just where the arm ends.
        symbol.addCircle(P(6.25, -5), 2.5);
        takesSignal = false;
        break;
    case Spring:
        symbol.addLine({P(0, stemFoot), P(0, -7.5)});
        // The coil has a fixed place on the stem between -2.5 and -6.5, whatever stemFoot is.
        symbol.addLine({P(-2, -2.5), P(2, -3.5), P(-2, -4.5), P(2, -5.5), P(-2, -6.5)}, Symbol::Thin);
        takesSignal = false;
        break;
    case Weight:
        symbol.addLine({P(0, stemFoot), P(0, -5), P(3.75, -5)});
        symbol.addPolygon({P(3.75, -6.25), P(6.25, -6.25), P(6.25, -3.75), P(3.75, -3.75)}, Symbol::Black);
        takesSignal = false;
        break;
    }
    if (takesSignal && signal)
        symbol.addConnection(P(0, -10), P(0, -12.5), Symbol::Thin);
}

void addMachineCircle(Symbol &symbol)
{
    symbol.addCircle(P(0, 0), 10);
    symbol.addConnection(P(-5, 0), P(-7.5, 0));
    symbol.addConnection(P(5, 0), P(7.5, 0));
}

void addPumpWedge(Symbol &symbol)
{
    // The corners lie on the machine circle of radius 5, as 2.5² + 4.33² is about 25, and the tip
    // meets the stub on the right.
    symbol.addLine({P(-2.5, -4.33), P(5, 0), P(-2.5, 4.33)});
}

void addCompressorLines(Symbol &symbol)
{
    // Both lines end on the circle of radius 5 and close in towards the right, from 7.08 apart to
    // 2.58.
    symbol.addLine({P(-3.54, -3.54), P(4.83, -1.29)});
    symbol.addLine({P(-3.54, 3.54), P(4.83, 1.29)});
}

void addPistonMark(Symbol &symbol)
{
    symbol.addLine({P(-2.5, -1.25), P(2.5, -1.25)});
    symbol.addLine({P(0, -1.25), P(0, 5)});
}

void addAdjustArrow(Symbol &symbol, const QPointF &from, const QPointF &to)
{
    symbol.addLine({from, to}, Symbol::Thin);
    const QLineF line(to, from);
    // The unit vector from the tip back along the shaft; from and to must differ for it to have a
    // direction. For an arrow from (0, 0) to (10, 0) it is (-1, 0), the base lies at (8.5, 0) and
    // the head's corners at (8.5, ±0.5).
    const QPointF back = line.unitVector().p2() - to;
    const QPointF side(-back.y(), back.x());
    const QPointF base = to + back * 1.5;
    symbol.addPolygon({to, base + side * 0.5, base - side * 0.5}, Symbol::Black, Symbol::Thin);
}

QPainterPath dishedShell(double width, double cylinder, double head)
{
    const double x = width / 2;
    QPainterPath path;
    path.moveTo(-x, -cylinder);
    path.lineTo(-x, cylinder);
    // Each arc starts where the path stands, or arcTo() would add a joining line. Positive sweeps
    // run counter-clockwise, here from the left through the bottom to the right. The ellipse is 2
    // * head high, and half of it gives the depth.
    path.arcTo(QRectF(-x, cylinder - head, width, 2 * head), 180, 180);
    path.lineTo(x, -cylinder);
    path.arcTo(QRectF(-x, -cylinder - head, width, 2 * head), 0, 180);
    path.closeSubpath();
    return path;
}

QPainterPath horizontalDishedShell(double height, double cylinder, double head)
{
    const double y = height / 2;
    QPainterPath path;
    path.moveTo(-cylinder, -y);
    path.lineTo(cylinder, -y);
    // The negative sweep runs clockwise, from the top through the right pole to the bottom. With
    // cylinder 15 and head 5 the pole lies at x = 20.
    path.arcTo(QRectF(cylinder - head, -y, 2 * head, height), 90, -180);
    path.lineTo(-cylinder, y);
    path.arcTo(QRectF(-cylinder - head, -y, 2 * head, height), 270, -180);
    path.closeSubpath();
    return path;
}

void addUprightVessel(Symbol &symbol)
{
    symbol.addBody(dishedShell(20, 12.5, 5));
}

void addHorizontalVessel(Symbol &symbol)
{
    symbol.addBody(horizontalDishedShell(20, 15, 5));
}

void addColumnShell(Symbol &symbol)
{
    symbol.addBody(dishedShell(15, 25, 3.75));
}

QList<QPointF> box(double left, double top, double right, double bottom)
{
    // The first corner is not repeated: addPolygon() closes the box, while addLine() would leave
    // its left side open.
    return {P(left, top), P(right, top), P(right, bottom), P(left, bottom)};
}

QList<QList<QPointF>> hatching(const QRectF &rect, double spacing)
{
    // Lines x + y = c (y grows downwards) for c across the rectangle, clipped to it.
    QList<QList<QPointF>> lines;
    // Lines whose c differs by d are d / √2 apart, hence the factor. The spacing must be positive,
    // or the loop would not end.
    const double step = spacing * M_SQRT2;
    const double first = rect.left() + rect.top();
    const double last = rect.right() + rect.bottom();
    // Starting half a step in keeps the first line off the corner. A 10 by 10 square at (0, 0)
    // with spacing 2.5 gets six lines, the first from (0, 1.77) to (1.77, 0).
    for (double c = first + step / 2; c < last; c += step) {
        const double x0 = qMax(rect.left(), c - rect.bottom());
        const double x1 = qMin(rect.right(), c - rect.top());
        if (x1 - x0 > 1e-6)
            lines.append({P(x0, c - x0), P(x1, c - x1)});
    }
    return lines;
}

QList<QPointF> zigzag(double from, double to, double pitch, double amplitude, bool onAxis)
{
    QList<QPointF> points;
    // The count is rounded, so the last point falls on `to` only if the length is a multiple of
    // the pitch, which must not be zero.
    const int steps = qRound((to - from) / pitch);
    for (int i = 0; i <= steps; ++i) {
        const bool end = i == 0 || i == steps;
        // On the axis the first real corner is i = 1, and the shift makes it start at -amplitude
        // too. From -5 to 5 with pitch 2.5 the y values are 0, -a, +a, -a, 0; off the axis they
        // are -a, +a, -a, +a, -a.
        const int corner = onAxis ? i - 1 : i;
        const double y = onAxis && end ? 0.0 : (corner % 2 == 0 ? -amplitude : amplitude);
        points.append(P(from + i * pitch, y));
    }
    return points;
}

QList<QPointF> moved(const QList<QPointF> &points, const QPointF &offset)
{
    QList<QPointF> result;
    for (const QPointF &point : points)
        result.append(point + offset);
    return result;
}

// This mirrors at the diagonal and does not rotate, so (5, 0) becomes (0, 5) and a clockwise
// outline turns counter-clockwise.
QList<QPointF> transposed(const QList<QPointF> &points)
{
    QList<QPointF> result;
    for (const QPointF &point : points)
        result.append(P(point.y(), point.x()));
    return result;
}

} // namespace SymbolParts
