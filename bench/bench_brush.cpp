// Brushes for a drawing of 10 000 filled items sharing 50 distinct fills: the first pass
// builds every brush (hatch recolouring, gradients, texture decoding), the second finds
// them in the caches; at the screen scale 1 and at the print scale 6.
#include "core/VeBrush.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QVector>

#include <cstdio>

namespace {

constexpr int ITEMS = 10000;
constexpr int FILLS = 50;

QVector<VeBrush> distinctFills()
{
    QVector<VeBrush> fills;
    for (int i = 0; i < FILLS; ++i) {
        VeBrush b;
        const QColor colour = QColor::fromHsv((i * 37) % 360, 200, 220, i % 5 ? 255 : 128);
        b.setColor(colour);
        switch (i % 4) {
        case 0:
            b.setStyle(VeBrush::ColorBrush);
            break;
        case 1:
            b.setStyle(VeBrush::PatternBrush);
            b.setPatternStyle(VeBrush::PatternStyle(1 + i % 14));
            b.setBkColor(i % 8 == 1 ? QColor(2, 0, 0) : QColor(Qt::white));
            break;
        case 2:
            b.setStyle(VeBrush::GradientBrush);
            b.setGradientStyle(VeBrush::GradientStyle(1 + i % 24 + (i % 3 == 0 ? 100 : 0)));
            b.setBkColor(i % 6 == 2 ? QColor(180, 180, 180, 128) : QColor(Qt::blue));
            break;
        default:
            b.setStyle(VeBrush::TextureBrush);
            b.setTextureStyle(VeBrush::TextureStyle(1 + i % 32));
            break;
        }
        fills << b;
    }
    return fills;
}

// One rendering pass: every item asks for its fill and, for hatches, its background.
double pass(const QVector<VeBrush> &items, int scale, quintptr &checksum)
{
    QElapsedTimer timer;
    timer.start();
    for (const VeBrush &b : items) {
        checksum += reinterpret_cast<quintptr>(b.foregroundBrush(scale));
        checksum += reinterpret_cast<quintptr>(b.backgroundBrush());
    }
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QVector<VeBrush> fills = distinctFills();
    QVector<VeBrush> items;
    items.reserve(ITEMS);
    for (int i = 0; i < ITEMS; ++i)
        items << fills[(i * 7) % FILLS];

    std::printf("brushes for %d items with %d distinct fills\n", ITEMS, FILLS);
    quintptr checksum = 0;
    for (int scale : {1, 6}) {
        const int rounds = 5;
        double first = 0, cached = 0;
        for (int r = 0; r < rounds; ++r) {
            VeBrush::resetCache();
            first += pass(items, scale, checksum);
            cached += pass(items, scale, checksum);
        }
        VeBrush::resetCache();
        std::printf("scale %d: first pass %8.3f ms, cached pass %8.3f ms (%.0f ns per item)\n",
                    scale, first / rounds, cached / rounds, cached / rounds * 1e6 / ITEMS);
    }
    std::printf("(checksum %llu)\n", static_cast<unsigned long long>(checksum & 0xff));
    return 0;
}
