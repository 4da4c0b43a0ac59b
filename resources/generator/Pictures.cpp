#include "ImageSet.h"

// Pictures: splash screen, about box, the maker's logo and the page-frame previews of the
// page properties dialog. Drawn in pixels of the picture.

namespace {

using C = Canvas;

const QColor teal(0x0d, 0x5c, 0x7a);

// The maker's mark: a pipe tee with flanges, on a 24 x 20 grid stretched to the picture.
void makerLogo(C &c, double w, double h)
{
    c.p.save();
    c.p.scale(w / 24.0, h / 20.0);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(teal);
    c.p.drawRect(QRectF(2, 5, 20, 6));
    c.p.drawRect(QRectF(9, 11, 6, 7));
    c.p.setBrush(teal.darker(140));
    c.p.drawRect(QRectF(0, 3.5, 2.5, 9));
    c.p.drawRect(QRectF(21.5, 3.5, 2.5, 9));
    c.p.drawRect(QRectF(7.5, 17.5, 9, 2.5));
    c.p.setBrush(Pal::orange);
    c.p.drawEllipse(QRectF(10, 0, 4, 4));
    c.p.setBrush(QColor(255, 255, 255, 90));
    c.p.drawRect(QRectF(2.5, 6, 19, 1.2));
    c.p.restore();
}

void appMark(C &c, double x, double y, double size)
{
    c.p.save();
    c.p.translate(x, y);
    const double k = size / 16;
    c.p.scale(k, k);
    QPainterPath bg;
    bg.addRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    c.p.setPen(QPen(Pal::blue.darker(130), 0.5));
    c.p.setBrush(Pal::blue);
    c.p.drawPath(bg);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Pal::paper);
    c.p.drawRect(QRectF(0.5, 7.25, 2.5, 1.5));
    c.p.drawRect(QRectF(13, 7.25, 2.5, 1.5));
    c.p.drawPolygon(QPolygonF({ QPointF(3, 3.8), QPointF(8, 7.3), QPointF(3, 10.8) }));
    c.p.drawPolygon(QPolygonF({ QPointF(13, 3.8), QPointF(8, 7.3), QPointF(13, 10.8) }));
    c.p.drawRect(QRectF(7.4, 2, 1.2, 6));
    c.p.drawRect(QRectF(5.5, 1.5, 5, 1.4));
    c.p.restore();
}

// A small flow diagram in the background of the splash screen: vessel, pump, valves, pipes.
void flowSketch(C &c)
{
    const QColor line(0x9d, 0xbb, 0xe3);
    c.p.save();
    c.p.setPen(QPen(line, 2));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawRoundedRect(QRectF(40, 150, 50, 90), 22, 22);
    c.p.drawLine(QPointF(90, 225), QPointF(170, 225));
    c.p.drawEllipse(QPointF(190, 225), 20, 20);
    c.p.drawPolygon(QPolygonF({ QPointF(178, 212), QPointF(208, 225), QPointF(178, 238) }));
    c.p.drawLine(QPointF(210, 225), QPointF(280, 225));
    c.p.drawPolygon(QPolygonF({ QPointF(280, 215), QPointF(300, 225), QPointF(280, 235) }));
    c.p.drawPolygon(QPolygonF({ QPointF(320, 215), QPointF(300, 225), QPointF(320, 235) }));
    c.p.drawLine(QPointF(320, 225), QPointF(400, 225));
    c.p.drawLine(QPointF(400, 225), QPointF(400, 170));
    c.p.drawLine(QPointF(400, 170), QPointF(450, 170));
    c.p.drawEllipse(QPointF(350, 185), 14, 14);
    c.p.drawLine(QPointF(350, 199), QPointF(350, 225));
    c.p.restore();
}

// The paper reaches nearly to the picture's edge, so that a frame drawn where the dialog puts the
// logo (from pixel 11 on) stands visibly inside it, apart from the paper's own edge.
void sheet(C &c)
{
    c.fill(0, 0, 220, 166, QColor(0xe6, 0xe9, 0xed));
    c.fill(6, 6, 211, 157, QColor(0xb8, 0xbf, 0xc8));
    c.fill(3, 3, 211, 157, Pal::paper);
    c.frame(3, 3, 211, 157, Pal::lightGrey);
}

void lineRect(C &c, int l, int t, int r, int b, const QColor &col)
{
    c.fill(l, t, r - l + 1, 1, col);
    c.fill(l, b, r - l + 1, 1, col);
    c.fill(l, t, 1, b - t + 1, col);
    c.fill(r, t, 1, b - t + 1, col);
}

void sectorFrame(C &c, bool lines)
{
    sheet(c);
    const QColor ink = Pal::ink;
    lineRect(c, 11, 11, 210, 154, ink);
    lineRect(c, 20, 20, 200, 145, ink);
    lineRect(c, 19, 19, 201, 146, ink);
    const int cols = 8, rows = 6;
    for (int i = 1; i < cols; ++i) {
        const int x = 20 + (200 - 20) * i / cols;
        c.fill(x, 11, 1, 9, ink);
        c.fill(x, 146, 1, 9, ink);
        if (lines)
            c.fill(x, 21, 1, 124, Pal::lightGrey);
    }
    for (int j = 1; j < rows; ++j) {
        const int y = 20 + (145 - 20) * j / rows;
        c.fill(11, y, 9, 1, ink);
        c.fill(201, y, 9, 1, ink);
        if (lines)
            c.fill(21, y, 179, 1, Pal::lightGrey);
    }
}

} // namespace

void ImageSet::addPictures()
{
    picture("about", 96, 96, [](C &c) { appMark(c, 0, 0, 96); });
    auto splash = [](C &c) {
        const int w = 480, h = 280;
        c.fill(0, 0, w, h, Pal::paper);
        c.fill(0, 0, w, 128, QColor(0xea, 0xf1, 0xfb));
        flowSketch(c);
        appMark(c, 28, 24, 80);
        c.text(QRectF(128, 30, 330, 52), "VE-LIN", 46, Pal::blue.darker(120), true, false, false, "DejaVu Sans",
               Qt::AlignLeft | Qt::AlignVCenter);
        c.fill(128, 88, 300, 3, Pal::orange);
        c.frame(0, 0, w, h, Pal::grey);
    };
    picture("splash", 480, 280, splash);
    picture("splash-mac", 480, 280, splash);
    picture("TarvoLogo", 240, 200, [](C &c) { makerLogo(c, 240, 200); });
    picture("TarvoLogo20", 24, 20, [](C &c) { makerLogo(c, 24, 20); });
    picture("TarvoLogo32", 38, 32, [](C &c) { makerLogo(c, 38, 32); });

    // Previews of the page frame kinds; the dialog paints the small logo into them at fixed spots.
    picture("noFrame", 220, 166, [](C &c) { sheet(c); });
    picture("simpleFrame", 220, 166, [](C &c) {
        sheet(c);
        lineRect(c, 10, 10, 211, 155, Pal::ink);
        lineRect(c, 11, 11, 210, 154, Pal::ink);
    });
    picture("sectorFrame", 220, 166, [](C &c) { sectorFrame(c, false); });
    picture("sectorLinesFrame", 220, 166, [](C &c) { sectorFrame(c, true); });
}
