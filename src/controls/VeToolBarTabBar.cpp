#include "controls/VeToolBarTabBar.h"

#include "controls/VeToolBar.h"

VeToolBarTabBar::VeToolBarTabBar(QWidget *parent) : QTabBar(parent)
{
    setIconSize(QSize(16, 16));
}

void VeToolBarTabBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The default handling takes the double click as a press, so its tab becomes current.
    QTabBar::mouseDoubleClickEvent(event);
    QWidget *tabWidget = parentWidget();
    if (auto *toolBar = qobject_cast<VeToolBar *>(tabWidget ? tabWidget->parent() : nullptr))
        emit toolBar->doubleClicked();
}
