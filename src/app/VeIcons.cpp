/*
 * Loads icons, images and cursors from the compiled-in resources and draws pictures under a
 * transform. Loading picks a variant by palette and pixel ratio and turns it gray when the
 * settings ask for it. Icons collect several sizes for the toolkit to choose from, while the
 * pixmap loaders return one picture. The drawing function keeps its transformed copies in
 * variables owned by the caller, so repeated painting at an unchanged scale costs no new
 * transformation.
 */
#include "app/VeIcons.h"

#include "app/VeFolders.h"
#include "app/VeSettingsVariables.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPalette>
#include <QPainter>
#include <QResource>
#include <QTransform>

#include <cmath>

namespace {

QString resourcePath(const QString &prefix, const QString &name)
{
    // A leading colon marks a complete resource path; otherwise "open" under ":/icons" becomes
    // ":/icons/open.png".
    if (name.startsWith(QLatin1Char(':')))
        return name;
    return prefix + QLatin1Char('/') + name + QStringLiteral(".png");
}

QPixmap loadPixmap(const QString &path)
{
    QPixmap pixmap(path);
    if (Ve::grayIcons && !pixmap.isNull())
        pixmap = Ve::pixmapToGray(pixmap, 0, 255);
    return pixmap;
}

// The light twin of the picture under a dark palette, where there is one.
QString forPalette(const QString &path)
{
    if (!Ve::darkPalette())
        return path;
    const QString light = Ve::lightTwinPath(path);
    // Falls back to the normal picture, so a light twin is optional for each picture.
    return QResource(light).isValid() ? light : path;
}

// Loads one variant from the resource (padded to size when one is given) into the icon.
void addOnePixmap(QIcon &icon, const QString &path, int padding)
{
    QPixmap pixmap(forPalette(path));
    // A missing variant is skipped, which lets callers name sizes that may not exist.
    if (pixmap.isNull())
        return;
    if (padding > 0)
        pixmap = Ve::pixmapExpander(pixmap, padding, padding);
    if (Ve::grayIcons) {
        // The coloured picture must be added before the gray conversion below overwrites it. It
        // serves the hovered and the switched-on icon, the gray one the normal state.
        if (Ve::activeColorIcons) {
            icon.addPixmap(pixmap, QIcon::Active, QIcon::Off);
            icon.addPixmap(pixmap, QIcon::Normal, QIcon::On);
        }
        pixmap = Ve::pixmapToGray(pixmap, 0, 255);
    }
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
}

// An unpadded variant brings its double-density twin along. Padded twins are left out: at a
// ratio of 1.5 the toolkit would take a padded 40 pixel twin for a 24 pixel icon (36 pixels)
// instead of the 48 pixel one.
void addPixmap(QIcon &icon, const QString &path, int padding = 0)
{
    addOnePixmap(icon, path, padding);
    if (padding == 0) {
        const QString twin = Ve::doubleDensityPath(path);
        if (QResource(twin).isValid())
            addOnePixmap(icon, twin, 0);
    }
}

QPixmap loadForRatio(const QString &plainPath, qreal ratio)
{
    // Palette comes before density: a light picture without its own double-density twin is used at
    // plain density rather than replaced by a dark twin.
    const QString path = forPalette(plainPath);
    if (ratio > 1.0) {
        const QString twin = Ve::doubleDensityPath(path);
        if (QResource(twin).isValid()) {
            QPixmap pixmap = loadPixmap(twin);
            // Any ratio above 1.0 takes the twin, 1.25 as well. Marked as 2.0, a 32 pixel twin
            // covers 16 logical units, the same as the plain picture.
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return loadPixmap(path);
}

bool sameSize(double a, double b)
{
    // Relative comparison with a tolerance of 1e-12 of the smaller value; zero therefore equals
    // only zero.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

}

namespace Ve {

QIcon loadIcon(const QString &name)
{
    QIcon icon;
    if (name.startsWith(QLatin1Char(':'))) {
        addPixmap(icon, name);
        return icon;
    }
    const QString base = iconDir() + QLatin1Char('/') + name;
    // A trailing digit means the name already states its size: "open24" loads open24.png and no
    // other sizes.
    if (!name.isEmpty() && name.back().isNumber()) {
        addPixmap(icon, base + QStringLiteral(".png"));
        return icon;
    }
    const QString small = base + QStringLiteral("16.png");
    if (QResource(small).isValid()) {
        addPixmap(icon, small);
        // Centred on 20 and 22 pixel canvases, the 16 pixel picture stays sharp where a toolbar
        // asks for those sizes, instead of being scaled.
        addPixmap(icon, small, 20);
        addPixmap(icon, small, 22);
        addPixmap(icon, base + QStringLiteral("24.png"));
        return icon;
    }
    const QString single = base + QStringLiteral(".png");
    addPixmap(icon, single);
    // Without a "16" file the single picture is padded only if it really measures 16 by 16.
    if (QPixmap(single).size() == QSize(16, 16)) {
        addPixmap(icon, single, 20);
        addPixmap(icon, single, 22);
    }
    return icon;
}

QPixmap loadIconPixmap(const QString &name)
{
    return loadPixmap(resourcePath(iconDir(), name));
}

QPixmap loadImagePixmap(const QString &name)
{
    return loadPixmap(resourcePath(imageDir(), name));
}

QPixmap loadCursor(const QString &name)
{
    return loadPixmap(resourcePath(cursorDir(), name));
}

QString doubleDensityPath(const QString &path)
{
    if (!path.endsWith(QLatin1String(".png")))
        return QString();
    return path.left(path.size() - 4) + QStringLiteral("@2x.png");
}

bool darkPalette()
{
    // Lightness runs from 0 to 255, so a window colour in the lower half counts as dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QString lightTwinPath(const QString &path)
{
    QString light = path;
    // ":/icons/open.png" becomes ":/icons/light/open.png"; without a slash the index is -1 + 1 = 0
    // and the folder goes in front.
    light.insert(path.lastIndexOf(QLatin1Char('/')) + 1, QStringLiteral("light/"));
    return light;
}

QPixmap loadIconPixmap(const QString &name, qreal ratio)
{
    return loadForRatio(resourcePath(iconDir(), name), ratio);
}

QPixmap loadImagePixmap(const QString &name, qreal ratio)
{
    return loadForRatio(resourcePath(imageDir(), name), ratio);
}

QPixmap loadCursor(const QString &name, qreal ratio)
{
    return loadForRatio(resourcePath(cursorDir(), name), ratio);
}

QSize logicalSize(const QPixmap &pixmap)
{
    const qreal ratio = pixmap.devicePixelRatio();
    // 48 pixels at a ratio of 1.5 give 32 logical units; other results are rounded to the nearest
    // whole number.
    return QSize(int(std::lround(pixmap.width() / ratio)), int(std::lround(pixmap.height() / ratio)));
}

qreal paintedPixelRatio(const QPainter *painter)
{
    const QPaintEngine *engine = painter->paintEngine();
    // The engine's device comes first because painting can be redirected, and then the painter's
    // own device is not the surface that receives the pixels.
    const QPaintDevice *target = engine && engine->paintDevice() ? engine->paintDevice() : painter->device();
    return target ? target->devicePixelRatioF() : 1.0;
}

QPixmap pixmapExpander(const QPixmap &pixmap, int width, int height)
{
    // Only a picture that fills both directions is returned as it is. One of 32 by 16 on a 20 by
    // 20 canvas is drawn from x = -6 and loses 6 pixels on either side.
    if (pixmap.width() >= width && pixmap.height() >= height)
        return pixmap;
    QPixmap expanded(width, height);
    // A new pixmap has undefined content, so the border must be cleared before drawing.
    expanded.fill(Qt::transparent);
    QPainter painter(&expanded);
    painter.drawPixmap((width - pixmap.width()) / 2, (height - pixmap.height()) / 2, pixmap);
    painter.end();
    return expanded;
}

QPixmap pixmapToGray(const QPixmap &pixmap, int min, int max)
{
    // This format is required: imageToGray leaves an image of any other format untouched.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    imageToGray(image, min, max);
    return QPixmap::fromImage(image, Qt::ColorOnly);
}

void imageToGray(QImage &image, int min, int max)
{
    if (image.format() != QImage::Format_ARGB32)
        return;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // The weights add up to 32, which the shift divides out again: white stays 255, pure
            // green becomes 4080 >> 5 = 127.
            int gray = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5;
            if (gray > max)
                gray = max;
            if (gray < min)
                gray = min;
            // Alpha is carried over, so transparent edges survive the conversion.
            line[x] = qRgba(gray, gray, gray, qAlpha(pixel));
        }
    }
}

// The last three arguments are optional caches that the caller keeps between calls. They are
// checked against the transform and pixel ratio, not against the picture, so a caller that
// switches pictures must clear them. Passing a gray cache also selects the gray drawing in the
// cached path.
void drawTransformedPixmap(QPainter *painter, const QRectF &rect, const QPixmap &pixmap,
                           QTransform *lastTransform, QPixmap *transformedPixmap, QPixmap *grayPixmap)
{
    if (!painter || pixmap.isNull())
        return;
    QTransform t = painter->combinedTransform();

    // At high magnification a transformed copy would be huge: let the painter scale instead.
    if (sameSize(rect.width(), pixmap.width()) && sameSize(rect.height(), pixmap.height())
        && (std::abs(t.m11()) * pixmap.width() >= 1000 || std::abs(t.m22() * pixmap.height()) >= 1000)) {
        painter->drawPixmap(rect.topLeft(), pixmap);
        // Emptied caches free their memory and force a rebuild once the magnification drops again.
        if (transformedPixmap)
            *transformedPixmap = QPixmap();
        if (grayPixmap)
            *grayPixmap = QPixmap();
        return;
    }

    // Must be taken before t is replaced below, since the new matrix has no translation and would
    // lose the position.
    const QRectF deviceRect = t.mapRect(rect);
    QTransform cachedTransform = lastTransform ? *lastTransform : QTransform();
    QPixmap cachedPixmap = transformedPixmap ? *transformedPixmap : QPixmap();

    const bool viewTransformWasOn = painter->viewTransformEnabled();
    const bool worldMatrixWasOn = painter->worldMatrixEnabled();
    // The copy is already in device size; with the transforms left on it would be scaled a second
    // time.
    painter->setViewTransformEnabled(false);
    painter->setWorldMatrixEnabled(false);

    if (std::abs(t.m12()) < 0.005 && std::abs(t.m21()) < 0.005) {
        // Without rotation or shear the scale also fits the picture to the rectangle: a 20 pixel
        // picture in a rectangle 10 wide at zoom 4 gets 4 * 10 / 20 = 2 and so covers 40 device
        // pixels.
        t = QTransform(t.m11() * rect.width() / pixmap.width(), 0, 0,
                       t.m22() * rect.height() / pixmap.height(), 0, 0);
    }
    // The painter's transform includes a high-density device's pixel ratio, while drawing with
    // the world matrix off still scales by it: the picture, transformed for device pixels,
    // carries the ratio, and its place goes back to logical units.
    const qreal ratio = paintedPixelRatio(painter);
    // Only the linear part matters: moving or scrolling reuses the cached picture.
    if (cachedPixmap.isNull() || cachedPixmap.devicePixelRatioF() != ratio || t.m11() != cachedTransform.m11()
        || t.m12() != cachedTransform.m12()
        || t.m21() != cachedTransform.m21() || t.m22() != cachedTransform.m22()) {
        // Stored after the adjustment above, because the next call compares its own adjusted
        // matrix with it.
        cachedTransform = t;
        cachedPixmap = pixmap.transformed(t, Qt::SmoothTransformation);
        cachedPixmap.setDevicePixelRatio(ratio);
        // The range lifts black to 140 and lowers white to 220, which gives a faded look.
        if (grayPixmap)
            *grayPixmap = pixmapToGray(cachedPixmap, 140, 220);
    } else if (grayPixmap && grayPixmap->isNull()) {
        *grayPixmap = pixmapToGray(cachedPixmap, 140, 220);
    }
    if (grayPixmap)
        grayPixmap->setDevicePixelRatio(ratio);

    // Truncating to a whole device pixel avoids resampling between pixels: x = 37.6 at a ratio of
    // 1.5 becomes 37 / 1.5, which the device maps back to 37.
    const QPointF target(int(deviceRect.x()) / ratio, int(deviceRect.y()) / ratio);
    painter->drawPixmap(target, grayPixmap ? *grayPixmap : cachedPixmap);

    if (lastTransform)
        *lastTransform = cachedTransform;
    if (transformedPixmap)
        *transformedPixmap = cachedPixmap;

    // The caller's painter must leave with the switches it came with; there is no return between
    // saving and restoring them.
    painter->setViewTransformEnabled(viewTransformWasOn);
    painter->setWorldMatrixEnabled(worldMatrixWasOn);
}

}
