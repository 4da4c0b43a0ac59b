/*
 * Adds a remembered enabled state and a second status tip to QAction. setDisabledStatusTip shows
 * its text only while the action is disabled, so it has to follow setEnabled(false); enabling the
 * action again brings back the tip kept in m_StatusTip.
 */
#include "controls/VeAction.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

VeAction::VeAction(QObject *parent) : QAction(parent)
{
}

VeAction::VeAction(const QString &text, QObject *parent) : QAction(text, parent)
{
}

void VeAction::setEnabled(bool enabled)
{
    // Leaving the disabled state takes the reason away.
    if (!QAction::isEnabled() && enabled != m_SetEnabled)
        QAction::setStatusTip(m_StatusTip);
    m_SetEnabled = enabled;
    QAction::setEnabled(enabled);
}

void VeAction::setStatusTip(const QString &tip)
{
    m_StatusTip = tip;
    QAction::setStatusTip(tip);
}

void VeAction::setDisabledStatusTip(const QString &tip)
{
    m_DisabledStatusTip = tip;
    if (!QAction::isEnabled())
        QAction::setStatusTip(tip);
}

void VeAction::setMenu(QMenu *menu, QToolBar *toolBar)
{
    QAction::setMenu(menu);
    if (!toolBar)
        return;
    // The button exists only once the action is in the bar; before that, widgetForAction gives
    // null and no mode is set.
    if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(this)))
        button->setPopupMode(menu ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
}
