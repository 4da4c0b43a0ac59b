/*
 * Applies four view settings to the main window: rulers, status bar, toolbar locking and toolbar
 * buttons. Each method stores its argument in a variable of the Ve namespace and then brings the
 * widgets in line with it.
 */
#include "mainwindow/VeMainWindow.h"

#include "app/VeSettingsVariables.h"
#include "controls/VeToolBar.h"
#include "core/VeUnits.h"
#include "model/VeDocument.h"
#include "views/VeRuler.h"
#include "widgets/TaStatusBar.h"


void VeMainWindow::viewShowRuler(bool show)
{
    // The variable records what was asked for, not the result: with show true and a drawing that
    // prohibits display it stays true although the rulers are hidden.
    Ve::showRuler = show;
    // A protected drawing that may not be shown keeps its rulers hidden too.
    const bool visible = show && m_Document->canBeDisplayed();
    m_RulerCorner->setVisible(visible);
    m_RulerHorizontal->setVisible(visible);
    m_RulerVertical->setVisible(visible);
}

void VeMainWindow::viewShowStatusBar(bool show)
{
    Ve::showStatusBar = show;
    m_StatusBar->setVisible(show);
}

void VeMainWindow::viewToolBarLocked(bool locked)
{
    Ve::lockToolBars = locked;
    for (VeToolBar *toolBar : toolBars()) {
        toolBar->setMovable(!locked);
        toolBar->setFloatable(!locked);
    }
}

void VeMainWindow::viewToolSmallIcons(bool small)
{
    Ve::smallIcons = small;
    // Set before the loop, since each toolbar below takes its size from m_IconSize.
    m_IconSize = small ? QSize(Ve::ICON_SMALL_WIDTH, Ve::ICON_SMALL_HEIGHT) : QSize(Ve::ICON_WIDTH, Ve::ICON_HEIGHT);

    // The toolbars of the left area are narrow columns: icons only there.
    const QList<VeToolBar *> iconsOnly = {m_ToolsToolBar, m_ExtraToolBar, m_SnapToolBar, m_GridToolBar};
    for (VeToolBar *toolBar : toolBars()) {
        if (iconsOnly.contains(toolBar))
            toolBar->setButtonStyle(m_IconSize, false, false);
        else
            toolBar->setButtonStyle(m_IconSize, Ve::showIconText, Ve::smallIconText);
    }

    if (m_GeometryToolBar)
        updateGeometryToolBarFont();
}
