#ifndef CANVAS_H
#define CANVAS_H

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <functional>
#include <vector>

// One palette for the whole set, so that icons drawn on different days still match.
namespace Pal {
// Lines and letters; the light twins of dark desktops draw them in `lightInk`, see LightInk.
extern QColor ink;
const QColor lightInk(0xe2, 0xe7, 0xed);
const QColor paper(0xff, 0xff, 0xff);
const QColor paperShade(0xe4, 0xea, 0xf2);
const QColor blue(0x2f, 0x6f, 0xd0);
const QColor lightBlue(0xa9, 0xc8, 0xf0);
const QColor green(0x2e, 0x9d, 0x3a);
const QColor red(0xd6, 0x3a, 0x2f);
const QColor yellow(0xf2, 0xc2, 0x30);
const QColor orange(0xe8, 0x89, 0x2c);
const QColor folder(0xe9, 0xb9, 0x49);
const QColor folderDark(0xb5, 0x85, 0x1e);
const QColor grey(0x8a, 0x93, 0x9e);
const QColor lightGrey(0xc8, 0xce, 0xd6);
const QColor guide(0x12, 0xa0, 0xc8);
const QColor select(0xe0, 0x4f, 0xb0);
}

// Drawing surface with a 16-unit grid: coordinates are in grid units and scaled by u,
// axis-parallel rectangles are snapped to whole pixels so that they stay sharp at 16 and 24 px.
class Canvas
{
public:
    // `origin` is the device pixel where the drawing's (0, 0) lies; `scale` enlarges the whole
    // drawing (2 for the double-density twin), so that its pixel snapping stays exact.
    Canvas(QImage &image, double unit, const QPoint &origin = QPoint(), double scale = 1);
    ~Canvas();

    QPainter p;
    double u;

    int X(double v) const { return int(std::lround(v * u)); }
    QPointF P(double x, double y) const { return QPointF(x * u, y * u); }
    QRect R(double x, double y, double w, double h) const;

    // Pixel-snapped fills and frames; a frame's border is one pixel of the picture.
    void fill(double x, double y, double w, double h, const QColor &c);
    void frame(double x, double y, double w, double h, const QColor &border, const QColor &inside = Qt::transparent);
    void hbar(double x0, double x1, double y, const QColor &c, double w = 1);
    void vbar(double x, double y0, double y1, const QColor &c, double w = 1);
    void dashH(double x0, double x1, double y, const QColor &c, double dash = 2);
    void dashV(double x, double y0, double y1, const QColor &c, double dash = 2);
    void dashRect(double x, double y, double w, double h, const QColor &c);

    // Antialiased shapes in grid units.
    void line(double x0, double y0, double x1, double y1, const QColor &c, double w = 1, Qt::PenCapStyle cap = Qt::FlatCap);
    void path(const QPainterPath &path, const QColor &pen, double w, const QColor &brush = Qt::transparent);
    void poly(const QPolygonF &poly, const QColor &brush, const QColor &pen = Qt::transparent, double w = 1);
    void ellipse(double cx, double cy, double rx, double ry, const QColor &brush, const QColor &pen = Qt::transparent, double w = 1);
    void arrow(double x0, double y0, double x1, double y1, const QColor &c, double w = 1.5, double head = 3.5);
    void arcArrow(double cx, double cy, double r, double startDeg, double spanDeg, const QColor &c, double w = 1.5, double head = 3.5);
    void text(const QRectF &r, const QString &s, double px, const QColor &c, bool bold = false, bool italic = false,
              bool underline = false, const QString &family = QStringLiteral("DejaVu Sans"), int flags = Qt::AlignCenter, double stretch = 100);

    // Motifs shared by many icons.
    void page(double x, double y, double w, double h, const QColor &inside = Pal::paper);
    void pageLines(double x, double y, double w, double h);
    void folder(double x, double y, double w, double h, bool open = false);
    void floppy(double x, double y, double s);
    void magnifier(double cx, double cy, double r, const QColor &glass = Pal::lightBlue);
    void node(double cx, double cy, bool selected = false, double s = 3);
    void lock(double x, double y, double w, double h, bool open = false);
    // The cross fits, white rim included, in the s x s square around its centre, the gear in the
    // circle of radius `outer`.
    void badgePlus(double cx, double cy, double s = 7);
    void badgeMinus(double cx, double cy, double s = 7);
    void badgeCross(double cx, double cy, double s = 7);
    void badgeCheck(double cx, double cy, double s = 7);
    void badgeGear(double cx, double cy, double outer = 4.5);
    void guideH(double x0, double x1, double y);
    void guideV(double x, double y0, double y1);
    void pencil(double x0, double y0, double x1, double y1, double w = 3);
    void layer(double x, double y, double w, const QColor &fill, const QColor &border = Pal::ink);
    void shapeRect(double x, double y, double w, double h, const QColor &fill = Pal::lightBlue);
    void shapeEllipse(double x, double y, double w, double h, const QColor &fill = Pal::lightBlue);
    void dotGrid(double x, double y, double w, double h, double step, const QColor &c);
};

using DrawFn = std::function<void(Canvas &)>;

// While it lives, Pal::ink is the light ink of the twins for dark desktops.
class LightInk
{
public:
    explicit LightInk(bool on);
    ~LightInk();
    LightInk(const LightInk &) = delete;
    LightInk &operator=(const LightInk &) = delete;

private:
    QColor m_Saved;
};

#endif
