#ifndef VEBEZIER_H
#define VEBEZIER_H

#include <QPolygonF>
#include <QVector>

#include <private/qbezier_p.h>

// The node operations rest on this class's points, lengths and flattening; no public class
// offers them, so every build uses it.
static_assert(QT_VERSION >= QT_VERSION_CHECK(5, 15, 0) && QT_VERSION < QT_VERSION_CHECK(5, 16, 0),
              "QBezier is private: re-check fromPoints, pointAt, length, split and toPolygon in this "
              "Qt against tst_nodepath and tst_paths");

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
