#ifndef SYMBOL_H
#define SYMBOL_H

#include "core/VeBrush.h"
#include "core/VeFont.h"
#include "core/VePen.h"
#include "items/VeItemAttribute.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class VeItem;
class VeItemGroup;
class VePage;

// One symbol of the library, drawn in millimetres (y down) around its reference point,
// which the sheet puts on a grid node. Every pipe or signal connection is a short stub
// named "Anschluss" whose free end lies on the 2.5 mm grid and is the symbol's connection
// point, where lines drawn onto it stay glued. The symbol keeps a record of its connections
// (point, outward direction, kind) and gives them to the group it places.
class Symbol
{
public:
    // Lines of flow-sheet equipment are 0.5 mm, those of measuring and control points and of
    // internals 0.25 mm; battery limits are thin dash-dot lines.
    enum Line { Thick, Thin, Dashed, DashDot };
    enum Fill { White, Black, Hollow };
    enum Direction { Left, Right, Up, Down };
    // The unit vector a connection of that direction points along, y downwards.
    static QPointF outward(Direction direction);
    // A thick stub is a process pipe, a thin one a signal line.
    enum Kind { Process, Signal };

    struct Connection {
        QPointF point; // millimetres from the reference point
        Direction direction = Left;
        Kind kind = Process;
    };

    // The German name is the symbol's description, its tool tip and caption; the tag prefix
    // ("P" for "P 101") is empty for fittings and marks that are not numbered.
    Symbol(const QString &german, const QString &english, const QString &tag = QString());

    QString name() const { return m_Name; }
    QString englishName() const { return m_EnglishName; }
    QString tag() const { return m_Tag; }
    // The list a numbered symbol belongs in (a kind flag of the item properties), and the
    // attributes its kind usually carries, without values.
    void setListKind(int flag) { m_ListKind = flag; }
    int listKind() const { return m_ListKind; }
    void addAttribute(const QString &name, const QString &unit = QString());
    const QList<Connection> &connections() const { return m_Connections; }

    // A closed outline.
    void addBody(const QPainterPath &path, Fill fill = White, Line line = Thick);
    void addPolygon(const QList<QPointF> &points, Fill fill = White, Line line = Thick);
    void addCircle(const QPointF &centre, double diameter, Fill fill = White, Line line = Thick);
    // The upper half of a circle, closed by its diameter.
    void addDome(const QPointF &centre, double diameter, Fill fill = White, Line line = Thick);
    // The lower half of a circle, closed by its diameter.
    void addLowerDome(const QPointF &centre, double diameter, Fill fill = White, Line line = Thick);
    // An open arc of a circle, angles in degrees counter-clockwise from three o'clock as the
    // toolkit counts them.
    void addArc(const QPointF &centre, double diameter, double startAngle, double sweep, Line line = Thick);
    // An open line inside the symbol.
    void addLine(const QList<QPointF> &points, Line line = Thick);
    // A connection stub from the outline to the connection point, along one axis; the point
    // looks away from the outline.
    void addConnection(const QPointF &outline, const QPointF &connection, Line line = Thick);
    // Letters centred on a point, as in the circle of a measuring point.
    void addLetters(const QString &letters, const QPointF &centre);

    // The extent of the drawing around the reference point in scene units, pens included.
    QRectF bounds() const;
    // The symbol as one group with the reference point at the given scene point, on top of
    // the page's first layer; z grows by one.
    VeItemGroup *place(VePage *page, const QPointF &reference, double &z) const;

    static const QString CONNECTION_NAME;

private:
    struct Part {
        enum Kind { Path, Ellipse, Text } kind = Path;
        QPainterPath path;
        bool closed = false;
        QRectF rect;
        double startAngle = 0.0;
        double stopAngle = 0.0;
        Line line = Thick;
        Fill fill = Hollow;
        QString text;
        QString name;
    };

    void addHalfDisc(const QPointF &centre, double diameter, double startAngle, Fill fill, Line line);
    VeItem *makeItem(const Part &part, QPointF &pos) const;
    static VePen pen(Line line);
    static double penWidth(Line line);

    QString m_Name;
    QString m_EnglishName;
    QString m_Tag;
    int m_ListKind = 0;
    VeItemAttributes m_Attributes;
    QList<Part> m_Parts;
    QList<Connection> m_Connections;
};

#endif
