#include "controls/CharScrollArea.h"

#include <QStyle>

CharScrollArea::CharScrollArea(QWidget *parent) : QScrollArea(parent)
{
}

QSize CharScrollArea::sizeHint() const
{
    // 16 cells of 24 pixels and a 2-pixel frame, and a vertical scroll bar.
    return QSize(386 + style()->pixelMetric(QStyle::PM_ScrollBarExtent), 386);
}
