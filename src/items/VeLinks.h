#ifndef VELINKS_H
#define VELINKS_H

#include "core/VePainterPath.h"
#include "core/VeUnits.h"
#include "items/VeLineLink.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QVarLengthArray>
#include <QVector>

class QGraphicsItem;
class QGraphicsScene;
class QRectF;
class VeItem;
class VeItemGroup;
class VeItemPolygon;

// The glue between line ends and the connection points of symbols.
//
// Lines keep their links; this index finds the lines of a symbol by the symbol's id, so that
// a move looks at the few lines glued to what moved and never walks the page. Commands that
// move or reshape items note the item ids while a gesture runs; at the gesture's end the edit
// view asks settle(), which moves the glued ends along, drops the links of ends dragged away
// and links ends placed on a connection point, all in one command of the same undo step.
class VeLinks
{
public:
    // An end lies on a connection point within a thousandth of a millimetre.
    static constexpr double TOLERANCE = 0.001 * Ve::PIXEL_MM;

    // A connection point found in the scene.
    struct Hit {
        VeItemGroup *group = nullptr;
        int connector = -1;
        QPointF point;
        bool isValid() const { return group != nullptr; }
    };

    // ---- the index, kept by VeItemPolygon::setLinks ----
    static void indexLinks(int lineId, const VeLineLinks &before, const VeLineLinks &after);
    // The links of a line just read reach the index when it is first asked: opening a drawing
    // does not build it.
    static void indexLater(int lineId);
    // The lines glued to the group; stale entries of deleted lines are dropped on the way.
    static QVector<VeItemPolygon *> linkedLines(const VeItemGroup *group);

    // The symbol of a link when it stands in the line's scene and still has the point.
    static VeItemGroup *liveGroup(const VeItemPolygon *line, const VeLineLink &link);
    // A symbol set into a line, like a valve: two opposite points, each pointing away from the other.
    static bool isInline(const VeItemGroup *group);
    // The nearest connection point within radius of the scene point; not on skip or inside it.
    static Hit nearest(const QGraphicsScene *scene, const QPointF &point, double radius,
                       const QGraphicsItem *skip = nullptr);
    // Every connection point of the visible symbols whose frames meet the scene rectangle.
    static QVector<Hit> within(const QGraphicsScene *scene, const QRectF &rect);

    // ---- gestures ----
    // Commands call it when they record a move or a new shape of the item.
    static void noteChanged(int itemId);
    static bool hasPending() { return !pending().isEmpty(); }
    // Glues what the noted changes moved; pushes one command through the edit view.
    static void settle();
    // While a drag moves the items, the lines glued to them follow on screen, without a
    // command; settle() and endFollow() put their paths back first.
    static void follow(const QList<VeItem *> &moving);
    static void endFollow();
    // Links the ends of a line being created that lie on connection points; no command, the
    // create command keeps the links.
    static void linkEnds(VeItemPolygon *line);

    // ---- reading ----
    // The links of one line element as read, on the stack: a drawing has as many as lines.
    using ReadLinks = QVarLengthArray<VeLineLink, 2>;
    // A group read from a file under its key, a line read with links naming keys; a line's
    // later links element takes the place of its earlier one.
    static void noteReadGroup(int key, int groupId);
    static void noteReadLinks(int lineId, const ReadLinks &keyedLinks);
    // Turns the keys read since the last call into ids; returns the number of links dropped
    // because their symbol, point or line end is missing.
    static int resolveRead();

private:
    // Takes in the lines noted by indexLater().
    static void indexRead();
    static QSet<int> &pending();
    // Collects the lines to look at for one moved item, the item's members included; noted
    // is true for the item a command named.
    static void collectLines(const QGraphicsItem *item, QVector<VeItemPolygon *> &lines, QSet<int> &seen,
                             bool noted);
    // The new path and links of a line after the moves; false when nothing changes.
    static bool settleLine(VeItemPolygon *line, const QSet<int> &moved, VePainterPath &path, VeLineLinks &links);
    static bool movedWith(const QGraphicsItem *item, const QSet<int> &moved);

    // ---- a symbol set into a line ----
    // Where a symbol cuts a line: after the segment's first node, its point nearer to the
    // line's start.
    struct Cut {
        VeItemPolygon *line = nullptr;
        int element = 0;
        int near = 0;
        VeItemGroup *group = nullptr;
    };
    // A free top-level symbol whose points both lie inside one straight segment of a line.
    static bool findCut(VeItemGroup *group, Cut &cut);
    // The line's part before the symbol and the part after it, each glued to one point.
    static void cutLine(const Cut &cut, VePainterPath &head, VeLineLinks &headLinks, VePainterPath &tail,
                        VeLineLinks &tailLinks);
    // The part after the symbol as a line of its own beside the cut one, not yet in a command.
    static VeItemPolygon *tailLine(const VeItemPolygon *line, const VePainterPath &tail, const VeLineLinks &links);
    static bool sm_Settling;
};

#endif
