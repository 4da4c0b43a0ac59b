#include "mainwindow/VeMainWindow.h"

#include "controls/VeAction.h"

// Where the commands hand over to the window refresh and to the members of the style and
// geometry toolbars. Each stays a single call point, so that joining them is one line.

void VeMainWindow::refreshAfterCommand()
{
}

void VeMainWindow::refreshPageButtons(bool)
{
}

void VeMainWindow::refreshLayerButtons(bool)
{
}

void VeMainWindow::refreshStatusBar()
{
}

void VeMainWindow::refreshGeometryToolBar()
{
}

// The Geometry toolbar's lock keeps its page against the handle toggles.
bool VeMainWindow::isGeometryLocked() const
{
    return false;
}

QList<VeAction *> VeMainWindow::geometryMenuActions(int) const
{
    return {};
}

// The character map action of the Style toolbar.
VeAction *VeMainWindow::charMapAction() const
{
    return nullptr;
}
