/*
 * Takes the bar's height from the style's extent with a lower limit and fills the background
 * before the style draws the bar over it.
 */
#include "views/VeViewHScrollBar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int MIN_HEIGHT = 20;

} // namespace

VeViewHScrollBar::VeViewHScrollBar(QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setFixedHeight(sizeHint().height());
}

QSize VeViewHScrollBar::sizeHint() const
{
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // An extent of 15 gives a height of 20, one of 24 stays 24.
    return QSize(100, extent <= MIN_HEIGHT ? MIN_HEIGHT : extent);
}

void VeViewHScrollBar::paintEvent(QPaintEvent *event)
{
    if (style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) < height()) {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().brush(QPalette::Button));
    }
    QScrollBar::paintEvent(event);
}
