#ifndef VEPAGE_H
#define VEPAGE_H

#include "model/VeObject.h"
#include "model/VePageProps.h"
#include "core/VeTypes.h"
#include "core/VeUnits.h"
#include "model/VeZoomProps.h"

#include <QIcon>
#include <QList>
#include <QPageLayout>
#include <QPair>
#include <QPixmap>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QRectF>

class QGraphicsItem;
class QGraphicsScene;
class QPainter;
class VeDocument;
class VeGraphicsScene;
class VeGridPropertiesCommand;
class VeGuideLines;
class VeItem;
class VeItemGroup;
class VeLayers;
class VePageCreateCommand;
class VePagePropertiesCommand;
class VeSnapPropertiesCommand;
class VeUnitPropertiesCommand;
class VeXmlStreamReader;
class VeXmlStreamWriter;

// One sheet of a drawing document: its property record, guide lines, layers and the scene
// that holds its items. The modified state is the document's; the page only forwards it.
class VePage : public VeObject
{
    Q_OBJECT

public:
    // Kinds of items counted by the page, in the order of their type ids.
    static constexpr int KIND_COUNT = 6;
    // The zoom history keeps at most this many states in each direction.
    static constexpr int ZOOM_HISTORY_MAX = 10;

    // id 0 takes fresh ids. The page takes the ids id, id + 1 (guide lines), id + 2
    // (layers) and id + 3 (first layer), so a page rebuilt under its old id gets all back.
    VePage(VeDocument *document, int id);
    ~VePage() override;

    QString defaultName() const override;
    VePage *cmdPage(VeCommand::CmdId id) const override;
    // No item registered with the page.
    bool isEmpty() const override;

    VeDocument *document() const;
    VeGraphicsScene *scene() const { return m_Scene; }
    VeGuideLines *guideLines() const { return m_GuideLines; }
    VeLayers *layers() const { return m_Layers; }

    void setDescription(const QString &description) { m_Props.description = description; }

    void setModified();
    void clearModified();
    bool isModified() const;
    int modifyId() const;

    // Items count themselves in and out as they enter and leave the page's scene.
    void registerItem(int type);
    void unRegisterItem(int type);
    int itemCount() const { return m_ItemCount; }
    // One of the six kinds; any other value gives the sum of all kinds.
    int itemTypeCount(int type) const;
    // An HTML table of the counts.
    QString statistic() const;
    // The rows "label : count" and a bold total row below them, as the statistics show them.
    static QString statisticTable(const QList<QPair<QString, int>> &rows, const QString &totalLabel, int total);

    // Custom (30) takes the millimetres, clamped to the page size limits; any other size
    // takes its lengths from the paper table.
    void setPaperSize(QPagedPaintDevice::PageSize size, const QSizeF &mm);
    void setPaperOrientation(QPrinter::Orientation orientation);
    // The smallest A size, in the fitting orientation, for a drawing of this size.
    void setPaperSize(const QSizeF &size);
    static QPagedPaintDevice::PageSize nearestPaperSize(const QSizeF &size, QPrinter::Orientation &orientation);
    QSizeF pageSize(Ve::Unit unit, double factor) const;
    // The page's paper for a printer, without margins: custom sizes by their lengths.
    QPageLayout pageLayout() const;
    // True when the printer keeps the page's paper; otherwise the fallback is set.
    bool setPrinterPaperSize(QPrinter &printer, QPagedPaintDevice::PageSize fallback) const;
    // Re-derives the paper lengths after the record was replaced.
    void initProperties();
    // The lines' bounding rectangles follow the crossings' size: called when it changed.
    void crossingsChanged();

    void setGridBase(const QSizeF &base);
    void setDocGrid(Ve::DocGridType grid);
    void updateGridInterval();
    void setGridOrigin(const QPointF &origin) { m_Props.grid.gridOrigin = origin; }
    void setGridColor(const QColor &color) { m_Props.grid.gridColor = color; }
    // The nearest grid node; the point itself when the grid has no usable interval.
    QPointF catchGrid(const QPointF &p) const;
    void setSnapPoint(Ve::SnapPoint point, bool on);

    Ve::Unit unit() const { return static_cast<Ve::Unit>(m_Props.unit); }
    double pixelFactor() const;
    double fromPixel(double v) const;
    double toPixel(double v) const;
    int decimals() const;

    QRectF boundsRect() const { return m_BoundsRect; }
    QRectF itemsRect() const { return m_ItemsRect; }
    QRectF itemsBoundingRect() const { return m_ItemsBoundingRect; }
    void updateItemsRect();
    void updateBoundsRect();

    // Groups nested deeper than this in stored data are refused.
    static constexpr int GROUP_DEPTH_MAX = 200;

    // The page element; only valid top-level items are written, bottom first.
    void save(VeXmlStreamWriter &writer) const;
    // Reads the page element the reader stands on; errors stay in the reader.
    void load(VeXmlStreamReader &reader);

    // The item factory: builds an item of each child element of the current one and inserts
    // it into the group, or at the top level of the scene, with z values from z upward.
    // With an offset the items are pasted: moved, selected, on the current layer. The list,
    // when given, gets exactly the inserted items. Returns the last element's item when it
    // was inserted, else null.
    static VeItem *loadItems(VeXmlStreamReader &reader, QGraphicsScene *scene, VeItemGroup *group, double z,
                             QPointF *offset, QList<VeItem *> *list);
    VeItem *loadItems(VeXmlStreamReader &reader, VeItemGroup *group, double z, QPointF *offset,
                      QList<VeItem *> *list);
    // Inserts one item read from a file or the clipboard; an invalid item is deleted. z grows
    // by one with every insertion.
    static bool insertItem(VeItem *item, QGraphicsScene *scene, VeItemGroup *group, double &z, QPointF *offset,
                           QList<VeItem *> *list);
    bool insertItem(VeItem *item, VeItemGroup *group, double &z, QPointF *offset, QList<VeItem *> *list);

    // Puts back an item that undo re-creates or that the edit view places: into the group,
    // or onto the layer at the top level. False when the item already lies in a scene.
    bool insertItem(VeItem *item, VeItemGroup *group, int layer, double z, const QPointF &pos, bool selectable,
                    bool selected);

    QList<VeItem *> topLevelItems(Qt::SortOrder order) const;
    // Groups the selected items of the top level, or of the open group given as parent, into
    // a new group as one undoable step; nothing when no item or only one group is selected.
    void createGroup(VeItem *parent);
    // Dissolves the group undoably; nothing for null.
    void destroyGroup(VeItemGroup *group);

    // The area to print or export, within the paper. A painter given is the one that will
    // draw: the header and footer are measured with its fonts.
    QRectF printRect(QPainter *painter);
    // A square preview of size x size pixels; the protection picture for a drawing that may
    // not be displayed.
    QPixmap pixmapOfPage(int size);
    // The preview in steps: the sheet alone, then the items of some of its rows at a time.
    // Rows painted one after the other give the picture of pixmapOfPage.
    QPixmap previewSheet(int size) const;
    void paintPreview(QPixmap &preview, int top, int rows);
    // A 32 x 32 icon of one item; an empty icon for null.
    QIcon iconOfItem(VeItem *item);
    // The icon of the item that stands for the page in the library menus.
    QIcon iconOfLibraryItem();
    // No top-level item stands for the page in the page selector any more. Not undoable.
    void clearLibraryIconItem();
    QList<QGraphicsItem *> topLevelGraphicsItems(Qt::SortOrder order) const;
    // Makes the layer at the index current and re-applies the layers to the items.
    void setLayer(int index);
    void updateLayer();

    // The sheet behind the items (frame, header, footer) and in front of them (logo).
    void drawBackground(QPainter *painter, const QRectF &exposed);
    void drawForeground(QPainter *painter, const QRectF &exposed);
    // The sheet area under a scene point. Not exact: the margins around the frame line and
    // between paper edge and frame count as frame band, header and footer.
    Ve::PageArea hitTest(const QPointF &point, bool exact) const;

    // A view starts or stops showing the page.
    void initPage();
    void donePage();

    // The stored view state and the zoom history that the views step through.
    void setSaveZoomProps(double dpi, int h, int v);
    void pushZoomProps(double dpi, int h, int v);
    bool prevZoomProps(double &dpi, int &h, int &v);
    bool nextZoomProps(double &dpi, int &h, int &v);
    bool hasPrevZoom() const { return !m_PrevZoom.isEmpty(); }
    bool hasNextZoom() const { return !m_NextZoom.isEmpty(); }

    // Undo commands of the page; the caller pushes or deletes them. The property commands
    // copy the state before the change: take the command, change the page, then push.
    VePageCreateCommand *addCommand() const;
    VePageCreateCommand *insertCommand() const;
    // A macro that deletes the items, layers and guide lines and then the page itself.
    VeCommand *deleteCommand() const;
    VePagePropertiesCommand *pageCommand() const;
    VeUnitPropertiesCommand *unitCommand() const;
    VeGridPropertiesCommand *gridCommand() const;
    VeSnapPropertiesCommand *snapCommand() const;

    VePageProps m_Props;

signals:
    // The paper or the restored properties changed; the view showing the page refits its zoom.
    void propertiesChanged();

private:
    // Lengths of a standard paper from the table; an unknown size id counts as A4.
    void derivePaperLengths();
    // The square of the scene a preview shows, and where the sheet lies in the picture.
    void previewSquare(int size, QRectF *source, QRectF *sheet) const;

    VeGuideLines *m_GuideLines = nullptr;
    VeLayers *m_Layers = nullptr;
    VeGraphicsScene *m_Scene = nullptr;
    QList<VeZoomProps> m_PrevZoom;
    QList<VeZoomProps> m_NextZoom;
    QRectF m_BoundsRect;
    QRectF m_ItemsRect;
    QRectF m_ItemsBoundingRect;
    int m_ItemCount = 0;
    int m_TypeCount[KIND_COUNT] = {};
};

#endif
