#include "core/VeBezier.h"

#include <QtNumeric>

QBezier VeBezier::fromPolygon(const QPolygonF &polygon, const QVector<double> *params)
{
    const int n = polygon.size();
    if (n == 0)
        return QBezier::fromPoints(QPointF(), QPointF(), QPointF(), QPointF());
    const QPointF p0 = polygon.first();
    const QPointF p3 = polygon.last();
    if (n < 4)
        return QBezier::fromPoints(p0, p0, p3, p3);

    // Normal equations of the two unknown control points, x and y alike.
    double a11 = 0.0, a12 = 0.0, a22 = 0.0;
    QPointF r1, r2;
    const double step = 1.0 / (n - 1);
    double t = 0.0;
    for (int i = 1; i < n - 1; ++i) {
        t += step;
        const double ti = params ? params->value(i) : t;
        const double s = 1.0 - ti;
        const double b0 = s * s * s;
        const double b1 = 3.0 * ti * s * s;
        const double b2 = 3.0 * ti * ti * s;
        const double b3 = ti * ti * ti;
        const QPointF d = polygon.at(i) - b0 * p0 - b3 * p3;
        a11 += b1 * b1;
        a12 += b1 * b2;
        a22 += b2 * b2;
        r1 += b1 * d;
        r2 += b2 * d;
    }
    // A singular system gives non-finite control points; the callers that pass parameters
    // check for that (the toolkit path refuses them).
    const double det = a11 * a22 - a12 * a12;
    if (det == 0.0) {
        const QPointF nan(qQNaN(), qQNaN());
        return QBezier::fromPoints(p0, nan, nan, p3);
    }
    const QPointF c1 = (a22 * r1 - a12 * r2) / det;
    const QPointF c2 = (a11 * r2 - a12 * r1) / det;
    return QBezier::fromPoints(p0, c1, c2, p3);
}
