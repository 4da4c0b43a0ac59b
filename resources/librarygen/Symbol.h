#ifndef SYMBOL_H
#define SYMBOL_H

#include "core/VeBrush.h"
#include "core/VeFont.h"
#include "core/VePen.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class VeItem;
class VeItemGroup;
class VePage;

// One symbol of the starter library, drawn in its own scene units (a quarter millimetre,
// y down) around its reference point, which the sheet puts on a grid node. Every pipe or
// signal connection is a short stub named "Anschluss" whose free end lies on the 2.5 mm
// grid and is the symbol's connection point, where lines drawn onto it stay glued.
class Symbol
{
public:
    // Lines of flow-sheet equipment are 0.5 mm, those of measuring and control points 0.25 mm.
    enum Line { Thick, Thin, Dashed };
    enum Fill { White, Black, Hollow };

    // The name is the symbol's description, shown as its tool tip; the caption below it in
    // the library may break a long name into lines.
    explicit Symbol(const QString &name, const QString &caption = QString());

    QString name() const { return m_Name; }
    QString caption() const { return m_Caption.isEmpty() ? m_Name : m_Caption; }

    // A closed outline.
    void addBody(const QPainterPath &path, Fill fill = White, Line line = Thick);
    void addPolygon(const QList<QPointF> &points, Fill fill = White, Line line = Thick);
    void addCircle(const QPointF &centre, double diameter, Fill fill = White, Line line = Thick);
    // The upper half of a circle, closed by its diameter.
    void addDome(const QPointF &centre, double diameter, Fill fill = White, Line line = Thick);
    // An open line inside the symbol.
    void addLine(const QList<QPointF> &points, Line line = Thick);
    // A connection stub from the outline to the connection point, which points away from the
    // outline; a thin stub is a signal connection, any other a process connection.
    void addConnection(const QPointF &outline, const QPointF &connection, Line line = Thick);
    // Letters centred on a point, as in the circle of a measuring point.
    void addLetters(const QString &letters, const QPointF &centre);

    // The extent of the drawing around the reference point, pens included.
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

    struct Connection {
        QPointF point;
        QPointF direction;
        int kind = 0; // VeConnector::Kind
    };

    VeItem *makeItem(const Part &part, QPointF &pos) const;
    static VePen pen(Line line);
    static double penWidth(Line line);

    QString m_Name;
    QString m_Caption;
    QList<Part> m_Parts;
    QList<Connection> m_Connections;
};

#endif
