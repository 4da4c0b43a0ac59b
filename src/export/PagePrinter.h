#ifndef PAGEPRINTER_H
#define PAGEPRINTER_H

#include <QRect>
#include <QRectF>

class QPainter;
class VePage;

// Renders one page onto an active painter (printer, print preview, PDF, image), fitted to
// the device. Where the contents come closer to the paper's edge than the unprintable
// border plus one millimetre, the rendered area grows so that they move inwards.
class PagePrinter
{
public:
    PagePrinter() = delete;

    // printable: the printable area in device pixels, null when the whole device may be used.
    static void print(VePage *page, QPainter *painter, QRect *printable);

    // The source rectangle print renders, in scene units, for a device of the size.
    static QRectF sourceRect(VePage *page, QPainter *painter, const QSize &device, const QRect *printable);
    // The union of items, outer frame, header and footer, cut to the page.
    static QRectF printRect(VePage *page, QPainter *painter);
};

#endif
