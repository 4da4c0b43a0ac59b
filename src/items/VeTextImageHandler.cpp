/*
 * Measures and paints the pictures embedded in a text document. Both the size query and the
 * painting go through picture(), which asks the document's resources on each call, so the handler
 * holds no state of its own and a replaced resource shows at the next call. Painting stretches the
 * whole picture into the rectangle it is given.
 */
#include "items/VeTextImageHandler.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

VeTextImageHandler::VeTextImageHandler(QObject *parent)
    : QObject(parent)
{
}

QImage VeTextImageHandler::picture(QTextDocument *doc, const QTextFormat &format)
{
    const QVariant data = doc->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
    QImage image;
    if (data.userType() == QMetaType::QImage)
        image = qvariant_cast<QImage>(data);
    else if (data.userType() == QMetaType::QPixmap)
        image = qvariant_cast<QPixmap>(data).toImage();
    // A resource of any other type, raw bytes included, leaves the image null and so ends at this
    // placeholder too.
    if (image.isNull())
        image.load(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
    return image;
}

// The size rules of the toolkit's handler: a missing side follows the picture's aspect.
QSizeF VeTextImageHandler::intrinsicSize(QTextDocument *doc, int, const QTextFormat &format)
{
    const QTextImageFormat image = format.toImageFormat();
    const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
    QSize size(qRound(image.width()), qRound(image.height()));
    QImage shown;
    // With both sides given, the size is known without fetching the picture.
    if (!hasWidth || !hasHeight) {
        shown = picture(doc, format);
        const int width = shown.width();
        const int height = shown.height();
        // A 200 x 100 picture with only a height of 50 gets the width 50 * (200 / 100) = 100. The
        // check for height > 0 avoids a division by zero for an empty picture.
        if (!hasWidth)
            size.setWidth(hasHeight && height > 0 ? qRound(size.height() * (width / qreal(height))) : width);
        if (!hasHeight)
            size.setHeight(hasWidth && width > 0 ? qRound(size.width() * (height / qreal(width))) : height);
    }
    // Sizes count as 96 dpi pixels: a 192 dpi device doubles them, and without a paint device they
    // stay as they are.
    qreal scale = 1.0;
    if (QPaintDevice *device = doc->documentLayout()->paintDevice())
        scale = device->logicalDpiY() / 96.0;
    return QSizeF(size) * scale;
}

void VeTextImageHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int,
                                    const QTextFormat &format)
{
    const QImage image = picture(doc, format);
    painter->drawImage(rect, image, image.rect());
}
