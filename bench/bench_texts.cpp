// 1 000 text items on a page painted at 25 dpi, as a small overview or a page icon draws
// them: the whole page rendered into an image, once with the editors of a shown page and
// once with the texts stored away (each paint then builds and drops an editor).

#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

const int N = 1000;
const int FRAMES = 10;

// Milliseconds per frame of the page rendered at the resolution.
double paintFrames(VePage *page, double dpi)
{
    const QRectF area = page->scene()->itemsBoundingRect();
    // One scene unit is a quarter millimetre.
    const double scale = dpi / 25.4 / 4.0;
    QImage image(qMax(1, int(area.width() * scale) + 1), qMax(1, int(area.height() * scale) + 1),
                 QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    for (int frame = 0; frame < FRAMES; ++frame) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        page->scene()->render(&painter, QRectF(image.rect()), area);
    }
    return timer.nsecsElapsed() / 1e6 / FRAMES;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    VeDocument document(nullptr);
    VePage *page = document.at(0);
    QList<VeItemText *> texts;
    VeFont font;
    font.setDefaults();
    for (int i = 0; i < N; ++i) {
        auto *text = new VeItemText(QStringLiteral("<html><body><p >Pumpe <b>P-%1</b></p></body></html>").arg(i),
                                    &font);
        page->scene()->addItem(text);
        text->setPos((i % 25) * 120, (i / 25) * 40);
        text->setLayer(-1);
        texts << text;
    }
    std::printf("texts: %d, %d frames at 25 dpi\n", N, FRAMES);
    std::printf("with editors:    %8.2f ms per frame\n", paintFrames(page, 25));
    for (VeItemText *text : texts)
        text->donePage();
    std::printf("without editors: %8.2f ms per frame\n", paintFrames(page, 25));
    return 0;
}
