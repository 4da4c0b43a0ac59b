/*
 * Keeps the state of one page around a scene it owns: the record m_Props, counts of registered
 * items, bounding rectangles and a zoom history. Changes of paper or grid base go into the record
 * first, then derivePaperLengths or updateGridInterval recomputes the values that depend on them;
 * the rectangles stay as they are until updateBoundsRect runs. Paper lengths are held in scene
 * units, while the paper table and the printer work in millimetres. Work on items goes through
 * topLevelItems, which reads them from the scene, and the undo commands of the page are built here
 * for the caller.
 */
#include "model/VePage.h"

#include "model/VeDocument.h"
#include "core/VeGeometry.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLines.h"
#include "items/VeCrossingCache.h"
#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VeLayers.h"
#include "model/commands/VeGridPropertiesCommand.h"
#include "model/commands/VePageCreateCommand.h"
#include "model/commands/VePageDeleteCommand.h"
#include "model/commands/VePagePropertiesCommand.h"
#include "model/commands/VeSnapPropertiesCommand.h"
#include "model/commands/VeUnitPropertiesCommand.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QtMath>

#include <cmath>
#include <limits>

namespace {

// Index of a kind's counter, -1 for types the page does not count by kind.
int kindIndex(int type)
{
    // The counted types must be consecutive from TypeGroup on: TypeGroup gives 0, TypeGroup + 5
    // gives 5, and TypeGroup + 6 already falls outside the six counters.
    const int index = type - VeItem::TypeGroup;
    return index >= 0 && index < VePage::KIND_COUNT ? index : -1;
}

// t(x) of the paper decision: x mm in scene units.
double units(double mm)
{
    return Ve::PIXEL_MM * mm;
}

} // namespace

// The scene must exist before updateBoundsRect, which goes through its items. The derived grid
// step and the bounds are computed for both ways of filling the record.
VePage::VePage(VeDocument *document, int id)
    : VeObject(document, id)
{
    m_GuideLines = new VeGuideLines(this, id != 0 ? id + 1 : 0);
    m_Layers = new VeLayers(this, id != 0 ? id + 2 : 0);
    m_Scene = new VeGraphicsScene(this);
    m_Scene->setBspTreeDepth(8);

    const int n = document ? document->count() : 0;
    // The last page but one serves as the model, index 1 when the count is 3. Its paper lengths
    // come along already derived, so derivePaperLengths is needed just for the A4 default.
    VePage *model = n >= 2 ? qobject_cast<VePage *>(document->at(n - 2)) : nullptr;
    if (model) {
        m_Props = model->m_Props;
        // A description belongs to one page and the zoom to its view, so neither is taken over
        // from the model.
        m_Props.description.clear();
        m_Props.zoomState = Ve::ZoomPage;
    } else {
        m_Props.paperSize = QPagedPaintDevice::A4;
        derivePaperLengths();
    }

    updateGridInterval();
    updateBoundsRect();
    makeUniqueName();
}

VePage::~VePage()
{
    // The items unregister from a page that is still whole.
    delete m_Scene;
    // topLevelGraphicsItems and crossingsChanged test this pointer and do nothing once it is null.
    m_Scene = nullptr;
}

QString VePage::defaultName() const
{
    return tr("Seite");
}

// Chooses the page a command is tied to. Property commands stay on this page; other ids get a
// neighbour, because the page itself may be absent after a creation is undone or a deletion is
// done.
VePage *VePage::cmdPage(VeCommand::CmdId id) const
{
    switch (id) {
    case VeCommand::CmdPageUnit:
    case VeCommand::CmdPageProperties:
    case VeCommand::CmdPageGrid:
    case VeCommand::CmdPageSnap:
        return const_cast<VePage *>(this);
    default:
        break;
    }
    const VeDocument *doc = document();
    if (!doc)
        return nullptr;
    const int i = index();
    // Page 3 yields page 2, while the first page has no predecessor and yields the one at index 1.
    if (i > 0)
        return qobject_cast<VePage *>(doc->at(i - 1));
    return qobject_cast<VePage *>(doc->at(i + 1));
}

bool VePage::isEmpty() const
{
    return m_ItemCount == 0;
}

VeDocument *VePage::document() const
{
    return qobject_cast<VeDocument *>(parent());
}

// The flag and the counter live in the document, so a change on one page marks the whole document.
// Without a document the call has no effect.
void VePage::setModified()
{
    if (VeDocument *doc = document()) {
        doc->m_Modified = true;
        ++doc->m_ModifyId;
    }
}

// Resets the flag but leaves the counter alone, so a modifyId remembered earlier still tells
// whether changes came after it.
void VePage::clearModified()
{
    if (VeDocument *doc = document())
        doc->m_Modified = false;
}

bool VePage::isModified() const
{
    const VeDocument *doc = document();
    return doc && doc->m_Modified;
}

int VePage::modifyId() const
{
    const VeDocument *doc = document();
    return doc ? doc->m_ModifyId : 0;
}

// The total also counts types without a counter of their own, so itemCount can exceed the sum that
// itemTypeCount gives. Calls must pair with unRegisterItem using the same type, or the counters
// drift apart and isEmpty gives a wrong answer.
void VePage::registerItem(int type)
{
    ++m_ItemCount;
    const int kind = kindIndex(type);
    if (kind >= 0)
        ++m_TypeCount[kind];
}

void VePage::unRegisterItem(int type)
{
    --m_ItemCount;
    const int kind = kindIndex(type);
    if (kind >= 0)
        --m_TypeCount[kind];
}

int VePage::itemTypeCount(int type) const
{
    const int kind = kindIndex(type);
    if (kind >= 0)
        return m_TypeCount[kind];
    int sum = 0;
    for (int count : m_TypeCount)
        sum += count;
    return sum;
}

QString VePage::statistic() const
{
    const char *const labels[] = {
        QT_TRANSLATE_NOOP("QObject", "Anzahl Ebenen"),   QT_TRANSLATE_NOOP("QObject", "Anzahl Gruppen"),
        QT_TRANSLATE_NOOP("QObject", "Anzahl Polylinien"), QT_TRANSLATE_NOOP("QObject", "Anzahl Rechtecke"),
        QT_TRANSLATE_NOOP("QObject", "Anzahl Ellipsen"), QT_TRANSLATE_NOOP("QObject", "Anzahl Texte"),
        QT_TRANSLATE_NOOP("QObject", "Anzahl Bilder"),
    };
    QList<QPair<QString, int>> rows;
    rows.append({QCoreApplication::translate("QObject", labels[0]), m_Layers ? m_Layers->count() : 0});
    // labels[0] is the layer row, so the kind with index 0 takes labels[1]. The labels must keep
    // the order of the type ids, since the counters are matched to them by position.
    for (int kind = 0; kind < KIND_COUNT; ++kind)
        rows.append({QCoreApplication::translate("QObject", labels[kind + 1]), m_TypeCount[kind]});
    return statisticTable(rows, QCoreApplication::translate("QObject", "Anzahl Elemente"), itemTypeCount(0));
}

QString VePage::statisticTable(const QList<QPair<QString, int>> &rows, const QString &totalLabel, int total)
{
    // Closes the label cell, adds a cell with the colon and opens the count cell; the row borders
    // come from the join below.
    const QString cells = QStringLiteral("</TD><TD>: </TD><TD>");
    QStringList lines;
    for (const auto &row : rows)
        lines.append(row.first + cells + QString::number(row.second));
    return QStringLiteral("<TABLE><TR><TD>") + lines.join(QStringLiteral("</TD></TR><TR><TD>"))
           + QStringLiteral("</TD></TR><TR><TD><b>") + totalLabel + QStringLiteral("</b></TD><TD>: </TD><TD><b>")
           + QString::number(total) + QStringLiteral("</b></TD></TR></TABLE>");
}

// Brings paper size, orientation and lengths of the record into agreement. Run it after a change
// to one of them; running it again on a settled record has no further effect beyond rounding.
void VePage::derivePaperLengths()
{
    int size = m_Props.paperSize;
    // A damaged file may carry any number; it must not read past the table.
    if (size < 0 || size > VePaperProps::PAPER_CUSTOM) {
        size = QPagedPaintDevice::A4;
        m_Props.paperSize = size;
    }
    if (size == VePaperProps::PAPER_CUSTOM) {
        // Custom lengths are taken back to millimetres because the limits are given in them. NaN
        // and infinity are replaced before qBound, since NaN compares false with both limits and
        // would not be clamped reliably.
        const double w = std::isfinite(m_Props.paperWidth) ? m_Props.paperWidth * Ve::MM_PIXEL : Ve::PAGE_SIZE_MIN;
        const double h = std::isfinite(m_Props.paperHeight) ? m_Props.paperHeight * Ve::MM_PIXEL : Ve::PAGE_SIZE_MIN;
        m_Props.paperWidth = qBound(Ve::PAGE_SIZE_MIN, w, Ve::PAGE_SIZE_MAX) * Ve::PIXEL_MM;
        m_Props.paperHeight = qBound(Ve::PAGE_SIZE_MIN, h, Ve::PAGE_SIZE_MAX) * Ve::PIXEL_MM;
        return;
    }
    const QSizeF mm = Ve::paperDimensions[size];
    // The table holds upright sizes, so landscape swaps the sides: A4 with 210 x 297 mm becomes
    // 297 wide and 210 high.
    if (m_Props.paperOrientation == QPrinter::Landscape) {
        m_Props.paperWidth = mm.height() * Ve::PIXEL_MM;
        m_Props.paperHeight = mm.width() * Ve::PIXEL_MM;
    } else {
        m_Props.paperWidth = mm.width() * Ve::PIXEL_MM;
        m_Props.paperHeight = mm.height() * Ve::PIXEL_MM;
    }
}

// The millimetres count for the custom size alone and are ignored otherwise. They are stored
// unchecked first, and derivePaperLengths then clamps them.
void VePage::setPaperSize(QPagedPaintDevice::PageSize size, const QSizeF &mm)
{
    m_Props.paperSize = size;
    if (size == QPagedPaintDevice::Custom) {
        m_Props.paperWidth = mm.width() * Ve::PIXEL_MM;
        m_Props.paperHeight = mm.height() * Ve::PIXEL_MM;
    }
    derivePaperLengths();
}

void VePage::setPaperOrientation(QPrinter::Orientation orientation)
{
    // Custom paper expresses its orientation through its two lengths, so there is nothing to turn.
    if (m_Props.paperSize == VePaperProps::PAPER_CUSTOM || m_Props.paperOrientation == orientation)
        return;
    m_Props.paperOrientation = orientation;
    derivePaperLengths();
}

void VePage::setPaperSize(const QSizeF &size)
{
    QPrinter::Orientation orientation = QPrinter::Portrait;
    // The size is in scene units. nearestPaperSize writes the orientation through its reference
    // argument, so it must run before the orientation is stored and the lengths are derived.
    m_Props.paperSize = nearestPaperSize(size, orientation);
    m_Props.paperOrientation = orientation;
    derivePaperLengths();
}

// Tries the sheets from small to large, upright before landscape, and takes the first that fits.
// The extra 0.1 mm lets a drawing of exactly 210 x 297 mm still count as A4 despite rounding. A
// drawing of 250 x 200 mm fails the upright A4 test on its width and passes the landscape one; 250
// x 250 mm fails both and gets upright A3.
QPagedPaintDevice::PageSize VePage::nearestPaperSize(const QSizeF &size, QPrinter::Orientation &orientation)
{
    const double w = size.width();
    const double h = size.height();
    if (w < units(210.1) && h < units(297.1)) {
        // A drawing this narrow that is wider than high fits A4 both ways, for example 200 x 100
        // mm, so its shape decides the orientation.
        orientation = w > h ? QPrinter::Landscape : QPrinter::Portrait;
        return QPagedPaintDevice::A4;
    }
    if (w < units(297.1) && h < units(210.1)) {
        orientation = QPrinter::Landscape;
        return QPagedPaintDevice::A4;
    }
    if (w < units(297.1) && h < units(420.1)) {
        orientation = QPrinter::Portrait;
        return QPagedPaintDevice::A3;
    }
    if (w < units(420.1) && h < units(297.1)) {
        orientation = QPrinter::Landscape;
        return QPagedPaintDevice::A3;
    }
    if (w < units(420.1) && h < units(594.1)) {
        orientation = QPrinter::Portrait;
        return QPagedPaintDevice::A2;
    }
    if (w < units(594.1) && h < units(420.1)) {
        orientation = QPrinter::Landscape;
        return QPagedPaintDevice::A2;
    }
    if (w < units(594.1) && h < units(841.1)) {
        orientation = QPrinter::Portrait;
        return QPagedPaintDevice::A1;
    }
    if (w < units(841.1) && h < units(594.1)) {
        orientation = QPrinter::Landscape;
        return QPagedPaintDevice::A1;
    }
    // A0 is also the answer for drawings larger than A0, so the result does not guarantee that the
    // drawing fits. A size of 900 x 900 mm is too wide for upright A0 and gets landscape.
    orientation = w < units(841.1) && h < units(1189.1) ? QPrinter::Portrait : QPrinter::Landscape;
    return QPagedPaintDevice::A0;
}

QSizeF VePage::pageSize(Ve::Unit unit, double factor) const
{
    return QSizeF(Ve::fromPixel(m_Props.paperWidth, unit, factor),
                  Ve::fromPixel(m_Props.paperHeight, unit, factor));
}

QPageLayout VePage::pageLayout() const
{
    if (m_Props.paperSize != QPageSize::Custom) {
        return QPageLayout(QPageSize(static_cast<QPageSize::PageSizeId>(m_Props.paperSize)),
                           m_Props.paperOrientation == QPrinter::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    // Custom is no paper a printer knows by its id: it takes the lengths, given upright and
    // turned by the orientation.
    const QSizeF mm = pageSize(Ve::UnitMM, 1.0);
    // Lengths of 300 x 200 mm become an upright size of 200 x 300 mm with landscape orientation,
    // which Qt turns back to 300 x 200. ExactMatch keeps Qt from replacing the lengths by a
    // standard paper that is merely close.
    const QPageSize size(QSizeF(qMin(mm.width(), mm.height()), qMax(mm.width(), mm.height())), QPageSize::Millimeter,
                         QString(), QPageSize::ExactMatch);
    return QPageLayout(size, mm.width() > mm.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool VePage::setPrinterPaperSize(QPrinter &printer, QPagedPaintDevice::PageSize fallback) const
{
    const auto orientation = static_cast<QPageLayout::Orientation>(m_Props.paperOrientation);
    const QPageLayout layout = pageLayout();
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setFullPage(true);

    // A printer may keep another paper than the one requested, so the result is read back. Up to
    // 10 mm of difference on each side is accepted: A4 requested and Letter obtained differs by
    // about 18 mm in height and leads to the fallback.
    const QRectF paper = printer.paperRect(QPrinter::Millimeter);
    if (qAbs(paper.width() - m_Props.paperWidth * Ve::MM_PIXEL) <= 10.0
        && qAbs(paper.height() - m_Props.paperHeight * Ve::MM_PIXEL) <= 10.0)
        return true;

    printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(fallback)));
    printer.setPageOrientation(orientation);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setFullPage(true);
    return false;
}

void VePage::initProperties()
{
    // The lengths are derived before the signal, so receivers already read values that match the
    // new record.
    derivePaperLengths();
    emit propertiesChanged();
}

void VePage::setGridBase(const QSizeF &base)
{
    m_Props.grid.gridBase = base;
    updateGridInterval();
}

void VePage::setDocGrid(Ve::DocGridType grid)
{
    m_Props.grid.docGrid = grid;
    updateGridInterval();
}

// gridInterval is derived from gridBase and docGrid and must be recomputed when either changes: a
// base of 20 x 20 gives 5 x 5 for GridQuarter and 10 x 10 for GridHalf. Other grid types use the
// base itself.
void VePage::updateGridInterval()
{
    VeGridProps &grid = m_Props.grid;
    if (grid.docGrid == Ve::GridQuarter)
        grid.gridInterval = grid.gridBase * 0.25;
    else if (grid.docGrid == Ve::GridHalf)
        grid.gridInterval = grid.gridBase * 0.5;
    else
        grid.gridInterval = grid.gridBase;
}

// Both axes must have a usable step; if one fails, the point comes back unchanged instead of being
// caught along the other axis alone.
QPointF VePage::catchGrid(const QPointF &p) const
{
    const QPointF origin = m_Props.grid.gridOrigin;
    const QSizeF interval = m_Props.grid.gridInterval;
    const auto usable = [](double step, double distance) {
        // A grid of a damaged file must neither divide by zero nor overflow the rounding.
        if (!std::isfinite(step) || step <= 0.0)
            return false;
        const double steps = distance / step;
        // Half the int range leaves room for rounding: about 1.07 billion steps from the origin is
        // the limit. A point that is not finite fails the test before this one.
        return std::isfinite(steps) && qAbs(steps) < double(std::numeric_limits<int>::max() / 2);
    };
    if (!usable(interval.width(), p.x() - origin.x()) || !usable(interval.height(), p.y() - origin.y()))
        return p;
    return Ve::catchGrid(origin, interval, p);
}

void VePage::setSnapPoint(Ve::SnapPoint point, bool on)
{
    if (on)
        m_Props.snap.snapPoints |= point;
    else
        m_Props.snap.snapPoints &= ~point;
}

double VePage::pixelFactor() const
{
    // The host link of the worksheet mode, which would scale px by 0.8, never becomes active.
    return 1.0;
}

double VePage::fromPixel(double v) const
{
    return Ve::fromPixel(v, unit(), pixelFactor());
}

double VePage::toPixel(double v) const
{
    return Ve::toPixel(v, unit(), pixelFactor());
}

int VePage::decimals() const
{
    // GridFull is passed whatever docGrid is set to, so a finer grid does not change the number of
    // decimals.
    return Ve::unitDecimals(unit(), Ve::GridFull);
}

// Starts from null rectangles, which a union ignores, so a page without items ends with two null
// rectangles. Children of groups are not visited themselves.
void VePage::updateItemsRect()
{
    m_ItemsRect = QRectF();
    m_ItemsBoundingRect = QRectF();
    for (VeItem *item : topLevelItems(Qt::AscendingOrder)) {
        m_ItemsRect |= item->sceneShapeRect(false);
        m_ItemsBoundingRect |= item->sceneBoundingRect();
    }
}

void VePage::updateBoundsRect()
{
    updateItemsRect();
    const double w = m_Props.paperWidth;
    const double h = m_Props.paperHeight;
    // Leaves half a sheet of room on each side and grows to take in items lying further out. A
    // sheet of 200 x 300 gives x from -100 to 300 and y from -150 to 450.
    m_BoundsRect = QRectF(-w / 2, -h / 2, 2 * w, 2 * h) | m_ItemsRect;
}

bool VePage::insertItem(VeItem *item, VeItemGroup *group, int layer, double z, const QPointF &pos, bool selectable,
                        bool selected)
{
    // An item that already has a scene is refused, and the caller keeps responsibility for it.
    if (!item || item->scene())
        return false;
    if (group) {
        // In a group, z orders the item among its siblings and the layer argument is unused. At
        // the top level the layer applies, and selectable is ignored because the flag is set in
        // any case.
        item->setParentItem(group);
        item->setFlag(QGraphicsItem::ItemIsSelectable, selectable);
        item->setZValue(z);
    } else {
        m_Scene->addItem(item);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setLayer(layer);
        item->setLayerZValue(z);
    }
    // Position and selection come last: the position is relative to the parent set above, and Qt
    // drops a selection on an item that is not selectable or not visible.
    item->setPos(pos);
    item->setSelected(selected);
    return true;
}

QList<QGraphicsItem *> VePage::topLevelGraphicsItems(Qt::SortOrder order) const
{
    QList<QGraphicsItem *> list;
    if (!m_Scene)
        return list;
    for (QGraphicsItem *item : m_Scene->items(order)) {
        if (!item->parentItem())
            list.append(item);
    }
    return list;
}

// Leaves out graphics items in the scene that are no VeItem. The result is a separate list, so
// callers may change the scene while going through it.
QList<VeItem *> VePage::topLevelItems(Qt::SortOrder order) const
{
    QList<VeItem *> list;
    for (QGraphicsItem *item : topLevelGraphicsItems(order)) {
        if (VeItem *veItem = dynamic_cast<VeItem *>(item))
            list.append(veItem);
    }
    return list;
}

void VePage::clearLibraryIconItem()
{
    for (VeItem *item : topLevelItems(Qt::AscendingOrder))
        item->m_Props.flags &= ~VeItemProps::PageIcon;
}

void VePage::setLayer(int index)
{
    m_Layers->setCurrentIndex(index);
    updateLayer();
}

void VePage::updateLayer()
{
    // Layers that show, hide or stop printing change which lines cross.
    m_Scene->crossingCache().clear();
    for (VeItem *item : topLevelItems(Qt::AscendingOrder))
        item->updateLayer();
}

void VePage::drawBackground(QPainter *painter, const QRectF &exposed)
{
    m_Scene->drawBackground(painter, exposed);
}

void VePage::drawForeground(QPainter *painter, const QRectF &exposed)
{
    m_Scene->drawForeground(painter, exposed);
}

void VePage::initPage()
{
    for (VeItem *item : topLevelItems(Qt::AscendingOrder))
        item->initPage();
}

void VePage::donePage()
{
    // Drops the connections made to the signals of this page, so propertiesChanged no longer
    // reaches the view. A view that shows the page again must connect anew.
    disconnect();
    for (VeItem *item : topLevelItems(Qt::AscendingOrder))
        item->donePage();
}

void VePage::setSaveZoomProps(double dpi, int h, int v)
{
    m_Props.zoom.dpi = dpi;
    m_Props.zoom.horizScrollPos = h;
    m_Props.zoom.vertScrollPos = v;
}

void VePage::pushZoomProps(double dpi, int h, int v)
{
    // A stored dpi of zero means that no view state was saved yet. The first state then becomes
    // the saved one and leaves the history untouched.
    if (qAbs(m_Props.zoom.dpi) <= 1e-12) {
        setSaveZoomProps(dpi, h, v);
        return;
    }
    m_PrevZoom.append(VeZoomProps{dpi, h, v});
    if (m_PrevZoom.size() > ZOOM_HISTORY_MAX)
        m_PrevZoom.removeFirst();
    // A new state starts a new branch, so the states that nextZoomProps could have returned to no
    // longer apply.
    m_NextZoom.clear();
}

namespace {

// Hands a stored state out through the arguments.
void exchangeZoom(const VeZoomProps &stored, double &dpi, int &h, int &v)
{
    dpi = stored.dpi;
    h = stored.horizScrollPos;
    v = stored.vertScrollPos;
}

} // namespace

bool VePage::prevZoomProps(double &dpi, int &h, int &v)
{
    if (m_PrevZoom.isEmpty())
        return false;
    // The arguments carry the current state in and the earlier one out, so the current state must
    // be kept before exchangeZoom overwrites them. With A and B stored and C current, this returns
    // B, leaves A behind and puts C first in m_NextZoom. On false the arguments keep their values.
    m_NextZoom.prepend(VeZoomProps{dpi, h, v});
    if (m_NextZoom.size() > ZOOM_HISTORY_MAX)
        m_NextZoom.removeLast();
    exchangeZoom(m_PrevZoom.takeLast(), dpi, h, v);
    return true;
}

bool VePage::nextZoomProps(double &dpi, int &h, int &v)
{
    if (m_NextZoom.isEmpty())
        return false;
    // Mirrors prevZoomProps: with B current and C first in m_NextZoom, B goes to the end of
    // m_PrevZoom and C is returned.
    m_PrevZoom.append(VeZoomProps{dpi, h, v});
    if (m_PrevZoom.size() > ZOOM_HISTORY_MAX)
        m_PrevZoom.removeFirst();
    exchangeZoom(m_NextZoom.takeFirst(), dpi, h, v);
    return true;
}

VePageCreateCommand *VePage::addCommand() const
{
    return new VePageCreateCommand(tr("Seite anfügen"), this);
}

VePageCreateCommand *VePage::insertCommand() const
{
    return new VePageCreateCommand(tr("Seite einfügen"), this);
}

VeCommand *VePage::deleteCommand() const
{
    // The macro is tied to a neighbouring page, since this one is gone once the macro has run.
    VeCommand *macro = new VeCommand(cmdPage(VeCommand::CmdNone));
    macro->setText(tr("%1 löschen").arg(titleName()));
    VeCommand *const previousParent = VeCommand::sm_UndoParent;
    // Commands created while sm_UndoParent is set become children of the macro, so the results of
    // the calls below need no handling. The former parent must be restored, or later commands
    // would end up in this macro.
    VeCommand::sm_UndoParent = macro;
    // Undo runs the children backwards: the page comes back first, then what it held.
    for (VeItem *item : topLevelItems(Qt::AscendingOrder))
        item->deleteCommand();
    for (int i = 0; i < m_Layers->count(); ++i)
        m_Layers->at(i)->deleteCommand();
    for (int i = 0; i < m_GuideLines->count(); ++i)
        m_GuideLines->at(i)->deleteCommand();
    new VePageDeleteCommand(this);
    VeCommand::sm_UndoParent = previousParent;
    return macro;
}

VePagePropertiesCommand *VePage::pageCommand() const
{
    return new VePagePropertiesCommand(this);
}

VeUnitPropertiesCommand *VePage::unitCommand() const
{
    return new VeUnitPropertiesCommand(tr("Einheit ändern"), this);
}

VeGridPropertiesCommand *VePage::gridCommand() const
{
    return new VeGridPropertiesCommand(tr("Gitter ändern"), this);
}

VeSnapPropertiesCommand *VePage::snapCommand() const
{
    return new VeSnapPropertiesCommand(tr("Einrasten ändern"), this);
}
