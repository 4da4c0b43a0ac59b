/*
 * Draws, stores and edits an ellipse, a pie or an open arc lying in the item's rectangle. Two
 * angles and a closed flag decide which of them it is, and the outline built from them serves
 * painting, selection and the arc handles. An edit of the angles starts from the snapshot taken by
 * createSave and does nothing without it. The setters change the angles in place and set a command
 * id, from which nodeCommand then makes an AngleCommand.
 */
#include "items/VeItemEllipse.h"

#include "format/VeXmlStreamReader.h"
#include "format/VeXmlStreamWriter.h"
#include "format/VeXmlTokens.h"

#include "items/commands/AngleCommand.h"
#include "items/commands/EllipseCreateCommand.h"

#include <QCoreApplication>
#include <QtMath>

namespace {

// Counter-clockwise from start to stop.
double sweepOf(double start, double stop)
{
    // From 350 to 10 the sweep is 10 - 350 + 360 = 20. Equal angles give 0, not 360, so callers
    // treat the full ellipse apart.
    return stop < start ? stop - start + 360 : stop - start;
}

} // namespace

VeItemEllipse::VeItemEllipse(int id)
    : VeItemRect(id)
{
    m_Kind = TypeEllipse;
}

VeItemEllipse::VeItemEllipse(const QSizeF &size, double start, double stop, bool closed)
    : VeItemRect(size)
    , m_StartAngle(start)
    , m_StopAngle(stop)
    , m_Closed(closed)
{
    m_Kind = TypeEllipse;
}

void VeItemEllipse::setAngles(double start, double stop, bool closed)
{
    m_StartAngle = start;
    m_StopAngle = stop;
    m_Closed = closed;
}

void VeItemEllipse::swapAngles(double &start, double &stop, bool &closed)
{
    // The toolkit has to hear of a geometry change before it happens. The old values go back to
    // the caller, so a second call with the same variables restores the first state.
    if (sm_ViewEdit)
        prepareGeometryChange();
    std::swap(m_StartAngle, start);
    std::swap(m_StopAngle, stop);
    std::swap(m_Closed, closed);
}

VeItemEllipse::VeItemEllipse(VeXmlStreamReader &reader)
    : VeItemEllipse(0)
{
    load(reader);
}

void VeItemEllipse::saveProps(VeXmlStreamWriter &writer) const
{
    VeItemRect::saveProps(writer);
    // On reading, an element without these three leaves the fields at their defaults, both angles
    // 0 and closed, which is again the full ellipse.
    if (anglesEqual())
        return;
    writer.writeFloat(VeXmlTokens::StartAngle, m_StartAngle);
    writer.writeFloat(VeXmlTokens::StopAngle, m_StopAngle);
    writer.writeBool(VeXmlTokens::Closed, m_Closed);
}

bool VeItemEllipse::loadProps(VeXmlStreamReader &reader)
{
    switch (reader.token()) {
    case VeXmlTokens::StartAngle:
        m_StartAngle = clampedAngle(reader.readFloat());
        return true;
    case VeXmlTokens::StopAngle:
        m_StopAngle = clampedAngle(reader.readFloat());
        return true;
    case VeXmlTokens::Closed:
        m_Closed = reader.readBool();
        return true;
    default:
        return VeItemRect::loadProps(reader);
    }
}

double VeItemEllipse::clampedAngle(double angle)
{
    // Values outside are cut off, not wrapped: -30 becomes 0 and 400 becomes 360. The pair 0 and
    // 360 counts as unequal and sweeps a whole turn.
    return qBound(0.0, angle, 360.0);
}

bool VeItemEllipse::anglesEqual() const
{
    // qFuzzyCompare works relative to its operands and is of no use near 0; adding 1 keeps angles
    // of 0 and up away from it.
    return qFuzzyCompare(m_StartAngle + 1, m_StopAngle + 1);
}

bool VeItemEllipse::isEllipse() const
{
    return anglesEqual();
}

bool VeItemEllipse::isCircle() const
{
    return isEllipse() && qFuzzyCompare(m_Width, m_Height);
}

bool VeItemEllipse::isArc() const
{
    return !anglesEqual() && !m_Closed;
}

// ---- outlines ----

QPainterPath VeItemEllipse::itemPath(const QSizeF &size, double start, double stop, bool closed)
{
    const QRectF frame(QPointF(0, 0), size);
    QPainterPath path;
    if (qFuzzyCompare(start + 1, stop + 1)) {
        path.addEllipse(frame);
        return path;
    }
    path.moveTo(frame.center());
    path.arcTo(frame, start, sweepOf(start, stop));
    path.closeSubpath();
    // A frame of zero width and height gets no arc: the path then holds just the moveTo, and there
    // is no element 1 to read.
    if (closed || path.elementCount() <= 1)
        return path;
    // The arc alone: the lines to and from the centre left out.
    QPainterPath arc;
    arc.moveTo(path.elementAt(1));
    for (int i = 2; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // A cubic takes three elements. An arc of one curve has six in all: centre, arc start,
        // three for the curve, centre again. The loop copies 2 to 4 and drops 5, the line back to
        // the centre.
        if (e.isCurveTo() && i + 2 < path.elementCount()) {
            arc.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        } else if (e.isLineTo() && i < path.elementCount() - 1) {
            arc.lineTo(e);
        }
    }
    return arc;
}

QPainterPath VeItemEllipse::itemPath(bool keepCentre) const
{
    const QRectF frame = transformRect();
    return m_PaintOutline.path({frame.width(), frame.height(), m_Width, m_Height, m_StartAngle, m_StopAngle,
                                keepCentre ? 1.0 : 0.0},
                               [&] { return outline(frame, keepCentre); });
}

QPainterPath VeItemEllipse::outline(const QRectF &frame, bool keepCentre) const
{
    const bool full = anglesEqual();
    QPainterPath path;
    path.moveTo(QPointF(m_Width / 2, m_Height / 2));
    path.arcTo(frame, full ? 0.0 : m_StartAngle, full ? 360.0 : sweepOf(m_StartAngle, m_StopAngle));
    path.closeSubpath();
    if ((keepCentre && !full) || path.elementCount() < 2)
        return path;
    const int last = path.elementCount() - 1;
    const QPointF first = path.elementAt(1);
    const QPointF end = path.elementAt(last - 1);
    // The centre points are moved, not removed: of six elements, 0 goes onto 1 and 5 onto 4. The
    // lines stay with no length and the element count is unchanged. A full ellipse is treated this
    // way even with keepCentre set.
    path.setElementPositionAt(0, first.x(), first.y());
    path.setElementPositionAt(last, end.x(), end.y());
    return path;
}

bool VeItemEllipse::arcEnds(QPointF &first, QPointF &last) const
{
    // For a full ellipse both ends are the 3 o'clock point. On failure neither argument is
    // written, so callers need a fallback.
    const QPainterPath path = itemPath(true);
    if (path.elementCount() < 2)
        return false;
    first = path.elementAt(1);
    last = path.elementAt(path.elementCount() - 2);
    return true;
}

QPainterPath VeItemEllipse::itemPath() const
{
    // A whole ellipse is outlined as it is painted, under the paint's key: a second copy of
    // the same shape would cost every painted ellipse as much memory again.
    if (anglesEqual() && transformRect() == QRectF(0, 0, m_Width, m_Height))
        return itemPath(m_Closed);
    return m_Outline.path({m_Width, m_Height, m_StartAngle, m_StopAngle, m_Closed ? 1.0 : 0.0},
                          [this] { return itemPath(QSizeF(m_Width, m_Height), m_StartAngle, m_StopAngle, m_Closed); });
}

QPainterPath VeItemEllipse::transformShape() const
{
    return itemPath();
}

QPointF VeItemEllipse::selectionPoint() const
{
    // Element 0 is the centre of a pie, the start of an open arc and the 3 o'clock point of a full
    // ellipse.
    const QPainterPath path = itemPath();
    return path.elementCount() > 0 ? QPointF(path.elementAt(0)) : QPointF(0, 0);
}

void VeItemEllipse::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (!testPaint())
        return;
    initPaint(painter, option);
    drawPath(painter, itemPath(m_Closed), true, m_Closed);
    donePaint(painter);
}

QPolygonF VeItemEllipse::originPoints(bool extraOnly) const
{
    const QPolygonF points = VePainterPath(itemPath(), m_Closed, false).originPoints(*this);
    // With extraOnly, as a group asks its members, the centre replaces the rectangle's own points.
    if (extraOnly)
        return QPolygonF({mapToScene(transformRect().center())}) + points;
    return VeItemRect::originPoints(false) + points;
}

void VeItemEllipse::createSave()
{
    // The item owns one snapshot at a time; pointers to the former one end here.
    delete m_Save;
    auto *save = new EllipseSave;
    initSave(save);
    save->closed = m_Closed;
    save->startAngle = m_StartAngle;
    save->stopAngle = m_StopAngle;
    if (!arcEnds(save->firstArcPoint, save->lastArcPoint))
        save->firstArcPoint = save->lastArcPoint = transformRect().topLeft();
    m_Save = save;
}

// ---- identity and commands ----

VeItem *VeItemEllipse::clone(VeItemGroup *group) const
{
    auto *item = new VeItemEllipse(0);
    item->initClone(this, group);
    item->setAngles(m_StartAngle, m_StopAngle, m_Closed);
    return item;
}

QString VeItemEllipse::typeName() const
{
    return QStringLiteral("ellipse");
}

QString VeItemEllipse::typeInfo() const
{
    return qFuzzyCompare(m_Width, m_Height) ? QCoreApplication::translate("QObject", "Kreis")
                                            : QCoreApplication::translate("QObject", "Ellipse");
}

void VeItemEllipse::nodeCommand()
{
    if (!m_Save || !sm_ViewEdit)
        return;
    // The base class runs first and must leave m_Save in place, since the command id is read from
    // it afterwards. CmdAngle comes from setNodePos or setPanelAngle.
    VeItemRect::nodeCommand();
    if (m_Save->commandId == VeCommand::CmdAngle)
        pushCommand(new AngleCommand(this));
}

void VeItemEllipse::deleteCommand()
{
    pushCommand(new EllipseCreateCommand(true, this));
}

void VeItemEllipse::createCommand()
{
    pushCommand(new EllipseCreateCommand(false, this));
}

// ---- handles ----

QPointF VeItemEllipse::nodePos(int index) const
{
    if (index != STOP_NODE && index != START_NODE)
        return VeItemRect::nodePos(index);
    if (anglesEqual())
        return mapToScene(QPointF(m_Width / 2, m_Height / 2));
    QPointF first, last;
    if (!arcEnds(first, last))
        return mapToScene(mapFromParent(pos()));
    return mapToScene(index == STOP_NODE ? last : first);
}

QPolygonF VeItemEllipse::getNodes() const
{
    QPolygonF nodes = VeItemRect::getNodes();
    QPointF first, last;
    // The stop end goes before the start end, so that they land at indices 8 and 9 behind the
    // rectangle's nodes.
    if (arcEnds(first, last))
        return nodes << mapToScene(last) << mapToScene(first);
    const QPointF origin = mapToScene(mapFromParent(pos()));
    return nodes << origin << origin;
}

QPolygon VeItemEllipse::getNodePoints() const
{
    QPolygon points = VeItemRect::getNodePoints();
    if (points.isEmpty())
        return points;
    const QPolygonF nodes = getNodes();
    return points << editViewPixel(nodes.at(STOP_NODE)) << editViewPixel(nodes.at(START_NODE));
}

bool VeItemEllipse::isNodeVisible(const QPolygon &points, int index) const
{
    // Angle handles stay visible; shorter lists are let through because they have no index 9 to
    // compare with.
    if (index >= RECT_NODES || points.size() <= RECT_NODES + 1)
        return true;
    // A rectangle handle right beside an angle handle would hide it.
    for (int angleNode : {STOP_NODE, START_NODE}) {
        // The limit is 3 pixels, compared squared: an offset of (2, 2) gives 8 and hides the
        // handle, (3, 0) gives 9 and leaves it.
        const QPoint d = points.at(index) - points.at(angleNode);
        if (d.x() * d.x() + d.y() * d.y() < 9)
            return false;
    }
    return true;
}

int VeItemEllipse::refNodeIndex(int index) const
{
    return index >= RECT_NODES ? 0 : VeItemRect::refNodeIndex(index);
}

bool VeItemEllipse::makeSquare() const
{
    return sm_ViewEdit && editViewTool() == Ve::ToolEllipse && !editViewShift();
}

bool VeItemEllipse::keepAspectRatio() const
{
    return sm_ViewEdit && !editViewShift();
}

bool VeItemEllipse::editsAngle() const
{
    const int current = editViewSelNodeIdx();
    return (testNodeFlags(STOP_NODE, NodeSelected) || testNodeFlags(START_NODE, NodeSelected))
           && dynamic_cast<VeItemEllipse *>(editViewNodeItem()) && (current == STOP_NODE || current == START_NODE);
}

QPointF VeItemEllipse::savedArcPoint(int index) const
{
    if (const auto *save = dynamic_cast<const EllipseSave *>(m_Save))
        return index == STOP_NODE ? save->lastArcPoint : save->firstArcPoint;
    return mapFromScene(nodePos(index));
}

void VeItemEllipse::setNodePos(int index, const QPointF &pos)
{
    if (index != STOP_NODE && index != START_NODE) {
        VeItemRect::setNodePos(index, pos);
        return;
    }
    const auto *save = dynamic_cast<const EllipseSave *>(m_Save);
    if (!save || !sm_ViewEdit)
        return;
    prepareGeometryChange();
    // An earlier step of the same drag may have set both angles to 0 where the ends met.
    // Restarting from the snapshot brings back the end that is not being dragged.
    m_StartAngle = save->startAngle;
    m_StopAngle = save->stopAngle;
    // The parametric angle of the point on the ellipse, y upward.
    const double dx = pos.x() - m_Width / 2;
    const double dy = m_Height / 2 - pos.y();
    double t;
    if (qAbs(dx) <= 1e-12) {
        t = dy >= 0 ? 90 : 270;
    } else if (qAbs(dy) <= 1e-12) {
        t = dx >= 0 ? 360 : 180;
    } else {
        // Undoes the stretching, as arc angles are not the visible ones. At 200 by 100 with dx 50
        // and dy 25, 25 / 50 * 200 / 100 is 1, hence 45 degrees. The arctangent covers just the
        // right half: with dx -50 it gives -45, corrected to 135; with dx 50 and dy -25, -45
        // becomes 315.
        t = qRadiansToDegrees(qAtan(dy / dx * m_Width / m_Height));
        if (dx < 0)
            t += 180;
        else if (dy < 0)
            t += 360;
    }
    // A full turn is stored as 0, so a dragged angle stays below 360.
    if (qFuzzyCompare(t, 360.0))
        t = 0;
    (index == STOP_NODE ? m_StopAngle : m_StartAngle) = t;
    // Ends that nearly meet give the full ellipse.
    if (qAbs(m_StartAngle - m_StopAngle) < 1) {
        m_StartAngle = m_StopAngle = 0;
        m_Closed = true;
    }
    setCommandId(VeCommand::CmdAngle);
    setModified();
}

bool VeItemEllipse::moveNodesDo(const QPointF &delta)
{
    if (!m_Save || !sm_ViewEdit)
        return false;
    if (!editsAngle())
        return VeItemRect::moveNodesDo(delta);
    const int index = editViewSelNodeIdx();
    // delta is a distance in scene coordinates. Subtracting the mapped scene origin removes the
    // shift of the mapping and leaves its rotation and scale.
    const QPointF p = savedArcPoint(index) + mapFromScene(delta) - mapFromScene(QPointF(0, 0));
    setNodePos(index, p);
    // An arc end dragged inside the ellipse makes a pie, outside an open arc.
    QPainterPath full;
    full.addEllipse(transformRect());
    m_Closed = full.contains(p);
    return true;
}

void VeItemEllipse::setNodesXPos(double x)
{
    if (!m_Save || !sm_ViewEdit)
        return;
    if (editsAngle())
        setNodeXPos(editViewSelNodeIdx(), x);
    else
        VeItemRect::setNodesXPos(x);
}

void VeItemEllipse::setNodesYPos(double y)
{
    if (!m_Save || !sm_ViewEdit)
        return;
    if (editsAngle())
        setNodeYPos(editViewSelNodeIdx(), y);
    else
        VeItemRect::setNodesYPos(y);
}

void VeItemEllipse::setNodeXPos(int index, double x)
{
    // The missing coordinate comes from the snapshot. setNodePos takes just an angle from the
    // point, so the handle ends on the ellipse, not necessarily at the given x.
    if (index == STOP_NODE || index == START_NODE)
        setNodePos(index, QPointF(mapFromScene(QPointF(x, 0)).x(), savedArcPoint(index).y()));
    else
        VeItemRect::setNodeXPos(index, x);
}

void VeItemEllipse::setNodeYPos(int index, double y)
{
    if (index == STOP_NODE || index == START_NODE)
        setNodePos(index, QPointF(savedArcPoint(index).x(), mapFromScene(QPointF(0, y)).y()));
    else
        VeItemRect::setNodeYPos(index, y);
}

// ---- geometry panel ----

double VeItemEllipse::panelAngle(double angle)
{
    // Moves the zero point by a quarter turn and reverses the direction: stored 0 becomes 90, 30
    // becomes 60 and 90 becomes 0. One turn at most is taken off, so the argument should lie
    // within 0 to 360; 360 itself gives 90, which converts back to 0.
    const double a = 450 - angle;
    return a >= 360 ? a - 360 : a;
}

double VeItemEllipse::ellipseStartAngle() const
{
    return panelAngle(m_StartAngle);
}

double VeItemEllipse::ellipseStopAngle() const
{
    return panelAngle(m_StopAngle);
}

void VeItemEllipse::setPanelAngle(double &stored, double angle)
{
    if (!m_Save || !sm_ViewEdit)
        return;
    // stored refers to one of the item's own angles, so the announcement comes before the
    // assignment. Unlike in setNodePos, nearly equal angles are not merged here.
    prepareGeometryChange();
    stored = panelAngle(angle);
    setCommandId(VeCommand::CmdAngle);
    setModified();
}

void VeItemEllipse::setEllipseStartAngle(double angle)
{
    setPanelAngle(m_StartAngle, angle);
}

void VeItemEllipse::setEllipseStopAngle(double angle)
{
    setPanelAngle(m_StopAngle, angle);
}
