#include "mainwindow/VeMainWindow.h"

#include "app/VeApplication.h"
#include "app/VeFolders.h"
#include "app/VeIcons.h"
#include "app/VeSettings.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeAction.h"
#include "controls/VeFontComboBox.h"
#include "controls/VeZoomComboBox.h"
#include "core/VeColors.h"
#include "core/VeFont.h"
#include "dialogs/PathInformationDialog.h"
#include "files/VeFileDialog.h"
#include "items/VeItemPixmap.h"
#include "logger/FileLogger.h"
#include "model/VeDocument.h"
#include "splash/TaSplashScreen.h"
#include "views/VeRuler.h"
#include "views/VeViewEdit.h"
#include "widgets/TaStatusBar.h"
#include "widgets/TaWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopWidget>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>

namespace {

// The sidebar places of the picture chooser: computer, home, documents, desktop, pictures.
const int PICTURE_PLACES = 0x1F;

}

VeMainWindow::VeMainWindow()
    : QMainWindow(nullptr)
{
    setWindowIcon(Ve::loadIcon(QStringLiteral("VE-LIN")));

    if (Ve::hasSplashScreen) {
        m_SplashScreen = createSplashScreen();
        const QColor blue(0, 70, 142);
        const QColor grey(48, 48, 48);
        m_SplashScreen->addStyle(0, MessageStyle(QPoint(-15, 2), createSplashScreenFont(8), blue,
                                                 Qt::AlignRight | Qt::AlignTop));
        m_SplashScreen->addStyle(1, MessageStyle(QPoint(-15, -8), createSplashScreenFont(6), grey,
                                                 Qt::AlignRight | Qt::AlignBottom));
        m_SplashScreen->addStyle(2, MessageStyle(QPoint(15, -8), createSplashScreenFont(6), grey,
                                                 Qt::AlignLeft | Qt::AlignBottom));
        m_SplashScreen->show();
        showSplashMessage(0, QObject::tr("Initialisiere Schriften..."));
        showSplashMessage(1, QStringLiteral("%1 %2").arg(QObject::tr("Version"), getShortApplicationVersion()));
        showSplashMessage(2, QObject::tr("Copyright © Tarvo Brek, www.%1").arg(QCoreApplication::organizationDomain()));
    }

    VeFontComboBox::initList();
    showSplashMessage(0, QObject::tr("Initialisiere Benutzeroberfläche..."));
    Ve::initDefaultColors();
    // Before the actions: the New tip names the default template.
    m_TemplateList.setDir(Ve::templateDir(false), {QStringLiteral("*.vln")});

    createViewAndScene();
    // Between the view and the status bar, which shows the select tool's tip.
    createActions();
    createStatusBar();
    // Before the toolbars, which take the icon size; menus, desktops and the settings follow them.
    readIconSize();
    createToolbar();
    createMainMenu();
    connectContextMenus();
    connectRefresh();
    installDialogs();
    initDesktops();
    showSplashMessage(0, tr("Lade Einstellungen..."));
    readSettings();

    setCurrentFile(QString());
    updateRecentFileActions();
    updateTemplateFileActions();
    resetUi();
    QCoreApplication::processEvents();
    QTimer::singleShot(0, this, &VeMainWindow::setup);
    connectHoveredActions();
}

VeMainWindow::~VeMainWindow()
{
    disconnectGeometryToolBar();
    // The children still signal while the base class destroys them (a focused picker ends its
    // editing, the dock reports that it is hidden); no slot of this window may run by then.
    const QList<QObject *> children = findChildren<QObject *>();
    for (QObject *child : children)
        child->disconnect(this);
    QApplication::clipboard()->disconnect(this);
    endHelpViewer();
    // A splash screen still showing its time would wait for it in its destructor, running the
    // event loop, where its own pending deletion could delete it a second time.
    if (m_ClosingSplashScreen) {
        m_ClosingSplashScreen->setSplashDuration(0);
        delete m_ClosingSplashScreen;
    }
    FileLogger::closeOutputFile();
}

QString VeMainWindow::getShortApplicationVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    const QStringList parts = version.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return version;
    return QStringLiteral("%1.%2").arg(parts.at(0), parts.at(1));
}

QFont VeMainWindow::createSplashScreenFont(int pointSize)
{
    const int dpi = QApplication::desktop()->physicalDpiX();
    QFont font(QStringLiteral("Sans-Serif"));
    // A screen that reports no resolution is taken as the 96 dpi the sizes are written for.
    font.setPointSize(qMax(1, dpi > 0 ? pointSize * 96 / dpi : pointSize));
    return font;
}

TaSplashScreen *VeMainWindow::createSplashScreen()
{
    const VeSettings settings;
    QCoreApplication::processEvents();
    QMap<int, MessageStyle> styles;
    styles.insert(0, MessageStyle(QPoint(0, 0), createSplashScreenFont(8), Qt::black, Qt::AlignLeft));

    // The screen on which the window stood at the last close.
    const QPoint position = settings.value(QStringLiteral("MainWindow/Pos"), QPoint(100, 100)).toPoint();
    QScreen *screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect();
    // Loaded untoned; the "@2x" name gives the twin its pixel ratio.
    const QString path = QStringLiteral(":/images/splash-mac.png");
    const QPixmap picture(screen && screen->devicePixelRatio() > 1.0 ? Ve::doubleDensityPath(path) : path);

    auto *splash = new TaSplashScreen(picture, geometry, styles);
    splash->setSplashDuration(2500);
    return splash;
}

void VeMainWindow::showSplashMessage(int line, const QString &text)
{
    if (Ve::hasSplashScreen && m_SplashScreen)
        m_SplashScreen->showMessage(line, text);
}

void VeMainWindow::installDialogs()
{
    VeItemPixmap::setOpenFileDialog(
        [](QWidget *parent, const QString &caption, const QString &dir, const QString &filter) {
            return VeFileDialog::getOpenFileName(parent, caption, dir, filter, nullptr, QFileDialog::Options(),
                                                 PICTURE_PLACES);
        });
    installHelpShower();
}

void VeMainWindow::connectHoveredActions()
{
    const QList<QAction *> actions = findChildren<QAction *>();
    for (QAction *action : actions)
        connect(action, &QAction::hovered, this, &VeMainWindow::menu_action_hovered);
}

void VeMainWindow::menu_action_hovered()
{
    auto *action = qobject_cast<VeAction *>(sender());
    if (action && m_StatusBar)
        m_StatusBar->showMessage(action->statusTip(), 0);
}

bool VeMainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        // An empty tip (the pointer left an entry) brings back the current tool's message.
        if (!m_StatusBar)
            return true;
        if (tip.isEmpty())
            updateToolState();
        else
            m_StatusBar->showMessage(tip, 0);
        return true;
    }
    return QMainWindow::event(event);
}

void VeMainWindow::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->key() == Qt::Key_I && (modifiers & Qt::ControlModifier) && (modifiers & Qt::AltModifier)) {
        PathInformationDialog dialog(nullptr);
        dialog.exec();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void VeMainWindow::resetUi()
{
    const bool displayed = m_Document->canBeDisplayed();
    m_ViewEdit->setViewVisible(displayed);
    m_ViewEdit->updateEditable();

    const bool rulers = displayed && Ve::showRuler;
    m_RulerCorner->setVisible(rulers);
    m_RulerHorizontal->setVisible(rulers);
    m_RulerVertical->setVisible(rulers);

    m_StatusBar->setVisible(Ve::showStatusBar);
    viewToolBarLocked(Ve::lockToolBars);
    viewToolSmallIcons(Ve::smallIcons);
    updateViewPen();
    updateViewBrush();
    updateViewFont();
    updatePageButtons(true);
    updateLayerButtons(true);
    updateUi();
    updateTitle();
}
