/*
 * Shows a reduced image of one file with its name below. updatePreview() turns a path into a
 * pixmap, through the document preview cache for drawings and through the picture reader for other
 * files, fits it to the pane and stores it. paintEvent() draws only what is stored, so painting
 * never loads a file; without an image just the frame appears.
 */
#include "files/VeFilePreview.h"

#include "core/VePictureReader.h"
#include "core/VeUnits.h"
#include "files/VeDocumentPreviewCache.h"
#include "format/VeXmlStreamReader.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

VeFilePreview::VeFilePreview(QWidget *parent)
    : QWidget(parent)
{
    // Maximum makes the tall sizeHint() an upper limit: the layout may squeeze the pane below 1000
    // pixels but not stretch it beyond.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
}

QSize VeFilePreview::sizeHint() const
{
    return QSize(Ve::FILE_PREVIEW_SIZE + 8, 1000);
}

QSize VeFilePreview::availableArea(const QSize &paneSize)
{
    // The height loses the 16 pixels that paintEvent() keeps for the name, plus a margin of 4.
    return QSize(paneSize.width() - 4, paneSize.height() - 20);
}

QPixmap VeFilePreview::fitted(const QPixmap &image, const QSize &area)
{
    if (image.isNull() || (image.width() <= area.width() && image.height() <= area.height()))
        return image;
    if (area.width() <= 0 || area.height() <= 0)
        return QPixmap();
    // The larger ratio names the side that limits: 400 x 200 into 100 x 100 gives 4 and 2, so the
    // width becomes 100 and the height follows as 50.
    const double widthRatio = double(image.width()) / area.width();
    const double heightRatio = double(image.height()) / area.height();
    if (widthRatio > heightRatio)
        return image.scaledToWidth(area.width(), Qt::SmoothTransformation);
    return image.scaledToHeight(area.height(), Qt::SmoothTransformation);
}

QPixmap VeFilePreview::drawingPreview(const QString &path)
{
    // The 250 ms delay of the dialog keeps loads rare; no wait cursor over the dialog.
    return VeDocumentPreviewCache::pixmap(path, 1, false);
}

void VeFilePreview::updatePreview(const QString &path)
{
    if (path == m_Path)
        return;
    m_Path = path;

    const QString suffix = QFileInfo(path).suffix().toLower();
    QPixmap image;
    if (suffix == QLatin1String("vln") || suffix == QLatin1String("kds") || suffix == QLatin1String("dxf")) {
        image = drawingPreview(path);
    } else if (QFileInfo(path).isFile()) {
        // The format is taken from the content, whatever the suffix says; only pictures that the
        // program could take in are decoded, within the size a drawing's picture may have.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            VePictureReader reader(&file, VePictureReader::fileFormats() | VePictureReader::drawingFormats(),
                                   VeXmlStreamReader::MAX_PICTURE_PIXELS);
            image = QPixmap::fromImage(reader.read());
        }
    }
    m_Image = fitted(image, availableArea(size()));
    update();
}

void VeFilePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_Image.isNull()) {
        painter.drawPixmap((width() - m_Image.width()) / 2, (height() - 16 - m_Image.height()) / 2, m_Image);
        painter.setPen(Qt::black);
        painter.setFont(font());
        // The y value of drawText() is the baseline, so the descent is taken off to keep letters
        // such as "g" above the frame.
        painter.drawText(2, height() - 2 - painter.fontMetrics().descent(), QFileInfo(m_Path).fileName());
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width() - 2, height() - 2);
}
