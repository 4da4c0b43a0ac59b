/*
 * Sets up a tab widget with its own tab bar and a private style, and paints a darker line down its
 * left edge. The style belongs to this object, since QWidget::setStyle takes no ownership.
 */
#include "controls/VeToolBarTabWidget.h"

#include "controls/VeToolBarTabBar.h"
#include "controls/VeToolBarTabWidgetStyle.h"

#include <QPainter>

VeToolBarTabWidget::VeToolBarTabWidget(QWidget *parent) : QTabWidget(parent), m_Style(new VeToolBarTabWidgetStyle)
{
    setTabShape(QTabWidget::Rounded);
    setTabPosition(QTabWidget::North);
    setIconSize(QSize(16, 16));
    setContentsMargins(0, 0, 0, 0);
    // Must come before the style is set, or the style would land on the default bar being
    // replaced. The bar gets the style separately because a widget's style is not passed on to its
    // children.
    setTabBar(new VeToolBarTabBar(this));
    tabBar()->setStyle(m_Style);
    setStyle(m_Style);
    setDocumentMode(true);
}

VeToolBarTabWidget::~VeToolBarTabWidget()
{
    // The children still use the style until they go; hand them back the application's first.
    tabBar()->setStyle(nullptr);
    setStyle(nullptr);
    delete m_Style;
}

void VeToolBarTabWidget::setTabFont(const QFont &font)
{
    tabBar()->setFont(font);
}

void VeToolBarTabWidget::paintEvent(QPaintEvent *event)
{
    QTabWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Window).darker(150));
    painter.drawLine(0, 0, 0, height());
}
