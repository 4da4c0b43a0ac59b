/*
 * Fills only the exposed rectangle, reading the palette at each paint, so palette changes show.
 */
#include "views/VeViewCornerWidget.h"

#include <QPaintEvent>
#include <QPainter>

VeViewCornerWidget::VeViewCornerWidget(QWidget *parent)
    : QWidget(parent)
{
}

void VeViewCornerWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().brush(QPalette::Button));
}
