/*
 * Draws icon shapes and badges onto a QImage, using coordinates in design units that the factor u
 * turns into painter pixels. Rectangles, bars and dashes go through integer pixel positions and
 * stay sharp, while lines, paths, polygons and ellipses scale the painter by u and keep
 * fractional, antialiased positions. Larger figures are built from these primitives from back to
 * front, so the order of calls decides what covers what. Colours come from the palette, whose ink
 * can be swapped for a scope and is read at the moment of drawing.
 */
#include "Canvas.h"

#include <QFont>
#include <QtMath>

#include <algorithm>

namespace {
QPen makePen(const QColor &c, double w, Qt::PenCapStyle cap = Qt::FlatCap)
{
    // Zero alpha means "no outline" throughout. It also matters for width 0, which Qt would
    // otherwise draw as a one pixel hairline.
    if (c.alpha() == 0)
        return QPen(Qt::NoPen);
    QPen pen(c, w, Qt::SolidLine, cap, Qt::MiterJoin);
    // Limits how far sharp corners spike out, in multiples of the pen width.
    pen.setMiterLimit(3);
    return pen;
}

QBrush makeBrush(const QColor &c)
{
    return c.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(c);
}
}

// A plain global shared by all canvases and changed without a lock, so drawing that depends on it
// belongs on one thread at a time.
QColor Pal::ink(0x30, 0x3a, 0x46);

// The old ink is saved even when `on` is false, so the destructor can restore it unconditionally.
// Nested objects must end in reverse order, as scopes do, or an outer value is restored too early.
LightInk::LightInk(bool on)
    : m_Saved(Pal::ink)
{
    if (on)
        Pal::ink = Pal::lightInk;
}

LightInk::~LightInk()
{
    Pal::ink = m_Saved;
}

// The image must outlive the canvas, because the painter stays open on it until the destructor.
// Translating before scaling keeps origin in image pixels: with origin (10, 0) and scale 2,
// painter point (3, 0) lands at 16, not 26.
Canvas::Canvas(QImage &image, double unit, const QPoint &origin, double scale)
    : u(unit)
{
    p.begin(&image);
    p.translate(origin);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

Canvas::~Canvas()
{
    p.end();
}

QRect Canvas::R(double x, double y, double w, double h) const
{
    // Converts both edges instead of the width, so two boxes that share an edge coordinate meet
    // without a gap or overlap. The size never drops below 1, so a very thin box still shows.
    const int l = X(x), t = X(y), r = X(x + w), b = X(y + h);
    return QRect(l, t, std::max(1, r - l), std::max(1, b - t));
}

static int thick(double w, double u)
{
    // Rounds to whole pixels but keeps at least one: w = 1 gives 2 at u = 1.5, and 1 at u = 0.4,
    // where rounding alone would give 0.
    return std::max(1, int(std::lround(w * u)));
}

void Canvas::fill(double x, double y, double w, double h, const QColor &c)
{
    p.fillRect(R(x, y, w, h), c);
}

// The border is one painter pixel thick whatever u is, and lies inside the box, since QRect's
// right() and bottom() name the last pixel within it.
void Canvas::frame(double x, double y, double w, double h, const QColor &border, const QColor &inside)
{
    const QRect r = R(x, y, w, h);
    // The fill is inset by that pixel, so a translucent border does not blend with it. A
    // transparent inside leaves the background as it was.
    if (inside.alpha() != 0)
        p.fillRect(r.adjusted(1, 1, -1, -1), inside);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), border);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), border);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), border);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), border);
}

// y is the top edge of the bar, not its middle, so extra thickness grows downwards; vbar likewise
// grows to the right of x.
void Canvas::hbar(double x0, double x1, double y, const QColor &c, double w)
{
    p.fillRect(QRect(X(x0), X(y), std::max(1, X(x1) - X(x0)), thick(w, u)), c);
}

void Canvas::vbar(double x, double y0, double y1, const QColor &c, double w)
{
    p.fillRect(QRect(X(x), X(y0), thick(w, u), std::max(1, X(y1) - X(y0))), c);
}

void Canvas::dashH(double x0, double x1, double y, const QColor &c, double dash)
{
    // Dash and gap are equally long, and the last dash is cut at x1: from 0 to 10 with dash 1.5,
    // dashes start at 0, 3, 6 and 9, the last ending at 10. The dash must be above zero because it
    // is also the loop step.
    for (double x = x0; x < x1; x += 2 * dash)
        hbar(x, std::min(x + dash, x1), y, c);
}

void Canvas::dashV(double x, double y0, double y1, const QColor &c, double dash)
{
    for (double y = y0; y < y1; y += 2 * dash)
        vbar(x, y, std::min(y + dash, y1), c);
}

void Canvas::dashRect(double x, double y, double w, double h, const QColor &c)
{
    const QRect r = R(x, y, w, h);
    // The dash length is in pixels, not units, so the pattern stays even at any u. With d = 2,
    // pixels 0 and 1 are set, 2 and 3 are skipped, and so on; opposite sides count from the same
    // end and match.
    const int d = u < 1.2 ? 2 : 3;
    for (int i = 0; i < r.width(); ++i) {
        if ((i / d) % 2 == 0) {
            p.fillRect(QRect(r.left() + i, r.top(), 1, 1), c);
            p.fillRect(QRect(r.left() + i, r.bottom(), 1, 1), c);
        }
    }
    for (int i = 0; i < r.height(); ++i) {
        if ((i / d) % 2 == 0) {
            p.fillRect(QRect(r.left(), r.top() + i, 1, 1), c);
            p.fillRect(QRect(r.right(), r.top() + i, 1, 1), c);
        }
    }
}

void Canvas::line(double x0, double y0, double x1, double y1, const QColor &c, double w, Qt::PenCapStyle cap)
{
    p.save();
    // Scaling the painter makes both the coordinates and the pen width count in units; the restore
    // keeps this from leaking into the pixel-based calls.
    p.scale(u, u);
    p.setPen(makePen(c, w, cap));
    p.drawLine(QPointF(x0, y0), QPointF(x1, y1));
    p.restore();
}

void Canvas::path(const QPainterPath &pp, const QColor &pen, double w, const QColor &brush)
{
    p.save();
    p.scale(u, u);
    QPen pn = makePen(pen, w, Qt::RoundCap);
    if (pn.style() != Qt::NoPen)
        pn.setJoinStyle(Qt::RoundJoin);
    p.setPen(pn);
    p.setBrush(makeBrush(brush));
    p.drawPath(pp);
    p.restore();
}

void Canvas::poly(const QPolygonF &pl, const QColor &brush, const QColor &pen, double w)
{
    p.save();
    p.scale(u, u);
    p.setPen(makePen(pen, w));
    p.setBrush(makeBrush(brush));
    p.drawPolygon(pl);
    p.restore();
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, const QColor &brush, const QColor &pen, double w)
{
    p.save();
    p.scale(u, u);
    p.setPen(makePen(pen, w));
    p.setBrush(makeBrush(brush));
    p.drawEllipse(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry));
    p.restore();
}

void Canvas::arrow(double x0, double y0, double x1, double y1, const QColor &c, double w, double head)
{
    QPointF a(x0, y0), b(x1, y1);
    QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Without a length there is no direction, and the division below would fail.
    if (len <= 0)
        return;
    d /= len;
    const QPointF n(-d.y(), d.x());
    const QPointF base = b - d * head;
    // The shaft runs half a unit into the head so no seam shows between them. An arrow no longer
    // than its head gets the head alone.
    if (len > head)
        line(a.x(), a.y(), base.x() + d.x() * 0.5, base.y() + d.y() * 0.5, c, w);
    poly(QPolygonF({ b, base + n * head * 0.62, base - n * head * 0.62 }), c);
}

// Angles are in degrees, counter-clockwise from the right as in QPainterPath, and a negative span
// runs clockwise. r and head must not be zero, since both end up in divisions.
void Canvas::arcArrow(double cx, double cy, double r, double startDeg, double spanDeg, const QColor &c, double w, double head)
{
    const double sign = spanDeg < 0 ? -1 : 1;
    // The angle the head takes up on the circle: r = 5 and head = 2.5 give 0.5 radians, about 28.6
    // degrees. The sign makes it follow the sweep.
    const double headDeg = qRadiansToDegrees(head / r) * sign;
    auto pt = [&](double deg) {
        const double a = qDegreesToRadians(deg);
        // The sine is subtracted because y grows downwards in the image.
        return QPointF(cx + r * std::cos(a), cy - r * std::sin(a));
    };
    QPainterPath arc;
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    arc.arcMoveTo(box, startDeg);
    // Shortened by only 0.8 of the head's angle, so the stroke ends inside the head and leaves no
    // gap.
    arc.arcTo(box, startDeg, spanDeg - headDeg * 0.8);
    p.save();
    p.scale(u, u);
    p.setPen(makePen(c, w, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.restore();
    const QPointF base = pt(startDeg + spanDeg - headDeg);
    const QPointF end = pt(startDeg + spanDeg);
    // The head points along the chord from its base to the arc's end, so it leans with the curve.
    // The chord is a little shorter than head, which puts the tip slightly past the end.
    QPointF d = end - base;
    d /= std::hypot(d.x(), d.y());
    const QPointF n(-d.y(), d.x());
    const QPointF tip = base + d * head;
    poly(QPolygonF({ tip, base + n * head * 0.62, base - n * head * 0.62 }), c);
}

void Canvas::text(const QRectF &r, const QString &s, double px, const QColor &c, bool bold, bool italic, bool underline,
                  const QString &family, int flags, double stretch)
{
    QFont f(family);
    // Size and rectangle are multiplied by u here instead of scaling the painter, so the font is
    // requested at a whole pixel size: px = 9 at u = 1.5 gives 14. Qt needs a size above zero,
    // hence the minimum.
    f.setPixelSize(std::max(1, int(std::lround(px * u))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStretch(int(stretch));
    f.setHintingPreference(QFont::PreferFullHinting);
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRectF(r.x() * u, r.y() * u, r.width() * u, r.height() * u), flags, s);
    p.restore();
}

void Canvas::page(double x, double y, double w, double h, const QColor &inside)
{
    // The half-pixel shift puts the one pixel pen on pixel centres, within the box on all sides.
    const double l = X(x) + 0.5, t = X(y) + 0.5, r = X(x + w) - 0.5, b = X(y + h) - 0.5;
    // Size of the folded corner, kept at 2 pixels or more so the fold stays visible on small
    // pages.
    const double e = std::max(2, X(std::min(w, h) * 0.32));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPolygonF outline({ QPointF(l, t), QPointF(r - e, t), QPointF(r, t + e), QPointF(r, b), QPointF(l, b) });
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawPolygon(outline);
    p.setBrush(Pal::paperShade);
    p.drawPolygon(QPolygonF({ QPointF(r - e, t), QPointF(r - e, t + e), QPointF(r, t + e) }));
    // The outline and fold lines come last, because the two fills would otherwise cover parts of
    // them.
    p.setPen(QPen(Pal::ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);
    p.drawPolyline(QPolygonF({ QPointF(r - e, t), QPointF(r - e, t + e), QPointF(r, t + e) }));
    p.restore();
}

void Canvas::pageLines(double x, double y, double w, double h)
{
    for (double yy = y; yy < y + h; yy += 2)
        hbar(x, x + w, yy, Pal::lightGrey);
}

void Canvas::folder(double x, double y, double w, double h, bool open)
{
    frame(x, y, w * 0.45, 3, Pal::folderDark, Pal::folder);
    // The body starts 2 units down and overlaps the bottom of the 3 unit tab, which joins the two.
    frame(x, y + 2, w, h - 2, Pal::folderDark, Pal::folder);
    if (open) {
        const double l = X(x) + 0.5, r = X(x + w) - 0.5, b = X(y + h) - 0.5, t = X(y + h * 0.45) + 0.5;
        const double s = X(2);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Pal::folderDark, 1));
        p.setBrush(QColor(0xf8, 0xd9, 0x7a));
        // The front flap leans to the right, and its upper right corner reaches half of s past the
        // folder's box, so an open folder needs some room there.
        p.drawPolygon(QPolygonF({ QPointF(l + s, t), QPointF(r + s * 0.5, t), QPointF(r - s * 0.3, b), QPointF(l, b) }));
        p.restore();
    } else {
        hbar(x + 1, x + w - 1, y + 4, QColor(0xf8, 0xd9, 0x7a));
    }
}

void Canvas::floppy(double x, double y, double s)
{
    frame(x, y, s, s, Pal::ink, Pal::blue);
    fill(x + s * 0.25, y + 1, s * 0.5, s * 0.36, Pal::lightGrey);
    fill(x + s * 0.52, y + 1 + s * 0.07, s * 0.12, s * 0.22, Pal::ink);
    // Ends one unit above the lower edge, leaving the frame visible: with s = 16 it runs from y +
    // 8.96 to y + 15.
    fill(x + 2, y + s * 0.56, s - 4, s * 0.44 - 1, Pal::paper);
    hbar(x + 3, x + s - 3, y + s * 0.72, Pal::lightGrey);
}

void Canvas::magnifier(double cx, double cy, double r, const QColor &glass)
{
    // The handle's flat end reaches 0.92 past its end point on both axes.
    const double k = 0.70710678;
    // Starts on the rim at 45 degrees and is drawn before the lens, whose ring then covers the
    // joint. The 0.92 is half the width, 1.3, times k.
    line(cx + r * k, cy + r * k, cx + r * 1.65, cy + r * 1.65, Pal::ink, 2.6);
    ellipse(cx, cy, r, r, glass, Pal::ink, 1.3);
}

void Canvas::node(double cx, double cy, bool selected, double s)
{
    frame(cx - s / 2, cy - s / 2, s, s, Pal::ink, selected ? Pal::blue : Pal::paper);
    if (u > 1.2 && !selected)
        fill(cx - s / 2 + 1, cy - s / 2 + 1, s - 2, s - 2, Pal::paper);
}

void Canvas::lock(double x, double y, double w, double h, bool open)
{
    // The open shackle stands higher by `lift`: its free leg ends that far above the body, a gap
    // that shows at 16 px. The closed one sits lower so that both fit in the same height.
    const double bodyTop = y + h * 0.5;
    const double lift = h * 0.2;
    const double l = x + w * 0.22, r = x + w * 0.78;
    const double rr = (r - l) / 2;
    // With y = 0 and h = 16 the body starts at 8; the open shackle's top is at 0.8 and its free
    // leg ends at 4.8, while the closed one's top is at 4.
    const double top = y + 0.8 + (open ? 0 : lift);
    QPainterPath shackle;
    shackle.moveTo(l, open ? bodyTop - lift : bodyTop);
    shackle.lineTo(l, top + rr);
    // Runs clockwise from the left leg over the top to the right leg.
    shackle.arcTo(QRectF(l, top, 2 * rr, 2 * rr), 180, -180);
    shackle.lineTo(r, bodyTop);
    path(shackle, Pal::ink, std::max(1.2, w * 0.14));
    // Painted after the shackle so that it hides the round ends of the legs.
    frame(x, bodyTop, w, y + h - bodyTop, Pal::folderDark, Pal::yellow);
    vbar(x + w / 2 - 0.5, bodyTop + (y + h - bodyTop) * 0.3, bodyTop + (y + h - bodyTop) * 0.75, Pal::ink);
}

void Canvas::badgePlus(double cx, double cy, double s)
{
    const double a = s / 2, t = s * 0.32;
    // Both light bars, half a unit larger on each side, come before the green ones; otherwise the
    // second rim would cut through the first green bar.
    fill(cx - a - 0.5, cy - t / 2 - 0.5, s + 1, t + 1, Pal::paper);
    fill(cx - t / 2 - 0.5, cy - a - 0.5, t + 1, s + 1, Pal::paper);
    fill(cx - a, cy - t / 2, s, t, Pal::green);
    fill(cx - t / 2, cy - a, t, s, Pal::green);
}

void Canvas::badgeMinus(double cx, double cy, double s)
{
    const double a = s / 2, t = s * 0.32;
    fill(cx - a - 0.5, cy - t / 2 - 0.5, s + 1, t + 1, Pal::paper);
    fill(cx - a, cy - t / 2, s, t, Pal::red);
}

void Canvas::badgeCross(double cx, double cy, double s)
{
    // Round ends keep the white rim, and so the whole badge, within the s x s square.
    const double a = s / 2 - 1.5;
    line(cx - a, cy - a, cx + a, cy + a, Pal::paper, 3, Qt::RoundCap);
    line(cx - a, cy + a, cx + a, cy - a, Pal::paper, 3, Qt::RoundCap);
    line(cx - a, cy - a, cx + a, cy + a, Pal::red, 2, Qt::RoundCap);
    line(cx - a, cy + a, cx + a, cy - a, Pal::red, 2, Qt::RoundCap);
}

void Canvas::badgeCheck(double cx, double cy, double s)
{
    QPainterPath pp;
    pp.moveTo(cx - s / 2, cy);
    pp.lineTo(cx - s / 8, cy + s * 0.38);
    pp.lineTo(cx + s / 2, cy - s * 0.42);
    // The wider stroke leaves a rim of 0.85 on each side of the green. Its round caps reach 1.9
    // past the end points, so the badge is larger than s.
    path(pp, Pal::paper, 3.8);
    path(pp, Pal::green, 2.1);
}

void Canvas::badgeGear(double cx, double cy, double outer)
{
    // The corners of the teeth lie at 1.14 r, the white rim adds 0.6 beyond them.
    const double r = (outer - 0.6) / 1.141;
    QPainterPath teeth;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        const QPointF d(std::cos(a), std::sin(a));
        const QPointF n(-d.y(), d.x());
        const QPointF c(cx, cy);
        teeth.addPolygon(QPolygonF({ c + d * r * 0.6 + n * r * 0.26, c + d * r * 1.12 + n * r * 0.22,
                                     c + d * r * 1.12 - n * r * 0.22, c + d * r * 0.6 - n * r * 0.26 }));
        teeth.closeSubpath();
    }
    teeth.addEllipse(QPointF(cx, cy), r * 0.8, r * 0.8);
    QPainterPath hole;
    hole.addEllipse(QPointF(cx, cy), r * 0.32, r * 0.32);
    // The hole is cut from the shape instead of painted over, so the background shows through the
    // middle, apart from the rim's inner edge.
    teeth = teeth.simplified().subtracted(hole);
    path(teeth, Pal::paper, 1.2);
    // The fill covers the inner half of the rim stroke, leaving 0.6 outside. The transparent
    // colour switches the pen off.
    path(teeth, Qt::transparent, 0, Pal::grey.darker(130));
}

void Canvas::guideH(double x0, double x1, double y)
{
    dashH(x0, x1, y, Pal::guide, 1.5);
}

void Canvas::guideV(double x, double y0, double y1)
{
    dashV(x, y0, y1, Pal::guide, 1.5);
}

// The point is at (x0, y0). The two ends must differ, as their distance is a divisor, and should
// lie more than 1.8 w apart: the point takes 1.1 w and the far end 0.7 w, and the yellow shaft
// gets the rest.
void Canvas::pencil(double x0, double y0, double x1, double y1, double w)
{
    QPointF tip(x0, y0), end(x1, y1);
    QPointF d = end - tip;
    const double len = std::hypot(d.x(), d.y());
    d /= len;
    const QPointF n(-d.y(), d.x());
    const double tipLen = w * 1.1;
    const QPointF a = tip + d * tipLen;
    const QPointF e = end - d * (w * 0.7);
    poly(QPolygonF({ a + n * w / 2, e + n * w / 2, e - n * w / 2, a - n * w / 2 }), Pal::yellow, Pal::ink, 0.9);
    poly(QPolygonF({ e + n * w / 2, end + n * w / 2, end - n * w / 2, e - n * w / 2 }), QColor(0xe8, 0x8f, 0xa0), Pal::ink, 0.9);
    poly(QPolygonF({ tip, a + n * w / 2, a - n * w / 2 }), QColor(0xf3, 0xd8, 0xb0), Pal::ink, 0.9);
    // Drawn last, without an outline, to cover the point of the piece beneath it.
    poly(QPolygonF({ tip, tip + d * tipLen * 0.4 + n * w * 0.18, tip + d * tipLen * 0.4 - n * w * 0.18 }), Pal::ink);
}

void Canvas::layer(double x, double y, double w, const QColor &f, const QColor &border)
{
    // Round joins: a mitre at the flat diamond's side corners would reach past x.
    const double h = w * 0.5;
    QPainterPath diamond;
    diamond.addPolygon(QPolygonF({ QPointF(x + w * 0.5, y), QPointF(x + w, y + h / 2), QPointF(x + w * 0.5, y + h),
                                   QPointF(x, y + h / 2) }));
    diamond.closeSubpath();
    path(diamond, border, 1, f);
}

void Canvas::shapeRect(double x, double y, double w, double h, const QColor &f)
{
    frame(x, y, w, h, Pal::ink, f);
}

void Canvas::shapeEllipse(double x, double y, double w, double h, const QColor &f)
{
    // The radii shrink by half the outline's width, so the stroke stays within the box: w = 10
    // gives 4.5 plus 0.5.
    ellipse(x + w / 2, y + h / 2, w / 2 - 0.5, h / 2 - 0.5, f, Pal::ink, 1);
}

void Canvas::dotGrid(double x, double y, double w, double h, double step, const QColor &c)
{
    const int d = thick(1, u);
    // The far edges are included, and the small tolerance keeps the last row and column when
    // repeated adding of step overshoots slightly. step must be above zero or the loops would not
    // end.
    for (double gy = y; gy <= y + h + 1e-9; gy += step)
        for (double gx = x; gx <= x + w + 1e-9; gx += step)
            p.fillRect(QRect(X(gx), X(gy), d, d), c);
}
