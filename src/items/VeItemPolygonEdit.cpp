// The node menu's operations on a path item. Each records its changes as commands inside
// the view's macro, so one undo reverts the whole menu command.
#include "items/VeItemPolygon.h"

#include "items/commands/PathCommand.h"

// The caller says what counts as a change, because some operations show it in the element count,
// some in the closed flag and some only in a full comparison. For an unchanged path no command is
// pushed and the false result goes straight back to the menu operation.
bool VeItemPolygon::applyPath(const VePainterPath &path, bool changed)
{
    if (!changed)
        return false;
    pushCommand(new PathCommand(this, path));
    setModified();
    return true;
}

// The piece needs at least one element, because its first one gives the new item's place. Both
// lists grow together here, since createItems pairs them by index.
void VeItemPolygon::splitOff(const VePainterPath &piece, QList<QPointF> &positions, QList<VePainterPath> &paths) const
{
    positions << mapToParent(piece.positionAt(0));
    paths << piece.mapToScene(*this);
}

// Open pieces are added to the caller's lists even when the result is false. The caller passes
// that result to finishSplit, which then builds the open pieces and deletes this item.
bool VeItemPolygon::keepClosedPieces(const QList<VePainterPath> &pieces, QList<QPointF> &positions,
                                     QList<VePainterPath> &paths)
{
    VePainterPath joined;
    for (const VePainterPath &result : pieces) {
        // The assignment opens a closed piece too small to stay a polygon.
        VePainterPath piece;
        piece = result;
        if (!piece.isValid())
            continue;
        if (piece.isClosed())
            joined = joined.mergePath(piece, nullptr, nullptr);
        else
            splitOff(piece, positions, paths);
    }
    if (!joined.isValid())
        return false;
    // The selection moves to the pieces split off.
    if (!paths.isEmpty())
        setSelected(false);
    pushCommand(new PathCommand(this, joined));
    return true;
}

// The new items are made first because they take pen, brush and z value from this item. With keep
// true, the caller has already given this item its remaining path through a PathCommand.
void VeItemPolygon::finishSplit(const QList<QPointF> &positions, const QList<VePainterPath> &paths, bool keep)
{
    const VePen pen = this->pen();
    const VeBrush brush = this->brush();
    const double z = zValue();
    createItems(positions, paths, pen, brush, z);
    setModified();
    // Last: the item may be gone afterwards.
    if (!keep)
        deleteCommand();
}

bool VeItemPolygon::deleteNodes()
{
    if (!sm_ViewEdit)
        return false;
    QList<QPointF> positions;
    QList<VePainterPath> paths;
    bool changed = false;
    bool keep = false;
    if (!m_Path.isClosed()) {
        const VePainterPath path = m_Path.deleteNodes();
        changed = path.elementCount() != m_Path.elementCount();
        keep = path.isValid();
        pushCommand(new PathCommand(this, path));
    } else {
        QList<VePainterPath> pieces;
        // Each subpath is edited alone and compared with its own source, so a change in one is
        // enough to carry on with all of them.
        for (const VePainterPath &sub : m_Path.resolve()) {
            pieces << sub.deleteNodes();
            changed = changed || pieces.last().elementCount() != sub.elementCount();
        }
        keep = keepClosedPieces(pieces, positions, paths);
    }
    if (!changed)
        return false;
    finishSplit(positions, paths, keep);
    return true;
}

bool VeItemPolygon::breakAtNodes(bool line)
{
    if (!sm_ViewEdit)
        return false;
    QList<QPointF> positions;
    QList<VePainterPath> paths;
    bool keep = false;
    if (!m_Path.isClosed()) {
        const QList<VePainterPath> pieces = m_Path.breakAtNodes(line);
        if (pieces.isEmpty())
            return false;
        // The first piece stays in this item, so the loop starts at 1: three valid pieces give two
        // new items. If the first piece is invalid, keep stays false and this item is deleted once
        // the others exist.
        for (int i = 1; i < pieces.size(); ++i) {
            if (pieces.at(i).isValid())
                splitOff(pieces.at(i), positions, paths);
        }
        keep = pieces.first().isValid();
        if (keep)
            pushCommand(new PathCommand(this, pieces.first()));
    } else {
        QList<VePainterPath> pieces;
        bool changed = false;
        for (const VePainterPath &sub : m_Path.resolve()) {
            const QList<VePainterPath> broken = sub.breakAtNodes(line);
            if (broken.isEmpty()) {
                // A subpath without a break is passed on whole, otherwise it would be missing from
                // the path that keepClosedPieces joins.
                pieces << sub;
            } else {
                pieces << broken;
                changed = true;
            }
        }
        if (!changed)
            return false;
        keep = keepClosedPieces(pieces, positions, paths);
    }
    finishSplit(positions, paths, keep);
    return true;
}

bool VeItemPolygon::resolveNodes()
{
    if (!sm_ViewEdit || !m_Path.isClosed())
        return false;
    const QList<VePainterPath> subs = m_Path.resolve();
    // With a single subpath there is nothing to separate, and the item stays as it is.
    if (subs.size() < 2)
        return false;
    QList<QPointF> positions;
    QList<VePainterPath> paths;
    for (int i = 1; i < subs.size(); ++i)
        splitOff(subs.at(i), positions, paths);
    const bool keep = subs.first().elementCount() >= 2;
    if (keep)
        pushCommand(new PathCommand(this, subs.first()));
    finishSplit(positions, paths, keep);
    return true;
}

bool VeItemPolygon::insertNodes()
{
    if (!sm_ViewEdit)
        return false;
    const VePainterPath path = m_Path.insertNodes();
    // Inserted nodes show up as extra elements, so comparing the counts is enough to detect a
    // change.
    return applyPath(path, path.elementCount() != m_Path.elementCount());
}

bool VeItemPolygon::joinNodes(bool line)
{
    if (!sm_ViewEdit)
        return false;
    const VePainterPath path = m_Path.joinNodes(line);
    // Joining is judged by the closed flag alone: a result with the same flag as before is
    // discarded.
    return applyPath(path, path.isClosed() != m_Path.isClosed());
}

bool VeItemPolygon::appendNodes(VeItem *other, bool line)
{
    auto *partner = dynamic_cast<VeItemPolygon *>(other);
    if (!sm_ViewEdit || !partner || partner == this)
        return false;
    const VePainterPath path = m_Path.appendNodes(VePainterPath(partner->path()), line, partner, this);
    // An unchanged count means nothing was appended. The check comes before the partner is
    // deleted, so a failed attempt leaves both items alone.
    if (path.elementCount() == m_Path.elementCount())
        return false;
    partner->deleteCommand();
    return applyPath(path, true);
}

bool VeItemPolygon::mergeNodes(VeItem *other)
{
    auto *partner = dynamic_cast<VeItemPolygon *>(other);
    if (!sm_ViewEdit || !partner || partner == this)
        return false;
    const VePainterPath path = m_Path.mergePath(partner->path(), partner, this);
    // A result of at most one element is no usable path, and an unchanged count means the partner
    // added nothing. In both cases the partner survives.
    if (path.elementCount() <= 1 || path.elementCount() == m_Path.elementCount())
        return false;
    partner->deleteCommand();
    return applyPath(path, true);
}

bool VeItemPolygon::lineToCurve()
{
    if (!sm_ViewEdit)
        return false;
    const VePainterPath path = m_Path.lineToCurve(false);
    // A straight segment is one element and a cubic is three, so a conversion shows in the count:
    // a start with two lines has 3 elements, and with two cubics 7.
    return applyPath(path, path.elementCount() != m_Path.elementCount());
}

bool VeItemPolygon::curveToLine()
{
    if (!sm_ViewEdit)
        return false;
    const VePainterPath path = m_Path.curveToLine(false);
    return applyPath(path, path.elementCount() != m_Path.elementCount());
}

bool VeItemPolygon::curveCusp()
{
    if (!sm_ViewEdit)
        return false;
    const VePainterPath path = m_Path.curveCusp(false);
    // The paths are compared as a whole here, because moving control points leaves the element
    // count as it was.
    return applyPath(path, path != m_Path);
}

bool VeItemPolygon::curveSmooth()
{
    if (!sm_ViewEdit)
        return false;
    const VePainterPath path = m_Path.curveSmooth(false);
    return applyPath(path, path != m_Path);
}

bool VeItemPolygon::curveSymetric()
{
    if (!sm_ViewEdit)
        return false;
    const VePainterPath path = m_Path.curveSymetric(false);
    return applyPath(path, path != m_Path);
}

void VeItemPolygon::createItems(const QList<QPointF> &positions, const QList<VePainterPath> &paths, const VePen &pen,
                                const VeBrush &brush, double z)
{
    for (int i = 0; i < paths.size() && i < positions.size(); ++i) {
        if (!paths.at(i).isValid())
            continue;
        auto *item = new VeItemPolygon(0);
        editViewInsertItem(item, positions.at(i));
        // The item must already be inserted at its position, because the scene path is mapped into
        // its coordinates. Mapped earlier, the path would be displaced by that position.
        item->setPath(paths.at(i).mapFromScene(*item));
        item->setPen(pen);
        item->setBrush(brush);
        // Directly above the source item, in list order.
        item->setLayerZValue(z + (i + 1) * 0.001);
        item->setSelected(true);
        // The create command comes last, when path, pen, brush, z value and selection are all set.
        item->createCommand();
    }
}
