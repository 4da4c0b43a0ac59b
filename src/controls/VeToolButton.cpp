/*
 * A tool button is drawn in two steps: the style paints the whole button, then the arrow pixmap
 * goes on top.
 */
#include "controls/VeToolButton.h"

#include "app/VeIcons.h"

#include <QPainter>
#include <QStyleOptionToolButton>

VeToolButton::VeToolButton(QWidget *parent) : QToolButton(parent)
{
}

// With a 40 wide rectangle from 0 and a 24 wide icon, x is (0 + 39 + 24 + 4) / 2 = 33, just right
// of the centred icon.
QPoint VeToolButton::arrowPosition(const QRect &rect, const QSize &iconSize, bool pressed)
{
    const int shift = pressed ? 1 : 0;
    return QPoint((rect.left() + rect.right() + iconSize.width() + 4) / 2 + shift,
                  rect.top() + iconSize.height() / 2 + 4 + shift);
}

void VeToolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    const QPixmap arrow = Ve::loadIconPixmap(QStringLiteral("arrowHeadDown5"), devicePixelRatioF());
    painter.drawPixmap(arrowPosition(option.rect, option.iconSize, option.state & QStyle::State_Sunken), arrow);
}
