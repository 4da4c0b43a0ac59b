/*
 * Shows a library's symbols and lets them be dragged out, without editing them. A press stores its
 * position; a move beyond the drag distance packs the symbol found there into mime data through
 * VeSelectionExchange. When such data is dragged over this view, it is read back into preview
 * items, which follow the pointer until a leave or drop deletes them. Drag and tool tip code works
 * on items between setView and clearView. The page is fitted whole or, if too tall, across its
 * width.
 */
#include "views/VeViewLibrary.h"

#include "app/VeSettingsVariables.h"
#include "core/VeToolTips.h"
#include "items/VeItem.h"
#include "model/VePage.h"
#include "model/VeSelectionExchange.h"
#include "widgets/TaWidgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// The library view's background: the button colour of the running palette.
QBrush buttonBrush()
{
    return QApplication::palette().brush(QPalette::Button);
}

} // namespace

VeViewLibrary::VeViewLibrary(QWidget *parent)
    : VeView(parent)
{
    // The base constructor cannot reach this class's init, so it is called here.
    init();
    m_ZoomState = Ve::ZoomPage;
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setDragMode(QGraphicsView::NoDrag);
    setAcceptDrops(true);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setOptimizationFlag(QGraphicsView::DontSavePainterState, true);
    setRenderHint(QPainter::Antialiasing, true);
    setBackgroundBrush(buttonBrush());
}

VeViewLibrary::~VeViewLibrary()
{
    deletePreview();
}

void VeViewLibrary::init()
{
    VeView::init();
    // Both bits are cleared after the base init, so outline stays off and hinting follows
    // Ve::hintingMode alone.
    m_Flags &= ~(Ve::FlagOutline | Ve::FlagHinting);
    if (Ve::hintingMode)
        m_Flags |= Ve::FlagHinting;
}

void VeViewLibrary::setView()
{
    VeView::setView();
    // Symbols always show filled.
    VeItem::sm_Outline = false;
}

void VeViewLibrary::updateSceneRect(bool)
{
    if (m_Page)
        setSceneRect(m_Page->itemsRect());
}

QSizeF VeViewLibrary::pageSize() const
{
    if (!m_Page)
        return QSizeF(-1, -1);
    // Sixteen units are added in each direction: symbols covering 200 x 100 give a page of 216 x
    // 116.
    const QRectF rect = m_Page->itemsRect();
    return QSizeF(rect.width() + 16, rect.height() + 16);
}

void VeViewLibrary::drawHidden(QPainter *painter, const QRectF &rect)
{
    painter->setPen(Qt::darkGray);
    painter->setBrush(palette().brush(QPalette::Button));
    painter->drawRect(rect);
    painter->setFont(QFont(QStringLiteral("Arial"), 11));
    painter->setPen(Qt::red);
    painter->drawText(QPointF(4, 15), tr("Die Bibliothek kann nicht angezeigt werden, weil sie verschlüsselt ist!"));
}

double VeViewLibrary::pageFrame() const
{
    return 0.0;
}

void VeViewLibrary::zoomPage()
{
    if (!m_Page)
        return;
    // Measured on the view, not the viewport: the scroll bar set below must not change it.
    const QRect area = contentsRect();
    const QSizeF size = pageSize();
    // Compares height to width: a page of 200 x 600 has 3, an area of 200 x 400 has 2, so it is
    // tall. The width tests keep zero out of the divisions.
    const bool tall = size.width() > 0 && area.width() > 0
                      && size.height() / size.width() > double(area.height()) / area.width();
    if (!tall) {
        VeView::zoomPage();
        return;
    }
    // A page taller than the dock is shown across its width and scrolls: shown whole, its
    // captions would shrink below reading size.
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOn)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ZoomState = Ve::ZoomPage;
    // Follows the scroll bar policies, because showing or hiding a bar changes the size of the
    // viewport.
    setDPI(widthDpi());
    updateSceneRect(false);
    setHorizCenter();
}

void VeViewLibrary::updateZoom()
{
    if (m_ZoomState == Ve::ZoomPage)
        zoomPage();
    else
        zoom1_1();
}

void VeViewLibrary::drawBackground(QPainter *painter, const QRectF &rect)
{
    // These settings are static, and the background is drawn before the items, so they hold for
    // the items painted next.
    VeItem::sm_ScaleFactor = 1.0;
    VeItem::sm_PaintMode = VeItem::PaintScreen;
    VeItem::sm_Outline = false;
    painter->fillRect(rect, buttonBrush());
}

void VeViewLibrary::resizeEvent(QResizeEvent *event)
{
    VeView::resizeEvent(event);
    if (m_ZoomState == Ve::ZoomPage)
        zoomPage();
}

QString VeViewLibrary::toolTipOf(const VeItem *item)
{
    // In a drawing the tag, in the library the prefix the symbol's tags start with.
    const QString tag = item->m_Props.tag.isEmpty() ? item->m_Props.name : item->m_Props.tag;
    // Both values go in with one arg call, so a "%2" inside the info text is not taken for a place
    // marker.
    QString text = tag.isEmpty() ? item->m_Props.info : tr("%1\nKennzeichen: %2").arg(item->m_Props.info, tag);
    for (const VeItemAttribute &attribute : item->m_Props.attributes) {
        if (attribute.value.isEmpty())
            continue;
        text += QLatin1Char('\n') + attribute.name + QStringLiteral(": ") + attribute.value;
        if (!attribute.unit.isEmpty())
            text += QLatin1Char(' ') + attribute.unit;
    }
    // Trimming removes the line break left in front when the info text is empty.
    return Ve::plainToolTip(text.trimmed());
}

VeItem *VeViewLibrary::libraryItemAt(const QPoint &viewPos) const
{
    auto *item = dynamic_cast<VeItem *>(itemAt(viewPos, true));
    return item && (item->m_Props.flags & VeItemProps::LibraryItem) ? item : nullptr;
}

// Returns null where no library item lies; otherwise the caller owns the data. The view is cleared
// before dragDataOf sets it again, so the two pairs do not nest.
QMimeData *VeViewLibrary::dragData(const QPoint &pressPos)
{
    setView();
    VeItem *item = libraryItemAt(pressPos);
    clearView();
    return item ? dragDataOf(item, mapToScene(pressPos)) : nullptr;
}

QMimeData *VeViewLibrary::dragDataOf(VeItem *item, const QPointF &scenePos)
{
    setView();
    auto *data = new QMimeData;
    data->setData(VeSelectionExchange::mimeType(), VeSelectionExchange::write(scenePos, QList<VeItem *>{item}, nullptr));
    clearView();
    return data;
}

void VeViewLibrary::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_PressPos = event->localPos().toPoint();
}

void VeViewLibrary::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->localPos().toPoint();
    if (!(event->buttons() & Qt::LeftButton)) {
        viewport()->setCursor(libraryItemAt(pos) ? Qt::OpenHandCursor : Qt::ArrowCursor);
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    if ((pos - m_PressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    // The press position counts, since the pointer may already have left a small symbol.
    QMimeData *data = dragData(m_PressPos);
    if (!data)
        return;
    // The drag takes over the mime data, and Qt deletes the drag object once exec has ended.
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

// Kept from the base class, just as the press is.
void VeViewLibrary::mouseReleaseEvent(QMouseEvent *)
{
}

bool VeViewLibrary::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return VeView::viewportEvent(event);
    auto *help = static_cast<QHelpEvent *>(event);
    setView();
    auto *item = dynamic_cast<VeItem *>(itemAt(help->pos(), true));
    // Captions marked as descriptions get no tip, and a tip still showing is hidden.
    if (item && !(item->m_Props.flags & VeItemProps::LibraryDescription)) {
        QToolTip::showText(help->globalPos(), toolTipOf(item), viewport());
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    clearView();
    return true;
}

void VeViewLibrary::deletePreview()
{
    // Newest first, as they were inserted.
    while (!m_PreviewItems.isEmpty())
        delete m_PreviewItems.takeLast();
}

void VeViewLibrary::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasFormat(VeSelectionExchange::mimeType()))
        return;
    event->acceptProposedAction();
    // Old previews go first: the list is overwritten below, and their pointers would be lost.
    deletePreview();
    if (!m_Page)
        return;
    setView();
    VeSelectionExchange exchange;
    const bool ok = exchange.read(event->mimeData()->data(VeSelectionExchange::mimeType()), m_Page, nullptr,
                                  Ve::ZVALUE_MAX, nullptr);
    // Taken over even if the read failed, so that items already created are deleted with the
    // preview.
    m_PreviewItems = exchange.items();
    for (VeItem *item : qAsConst(m_PreviewItems))
        item->transformInit();
    clearView();
    if (!ok || m_PreviewItems.isEmpty())
        Ta::Widgets::warning(this, QCoreApplication::applicationName(),
                             tr("Fehler beim Zugriff auf die Bibliothek:\n\n%1").arg(exchange.errorString()),
                             QMessageBox::Ok, QMessageBox::Ok);
    invalidate();
}

void VeViewLibrary::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_PreviewItems.isEmpty())
        return;
    setView();
    // The whole way from the press position, not from the last move, because the items move from
    // their transformInit state.
    const QPointF delta = mapToScene(viewport()->mapFromGlobal(QCursor::pos())) - mapToScene(m_PressPos);
    for (VeItem *item : qAsConst(m_PreviewItems))
        item->moveItem(delta, true);
    clearView();
    event->acceptProposedAction();
}

void VeViewLibrary::dragLeaveEvent(QDragLeaveEvent *)
{
    deletePreview();
}

// Dropping here adds nothing to the library; only the previews go.
void VeViewLibrary::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    deletePreview();
}
