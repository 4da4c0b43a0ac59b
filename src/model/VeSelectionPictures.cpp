/*
 * Draws the selected items of a page as an SVG document or as a bitmap. Both ways end in
 * renderSelection(), which lets the scene paint the source rectangle into a target of the same
 * proportions while a process-wide flag of VeItem hides the unselected items. The SVG keeps the
 * scaled position of the source, whereas the bitmap starts at its own corner. Neither svg() nor
 * bitmap() calls fits(), so the size test is left to the caller.
 */
#include "model/VeSelectionPictures.h"

#include "core/VeBrush.h"
#include "core/VeUnits.h"
#include "core/VeSvgPicture.h"
#include "items/VeItem.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace {

// Pixels of the bitmap per scene unit; image size, target rectangle and stored resolution all use
// it and so stay in step.
constexpr double SCREEN_FACTOR = VeSelectionPictures::DPI / Ve::DPI_100;

// Only the selected items paint while it lives; the brushes are built afresh for the picture
// and again for the screen afterwards.
class SelectedOnlyPainting
{
public:
    SelectedOnlyPainting()
        : m_Saved(VeItem::sm_DrawSelectedOnly)
    {
        VeItem::sm_DrawSelectedOnly = true;
        VeBrush::resetCache();
    }
    ~SelectedOnlyPainting()
    {
        VeBrush::resetCache();
        // Puts back the value found at the start, not plain false, so that a surrounding user of
        // the flag keeps its setting.
        VeItem::sm_DrawSelectedOnly = m_Saved;
    }
    // A copy would restore the flag a second time, at the end of its own life.
    SelectedOnlyPainting(const SelectedOnlyPainting &) = delete;
    SelectedOnlyPainting &operator=(const SelectedOnlyPainting &) = delete;

private:
    bool m_Saved;
};

void renderSelection(QPainter &painter, VePage *page, const QRectF &target, const QRectF &source)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement, before
    // the scene renders.
    const SelectedOnlyPainting selectedOnly;
    page->scene()->render(&painter, target, source, Qt::KeepAspectRatio);
}

} // namespace

QString VeSelectionPictures::svgMimeType()
{
    return QStringLiteral("image/svg+xml");
}

bool VeSelectionPictures::fits(const QRectF &rect)
{
    // A side of zero fails, so the bounds of an exactly horizontal line with no height do not fit;
    // a NaN fails as well.
    return rect.width() > 0.0 && rect.width() <= SIDE_MAX && rect.height() > 0.0 && rect.height() <= SIDE_MAX;
}

QByteArray VeSelectionPictures::svg(VePage *page, const QRectF &source, const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite | QIODevice::Text);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(int(DPI));
    // The generator writes both texts as they stand.
    generator.setTitle(title.toHtmlEscaped());
    generator.setDescription(VeSvgPicture::description().toHtmlEscaped());
    // The factor twice, as the SVG export of whole pages scales.
    const double factor = VeSvgPicture::pixelFactor();
    const QRectF target(source.x() * factor, source.y() * factor, source.width() * factor,
                        source.height() * factor);
    QPainter painter;
    if (painter.begin(&generator)) {
        renderSelection(painter, page, target, source);
        // The generator writes its document to the device when painting ends, so this must come
        // before the buffer is closed.
        painter.end();
    }
    buffer.close();
    return buffer.data();
}

QSize VeSelectionPictures::bitmapSize(const QRectF &source)
{
    // Fractions are cut off: 10.6 pixels become 10, and a side below one pixel becomes 0, for
    // which bitmap() returns a null image.
    return QSize(int(source.width() * SCREEN_FACTOR), int(source.height() * SCREEN_FACTOR));
}

QImage VeSelectionPictures::bitmap(VePage *page, const QRectF &source)
{
    const QSize size = bitmapSize(source);
    if (size.width() < 1 || size.height() < 1)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The image is null when its memory could not be allocated.
    if (image.isNull())
        return image;
    // Grows with the same factor as the pixel count, so the factor does not change the picture's
    // physical size.
    const int dotsPerMeter = int(Ve::PIXEL_MM * 1000.0 * SCREEN_FACTOR);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds uninitialised pixels, and the items need not cover all of them.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The target keeps the uncut lengths, so the scale stays exact; a target 10.6 pixels wide
    // merely loses its last 0.6 at the edge of the image.
    renderSelection(painter, page, QRectF(0, 0, source.width() * SCREEN_FACTOR, source.height() * SCREEN_FACTOR),
                    source);
    // A white rim of one pixel all round, whatever the items left on it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int w = size.width();
    const int h = size.height();
    painter.fillRect(0, 0, w, 1, Qt::white);
    painter.fillRect(0, h - 1, w, 1, Qt::white);
    painter.fillRect(0, 0, 1, h, Qt::white);
    // With a width of 100 this is column 99. A picture at most two pixels wide or high ends up
    // entirely white.
    painter.fillRect(w - 1, 0, 1, h, Qt::white);
    return image;
}
