// The four desktops: fixed toolbar arrangements with their view settings, and the user's own.
#include "mainwindow/VeMainWindow.h"

#include "app/VeSettingsVariables.h"
#include "model/VeDocument.h"
#include "views/VeRuler.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"
#include "widgets/TaWidgets.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QToolBar>

// What one desktop sets besides its arrangement.
struct VeMainWindow::Desktop {
    // Filled by position in the view…Desktop methods: six bools stand in a row, so two swapped
    // arguments compile without a word. A new field needs its value in all four calls.
    QString question;
    QByteArray layout;
    bool showRuler;
    bool showStatusBar;
    bool smallIcons;
    bool smallIconText;
    bool showIconText;
    bool lockToolBars;
};

namespace {

// The desktops know the toolbars by the object names that the saved layouts use.
void setToolBarVisible(QMainWindow *window, const char *name, bool visible)
{
    // A toolbar that is not found is passed over, so a changed object name shows up as a bar that
    // stays as it was.
    if (auto *toolBar = window->findChild<QToolBar *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        toolBar->setVisible(visible);
}

// No is the default button, so Enter leaves the arrangement as it is.
bool askDesktop(QWidget *parent, const QString &text)
{
    return Ta::Widgets::question(parent, QCoreApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

int desktopWidth()
{
    return QApplication::desktop()->width();
}

} // namespace

// Takes the built-in arrangements by putting the window itself through them. The maximal one is
// whatever the window shows on entry, so the toolbars must already exist and stand in their built
// places. The user's desktop starts as a copy of the standard one.
void VeMainWindow::initDesktops()
{
    // restoreState() refuses a layout saved under another version number, so the 0 here must match
    // the one in applyDesktop().
    m_DesktopMaximal = saveState(0);
    setToolBarVisible(this, "Snap", false);
    setToolBarVisible(this, "Grid", false);
    m_DesktopStandard = saveState(0);
    m_DesktopUser = m_DesktopStandard;

    // Goes on from the standard arrangement: Snap and Grid are already hidden and stay so in the
    // minimal one.
    for (const char *name : {"File", "Edit", "Undo", "Zoom", "Group", "Arrange", "Align"})
        setToolBarVisible(this, name, false);
    setToolBarVisible(this, "Geometry", true);
    setToolBarVisible(this, "Extra", false);
    // Style and Geometry form the first line of the top area.
    if (auto *style = findChild<QToolBar *>(QStringLiteral("Style"), Qt::FindDirectChildrenOnly))
        removeToolBarBreak(style);
    m_DesktopMinimal = saveState(0);

    // Undoes the steps made for the minimal layout; without this the window would start in it.
    restoreState(m_DesktopStandard, 0);
}

// Asks first, so a No leaves layout and settings untouched. After that the Ve flags and the
// widgets are set together, or menus and window would disagree.
void VeMainWindow::applyDesktop(const Desktop &desktop)
{
    if (!askDesktop(this, desktop.question))
        return;
    restoreState(desktop.layout, 0);

    Ve::showRuler = desktop.showRuler;
    // A document that cannot be displayed keeps the rulers hidden, yet Ve::showRuler above still
    // takes the desktop's wish.
    const bool rulers = desktop.showRuler && m_Document->canBeDisplayed();
    m_RulerCorner->setVisible(rulers);
    m_RulerHorizontal->setVisible(rulers);
    m_RulerVertical->setVisible(rulers);
    Ve::showStatusBar = desktop.showStatusBar;
    m_StatusBar->setVisible(desktop.showStatusBar);

    Ve::smallIcons = desktop.smallIcons;
    viewToolSmallIcons(desktop.smallIcons);
    Ve::smallIconText = desktop.smallIconText;
    Ve::showIconText = desktop.showIconText;
    // Runs again now that both text flags hold the new values; during the first call they were
    // still the old ones.
    viewToolSmallIcons(Ve::smallIcons);
    Ve::lockToolBars = desktop.lockToolBars;
    viewToolBarLocked(desktop.lockToolBars);

    // No desktop stores hinting: every one switches it on.
    Ve::hintingMode = true;
    m_ViewEdit->setHinting(true);
    updateUi();
}

void VeMainWindow::viewStandardDesktop()
{
    // Screen width picks icon size and text: 1280 gives small icons, 1440 large ones without
    // showIconText, 1920 large ones with it.
    const int width = desktopWidth();
    applyDesktop({tr("Standard Desktop setzen?"), m_DesktopStandard, true, true, width <= 1280, true, width >= 1680,
                  true});
}

void VeMainWindow::viewMaximalDesktop()
{
    const int width = desktopWidth();
    applyDesktop({tr("Maximal Desktop setzen?"), m_DesktopMaximal, true, true, width <= 1280, true, width >= 1680,
                  true});
}

void VeMainWindow::viewMinimalDesktop()
{
    applyDesktop({tr("Minimal Desktop setzen?"), m_DesktopMinimal, false, false, true, true, false, true});
}

void VeMainWindow::viewUserDesktop()
{
    applyDesktop({tr("Benutzer Desktop setzen?"), m_DesktopUser, Ve::userShowRuler, Ve::userShowStatusBar,
                  Ve::userSmallIcons, Ve::userSmallIconText, Ve::userShowIconText, Ve::userLockToolBars});
}

// Counterpart of viewUserDesktop(): the six flags copied here are the ones passed there. A flag
// added to one must be added to the other.
void VeMainWindow::viewSaveUserDesktop()
{
    if (!askDesktop(this, tr("Aktuellen Desktop als Benutzer Desktop speichern?")))
        return;
    m_DesktopUser = saveState(0);
    Ve::userShowRuler = Ve::showRuler;
    Ve::userShowStatusBar = Ve::showStatusBar;
    Ve::userLockToolBars = Ve::lockToolBars;
    Ve::userSmallIcons = Ve::smallIcons;
    Ve::userShowIconText = Ve::showIconText;
    Ve::userSmallIconText = Ve::smallIconText;
    writeSettings();
}
