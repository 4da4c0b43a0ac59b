/*
 * Shows one page of a symbol library in a dock and swaps whole libraries in and out. A load builds
 * a second document beside the current one, translates it, hands it to the search and the view and
 * then deletes the old one, so a failed load leaves the shown library standing. The user and the
 * search both turn pages by setting the chooser's index, whose change signal drives setPage(). The
 * view and the search hold plain pointers into the document, so both must let go of it before it
 * is deleted. A file name or page index set from outside takes effect at the next load().
 */
#include "edit/VeLibrary.h"

#include "app/VeFolders.h"
#include "app/VeIcons.h"
#include "app/VeSettingsVariables.h"
#include "controls/VeComboBox.h"
#include "core/VeToolTips.h"
#include "core/VeFileFilters.h"
#include "edit/VeLibrarySearch.h"
#include "edit/VeLibraryTexts.h"
#include "edit/VeLibraryWidget.h"
#include "files/VeFileDialog.h"
#include "files/VeIconMenuStyle.h"
#include "items/VeItemText.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
#include "views/VeViewLibrary.h"
#include "widgets/TaWidgets.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// Library files in a folder; older-format libraries are opened through the file dialog only.
const QStringList libraryFilter{QStringLiteral("*.vln")};
// At most this many libraries of the folder go into the menu.
constexpr int MENU_LIBRARIES = 10;
// Room beside a page name in the chooser: its icon, the arrow and the margins.
constexpr int CHOOSER_EXTRA_WIDTH = 74;

bool existingFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

} // namespace

// A document exists from the start, so fileName() and isEmpty() work before any load. It also
// carries the remembered file name until load() reads it.
VeLibrary::VeLibrary(QWidget *parent)
    : QDockWidget(tr("Bibliothek"), parent)
    , m_Document(new VeDocument(this))
{
    m_Widget = new VeLibraryWidget(this);
    m_ToolBar = new QToolBar(m_Widget);
    m_ToolBar->setFloatable(false);
    m_ToolBar->setIconSize(QSize(32, 32));
    m_View = new VeViewLibrary(m_Widget);
    m_View->setPage(m_Document->count() > 0 ? m_Document->at(0) : nullptr);
    m_View->setHinting(true);
    m_View->setOutline(false);

    auto *zoomGroup = new QActionGroup(this);
    m_ZoomPageAction = addZoomAction(QStringLiteral("zoomPage"),
                                     tr("Alle Bibliotheksobjekte der ausgewählten Seite darstellen"),
                                     &VeViewLibrary::zoomPage);
    m_Zoom1_1Action = addZoomAction(QStringLiteral("zoomOriginal"), tr("Bibliotheksobjekte im Maßstab 1:1 darstellen"),
                                    &VeViewLibrary::zoom1_1);
    // Being exclusive, the group lets updateUI() check one action and have the other unchecked.
    zoomGroup->addAction(m_ZoomPageAction);
    zoomGroup->addAction(m_Zoom1_1Action);
    zoomGroup->setExclusive(true);
    m_ToolBar->addSeparator();
    m_OpenAction = m_ToolBar->addAction(Ve::loadIcon(QStringLiteral("viewLibrary")), tr("Bibliothek öffnen"));
    connect(m_OpenAction, &QAction::triggered, this, &VeLibrary::open);

    m_PageChooser = new VeComboBox(m_ToolBar, QSize(-1, 32), QStringLiteral(" "), false, true);
    m_PageChooser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_PageChooser->setFixedHeight(40);
    m_PageChooser->setToolTip(tr("Seite in Bibliothek auswählen"));
    m_PageChooser->setMaxVisibleItems(50);
    m_PageChooser->setContentsMargins(0, 0, 0, 0);
    m_ToolBar->addWidget(m_PageChooser);
    // From here on a change of the chooser's index turns the page. fillPageChooser() has to block
    // this signal while it rebuilds the list.
    connect(m_PageChooser, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VeLibrary::setPage);

    fillFileList();

    m_Search = new VeLibrarySearch(m_View, m_Widget);
    connect(m_Search, &VeLibrarySearch::activeChanged, this, &VeLibrary::showSearch);
    // Goes through the chooser instead of calling setPage(), so the name in the chooser and the
    // shown page stay in step. For a match on the page already chosen the index does not change,
    // and the view is left as it is.
    connect(m_Search, &VeLibrarySearch::pagePicked, m_PageChooser, &QComboBox::setCurrentIndex);

    auto *layout = new QVBoxLayout(m_Widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_ToolBar);
    layout->addWidget(m_Search);
    layout->addWidget(m_View);
    setWidget(m_Widget);
    updateUI();
}

VeLibrary::~VeLibrary()
{
    // The view lets go of the page before the document that owns it goes.
    m_View->setPage(nullptr);
}

QAction *VeLibrary::addZoomAction(const QString &icon, const QString &text, void (VeViewLibrary::*zoom)())
{
    QAction *action = m_ToolBar->addAction(Ve::loadIcon(icon), text);
    action->setCheckable(true);
    connect(action, &QAction::triggered, m_View, zoom);
    return action;
}

void VeLibrary::fillFileList()
{
    m_Files.setDir(Ve::libraryDir(false), libraryFilter);
}

QString VeLibrary::fileName() const
{
    return m_Document->m_FileName;
}

void VeLibrary::setFileName(const QString &fileName)
{
    m_Document->m_FileName = fileName;
}

Ve::ZoomState VeLibrary::pageZoomState() const
{
    return m_View->pageZoomState();
}

void VeLibrary::setPageZoomState(Ve::ZoomState state)
{
    m_View->setPageZoomState(state);
    m_View->updateZoom();
    updateUI();
}

bool VeLibrary::isEmpty() const
{
    return m_Document->isEmpty();
}

// Any state but ZoomPage counts as 1:1. setChecked() does not emit triggered, so marking the
// button starts no zoom of its own.
void VeLibrary::updateUI()
{
    (m_View->pageZoomState() == Ve::ZoomPage ? m_ZoomPageAction : m_Zoom1_1Action)->setChecked(true);
}

// The remembered file wins as long as it still exists; if it was moved or deleted, the folder's
// default takes its place. The default is tested as well, so a path returned from here existed a
// moment ago.
QString VeLibrary::fileToLoad() const
{
    if (existingFile(fileName()))
        return fileName();
    const QString path = m_Files.defaultFileName();
    return existingFile(path) ? path : QString();
}

void VeLibrary::load()
{
    const QString path = fileToLoad();
    if (path.isEmpty())
        return;
    // Set before loading, because loadFile() compares its path with fileName() to decide whether a
    // failed file must be forgotten. Without this a broken default library would not be recognised
    // there.
    setFileName(path);
    loadFile(path);
    m_View->updateZoom();
}

// Returns false with the old document, page and chooser untouched if the path is empty or the file
// does not load. The caller need not set the file name first: a file picked in the menu or the
// dialog that fails does not erase the name of the library still shown.
bool VeLibrary::loadFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    auto *document = new VeDocument(this);
    if (!document->load(path, false, m_View, 0)) {
        Ta::Widgets::warning(this, QCoreApplication::applicationName(), document->m_ErrorText + document->m_ErrorDetail,
                             QMessageBox::Ok, QMessageBox::Ok);
        delete document;
        // Told once: kept, the path would bring the same box at every start.
        if (fileName() == path)
            setFileName(QString());
        return false;
    }
    // Translated before the search indexes the symbols and the chooser reads the page names, since
    // both take over the texts as they find them.
    VeLibraryTexts::apply(document, Ve::language);
    m_View->setPage(nullptr);
    // The search holds the old library's items until it has the new ones.
    m_Search->setDocument(document);
    // By now neither the view nor the search points into the old document; deleting it earlier
    // would leave both with dangling items.
    delete m_Document;
    m_Document = document;
    m_View->setViewVisible(m_Document->canBeDisplayed());
    // The view has no page at this point, so setPage() does not return early even when the index
    // is the same as before. An index beyond the new library, such as 5 with three pages, falls
    // back to the first page.
    setPage(m_PageIndex);
    // Has to follow setPage(), because the chooser selects the page that the view shows.
    fillPageChooser();
    setWindowTitle(tr("Bibliothek: %1").arg(displayName(path)));
    return true;
}

// Paths are compared without regard to case, and a list entry with an empty name is passed over.
// The title comes from m_Document, so the new document must already be in place when loadFile()
// asks. With neither name nor title, "pumps.v2.vln" goes by "pumps.v2".
QString VeLibrary::displayName(const QString &path) const
{
    for (int i = 0; i < m_Files.count(); ++i) {
        if (m_Files.fileNameAt(i).compare(path, Qt::CaseInsensitive) == 0 && !m_Files.displayNameAt(i).isEmpty())
            return m_Files.displayNameAt(i);
    }
    const QString title = m_Document->m_Properties.title.trimmed();
    return title.isEmpty() ? QFileInfo(path).completeBaseName() : title;
}

int VeLibrary::preferredWidth() const
{
    // The chooser is as wide as its longest name allows; the bar's other buttons beside it.
    int width = m_ToolBar->sizeHint().width() - m_PageChooser->sizeHint().width() + m_PageChooser->maximumWidth();
    const VePage *page = m_View->page();
    if (!page || !m_Document->canBeDisplayed())
        return width;
    // The smallest caption of the page sets the scale at which it reads at the normal size.
    float caption = 0.0f;
    for (QGraphicsItem *item : page->scene()->items()) {
        if (const auto *text = dynamic_cast<const VeItemText *>(item)) {
            const float size = text->font().pixelSizeF();
            if (size > 0.0f && (caption == 0.0f || size < caption))
                caption = size;
        }
    }
    if (caption > 0.0f) {
        // With a smallest caption of 4 pixels and a dock font of 12 the scale is 3, so symbols 100
        // units wide need 300 pixels plus the view's frame and scroll bar. The result can widen
        // the dock beyond the bar but not make it narrower.
        const double scale = QFontInfo(font()).pixelSize() / double(caption);
        const int frame = m_View->width() - m_View->viewport()->width();
        width = qMax(width, qCeil(page->itemsRect().width() * scale) + frame);
    }
    return width;
}

void VeLibrary::showSearch(bool active)
{
    // The matches take the page view's place while the search is on.
    m_View->setVisible(!active);
}

void VeLibrary::fillPageChooser()
{
    // A library that may not be shown gives away no picture of its symbols, not even here.
    const bool pictures = m_Document->canBeDisplayed();
    // Clearing and refilling a combo box changes its current index: the first item added would
    // become current and send setPage() to page 0, losing the page just restored.
    const QSignalBlocker blocker(m_PageChooser);
    m_PageChooser->clear();
    const QFontMetrics metrics(m_PageChooser->font());
    int width = 0;
    for (int i = 0; i < m_Document->count(); ++i) {
        VePage *page = m_Document->at(i);
        page->updateItemsRect();
        m_PageChooser->addItem(pictures ? page->iconOfLibraryItem() : QIcon(), page->name());
        width = qMax(width, metrics.horizontalAdvance(page->name()));
    }
    // Without pages the width stays 0 and the chooser shrinks to nothing.
    if (m_Document->count() > 0)
        width += CHOOSER_EXTRA_WIDTH;
    m_PageChooser->setMaximumWidth(width);
    m_PageChooser->view()->setFixedWidth(width);
    m_PageChooser->setCurrentIndex(m_View->page() ? m_View->page()->index() : -1);
}

// Also called by the chooser's signal, so the same index may arrive again; it is dropped here,
// which spares a new layout and zoom. The page index is stored after the range check, so a bad
// index from the settings is corrected to 0.
void VeLibrary::setPage(int index)
{
    if (m_View->page() && m_View->page()->index() == index)
        return;
    // Read before the page changes and put back afterwards, so that the zoom mode carries over
    // from page to page.
    const Ve::ZoomState state = m_View->pageZoomState();
    if (index < 0 || index >= m_Document->count())
        index = 0;
    VePage *page = m_Document->count() > 0 ? m_Document->at(index) : nullptr;
    m_View->setPage(page);
    // Shown, the page's texts are laid out with the fonts at hand, which may make them wider
    // than stored: the fit must frame them as they are now.
    if (page)
        page->updateItemsRect();
    m_PageIndex = index;
    m_PageChooser->setToolTip(page ? Ve::plainToolTip(page->name()) : QString());
    m_View->setPageZoomState(state);
    m_View->updateZoom();
    updateUI();
}

// The folder is read again at each opening, so libraries added meanwhile appear. The menu lives on
// this stack frame: whoever receives showContextMenu must show it and be done with it before the
// signal returns.
void VeLibrary::open()
{
    fillFileList();
    QMenu menu(this);
    menu.setStyle(VeIconMenuStyle::style());
    connect(&menu, &QMenu::hovered, this, &VeLibrary::showContextMenuMessage);
    const int count = qMin(m_Files.count(), MENU_LIBRARIES);
    for (int i = 0; i < count; ++i) {
        const QString name = m_Files.displayNameAt(i);
        QAction *action = menu.addAction(m_Files.iconAt(i), name);
        action->setCheckable(true);
        action->setChecked(m_Files.fileNameAt(i).compare(fileName(), Qt::CaseInsensitive) == 0);
        // The path travels in the action's data, where openLibrary() picks it up; the visible name
        // would not be enough to find the file.
        action->setData(m_Files.fileNameAt(i));
        action->setStatusTip(tr("Bibliothek '%1' laden").arg(name));
        connect(action, &QAction::triggered, this, &VeLibrary::openLibrary);
    }
    menu.addSeparator();
    QAction *more = menu.addAction(tr("&Mehr Bibliotheken..."));
    more->setStatusTip(tr("Nach Bibliotheken suchen"));
    connect(more, &QAction::triggered, this, &VeLibrary::openMore);

    auto *button = qobject_cast<QToolButton *>(m_ToolBar->widgetForAction(m_OpenAction));
    // Without a button there is no place to anchor the menu, so the file dialog opens at once.
    if (!button) {
        openMore();
        return;
    }
    // The signal returns after the menu has closed, so the button looks pressed for as long as the
    // menu is open.
    button->setDown(true);
    emit showContextMenu(menu, button->mapToGlobal(QPoint(0, button->height())));
    button->setDown(false);
}

// The dialog starts in the library folder, else beside the current library, else in the home
// directory; a folder that no longer exists is skipped. An empty path means that the user
// cancelled.
void VeLibrary::openMore()
{
    QString dir = Ve::libraryDir(false);
    if (dir.isEmpty() || !QFileInfo::exists(dir)) {
        dir = fileName().isEmpty() ? QString() : QFileInfo(fileName()).absolutePath();
        if (dir.isEmpty() || !QFileInfo::exists(dir))
            dir = QDir::homePath();
    }
    const QString path = VeFileDialog::getOpenFileName(this, tr("Bibliothek öffnen"), dir,
                                                       Ve::VLN_FILTER + QStringLiteral(";;") + Ve::KDS_FILTER,
                                                       nullptr, QFileDialog::Options(), 47);
    if (!path.isEmpty())
        loadFile(path);
}

// Finds the chosen library through sender(), so it works as a slot of a menu action; called
// directly it does nothing.
void VeLibrary::openLibrary()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        loadFile(action->data().toString());
}
