#ifndef VEMAINWINDOW_H
#define VEMAINWINDOW_H

#include "core/VeTypes.h"
#include "core/VeUnits.h"
#include "files/VeDocumentPreviewList.h"

#include <QFont>
#include <QMap>
#include <QMainWindow>
#include <QSize>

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
class VeLayer;
class VePage;
class VeOnOffToolButton;
class VeRuler;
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
    // The symbol library dock (m_Library, object name "Library") docks on the right here.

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
