#ifndef VESELECTIONPICTURES_H
#define VESELECTIONPICTURES_H

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class VePage;

// The pictures that copy puts beside the exchange document, for other programs: an SVG
// drawing and a bitmap of the selected items of a page at 96 dpi. Only the selected items
// paint, without the page's frame, header, footer or logo.
class VeSelectionPictures
{
public:
    // Sides above this many scene units (1024 mm) leave a picture out.
    static constexpr double SIDE_MAX = 4096.0;
    // The resolution that other programs assume for pictures on the clipboard.
    static constexpr double DPI = 96.0;

    static QString svgMimeType();
    // Both sides above 0 and at most SIDE_MAX.
    static bool fits(const QRectF &rect);

    // The SVG drawing of the source rectangle (the selection's shape union).
    static QByteArray svg(VePage *page, const QRectF &source, const QString &title);

    // Pixels of the bitmap of a source rectangle, cut towards zero.
    static QSize bitmapSize(const QRectF &source);
    // The bitmap of the source rectangle (the selection's bounding union) on white, with a
    // white border of one pixel; null when a side comes to no whole pixel. The caller sets
    // the paint state of the items (the edit view's export mode).
    static QImage bitmap(VePage *page, const QRectF &source);
};

#endif
