/*
 * Holds the drawings of the icons: addIcons() passes each name with a drawing lambda to pair(),
 * single() or image(), and the helpers before it supply motifs that several icons share. A drawing
 * works in grid units and leaves the scaling to Canvas. Its calls are painted in order, so
 * backgrounds come first and badges, rings or magnifiers last. Pal::ink is read while a lambda
 * runs, not when it is registered; storing it in a capture would keep the dark ink in the light
 * twins.
 */
#include "ImageSet.h"

#include <QtMath>

// Every pictogram is drawn on a 16-unit grid; the pairs are rendered at 16 and 24 px from the
// same drawing, single icons at the size that their name or use asks for.

namespace {

using C = Canvas;

// Selects the branch in align(): the first three values have a vertical reference line, the last
// three a horizontal one.
enum Edge { Left, HCenter, Right, Top, VCenter, Bottom };

// Two bars of unequal length touch the reference line or are centred on it. The line is painted
// last and so runs across the bars in the centred cases. `guide` replaces the ink line by a guide
// line over the full 16 units.
void align(C &c, Edge e, bool guide)
{
    const QColor f = Pal::lightBlue;
    switch (e) {
    case Left:
        c.frame(2, 3, 11, 4, Pal::ink, f);
        c.frame(2, 9, 7, 4, Pal::ink, f);
        guide ? c.guideV(1, 0, 16) : c.vbar(1, 1, 15, Pal::ink);
        break;
    // Both bars end at 14, since 3 + 11 = 7 + 7, and the line stands there. A bar that changes its
    // width needs a new x as well.
    case Right:
        c.frame(3, 3, 11, 4, Pal::ink, f);
        c.frame(7, 9, 7, 4, Pal::ink, f);
        guide ? c.guideV(14, 0, 16) : c.vbar(14, 1, 15, Pal::ink);
        break;
    // Both bars have their middle at 8.5: 2 + 13 / 2 and 5 + 7 / 2. VCenter uses the same numbers
    // for y.
    case HCenter:
        c.frame(2, 3, 13, 4, Pal::ink, f);
        c.frame(5, 9, 7, 4, Pal::ink, f);
        guide ? c.guideV(8, 0, 16) : c.vbar(8, 1, 15, Pal::ink);
        break;
    case Top:
        c.frame(3, 2, 4, 11, Pal::ink, f);
        c.frame(9, 2, 4, 7, Pal::ink, f);
        guide ? c.guideH(0, 16, 1) : c.hbar(1, 15, 1, Pal::ink);
        break;
    case Bottom:
        c.frame(3, 3, 4, 11, Pal::ink, f);
        c.frame(9, 7, 4, 7, Pal::ink, f);
        guide ? c.guideH(0, 16, 14) : c.hbar(1, 15, 14, Pal::ink);
        break;
    case VCenter:
        c.frame(3, 2, 4, 13, Pal::ink, f);
        c.frame(9, 5, 4, 7, Pal::ink, f);
        guide ? c.guideH(0, 16, 8) : c.hbar(1, 15, 8, Pal::ink);
        break;
    }
}

// The squares keep their places in both cases; what differs is which one is painted last and owns
// the overlap from 6 to 10.
void twoSquares(C &c, bool blueOnTop)
{
    if (blueOnTop) {
        c.frame(1, 1, 9, 9, Pal::grey, Pal::lightGrey);
        c.frame(6, 6, 9, 9, Pal::ink, Pal::blue);
    } else {
        c.frame(6, 6, 9, 9, Pal::ink, Pal::blue);
        c.frame(1, 1, 9, 9, Pal::grey, Pal::lightGrey);
    }
}

// "All the way" stacks three squares where one step stacks two, so that the pairs differ in
// outline, not only in a bar at the arrow.
void threeSquares(C &c, bool blueOnTop)
{
    // The squares step by 3.5 along the diagonal: 1, 4.5, 8. The blue one stays at the lower
    // right; the two branches paint the same squares in opposite order, which puts it on top or at
    // the bottom.
    if (blueOnTop) {
        c.frame(1, 1, 7, 7, Pal::grey, Pal::lightGrey);
        c.frame(4.5, 4.5, 7, 7, Pal::grey, Pal::lightGrey);
        c.frame(8, 8, 7, 7, Pal::ink, Pal::blue);
    } else {
        c.frame(8, 8, 7, 7, Pal::ink, Pal::blue);
        c.frame(4.5, 4.5, 7, 7, Pal::grey, Pal::lightGrey);
        c.frame(1, 1, 7, 7, Pal::grey, Pal::lightGrey);
    }
}

// Marks the snapping point. The paper ring is twice as wide as the red one on the same circle and
// leaves 0.65 clear on both sides, which separates the ring from lines beneath it. It has to be
// drawn after them. The middle stays open, so the target remains visible.
void snapRing(C &c, double x, double y)
{
    c.ellipse(x, y, 2.6, 2.6, Qt::transparent, Pal::paper, 2.6);
    c.ellipse(x, y, 2.6, 2.6, Qt::transparent, Pal::red, 1.3);
}

// The sample curve of the node and path icons. Callers place their nodes by hand at its ends (1.5,
// 12.5) and (14.5, 5.5), so a change here has to be repeated there.
QPainterPath basePath()
{
    QPainterPath p;
    p.moveTo(1.5, 12.5);
    p.cubicTo(3, 3, 9, 2, 14.5, 5.5);
    return p;
}

// The magnifier of the zoom icons, in the lower right part of the grid. It is called last, because
// it has to cover whatever the icon shows there.
void smallMagnifier(C &c)
{
    c.magnifier(10.3, 10.3, 2.8, Pal::paper);
}

// Draws rows of text as bars. Each pair holds the start and end x of one row, and the rows follow
// at distance `step`: y0 = 2 and step 3 give 2, 5, 8, 11 and 14 for five pairs. An empty list
// draws nothing.
void lines(C &c, const std::vector<std::pair<double, double>> &xs, double y0, double step)
{
    double y = y0;
    for (auto &x : xs) {
        c.hbar(x.first, x.second, y, Pal::ink);
        y += step;
    }
}

// The box is larger than the grid on each side, which gives the letter of size 17 some room. Its
// centre is (8, 7.5), half a unit above the middle of the picture.
void letter(C &c, const QString &s, bool bold, bool italic, const QString &family = QStringLiteral("DejaVu Sans"))
{
    c.text(QRectF(-1, -2, 18, 19), s, 17, Pal::ink, bold, italic, false, family);
}

// The stack is painted from the lowest sheet to the highest, so that an upper sheet covers the one
// below where they meet.
void layers(C &c, const QColor &top = Pal::lightBlue)
{
    c.layer(1, 8, 12, Pal::lightGrey);
    c.layer(1, 5, 12, Pal::paperShade);
    c.layer(1, 2, 12, top);
}

void eye(C &c, bool open)
{
    QPainterPath lid;
    // Two arcs between the corners (1, 8) and (15, 8). A quadratic curve goes half way to its
    // control point, so 0.5 and 15.5 give lids at 4.25 and 11.75, an eye 7.5 high.
    lid.moveTo(1, 8);
    lid.quadTo(8, 0.5, 15, 8);
    lid.quadTo(8, 15.5, 1, 8);
    if (open) {
        c.path(lid, Pal::ink, 1.1, Pal::paper);
        c.ellipse(8, 8, 3, 3, Pal::blue);
        c.ellipse(8, 8, 1.2, 1.2, Pal::ink);
    } else {
        c.path(lid, Pal::ink, 1.1, Pal::paper);
        c.ellipse(8, 8, 3, 3, Pal::lightGrey);
        c.ellipse(8, 8, 1.2, 1.2, Pal::grey);
        // The paper line under the red one leaves 0.8 free on each side, so the stroke stands
        // apart from the pupil and the lid.
        c.line(2.5, 14, 13.5, 2, Pal::paper, 3.4, Qt::RoundCap);
        c.line(2.5, 14, 13.5, 2, Pal::red, 1.8, Qt::RoundCap);
    }
}

void printer(C &c)
{
    // Painted from back to front: the sheet going in, the body over its lower end, then the sheet
    // coming out over the body's lower edge.
    c.frame(4, 1, 8, 6, Pal::ink, Pal::paper);
    c.frame(1, 6, 14, 6, Pal::ink, Pal::lightGrey);
    c.frame(4, 10, 8, 5, Pal::ink, Pal::paper);
    c.hbar(5, 11, 12, Pal::lightGrey);
    c.fill(12, 7.5, 1.5, 1.5, Pal::green);
}

// Draws nine reference points, numbered row by row from the upper left; `sel` is 0 to 8. The
// selected one is a blue box of 4 x 4, the others are dots of 2 x 2.
void originGrid(C &c, int sel)
{
    c.frame(2, 2, 12, 12, Pal::grey, Pal::paper);
    const double pos[3] = { 2.5, 8, 13.5 };
    for (int i = 0; i < 9; ++i) {
        // The remainder gives the column and the quotient the row: i = 5 is pos[2], pos[1], the
        // point (13.5, 8). A value such as -1 matches no index, and then nine plain dots appear.
        const double x = pos[i % 3], y = pos[i / 3];
        if (i == sel)
            c.frame(x - 2, y - 2, 4, 4, Pal::ink, Pal::blue);
        else
            c.fill(x - 1, y - 1, 2, 2, Pal::ink);
    }
}

// Draws a ruler 6 units high with its upper edge at y and eight marks from x = 1 to 15. Marks with
// an even index are 3 long, those with an odd one 1.5.
void ruler(C &c, double y)
{
    c.frame(0, y, 16, 6, Pal::ink, QColor(0xf6, 0xe7, 0xa8));
    for (int i = 0; i < 8; ++i)
        c.vbar(1 + 2 * i, y + 1, y + (i % 2 ? 2.5 : 4), Pal::ink, 0.66); // one pixel at 16 and 24 px
}

void star(C &c, double cx, double cy, double r)
{
    QPolygonF s;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, starting straight up because y grows downwards. Those
        // with an odd index lie at 0.45 r and form the notches between the five points.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        s << QPointF(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    // Round joins keep the outline of the sharp points within r.
    QPainterPath outline;
    outline.addPolygon(s);
    outline.closeSubpath();
    c.path(outline, Pal::orange, 0.8, Pal::yellow);
}

// Two triangles whose tips meet in the middle, (x + w / 2, y + h / 2). The height follows from the
// width: w = 10 gives h = 7. The shape has no outline, so it needs a contrasting ground.
void valve(C &c, double x, double y, double w, const QColor &col)
{
    const double h = w * 0.7;
    c.poly(QPolygonF({ QPointF(x, y), QPointF(x + w / 2, y + h / 2), QPointF(x, y + h) }), col);
    c.poly(QPolygonF({ QPointF(x + w, y), QPointF(x + w / 2, y + h / 2), QPointF(x + w, y + h) }), col);
}

void flask(C &c, double x, double y, double s)
{
    // The corners are given on a 16-unit grid of the flask's own and shrunk by k; s = 10 gives k =
    // 0.625. The pen is not scaled and keeps the width 1, so a small flask looks heavier.
    const double k = s / 16;
    QPolygonF f({ QPointF(x + 6 * k, y + 1 * k), QPointF(x + 10 * k, y + 1 * k), QPointF(x + 10 * k, y + 6 * k),
                  QPointF(x + 14.5 * k, y + 14.5 * k), QPointF(x + 1.5 * k, y + 14.5 * k), QPointF(x + 6 * k, y + 6 * k) });
    c.poly(f, Pal::paper, Pal::ink, 1);
    // The liquid is painted over the finished glass. Its corners lie slightly inside the walls: at
    // height 10 the wall is at about 12.1, the liquid ends at 12.
    c.poly(QPolygonF({ QPointF(x + 4 * k, y + 10 * k), QPointF(x + 12 * k, y + 10 * k), QPointF(x + 14 * k, y + 14 * k),
                       QPointF(x + 2 * k, y + 14 * k) }),
           Pal::green);
}

void table(C &c)
{
    // A frame, a header line at 5 and lighter row lines every 3 units below it. The row icons put
    // their marks at these heights, so the lines cannot move alone.
    c.frame(1, 2, 14, 12, Pal::ink, Pal::paper);
    c.hbar(1, 15, 5, Pal::ink);
    c.hbar(2, 14, 8, Pal::lightGrey);
    c.hbar(2, 14, 11, Pal::lightGrey);
    c.vbar(6, 2, 14, Pal::lightGrey);
}

} // namespace

// Registers the icons group by group. pair() serves two sizes from one drawing; single() takes a
// size, or width, height and the pixels per grid unit; image() takes the latter as well. Lambdas
// that build on other lambdas capture copies of them, so nothing refers to locals of this method
// afterwards.
void ImageSet::addIcons()
{
    // ---- align
    pair("alignLeft", [](C &c) { align(c, Left, false); });
    pair("alignHCenter", [](C &c) { align(c, HCenter, false); });
    pair("alignRight", [](C &c) { align(c, Right, false); });
    pair("alignTop", [](C &c) { align(c, Top, false); });
    pair("alignVCenter", [](C &c) { align(c, VCenter, false); });
    pair("alignBottom", [](C &c) { align(c, Bottom, false); });
    single("alignLeftGuideLine", 16, [](C &c) { align(c, Left, true); });
    single("alignHCenterGuideLine", 16, [](C &c) { align(c, HCenter, true); });
    single("alignRightGuideLine", 16, [](C &c) { align(c, Right, true); });
    single("alignTopGuideLine", 16, [](C &c) { align(c, Top, true); });
    single("alignVCenterGuideLine", 16, [](C &c) { align(c, VCenter, true); });
    single("alignBottomGuideLine", 16, [](C &c) { align(c, Bottom, true); });

    // ---- arrange
    pair("arrangeToFront", [](C &c) {
        threeSquares(c, true);
        // The bar stands for the end of the stack and the arrow stops just below it.
        // arrangeForward has neither bar nor third square; arrangeToBack and arrangeBackward
        // differ in the same way.
        c.hbar(0, 5, 9.5, Pal::ink);
        c.arrow(2.5, 16, 2.5, 11, Pal::green, 1.6, 3.2);
    });
    pair("arrangeForward", [](C &c) {
        twoSquares(c, true);
        c.arrow(3.5, 16, 3.5, 11, Pal::green, 1.6, 3.2);
    });
    pair("arrangeToBack", [](C &c) {
        threeSquares(c, false);
        c.hbar(11, 16, 5.5, Pal::ink);
        c.arrow(13.5, 0, 13.5, 5, Pal::red, 1.6, 3.2);
    });
    pair("arrangeBackward", [](C &c) {
        twoSquares(c, false);
        c.arrow(12.5, 0, 12.5, 5, Pal::red, 1.6, 3.2);
    });
    pair("arrangeReverse", [](C &c) {
        c.frame(1, 5, 6, 6, Pal::ink, Pal::blue);
        c.frame(9, 5, 6, 6, Pal::grey, Pal::lightGrey);
        c.arrow(3.5, 3, 13.5, 3, Pal::ink, 1.2, 3);
        c.arrow(12.5, 13, 2.5, 13, Pal::ink, 1.2, 3);
    });

    // ---- styles and characters
    pair("charMap", [](C &c) {
        c.frame(0, 0, 16, 16, Pal::grey, Pal::paper);
        c.vbar(5, 0, 16, Pal::lightGrey);
        c.vbar(10, 0, 16, Pal::lightGrey);
        c.hbar(0, 16, 5, Pal::lightGrey);
        c.hbar(0, 16, 10, Pal::lightGrey);
        // The code point is the Greek capital omega. It is drawn last, over the table of lines.
        c.text(QRectF(0, 0, 16, 16), QString(QChar(0x03A9)), 13, Pal::ink, true);
    });
    pair("colorStyle", [](C &c) {
        // The colours are partly transparent, alpha 220 and 200, so the circles mix where they
        // overlap. Opaque ones would hide each other.
        c.ellipse(8, 5.5, 4.3, 4.3, QColor(0xd6, 0x3a, 0x2f, 220), Pal::ink, 0.8);
        c.ellipse(5, 10.5, 4.3, 4.3, QColor(0x2e, 0x9d, 0x3a, 200), Pal::ink, 0.8);
        c.ellipse(11, 10.5, 4.3, 4.3, QColor(0x2f, 0x6f, 0xd0, 200), Pal::ink, 0.8);
    });
    pair("lineStyle", [](C &c) {
        c.hbar(1, 15, 2, Pal::ink, 1);
        c.dashH(1, 15, 6, Pal::ink, 2.5);
        c.hbar(1, 15, 9, Pal::ink, 2);
        c.hbar(1, 15, 12.5, Pal::ink, 3);
    });
    pair("fillStyle", [](C &c) {
        c.frame(1, 1, 14, 14, Pal::ink, Pal::lightBlue);
        c.p.save();
        // The clip keeps the hatching inside the border. It takes painter coordinates, hence R(),
        // which converts from grid units; the restore removes it again.
        c.p.setClipRect(c.R(2, 2, 12, 12));
        // Each line goes 14 to the left and 14 down. The last one starts at x = 27, far outside
        // the square, and still passes through its lower right corner; a smaller limit would leave
        // that corner empty.
        for (double x = 3; x < 30; x += 4)
            c.line(x, 1, x - 14, 15, Pal::blue, 1.2);
        c.p.restore();
    });
    pair("fontStyle", [](C &c) {
        c.text(QRectF(0, -2, 12, 16), "A", 13, Pal::ink, true, false, false, "DejaVu Serif");
        c.text(QRectF(7, 3, 9, 13), "a", 10, Pal::blue, false, true, false, "DejaVu Serif");
    });

    // ---- node path and curves
    pair("convertToPath", [](C &c) {
        c.shapeEllipse(2, 2, 12, 12, Pal::lightBlue);
        c.node(8, 2.5);
        c.node(13.5, 8);
        c.node(8, 13.5);
        c.node(2.5, 8, true);
    });
    // Draws a selected node n with its two handles ending at a and b. The node comes last and
    // covers the point where the arms meet.
    auto handles = [](C &c, QPointF n, QPointF a, QPointF b) {
        c.line(a.x(), a.y(), n.x(), n.y(), Pal::blue, 1);
        c.line(n.x(), n.y(), b.x(), b.y(), Pal::blue, 1);
        c.ellipse(a.x(), a.y(), 1.4, 1.4, Pal::blue);
        c.ellipse(b.x(), b.y(), 1.4, 1.4, Pal::blue);
        c.node(n.x(), n.y(), true, 3);
    };
    pair("curveCusp", [handles](C &c) {
        QPainterPath p;
        p.moveTo(1, 14);
        p.quadTo(4, 8, 8, 7.5);
        p.quadTo(12, 8, 15, 14);
        c.path(p, Pal::ink, 1.2);
        handles(c, QPointF(8, 7.5), QPointF(3, 2.5), QPointF(13, 2.5));
    });
    // Smooth: the handles lie on one line but differ in length; symmetric: equal handles on
    // a round arch (the cusp's handles form a V).
    pair("curveSmooth", [handles](C &c) {
        // a and b are used twice, as control points of the curve and as ends of the handles, so
        // the picture stays true when they change. Seen from n they are (-2.6, 1.9) and (6.4,
        // -4.8): nearly opposite directions, lengths of about 3.2 and 8.
        const QPointF n(6, 10), a(3.4, 11.9), b(12.4, 5.2);
        QPainterPath p;
        p.moveTo(1.5, 14.5);
        p.cubicTo(1.5, 13, a.x(), a.y(), n.x(), n.y());
        p.cubicTo(b.x(), b.y(), 14.5, 5, 14.5, 1.5);
        c.path(p, Pal::ink, 1.2);
        handles(c, n, a, b);
    });
    pair("curveSymetric", [handles](C &c) {
        QPainterPath p;
        p.moveTo(1.5, 15);
        // The two halves mirror each other about x = 8, and both control points next to the node
        // are level with it. The handles are drawn a little longer than that, 5.5 to each side.
        p.cubicTo(1.5, 8.5, 4, 5.5, 8, 5.5);
        p.cubicTo(12, 5.5, 14.5, 8.5, 14.5, 15);
        c.path(p, Pal::ink, 1.2);
        handles(c, QPointF(8, 5.5), QPointF(2.5, 5.5), QPointF(13.5, 5.5));
    });
    pair("curveToLine", [](C &c) {
        QPainterPath p;
        p.moveTo(1.5, 7);
        // The control point lies above the grid, but the curve rises just half way towards it: (7
        // - 6 + 7) / 4 = 2. Grey is the state before, ink the state after the conversion;
        // lineToCurve uses the same colours.
        p.quadTo(8, -3, 14.5, 7);
        c.path(p, Pal::grey, 1.2);
        c.arrow(8, 5.5, 8, 10.5, Pal::green, 1.4, 3);
        c.hbar(2, 14, 13, Pal::ink, 1.2);
        c.node(2, 13.5);
        c.node(14, 13.5);
    });
    pair("lineToCurve", [](C &c) {
        c.hbar(2, 14, 2, Pal::grey, 1);
        c.arrow(8, 3, 8, 8, Pal::green, 1.4, 3);
        QPainterPath p;
        p.moveTo(2, 14);
        p.quadTo(8, 4, 14, 14);
        c.path(p, Pal::ink, 1.2);
        c.node(2, 13.5);
        c.node(14, 13.5);
    });
    // The sample curve with its end nodes. With `sel` a selected node is added near the curve's
    // middle, which lies at about (6.5, 4.1).
    auto nodePath = [](C &c, bool sel) {
        c.path(basePath(), Pal::ink, 1.2);
        c.node(1.5, 12.5);
        c.node(14.5, 5.5);
        if (sel)
            c.node(6.5, 4.5, true);
    };
    pair("nodeAdd", [nodePath](C &c) {
        nodePath(c, true);
        c.badgePlus(11.5, 12);
    });
    pair("nodeDelete", [nodePath](C &c) {
        nodePath(c, true);
        c.badgeMinus(11.5, 12);
    });
    pair("nodeBreak", [](C &c) {
        // Two separate curves, whose near ends (6.5, 5.5) and (9.5, 8.5) are apart in both
        // directions. Each gets a selected node, so the one node is seen to have become two.
        QPainterPath a;
        a.moveTo(1.5, 13.5);
        a.quadTo(2.5, 6, 6.5, 5.5);
        QPainterPath b;
        b.moveTo(9.5, 8.5);
        b.quadTo(13.5, 8, 14.5, 1.5);
        c.path(a, Pal::ink, 1.2);
        c.path(b, Pal::ink, 1.2);
        c.node(1.5, 13.5);
        c.node(14.5, 1.5);
        c.node(6.5, 5.5, true);
        c.node(9.5, 8.5, true);
    });
    // Two fixed legs and the segment between the selected nodes, which is the subject of the icon:
    // dashed where it is removed, solid where it is added. The badge or colour comes from the
    // caller.
    auto segLine = [](C &c, const QColor &mid, bool dashed) {
        c.line(1.5, 13.5, 5.5, 4.5, Pal::ink, 1.2);
        c.line(10.5, 4.5, 14.5, 13.5, Pal::ink, 1.2);
        if (dashed)
            c.dashH(6, 10, 4, mid, 1);
        else
            c.hbar(6, 10, 4, mid, 1.3);
        c.node(1.5, 13.5);
        c.node(14.5, 13.5);
        c.node(5.5, 4.5, true);
        c.node(10.5, 4.5, true);
    };
    pair("nodeBreakLine", [segLine](C &c) {
        segLine(c, Pal::red, true);
        c.badgeCross(8, 11, 6.5);
    });
    pair("nodeJoin", [](C &c) {
        QPainterPath a;
        a.moveTo(1.5, 13.5);
        a.quadTo(2.5, 6, 8, 5.5);
        a.quadTo(13.5, 6, 14.5, 13.5);
        c.path(a, Pal::ink, 1.2);
        c.node(1.5, 13.5);
        c.node(14.5, 13.5);
        c.node(8, 5.5, true, 4);
        c.arrow(3, 1.5, 5.5, 3.5, Pal::green, 1, 2.2);
        c.arrow(13, 1.5, 10.5, 3.5, Pal::green, 1, 2.2);
    });
    pair("nodeJoinLine", [segLine](C &c) { segLine(c, Pal::green, false); });
    // Combining pushes a triangle and a square together into one item (one colour); taking them
    // apart pushes them to the sides as two items.
    auto twoPolygons = [](C &c, bool apart) {
        // Apart, the triangle moves one unit left, while the square starts at 9 instead of 8 and
        // is one unit narrower. Its right edge therefore stays at 15 and does not leave the grid.
        const double dx = apart ? 1 : 0;
        c.poly(QPolygonF({ QPointF(2 - dx, 14.5), QPointF(5.2 - dx, 6.5), QPointF(8.5 - dx, 14.5) }), Pal::blue, Pal::ink, 1);
        c.frame(8 + dx, 7, 7 - dx, 8, Pal::ink, apart ? Pal::lightBlue : Pal::blue);
    };
    pair("nodeMerge", [twoPolygons](C &c) {
        twoPolygons(c, false);
        c.arrow(0.5, 2.5, 7, 2.5, Pal::green, 1.6, 3.4);
        c.arrow(15.5, 2.5, 9, 2.5, Pal::green, 1.6, 3.4);
    });
    pair("nodeResolve", [twoPolygons](C &c) {
        twoPolygons(c, true);
        c.arrow(6.5, 2.5, 0.5, 2.5, Pal::ink, 1.6, 3.4);
        c.arrow(9.5, 2.5, 15.5, 2.5, Pal::ink, 1.6, 3.4);
    });

    // ---- edit
    pair("editClearSelect", [](C &c) {
        c.dashRect(1, 1, 12, 12, Pal::ink);
        c.shapeRect(4, 4, 6, 6);
        c.badgeCross(12, 12, 7);
    });
    pair("editCopy", [](C &c) {
        c.page(1, 1, 9, 11);
        // The second page covers a large part of the first, so the text lines are drawn on the
        // front one.
        c.page(6, 4, 9, 11);
        c.pageLines(8, 8, 5, 6);
    });
    pair("editCut", [](C &c) {
        c.line(5.5, 10, 11.5, 0.5, Pal::grey.darker(130), 1.6);
        c.line(10.5, 10, 4.5, 0.5, Pal::grey.darker(130), 1.6);
        c.ellipse(8, 7.6, 0.8, 0.8, Pal::ink);
        c.ellipse(4.2, 12.4, 2.3, 2.3, Qt::transparent, Pal::red, 1.5);
        c.ellipse(11.8, 12.4, 2.3, 2.3, Qt::transparent, Pal::red, 1.5);
    });
    pair("editDelete", [](C &c) {
        c.line(3, 3, 13, 13, Pal::red, 3, Qt::RoundCap);
        c.line(3, 13, 13, 3, Pal::red, 3, Qt::RoundCap);
    });
    pair("editDuplicate", [](C &c) {
        c.frame(1, 1, 9, 9, Pal::grey, Pal::lightGrey);
        c.frame(5, 5, 9, 9, Pal::ink, Pal::lightBlue);
        c.badgePlus(11.5, 11.5);
    });
    pair("editFind", [](C &c) { c.magnifier(6.5, 6.5, 4.6); });
    pair("editPaste", [](C &c) {
        c.frame(2, 2, 12, 13, Pal::folderDark, Pal::folder);
        c.frame(5, 1, 6, 3, Pal::ink, Pal::lightGrey);
        c.frame(4, 5, 8, 8, Pal::grey, Pal::paper);
        c.pageLines(5, 7, 6, 5);
    });
    // Undo and redo are mirror images about x = 8: the centre 8.5 becomes 7.5, the start angle 0
    // becomes 180, and the span changes its sign. Change them together.
    pair("editUndo", [](C &c) { c.arcArrow(8.5, 10, 5.5, 0, 150, Pal::blue, 2, 4.6); });
    pair("editRedo", [](C &c) { c.arcArrow(7.5, 10, 5.5, 180, -150, Pal::blue, 2, 4.6); });
    pair("editSelectAll", [](C &c) {
        c.dashRect(0, 0, 16, 16, Pal::ink);
        c.shapeRect(2, 2, 7, 7, Pal::blue);
        c.shapeEllipse(7, 7, 7, 7, Pal::blue);
    });
    // A drawing without any call: the image is registered under its name but nothing is painted on
    // it.
    pair("empty", [](C &) {});

    // ---- file
    pair("fileApply", [](C &c) {
        c.page(2, 1, 11, 14);
        c.pageLines(4, 5, 6, 5);
        c.badgeCheck(10.5, 11, 7);
    });
    // Encrypted text shows as scrambled dark blocks, plain text as lines; the open lock's
    // shackle stands clear of its body.
    pair("fileDecrypt", [](C &c) {
        c.page(1, 1, 10, 13);
        c.pageLines(3, 5, 5, 6);
        c.lock(8, 3.5, 7, 11.5, true);
    });
    pair("fileEncrypt", [](C &c) {
        c.page(1, 1, 10, 13);
        // Nine blocks in a checker pattern. Rows 0 and 2 have them at x = 3, 5 and 7, row 1 is
        // shifted by one to 4, 6 and 8; the rows lie at y = 5, 7 and 9.
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 3; ++i)
                c.fill(3 + 2 * i + (row % 2), 5 + 2 * row, 1, 1, Pal::ink);
        c.lock(8, 3.5, 7, 11.5, false);
    });
    pair("fileExport", [](C &c) {
        c.page(1, 1, 10, 14);
        c.pageLines(3, 5, 5, 3);
        c.arrow(6, 11, 15.8, 11, Pal::green, 2, 4.4);
    });
    pair("fileMirvoscan", [](C &c) { flask(c, 0, 0, 16); });
    pair("fileNew", [](C &c) {
        c.page(2, 2, 11, 13);
        c.pageLines(4, 7, 6, 6);
        star(c, 11.4, 5, 3.6);
    });
    pair("fileOpen", [](C &c) { c.folder(0.5, 2, 14, 12, true); });
    pair("filePrint", [](C &c) { printer(c); });
    pair("fileSave", [](C &c) { c.floppy(1, 1, 14); });
    pair("fileSaveAs", [](C &c) {
        // The disk is 12 units wide here instead of the 14 of fileSave, which leaves the lower
        // right corner to the pencil.
        c.floppy(0, 0, 12);
        c.pencil(7.5, 15, 14.3, 7.2, 2.6);
    });
    pair("fullscreen", [](C &c) {
        c.frame(4, 4, 8, 8, Pal::grey, Pal::paperShade);
        c.arrow(5.5, 5.5, 1, 1, Pal::blue, 1.5, 3.6);
        c.arrow(10.5, 5.5, 15, 1, Pal::blue, 1.5, 3.6);
        c.arrow(5.5, 10.5, 1, 15, Pal::blue, 1.5, 3.6);
        c.arrow(10.5, 10.5, 15, 15, Pal::blue, 1.5, 3.6);
    });

    // ---- geometry tool bar
    pair("geometryAngle", [](C &c) {
        c.hbar(1, 15, 13, Pal::ink, 1.2);
        c.line(1.5, 13.5, 11, 2, Pal::ink, 1.2);
        QPainterPath a;
        // Without arcMoveTo() the path would start at (0, 0) and arcTo() would draw a line from
        // there. The circle has radius 7 around the vertex (1.5, 13.5); the slanted line rises at
        // atan(11.5 / 9.5), about 50 degrees, which is the span used.
        a.arcMoveTo(QRectF(1.5 - 7, 13.5 - 7, 14, 14), 0);
        a.arcTo(QRectF(1.5 - 7, 13.5 - 7, 14, 14), 0, 50);
        c.path(a, Pal::blue, 1.5);
    });
    pair("geometryNode", [](C &c) {
        c.path(basePath(), Pal::ink, 1.2);
        // The dashed lines lead from the node down and to the left edge, like the projections of
        // its coordinates. They stop short of the node, which is drawn last.
        c.dashV(6.5, 6, 16, Pal::grey, 1);
        c.dashH(0, 5, 4.5, Pal::grey, 1);
        c.node(6.5, 4.5, true, 4);
    });
    pair("geometryOrigin", [](C &c) {
        c.line(8, 0.5, 8, 15.5, Pal::ink, 1);
        c.line(0.5, 8, 15.5, 8, Pal::ink, 1);
        c.ellipse(8, 8, 4.5, 4.5, Qt::transparent, Pal::blue, 1.5);
        c.ellipse(8, 8, 1.3, 1.3, Pal::blue);
    });
    pair("geometryPosSize", [](C &c) {
        c.frame(5, 5, 10, 8, Pal::ink, Pal::lightBlue);
        c.arrow(8, 2, 5, 2, Pal::blue, 1, 2.4);
        c.arrow(12, 2, 15, 2, Pal::blue, 1, 2.4);
        c.arrow(2, 7.5, 2, 5, Pal::blue, 1, 2.4);
        c.arrow(2, 10.5, 2, 13, Pal::blue, 1, 2.4);
    });
    pair("geometryRectangle", [](C &c) {
        QPainterPath r;
        r.addRoundedRect(QRectF(1.5, 3.5, 13, 9), 4, 4);
        c.path(r, Pal::ink, 1, Pal::lightBlue);
        QPainterPath corner;
        corner.moveTo(1.5, 7.5);
        // Retraces the rectangle's upper left rounding in red. The box of 8 x 8 has the same
        // radius 4 as the rounded corners and the same origin, so both must change together. The
        // negative sweep goes from the left edge up to the top edge.
        corner.arcTo(QRectF(1.5, 3.5, 8, 8), 180, -90);
        c.path(corner, Pal::red, 1.6);
    });
    pair("geometryTransform", [](C &c) {
        c.poly(QPolygonF({ QPointF(5, 2.5), QPointF(14.5, 2.5), QPointF(11, 13.5), QPointF(1.5, 13.5) }), Pal::lightBlue, Pal::ink, 1);
        c.node(5, 2.5);
        c.node(14.5, 2.5);
        c.node(11, 13.5, true);
        c.node(1.5, 13.5);
    });

    // ---- grid
    pair("gridFullDensity", [](C &c) {
        c.frame(0, 0, 16, 16, Pal::lightGrey, Pal::paper);
        // The three density icons differ in the step of the dots alone: 2, 4 and 6 units on the
        // same area.
        c.dotGrid(2, 2, 12, 12, 2, Pal::ink);
    });
    pair("gridHalfDensity", [](C &c) {
        c.frame(0, 0, 16, 16, Pal::lightGrey, Pal::paper);
        c.dotGrid(2, 2, 12, 12, 4, Pal::ink);
    });
    pair("gridQuarterDensity", [](C &c) {
        c.frame(0, 0, 16, 16, Pal::lightGrey, Pal::paper);
        c.dotGrid(2, 2, 12, 12, 6, Pal::ink);
    });
    pair("viewGrid", [](C &c) {
        c.frame(0, 0, 16, 16, Pal::grey, Pal::paper);
        // The lines run from 1 to 15 and so leave the outer border untouched.
        for (double v : { 3.0, 6.0, 9.0, 12.0 }) {
            c.vbar(v, 1, 15, Pal::lightGrey);
            c.hbar(1, 15, v, Pal::lightGrey);
        }
    });

    // ---- groups
    auto groupShapes = [](C &c) {
        c.shapeRect(3, 3, 6, 6, Pal::blue);
        c.shapeEllipse(7, 7, 6, 6, Pal::lightBlue);
    };
    auto groupFrame = [](C &c) {
        // The frame has the default transparent inside; it can be drawn after the members without
        // hiding them.
        c.frame(1, 1, 14, 14, Pal::ink);
        // The two loops give the four corners. Each handle is 3 x 3 around its point, so the
        // handles cover 0 to 3 and 13 to 16 and reach the edges of the grid.
        for (double x : { 1.5, 14.5 })
            for (double y : { 1.5, 14.5 })
                c.fill(x - 1.5, y - 1.5, 3, 3, Pal::ink);
    };
    pair("groupCreate", [groupShapes, groupFrame](C &c) {
        groupShapes(c);
        groupFrame(c);
    });
    pair("groupDestroy", [](C &c) {
        c.dashRect(0, 0, 16, 16, Pal::grey);
        c.shapeRect(1.5, 1.5, 6, 6, Pal::blue);
        c.shapeEllipse(8.5, 8.5, 6, 6, Pal::lightBlue);
        c.arrow(6, 10, 2.5, 13.5, Pal::red, 1.2, 2.6);
        c.arrow(10, 6, 13.5, 2.5, Pal::red, 1.2, 2.6);
    });
    // Opening lifts the group's lid so that the members can be reached; closing puts it back
    // and leaves the group.
    auto groupBox = [](C &c) {
        c.shapeRect(3, 9, 4, 4, Pal::blue);
        c.shapeEllipse(8, 8.5, 5, 5, Pal::lightBlue);
        c.vbar(1, 6, 15, Pal::ink);
        c.vbar(14, 6, 15, Pal::ink);
        c.hbar(1, 15, 14, Pal::ink);
        c.fill(0, 13, 3, 3, Pal::ink);
        c.fill(13, 13, 3, 3, Pal::ink);
    };
    pair("groupOpen", [groupBox](C &c) {
        groupBox(c);
        // The lid is hinged at the left side, near (1.5, 6.5), and rises to the right. The upper
        // right handle is left out here; groupClose draws a level lid with both upper handles.
        c.line(1.5, 6.5, 12.5, 1, Pal::ink, 1.2, Qt::RoundCap);
        c.fill(0, 5, 3, 3, Pal::ink);
        c.arrow(13, 0.5, 11, 8, Pal::green, 1.4, 3);
    });
    pair("groupClose", [groupBox](C &c) {
        groupBox(c);
        c.hbar(1, 15, 6, Pal::ink);
        c.fill(0, 5, 3, 3, Pal::ink);
        c.fill(13, 5, 3, 3, Pal::ink);
        c.arrow(8, 4.5, 8, 0, Pal::red, 1.4, 3);
    });

    // ---- guide lines
    auto guides = [](C &c) {
        c.guideH(0, 16, 4);
        c.guideV(5, 0, 16);
    };
    pair("guideLine", [](C &c) {
        c.guideH(0, 16, 5);
        c.guideV(10, 0, 16);
        c.shapeRect(2, 8, 5, 5, Pal::lightBlue);
    });
    pair("guideLineAdd", [guides](C &c) {
        guides(c);
        c.badgePlus(11.5, 11.5, 8);
    });
    pair("guideLineDelete", [guides](C &c) {
        guides(c);
        c.badgeCross(11.5, 11.5, 8);
    });
    pair("guideLineProperties", [guides](C &c) {
        guides(c);
        c.badgeGear(11.5, 11.5);
    });
    pair("guideLinesDeleteAll", [](C &c) {
        c.guideH(0, 16, 2);
        c.guideH(0, 16, 6);
        c.guideV(2, 0, 16);
        c.guideV(6, 0, 16);
        c.badgeCross(11.5, 11.5, 8);
    });

    // ---- tools
    pair("pipette", [](C &c) {
        // Two lines on one path make the glass tube: the blue core of 1.6 leaves 0.8 of the ink
        // line visible on each side.
        c.line(2.5, 13.5, 10, 6, Pal::ink, 3.2, Qt::RoundCap);
        c.line(2.5, 13.5, 10, 6, Pal::lightBlue, 1.6, Qt::RoundCap);
        c.line(8, 4, 12, 8, Pal::ink, 1.6, Qt::RoundCap);
        c.ellipse(12.3, 3.7, 2.6, 2.6, Pal::ink);
        c.ellipse(1.8, 14.4, 1.2, 1.2, Pal::blue);
    });
    pair("reflectHoriz", [](C &c) {
        c.dashV(8, 0, 16, Pal::ink, 1.5);
        c.poly(QPolygonF({ QPointF(7, 3), QPointF(7, 13), QPointF(1, 13) }), Pal::blue, Pal::ink, 1);
        // The mirrored half is an outline without filling, in contrast to the solid original.
        // reflectVert has the same points with x and y exchanged, so an edit here belongs there
        // too.
        c.poly(QPolygonF({ QPointF(9.5, 3), QPointF(9.5, 13), QPointF(15, 13) }), Qt::transparent, Pal::grey, 1);
    });
    pair("reflectVert", [](C &c) {
        c.dashH(0, 16, 8, Pal::ink, 1.5);
        c.poly(QPolygonF({ QPointF(3, 7), QPointF(13, 7), QPointF(13, 1) }), Pal::blue, Pal::ink, 1);
        c.poly(QPolygonF({ QPointF(3, 9.5), QPointF(13, 9.5), QPointF(13, 15) }), Qt::transparent, Pal::grey, 1);
    });
    pair("resetTransform", [](C &c) {
        c.frame(4, 4, 8, 8, Pal::ink, Pal::lightBlue);
        c.arcArrow(8, 8, 6, 100, 280, Pal::green, 1.4, 3);
    });
    // One drawing serves the pair and the four larger sizes. The background reaches from 0.5 to
    // 15.5 with a line of width 1, so it fills the grid exactly to its edges.
    auto appIcon = [](C &c) {
        QPainterPath bg;
        bg.addRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        c.path(bg, Pal::blue.darker(130), 1, Pal::blue);
        c.fill(0.5, 7.25, 2.5, 1.5, Pal::paper);
        c.fill(13, 7.25, 2.5, 1.5, Pal::paper);
        valve(c, 3, 3.8, 10, Pal::paper);
        c.vbar(7.4, 2, 8, Pal::paper, 1.2);
        c.fill(5.5, 1.5, 5, 1.4, Pal::paper);
    };
    pair("VE-LIN", appIcon);
    // The size goes into the name as well, "VE-LIN20" to "VE-LIN64"; adding a number to the list
    // is enough for a further image.
    for (int s : { 20, 32, 48, 64 })
        single(QStringLiteral("VE-LIN%1").arg(s), s, appIcon);
    pair("rotate90Left", [](C &c) {
        c.frame(1, 9, 6, 6, Pal::ink, Pal::lightBlue);
        // rotate90Right mirrors this about x = 8: the box moves from 1 to 9, the centre from 6.5
        // to 9.5, and the arc starts at 180 and runs backwards.
        c.arcArrow(6.5, 13.5, 8, 0, 100, Pal::blue, 1.7, 4);
    });
    pair("rotate90Right", [](C &c) {
        c.frame(9, 9, 6, 6, Pal::ink, Pal::lightBlue);
        c.arcArrow(9.5, 13.5, 8, 180, -100, Pal::blue, 1.7, 4);
    });
    pair("rotateLeft", [](C &c) {
        // The rectangle is given around (0, 0), so it is turned about its own centre and then
        // moved to (8, 10). A negative angle turns it counter-clockwise on the screen.
        QTransform t;
        t.translate(8, 10);
        t.rotate(-20);
        c.poly(t.map(QPolygonF(QRectF(-4, -3, 8, 6))), Pal::lightBlue, Pal::ink, 1);
        c.arcArrow(8, 10, 6.5, 0, 130, Pal::blue, 1.5, 3.4);
    });
    pair("rotateRight", [](C &c) {
        QTransform t;
        t.translate(8, 10);
        t.rotate(20);
        c.poly(t.map(QPolygonF(QRectF(-4, -3, 8, 6))), Pal::lightBlue, Pal::ink, 1);
        c.arcArrow(8, 10, 6.5, 180, -130, Pal::blue, 1.5, 3.4);
    });
    pair("sizeDouble", [](C &c) {
        c.dashRect(0, 0, 16, 16, Pal::grey);
        c.frame(1, 9, 6, 6, Pal::ink, Pal::lightBlue);
        c.arrow(6, 10, 13.5, 2.5, Pal::green, 1.5, 3.6);
    });
    pair("sizeHalf", [](C &c) {
        c.dashRect(0, 0, 16, 16, Pal::grey);
        c.frame(1, 9, 6, 6, Pal::ink, Pal::lightBlue);
        c.arrow(14, 2, 7.5, 8.5, Pal::red, 1.5, 3.6);
    });
    // By a factor: arrows on all four sides (halving and doubling have one diagonal arrow).
    auto fourArrows = [](C &c, bool out, const QColor &col) {
        // e and s are distances from the edge of the picture: the outer ends lie 0.5 and the inner
        // ones 4.5 inside it.
        const double e = 0.5, s = 4.5;
        for (int i = 0; i < 4; ++i) {
            // i runs through left, right, up and down. For i = 1 the ends are (15.5, 8) and (11.5,
            // 8), which stays half a unit clear of the box from 5 to 11. `out` just decides which
            // end is the start.
            const double dx = i == 0 ? -1 : i == 1 ? 1 : 0, dy = i == 2 ? -1 : i == 3 ? 1 : 0;
            const QPointF edge(8 + dx * (8 - e), 8 + dy * (8 - e)), inner(8 + dx * (8 - s), 8 + dy * (8 - s));
            const QPointF from = out ? inner : edge, to = out ? edge : inner;
            c.arrow(from.x(), from.y(), to.x(), to.y(), col, 2, 3.4);
        }
    };
    pair("sizeUp", [fourArrows](C &c) {
        c.frame(5, 5, 6, 6, Pal::ink, Pal::lightBlue);
        fourArrows(c, true, Pal::green);
    });
    pair("sizeDown", [fourArrows](C &c) {
        c.frame(5, 5, 6, 6, Pal::ink, Pal::lightBlue);
        fourArrows(c, false, Pal::red);
    });

    // ---- snapping
    pair("snapTo", [](C &c) {
        QPainterPath m;
        m.moveTo(4, 2);
        m.lineTo(4, 8.5);
        // The positive sweep of 180 degrees leads from the left leg through the bottom to the
        // right leg, ending at (12, 8.5), from where the next line goes up.
        m.arcTo(QRectF(4, 4.5, 8, 8), 180, 180);
        m.lineTo(12, 2);
        c.path(m, Pal::red, 3.4);
        // The grey poles are 4 wide, a little more than the red stroke of 3.4, and cover its upper
        // ends. Their frames follow with a transparent inside.
        c.fill(2, 1, 4, 3, Pal::lightGrey);
        c.fill(10, 1, 4, 3, Pal::lightGrey);
        c.frame(2, 1, 4, 3, Pal::grey);
        c.frame(10, 1, 4, 3, Pal::grey);
    });
    pair("snapToBoundingNode", [](C &c) {
        c.shapeEllipse(4, 3, 11, 9, Pal::lightBlue);
        c.dashRect(4, 3, 11, 9, Pal::grey);
        c.node(4.5, 3.5);
        c.node(14.5, 11.5);
        c.node(14.5, 3.5);
        // The ring takes the place of the fourth corner node; the other three corners have plain
        // ones.
        snapRing(c, 4.5, 11.5);
    });
    pair("snapToBoundingRect", [](C &c) {
        c.shapeEllipse(4, 4, 11, 9, Pal::lightBlue);
        c.frame(4, 4, 11, 9, Pal::grey);
        snapRing(c, 4.5, 8.5);
    });
    pair("snapToCenter", [](C &c) {
        c.shapeEllipse(1, 1, 14, 14, Pal::lightBlue);
        c.line(5, 8, 11, 8, Pal::ink, 1);
        c.line(8, 5, 8, 11, Pal::ink, 1);
        snapRing(c, 8, 8);
    });
    pair("snapToGrid", [](C &c) {
        c.dotGrid(1, 1, 14, 14, 4.5, Pal::ink);
        // The dots start at 1 with a step of 4.5, so (10, 10) is the position 1 + 2 * 4.5 in both
        // directions. A new step needs a new place for the ring.
        snapRing(c, 10, 10);
    });
    pair("snapToGuide", [](C &c) {
        c.guideH(0, 16, 5);
        c.guideV(5, 0, 16);
        snapRing(c, 11.5, 5.5);
    });
    pair("snapToIntersection", [](C &c) {
        c.line(1, 14, 15, 3, Pal::ink, 1.2);
        c.line(2, 2, 14, 15, Pal::ink, 1.2);
        // The two lines meet at about (8, 8.5). The ring is placed by hand close to that point and
        // does not follow if the lines are moved.
        snapRing(c, 8.3, 8.4);
    });
    pair("snapToNode", [](C &c) {
        QPainterPath p;
        p.moveTo(1.5, 13.5);
        p.cubicTo(3, 5, 7, 3.5, 11.5, 5.5);
        c.path(p, Pal::ink, 1.2);
        c.node(1.5, 13.5);
        c.node(11.5, 5.5);
        snapRing(c, 11.5, 5.5);
    });
    pair("snapToPath", [](C &c) {
        c.path(basePath(), Pal::ink, 1.2);
        c.node(1.5, 12.5);
        c.node(14.5, 5.5);
        snapRing(c, 6, 4.5);
    });

    // ---- text
    pair("textBold", [](C &c) { letter(c, "F", true, false); });
    pair("textBold_en", [](C &c) { letter(c, "B", true, false); });
    pair("textItalic", [](C &c) { letter(c, "K", false, true, "DejaVu Serif"); });
    pair("textItalic_en", [](C &c) { letter(c, "I", false, true, "DejaVu Serif"); });
    pair("textUnderline", [](C &c) {
        c.text(QRectF(0, -2, 16, 16), "U", 12, Pal::ink);
        // The underline is a bar of its own rather than the underline option of text(), so its
        // place does not depend on the font's metrics.
        c.hbar(3, 13, 14, Pal::ink, 1.2);
    });
    // textRight has the same row lengths mirrored about x = 8: 1 to 10 becomes 6 to 15. In
    // textJustify the last row alone is short, as in a justified paragraph.
    pair("textLeft", [](C &c) { lines(c, { { 1, 15 }, { 1, 10 }, { 1, 14 }, { 1, 8 }, { 1, 12 } }, 2, 3); });
    pair("textRight", [](C &c) { lines(c, { { 1, 15 }, { 6, 15 }, { 2, 15 }, { 8, 15 }, { 4, 15 } }, 2, 3); });
    pair("textHCenter", [](C &c) { lines(c, { { 1, 15 }, { 4, 12 }, { 2, 14 }, { 5, 11 }, { 3, 13 } }, 2, 3); });
    pair("textJustify", [](C &c) { lines(c, { { 1, 15 }, { 1, 15 }, { 1, 15 }, { 1, 15 }, { 1, 9 } }, 2, 3); });
    // The frame stands for the text field. The three icons put the same two rows at y0 = 3, 6 and
    // 9, so the block moves by one row from icon to icon.
    auto box = [](C &c) { c.frame(0, 0, 16, 16, Pal::grey); };
    pair("textTop", [box](C &c) {
        box(c);
        lines(c, { { 3, 13 }, { 3, 11 } }, 3, 3);
    });
    pair("textVCenter", [box](C &c) {
        box(c);
        lines(c, { { 3, 13 }, { 3, 11 } }, 6, 3);
    });
    pair("textBottom", [box](C &c) {
        box(c);
        lines(c, { { 3, 13 }, { 3, 11 } }, 9, 3);
    });
    pair("textCondensed", [](C &c) {
        // The last argument narrows the font to 62 percent. The family and the alignment before it
        // repeat the defaults, because C++ cannot skip them.
        c.text(QRectF(0, -2, 16, 14), "ab", 11, Pal::ink, true, false, false, "DejaVu Sans", Qt::AlignCenter, 62);
        c.arrow(0.5, 13.5, 5.5, 13.5, Pal::blue, 1.2, 2.6);
        c.arrow(15.5, 13.5, 10.5, 13.5, Pal::blue, 1.2, 2.6);
    });
    pair("textFixedSize", [](C &c) {
        c.text(QRectF(0, -2, 16, 14), "A", 11, Pal::ink, true);
        c.vbar(1, 11, 16, Pal::blue);
        c.vbar(14, 11, 16, Pal::blue);
        c.hbar(1, 15, 13, Pal::blue);
    });
    pair("textNormalScript", [](C &c) {
        c.text(QRectF(0, -1, 16, 16), "ab", 11, Pal::ink);
    });
    pair("textSubScript", [](C &c) {
        c.text(QRectF(0, -1, 11, 15), "x", 12, Pal::ink);
        // The small figure sits in the lower part of the grid, from 7 to 16. textSuperScript puts
        // it at 0 to 9 and lowers the "x" by 2 to balance the picture.
        c.text(QRectF(9, 7, 7, 9), "2", 7, Pal::blue, true);
    });
    pair("textSuperScript", [](C &c) {
        c.text(QRectF(0, 1, 11, 15), "x", 12, Pal::ink);
        c.text(QRectF(9, 0, 7, 9), "2", 7, Pal::blue, true);
    });

    // ---- drawing tools
    auto pointer = [](C &c, double x, double y, double k, const QColor &f) {
        QPolygonF a({ QPointF(0, 0), QPointF(0, 11), QPointF(2.6, 8.6), QPointF(4.4, 12.6), QPointF(6.2, 11.8), QPointF(4.5, 7.9),
                      QPointF(7.8, 7.9) });
        QTransform t;
        t.translate(x, y);
        t.scale(k, k);
        c.poly(t.map(a), f, Pal::ink, 1);
    };
    pair("toolEdit", [pointer](C &c) { pointer(c, 4.5, 1.5, 1.05, Pal::paper); });
    pair("toolNode", [pointer](C &c) {
        c.node(11.5, 3.5, true, 4);
        c.node(12.5, 12.5, false, 3);
        pointer(c, 2.5, 2.5, 0.95, Pal::ink);
    });
    pair("toolCurve", [](C &c) {
        QPainterPath p;
        p.moveTo(1.5, 14.5);
        p.cubicTo(2, 3, 12, 14, 14.5, 1.5);
        c.path(p, Pal::ink, 1.3);
        // The handles are shorter than those of the real curve, whose control points are (2, 3)
        // and (12, 14), but point in about the same direction. They are set by hand and must be
        // adjusted with the curve.
        c.line(1.5, 14.5, 2, 6, Pal::blue, 1);
        c.line(14.5, 1.5, 12.5, 10, Pal::blue, 1);
        c.ellipse(2, 6, 1.3, 1.3, Pal::blue);
        c.ellipse(12.5, 10, 1.3, 1.3, Pal::blue);
        c.node(1.5, 14.5);
        c.node(14.5, 1.5);
    });
    pair("toolEllipse", [](C &c) { c.shapeEllipse(1, 3, 14, 10); });
    pair("toolRect", [](C &c) { c.shapeRect(2, 3, 12, 10); });
    pair("toolLine", [](C &c) {
        c.line(2.5, 13.5, 13.5, 2.5, Pal::ink, 1.4);
        c.node(2.5, 13.5);
        c.node(13.5, 2.5);
    });
    pair("toolFreeLine", [](C &c) {
        QPainterPath p;
        p.moveTo(1.5, 12);
        p.cubicTo(3, 4, 5, 4, 6, 9);
        p.cubicTo(7, 14, 9, 13, 10, 7);
        p.cubicTo(11, 2, 13.5, 3, 14.5, 6);
        c.path(p, Pal::ink, 1.4);
    });
    pair("toolPixmap", [](C &c) {
        c.frame(1, 2, 14, 12, Pal::ink, QColor(0xcf, 0xe4, 0xfa));
        c.ellipse(11, 5.5, 1.8, 1.8, Pal::yellow);
        c.poly(QPolygonF({ QPointF(1.5, 13.5), QPointF(6, 6.5), QPointF(9, 10.5), QPointF(11, 8.5), QPointF(14.5, 13.5) }), Pal::green);
        // The hills reach up to the border, so the frame is drawn a second time, now with a
        // transparent inside, to bring its line back on top.
        c.frame(1, 2, 14, 12, Pal::ink);
    });
    pair("toolRotate", [](C &c) {
        // Two arcs of 150 degrees, half a turn apart, leave gaps of 30 degrees at both ends.
        c.arcArrow(8, 8, 6, 110, 150, Pal::blue, 1.5, 3.4);
        c.arcArrow(8, 8, 6, 290, 150, Pal::blue, 1.5, 3.4);
        c.ellipse(8, 8, 1.3, 1.3, Pal::ink);
    });
    pair("toolShear", [](C &c) {
        c.poly(QPolygonF({ QPointF(5.5, 4.5), QPointF(14.5, 4.5), QPointF(10.5, 11.5), QPointF(1.5, 11.5) }), Pal::lightBlue, Pal::ink, 1);
        c.arrow(5, 1.75, 13.5, 1.75, Pal::blue, 1.1, 2.6);
        c.arrow(11, 14.25, 2.5, 14.25, Pal::blue, 1.1, 2.6);
    });
    pair("toolText", [](C &c) { c.text(QRectF(0, -1, 16, 17), "A", 15, Pal::ink, false, false, false, "DejaVu Serif"); });
    // Places a 2 x 2 handle on the corners and edge middles of the rectangle: nine combinations of
    // the two loops less the centre. The exact comparison of doubles works because both sides are
    // computed by the same expressions.
    auto handles8 = [](C &c, double x, double y, double w, double h) {
        for (double hx : { x, x + w / 2, x + w })
            for (double hy : { y, y + h / 2, y + h })
                if (hx != x + w / 2 || hy != y + h / 2)
                    c.fill(hx - 1, hy - 1, 2, 2, Pal::ink);
    };
    // The tool: the pointer on an upright box of handles; the transformed rectangle: handles on
    // the tilted outline of the item itself.
    pair("toolTransform", [handles8, pointer](C &c) {
        c.shapeEllipse(3, 3, 6, 6);
        c.dashRect(1.5, 1.5, 9, 9, Pal::grey);
        handles8(c, 2, 2, 8, 8);
        pointer(c, 8.5, 6, 0.72, Pal::paper);
    });
    pair("toolTransRect", [](C &c) {
        QTransform t;
        t.translate(8, 8);
        t.rotate(-30);
        const QRectF box(-5.5, -3.2, 11, 6.4);
        c.poly(t.map(QPolygonF(box)), Pal::lightBlue, Pal::ink, 1);
        const QPointF mid = box.center();
        for (const QPointF &h : { box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(), QPointF(mid.x(), box.top()),
                                  QPointF(box.right(), mid.y()), QPointF(mid.x(), box.bottom()), QPointF(box.left(), mid.y()) }) {
            // Just the centre of each handle goes through the transformation. The squares
            // themselves stay parallel to the axes and therefore sharp, while the outline is
            // tilted by 30 degrees.
            const QPointF d = t.map(h);
            c.fill(d.x() - 1, d.y() - 1, 2, 2, Pal::ink);
        }
    });
    pair("toolZoom", [](C &c) { c.magnifier(6.5, 6.5, 4.6); });

    // ---- view
    pair("viewLibrary", [](C &c) {
        // The three upright books share their side edges at 4 and 7 and have a common foot at 15:
        // 2 + 13, 1 + 14 and 3 + 12. The shelf is drawn last and covers their feet.
        c.frame(1, 2, 3, 13, Pal::ink, Pal::blue);
        c.frame(4, 1, 3, 14, Pal::ink, Pal::green);
        c.frame(7, 3, 3, 12, Pal::ink, Pal::red);
        c.poly(QPolygonF({ QPointF(10.5, 4), QPointF(13, 3.2), QPointF(15, 14), QPointF(12.8, 14.6) }), Pal::yellow, Pal::ink, 1);
        c.hbar(0, 16, 14.5, Pal::ink);
    });
    pair("viewOutline", [](C &c) {
        c.frame(1, 1, 9, 9, Pal::ink);
        c.ellipse(10, 10, 5, 5, Qt::transparent, Pal::ink, 1);
    });
    pair("viewRuler", [](C &c) { ruler(c, 5); });
    pair("viewUnit", [](C &c) {
        ruler(c, 10);
        c.text(QRectF(0, -1, 16, 10), "mm", 8, Pal::blue, true);
    });

    // ---- zoom
    pair("zoomPlus", [](C &c) {
        c.magnifier(6.5, 6.5, 5, Pal::paper);
        // Both bars are centred on the lens at (6.5, 6.5), covering 4 to 9 in one direction and 6
        // to 7 in the other. zoomMinus repeats the horizontal one.
        c.fill(4, 6, 5, 1, Pal::ink);
        c.fill(6, 4, 1, 5, Pal::ink);
    });
    pair("zoomMinus", [](C &c) {
        c.magnifier(6.5, 6.5, 5, Pal::paper);
        c.fill(4, 6, 5, 1, Pal::ink);
    });
    pair("zoomAll", [](C &c) {
        c.shapeRect(0.5, 0.5, 6, 5, Pal::blue);
        c.shapeEllipse(7, 1, 7, 6);
        c.shapeRect(1, 8, 5, 6, Pal::lightBlue);
        smallMagnifier(c);
    });
    pair("zoomNext", [](C &c) {
        c.arrow(1, 5, 11, 5, Pal::green, 2, 4.4);
        smallMagnifier(c);
    });
    pair("zoomPrev", [](C &c) {
        c.arrow(13, 5, 2, 5, Pal::green, 2, 4.4);
        smallMagnifier(c);
    });
    pair("zoomOriginal", [](C &c) {
        // The text "1:1" is built from rectangles instead of a font. Each digit is a stem of 2 x 6
        // with a small serif on its left; the two dots stand at x = 5 between the digits.
        for (double x : { 1.0, 8.0 }) {
            c.fill(x + 1, 0, 2, 6, Pal::ink);
            c.fill(x, 1, 1, 1, Pal::ink);
        }
        c.fill(5, 1, 2, 2, Pal::ink);
        c.fill(5, 4, 2, 2, Pal::ink);
        smallMagnifier(c);
    });
    pair("zoomPage", [](C &c) {
        c.page(1, 0.5, 10, 13);
        smallMagnifier(c);
    });
    pair("zoomSel", [](C &c) {
        c.dashRect(0, 0, 11, 11, Pal::ink);
        c.shapeRect(2.5, 2.5, 5, 5, Pal::blue);
        smallMagnifier(c);
    });
    pair("zoomWidth", [](C &c) {
        c.vbar(0, 1, 9, Pal::ink);
        c.vbar(14.5, 1, 9, Pal::ink);
        c.arrow(7.5, 5, 1.5, 5, Pal::blue, 1.4, 3.2);
        c.arrow(8.5, 5, 14.5, 5, Pal::blue, 1.4, 3.2);
        smallMagnifier(c);
    });

    // ---- single icons
    single("antialiasingAlways", 16, [](C &c) { c.line(2, 13, 14, 3, Pal::ink, 2.2, Qt::RoundCap); });
    single("antialiasingNever", 16, [](C &c) {
        // A staircase of touching 2 x 2 squares from (2, 12) up to (12, 2): the line without
        // smoothing. antialiasingAuto takes the first three steps and continues with a smooth line
        // from (8, 8).
        for (int i = 0; i < 6; ++i)
            c.fill(2 + 2 * i, 12 - 2 * i, 2, 2, Pal::ink);
    });
    single("antialiasingAuto", 16, [](C &c) {
        for (int i = 0; i < 3; ++i)
            c.fill(2 + 2 * i, 12 - 2 * i, 2, 2, Pal::ink);
        c.line(8, 8, 14, 3, Pal::ink, 2.2, Qt::RoundCap);
        c.text(QRectF(9, 8, 7, 8), "A", 7, Pal::blue, true);
    });
    single("arrow_filled_left", 16, [](C &c) { c.poly(QPolygonF({ QPointF(4, 8), QPointF(11, 3), QPointF(11, 13) }), Pal::ink); });
    single("arrow_filled_right", 16, [](C &c) { c.poly(QPolygonF({ QPointF(12, 8), QPointF(5, 3), QPointF(5, 13) }), Pal::ink); });
    auto thickArrow = [](C &c, bool up, const QColor &f) {
        QPolygonF a({ QPointF(8, 1.5), QPointF(14, 8), QPointF(10.5, 8), QPointF(10.5, 14.5), QPointF(5.5, 14.5), QPointF(5.5, 8),
                      QPointF(2, 8) });
        if (!up) {
            // The matrix keeps x and maps y to 16 - y, so the tip moves from 1.5 to 14.5 and the
            // arrow stays inside the grid.
            QTransform t(1, 0, 0, -1, 0, 16);
            a = t.map(a);
        }
        c.poly(a, f, Pal::ink, 1);
    };
    auto chevron = [](C &c, bool up) {
        QPainterPath p;
        // y0 is the height of both ends and y1 that of the apex. The values for down are those for
        // up mirrored about 8.
        const double y0 = up ? 10.5 : 5.5, y1 = up ? 4.5 : 11.5;
        p.moveTo(2.5, y0);
        p.lineTo(8, y1);
        p.lineTo(13.5, y0);
        c.path(p, Pal::ink, 2.4);
    };
    single("arrowUp16", 16, [thickArrow](C &c) { thickArrow(c, true, Pal::blue); });
    single("arrowDown16", 16, [thickArrow](C &c) { thickArrow(c, false, Pal::blue); });
    single("arrowUp16_alternative", 16, [chevron](C &c) { chevron(c, true); });
    single("arrowDown16_alternative", 16, [chevron](C &c) { chevron(c, false); });
    // With a unit of 1 the coordinates are whole pixels of a 5 x 5 image: rows of 5, 3 and 1
    // pixels form the head.
    single("arrowHeadDown5", 5, 5, 1, [](C &c) {
        c.fill(0, 1, 5, 1, Pal::ink);
        c.fill(1, 2, 3, 1, Pal::ink);
        c.fill(2, 3, 1, 1, Pal::ink);
    });
    single("arrowHeadLeft8", 8, 8, 1, [](C &c) {
        // Column i starts at y = 4 - i and is 2 i + 1 high: one pixel at x = 2, growing to seven
        // at x = 5. arrowHeadRight8 counts x downwards from 5 and so gives the mirrored head.
        for (int i = 0; i < 4; ++i)
            c.fill(2 + i, 4 - i, 1, 2 * i + 1, Pal::ink);
    });
    single("arrowHeadRight8", 8, 8, 1, [](C &c) {
        for (int i = 0; i < 4; ++i)
            c.fill(5 - i, 4 - i, 1, 2 * i + 1, Pal::ink);
    });
    // A wide stroke drawn as its outline with the centre line: what the cap does to the ends,
    // or the join to the corner, is the shape of the icon.
    auto wideStroke = [](C &c, const QPainterPath &centre, double w, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
        QPainterPathStroker stroker;
        stroker.setWidth(w);
        stroker.setCapStyle(cap);
        stroker.setJoinStyle(join);
        // Beyond this limit Qt cuts a mitred corner off. The right angle of the join icons stays
        // well below it, so their miter keeps its point.
        stroker.setMiterLimit(4);
        // The stroker's outline may overlap itself at a join. simplified() merges the parts, so no
        // inner edges are drawn when the polygons get their ink line.
        for (const QPolygonF &outline : stroker.createStroke(centre).simplified().toFillPolygons())
            c.poly(outline, Pal::lightBlue, Pal::ink, 1);
        c.path(centre, Pal::ink, 1);
    };
    auto cap = [wideStroke](C &c, Qt::PenCapStyle s) {
        QPainterPath centre;
        centre.moveTo(5.5, 7.5);
        centre.lineTo(10.5, 7.5);
        // The line is 8 wide and its ends lie at 5.5 and 10.5. A flat cap stops there; a round or
        // square one adds half the width, 4, and reaches 1.5 and 14.5.
        wideStroke(c, centre, 8, s, Qt::MiterJoin);
        // The line's end points: a flat cap stops at them, the others reach beyond.
        c.vbar(5, 2, 14, Pal::blue);
        c.vbar(10, 2, 14, Pal::blue);
    };
    single("capFlat", 16, [cap](C &c) { cap(c, Qt::FlatCap); });
    single("capRound", 16, [cap](C &c) { cap(c, Qt::RoundCap); });
    single("capSquare", 16, [cap](C &c) { cap(c, Qt::SquareCap); });
    auto join = [wideStroke](C &c, Qt::PenJoinStyle s) {
        QPainterPath centre;
        // The corner lies at (6.5, 6.5) and the width is 10, so a mitred corner reaches (1.5,
        // 1.5); bevel and round stay inside that point.
        centre.moveTo(6.5, 14.5);
        centre.lineTo(6.5, 6.5);
        centre.lineTo(14.5, 6.5);
        wideStroke(c, centre, 10, Qt::FlatCap, s);
    };
    single("joinMiter", 16, [join](C &c) { join(c, Qt::MiterJoin); });
    single("joinBevel", 16, [join](C &c) { join(c, Qt::BevelJoin); });
    single("joinRound", 16, [join](C &c) { join(c, Qt::RoundJoin); });
    single("checker", 16, [](C &c) {
        QPainterPath p;
        p.moveTo(3, 8);
        p.lineTo(6.5, 11.5);
        p.lineTo(13, 4);
        c.path(p, Pal::ink, 2);
    });
    // The colour picker draws its colour bar below these, so they keep their lower rows free.
    single("colorPen", 16, [](C &c) { c.pencil(2, 12.5, 12.8, 1.8, 3); });
    single("colorBrush", 16, [](C &c) {
        c.line(8.5, 5.5, 13.6, 1.3, QColor(0x9a, 0x6a, 0x3a), 2.2, Qt::RoundCap);
        c.fill(6, 5, 3, 3, Pal::grey);
        QPainterPath tuft;
        tuft.moveTo(6.5, 6.5);
        tuft.quadTo(3, 8, 2, 13);
        tuft.quadTo(6, 12.5, 8.5, 8.5);
        // The tuft is painted after the ferrule and starts inside it, so no gap appears between
        // the two.
        tuft.closeSubpath();
        c.path(tuft, Pal::ink, 0.8, Pal::ink);
    });
    single("colorCan", 16, [](C &c) {
        QTransform t;
        t.translate(8, 7);
        t.rotate(-35);
        c.poly(t.map(QPolygonF(QRectF(-4, -4, 8, 8))), Pal::lightGrey, Pal::ink, 1);
        // The dark rim uses the same transformation as the can and covers its edge from -4 to
        // -2.5, so it stays attached at any angle.
        c.poly(t.map(QPolygonF({ QPointF(-4, -4), QPointF(4, -4), QPointF(4, -2.5), QPointF(-4, -2.5) })), Pal::ink);
        QPainterPath drop;
        drop.moveTo(3.5, 6);
        drop.quadTo(0.5, 10, 2, 12);
        drop.quadTo(4, 13, 4.5, 10);
        drop.closeSubpath();
        c.path(drop, Pal::ink, 0.8, Pal::ink);
    });
    single("colorText", 16, [](C &c) { c.text(QRectF(0, -2, 16, 15), "A", 13, Pal::ink, true); });
    // The factor 11 / 16 maps the 16-unit grid to 11 pixels. The centre is below the middle
    // because the lower points of a star reach just 0.81 r down: it spans 0.8 to about 14.9.
    single("default11", 11, 11, 11.0 / 16, [](C &c) { star(c, 8, 8.6, 7.8); });
    single("delete11", 11, 11, 11.0 / 16, [](C &c) {
        // The cross is thicker than in editDelete, 3.4 against 3, since the small scale leaves
        // about 2.3 pixels of it.
        c.line(3, 3, 13, 13, Pal::red, 3.4, Qt::SquareCap);
        c.line(3, 13, 13, 3, Pal::red, 3.4, Qt::SquareCap);
    });
    // This and the next two lambdas put a motif on the same closed folder. Each is registered
    // under three names, twice at 16 and once at 32 pixels, so an edit changes all three images.
    auto demosFolder = [](C &c) {
        c.folder(0.5, 2, 15, 12);
        star(c, 10.5, 10, 4);
    };
    auto libraryFolder = [](C &c) {
        c.folder(0.5, 2, 15, 12);
        c.fill(8, 9.3, 7.5, 1.2, Pal::ink);
        valve(c, 9, 7.5, 6, Pal::blue);
    };
    auto templatesFolder = [](C &c) {
        c.folder(0.5, 2, 15, 12);
        c.page(8, 6, 7, 9);
    };
    single("demos", 16, demosFolder);
    single("library", 16, libraryFolder);
    single("templates", 16, templatesFolder);
    single("VE-Demos", 16, demosFolder);
    single("VE-Library", 16, libraryFolder);
    single("VE-Templates", 16, templatesFolder);
    single("VE-Demos1", 32, demosFolder);
    single("VE-Library1", 32, libraryFolder);
    single("VE-Templates1", 32, templatesFolder);
    single("VE-Editor16", 16, [](C &c) {
        c.page(1, 0.5, 12, 15);
        flask(c, 5, 5.5, 10);
    });
    // A composition of its own, not an enlarged fileEncrypt: the page shows text lines instead of
    // blocks and the lock is larger.
    single("fileEncrypt256", 256, [](C &c) {
        c.page(1.5, 0.5, 11, 15);
        c.pageLines(3.5, 5, 5, 8);
        c.lock(7.5, 6.5, 7.5, 9);
    });
    single("fileExit16", 16, [](C &c) {
        c.frame(1, 1, 8, 14, Pal::ink, QColor(0xb0, 0x7a, 0x45));
        c.fill(7, 8, 1, 1, Pal::yellow);
        c.arrow(8, 8.5, 15.5, 8.5, Pal::green, 2, 4.2);
    });
    single("folder16", 16, [](C &c) { c.folder(0.5, 2, 15, 12); });
    auto info = [](C &c) {
        c.ellipse(8, 8, 7.3, 7.3, Pal::blue, Pal::blue.darker(130), 1);
        c.fill(7, 3, 2, 2, Pal::paper);
        c.fill(7, 6, 2, 7, Pal::paper);
        c.fill(6, 6, 1, 1, Pal::paper);
        c.fill(6, 12, 4, 1, Pal::paper);
    };
    single("information", 16, info);
    // The same drawing is registered again under a name that includes a folder.
    single("resources/information", 16, info);
    single("resources/warning16", 16, [](C &c) {
        QPainterPath t;
        t.moveTo(8, 1);
        t.lineTo(15.3, 14.5);
        t.lineTo(0.7, 14.5);
        t.closeSubpath();
        c.path(t, Pal::orange.darker(130), 1, Pal::yellow);
        c.fill(7, 5, 2, 5, Pal::ink);
        c.fill(7, 11, 2, 2, Pal::ink);
    });
    single("itemProperties", 16, [](C &c) {
        c.shapeRect(0.5, 0.5, 8, 8, Pal::lightBlue);
        c.shapeEllipse(4, 4, 7, 7, Pal::blue);
        c.badgeGear(11.5, 11.5);
    });
    auto sheet = [](C &c, bool landscape) {
        if (landscape) {
            c.frame(0.5, 3, 15, 10.5, Pal::ink, Pal::paper);
            c.pageLines(2.5, 5.5, 11, 6);
        } else {
            c.frame(2.5, 0.5, 11, 15, Pal::ink, Pal::paper);
            c.pageLines(4.5, 3, 7, 10);
        }
    };
    single("landscape", 32, [sheet](C &c) { sheet(c, true); });
    single("portrait", 32, [sheet](C &c) { sheet(c, false); });
    single("layerAdd", 16, [](C &c) {
        layers(c);
        c.badgePlus(12, 12);
    });
    single("layerDelete", 16, [](C &c) {
        layers(c);
        c.badgeCross(12, 12);
    });
    single("layerInsert", 16, [](C &c) {
        c.layer(1, 9, 12, Pal::lightGrey);
        c.layer(1, 2, 12, Pal::paperShade);
        // The new layer is narrower but centred on the others: 3 + 8 / 2 and 1 + 12 / 2 are both
        // 7. It lies in the gap between them and is drawn last.
        c.layer(3, 6.2, 8, Pal::lightBlue, Pal::blue);
        c.arrow(15.5, 8.2, 11, 8.2, Pal::green, 1.4, 3);
    });
    single("layerVisible", 16, [](C &c) { eye(c, true); });
    single("layerInvisible", 16, [](C &c) { eye(c, false); });
    single("layerLocked", 16, [](C &c) { c.lock(3, 1, 10, 14, false); });
    single("layerUnlocked", 16, [](C &c) { c.lock(3, 1, 10, 14, true); });
    single("locked", 16, [](C &c) { c.lock(3, 1, 10, 14, false); });
    single("layerMoveSelection", 16, [](C &c) {
        c.layer(0.5, 9, 10, Pal::lightGrey);
        c.layer(0.5, 2, 10, Pal::paperShade);
        // The small square stands for the selection on the upper layer; the arrow beside it leads
        // down to the lower one.
        c.fill(4.5, 3.5, 2, 2, Pal::blue);
        c.arrow(12.5, 3.5, 12.5, 12, Pal::green, 1.5, 3.4);
    });
    single("layerPrintable", 16, [](C &c) { printer(c); });
    single("layerUnPrintable", 16, [](C &c) {
        printer(c);
        c.badgeCross(12, 12, 7);
    });
    single("layerProperties", 16, [](C &c) {
        layers(c);
        c.badgeGear(11.5, 11.5);
    });
    single("layersOrder", 16, [](C &c) {
        c.layer(0.5, 9, 10, Pal::lightGrey);
        c.layer(0.5, 5, 10, Pal::paperShade);
        c.layer(0.5, 1, 10, Pal::lightBlue);
        c.arrow(13, 7, 13, 1, Pal::ink, 1.2, 3);
        c.arrow(13, 9, 13, 15, Pal::ink, 1.2, 3);
    });
    // The numbers follow the row by row order of originGrid(): 0 to 2 is the top row, 3 to 5 the
    // middle, 6 to 8 the bottom.
    single("originTopLeft", 16, [](C &c) { originGrid(c, 0); });
    single("originTop", 16, [](C &c) { originGrid(c, 1); });
    single("originTopRight", 16, [](C &c) { originGrid(c, 2); });
    single("originLeft", 16, [](C &c) { originGrid(c, 3); });
    single("originCenter", 16, [](C &c) { originGrid(c, 4); });
    single("originRight", 16, [](C &c) { originGrid(c, 5); });
    single("originBottomLeft", 16, [](C &c) { originGrid(c, 6); });
    single("originBottom", 16, [](C &c) { originGrid(c, 7); });
    single("originBottomRight", 16, [](C &c) { originGrid(c, 8); });
    single("originCustom", 16, [](C &c) {
        // -1 selects none of the nine points. The blue target is put at 10.5, between the grid
        // positions 8 and 13.5, so it cannot be taken for one of them.
        originGrid(c, -1);
        c.line(10.5, 6, 10.5, 15, Pal::blue, 1);
        c.line(6, 10.5, 15, 10.5, Pal::blue, 1);
        c.ellipse(10.5, 10.5, 2.6, 2.6, Qt::transparent, Pal::blue, 1.2);
    });
    auto page = [](C &c) {
        c.page(1, 0.5, 11, 14.5);
        c.pageLines(3, 5, 6, 6);
    };
    single("pageAdd", 16, [page](C &c) {
        page(c);
        c.badgePlus(12, 12);
    });
    single("pageDelete", 16, [page](C &c) {
        page(c);
        c.badgeCross(12, 12);
    });
    single("pageInsert", 16, [](C &c) {
        c.page(0.5, 1, 6, 9);
        c.page(9.5, 1, 6, 9);
        // The pages end at 6.5 and begin again at 9.5; the arrow rises in the gap of 3 units
        // around x = 8.
        c.arrow(8, 15.5, 8, 6, Pal::green, 1.5, 3.4);
    });
    single("pageProperties", 16, [page](C &c) {
        page(c);
        c.badgeGear(11.5, 11.5);
    });
    single("pagesOrder", 16, [](C &c) {
        c.page(0.5, 0.5, 8, 10);
        c.page(3.5, 5, 8, 10.5);
        c.arrow(14, 7, 14, 1, Pal::ink, 1.2, 3);
        c.arrow(14, 9, 14, 15, Pal::ink, 1.2, 3);
    });
    single("palette", 16, [](C &c) {
        QPainterPath p;
        p.addEllipse(QRectF(0.5, 1.5, 15, 13));
        QPainterPath hole;
        hole.addEllipse(QRectF(9, 9, 3.5, 3));
        // Subtracting the hole makes it a real opening: the background shows through, and the pen
        // also outlines its edge.
        c.path(p.subtracted(hole), Pal::folderDark, 1, QColor(0xf0, 0xdc, 0xb0));
        c.ellipse(4.5, 6, 1.7, 1.7, Pal::red);
        c.ellipse(8, 4.5, 1.7, 1.7, Pal::yellow);
        c.ellipse(11.8, 6, 1.7, 1.7, Pal::blue);
        c.ellipse(4.5, 10.2, 1.7, 1.7, Pal::green);
    });
    single("preview16", 16, [](C &c) {
        c.frame(0.5, 1.5, 15, 13, Pal::ink, Pal::paper);
        c.fill(1, 2, 14, 2.5, Pal::blue);
        c.frame(3, 6, 10, 7, Pal::grey, QColor(0xcf, 0xe4, 0xfa));
        c.poly(QPolygonF({ QPointF(3.5, 12.5), QPointF(7, 8), QPointF(9.5, 11), QPointF(12.5, 12.5) }), Pal::green);
    });
    // The ruler fills the lower rows from 10 to 16 and the unit's name the space above, 9 units
    // high from -1.
    auto unit = [](C &c, const QString &s) {
        ruler(c, 10);
        c.text(QRectF(0, -1, 16, 10), s, 8, Pal::ink, true);
    };
    single("rulerUnitCm16", 16, [unit](C &c) { unit(c, "cm"); });
    single("rulerUnitIn16", 16, [unit](C &c) { unit(c, "in"); });
    single("rulerUnitMm16", 16, [unit](C &c) { unit(c, "mm"); });
    single("rulerUnitPx16", 16, [unit](C &c) { unit(c, "px"); });

    // The guide-line dialog names its window icon by full path.
    single("guideLine", 16, [](C &c) {
        c.guideH(0, 16, 5);
        c.guideV(10, 0, 16);
        c.shapeRect(2, 8, 5, 5, Pal::lightBlue);
    });

    // ---- document properties dialog
    auto properties = [](C &c) {
        c.page(1, 0.5, 12, 15);
        c.hbar(3, 7, 5, Pal::blue);
        c.hbar(3, 9, 8, Pal::lightGrey);
        c.hbar(3, 7, 11, Pal::blue);
        c.badgeGear(11.5, 11.5);
    };
    for (int s : { 16, 20, 22, 24 })
        image(QStringLiteral("dp_images/properties%1").arg(s), s, s, s / 16.0, properties);
    image("dp_images/rowAdd16", 16, 16, 1, [](C &c) {
        table(c);
        c.badgePlus(12, 12);
    });
    image("dp_images/rowInsert16", 16, 16, 1, [](C &c) {
        table(c);
        // Highlights the row between the lines at 5 and 8. It is painted over the table, and the
        // arrow enters it from the left at y = 7.
        c.fill(2, 6, 12, 2, Pal::lightBlue);
        c.arrow(0, 7, 5, 7, Pal::green, 1.6, 3.4);
    });
    image("dp_images/rowDelete16", 16, 16, 1, [](C &c) {
        table(c);
        c.badgeCross(12, 12);
    });
    // The arrows reuse the lambda of the single icons arrowUp16 and arrowDown16, so both sets
    // change together.
    image("dp_images/arrowUp16", 16, 16, 1, [thickArrow](C &c) { thickArrow(c, true, Pal::blue); });
    image("dp_images/arrowDown16", 16, 16, 1, [thickArrow](C &c) { thickArrow(c, false, Pal::blue); });
}
