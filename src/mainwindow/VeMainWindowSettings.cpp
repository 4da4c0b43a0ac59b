// The window's keys of the settings store: read once while the window is built, written back
// when it closes and when the user desktop is saved.
#include "mainwindow/VeMainWindow.h"

#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeColorComboBox.h"
#include "core/FileUtility.h"
#include "edit/VeLibrary.h"
#include "mainwindow/VeLayoutState.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QScreen>
#include <QMoveEvent>
#include <QResizeEvent>

namespace {

const QString versionKey = QStringLiteral("Version");
const QString statusKey = QStringLiteral("Status");
const QString recentFileKey = QStringLiteral("RecentFile");
const QString stateKey = QStringLiteral("MainWindow/State");
const QString posKey = QStringLiteral("MainWindow/Pos");
const QString sizeKey = QStringLiteral("MainWindow/Size");
const QString layoutKey = QStringLiteral("ToolWindows/State");
const QString userLayoutKey = QStringLiteral("ToolWindows/UserState");
const QString libraryPathKey = QStringLiteral("Library/Path");
const QString libraryPageKey = QStringLiteral("Library/PageIndex");
const QString libraryZoomKey = QStringLiteral("Library/PageZoom");

// A stored geometry that no screen could show (larger than the whole desktop, placed far
// beyond it) is brought back within the desktop's reach; anything else stays as stored.
QRect boundedGeometry(const QPoint &pos, const QSize &size)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(pos, size);
    const QRect desktop = screen->virtualGeometry();
    const QSize bounded = size.boundedTo(desktop.size());
    const int x = qBound(desktop.left() - bounded.width() + 1, pos.x(), desktop.right());
    const int y = qBound(desktop.top() - bounded.height() + 1, pos.y(), desktop.bottom());
    return QRect(QPoint(x, y), bounded);
}

} // namespace

void VeMainWindow::readSettings()
{
    VeSettings::checkStoreFiles();
    VeSettings settings;
    // Before the first change: the store writes every value back with it.
    settings.dropDamagedValues();
    const int width = QApplication::desktop()->width();
    Ve::lockToolBars = true;
    Ve::showStatusBar = true;
    Ve::showRuler = true;
    Ve::smallIcons = width < 1281;
    Ve::showIconText = width > 1679;

    if (settings.value(versionKey).toInt() != Ve::SETTINGS_VERSION) {
        setWindowState(windowState() | Qt::WindowMaximized);
        // A crash in the very first run leaves a copy but no version mark.
        m_StartFile = searchRecoveryFileName();
    } else {
        readWindowSettings(settings);
        Ve::readSettingsVariables(settings);
        readListSettings(settings);

        const bool normalEnd = settings.value(statusKey).toInt() == 0;
        settings.setValue(statusKey, 1);
        m_StartFile = searchRecoveryFileName();
        if (normalEnd && m_StartFile.isEmpty() && Ve::openRecentFile) {
            if (settings.contains(recentFileKey))
                m_StartFile = FileUtility::absoluteFilePath(settings.value(recentFileKey).toString());
            else if (!m_RecentList.isEmpty())
                m_StartFile = m_RecentList.fileNameAt(0);
        }
    }
    // The pickers that exist already show the user colours read above.
    VeColorComboBox::setupAll();
}

void VeMainWindow::readWindowSettings(const VeSettings &settings)
{
    const int state = settings.value(stateKey, 0).toInt();
    const QPoint pos = settings.value(posKey, QPoint(100, 100)).toPoint();
    QSize size = settings.value(sizeKey, normalGeometry().size()).toSize();
    // A size of nothing (a window closed before it was ever shown normally) is not applied.
    if (size.isEmpty())
        size = normalGeometry().size();
    m_NormalRect = boundedGeometry(pos, size);
    resize(m_NormalRect.size());
    move(m_NormalRect.topLeft());

    // A layout that this window could not have written is dropped, never restored.
    const QByteArray layout = settings.value(layoutKey).toByteArray();
    const bool layoutFits = Ve::layoutStateFits(layout, 0, *this);
    if (layoutFits)
        restoreState(layout, 0);
    if (state & Qt::WindowFullScreen)
        setWindowState(windowState() | Qt::WindowFullScreen);
    else if (state & Qt::WindowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);

    if (layoutFits)
        m_DesktopState = layout;
    // Until the user saves one, the user desktop is the standard one.
    const QByteArray userLayout = settings.value(userLayoutKey).toByteArray();
    if (Ve::layoutStateFits(userLayout, 0, *this))
        m_DesktopUser = userLayout;

    m_Library->setFileName(settings.value(libraryPathKey, m_Library->fileName()).toString());
    m_Library->setPageIndex(settings.value(libraryPageKey).toInt());
    m_Library->setPageZoomState(Ve::ZoomState(settings.value(libraryZoomKey).toInt()));
    readDamagedTemplate(settings);
}

void VeMainWindow::writeSettings()
{
    VeSettings settings;
    settings.setValue(versionKey, Ve::SETTINGS_VERSION);
    writeWindowSettings(settings);
    Ve::writeSettingsVariables(settings);
    writeListSettings(settings);
    // Last of all: a store that says 0 was written completely by a program that ended well.
    settings.setValue(statusKey, 0);
}

void VeMainWindow::writeWindowSettings(VeSettings &settings) const
{
    // A window that was never shown in its normal state stores the normal geometry it would
    // take, never a rectangle of nothing.
    const QRect normal = m_NormalRect.isNull() ? normalGeometry() : m_NormalRect;
    settings.setValue(stateKey, int(windowState()));
    settings.setValue(posKey, normal.topLeft());
    settings.setValue(sizeKey, normal.size());
    settings.setValue(layoutKey, saveState(0));
    settings.setValue(userLayoutKey, m_DesktopUser);
    settings.setValue(libraryPathKey, m_Library->fileName());
    settings.setValue(libraryPageKey, m_Library->pageIndex());
    settings.setValue(libraryZoomKey, int(m_Library->pageZoomState()));
    writeDamagedTemplate(settings);
}

void VeMainWindow::saveNormalSize()
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QPoint position = pos();
    if (position.x() < 0 && position.y() < 0)
        return;
    m_NormalRect = QRect(position, size());
}

void VeMainWindow::moveEvent(QMoveEvent *event)
{
    saveNormalSize();
    QMainWindow::moveEvent(event);
}

void VeMainWindow::resizeEvent(QResizeEvent *event)
{
    saveNormalSize();
    QMainWindow::resizeEvent(event);
}
