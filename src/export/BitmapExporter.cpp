/*
 * Renders each page into its own image in memory and then writes that image to its own file. The
 * size in pixels follows from the paper size and the resolution, and it is checked before memory
 * is requested. Errors are recorded in the base class and not returned page by page, so the result
 * of the run is read from that shared state at the end.
 */
#include "export/BitmapExporter.h"

#include "core/VeBrush.h"
#include "export/DocumentExportHelper.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <limits>
#include <memory>

namespace {
constexpr double DPI_100 = 101.6;
// The raster engine paints coordinates only up to this many pixels, and an image must fit
// into 2 GiB; checking first keeps a huge request from exhausting memory.
constexpr int SIDE_MAX = 32767;
constexpr qint64 BYTES_MAX = std::numeric_limits<int>::max();
} // namespace

BitmapExporter::BitmapExporter(QString &format, double dpi, QColor background)
    : m_Format(format), m_Background(background), m_Dpi(dpi)
{
}

bool BitmapExporter::execute(QString fileName, VeDocument *document)
{
    const QStringList targets =
        DocumentExportHelper::pageFileNames(fileName, document, QString(), QLatin1Char('.') + m_Format);
    for (int i = 0; i < targets.size(); ++i)
        processPage(document->at(i), targets.at(i));
    return !hasError();
}

QImage *BitmapExporter::createImage(const QRectF &rect)
{
    // 64-bit arithmetic keeps the product from overflowing before it is compared. At 4 bytes a
    // pixel a square of 23170 pixels still fits and one of 23171 does not, although both sides are
    // well below SIDE_MAX. The caller owns the returned image.
    const qint64 w = qRound64(rect.width());
    const qint64 h = qRound64(rect.height());
    if (w < 1 || h < 1 || w > SIDE_MAX || h > SIDE_MAX || w * h * 4 > BYTES_MAX)
        return nullptr;
    // Memory may still run short: the toolkit then gives a null image.
    auto image = std::make_unique<QImage>(qRound(rect.width()), qRound(rect.height()),
                                          QImage::Format_ARGB32_Premultiplied);
    if (image->isNull())
        return nullptr;
    image->fill(m_Background);
    const int dotsPerMeter = int(m_Dpi / 25.4 * 1000);
    image->setDotsPerMeterX(dotsPerMeter);
    image->setDotsPerMeterY(dotsPerMeter);
    return image.release();
}

void BitmapExporter::paintPage(QImage *image, const QRectF &source, const QRectF &target, VePage *page)
{
    // The painter ends with this function, so the image is complete before it is saved.
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    page->scene()->render(&painter, target, source, Qt::KeepAspectRatio);
}

void BitmapExporter::processPage(VePage *page, const QString &fileName)
{
    const double w = page->m_Props.paperWidth;
    const double h = page->m_Props.paperHeight;
    // At 101.6 dpi one scene unit is one pixel, at 203.2 dpi two.
    const QRectF size(0, 0, w * m_Dpi / DPI_100, h * m_Dpi / DPI_100);
    VeBrush::resetCache();
    std::unique_ptr<QImage> image(createImage(size));
    if (!image) {
        setErrorMessage(QCoreApplication::translate("BitmapExporter",
                                                    "Das Bild %1 wäre mit %2 × %3 Pixeln zu groß. Bitte eine "
                                                    "kleinere Auflösung wählen!")
                            .arg(fileName)
                            .arg(qRound(size.width()))
                            .arg(qRound(size.height())));
        return;
    }
    paintPage(image.get(), QRectF(0, 0, w, h), size, page);
    VeBrush::resetCache();
    // The data goes to a temporary file that replaces the target only on commit, so a failure
    // leaves an existing image intact.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        setErrorMessage(notWrittenMessage(fileName, file.errorString()));
        return;
    }
    if (!image->save(&file, m_Format.toLatin1().constData(), -1)) {
        file.cancelWriting();
        // Without a device error it was the encoding that failed, and there is no system text to
        // show.
        setErrorMessage(file.error() != QFileDevice::NoError
                            ? notWrittenMessage(fileName, file.errorString())
                            : AbstractDocumentExporter::notSavedMessage(fileName));
        return;
    }
    commitFile(file);
}
