// The symbol library dock of the window.
#include "mainwindow/VeMainWindow.h"

#include "edit/VeLibrary.h"

#include <QAction>
#include <QMenu>

void VeMainWindow::createLibrary()
{
    m_Library = new VeLibrary(this);
    // The dock's key in saved window layouts.
    m_Library->setObjectName(QStringLiteral("Library"));
    m_Library->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_Library->setContentsMargins(0, 0, 0, 0);
    connect(m_Library, &QDockWidget::visibilityChanged, this, &VeMainWindow::updateUi);
    connect(m_Library, &VeLibrary::showContextMenu, this, &VeMainWindow::showContextMenu);
    connect(m_Library, &VeLibrary::showContextMenuMessage, this, &VeMainWindow::showContextMenuMessage);
    addDockWidget(Qt::RightDockWidgetArea, m_Library);
}

void VeMainWindow::viewShowLibrary(bool on)
{
    if (on && m_Library->isEmpty())
        m_Library->load();
    m_Library->setVisible(on);
    if (on)
        fitLibraryDock();
}

void VeMainWindow::fitLibraryDock()
{
    // A layout stored before the library was loaded knows nothing of its pages.
    if (!m_Library->isVisibleTo(this) || m_Library->isFloating())
        return;
    const int wanted = qMin(m_Library->preferredWidth(), width() / 2);
    if (m_Library->width() < wanted)
        resizeDocks({m_Library}, {wanted}, Qt::Horizontal);
}

void VeMainWindow::reloadLibraryAfterSave(const QString &fileName)
{
    // A symbol library edited in the window shows its new state at once.
    if (fileName == m_Library->fileName())
        m_Library->load();
}
