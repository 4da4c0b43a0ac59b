/*
 * Paints one page onto an active painter by rendering a source rectangle of its scene into the
 * whole device. print() takes that rectangle from sourceRect() and sets the static paint state of
 * VeItem before the scene renders. sourceRect() starts from the paper and widens it around the
 * contents that printRect() reports.
 */
#include "export/PagePrinter.h"

#include "core/VeUnits.h"
#include "items/VeItem.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"

#include <QPaintDevice>
#include <QPainter>

QRectF PagePrinter::printRect(VePage *page, QPainter *painter)
{
    return page->printRect(painter);
}

QRectF PagePrinter::sourceRect(VePage *page, QPainter *painter, const QSize &device, const QRect *printable)
{
    const double pw = page->m_Props.paperWidth;
    const double ph = page->m_Props.paperHeight;
    QRectF source(0, 0, pw, ph);
    if (!printable)
        return source;
    const QRectF p = printRect(page, painter);
    if (p.isEmpty())
        return source;
    // Inclusive edges; a one pixel wide area still divides by one.
    const int x1 = printable->left(), y1 = printable->top();
    const int x2 = printable->right(), y2 = printable->bottom();
    const double fx = pw / (x2 - x1 + 1);
    const double fy = ph / (y2 - y1 + 1);
    const double mm = Ve::PIXEL_MM;
    // The borders are in scene units, cut to whole units: a left edge at pixel 50 with fx 2 gives
    // int(100 + mm).
    const double left = int(x1 * fx + mm);
    const double top = int(y1 * fy + mm);
    const double right = int((device.width() - x2) * fx + mm);
    const double bottom = int((device.height() - y2) * fy + mm);
    // Contents starting at 5 with a border of 20 move the source's left edge to -15, so 20 units
    // lie before them.
    if (left > p.left())
        source.setLeft(p.left() - left);
    if (top > p.top())
        source.setTop(p.top() - top);
    if (right > source.right() - p.right())
        source.setRight(p.right() + right);
    if (bottom > source.bottom() - p.bottom())
        source.setBottom(p.bottom() + bottom);
    return source;
}

void PagePrinter::print(VePage *page, QPainter *painter, QRect *printable)
{
    const QPaintDevice *device = painter->device();
    const QSize size(device->width(), device->height());
    const QRectF source = sourceRect(page, painter, size, printable);
    VeItem::sm_Outline = false;
    // Device pixels per scene unit: 2000 pixels for a paper 1000 wide give 2.
    VeItem::sm_ScaleFactor = size.width() / page->m_Props.paperWidth;
    VeItem::sm_PaintMode = VeItem::PaintPrint;
    page->scene()->render(painter, QRectF(0, 0, size.width(), size.height()), source, Qt::KeepAspectRatio);
}
