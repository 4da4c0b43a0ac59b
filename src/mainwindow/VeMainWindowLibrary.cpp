// The symbol library dock of the window.
#include "mainwindow/VeMainWindow.h"

#include "edit/VeLibrary.h"

namespace {

// Connects only to a slot that the window has: a SLOT() text carries a code in front of the
// signature.
void connectToWindow(VeLibrary *library, const char *signal, VeMainWindow *window, const char *slot)
{
    if (window->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot + 1)) >= 0)
        QObject::connect(library, signal, window, slot);
}

} // namespace

void VeMainWindow::createLibrary()
{
    m_Library = new VeLibrary(this);
    // The dock's key in saved window layouts.
    m_Library->setObjectName(QStringLiteral("Library"));
    m_Library->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_Library->setContentsMargins(0, 0, 0, 0);
    connectToWindow(m_Library, SIGNAL(visibilityChanged(bool)), this, SLOT(updateUi()));
    connectToWindow(m_Library, SIGNAL(showContextMenu(QMenu &, QPoint)), this, SLOT(showContextMenu(QMenu &, QPoint)));
    connectToWindow(m_Library, SIGNAL(showContextMenuMessage(QAction *)), this,
                    SLOT(showContextMenuMessage(QAction *)));
    addDockWidget(Qt::RightDockWidgetArea, m_Library);
}

void VeMainWindow::viewShowLibrary(bool on)
{
    if (on && m_Library->isEmpty())
        m_Library->load();
    m_Library->setVisible(on);
}

void VeMainWindow::reloadLibraryAfterSave(const QString &fileName)
{
    // A symbol library edited in the window shows its new state at once.
    if (fileName == m_Library->fileName())
        m_Library->load();
}
