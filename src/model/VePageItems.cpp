// What a page does with its items as a whole: grouping, the area to print, previews and icons.
#include "model/VePage.h"

#include "app/VeIcons.h"
#include "core/VeBrush.h"
#include "items/VeItem.h"
#include "items/VeItemGroup.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayers.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QPainter>
#include <QSignalBlocker>

namespace {

// Levels of groups in the item's subtree: 0 for a plain item, 1 for a group of plain items.
int groupLevels(const QGraphicsItem *item)
{
    if (item->type() != VeItem::TypeGroup)
        return 0;
    int deepest = 0;
    for (const QGraphicsItem *child : item->childItems())
        deepest = qMax(deepest, groupLevels(child));
    return deepest + 1;
}

} // namespace

void VePage::createGroup(VeItem *parent)
{
    const QList<QGraphicsItem *> candidates =
        parent ? static_cast<QGraphicsItem *>(parent)->childItems() : topLevelGraphicsItems(Qt::AscendingOrder);
    QList<VeItem *> selected;
    QRectF selectionRect;
    for (QGraphicsItem *candidate : candidates) {
        VeItem *item = candidate->isSelected() ? dynamic_cast<VeItem *>(candidate) : nullptr;
        if (!item)
            continue;
        selected.append(item);
        selectionRect |= item->sceneShapeRect(false);
    }
    if (selected.isEmpty() || (selected.size() == 1 && selected.first()->type() == VeItem::TypeGroup))
        return;
    // A drawing must stay readable: no nesting deeper than a file may hold.
    int levels = 1;
    for (const QGraphicsItem *p = parent; p; p = p->parentItem())
        ++levels;
    int deepest = 0;
    for (const VeItem *item : qAsConst(selected))
        deepest = qMax(deepest, groupLevels(item));
    if (levels + deepest >= GROUP_DEPTH_MAX)
        return;

    auto *group = new VeItemGroup(0);
    if (parent)
        group->setParentItem(parent);
    else
        m_Scene->addItem(group);
    // The group's origin lies on the top-left corner of the selection.
    group->setPos(group->mapToParent(group->mapFromScene(selectionRect.topLeft())));
    group->setZValue(candidates.last()->zValue());
    if (!parent)
        group->setLayer(m_Layers->currentIndex());
    group->addToGroup(selected);
    // A symbol of the user's own gets a connection point at each stub named for one.
    group->addStubConnectors();
    group->makeGroupCommand();
}

void VePage::destroyGroup(VeItemGroup *group)
{
    if (group)
        group->releaseGroupCommand();
}

QRectF VePage::printRect(QPainter *painter)
{
    updateItemsRect();
    QRectF rect = m_ItemsRect;
    for (const QRectF &part :
         {m_Scene->outerFrameRect(painter != nullptr), m_Scene->headerRect(painter), m_Scene->footerRect(painter)}) {
        if (!part.isEmpty())
            rect = rect.isEmpty() ? part : rect | part;
    }
    // A left or top edge outside the paper moves onto it, then the far edges are limited.
    if (rect.left() < 0)
        rect.setLeft(0);
    if (rect.top() < 0)
        rect.setTop(0);
    if (rect.right() > m_Props.paperWidth)
        rect.setRight(m_Props.paperWidth);
    if (rect.bottom() > m_Props.paperHeight)
        rect.setBottom(m_Props.paperHeight);
    return rect;
}

namespace {

// Antialiased painting in the item paint state of previews: screen mode, no outline view.
void beginPreview(QPainter &painter, double scaleFactor)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    VeItem::sm_Outline = false;
    VeItem::sm_ScaleFactor = scaleFactor;
    VeItem::sm_PaintMode = VeItem::PaintScreen;
}

// Draws the rows of the scene's source square into the painter's square of the given size.
// A view of that size paints it: the scene's own render saves and restores the painter and
// builds a style option for every item, which takes longer than painting a large drawing.
void renderInView(QGraphicsScene *scene, QPainter &painter, const QRectF &source, int size, const QRect &rows)
{
    QGraphicsView view(scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setInteractive(false);
    view.setRenderHints(painter.renderHints());
    // What the page does not cover stays transparent.
    view.viewport()->setAutoFillBackground(false);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.setSceneRect(source);
    // The view scrolls by whole pixels: the transform itself puts the square's corner on the
    // picture's, as the scene's render would.
    const double scale = size / qMax(source.width(), source.height());
    view.setTransform(QTransform().scale(scale, scale).translate(-source.left(), -source.top()));
    view.resize(size, size);
    view.viewport()->render(&painter, rows.topLeft(), rows, QWidget::DrawChildren);
}

} // namespace

void VePage::previewSquare(int size, QRectF *source, QRectF *sheet) const
{
    // A square around the paper, the sheet centred in the picture.
    const double w = m_Props.paperWidth;
    const double h = m_Props.paperHeight;
    if (h > w) {
        const double d = h - w;
        const double s = size / h * d;
        *source = QRectF(-d / 2, 0, w + d, h);
        *sheet = QRectF(s / 2 + 2, 4, size - s - 4, size - 4);
    } else {
        const double d = w - h;
        const double s = size / w * d;
        *source = QRectF(0, -d / 2, w, h + d);
        *sheet = QRectF(4, s / 2 + 2, size - 4, size - s - 4);
    }
}

QPixmap VePage::pixmapOfPage(int size)
{
    QPixmap pixmap = previewSheet(size);
    paintPreview(pixmap, 0, size);
    return pixmap;
}

QPixmap VePage::previewSheet(int size) const
{
    const VeDocument *doc = document();
    if (doc && !doc->canBeDisplayed())
        return Ve::loadIconPixmap(QStringLiteral("fileEncrypt256"));
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QRectF source;
    QRectF sheet;
    previewSquare(size, &source, &sheet);
    QPainter painter(&pixmap);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::darkGray);
    painter.drawRect(sheet);
    return pixmap;
}

void VePage::paintPreview(QPixmap &preview, int top, int rows)
{
    const VeDocument *doc = document();
    if (doc && !doc->canBeDisplayed())
        return;
    const QSignalBlocker blocker(this);
    const int size = preview.width();
    QRectF source;
    QRectF sheet;
    previewSquare(size, &source, &sheet);
    QPainter painter(&preview);
    VeBrush::resetCache();
    beginPreview(painter, size / m_Props.paperWidth);
    renderInView(m_Scene, painter, source, size, QRect(0, top, size, rows));
    VeItem::sm_DrawSelectedOnly = false;
    painter.end();
    VeBrush::resetCache();
}

QIcon VePage::iconOfItem(VeItem *item)
{
    if (!item)
        return QIcon();
    const QSignalBlocker blocker(this);
    const QList<QGraphicsItem *> selected = m_Scene->selectedItems();
    m_Scene->clearSelection();
    item->setSelected(true);

    // The item with a margin, made square around its centre.
    QRectF source = item->sceneShapeRect(false).adjusted(-8, -8, 8, 8);
    const double side = qMax(source.width(), source.height());
    source = QRectF(source.center().x() - side / 2, source.center().y() - side / 2, side, side);

    // In the pixels of the densest screen: the library shows it there.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(32, 32) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        VeBrush::resetCache();
        beginPreview(painter, 0.75);
        VeItem::sm_DrawSelectedOnly = true;
        m_Scene->render(&painter, QRectF(0, 0, 32, 32), source, Qt::KeepAspectRatio);
    }
    VeBrush::resetCache();
    VeItem::sm_ScaleFactor = 1.0;
    VeItem::sm_DrawSelectedOnly = false;

    for (QGraphicsItem *again : selected)
        again->setSelected(true);
    return QIcon(pixmap);
}

QIcon VePage::iconOfLibraryItem()
{
    VeItem *libraryItem = nullptr;
    for (VeItem *item : topLevelItems(Qt::DescendingOrder)) {
        const int flags = item->m_Props.flags;
        if (!(flags & VeItemProps::LibraryItem))
            continue;
        if (flags & VeItemProps::PageIcon) {
            libraryItem = item;
            break;
        }
        if (!libraryItem)
            libraryItem = item;
    }
    return iconOfItem(libraryItem);
}
