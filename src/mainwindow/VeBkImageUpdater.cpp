/*
 * Stores both values before it asks for the repaint, so that the view can find them; once the view
 * is destroyed, only the storing remains.
 */
#include "mainwindow/VeBkImageUpdater.h"

#include "app/KdsClSv.h"
#include "views/VeViewEdit.h"

VeBkImageUpdater::VeBkImageUpdater(VeViewEdit *view, QObject *parent)
    : QObject(parent)
    , m_View(view)
{
}

void VeBkImageUpdater::viewUpdateBkImage(bool visible, int opacity)
{
    KdsClSv::bkImageVisible = visible;
    KdsClSv::bkImageOpacity = opacity;
    if (m_View)
        m_View->updateBkImage();
}
