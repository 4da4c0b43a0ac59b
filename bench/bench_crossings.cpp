// Repaints of a page with 10 000 lines that cross 5 000 times: 5 000 crosses of a horizontal
// and a vertical line, the horizontal one giving way at each. The page is repainted with its
// crossings off, as jumps and as gaps, in turns, through the edit view (the whole page in the
// window) and into an image of the page; every figure is the median frame, and the ratio to
// the repaint with crossings off is what the lines' crossings cost.

#include "BenchTiming.h"

#include "app/VeSettingsVariables.h"
#include "core/VeColors.h"
#include "core/VePen.h"
#include "items/VeItemPolygon.h"
#include "items/VeLineCrossings.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewEdit.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int COLUMNS = 100;
const int ROWS = 50;
const double STEP = 40.0;  // 10 mm between the crosses
const double ARM = 16.0;   // half a line
const int ROUNDS = 15;

// Placed at its first node, as the line tool places a line.
void addLine(VePage *page, const QPointF &a, const QPointF &b, double z)
{
    QPainterPath path(QPointF(0, 0));
    path.lineTo(b - a);
    auto *line = new VeItemPolygon(path, false);
    page->scene()->addItem(line);
    line->setPos(a);
    line->setLayer(-1);
    line->setPen(VePen(VePen::SolidLine, 2.0, QColor(Qt::black), Ve::COLOR_TRANSPARENT, VePen::RoundCap,
                       VePen::RoundJoin, VePen::AntialiasingAlways));
    line->setZValue(z);
}

// Switched without telling the lines: their bounding rectangles stay those of jumps, so that
// both sides of a comparison paint the same items.
void setCrossings(VePage *page, int style)
{
    page->m_Props.crossing.setStyle(style);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Ve::hintingMode = false;
    VeDocument document(nullptr);
    VePage *page = document.at(0);
    page->setPaperSize(QPagedPaintDevice::Custom, QSizeF(COLUMNS * STEP / 4 + 20, ROWS * STEP / 4 + 20));
    page->m_Props.grid.gridLayer = 0;
    double z = 0;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const QPointF centre(40 + column * STEP, 40 + row * STEP);
            addLine(page, centre - QPointF(ARM, 0), centre + QPointF(ARM, 0), ++z);
            addLine(page, centre - QPointF(0, ARM), centre + QPointF(0, ARM), ++z);
        }
    }
    // The scene tells its index its new extent from the event loop; without that turn every
    // query below walks all the lines.
    QApplication::processEvents();
    // Every horizontal line gives way once.
    setCrossings(page, VeCrossingProps::Jump);
    page->crossingsChanged();
    int crossings = 0;
    for (QGraphicsItem *item : page->scene()->items())
        crossings += VeLineCrossings(static_cast<VeItem *>(item), QPainterPath()).count();

    VeViewEdit view(nullptr);
    view.resize(1400, 800);
    view.show();
    view.setPage(page);
    view.zoomPage();
    QApplication::processEvents();
    const auto repaint = [&view](int style) {
        return [&view, style] {
            setCrossings(view.page(), style);
            QApplication::processEvents();
            view.viewport()->repaint();
        };
    };
    // The page into an image of its own size, as the raster export draws it.
    QImage image(QSize(int(page->m_Props.paperWidth), int(page->m_Props.paperHeight)), QImage::Format_ARGB32_Premultiplied);
    const auto render = [&image, page](int style) {
        return [&image, page, style] {
            setCrossings(page, style);
            VeItem::sm_PaintMode = VeItem::PaintScreen;
            VeItem::sm_ScaleFactor = 1.0;
            image.fill(Qt::white);
            QPainter painter(&image);
            page->scene()->render(&painter, QRectF(image.rect()), QRectF(image.rect()));
        };
    };
    repaint(VeCrossingProps::Jump)();
    render(VeCrossingProps::Jump)();
    // "view jumps" (or gaps, none; image for the page into an image) repaints twenty times,
    // or as often as a third argument says, and nothing else, for a profiler.
    const QStringList args = app.arguments();
    if (args.size() >= 3) {
        const int style = args.at(2) == QLatin1String("jumps") ? VeCrossingProps::Jump
            : args.at(2) == QLatin1String("gaps")              ? VeCrossingProps::Gap
                                                               : VeCrossingProps::NoCrossings;
        const std::function<void()> paint =
            args.at(1) == QLatin1String("image") ? std::function<void()>(render(style)) : repaint(style);
        paint();
        std::printf("%.2f ms\n", msPerRound(args.size() > 3 ? args.at(3).toInt() : 20, paint));
        view.setPage(nullptr);
        return 0;
    }

    std::printf("%d lines, %d crossings that give way\n", int(page->scene()->items().size()), crossings);
    for (const auto &kind : {std::make_pair("jumps", int(VeCrossingProps::Jump)),
                             std::make_pair("gaps", int(VeCrossingProps::Gap))}) {
        const auto [viewOn, viewOff] = inTurns(ROUNDS, repaint(kind.second), repaint(VeCrossingProps::NoCrossings));
        std::printf("edit view, whole page: %.2f ms with %s, %.2f ms without (%.3f x)\n", viewOn, kind.first,
                    viewOff, viewOn / viewOff);
        const auto [imageOn, imageOff] = inTurns(ROUNDS, render(kind.second), render(VeCrossingProps::NoCrossings));
        std::printf("page into an image: %.2f ms with %s, %.2f ms without (%.3f x)\n", imageOn, kind.first, imageOff,
                    imageOn / imageOff);
    }
    // The toolkit's own part: the same lines as the paths drawn, stroked by a bare painter
    // into the image, with the jumps or gaps and without. Its ratio is what stroking the
    // jumps and the cut ends costs, below which no repaint of them can go.
    for (const auto &kind : {std::make_pair("jumps", int(VeCrossingProps::Jump)),
                             std::make_pair("gaps", int(VeCrossingProps::Gap))}) {
        setCrossings(page, kind.second);
        page->crossingsChanged();
        std::vector<QPainterPath> crossed;
        std::vector<QPainterPath> straight;
        for (QGraphicsItem *item : page->scene()->items()) {
            const QPainterPath line = item->sceneTransform().map(static_cast<VeItem *>(item)->itemPath());
            const VeLineCrossings lineCrossings(static_cast<VeItem *>(item), line);
            straight.push_back(line);
            crossed.push_back(lineCrossings.isEmpty() ? line : lineCrossings.path());
        }
        const QPen pen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        const auto stroke = [&image, &pen](const std::vector<QPainterPath> &paths) {
            return [&image, &pen, &paths] {
                image.fill(Qt::white);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(pen);
                for (const QPainterPath &path : paths)
                    painter.drawPath(path);
            };
        };
        const auto [on, off] = inTurns(ROUNDS, stroke(crossed), stroke(straight));
        std::printf("bare painter, the same paths into the image: %.2f ms with %s, %.2f ms without (%.3f x)\n", on,
                    kind.first, off, on / off);
    }
    view.setPage(nullptr);
    return 0;
}
