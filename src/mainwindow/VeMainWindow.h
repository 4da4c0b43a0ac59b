#ifndef VEMAINWINDOW_H
#define VEMAINWINDOW_H

#include "files/VeDocumentPreviewList.h"

#include <QByteArray>
#include <QFont>
#include <QLockFile>
#include <QMainWindow>
#include <QRect>
#include <QSize>

#include <memory>

class QActionGroup;
class QComboBox;
class QFileSystemWatcher;
class QMenu;
class QGridLayout;
class QLabel;
class QProcess;
class QPushButton;
class QStyle;
class TaSplashScreen;
class TaStatusBar;
class VeAction;
class VeDocument;
class VeLibrary;
class VeOnOffToolButton;
class VeRuler;
class VeSettings;
class VeToolBar;
class VeViewEdit;
class VeZoomComboBox;

// The program's one main window. The constructor builds the interface in a fixed order while
// the splash screen reports progress; the deferred start, run by the event loop once the
// window is shown, opens the first drawing and removes the splash screen.
class VeMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    VeMainWindow();
    ~VeMainWindow() override;

    // The application version cut to its first two parts ("2.2" for "2.2.0").
    static QString getShortApplicationVersion();
    // "Sans-Serif" at a point size scaled from 96 dpi to the screen's physical resolution.
    static QFont createSplashScreenFont(int pointSize);
    // The small font of the page and layer selectors for a row of height h.
    static QFont selectorFont(int h);

    // Brings the controls in line with the current document and the settings.
    void resetUi();

    // Reads a drawing (a template when asTemplate) into a new document and takes it; on
    // failure tells the user and keeps the current document. True when it was taken.
    bool loadFile(const QString &fileName, bool asTemplate);
    // The one place where a document replaces the current one.
    void setDocument(VeDocument *document);
    // Names the current document, moves a named one to the front of the recent files and
    // sets the title.
    void setCurrentFile(const QString &fileName);
    void updateRecentFileActions();
    void updateTemplateFileActions();
    void updateTitle();

    // Asks whether to save a changed or restored drawing before it is dropped; false stops
    // the caller.
    bool okToContinue();
    // Writes the drawing in the native format under fileName; setCurrent makes it the
    // document's name.
    bool saveFile(QString fileName, bool setCurrent);

    const VeDocumentPreviewList &recentList() const { return m_RecentList; }
    VeDocumentPreviewList &recentList() { return m_RecentList; }
    const VeDocumentPreviewList &templateList() const { return m_TemplateList; }

    // Writes the current drawing's recovery copy when it changed since the last one.
    void saveBackup(bool showStatus);
    bool hasBackup() const;

    VeDocument *document() const { return m_Document; }
    VeViewEdit *viewEdit() const { return m_ViewEdit; }
    TaSplashScreen *splashScreen() const { return m_SplashScreen; }
    QSize iconSize() const { return m_IconSize; }

    // Settings, recovery copies, the library dock and the desktops.
    void readSettings();
    void writeSettings();
    void saveNormalSize();
    void initBackup();
    QString searchRecoveryFileName();
    QString hasRecoveryFileName(const QString &fileName);
    // Records the fixed desktop layouts from the toolbars as built; run once by the constructor.
    void initDesktops();
    VeLibrary *library() const { return m_Library; }
    int backupTimerId() const { return m_BackupTimerId; }
    QString startFile() const { return m_StartFile; }
    QRect normalRect() const { return m_NormalRect; }

public slots:
    void setup();
    void menu_action_hovered();

    void fileNew();
    void templateNew();
    void templateNewMore();
    void fileOpen();
    void recentOpen();
    void recentClear();
    bool fileSave();
    bool fileSaveAs();
    void updateFileSystem(QString directory);

    // Library dock and desktops.
    void viewShowLibrary(bool on);
    void viewStandardDesktop();
    void viewMinimalDesktop();
    void viewMaximalDesktop();
    void viewUserDesktop();
    void viewSaveUserDesktop();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Recovery timer, normal geometry and closing.
    void timerEvent(QTimerEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    TaSplashScreen *createSplashScreen();
    void showSplashMessage(int line, const QString &text);
    void createViewAndScene();
    void createPageLayerRow();
    // Sidebar places of the drawing choosers: every place but the pictures folder.
    static constexpr int DRAWING_PLACES = 239;
    // The folder of the most recent file while it exists, else the workspace.
    QString recentFolder() const;
    void createActions();
    void createFileActions();
    void createEditActions();
    void createItemActions();
    void createSnapGridActions();
    void createGuideLineActions();
    void createZoomActions();
    void createToolActions();
    struct ActionEntry;
    void createActionsFromTable(const ActionEntry *entries, size_t count, QObject *parent);
    // A hidden slot action without text that a template or recent file fills later.
    VeAction *createSlotAction(void (VeMainWindow::*slot)());
    QMenu *createSlotMenu(VeAction *const *entries, VeAction *last, const QString &title);
    void createStatusBar();
    QWidget *statusBarSeparator();
    void readIconSize();
    // Seams of the lower layers that need the window's own dialogs.
    void installDialogs();
    void connectHoveredActions();

    QSize m_IconSize = QSize(-1, -1);
    VeDocumentPreviewList m_RecentList;
    VeDocumentPreviewList m_TemplateList;
    QFileSystemWatcher *m_TemplateWatcher = nullptr;
    int m_BackupChangeCount = 0;
    bool m_StatusBarWidgetsVisible = false;
    QStyle *m_FusionStyle = nullptr;
    QProcess *m_HelpProcess = nullptr;
    TaSplashScreen *m_SplashScreen = nullptr;

    // Central area.
    QWidget *m_CentralWidget = nullptr;
    VeDocument *m_Document = nullptr;
    VeViewEdit *m_ViewEdit = nullptr;
    VeRuler *m_RulerCorner = nullptr;
    VeRuler *m_RulerHorizontal = nullptr;
    VeRuler *m_RulerVertical = nullptr;
    QPushButton *m_PrevPageButton = nullptr;
    QPushButton *m_NextPageButton = nullptr;
    QComboBox *m_PageCombo = nullptr;
    VeOnOffToolButton *m_LayerLockedButton = nullptr;
    VeOnOffToolButton *m_LayerVisibleButton = nullptr;
    VeOnOffToolButton *m_LayerPrintableButton = nullptr;
    QComboBox *m_LayerCombo = nullptr;
    QGridLayout *m_CentralLayout = nullptr;

    // File actions and the menus of templates and recent files.
    VeAction *m_ActFileNew = nullptr;
    VeAction *m_ActFileNewMenu = nullptr;
    VeAction *m_ActTemplates[10] = {};
    VeAction *m_ActTemplateNewMore = nullptr;
    VeAction *m_ActFileOpen = nullptr;
    VeAction *m_ActFileSave = nullptr;
    VeAction *m_ActFileSaveAs = nullptr;
    VeAction *m_ActFileExport = nullptr;
    VeAction *m_ActFileEncrypt = nullptr;
    VeAction *m_ActFileDecrypt = nullptr;
    VeAction *m_ActRecentFiles[10] = {};
    VeAction *m_ActRecentClear = nullptr;
    VeAction *m_ActFileOpenMenu = nullptr;
    VeAction *m_ActFilePrint = nullptr;
    VeAction *m_ActFilePrintPreview = nullptr;
    VeAction *m_ActFileProperties = nullptr;
    VeAction *m_ActFileExit = nullptr;
    QMenu *m_TemplateNewMenu = nullptr;
    QMenu *m_RecentMenu = nullptr;
    QMenu *m_RecentOpenMenu = nullptr;
    // Edit and item actions.
    VeAction *m_ActEditUndo = nullptr;
    VeAction *m_ActEditRedo = nullptr;
    VeAction *m_ActEditCopy = nullptr;
    VeAction *m_ActEditPaste = nullptr;
    VeAction *m_ActEditCut = nullptr;
    VeAction *m_ActEditDelete = nullptr;
    VeAction *m_ActEditSelectAll = nullptr;
    VeAction *m_ActEditClearSelect = nullptr;
    VeAction *m_ActEditDuplicate = nullptr;
    VeAction *m_ActEditItemProperties = nullptr;
    VeAction *m_ActGroupCreate = nullptr;
    VeAction *m_ActGroupDestroy = nullptr;
    VeAction *m_ActGroupOpen = nullptr;
    VeAction *m_ActGroupClose = nullptr;
    VeAction *m_ActArrangeToFront = nullptr;
    VeAction *m_ActArrangeToBack = nullptr;
    VeAction *m_ActArrangeForward = nullptr;
    VeAction *m_ActArrangeBackward = nullptr;
    VeAction *m_ActArrangeReverse = nullptr;
    VeAction *m_ActAlignLeft = nullptr;
    VeAction *m_ActAlignLeftGuideLine = nullptr;
    VeAction *m_ActAlignHCenter = nullptr;
    VeAction *m_ActAlignHCenterGuideLine = nullptr;
    VeAction *m_ActAlignRight = nullptr;
    VeAction *m_ActAlignRightGuideLine = nullptr;
    VeAction *m_ActAlignTop = nullptr;
    VeAction *m_ActAlignTopGuideLine = nullptr;
    VeAction *m_ActAlignVCenter = nullptr;
    VeAction *m_ActAlignVCenterGuideLine = nullptr;
    VeAction *m_ActAlignBottom = nullptr;
    VeAction *m_ActAlignBottomGuideLine = nullptr;

    // Snapping, grid, handles, outline and guide lines.
    VeAction *m_ActSnapToNode = nullptr;
    VeAction *m_ActSnapToIntersection = nullptr;
    VeAction *m_ActSnapToPath = nullptr;
    VeAction *m_ActSnapToCenter = nullptr;
    VeAction *m_ActSnapToBoundingNode = nullptr;
    VeAction *m_ActSnapToBoundingRect = nullptr;
    VeAction *m_ActSnapToGuide = nullptr;
    VeAction *m_ActSnapToGrid = nullptr;
    QActionGroup *m_GridDensityGroup = nullptr;
    VeAction *m_ActGridFullDensity = nullptr;
    VeAction *m_ActGridHalfDensity = nullptr;
    VeAction *m_ActGridQuarterDensity = nullptr;
    VeAction *m_ActViewToolRotate = nullptr;
    VeAction *m_ActViewToolShear = nullptr;
    VeAction *m_ActViewToolTransRect = nullptr;
    VeAction *m_ActGridVisible = nullptr;
    VeAction *m_ActSnapEnabled = nullptr;
    VeAction *m_ActViewShowOutline = nullptr;
    VeAction *m_ActViewGridProperties = nullptr;
    VeAction *m_ActViewSnapToProperties = nullptr;
    VeAction *m_ActGuideLineAdd = nullptr;
    VeAction *m_ActGuideLineDelete = nullptr;
    VeAction *m_ActViewGuideLinesDeleteAll = nullptr;
    VeAction *m_ActGuideLineProperties = nullptr;
    VeAction *m_ActViewGuideLinesSetVisible = nullptr;

    // Zoom and drawing tools.
    VeAction *m_ActZoomMinus = nullptr;
    VeAction *m_ActZoomPlus = nullptr;
    VeAction *m_ActZoom1_1 = nullptr;
    VeAction *m_ActZoomPage = nullptr;
    VeAction *m_ActZoomPageWidth = nullptr;
    VeAction *m_ActZoomSelection = nullptr;
    VeAction *m_ActZoomAll = nullptr;
    VeAction *m_ActZoomPrev = nullptr;
    VeAction *m_ActZoomNext = nullptr;
    VeZoomComboBox *m_ZoomCombo = nullptr;
    QActionGroup *m_ToolGroup = nullptr;
    VeAction *m_ActToolTransform = nullptr;
    VeAction *m_ActToolNode = nullptr;
    VeAction *m_ActToolEdit = nullptr;
    VeAction *m_ActToolLine = nullptr;
    VeAction *m_ActToolCurve = nullptr;
    VeAction *m_ActToolFreeLine = nullptr;
    VeAction *m_ActToolRect = nullptr;
    VeAction *m_ActToolEllipse = nullptr;
    VeAction *m_ActToolText = nullptr;
    VeAction *m_ActToolPixmap = nullptr;
    VeAction *m_ActToolZoom = nullptr;
    VeAction *m_ActPipette = nullptr;

    // Made by the main menu and the toolbars; null until they exist.
    QMenu *m_TemplateMenu = nullptr;
    VeToolBar *m_FileToolBar = nullptr;

    // Status bar.
    TaStatusBar *m_StatusBar = nullptr;
    QLabel *m_InfoLabel = nullptr;
    QWidget *m_InfoSeparator = nullptr;

    // Settings, recovery copies, the library dock and the desktops.
    struct Desktop;
    void createLibrary();
    void readWindowSettings(const VeSettings &settings);
    void writeWindowSettings(VeSettings &settings) const;
    void readListSettings(VeSettings &settings);
    void writeListSettings(VeSettings &settings) const;
    // Holds the advisory lock of one recovery copy; false when another program holds it.
    bool lockRecoveryCopy(const QString &path);
    void reloadLibraryAfterSave(const QString &fileName);
    void applyDesktop(const Desktop &desktop);
    // Runs a slot of the window by name when the window has it, so that the parts built
    // beside this one are called once they exist.
    void callIfPresent(const char *slot);
    void callIfPresent(const char *slot, bool on);
    VeLibrary *m_Library = nullptr;
    int m_BackupTimerId = 0;
    std::unique_ptr<QLockFile> m_RecoveryLock;
    QString m_RecoveryLockPath;
    QString m_StartFile;
    QRect m_NormalRect;
    QByteArray m_DesktopStandard;
    QByteArray m_DesktopMinimal;
    QByteArray m_DesktopMaximal;
    QByteArray m_DesktopUser;
    QByteArray m_DesktopState;
};

#endif
