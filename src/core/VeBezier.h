#ifndef VEBEZIER_H
#define VEBEZIER_H

#include <QPolygonF>
#include <QVector>

#include <private/qbezier_p.h>

// Curve fitting for the node operations that replace several points or curves by one cubic.
class VeBezier
{
public:
    // Least-squares cubic from the polygon's first to its last point; only the two control points
    // are fitted. `params` holds the curve parameter of every point (first and last not read);
    // without it the points count as evenly spaced.
    static QBezier fromPolygon(const QPolygonF &polygon, const QVector<double> *params = nullptr);

private:
    VeBezier() = delete;
};

#endif
