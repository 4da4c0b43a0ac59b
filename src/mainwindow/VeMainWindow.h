#ifndef VEMAINWINDOW_H
#define VEMAINWINDOW_H

#include "core/VeTypes.h"
#include "core/VeUnits.h"
#include "files/VeDocumentPreviewList.h"

#include <QByteArray>
#include <QFont>
#include <QMap>
#include <QLockFile>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>

class DocumentProperties;
#include <functional>
#include <memory>

#include <QPoint>
#include <QSize>

class QAction;
class QActionGroup;
class QComboBox;
class QDialog;
class QFileSystemWatcher;
class QMenu;
class QGridLayout;
class QLabel;
class QProcess;
class QPrinter;
class QPushButton;
class QStyle;
class QToolButton;
class TaSplashScreen;
class TaStatusBar;
class TaUpdateDialog;
class VeAction;
class VeCharDialog;
class VeCommand;
class VeDocument;
class VeDoubleSpinBox;
class VeFindDialog;
class VeListsDialog;
class VeLibrary;
class VeLayer;
class VePage;
class VeOnOffToolButton;
class VeOriginComboBox;
class VeGuideLine;
class VeLayer;
class VeOnOffToolButton;
class VePage;
class VeRuler;
class VeSettings;
class VeToolBar;
class VeViewEdit;
class VeZoomComboBox;
// Style toolbar.
class VeAntialiasingComboBox;
class VeBrushGradientComboBox;
class VeBrushPatternComboBox;
class VeBrushStyleComboBox;
class VeBrushTextureComboBox;
class VeColorComboBox;
class VeComboBox;
class VeFontComboBox;
class VeFontSizeComboBox;
class VeLightnessComboBox;
class VePenCapComboBox;
class VePen;
class VePenJoinComboBox;
class VePenMarkerComboBox;
class VePenStyleComboBox;
class VePenWidthComboBox;
class VeToolButton;
class VeTransparencyComboBox;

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

    // The advisory lock file beside a drawing, which tells other windows that it is open.
    static QString drawingLockFileName(const QString &path);

    // Asks whether to save a changed or restored drawing before it is dropped; false stops
    // the caller.
    bool okToContinue();
    // Writes the drawing in the native format under fileName; setCurrent makes it the
    // document's name.
    bool saveFile(QString fileName, bool setCurrent);

    const VeDocumentPreviewList &recentList() const { return m_RecentList; }
    VeDocumentPreviewList &recentList() { return m_RecentList; }

    // Writes the current drawing's recovery copy when it changed since the last one.
    void saveBackup(bool showStatus);
    bool hasBackup() const;

    VeDocument *document() const { return m_Document; }
    VeViewEdit *viewEdit() const { return m_ViewEdit; }
    TaSplashScreen *splashScreen() const { return m_SplashScreen; }
    QSize iconSize() const { return m_IconSize; }

    // Style toolbar: the style passages of the general and the selection refresh, and the
    // marks of the three drop-down sets (null: the selection's items differ).
    void updateStyleUi();
    void updateStyleSelection();
    void setCurFontHAlign(VeAction *action);
    void setCurFontVAlign(VeAction *action);
    void setCurFontScript(VeAction *action);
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

    // Catalogue: toolbar visibility, toolbar appearance and the view preference toggles.
    void viewShowFileToolBar(bool on);
    void viewShowEditToolBar(bool on);
    void viewShowUndoToolBar(bool on);
    void viewShowZoomToolBar(bool on);
    void viewShowGroupToolBar(bool on);
    void viewShowArrangeToolBar(bool on);
    void viewShowAlignToolBar(bool on);
    void viewShowStyleToolBar(bool on);
    void viewShowGeometryToolBar(bool on);
    void viewShowSnapToolBar(bool on);
    void viewShowGridToolBar(bool on);
    void viewShowToolToolBar(bool on);
    void viewShowViewToolBar(bool on);
    void viewToolIconText(bool on);
    void viewToolSmallIconText(bool on);
    void viewShowRuler(bool show);
    void viewShowStatusBar(bool show);
    void viewToolBarLocked(bool locked);
    void viewToolSmallIcons(bool small);
    // Style toolbar: tabs, drop-down sets, the style commands and the refresh from the view.
    void styleTabChanged(int index);
    void updateStyle(Ve::StyleState state);
    void textHAlign();
    void textVAlign();
    void textScript();
    void setCurPenStyle();
    void setCurPenWidth();
    void setCurPenColor();
    void setCurPenBkColor();
    void setCurPenTransparency();
    void setCurPenCap();
    void setCurPenJoin();
    void setCurPenAntialiasing();
    void setCurPenStartMarker();
    void setCurPenEndMarker();
    void setCurPenMarkerSize();
    void setCurPenFlow();
    void setCurPenFlowLength();
    void setCurBrushStyle();
    void setCurBrushColor();
    void setCurBrushPatternColor();
    void setCurBrushPatternBkColor();
    void setCurBrushGradientColors();
    void setCurBrushGradientColor1();
    void setCurBrushGradientColor2();
    void setCurBrushGradientLightness();
    void setCurBrushTransparency();
    void setCurBrushPattern();
    void setCurBrushGradientDirection();
    void setCurBrushGradient();
    void setCurBrushTexture();
    void setCurFontFamily(const QString &family);
    void setCurFontPixelSize(float size);
    void setCurFontForeground(const QColor &colour);
    void setCurFontBackground(const QColor &colour);
    void setCurFontBold(bool on);
    void setCurFontItalic(bool on);
    void setCurFontUnderline(bool on);
    void setCurFontLeft();
    void setCurFontHCenter();
    void setCurFontRight();
    void setCurFontJustify();
    void setCurFontTop();
    void setCurFontVCenter();
    void setCurFontBottom();
    void setCurFontNormalScript();
    void setCurFontSuperScript();
    void setCurFontSubScript();
    void setCurFixedSize(bool fixed);
    void updatePen();
    void updateBrush();
    void updateFont();
    void updateViewPen();
    void updateViewBrush();
    void updateViewFont();
    // Geometry toolbar: a command per field, the page and its lock, and the refresh that fills
    // the current page from the selection.
    void sizeSetXPos();
    void sizeSetYPos();
    void sizeSetWidth();
    void sizeSetHeight();
    void sizeUp();
    void sizeDown();
    void angleSet();
    void angleRotateLeft();
    void angleRotateRight();
    void originSetPos();
    void originSetState();
    void transformSet();
    void nodeSetXPos();
    void nodeSetYPos();
    void nodeSetDeltaX();
    void nodeSetDeltaY();
    void rectSetWidth();
    void rectSetHeight();
    void roundRectSetRadius();
    void ellipseSetStartAngle();
    void ellipseSetStopAngle();
    void geometryTabChanged(int index);
    void toggleGeometryLocked();
    void geometryChanged(Ve::GeometryState state);
    void updateGeometryToolBar();
    // Printing, export, protection, document properties, help, about, update check, options.
    void filePrint();
    void filePrintPreview();
    void filePrintPreview(QPrinter *printer);
    void fileExport();
    void fileEncrypt();
    void fileDecrypt();
    void fileProperties();
    void helpContext();
    void helpViewerClosed();
    void helpAbout();
    void helpCheckUpdate();
    void autoCheckUpdate();
    void updateFound(bool available, QString version);
    void updateAnnouncementShown();
    void updateCheckFailed();
    void extrasOptions();
    // Library dock and desktops.
    void viewShowLibrary(bool on);
    void viewStandardDesktop();
    void viewMinimalDesktop();
    void viewMaximalDesktop();
    void viewUserDesktop();
    void viewSaveUserDesktop();

    // Commands: edit, layer and page commands; snapping, grid, guide lines and zoom; context menus.
    void editUndo();
    void editRedo();
    void editDelete();
    void editCopy();
    void editPaste();
    void editCut();
    void editSelectAll();
    void editClearSelect();
    void editDuplicate();
    void editItemProperties();
    void itemSelectOpenEnds();
    void extrasRenumberTags();
    // Find and replace over all pages, and the drawing's lists.
    void editFind();
    void editReplace();
    void extrasLists();
    // Selects and shows the items, on the page of the first of them.
    void showItems(const QList<int> &itemIds);
    void textCharMap();
    void setPage(int index);
    void prevPage();
    void nextPage();
    void layerAdd();
    void layerInsert();
    bool layerProperties(VeLayer *layer, QString iconName, QString windowTitle);
    void layerDelete();
    void layersOrder();
    void layersMoveSelection();
    void setLayer(int index, bool rebuild = false);
    void layerToggleLocked();
    void layerToggleVisible();
    void layerTogglePrintable();
    void layerProperties();
    void pageAdd();
    void pageInsert();
    bool pageProperties(VePage *page, Ve::PageArea area, QString iconName, QString windowTitle);
    void pageDelete();
    void pagesOrder();
    void pageProperties(Ve::PageArea area = Ve::AreaOutside);
    void paperProperties();
    void headerProperties();
    void footerProperties();
    void frameProperties();
    void snapEnabled(bool on);
    void snapToNode(bool on);
    void snapToIntersection(bool on);
    void snapToPath(bool on);
    void snapToCenter(bool on);
    void snapToBoundingNode(bool on);
    void snapToBoundingRect(bool on);
    void snapToGuide(bool on);
    void snapToGrid(bool on);
    void viewSnapToProperties();
    void gridVisible(bool on);
    void gridFullDensity();
    void gridHalfDensity();
    void gridQuarterDensity();
    void viewGridProperties();
    void viewToolRotate(bool on);
    void viewToolShear(bool on);
    void viewToolTransRect(bool on);
    void viewShowOutline(bool on);
    void guideLineAdd();
    bool guideLineProperties(VeGuideLine *line, bool propertiesCmd);
    void guideLineProperties();
    void guideLineProperties(VeGuideLine *line);
    void guideLineDelete();
    void viewGuideLinesDeleteAll();
    void viewGuideLinesSetVisible(bool on);
    void guideLineMenu();
    void zoomComboChanged();
    void zoomComboHighlighted(Ve::ZoomState state, QString text);
    void showContextNodeMenu();
    void showContextItemMenu();
    void showContextEditMenu();
    void showContextGuideLineMenu();
    void showContextDefaultMenu(Ve::PageArea area);
    void showContextRulerCornerMenu();
    void showContextPageMenu();
    void showContextLayerMenu();
    void showContextMenu(QMenu &menu, QPoint pos);
    void showContextMenuMessage(QAction *action);

    // Refresh: actions, selectors and status bar from the document, the view and the selection.
    void updateUi();
    void updateSelection();
    void updateStatusBar();
    void updateTool(Ve::ToolState state);
    void toolGroupTriggered(QAction *action);
    void updateUndoRedo();
    void updatePasteAction();
    void setGridUnitToCurrentPage();
    void viewModified();
    void viewChanged();
    void updateSelectionSize(bool sizeChanged, QPoint *pos);
    void updateScale();
    void updateEditMode();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Recovery timer, normal geometry and closing.
    void timerEvent(QTimerEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Ends the help viewer the window started, waiting a little for it.
    void endHelpViewer();
    // New names the default template it starts from, or says that it makes an empty drawing.
    void updateFileNewStatusTip();
    TaSplashScreen *createSplashScreen();
    void showSplashMessage(int line, const QString &text);
    void createViewAndScene();
    void createPageLayerRow();
    void connectRulers();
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
    bool m_BackupFailureTold = false;
    // Recovery copies that the start found but cannot read, told once.
    QStringList m_UnreadableCopies;
    // The default template that did not load, with its size and time: until it changes, New
    // makes an empty drawing without the same box at every start.
    QStringList m_DamagedTemplate;
    // The last load ended by the user's cancel or by the memory budget, not by its file.
    bool m_LoadStopped = false;
    bool m_StatusBarWidgetsVisible = false;
    QStyle *m_FusionStyle = nullptr;
    QProcess *m_HelpProcess = nullptr;
    TaSplashScreen *m_SplashScreen = nullptr;
    // The splash screen after the start, until its time is over.
    QPointer<TaSplashScreen> m_ClosingSplashScreen;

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
    VeAction *m_ActItemSelectOpenEnds = nullptr;
    VeAction *m_ActExtrasRenumberTags = nullptr;
    VeAction *m_ActItemReverseLine = nullptr;
    VeAction *m_ActEditFind = nullptr;
    VeAction *m_ActEditReplace = nullptr;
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

    // Catalogue: window layout, layer, page, option and help actions, main menu and toolbars.
    void createWindowLayoutActions();
    void createLayerPageActions();
    void createOptionsHelpActions();
    void createToolbar();
    void createFileToolBar();
    void createEditToolBar();
    void createUndoToolBar();
    void createZoomToolBar();
    void createGroupToolBar();
    void createArrangeToolBar();
    void createAlignToolBar();
    void createSnapToolBar();
    void createGridToolBar();
    void createToolsToolBar();
    void createExtraToolBar();
    VeToolBar *createPlainToolBar(const QString &title, const char *objectName, Qt::ToolBarArea area);
    // The toolbars in the order the lock and the icon size visit them; those not made yet left out.
    QList<VeToolBar *> toolBars() const;
    void createMainMenu();
    void createFileMenu();
    void createEditMenu();
    void createViewMenu();
    void createUnitMenu();
    void createToolBarsMenu(QMenu *menu);
    void createToolsMenu();
    void createItemMenu();
    void createLayerPageMenus();
    void createExtrasHelpMenus();
    void addActionIntoToolBarMap(VeAction *action);

    VeAction *m_ActViewShowRuler = nullptr;
    VeAction *m_ActViewShowStatusBar = nullptr;
    VeAction *m_ActViewShowLibrary = nullptr;
    VeAction *m_ActViewShowFileToolBar = nullptr;
    VeAction *m_ActViewShowEditToolBar = nullptr;
    VeAction *m_ActViewShowUndoToolBar = nullptr;
    VeAction *m_ActViewShowZoomToolBar = nullptr;
    VeAction *m_ActViewShowGroupToolBar = nullptr;
    VeAction *m_ActViewShowArrangeToolBar = nullptr;
    VeAction *m_ActViewShowAlignToolBar = nullptr;
    VeAction *m_ActViewShowToolToolBar = nullptr;
    VeAction *m_ActViewShowViewToolBar = nullptr;
    VeAction *m_ActViewShowSnapToolBar = nullptr;
    VeAction *m_ActViewShowGridToolBar = nullptr;
    VeAction *m_ActViewShowStyleToolBar = nullptr;
    VeAction *m_ActViewShowGeometryToolBar = nullptr;
    VeAction *m_ActViewToolSmallIcons = nullptr;
    VeAction *m_ActViewToolIconText = nullptr;
    VeAction *m_ActViewToolSmallIconText = nullptr;
    VeAction *m_ActViewToolBarLocked = nullptr;
    VeAction *m_ActViewStandardDesktop = nullptr;
    VeAction *m_ActViewMinimalDesktop = nullptr;
    VeAction *m_ActViewMaximalDesktop = nullptr;
    VeAction *m_ActViewUserDesktop = nullptr;
    VeAction *m_ActViewSaveUserDesktop = nullptr;
    VeAction *m_ActLayerAdd = nullptr;
    VeAction *m_ActLayerInsert = nullptr;
    VeAction *m_ActLayerDelete = nullptr;
    VeAction *m_ActLayersOrder = nullptr;
    VeAction *m_ActLayersMoveSelection = nullptr;
    VeAction *m_ActLayerProperties = nullptr;
    VeAction *m_ActPageAdd = nullptr;
    VeAction *m_ActPageInsert = nullptr;
    VeAction *m_ActPageDelete = nullptr;
    VeAction *m_ActPagesOrder = nullptr;
    VeAction *m_ActPageProperties = nullptr;
    VeAction *m_ActPaperProperties = nullptr;
    VeAction *m_ActHeaderProperties = nullptr;
    VeAction *m_ActFooterProperties = nullptr;
    VeAction *m_ActFrameProperties = nullptr;
    VeAction *m_ActExtrasOptions = nullptr;
    VeAction *m_ActExtrasLists = nullptr;
    VeAction *m_ActHelpContext = nullptr;
    VeAction *m_ActHelpAbout = nullptr;
    VeAction *m_ActHelpCheckUpdate = nullptr;

    VeToolBar *m_EditToolBar = nullptr;
    VeToolBar *m_UndoToolBar = nullptr;
    VeToolBar *m_ZoomToolBar = nullptr;
    VeToolBar *m_GroupToolBar = nullptr;
    VeToolBar *m_ArrangeToolBar = nullptr;
    VeToolBar *m_AlignToolBar = nullptr;
    VeToolBar *m_StyleToolBar = nullptr;
    VeToolBar *m_GeometryToolBar = nullptr;
    VeToolBar *m_SnapToolBar = nullptr;
    VeToolBar *m_GridToolBar = nullptr;
    VeToolBar *m_ToolsToolBar = nullptr;
    VeToolBar *m_ExtraToolBar = nullptr;

    QMenu *m_FileMenu = nullptr;
    QMenu *m_EditMenu = nullptr;
    QMenu *m_ViewMenu = nullptr;
    QMenu *m_UnitMenu = nullptr;
    VeAction *m_ActUnitMm = nullptr;
    VeAction *m_ActUnitCm = nullptr;
    VeAction *m_ActUnitIn = nullptr;
    VeAction *m_ActUnitPx = nullptr;
    QActionGroup *m_UnitGroup = nullptr;
    QMenu *m_ToolsMenu = nullptr;
    QMenu *m_ItemMenu = nullptr;
    QMenu *m_LayerMenu = nullptr;
    QMenu *m_PageMenu = nullptr;
    QMenu *m_ExtrasMenu = nullptr;
    QMenu *m_HelpMenu = nullptr;
    // Toolbar visibility actions by their texts; filled and emptied while the menu is built.
    QMap<QString, QAction *> m_ToolBarMap;
    // Style toolbar: pages, pickers, font actions and the three drop-down sets.
    void createStyleToolBar();
    void createPenPage();
    // The pickers of markers and flow arrows, in their order on the pen page.
    QList<QWidget *> createPenMarkPickers();
    void updatePenMarks(const VePen &pen);
    void updateViewPenMarks(VePen &pen);
    void createBrushPage();
    void createFontPage();
    void createFontActions();
    VeAction *createFontAction(const QString &text, const QString &icon, const QString &iconText,
                               const QString &toolTip);
    VeToolButton *createDropDown(QMenu *&menu, const QList<VeAction *> &entries, void (VeMainWindow::*slot)());
    void popUpDropDown(VeToolButton *button, QMenu *menu);
    void markDropDown(const QList<VeAction *> &set, VeAction *chosen, VeAction *fallback, VeToolButton *button);
    void enableAndFitStyleToolBar();
    void fitStyleToolBar();
    bool styleRefreshAllowed() const;
    void updatePenStyle();
    void updateBrushStyle();
    VeToolBar *m_PenTab = nullptr;
    VeToolBar *m_BrushTab = nullptr;
    VeToolBar *m_FontTab = nullptr;
    VePenStyleComboBox *m_PenStyleCombo = nullptr;
    VePenWidthComboBox *m_PenWidthCombo = nullptr;
    VeColorComboBox *m_PenColorCombo = nullptr;
    VeColorComboBox *m_PenBkColorCombo = nullptr;
    VeTransparencyComboBox *m_PenTransparencyCombo = nullptr;
    VePenCapComboBox *m_PenCapCombo = nullptr;
    VePenJoinComboBox *m_PenJoinCombo = nullptr;
    VeAntialiasingComboBox *m_PenAntialiasingCombo = nullptr;
    VePenMarkerComboBox *m_PenStartMarkerCombo = nullptr;
    VePenMarkerComboBox *m_PenEndMarkerCombo = nullptr;
    VeComboBox *m_PenMarkerSizeCombo = nullptr;
    VeComboBox *m_PenFlowCombo = nullptr;
    VeComboBox *m_PenFlowLengthCombo = nullptr;
    VeBrushStyleComboBox *m_BrushStyleCombo = nullptr;
    VeColorComboBox *m_BrushColorCombo = nullptr;
    VeColorComboBox *m_BrushPatternColorCombo = nullptr;
    VeColorComboBox *m_BrushPatternBkColorCombo = nullptr;
    VeComboBox *m_BrushGradientColorsCombo = nullptr;
    VeColorComboBox *m_BrushGradientColor1Combo = nullptr;
    VeLightnessComboBox *m_BrushGradientLightnessCombo = nullptr;
    VeColorComboBox *m_BrushGradientColor2Combo = nullptr;
    VeTransparencyComboBox *m_BrushTransparencyCombo = nullptr;
    VeBrushPatternComboBox *m_BrushPatternCombo = nullptr;
    VeComboBox *m_BrushGradientDirectionCombo = nullptr;
    VeBrushGradientComboBox *m_BrushGradientCombo = nullptr;
    VeBrushTextureComboBox *m_BrushTextureCombo = nullptr;
    VeFontComboBox *m_FontFamilyCombo = nullptr;
    VeFontSizeComboBox *m_FontSizeCombo = nullptr;
    VeColorComboBox *m_FontColorCombo = nullptr;
    VeColorComboBox *m_FontBkColorCombo = nullptr;
    VeAction *m_ActFontBold = nullptr;
    VeAction *m_ActFontItalic = nullptr;
    VeAction *m_ActFontUnderline = nullptr;
    VeAction *m_ActFontLeft = nullptr;
    VeAction *m_ActFontHCenter = nullptr;
    VeAction *m_ActFontRight = nullptr;
    VeAction *m_ActFontJustify = nullptr;
    VeAction *m_ActFontTop = nullptr;
    VeAction *m_ActFontVCenter = nullptr;
    VeAction *m_ActFontBottom = nullptr;
    VeAction *m_ActFontNormalScript = nullptr;
    VeAction *m_ActFontSuperScript = nullptr;
    VeAction *m_ActFontSubScript = nullptr;
    VeAction *m_ActFontFixedSize = nullptr;
    VeAction *m_ActTextCharMap = nullptr;
    QMenu *m_TextHAlignMenu = nullptr;
    QMenu *m_TextVAlignMenu = nullptr;
    QMenu *m_TextScriptMenu = nullptr;
    VeToolButton *m_TextHAlignButton = nullptr;
    VeToolButton *m_TextVAlignButton = nullptr;
    VeToolButton *m_TextScriptButton = nullptr;
    QAction *m_TextHAlignButtonAction = nullptr;
    QAction *m_TextVAlignButtonAction = nullptr;
    QAction *m_TextScriptButtonAction = nullptr;
    VeCharDialog *m_CharDialog = nullptr;
    // Geometry toolbar.
    void createGeometryToolBar();
    void createGeometryActions();
    void createGeometrySizeTab();
    void createGeometryAngleTab();
    void createGeometryOriginTab();
    void createGeometryTransformTab();
    void createGeometryNodeTab();
    struct GeometryActionEntry;
    void createGeometryActionsFromTable(const GeometryActionEntry *entries, size_t count, QObject *parent);
    VeDoubleSpinBox *createGeometrySpin(VeToolBar *page, const QString &toolTip, double minimum, double maximum,
                                        void (VeMainWindow::*command)());
    QLabel *createGeometryLabel(VeToolBar *page, const QString &text, const QWidget *field);
    QLabel *getArrowLabel(QWidget *parent, QString name);
    // Pieces of the window's refresh: the page of the view's geometry state, the unit labels and
    // decimals, the texts of the step and factor actions, the node page's groups by the kind of
    // selection, and the font of the labels and fields by the small icon text setting.
    void updateGeometryTab();
    void updateGeometryUnits();
    void updateGeometryActionTexts();
    void updateGeometryNodeTab();
    void updateGeometryToolBarFont();
    void disconnectGeometryToolBar();
    QToolButton *m_GeometryLockButton = nullptr;
    VeToolBar *m_GeometrySizeTab = nullptr;
    VeToolBar *m_GeometryAngleTab = nullptr;
    VeToolBar *m_GeometryOriginTab = nullptr;
    VeToolBar *m_GeometryTransformTab = nullptr;
    VeToolBar *m_GeometryNodeTab = nullptr;
    VeDoubleSpinBox *m_SizeXSpin = nullptr;
    VeDoubleSpinBox *m_SizeYSpin = nullptr;
    VeDoubleSpinBox *m_SizeWidthSpin = nullptr;
    VeDoubleSpinBox *m_SizeHeightSpin = nullptr;
    VeDoubleSpinBox *m_SizeFactorSpin = nullptr;
    VeDoubleSpinBox *m_AngleSpin = nullptr;
    VeDoubleSpinBox *m_AngleStepSpin = nullptr;
    VeDoubleSpinBox *m_OriginXSpin = nullptr;
    VeDoubleSpinBox *m_OriginYSpin = nullptr;
    VeOriginComboBox *m_OriginCombo = nullptr;
    VeDoubleSpinBox *m_ScaleXSpin = nullptr;
    VeDoubleSpinBox *m_ShearYSpin = nullptr;
    VeDoubleSpinBox *m_ShearXSpin = nullptr;
    VeDoubleSpinBox *m_ScaleYSpin = nullptr;
    VeDoubleSpinBox *m_NodeXSpin = nullptr;
    VeDoubleSpinBox *m_NodeYSpin = nullptr;
    VeDoubleSpinBox *m_NodeDeltaXSpin = nullptr;
    VeDoubleSpinBox *m_NodeDeltaYSpin = nullptr;
    VeDoubleSpinBox *m_RectWidthSpin = nullptr;
    VeDoubleSpinBox *m_RectHeightSpin = nullptr;
    VeDoubleSpinBox *m_RoundRectRadiusSpin = nullptr;
    VeDoubleSpinBox *m_EllipseStopAngleSpin = nullptr;
    VeDoubleSpinBox *m_EllipseStartAngleSpin = nullptr;
    QLabel *m_SizeXLabel = nullptr;
    QLabel *m_SizeYLabel = nullptr;
    QLabel *m_SizeWidthLabel = nullptr;
    QLabel *m_SizeHeightLabel = nullptr;
    QLabel *m_AngleLabel = nullptr;
    QLabel *m_OriginXLabel = nullptr;
    QLabel *m_OriginYLabel = nullptr;
    QLabel *m_ScaleXLabel = nullptr;
    QLabel *m_ShearYLabel = nullptr;
    QLabel *m_ShearXLabel = nullptr;
    QLabel *m_ScaleYLabel = nullptr;
    QLabel *m_NodeXLabel = nullptr;
    QLabel *m_NodeYLabel = nullptr;
    QLabel *m_NodeDeltaXLabel = nullptr;
    QLabel *m_NodeDeltaYLabel = nullptr;
    QLabel *m_RectWidthLabel = nullptr;
    QLabel *m_RectHeightLabel = nullptr;
    QLabel *m_RoundRectRadiusLabel = nullptr;
    QLabel *m_EllipseStopAngleLabel = nullptr;
    QLabel *m_EllipseStartAngleLabel = nullptr;
    QLabel *m_SizeUnitLabel = nullptr;
    QLabel *m_OriginUnitLabel = nullptr;
    QLabel *m_NodeUnitLabel = nullptr;
    QLabel *m_AngleUnitLabel = nullptr;
    QLabel *m_ArcUnitLabel = nullptr;
    VeAction *m_ActTransformReset = nullptr;
    VeAction *m_ActSizeDouble = nullptr;
    VeAction *m_ActSizeHalf = nullptr;
    VeAction *m_ActSizeUp = nullptr;
    VeAction *m_ActSizeDown = nullptr;
    VeAction *m_ActReflectHoriz = nullptr;
    VeAction *m_ActReflectVert = nullptr;
    VeAction *m_ActAngleRotate90Left = nullptr;
    VeAction *m_ActAngleRotate90Right = nullptr;
    VeAction *m_ActAngleRotateLeft = nullptr;
    VeAction *m_ActAngleRotateRight = nullptr;
    VeAction *m_ActNodeAdd = nullptr;
    VeAction *m_ActNodeDelete = nullptr;
    VeAction *m_ActNodeJoin = nullptr;
    VeAction *m_ActNodeJoinLine = nullptr;
    VeAction *m_ActNodeBreak = nullptr;
    VeAction *m_ActNodeBreakLine = nullptr;
    VeAction *m_ActNodeToCurve = nullptr;
    VeAction *m_ActNodeToLine = nullptr;
    VeAction *m_ActNodeCurveCusp = nullptr;
    VeAction *m_ActNodeCurveSmooth = nullptr;
    VeAction *m_ActNodeCurveSymetric = nullptr;
    VeAction *m_ActNodeMerge = nullptr;
    VeAction *m_ActNodeResolve = nullptr;
    VeAction *m_ActNodeConvertToPath = nullptr;
    QAction *m_NodeArcSeparator = nullptr;
    QAction *m_NodeSeparator1 = nullptr;
    QAction *m_NodeSeparator2 = nullptr;
    QAction *m_NodeSeparator3 = nullptr;
    QAction *m_NodeSeparator4 = nullptr;
    bool m_NodeShowPos = false;
    bool m_NodeShowDelta = false;
    bool m_NodeShowRect = false;
    bool m_NodeShowRadius = false;
    bool m_NodeShowArc = false;
    // Printing, export, protection, document properties, help, about, update check, options.
    void connectOutputActions();
    // Prints the pages, each on its own paper (fallback where the printer lacks it) when
    // ownPaper; false when the printer could not be started.
    bool printPages(QPrinter &printer, const QList<VePage *> &pages, bool ownPaper, int fallback);
    QList<VePage *> pagesToPrint(const QPrinter &printer) const;
    static QString printProhibitedText();
    // The display-only fields of the properties dialog, filled from the file and the document.
    void fillFileProperties(DocumentProperties &properties) const;
    QString documentStatistics() const;
    // A new update dialog for a check, with the announcement state of this run.
    TaUpdateDialog *createUpdateDialog();
    void releaseUpdateDialog();
    TaUpdateDialog *m_UpdateDialog = nullptr;
    bool m_ManualUpdateCheck = false;
    bool m_AnnouncementShown = false;
    // Settings, recovery copies, the library dock and the desktops.
    struct Desktop;
    void createLibrary();
    void readWindowSettings(const VeSettings &settings);
    void writeWindowSettings(VeSettings &settings) const;
    void readListSettings(VeSettings &settings);
    void writeListSettings(VeSettings &settings) const;
    // Holds the advisory lock of one recovery copy; false when another program holds it.
    bool lockRecoveryCopy(const QString &path);
    // Tells the user once where the load put a recovery copy that could not serve.
    void reportUnusableCopy(const VeDocument &document);
    // Tells the user once per start that the settings cannot be saved, and why.
    void reportStoreProblem();
    // Tells why the drawing named on the command line is not opened: it is no regular file, or
    // its name was not in the system's encoding.
    void reportUnopenableStartFile(const QString &path);
    // Names the recovery copies that the start could not read.
    void reportUnreadableCopies();
    // The default template that did not load, remembered in the settings store.
    bool isDamagedTemplate(const QString &path) const;
    void rememberDamagedTemplate(const QString &path);
    void readDamagedTemplate(const VeSettings &settings);
    void writeDamagedTemplate(VeSettings &settings) const;
    // For a recovery copy that cannot be read at all: asks whether to discard it, else keeps
    // it aside, so that no start offers it again. False when the file is no such copy.
    bool offerToDiscardCopy(const QString &path, const VeDocument &document);
    // The drawing's advisory lock, held while this window has the drawing open. A drawing
    // another window holds is opened read-only when the user agrees; false: not opened.
    bool claimDrawing(VeDocument *document);
    // A new lock of the path, or null: this window holds it already, another window holds it
    // (heldElsewhere), or the folder takes no lock file. A lock of another computer a day
    // old is offered to be taken over; declined tells whether the user said no to that.
    std::unique_ptr<QLockFile> lockDrawing(const QString &path, bool &heldElsewhere, bool *declined = nullptr);
    // Asks whether to take over a lock another computer left a day ago or earlier.
    bool offerLockTakeOver(const QString &path, const QLockFile &lock, bool *declined);
    // Holds the new lock of the path; without one, lets go of a lock of another path.
    void holdDrawingLock(const QString &path, std::unique_ptr<QLockFile> lock);
    // What a save over fileName may do: write, stop, or go to another name (Save As). Asks
    // about a drawing open in another window, a write-protected file and a file changed on
    // disk since this window read or wrote it.
    enum class SaveTarget { Write, Stop, Elsewhere };
    SaveTarget checkSaveTarget(const QString &fileName, bool setCurrent, std::unique_ptr<QLockFile> &lock);
    void reloadLibraryAfterSave(const QString &fileName);
    // The guide's page (a file name with an optional anchor) in the toolkit's help viewer,
    // or in the program's own help window when the viewer or the collection is missing;
    // from names the window that asked, the main window or a dialog.
    void showHelp(const QString &page, QWidget *from = nullptr);
    bool startHelpViewer(const QString &collection, const QString &page);
    void showHelpWindow(const QString &page, QWidget *owner);
    // The dialogs' help key shows their pages through this window.
    void installHelpShower();
    // Widens the library dock to the width its page needs, at most half the window; a wider
    // dock stays as it is.
    void fitLibraryDock();
    void applyDesktop(const Desktop &desktop);
    // Runs a slot of the window by name when the window has it, so that the parts built
    // beside this one are called once they exist.
    VeLibrary *m_Library = nullptr;
    int m_BackupTimerId = 0;
    std::unique_ptr<QLockFile> m_RecoveryLock;
    QString m_RecoveryLockPath;
    std::unique_ptr<QLockFile> m_DrawingLock;
    QString m_DrawingLockPath;
    QString m_StartFile;
    QRect m_NormalRect;
    QByteArray m_DesktopStandard;
    QByteArray m_DesktopMinimal;
    QByteArray m_DesktopMaximal;
    QByteArray m_DesktopUser;
    QByteArray m_DesktopState;

    // Commands: their connections, the context-menu entries, and the call points of the
    // refresh and of members that other parts of the window make.
    void connectEditCommands();
    void connectLayerPageCommands();
    void connectSnapGridCommands();
    void connectGuideLineCommands();
    void connectZoomCommands();
    void connectContextMenus();
    bool showsPage() const;
    void showStepPage(VePage *page);
    // A command that was not handed on; one made inside an open macro belongs to the macro.
    static void dropCommand(VeCommand *command);
    void setSnapTarget(Ve::SnapPoint bit, bool on);
    // Runs a dialog that writes the shown page's drawing aids; an accepted change is one step.
    void runPageRecordDialog(QDialog &dialog, VeCommand *command);
    void newLayer(bool insert);
    void newPage(bool insert);
    void setGridDensity(int density);
    void setHandleKind(Ve::TransformState bit, bool on);
    // The current layer of the shown page; null without one.
    VeLayer *currentLayer() const;
    VeAction *menuAddAction(QMenu *menu, VeAction *action, QString text);
    // Proxies of the actions in order; null stands for a separator.
    void menuAddActions(QMenu *menu, const QList<VeAction *> &actions);
    void initContextMenu(QMenu &menu);
    // The Geometry toolbar's actions of a context menu: 0 node editing (null for the
    // separators), 1 rotating, 2 mirroring, 3 sizing.
    QList<VeAction *> geometryMenuActions(int menu) const;

    // Lists and find and replace: their actions, the dialogs that stay open beside the
    // drawing, and the match shown last (its item, field, number in the field).
    void createListActions();
    void updateListActions(bool displayable, bool editable);
    // The open lists follow a new drawing; one that may not be shown closes them.
    void refreshLists();
    void openFindDialog(bool replace);
    void findStep(bool forward);
    void replaceCurrent();
    void replaceEverything();
    // The match at the index of the fresh list of count matches shown, and its number told.
    void showFindMatch(int index, int count, const QString &prefix = QString());
    // Runs the replacement as one undo step of the shown page; work tells whether it changed
    // anything.
    void runReplacement(const QString &title, const std::function<bool()> &work);
    VeListsDialog *m_ListsDialog = nullptr;
    VeFindDialog *m_FindDialog = nullptr;
    int m_FindItemId = 0;
    int m_FindField = 0;
    int m_FindOccurrence = 0;

    // Refresh: the window's pieces of it and the places where the toolbars' own passages run.
public:
    // The node actions in the order the selection refresh switches them.
    enum NodeAction {
        NodeAdd, NodeDelete, NodeJoin, NodeJoinLine, NodeBreak, NodeBreakLine, NodeToCurve, NodeToLine,
        NodeCurveCusp, NodeCurveSmooth, NodeCurveSymetric, NodeConvertToPath, NodeMerge, NodeResolve,
        NodeActionCount
    };
    // Whether the view's ten node counts allow the node action.
    static bool nodeActionAllowed(NodeAction action, const int *nodeStats);
    // Cut to 40 characters and " ..." when longer.
    static QString shortUndoText(const QString &text);

private:
    void hideStatusBarWidgets();
    void showStatusBarWidgets();
    void updateToolState();
    void updatePageButtons(bool rebuild);
    void updateLayerButtons(bool rebuild);
    QString getPageToolTip(VePage *page) const;
    QString getLayerToolTip(VeLayer *layer) const;
    QIcon getUnitIcon(Ve::Unit unit) const;
    enum class ToolBarPassage { Ui, StyleSelection, GeometrySelection, GeometryFill };
    void refreshStyleAndGeometry(ToolBarPassage passage);
    // False until the deferred start has run: the refresh slots then touch nothing.
    static bool refreshAllowed();
    // True while the Geometry toolbar's lock keeps its page against tool changes.
    bool isGeometryLocked() const;
    // The node actions in NodeAction order; null entries are skipped.
    void enableNodeActions(const QList<VeAction *> &actions);
    void connectRefresh();
    void updateToolActions(VePage *page, bool displayable, bool editable, bool encrypted);
    void updateDeleteAction();
    void updateFileActions(bool encrypted);
    void updateViewActions(bool editable);
    void updateSnapGridActions(VePage *page, bool editable);
    void updateGuideLineActions(VePage *page, bool editable);
    void updatePageLayerActions(VePage *page, bool editable);
    void updateRulers();
    void updateItemSelectionActions(bool editable, bool sel, bool multi);
    void updateTextSelectionActions(bool editable);
    void updateSelectionActions(bool editable);
    static void setUndoRedoAction(VeAction *action, bool enabled, const QString &menuText, const QString &tip,
                                  const QString &fallbackTip);
};

#endif
