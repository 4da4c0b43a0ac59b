// Export of one page with 10 000 rectangles (filled, with a pen) to every format. For SVG and
// PDF the figure is set against the toolkit's generator and PDF writer painting the same
// outlines bare, without items, scene or sheet.

#include "export/BitmapExporter.h"
#include "export/DxfExporter.h"
#include "export/PdfExporter.h"
#include "core/VeSvgPicture.h"
#include "export/SvgExporter.h"
#include "items/VeItem.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VePage.h"
#include "ModelFixtures.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Times each exporter on one shared drawing of N rectangles and prints the medians, with a bare
// painter as the yardstick for SVG and PDF. The outlines are collected once, before any timing,
// and both bare painters draw from that list. Paint mode and scale are static members of VeItem,
// shared by all drawings, so setPaint runs ahead of the exports it is meant for.
const int N = 10000;

// The scene outlines of every item, as the bare painters get them.
QList<QPainterPath> outlines(VePage *page)
{
    QList<QPainterPath> paths;
    // Mapping through the scene transform puts the position into the path itself, so the bare
    // painters need no transform per item. Ascending order keeps the stacking where neighbours
    // overlap.
    for (VeItem *item : page->topLevelItems(Qt::AscendingOrder))
        paths.append(item->sceneTransform().map(item->itemPath()));
    return paths;
}

void paintBare(QPaintDevice *device, const QList<QPainterPath> &paths, double scale)
{
    // The painter ends on leaving this function, while the device still lives in the caller, so
    // finishing the output counts towards the caller's time.
    QPainter painter(device);
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::blue, 1.0));
    painter.setBrush(Qt::red);
    for (const QPainterPath &path : paths)
        painter.drawPath(path);
}

void setPaint(VeItem::PaintMode mode, double dpi)
{
    VeItem::sm_Outline = false;
    VeItem::sm_PaintMode = mode;
    // 101.6 dpi gives a factor of 1, 96 dpi about 0.945.
    VeItem::sm_ScaleFactor = dpi / 101.6;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ModelFixtures::Drawing d;
    const VePen pen(VePen::SolidLine, 1.0, QColor(Qt::blue), QColor(2, 0, 0), VePen::RoundCap, VePen::RoundJoin,
                    VePen::AntialiasingAlways);
    for (int i = 0; i < N; ++i) {
        // A grid of 100 by 100 with 35 different sizes. Item 9999 is 11 by 10 at (1148.5, 802);
        // widths above the column step of 11.5 reach into the next column.
        auto *item = d.place(new VeItemRoundRect(QSizeF(8 + i % 7, 6 + i % 5), 0),
                             QPointF(10 + (i % 100) * 11.5, 10 + (i / 100) * 8.0));
        item->setPen(pen);
        item->setBrush(VeBrush(QColor(Qt::red)));
    }
    const QList<QPainterPath> paths = outlines(d.page);
    const QString name = dir.filePath(QStringLiteral("plan"));
    const double w = d.page->m_Props.paperWidth;
    const double h = d.page->m_Props.paperHeight;

    // Ours and the bare painter in turns, the medians of five rounds each.
    constexpr int ROUNDS = 5;
    const auto svgOurs = [&] {
        setPaint(VeItem::PaintPrint, 96);
        SvgExporter().execute(name, d.document.get());
    };
    const auto svgBare = [&] {
        QSvgGenerator generator;
        generator.setFileName(dir.filePath(QStringLiteral("bare.svg")));
        generator.setResolution(VeSvgPicture::resolution());
        generator.setSize(QSize(qRound(w * VeSvgPicture::pixelFactor()), qRound(h * VeSvgPicture::pixelFactor())));
        paintBare(&generator, paths, VeSvgPicture::pixelFactor());
    };
    const auto [svg, svgBareMs] = inTurns(ROUNDS, svgOurs, svgBare);

    // What the sheet alone (frame, header, footer, logo) costs.
    ModelFixtures::Drawing sheet;
    setPaint(VeItem::PaintPrint, 96);
    const double svgSheet =
        medianMs(ROUNDS, [&] { SvgExporter().execute(dir.filePath(QStringLiteral("sheet")), sheet.document.get()); });

    const auto pdfOurs = [&] {
        setPaint(VeItem::PaintPrint, 101.6);
        PdfExporter(96).execute(name, d.document.get());
    };
    const auto pdfBare = [&] {
        QPdfWriter writer(dir.filePath(QStringLiteral("bare.pdf")));
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The writer's width depends on the resolution, page size, orientation and margins, so it
        // is read after all four are set. Divided by the paper width, it makes the sheet span the
        // whole page.
        paintBare(&writer, paths, writer.width() / w);
    };
    const auto [pdf, pdfBareMs] = inTurns(ROUNDS, pdfOurs, pdfBare);

    // Holds for the DXF export below as well, since nothing sets the paint again in between.
    setPaint(VeItem::PaintScreen, 101.6);
    QString png = QStringLiteral("png");
    const double raster =
        medianMs(ROUNDS, [&] { BitmapExporter(png, 101.6, QColor(Qt::white)).execute(name, d.document.get()); });
    const double dxf = medianMs(ROUNDS, [&] { DxfExporter(false).execute(name, d.document.get()); });

    std::printf("export of %d rectangles (medians of %d rounds; ours and the bare painter in turns)\n", N, ROUNDS);
    std::printf("  SVG    %8.1f ms   bare generator %8.1f ms   ratio %.2f\n", svg, svgBareMs, svg / svgBareMs);
    // The SVG time above includes this cost and the bare generator's does not. With 60 ms against
    // 40 ms and a sheet of 5 ms, about 55 ms would belong to the rectangles.
    std::printf("  SVG of the empty sheet %8.1f ms\n", svgSheet);
    std::printf("  PDF    %8.1f ms   bare writer    %8.1f ms   ratio %.2f\n", pdf, pdfBareMs, pdf / pdfBareMs);
    std::printf("  PNG    %8.1f ms   (101.6 dpi)\n", raster);
    std::printf("  DXF    %8.1f ms\n", dxf);
    return 0;
}
