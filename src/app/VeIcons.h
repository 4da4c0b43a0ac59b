#ifndef VEICONS_H
#define VEICONS_H

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;
class QTransform;

// Loading the compiled-in icons, pictures and cursor images by short names, grey toning,
// and painting a picture through a transform with caches that the caller keeps.
namespace Ve {

// A base name gives an icon with 16, 20, 22 and 24 pixel variants when name16.png exists
// (the 16 pixel picture centred for 20 and 22); a name ending in a digit or beginning with
// ":" loads that one file only.
QIcon loadIcon(const QString &name);
// A name beginning with ":" is a full resource path; any other is name + ".png" below the
// icon, image or cursor prefix. Toned grey when Ve::grayIcons is set; null when missing.
QPixmap loadIconPixmap(const QString &name);
QPixmap loadImagePixmap(const QString &name);
QPixmap loadCursor(const QString &name);

// Every compiled-in picture has a twin at twice the resolution, "name@2x.png" beside
// "name.png" (device pixel ratio 2 when loaded). loadIcon adds the twins to the icon; the
// loaders below return the twin for a screen whose pixel ratio is above 1, else the picture
// itself. They serve what is painted on screen only: drawings, exports and prints keep the
// plain pictures, so that they do not change with the screen.
QString doubleDensityPath(const QString &path);
// Icons drawn mostly in dark ink have a light twin "folder/light/name.png" for dark desktops:
// under a palette whose window colour is dark, loadIcon and the loaders with a ratio take it.
bool darkPalette();
QString lightTwinPath(const QString &path);
QPixmap loadIconPixmap(const QString &name, qreal ratio);
QPixmap loadImagePixmap(const QString &name, qreal ratio);
QPixmap loadCursor(const QString &name, qreal ratio);
// The size in which a pixmap is painted: its pixel size divided by its pixel ratio.
QSize logicalSize(const QPixmap &pixmap);
// The pixel ratio of what the painter really paints on: a widget rendered into an image has
// the image's, not its own.
qreal paintedPixelRatio(const QPainter *painter);

// The pixmap centred on a transparent pixmap of the given size when it is narrower or
// lower than that; otherwise the pixmap itself.
QPixmap pixmapExpander(const QPixmap &pixmap, int width, int height);
// Grey copy with grey values limited to min..max (min wins over max); alpha stays.
QPixmap pixmapToGray(const QPixmap &pixmap, int min, int max);
// Tones an ARGB32 image in place.
void imageToGray(QImage &image, int min, int max);

// Paints the pixmap into rect (the painter's logical coordinates). The last transform, the
// transformed picture and its grey copy are the caller's caches (each may be null); while
// the picture's scale, rotation and shear stay the same it is not transformed again. A
// given grayPixmap also asks for the picture to be drawn grey.
void drawTransformedPixmap(QPainter *painter, const QRectF &rect, const QPixmap &pixmap,
                           QTransform *lastTransform, QPixmap *transformedPixmap, QPixmap *grayPixmap);

}

#endif
