#ifndef VELIBRARY_H
#define VELIBRARY_H

#include "core/VeTypes.h"
#include "files/VeDocumentPreviewList.h"

#include <QDockWidget>
#include <QPoint>

class QAction;
class QMenu;
class QToolBar;
class VeComboBox;
class VeDocument;
class VeLibrarySearch;
class VeLibraryWidget;
class VeViewLibrary;

// The dock "Bibliothek": one page of a symbol library, from which symbols are dragged into
// the drawing. A library is an ordinary drawing file; it is loaded read-only, shown, and
// replaced by the next one, never edited. The main window keeps the file, the page and the
// zoom mode in its settings and hands them over before the first load.
class VeLibrary : public QDockWidget
{
    Q_OBJECT

public:
    explicit VeLibrary(QWidget *parent);
    ~VeLibrary() override;

    QString fileName() const;
    void setFileName(const QString &fileName);
    int pageIndex() const { return m_PageIndex; }
    void setPageIndex(int index) { m_PageIndex = index; }
    Ve::ZoomState pageZoomState() const;
    void setPageZoomState(Ve::ZoomState state);

    // The remembered library, or else the library folder's default one.
    void load();
    // The file that load() takes; empty when there is none.
    QString fileToLoad() const;
    bool loadFile(const QString &path);
    bool isEmpty() const;
    void updateUI();
    // The width at which the page chooser shows its longest name and a row of the shown
    // page's captions reads at the normal font size.
    int preferredWidth() const;

    VeViewLibrary *view() const { return m_View; }
    VeDocument *document() const { return m_Document; }
    VeComboBox *pageChooser() const { return m_PageChooser; }
    VeLibrarySearch *search() const { return m_Search; }
    QToolBar *toolBar() const { return m_ToolBar; }
    QAction *zoomPageAction() const { return m_ZoomPageAction; }
    QAction *zoom1_1Action() const { return m_Zoom1_1Action; }
    QAction *openAction() const { return m_OpenAction; }

signals:
    void showContextMenu(QMenu &menu, QPoint pos);
    void showContextMenuMessage(QAction *action);

public slots:
    void setPage(int index);
    void open();
    void openMore();
    void openLibrary();

private:
    QAction *addZoomAction(const QString &icon, const QString &text, void (VeViewLibrary::*zoom)());
    void fillPageChooser();
    void fillFileList();
    void showSearch(bool active);
    // The name the library goes by in the interface language: from its folder's list, else
    // its title, else its file name.
    QString displayName(const QString &path) const;

    VeDocumentPreviewList m_Files;
    VeDocument *m_Document = nullptr;
    VeLibraryWidget *m_Widget = nullptr;
    QToolBar *m_ToolBar = nullptr;
    VeViewLibrary *m_View = nullptr;
    QAction *m_ZoomPageAction = nullptr;
    QAction *m_Zoom1_1Action = nullptr;
    QAction *m_OpenAction = nullptr;
    VeComboBox *m_PageChooser = nullptr;
    VeLibrarySearch *m_Search = nullptr;
    int m_PageIndex = 0;
};

#endif
