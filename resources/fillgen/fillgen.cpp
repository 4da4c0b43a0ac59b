// Draws the compiled-in fill images: the 14 hatch patterns (8 x 8 PNG, opaque black on full
// transparency) and the 32 texture tiles (JPEG). Every texture is computed from noise that
// repeats over the tile, so the tiles are seamless at any size.
//
//   fillgen <resources folder>   writes <folder>/pattern/*.png and <folder>/textures/*.jpg

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// ---- hatch patterns: rows from the top, most significant bit is the leftmost pixel ----

struct Pattern {
    // Becomes the file name under pattern/, so two entries with the same name would overwrite each
    // other.
    const char *name;
    unsigned char rows[8];
};

// The length is fixed at 14. Removing an entry without lowering it leaves a last one whose name is
// null.
const Pattern PATTERNS[14] = {
    {"Hor", {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"Ver", {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}},
    {"Cross", {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}},
    {"BDiag", {0x10, 0x20, 0x40, 0x80, 0x01, 0x02, 0x04, 0x08}},
    {"FDiag", {0x08, 0x04, 0x02, 0x01, 0x80, 0x40, 0x20, 0x10}},
    {"DiagCross", {0x18, 0x24, 0x42, 0x81, 0x81, 0x42, 0x24, 0x18}},
    {"Dense8", {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"Dense7", {0x88, 0x00, 0x00, 0x00, 0x88, 0x00, 0x00, 0x00}},
    {"Dense6", {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}},
    {"Dense5", {0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00}},
    {"Dense4", {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}},
    {"Dense3", {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}},
    {"Dense2", {0x77, 0xFF, 0xFF, 0xFF, 0x77, 0xFF, 0xFF, 0xFF}},
    {"Dense1", {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
};

// The mask 0x80 >> x walks from the leftmost pixel to the right: x = 2 tests 0x20. The format
// needs its alpha channel, as unset pixels are fully transparent and not white.
QImage patternImage(const Pattern &p)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, (p.rows[y] & (0x80 >> x)) ? 0xFF000000u : 0x00000000u);
    return image;
}

// ---- periodic noise on the unit square ----

quint32 hash3(quint32 a, quint32 b, quint32 c)
{
    // Unsigned arithmetic wraps at 32 bits by definition, so the result is the same on every
    // platform. The three products are combined first and then stirred by shifts and
    // multiplications. Three zeros hash to zero. Changing any constant changes every texture.
    quint32 h = a * 0x8da6b343u ^ b * 0xd8163841u ^ c * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// Uses the low 24 bits, which gives 0 up to but not including 1. Callers rely on that:
// int(rnd(...) * 9) is 8 at most.
double rnd(quint32 a, quint32 b, quint32 c)
{
    return (hash3(a, b, c) & 0xffffff) / double(0x1000000);
}

// The % operator keeps the sign of the dividend, so -1 % 4 is -1 and has to be raised to 3. n must
// be positive.
int wrap(int i, int n)
{
    const int r = i % n;
    return r < 0 ? r + n : r;
}

// Stays within 0 and 1 for negative input too: -0.25 gives 0.75.
double fract(double x)
{
    return x - std::floor(x);
}

// An S-curve from 0 to 1 whose slope and curvature vanish at both ends, so the borders of the
// noise cells do not show as lines. 0.5 stays 0.5.
double smooth(double t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// Value noise with cx x cy cells over the unit square, repeating at its edges; 0..1.
double valueNoise(double u, double v, int cx, int cy, quint32 seed)
{
    const double x = u * cx, y = v * cy;
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = smooth(x - ix), fy = smooth(y - iy);
    // The right and lower corners wrap round as well, and this makes the noise periodic. With
    // three cells the last one has corners 2 and 0, so it ends on the value the first one starts
    // with. Both cell counts must be at least 1.
    const int x0 = wrap(ix, cx), x1 = wrap(ix + 1, cx), y0 = wrap(iy, cy), y1 = wrap(iy + 1, cy);
    const double a = rnd(x0, y0, seed), b = rnd(x1, y0, seed);
    const double c = rnd(x0, y1, seed), d = rnd(x1, y1, seed);
    // Blends along x on the upper and the lower side of the cell, then between the two along y.
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Fractal sum of octaves; 0..1.
double fbm(double u, double v, int cx, int cy, int octaves, quint32 seed, double gain = 0.5)
{
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave doubles the cell counts, 3, 6, 12, which stay whole numbers, so every octave
        // repeats at the tile's edge. The shifted seed keeps the octaves from being copies of each
        // other.
        sum += amp * valueNoise(u, v, cx << o, cy << o, seed + 101u * o);
        norm += amp;
        amp *= gain;
    }
    // Dividing by the sum of the weights brings the result back to 0..1; three octaves with gain
    // 0.5 divide by 1.75. Without any octave this would be 0 / 0.
    return sum / norm;
}

// Periodic cellular noise: distances to the nearest and second nearest feature point of a
// grid of n x n cells (one point per cell), and the id of the nearest cell.
struct Cell {
    // Measured in cells, not in pixels or in parts of the tile. f2 - f1 is zero where two cells
    // meet and grows towards the inside, which the materials use to find joints.
    double f1, f2;
    quint32 id;
    double cxp, cyp; // nearest feature point, in cell units
};

// Jitter moves a point away from the middle of its cell: 0.9 means up to 0.45 either way. Up to
// that value the 5 x 5 block is enough: a point outside it is at least 2.05 cells away, while the
// own cell and the nearest neighbour each offer one within 1.8.
Cell cellular(double u, double v, int nx, int ny, quint32 seed, double jitter = 0.9)
{
    const double x = u * nx, y = v * ny;
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    Cell r{1e9, 1e9, 0, 0, 0};
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const int gx = ix + dx, gy = iy + dy;
            // The random position comes from the wrapped cell, the place from the unwrapped one. A
            // point beyond the left edge is thus the same as the one at the right edge, yet lies
            // next to the pixel.
            const int wx = wrap(gx, nx), wy = wrap(gy, ny);
            const double px = gx + 0.5 + (rnd(wx, wy, seed) - 0.5) * jitter;
            const double py = gy + 0.5 + (rnd(wx, wy, seed + 7) - 0.5) * jitter;
            const double d = std::hypot(px - x, py - y);
            if (d < r.f1) {
                // The former nearest point becomes the second nearest and has to be saved before
                // f1 is overwritten.
                r.f2 = r.f1;
                r.f1 = d;
                // Built from the wrapped indexes, so a cell cut by the tile's edge has one id, and
                // with it one colour, on both sides.
                r.id = quint32(wy * nx + wx);
                r.cxp = px;
                r.cyp = py;
            } else if (d < r.f2) {
                r.f2 = d;
            }
        }
    }
    return r;
}

// Channels on the scale 0 to 255, but as doubles without limits: intermediate results may leave
// the range until toRgb() clamps them.
struct RGB {
    double r, g, b;
};

// The clamp is part of how the materials work. They subtract an offset from the noise, and all
// that falls below zero leaves the first colour untouched. From 100 to 200 with t = 0.25 the
// channel becomes 125.
RGB mix(const RGB &a, const RGB &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

RGB scale(const RGB &a, double f)
{
    return {a.r * f, a.g * f, a.b * f};
}

// Rounds before clamping: 254.6 becomes 255, and so does 300.
QRgb toRgb(const RGB &c)
{
    auto ch = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

using Shader = std::function<RGB(double u, double v, int x, int y)>;

// Calls the shader once per pixel with the position of the pixel's centre, so u and v lie strictly
// between 0 and 1; at 128 pixels the first u is 0.5 / 128. A shader is seamless only if all its
// terms repeat over a distance of 1 in u and v.
QImage shade(int w, int h, const Shader &f)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, toRgb(f((x + 0.5) / w, (y + 0.5) / h, x, y)));
    return image;
}

// Per-pixel grain that repeats with the tile (the pixel indexes are taken modulo its size).
double grain(int x, int y, quint32 seed)
{
    // The value is drawn from x and y as they are, so the repetition rests on callers passing
    // indexes from inside the tile.
    return rnd(quint32(x), quint32(y), seed);
}

// Lights a height field from the top-left; returns a factor around 1.
template<typename H>
double lightFactor(H height, double u, double v, double du, double dv, double strength)
{
    // Height differences over two steps, one to each side. At the edges the samples lie outside
    // 0..1, so the height function has to be periodic. Flat ground gives exactly 1; a summed
    // difference of 0.05 at strength 3 gives 0.85.
    const double gx = height(u + du, v) - height(u - du, v);
    const double gy = height(u, v + dv) - height(u, v - dv);
    return 1.0 - strength * (gx + gy);
}

// Draws with a painter so that whatever crosses an edge comes in again at the other side.
void paintWrapped(QImage &image, const std::function<void(QPainter &)> &draw)
{
    // Runs the callback nine times, once for the tile and once for each neighbour. It has to draw
    // the same picture each time, so the callbacks take their random values from rnd() with fixed
    // indexes and not from a running generator. Shapes may stick out by less than one tile.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            p.save();
            p.translate(dx * image.width(), dy * image.height());
            draw(p);
            p.restore();
        }
    }
}

// ---- the materials ----

QImage marble(int w, int h, RGB base, RGB vein, RGB cloud, quint32 seed)
{
    return shade(w, h, [=](double u, double v, int x, int y) {
        const double t = fbm(u, v, 3, 3, 5, seed);
        // The factors of u and v are whole numbers, so the phase advances by full turns over the
        // tile and the stripes meet at the edges. The noise term bends them.
        const double s = std::sin(2 * M_PI * (2 * u + v) + 9.0 * t);
        // Near a zero of the sine this is 1 and drops quickly, which leaves thin lines: at |s| =
        // 0.5 it is down to about 0.016.
        const double veins = std::pow(1.0 - std::fabs(s), 6.0);
        const double fine = std::pow(1.0 - std::fabs(std::sin(2 * M_PI * (u - 3 * v) + 14 * fbm(u, v, 4, 4, 4, seed + 9))), 12.0);
        RGB c = mix(base, cloud, fbm(u, v, 2, 2, 4, seed + 3) * 0.8);
        // The sum can reach 1.2; mix() limits it to the pure vein colour.
        c = mix(c, vein, veins * 0.85 + fine * 0.35);
        return scale(c, 0.97 + 0.06 * grain(x, y, seed));
    });
}

QImage wood(int w, int h, RGB light, RGB dark, int rings, quint32 seed)
{
    return shade(w, h, [=](double u, double v, int x, int y) {
        const double warp = fbm(u, v, 2, 2, 4, seed);
        // The ring count has to be whole for the left and right edges to fit. The warp bends the
        // rings.
        const double r = fract(rings * u + 1.6 * warp);
        // fract() keeps the sine from going negative; a negative base with the exponent 0.6 would
        // give NaN.
        const double ring = std::pow(std::sin(M_PI * r), 0.6);
        // 48 cells across but 2 down stretch the noise into long vertical streaks. The grain below
        // does the same on a small scale: y >> 2 holds its value for four rows.
        const double streak = fbm(u, v, 48, 2, 2, seed + 5);
        RGB c = mix(dark, light, ring * 0.75 + streak * 0.35);
        return scale(c, 0.95 + 0.08 * grain(x, y >> 2, seed + 2));
    });
}

QImage cork(int w, int h, quint32 seed)
{
    const RGB base{188, 140, 92}, dark{110, 70, 40}, light{222, 182, 130};
    return shade(w, h, [=](double u, double v, int x, int y) {
        RGB c = mix(base, light, fbm(u, v, 4, 4, 4, seed) - 0.3);
        const double speck = fbm(u, v, 32, 32, 2, seed + 1);
        // The strength starts at zero on the threshold, so the specks have soft borders: 0.33 adds
        // nothing, 0.13 gives the full dark colour.
        if (speck < 0.33)
            c = mix(c, dark, (0.33 - speck) * 5.0);
        // Single dark pixels, about three in a hundred. The light ones below use another seed and
        // come later, so they win where both hit.
        if (grain(x, y, seed + 4) > 0.97)
            c = mix(c, dark, 0.6);
        if (grain(x, y, seed + 8) > 0.985)
            c = mix(c, light, 0.7);
        return c;
    });
}

// A plain weave: threads over and under in a checkerboard of crossings.
QImage weave(int w, int h, int threads, RGB warpColor, RGB weftColor, double irregular,
             quint32 seed)
{
    return shade(w, h, [=](double u, double v, int x, int y) {
        const double tu = u * threads, tv = v * threads;
        const int cu = int(std::floor(tu)), cv = int(std::floor(tv));
        // The thread count has to be even, or the checkerboard would clash at the seam: crossing 0
        // and crossing threads must have the same parity. With 32 threads on 128 pixels each is 4
        // pixels wide.
        const bool warpOnTop = ((cu + cv) & 1) == 0;
        const double fu = fract(tu), fv = fract(tv);
        // One cell across makes the noise constant along u, so the thickness varies from row to
        // row only. An irregularity of 1.2 spreads it from 0.4 to 1.6, which stays positive as the
        // exponent below needs.
        const double thick = 1.0 + irregular * (valueNoise(u, v, 1, threads, seed) - 0.5);
        const double across = warpOnTop ? std::sin(M_PI * fu) : std::sin(M_PI * fv);
        const double along = warpOnTop ? std::sin(M_PI * fv) : std::sin(M_PI * fu);
        RGB c = warpOnTop ? warpColor : weftColor;
        // Brightest in the middle of the upper thread and down to 0.62 at its flanks, which makes
        // it look round. A larger thickness value darkens the flanks further.
        const double f = 0.62 + 0.38 * std::pow(across, 0.7 * thick) * (0.8 + 0.2 * along);
        c = scale(c, f * (0.94 + 0.1 * fbm(u, v, 8, 8, 3, seed + 3)));
        return scale(c, 0.97 + 0.05 * grain(x, y, seed));
    });
}

QImage twill(int w, int h, int threads, RGB color, quint32 seed)
{
    return shade(w, h, [=](double u, double v, int x, int y) {
        // u + v is constant along a diagonal, which gives the slanted ridges; a whole thread count
        // closes them at the edges.
        const double d = fract((u + v) * threads);
        const double ridge = 0.7 + 0.3 * std::sin(M_PI * d);
        // At 128 rows and 32 threads a period is two pixels, so the rows alternate between 1.0 and
        // 0.8. Another tile height changes this pattern.
        const double thread = 0.9 + 0.1 * std::sin(2 * M_PI * v * threads * 2);
        const double fade = 0.85 + 0.3 * fbm(u, v, 3, 3, 4, seed);
        RGB c = scale(color, ridge * thread * fade);
        return mix(c, RGB{200, 210, 230}, (grain(x, y, seed) > 0.93) ? 0.25 : 0.0);
    });
}

// Paper with fibres running in many directions.
QImage paper(int w, int h, RGB base, RGB fibre, double fibres, double mottle, quint32 seed)
{
    QImage image = shade(w, h, [=](double u, double v, int x, int y) {
        RGB c = mix(base, scale(base, 0.9), fbm(u, v, 3, 3, 4, seed) * mottle);
        return scale(c, 0.985 + 0.03 * grain(x, y, seed));
    });
    // Thin curled fibres in every direction.
    const QColor colour(toRgb(fibre));
    paintWrapped(image, [=](QPainter &p) {
        // w * h / 90 is an integer division done first: a 128 x 128 tile gives 182, and a density
        // of 0.5 then makes 91 fibres.
        const int count = int(w * h / 90 * fibres);
        for (int i = 0; i < count; ++i) {
            // The second argument of rnd() numbers the property: position, angle, length and so
            // on. A new property needs an unused number, or it would follow an existing one in
            // step.
            const double x = rnd(i, 1, seed) * w, y = rnd(i, 2, seed) * h;
            const double angle = rnd(i, 3, seed) * 2 * M_PI;
            const double len = 4 + rnd(i, 4, seed) * 12;
            const double curl = (rnd(i, 5, seed) - 0.5) * len * 0.8;
            const QPointF d(std::cos(angle) * len, std::sin(angle) * len);
            // At right angles to the fibre and as long as the curl, since dividing by the length
            // makes d a unit vector. The length is at least 4, so it is never zero here.
            const QPointF n(-d.y() / len * curl, d.x() / len * curl);
            QPainterPath fibrePath(QPointF(x, y));
            fibrePath.quadTo(QPointF(x, y) + d * 0.5 + n, QPointF(x, y) + d);
            QColor c = colour;
            c.setAlpha(60 + int(rnd(i, 6, seed) * 90));
            p.setPen(QPen(c, 0.5 + rnd(i, 7, seed) * 0.6));
            p.drawPath(fibrePath);
        }
    });
    return image;
}

QImage recyclingPaper(int w, int h, quint32 seed)
{
    QImage image = paper(w, h, {204, 198, 182}, {170, 165, 150}, 1.0, 1.0, seed);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // One value decides between the three kinds of speck, so the thresholds have to be
            // tested from the highest down; the lowest first would catch them all. About 0.8, 0.4
            // and 0.3 percent of the pixels are hit.
            const double g = grain(x, y, seed + 11);
            if (g > 0.992)
                image.setPixel(x, y, qRgb(90, 90, 95));
            else if (g > 0.988)
                image.setPixel(x, y, qRgb(120, 130, 170));
            else if (g > 0.985)
                image.setPixel(x, y, qRgb(170, 120, 110));
        }
    }
    return image;
}

QImage newsPaper(int w, int h, quint32 seed)
{
    QImage image = paper(w, h, {218, 215, 204}, {190, 188, 180}, 0.6, 0.6, seed);
    // Lines of small grey "words" in two columns, repeating with the tile.
    const int lineHeight = 8, rows = h / lineHeight;
    for (int row = 0; row < rows; ++row) {
        int x = 0;
        while (x < w) {
            // Words are 3 to 11 pixels wide and gaps 2 or 3. The start x is part of the key, so
            // each word on a line gets its own values.
            const int word = 3 + int(rnd(row, x, seed) * 9);
            const int gap = 2 + int(rnd(row, x, seed + 1) * 2);
            // Hides the function shade() inside this loop.
            const int shade = 120 + int(rnd(row, x, seed + 2) * 40);
            for (int i = 0; i < word && x + i < w; ++i) {
                // The last 4 of every 64 pixels stay empty. The word still runs on beneath the
                // gutter, so the spacing is not disturbed.
                if ((x + i) % 64 >= 60)
                    continue; // gutter between the columns
                for (int dy = 3; dy < 6; ++dy) {
                    // Inks about 60 percent of the pixels in the middle three rows of the line, so
                    // a word looks like broken print and not like a bar.
                    if (grain(x + i, row * lineHeight + dy, seed + 3) < 0.6)
                        image.setPixel(x + i, row * lineHeight + dy, qRgb(shade, shade, shade + 4));
                }
            }
            x += word + gap;
        }
    }
    return image;
}

QImage pergament(int w, int h, quint32 seed)
{
    const RGB light{236, 218, 170}, dark{196, 160, 100};
    return shade(w, h, [=](double u, double v, int x, int y) {
        const double m = fbm(u, v, 3, 3, 5, seed);
        const double blot = std::pow(fbm(u, v, 2, 2, 3, seed + 1), 2.0);
        // The offset keeps much of the sheet light: m = 0.5 and blot = 0.25 give 0.35 + 0.125 -
        // 0.2 = 0.275.
        RGB c = mix(light, dark, m * 0.7 + blot * 0.5 - 0.2);
        return scale(c, 0.98 + 0.04 * grain(x, y, seed));
    });
}

QImage papyrus(int w, int h, quint32 seed)
{
    // Two layers of pressed reed strips, horizontal over vertical; the strip joints show.
    const RGB base{222, 196, 138}, dark{176, 140, 84};
    const int strips = 8;
    return shade(w, h, [=](double u, double v, int x, int y) {
        const double sv = fract(v * strips + 0.15 * fbm(u, v, 2, 2, 2, seed));
        const double su = fract(u * strips + 0.15 * fbm(u, v, 2, 2, 2, seed + 1));
        // 1 exactly on the joint and almost gone beside it: a tenth of a strip away it is about
        // 0.05.
        const double joinH = std::pow(1.0 - std::sin(M_PI * sv), 8.0);
        const double joinV = std::pow(1.0 - std::sin(M_PI * su), 8.0);
        // 2 by 64 cells draw the noise out into horizontal fibres; the line below swaps the counts
        // for vertical ones.
        const double fibreH = fbm(u, v, 2, 64, 2, seed + 2);
        const double fibreV = fbm(u, v, 64, 2, 2, seed + 3);
        RGB c = mix(base, dark, 0.55 * fibreH + 0.2 * fibreV - 0.25);
        c = mix(c, dark, joinH * 0.6 + joinV * 0.3);
        c = mix(c, RGB{240, 222, 176}, std::max(0.0, fbm(u, v, 3, 3, 3, seed + 4) - 0.6));
        return scale(c, 0.97 + 0.05 * grain(x, y, seed));
    });
}

QImage glass(int w, int h, int kind, quint32 seed)
{
    return shade(w, h, [=](double u, double v, int x, int y) {
        if (kind == 1) {
            // Rippled glass: bright wavy streaks across a pale blue.
            const RGB base{168, 198, 218}, light{232, 244, 250};
            const double t = fbm(u, v, 2, 2, 4, seed);
            const double s = 0.5 + 0.5 * std::sin(2 * M_PI * (3 * v) + 6.0 * t);
            const double sheen = std::pow(s, 8.0);
            return mix(mix(base, scale(base, 0.85), 1.0 - s), light, sheen * 0.8);
        }
        if (kind == 2) {
            // Hammered glass: round dimples lit from the top-left.
            const RGB base{160, 205, 180}, light{228, 246, 234};
            const Cell c = cellular(u, v, 6, 6, seed);
            // Offset from the middle of the dimple. The feature point is not wrapped, so this
            // stays small at the tile's edges too. y grows downwards, so a negative sum means up
            // and to the left: -0.5 gives 0.95, the middle gives 0.5.
            const double du = u * 6 - c.cxp, dv = v * 6 - c.cyp;
            const double lit = std::clamp(0.5 - 0.9 * (du + dv), 0.0, 1.0);
            RGB col = mix(scale(base, 0.82), base, lit);
            // A root below 0.25 means f2 - f1 below 0.0625, a narrow band between two dimples,
            // which is lightened as a rim.
            return mix(col, light, std::pow(std::clamp(c.f2 - c.f1, 0.0, 1.0), 0.5) < 0.25 ? 0.5 : 0.0);
        }
        // Frosted glass: fine grain and faint clouds.
        const RGB base{200, 208, 218}, light{240, 244, 248};
        RGB col = mix(base, light, fbm(u, v, 4, 4, 5, seed));
        return scale(col, 0.95 + 0.1 * grain(x, y, seed));
    });
}

QImage sand(int w, int h, quint32 seed)
{
    const RGB base{214, 188, 138}, dark{178, 150, 102}, light{238, 218, 176};
    return shade(w, h, [=](double u, double v, int x, int y) {
        RGB c = mix(base, dark, fbm(u, v, 4, 4, 3, seed) - 0.25);
        const double g = grain(x, y, seed);
        // Only the outer fifths of the grain show. The strength grows from zero at the threshold
        // to about 0.8 at the extreme.
        if (g > 0.8)
            c = mix(c, light, (g - 0.8) * 4);
        else if (g < 0.2)
            c = mix(c, dark, (0.2 - g) * 4);
        return c;
    });
}

QImage granite(int w, int h, quint32 seed)
{
    const RGB crystals[5] = {{40, 40, 42}, {150, 146, 144}, {210, 206, 204}, {176, 128, 120},
                             {96, 94, 96}};
    return shade(w, h, [=](double u, double v, int x, int y) {
        const Cell c = cellular(u, v, 28, 28, seed);
        // The colour hangs on the cell's id alone, so a crystal is uniform and continues in the
        // same colour across the seam.
        const RGB base = crystals[hash3(c.id, seed, 3) % 5];
        const double fine = grain(x, y, seed + 1);
        return scale(base, 0.9 + 0.2 * fine);
    });
}

QImage bricking(int w, int h, quint32 seed)
{
    // 4 bricks a row, 6 rows, every second row shifted by half a brick.
    const int cols = 4, rows = 6;
    const RGB mortar{196, 190, 178};
    return shade(w, h, [=](double u, double v, int x, int y) {
        const double ry = v * rows;
        const int row = int(std::floor(ry));
        // Half a brick of shift in the odd rows. The row count has to be even, or the bond would
        // break where the tile repeats downwards.
        double rx = u * cols + ((row & 1) ? 0.5 : 0.0);
        // In a shifted row rx reaches 4.5; column 4 wraps to 0, so the two halves of the brick cut
        // by the edge get the same tone.
        const int col = wrap(int(std::floor(rx)), cols);
        // Converted to pixels, a brick being 80 x 40 on the 320 x 240 tile, so that the joint is 3
        // pixels wide in both directions.
        const double fx = fract(rx) * (double(w) / cols), fy = fract(ry) * (double(h) / rows);
        const double m = 3.0;
        const RGB tone = mix(RGB{168, 66, 44}, RGB{120, 44, 32}, rnd(col, row, seed));
        if (fx < m || fy < m)
            return scale(mortar, 0.9 + 0.15 * grain(x, y, seed));
        RGB c = mix(tone, RGB{190, 110, 80}, fbm(u, v, 16, 12, 3, seed + 1) - 0.45);
        // The first pixel and a half inside the joint is darkened, as if in shadow.
        if (fx < m + 1.5 || fy < m + 1.5)
            c = scale(c, 0.85);
        return scale(c, 0.92 + 0.14 * grain(x, y, seed + 2));
    });
}

QImage naturalBricking(int w, int h, quint32 seed)
{
    const RGB mortar{170, 164, 150};
    const RGB stones[4] = {{132, 120, 104}, {158, 146, 126}, {112, 104, 96}, {146, 124, 100}};
    return shade(w, h, [=](double u, double v, int x, int y) {
        const Cell c = cellular(u, v, 5, 4, seed, 0.7);
        const double edge = c.f2 - c.f1;
        // A small difference between the two nearest distances marks the border between stones,
        // which becomes mortar.
        if (edge < 0.07)
            return scale(mortar, 0.85 + 0.2 * grain(x, y, seed));
        RGB s = stones[hash3(c.id, seed, 1) % 4];
        // Adding the id to the seed gives each stone its own pattern, so the markings stop at the
        // joint and do not run on into the neighbour.
        s = scale(s, 0.85 + 0.3 * fbm(u, v, 10, 8, 4, seed + c.id));
        // Rounded stone faces: darker towards the joints.
        s = scale(s, 0.75 + 0.25 * std::min(1.0, edge * 4.0));
        return s;
    });
}

QImage waterDrops(int w, int h, quint32 seed)
{
    const RGB base{146, 170, 190};
    QImage image = shade(w, h, [=](double u, double v, int, int) {
        return mix(base, RGB{176, 196, 212}, fbm(u, v, 3, 3, 4, seed));
    });
    paintWrapped(image, [=](QPainter &p) {
        for (int i = 0; i < 26; ++i) {
            const double cx = rnd(i, 1, seed) * w, cy = rnd(i, 2, seed) * h;
            const double r = 3.0 + rnd(i, 3, seed) * 9.0;
            // The gradient's centre is shifted up and left by 0.3 r, so the drop is lightest there
            // and darkens towards the lower right.
            QRadialGradient g(QPointF(cx - r * 0.3, cy - r * 0.3), r * 1.3);
            g.setColorAt(0.0, QColor(205, 222, 235));
            g.setColorAt(0.7, QColor(120, 146, 170));
            g.setColorAt(1.0, QColor(90, 112, 135));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QPointF(cx, cy), r, r * 0.92);
            // The highlight goes on after the body, which would otherwise cover it. It is not
            // quite opaque.
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(QPointF(cx - r * 0.35, cy - r * 0.4), r * 0.22, r * 0.16);
        }
    });
    return image;
}

QImage gras(int w, int h, quint32 seed)
{
    QImage image = shade(w, h, [=](double u, double v, int, int) {
        return mix(RGB{38, 84, 24}, RGB{60, 112, 34}, fbm(u, v, 3, 3, 3, seed));
    });
    paintWrapped(image, [=](QPainter &p) {
        for (int i = 0; i < 140; ++i) {
            const double x = rnd(i, 1, seed) * w, y = rnd(i, 2, seed) * h;
            const double len = 8 + rnd(i, 3, seed) * 14;
            const double bend = (rnd(i, 4, seed) - 0.5) * 10;
            QPainterPath blade(QPointF(x, y));
            // y - len points up the image, so a blade grows from its root at (x, y). The longest
            // is 22 pixels, well under the 70 of the tile, so one neighbour on each side is
            // enough.
            blade.quadTo(QPointF(x + bend * 0.3, y - len * 0.6), QPointF(x + bend, y - len));
            const int g = 110 + int(rnd(i, 5, seed) * 90);
            p.setPen(QPen(QColor(40 + g / 5, g, 30), 1.0 + rnd(i, 6, seed)));
            p.drawPath(blade);
        }
    });
    return image;
}

QImage redPlastic(int w, int h, quint32 seed)
{
    const RGB base{188, 22, 28};
    auto height = [=](double u, double v) { return fbm(u, v, 10, 10, 2, seed); };
    return shade(w, h, [=](double u, double v, int, int) {
        // The steps are one pixel wide. Each pixel costs four evaluations of the height.
        const double f = lightFactor(height, u, v, 1.0 / w, 1.0 / h, 3.0);
        RGB c = scale(base, f);
        // The clamp drops all factors below 1 before squaring, as a dark slope would otherwise
        // shine too. A factor of 1.2 gives 0.6 squared, 0.36.
        const double sheen = std::pow(std::clamp(f - 1.0, 0.0, 1.0) * 3.0, 2.0);
        return mix(c, RGB{255, 150, 150}, sheen * 0.4);
    });
}

QImage purpleMesh(int w, int h, quint32 seed)
{
    // A diamond mesh: wires along both diagonals, dark holes between them.
    const int n = 8;
    return shade(w, h, [=](double u, double v, int x, int y) {
        const double a = fract((u + v) * n), b = fract((u - v) * n + 8);
        // Distance from the middle of the band between two wires: 0 in the hole, 0.5 on the
        // diagonal line itself.
        const double da = std::fabs(a - 0.5), db = std::fabs(b - 0.5);
        // Zero up to 0.32, then rising to 1 at 0.5. Taking the larger distance makes a pixel part
        // of the mesh if either diagonal passes near it.
        const double wire = std::max(0.0, std::max(da, db) - 0.32) / 0.18;
        RGB hole{42, 12, 52};
        RGB metal = mix(RGB{104, 42, 128}, RGB{196, 140, 214}, std::pow(wire, 2.0));
        RGB c = wire > 0.0 ? metal : hole;
        return scale(c, 0.95 + 0.08 * grain(x, y, seed));
    });
}

QImage flowerBouquet(int w, int h, quint32 seed)
{
    QImage image = shade(w, h, [=](double u, double v, int, int) {
        const double t = fbm(u, v, 6, 6, 3, seed);
        return mix(RGB{30, 70, 26}, RGB{82, 130, 48}, t);
    });
    const QColor petals[6] = {QColor(220, 40, 60),  QColor(250, 210, 40), QColor(240, 150, 190),
                              QColor(245, 245, 240), QColor(150, 70, 190), QColor(250, 120, 40)};
    paintWrapped(image, [=](QPainter &p) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 30; ++i) { // leaves
            // Leaves use the property numbers 7 to 10 and blossoms 1 to 6, so that leaf i does not
            // lie exactly under blossom i.
            const double x = rnd(i, 7, seed) * w, y = rnd(i, 8, seed) * h;
            p.save();
            p.translate(x, y);
            p.rotate(rnd(i, 9, seed) * 360);
            p.setBrush(QColor(50, 110 + int(rnd(i, 10, seed) * 60), 40));
            p.drawEllipse(QPointF(0, 0), 9, 3.5);
            p.restore();
        }
        for (int i = 0; i < 14; ++i) { // blossoms
            const double x = rnd(i, 1, seed) * w, y = rnd(i, 2, seed) * h;
            const double r = 7 + rnd(i, 3, seed) * 7;
            const QColor c = petals[hash3(i, seed, 4) % 6];
            const int count = 5 + int(rnd(i, 5, seed) * 4);
            p.save();
            p.translate(x, y);
            p.rotate(rnd(i, 6, seed) * 360);
            for (int k = 0; k < count; ++k) {
                p.setBrush(k % 2 ? c : c.darker(112));
                p.drawEllipse(QPointF(r * 0.55, 0), r * 0.5, r * 0.28);
                // The rotations add up: after all petals the painter has turned once round. The
                // centre comes last to cover the inner ends of the petals.
                p.rotate(360.0 / count);
            }
            p.setBrush(QColor(240, 190, 40));
            p.drawEllipse(QPointF(0, 0), r * 0.22, r * 0.22);
            p.restore();
        }
    });
    return image;
}

QImage fishFossil(int w, int h, quint32 seed)
{
    QImage image = shade(w, h, [=](double u, double v, int x, int y) {
        const RGB base{192, 176, 148};
        RGB c = mix(base, RGB{160, 142, 112}, fbm(u, v, 4, 4, 5, seed) - 0.2);
        return scale(c, 0.96 + 0.08 * grain(x, y, seed));
    });
    // The imprint: drawn dark, then once more shifted and light for a carved look.
    auto fish = [](QPainter &p, const QColor &c) {
        p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath spine(QPointF(18, 66));
        spine.cubicTo(QPointF(45, 58), QPointF(80, 58), QPointF(104, 66));
        p.drawPath(spine);
        for (int i = 0; i < 12; ++i) { // ribs
            // Runs from 0.12 to 0.78 of the spine's length, within the 0 to 1 that
            // pointAtPercent() accepts. The sine makes the ribs longest near the middle: about 7
            // pixels at the first, 14 at t = 0.45.
            const double t = 0.12 + i * 0.06;
            const QPointF q = spine.pointAtPercent(t);
            const double len = 14 * std::sin(M_PI * (t + 0.05));
            p.drawLine(q, q + QPointF(-3, -len));
            p.drawLine(q, q + QPointF(-3, len));
        }
        p.drawEllipse(QPointF(104, 66), 10, 9); // head
        p.drawEllipse(QPointF(108, 63), 2, 2);  // eye
        QPainterPath tail(QPointF(18, 66)); // tail fin
        tail.lineTo(QPointF(6, 54));
        tail.lineTo(QPointF(9, 66));
        tail.lineTo(QPointF(6, 78));
        tail.closeSubpath();
        p.drawPath(tail);
    };
    paintWrapped(image, [=](QPainter &p) {
        // The light copy goes down first, shifted by 0.6. Translations add up, so the second one
        // puts the dark copy at -0.6, on top of the light one.
        p.translate(0.6, 0.6);
        fish(p, QColor(226, 214, 190));
        p.translate(-1.2, -1.2);
        fish(p, QColor(104, 88, 64));
    });
    return image;
}

QImage corrugatedIron(int w, int h, quint32 seed)
{
    const int ridges = 5; // 14 pixels each at 70 pixels
    return shade(w, h, [=](double u, double v, int x, int y) {
        const double s = std::cos(2 * M_PI * u * ridges);
        RGB c = scale(RGB{150, 156, 162}, 0.8 + 0.25 * s);
        // The maximum has to come before the even power, which would otherwise make the valleys
        // shine like the ridges.
        c = mix(c, RGB{230, 234, 238}, std::pow(std::max(0.0, s), 12.0) * 0.6);
        const double rust = fbm(u, v, 3, 3, 4, seed);
        if (rust > 0.62)
            c = mix(c, RGB{140, 82, 44}, (rust - 0.62) * 3.0);
        return scale(c, 0.97 + 0.05 * grain(x, y >> 1, seed));
    });
}

// One row of the texture table: the file name, the pixel size and a function that already holds
// the colours and the seed.
struct Texture {
    const char *name;
    int width, height;
    std::function<QImage(int, int)> make;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // A wrong call ends with 2, a file that cannot be written with 1, so a build script can tell
    // them apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fillgen <resources folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // mkpath() accepts folders that exist already. Its result is not looked at; a missing folder
    // shows when the first image is saved.
    root.mkpath(QStringLiteral("pattern"));
    root.mkpath(QStringLiteral("textures"));

    for (const Pattern &p : PATTERNS) {
        const QString path = root.filePath(QStringLiteral("pattern/%1.png").arg(p.name));
        if (!patternImage(p).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    // Every entry has a seed of its own, so materials from the same function do not share one
    // pattern. Changing a seed or a size redraws that tile only.
    const std::vector<Texture> textures = {
        {"WhiteMarble", 128, 128, [](int w, int h) { return marble(w, h, {236, 234, 230}, {112, 112, 118}, {214, 214, 212}, 11); }},
        {"GreenMarble", 128, 128, [](int w, int h) { return marble(w, h, {28, 82, 52}, {176, 214, 186}, {14, 52, 32}, 12); }},
        {"BrownMarble", 128, 128, [](int w, int h) { return marble(w, h, {124, 72, 42}, {226, 196, 156}, {82, 44, 24}, 13); }},
        {"BlackWalnut", 128, 128, [](int w, int h) { return wood(w, h, {74, 50, 34}, {30, 18, 12}, 5, 14); }},
        {"Walnut", 128, 128, [](int w, int h) { return wood(w, h, {144, 96, 58}, {86, 52, 28}, 4, 15); }},
        {"Oak", 128, 128, [](int w, int h) { return wood(w, h, {214, 176, 120}, {158, 116, 66}, 6, 16); }},
        {"Cork", 128, 128, [](int w, int h) { return cork(w, h, 17); }},
        {"Tissue", 128, 128, [](int w, int h) { return weave(w, h, 32, {232, 228, 220}, {220, 214, 204}, 0.3, 18); }},
        {"Linen", 128, 128, [](int w, int h) { return weave(w, h, 32, {208, 194, 162}, {196, 180, 146}, 1.2, 19); }},
        {"BlueCotton", 128, 128, [](int w, int h) { return twill(w, h, 32, {52, 84, 156}, 20); }},
        {"SilkPaper", 128, 128, [](int w, int h) { return paper(w, h, {246, 244, 238}, {222, 220, 212}, 1.0, 0.3, 21); }},
        {"PinkSilkPaper", 128, 128, [](int w, int h) { return paper(w, h, {246, 204, 214}, {250, 228, 234}, 1.0, 0.3, 22); }},
        {"ResyclingPaper", 128, 128, [](int w, int h) { return recyclingPaper(w, h, 23); }},
        {"NewsPaper", 128, 128, [](int w, int h) { return newsPaper(w, h, 24); }},
        {"LetterPaper", 128, 128, [](int w, int h) { return paper(w, h, {250, 250, 246}, {238, 238, 232}, 0.5, 0.15, 25); }},
        {"PaperBag", 128, 128, [](int w, int h) { return paper(w, h, {182, 142, 96}, {150, 112, 70}, 1.2, 0.8, 26); }},
        {"Pergament", 128, 128, [](int w, int h) { return pergament(w, h, 27); }},
        {"Papyrus", 128, 128, [](int w, int h) { return papyrus(w, h, 28); }},
        {"Glas1", 120, 117, [](int w, int h) { return glass(w, h, 1, 29); }},
        {"Glas2", 120, 117, [](int w, int h) { return glass(w, h, 2, 30); }},
        {"Glas3", 120, 117, [](int w, int h) { return glass(w, h, 3, 31); }},
        {"Sand", 128, 128, [](int w, int h) { return sand(w, h, 32); }},
        {"Granite", 128, 128, [](int w, int h) { return granite(w, h, 33); }},
        {"Bricking", 320, 240, [](int w, int h) { return bricking(w, h, 34); }},
        {"NaturalBricking", 315, 247, [](int w, int h) { return naturalBricking(w, h, 35); }},
        {"WaterDrops", 128, 128, [](int w, int h) { return waterDrops(w, h, 36); }},
        {"Gras", 70, 70, [](int w, int h) { return gras(w, h, 37); }},
        {"RedPlastic", 70, 70, [](int w, int h) { return redPlastic(w, h, 38); }},
        {"PurpleMesh", 128, 128, [](int w, int h) { return purpleMesh(w, h, 39); }},
        {"FlowerBouqet", 128, 128, [](int w, int h) { return flowerBouquet(w, h, 40); }},
        {"FishFossil", 128, 128, [](int w, int h) { return fishFossil(w, h, 41); }},
        {"CorrugatetIron", 70, 70, [](int w, int h) { return corrugatedIron(w, h, 42); }},
    };
    for (const Texture &t : textures) {
        const QString path = root.filePath(QStringLiteral("textures/%1.jpg").arg(t.name));
        const QImage image = t.make(t.width, t.height);
        // Ends at the first failure and leaves the files written until then in place.
        if (!image.save(path, "JPG", 85)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
