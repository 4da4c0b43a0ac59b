/*
 * A vertical scroll bar that refuses focus and takes its preferred width from the current style.
 */
#include "views/VeViewVScrollBar.h"

#include <QStyle>

VeViewVScrollBar::VeViewVScrollBar(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
}

QSize VeViewVScrollBar::sizeHint() const
{
    return QSize(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), 100);
}
