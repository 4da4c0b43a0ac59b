/*
 * Paints the mouse pointers of the program and registers them by name: addCursors() hands each
 * name and a drawing lambda to cursor(). The helpers in the unnamed namespace come in two kinds.
 * Some build a QPainterPath or polygon and paint nothing; the others put a finished motif on the
 * canvas. Paths normally reach the canvas through solid() or stroke(), which paint a wide rim
 * first and the body over it, so the order of calls decides what covers what. The lambdas capture
 * copies, never references, so they do not depend on the loop variables or locals of addCursors().
 */
#include "ImageSet.h"

#include <QtMath>

// Cursors are drawn in pixels of their 32 x 32 image: black shapes with a white rim, so that
// they stay visible on any background; the point that the view uses as hot spot is always
// covered by the shape.

namespace {

using C = Canvas;

// Turns a polygon into a closed path that can be both filled and stroked.
QPainterPath polyPath(const QPolygonF &pl)
{
    QPainterPath p;
    p.addPolygon(pl);
    // addPolygon() leaves the figure open. A fill would not mind, but a pen would leave out the
    // edge from the last point back to the first, and the rim would have a gap there.
    p.closeSubpath();
    return p;
}

// Filled shape: white rim, black body (or the inverse).
void solid(C &c, const QPainterPath &p, const QColor &body = Qt::black, const QColor &rim = Qt::white)
{
    // The pen is centred on the outline, so 1.1 of its 2.2 lies outside the shape. The second pass
    // covers the inner half with the body, hence the order of the two calls.
    c.path(p, rim, 2.2, rim);
    c.path(p, Qt::transparent, 0, body);
}

// Stroked figure: a wide white line under a narrow black one.
void stroke(C &c, const QPainterPath &p, double w = 1.2)
{
    // The extra 2 leaves one pixel of white on either side of the black line, whatever w is: 1.2
    // gives a white line of 3.2.
    c.path(p, Qt::white, w + 2);
    c.path(p, Qt::black, w);
}

// The tip is the origin, so scaling and shifting need no correction for it. At k = 1 the arrow is
// 12 wide and 19.5 high, with a vertical left edge.
QPolygonF pointerShape(double k = 1)
{
    QPolygonF a({ QPointF(0, 0), QPointF(0, 17), QPointF(4, 13), QPointF(7, 19.5), QPointF(9.8, 18.3), QPointF(7, 12),
                  QPointF(12, 12) });
    // Multiplying the points scales about (0, 0), which keeps the tip in place; pointer() can then
    // always shift by the same amount.
    for (QPointF &p : a)
        p *= k;
    return a;
}

// The shift of 1.1 is half of the rim width 2.2 in solid(); if one changes, the other must follow,
// or the tip leaves the corner of the image. With `black` false the colours are swapped: white
// body, black rim.
void pointer(C &c, bool black = true, double k = 1)
{
    // The rim reaches 1.1 beyond the shape: the tip of the rim is pixel (0, 0).
    QPainterPath p = polyPath(pointerShape(k).translated(1.1, 1.1));
    if (black)
        solid(c, p);
    else
        solid(c, p, Qt::white, Qt::black);
}

// Double arrow through (cx, cy); the angle is measured clockwise from the vertical.
QPainterPath doubleArrow(double cx, double cy, double angle, double half = 11, double headLen = 5, double headW = 4.3)
{
    // Half the width of the shaft, which is therefore 2 pixels wide.
    const double s = 1.0;
    // The points run clockwise from the upper tip. With the default sizes the tips lie at -11 and
    // 11, the heads end at -6 and 6 and are 8.6 wide.
    QPolygonF a({ QPointF(0, -half), QPointF(headW, -half + headLen), QPointF(s, -half + headLen), QPointF(s, half - headLen),
                  QPointF(headW, half - headLen), QPointF(0, half), QPointF(-headW, half - headLen), QPointF(-s, half - headLen),
                  QPointF(-s, -half + headLen), QPointF(-headW, -half + headLen) });
    QTransform t;
    // The half pixel puts the centre of the arrow in the middle of pixel (cx, cy) instead of on
    // its corner. Points pass through the rotation first and the shift second, so the arrow turns
    // about its own centre; with the two calls exchanged it would swing around the image's origin.
    t.translate(cx + 0.5, cy + 0.5);
    t.rotate(angle);
    return polyPath(t.map(a));
}

// Two opposed half arrows side by side: the shear cursor, scaled by k.
QPainterPath shearArrows(double cx, double cy, double angle, double k = 1)
{
    // All measures grow with k, except the shaft's half width of 0.9 below. At k = 1 each arrow is
    // 16 long and stands 3 to the side of the centre.
    const double half = 8 * k, hl = 4.5 * k, hw = 3.5 * k, off = 3 * k;
    QPolygonF up({ QPointF(off, -half), QPointF(off + hw, -half + hl), QPointF(off + 0.9, -half + hl), QPointF(off + 0.9, half),
                   QPointF(off - 0.9, half), QPointF(off - 0.9, -half + hl), QPointF(off - hw, -half + hl) });
    QTransform flip;
    // Half a turn maps (x, y) to (-x, -y): the arrow on the right pointing up becomes one on the
    // left pointing down.
    flip.rotate(180);
    QPolygonF down = flip.map(up);
    QTransform t;
    t.translate(cx + 0.5, cy + 0.5);
    t.rotate(angle);
    QPainterPath p = polyPath(t.map(up));
    p.addPath(polyPath(t.map(down)));
    // At the centre there is a gap between the shafts, from -2.1 to 2.1 at k = 1. This 2 x 2
    // square fills its middle so that the hot spot is covered. It is added after the
    // transformation and stays upright at any angle.
    p.addRect(QRectF(cx - 0.5, cy - 0.5, 2, 2));
    return p;
}

void crosshair(C &c, double x, double y, double arm = 3)
{
    QPainterPath p;
    p.moveTo(x + 0.5 - arm, y + 0.5);
    p.lineTo(x + 0.5 + arm, y + 0.5);
    p.moveTo(x + 0.5, y + 0.5 - arm);
    p.lineTo(x + 0.5, y + 0.5 + arm);
    stroke(c, p, 1);
}

// An angle open to the lower right. Its white line is 3.2 wide, so with the corner at 1.6 the rim
// begins right at the upper and left edges of the image.
void cornerMark(C &c)
{
    QPainterPath p;
    p.moveTo(1.6, 8);
    p.lineTo(1.6, 1.6);
    p.lineTo(8, 1.6);
    stroke(c, p, 1.2);
}

// A 6 x 6 square whose edges run through pixel centres, with one pixel of white around its line.
// `filled` matters for the solid outline; the dashed one has a white inside in either case.
void nodeBadge(C &c, double x, double y, bool filled, bool dashed = false)
{
    QPainterPath p;
    p.addRect(QRectF(x + 0.5, y + 0.5, 6, 6));
    c.path(p, Qt::white, 3);
    if (dashed) {
        // path() takes no pen style, so the dashed square goes straight to the painter. Saving and
        // restoring keeps its pen and brush from reaching later drawing.
        c.p.save();
        QPen pen(Qt::black, 1, Qt::DashLine);
        c.p.setPen(pen);
        c.p.setBrush(Qt::white);
        c.p.drawRect(QRectF(x + 0.5, y + 0.5, 6, 6));
        c.p.restore();
    } else {
        c.path(p, Qt::black, 1, filled ? Qt::black : Qt::white);
    }
}

// "ellipse" and "circle" give an ellipse in the given box and any other kind a rectangle; a true
// circle or square comes from equal w and h. The inside stays unpainted, so what was drawn before
// shows through.
void shapeBadge(C &c, const QString &kind, double x, double y, double w, double h)
{
    QPainterPath p;
    if (kind == "ellipse" || kind == "circle")
        p.addEllipse(QRectF(x + 0.5, y + 0.5, w, h));
    else
        p.addRect(QRectF(x + 0.5, y + 0.5, w, h));
    c.path(p, Qt::white, 3);
    c.path(p, Qt::black, 1.2);
}

void magnifierBadge(C &c, double cx, double cy, double r)
{
    QPainterPath h;
    // 0.7 r along both axes is about r along the diagonal, so the handle starts at the ring. The
    // lens is painted afterwards and covers the joint.
    h.moveTo(cx + r * 0.7, cy + r * 0.7);
    h.lineTo(cx + r * 1.5, cy + r * 1.5);
    c.path(h, Qt::white, 5);
    c.path(h, Qt::black, 3);
    // The glass is painted with each of the two rings. One layer of alpha 230 lets about a tenth
    // through, two let about a hundredth, so the background is almost hidden.
    c.ellipse(cx, cy, r, r, QColor(255, 255, 255, 230), Qt::white, 3);
    c.ellipse(cx, cy, r, r, QColor(255, 255, 255, 230), Qt::black, 1.4);
}

// Pipette whose tip is at (1, 30), the hot spot of the attribute cursors.
void pipette(C &c)
{
    QPainterPath tube;
    tube.moveTo(4.5, 27.5);
    tube.lineTo(11, 21);
    // Three lines on the same path, from wide to narrow: white rim, black tube, white core. The
    // walls that stay visible are (4 - 1.6) / 2 = 1.2 wide.
    c.path(tube, Qt::white, 6);
    c.path(tube, Qt::black, 4);
    c.path(tube, Qt::white, 1.6);
    solid(c, polyPath(QPolygonF({ QPointF(1.2, 30.8), QPointF(2.6, 26.4), QPointF(5.6, 29.4) })));
    QPainterPath collar;
    // The collar crosses the tube at a right angle, its middle (11, 21) being the upper end of the
    // tube. It hides that end, and the bulb follows on the same axis.
    collar.moveTo(8.5, 18.5);
    collar.lineTo(13.5, 23.5);
    stroke(c, collar, 2.2);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(14.5, 17.5), 3.3, 3.3);
    solid(c, bulb);
}

// Brush whose bristles end at (1, 30).
void brush(C &c)
{
    QPainterPath handle;
    handle.moveTo(8, 23.5);
    handle.lineTo(16, 15.5);
    // The handle comes first so that the tuft, with its rim, covers the lower end.
    c.path(handle, Qt::white, 5);
    c.path(handle, Qt::black, 3);
    QPainterPath tuft;
    tuft.moveTo(1.3, 30.7);
    tuft.quadTo(2, 24, 6, 22);
    tuft.lineTo(9.5, 25.5);
    tuft.quadTo(7.5, 29.5, 1.3, 30.7);
    solid(c, tuft);
}

// The box stands in the upper right corner, clear of the tool tip at (1, 30). A kind without a
// branch of its own, such as "attribute", gets the mixed picture of a line, a square and a letter.
void attributeBadge(C &c, const QString &kind)
{
    const QRectF box(17.5, 1.5, 12, 12);
    QPainterPath frame;
    frame.addRect(box);
    c.path(frame, Qt::black, 1, Qt::white);
    if (kind == "pen") {
        c.line(19.5, 11.5, 27.5, 3.5, Qt::black, 2.2);
    } else if (kind == "brush") {
        c.fill(19.5, 3.5, 9, 9, QColor(0x2f, 0x6f, 0xd0));
    } else if (kind == "font") {
        c.text(box.adjusted(0, -1, 0, 0), "A", 11, Qt::black, true);
    } else if (kind == "color") {
        c.fill(18.5, 2.5, 5, 10, QColor(0xd6, 0x3a, 0x2f));
        c.fill(23.5, 2.5, 6, 5, QColor(0x2e, 0x9d, 0x3a));
        c.fill(23.5, 7.5, 6, 5, QColor(0x2f, 0x6f, 0xd0));
    } else {
        c.line(19.5, 4.5, 27.5, 4.5, Qt::black, 1.5);
        c.fill(19.5, 7, 4, 4, QColor(0x2f, 0x6f, 0xd0));
        c.text(QRectF(23, 5.5, 7, 8), "A", 7, Qt::black, true);
    }
}

void rotateArrows(C &c)
{
    const double cx = 15.5, cy = 15.5, r = 10;
    // Two arcs of 130 degrees, half a turn apart: 100 to 230 and 280 to 410. The gaps of 50
    // degrees between them take the arrowheads.
    for (double start : { 100.0, 280.0 }) {
        QPainterPath arc;
        const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
        arc.arcMoveTo(box, start);
        arc.arcTo(box, start, 130);
        c.path(arc, Qt::white, 4.4);
        c.path(arc, Qt::black, 2.2);
        const double a = qDegreesToRadians(start + 130);
        // e is the end of the arc, d the direction of travel there and n its normal. Qt counts
        // angles counter-clockwise while y grows downwards, hence the minus signs. For 230
        // degrees, e is about (9.1, 23.2) and d about (0.77, 0.64), so the head points down and to
        // the right.
        const QPointF e(cx + r * std::cos(a), cy - r * std::sin(a));
        const QPointF d(-std::sin(a), -std::cos(a));
        const QPointF n(-d.y(), d.x());
        solid(c, polyPath(QPolygonF({ e + d * 5, e + n * 4, e - n * 4 })));
    }
    QPainterPath dot;
    dot.addEllipse(QPointF(cx, cy), 2, 2);
    solid(c, dot);
}

void guideBadge(C &c, bool fixed)
{
    c.p.save();
    // Without antialiasing the thin dashes keep hard edges; the restore below turns smoothing back
    // to what it was for the lock.
    c.p.setRenderHint(QPainter::Antialiasing, false);
    for (int x = 12; x < 31; x += 3)
        c.fill(x, 17, 2, 1, QColor(0x12, 0xa0, 0xc8));
    for (int y = 12; y < 31; y += 3)
        c.fill(22, y, 1, 2, QColor(0x12, 0xa0, 0xc8));
    c.p.restore();
    if (fixed) {
        QPainterPath body;
        body.addRect(QRectF(23.5, 23.5, 7, 6));
        QPainterPath shackle;
        shackle.moveTo(25, 23.5);
        shackle.lineTo(25, 21.5);
        // The negative sweep leads from the left end over the top to the right end; a positive one
        // would bulge downwards. The body is painted after the shackle and covers its feet.
        shackle.arcTo(QRectF(25, 19.5, 4, 4), 180, -180);
        shackle.lineTo(29, 23.5);
        stroke(c, shackle, 1.2);
        solid(c, body);
    }
}

} // namespace

void ImageSet::addCursors()
{
    cursor("arrow", [](C &c) { pointer(c, false); });
    cursor("blackArrow", [](C &c) { pointer(c, true); });

    // Size and shear cursors: the hot spot is the middle of the arrows.
    struct Dir {
        // One row of a cursor table: x and y name the pixel in whose middle the arrow is centred,
        // the angle is the one doubleArrow() and shearArrows() take. The name points to a string
        // literal, so copies of the row stay valid.
        const char *name;
        int x, y;
        double angle;
    };
    // The centres keep each arrow close to the upper left corner without cutting it. For
    // "sizeVert" the head starts at 5.5 - 4.3 = 1.2 and the rim at 0.1; the tip is at 1.5, its rim
    // at 0.4. "sizeDiag" repeats the 135 degree arrow.
    const Dir sizes[] = { { "sizeVert", 5, 12, 0 },      { "sizeDiag22", 8, 11, 22.5 },  { "sizeDiag45", 9, 9, 45 },
                          { "sizeDiag67", 12, 8, 67.5 }, { "sizeHoriz", 12, 5, 90 },     { "sizeDiag112", 12, 8, 112.5 },
                          { "sizeDiag135", 9, 9, 135 },  { "sizeDiag157", 8, 12, 157.5 }, { "sizeDiag", 9, 9, 135 } };
    for (const Dir &d : sizes)
        cursor(d.name, [d](C &c) { solid(c, doubleArrow(d.x, d.y, d.angle)); });
    cursor("sizeAll", [](C &c) {
        // united() makes one outline of both arrows. If they were just added to one path, the rule
        // of odd and even overlaps would leave the square where they cross unfilled.
        QPainterPath p = doubleArrow(12, 12, 0).united(doubleArrow(12, 12, 90));
        solid(c, p);
    });
    // Equal x and y mark the two 45 degree cases for the loop below, which draws them at 0.85. A
    // new row with equal coordinates would be shrunk as well.
    const Dir shears[] = { { "shearVert", 8, 10, 0 },     { "shearDiag22", 8, 10, 22.5 }, { "shearDiag45", 8, 8, 45 },
                           { "shearDiag67", 10, 8, 67.5 }, { "shearHoriz", 10, 8, 90 },    { "shearDiag112", 10, 8, 112.5 },
                           { "shearDiag135", 8, 8, 135 },  { "shearDiag157", 8, 10, 157.5 } };
    // The diagonal ones, with their hot spot near the corner, are drawn smaller to fit.
    for (const Dir &d : shears)
        cursor(d.name, [d](C &c) { solid(c, shearArrows(d.x, d.y, d.angle, d.x == d.y ? 0.85 : 1)); });

    // Node cursors point with the arrow tip at (0, 0).
    cursor("node", [](C &c) {
        pointer(c);
        nodeBadge(c, 14, 18, false);
    });
    cursor("noNode", [](C &c) {
        pointer(c);
        nodeBadge(c, 14, 18, false, true);
    });
    cursor("moveNode", [](C &c) {
        pointer(c);
        // The shorter arrows just fit: centred on 22.5 with half length 8.3 they end at 30.8, and
        // with the rim at 31.9 of 32. The square drawn next covers the crossing.
        solid(c, doubleArrow(22, 22, 0, 8.3, 4.5, 4).united(doubleArrow(22, 22, 90, 8.3, 4.5, 4)));
        QPainterPath n;
        n.addRect(QRectF(20.5, 20.5, 4, 4));
        solid(c, n, Qt::white, Qt::black);
    });
    // The arrow is fixed at (22, 22), so the loop uses name and angle and the zeros have no
    // effect.
    const Dir moves[] = { { "moveNodeVert", 0, 0, 0 },       { "moveNodeDiag22", 0, 0, 22.5 },  { "moveNodeDiag45", 0, 0, 45 },
                          { "moveNodeDiag67", 0, 0, 67.5 },  { "moveNodeHoriz", 0, 0, 90 },     { "moveNodeDiag112", 0, 0, 112.5 },
                          { "moveNodeDiag135", 0, 0, 135 },  { "moveNodeDiag157", 0, 0, 157.5 }, { "moveNodeDiag", 0, 0, 135 } };
    for (const Dir &d : moves)
        cursor(d.name, [d](C &c) {
            pointer(c);
            solid(c, doubleArrow(22, 22, d.angle, 8.3, 4.5, 4));
            QPainterPath n;
            n.addRect(QRectF(20.5, 20.5, 4, 4));
            solid(c, n, Qt::white, Qt::black);
        });
    cursor("moveCurve", [](C &c) {
        pointer(c);
        QPainterPath p;
        p.moveTo(12.5, 29.5);
        p.cubicTo(14, 18, 24, 28, 30, 16.5);
        stroke(c, p, 1.6);
    });

    // Text cursors.
    auto ibeam = [](C &c) {
        // Three separate strokes. The upper bar lies at 1.6, half the width of the white line, so
        // its rim starts at the image's upper edge.
        QPainterPath p;
        p.moveTo(1.6, 1.6);
        p.lineTo(7.4, 1.6);
        p.moveTo(4.5, 1.6);
        p.lineTo(4.5, 16.5);
        p.moveTo(1.6, 16.5);
        p.lineTo(7.4, 16.5);
        stroke(c, p, 1.2);
    };
    cursor("edit", ibeam);
    cursor("noEdit", [ibeam](C &c) {
        ibeam(c);
        c.ellipse(15.5, 19.5, 5, 5, Qt::white, Qt::white, 3);
        c.ellipse(15.5, 19.5, 5, 5, Qt::white, QColor(0xd6, 0x3a, 0x2f), 1.8);
        // The bar runs through the ring's centre (15.5, 19.5) and is about 4.95 long to each side,
        // so it ends on the ring of radius 5.
        c.line(12, 23, 19, 16, QColor(0xd6, 0x3a, 0x2f), 1.8);
    });
    cursor("text", [](C &c) {
        crosshair(c, 4, 4);
        // The white letter lies 0.6 further up and left than the black one and shows as a light
        // edge on those sides.
        c.text(QRectF(8, 7, 14, 16), "A", 14, Qt::white, true, false, false, "DejaVu Serif");
        c.text(QRectF(8.6, 7.6, 14, 16), "A", 14, Qt::black, true, false, false, "DejaVu Serif");
    });

    // Drawing cursors: a pencil pointing at (0, 0) and what it draws.
    auto pencilCursor = [](C &c) {
        QPainterPath body;
        body.addPolygon(QPolygonF({ QPointF(1.5, 1.5), QPointF(7.5, 3.5), QPointF(16.5, 12.5), QPointF(12.5, 16.5), QPointF(3.5, 7.5) }));
        body.closeSubpath();
        solid(c, body, Qt::white, Qt::black);
        // solid() covers the inner half of its black rim with the white body. This line adds half
        // a pixel inwards and so strengthens the outline.
        c.path(body, Qt::black, 1);
        c.line(3.5, 7.5, 7.5, 3.5, Qt::black, 1);
        QPainterPath tip;
        tip.addPolygon(QPolygonF({ QPointF(0.8, 0.8), QPointF(4.2, 2), QPointF(2, 4.2) }));
        c.path(tip, Qt::black, 0.6, Qt::black);
    };
    cursor("drawLine", [pencilCursor](C &c) {
        pencilCursor(c);
        QPainterPath p;
        p.moveTo(14.5, 29.5);
        p.lineTo(29.5, 18.5);
        stroke(c, p);
    });
    cursor("drawCurve", [pencilCursor](C &c) {
        pencilCursor(c);
        QPainterPath p;
        p.moveTo(13.5, 29.5);
        p.cubicTo(15, 18, 26, 28, 30.2, 17.5);
        stroke(c, p);
    });
    cursor("drawFreeline", [pencilCursor](C &c) {
        pencilCursor(c);
        QPainterPath p;
        p.moveTo(12.5, 27.5);
        p.cubicTo(14, 19, 17, 19, 18.5, 24);
        p.cubicTo(20, 30, 23, 29, 24.5, 22);
        p.cubicTo(26, 17, 29, 18, 30.2, 21);
        stroke(c, p);
    });

    // Creating shapes: a crosshair at (4, 4) with the shape that will be drawn.
    cursor("createSquare", [](C &c) {
        crosshair(c, 4, 4);
        shapeBadge(c, "rect", 11, 11, 12, 12);
    });
    cursor("createRect", [](C &c) {
        crosshair(c, 4, 4);
        shapeBadge(c, "rect", 11, 13, 17, 10);
    });
    cursor("createCircle", [](C &c) {
        crosshair(c, 4, 4);
        shapeBadge(c, "circle", 11, 11, 13, 13);
    });
    cursor("createEllipse", [](C &c) {
        crosshair(c, 4, 4);
        shapeBadge(c, "ellipse", 10, 13, 18, 11);
    });
    cursor("createPixmap", [](C &c) {
        cornerMark(c);
        QPainterPath frame;
        frame.addRect(QRectF(10.5, 12.5, 18, 14));
        c.path(frame, Qt::white, 3);
        c.path(frame, Qt::black, 1.2, Qt::white);
        c.poly(QPolygonF({ QPointF(11.5, 26), QPointF(17, 18), QPointF(21, 23), QPointF(24, 20.5), QPointF(28, 26) }),
               QColor(0x2e, 0x9d, 0x3a));
        c.ellipse(24.5, 16.5, 1.8, 1.8, QColor(0xf2, 0xc2, 0x30));
    });

    // Zoom cursors.
    const char *zoomShapes[][2] = { { "zoomSquare", "rect" }, { "zoomRect", "wide" }, { "zoomCircle", "circle" }, { "zoomEllipse", "ellipse" } };
    // The second string just selects a branch in the lambda. "wide" is not passed on: it becomes a
    // "rect" badge of 10 x 5.
    for (auto &z : zoomShapes) {
        const QString kind = z[1];
        cursor(z[0], [kind](C &c) {
            cornerMark(c);
            magnifierBadge(c, 17, 17, 8);
            if (kind == "rect")
                shapeBadge(c, "rect", 13.5, 13.5, 7, 7);
            else if (kind == "wide")
                shapeBadge(c, "rect", 12, 14.5, 10, 5);
            else if (kind == "circle")
                shapeBadge(c, "circle", 13, 13, 7.5, 7.5);
            else
                shapeBadge(c, "ellipse", 11.5, 14, 10.5, 6);
        });
    }
    cursor("zoom", [](C &c) {
        crosshair(c, 4, 4);
        magnifierBadge(c, 16, 16, 7);
        c.fill(12.5, 15.5, 8, 1.4, Qt::black);
        c.fill(15.8, 12.2, 1.4, 8, Qt::black);
    });
    cursor("clipboard", [](C &c) {
        pointer(c);
        QPainterPath board;
        board.addRect(QRectF(14.5, 14.5, 13, 16));
        solid(c, board, QColor(0xe9, 0xb9, 0x49), Qt::black);
        c.fill(16.5, 17.5, 9, 11, Qt::white);
        c.fill(18, 13, 6, 3, Qt::black);
    });
    cursor("moveOrigin", [](C &c) {
        pointer(c);
        c.ellipse(22.5, 22.5, 5, 5, Qt::transparent, Qt::white, 3.4);
        c.ellipse(22.5, 22.5, 5, 5, Qt::transparent, Qt::black, 1.4);
        QPainterPath cross;
        cross.moveTo(22.5, 14.5);
        cross.lineTo(22.5, 30.5);
        cross.moveTo(14.5, 22.5);
        cross.lineTo(30.5, 22.5);
        stroke(c, cross, 1);
    });
    cursor("rotate", rotateArrows);
    cursor("moveGuideline", [](C &c) {
        guideBadge(c, false);
        pointer(c);
    });
    cursor("fixedGuideline", [](C &c) {
        guideBadge(c, true);
        pointer(c);
    });

    // Attribute pick-up (pipette) and application (brush); both point at (1, 30).
    for (const char *kind : { "pen", "brush", "font", "color", "attribute" }) {
        // Each kind yields two names, "penGet" and "penSet" for "pen". The QString copy is what
        // the lambdas keep. The tool is painted after the badge and lies on top.
        const QString k = kind;
        cursor(k + "Get", [k](C &c) {
            attributeBadge(c, k);
            pipette(c);
        });
        cursor(k + "Set", [k](C &c) {
            attributeBadge(c, k);
            brush(c);
        });
    }
}
