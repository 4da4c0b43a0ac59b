/*
 * Shows a new document's first page in an edit view and drives the view with pointer events sent
 * to its viewport. The gestures are put together from move, press and release, which end either in
 * QTest's helpers or in send, so they pass through the view's own event handling. Positions are
 * viewport pixels; at and markCentre turn scene points and selection marks into them. In contrast,
 * endGesture skips the events and works on the view's state directly.
 */
#include "EditViewFixture.h"

#include "core/VeBrush.h"
#include "core/VeUnits.h"
#include "items/VeItemRoundRect.h"
#include "model/VeDocument.h"
#include "model/VeGraphicsScene.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "model/VePage.h"
#include "model/VeUndoStack.h"
#include "views/VeViewEdit.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>

EditViewFixture::EditViewFixture(Scrolling scrolling)
    : m_Doc(new VeDocument(nullptr))
    , m_View(new VeViewEdit(nullptr))
{
    m_Page = m_Doc->at(0);
    m_View->resize(800, 600);
    m_View->show();
    // A view that does not appear does not stop the construction; tests ask exposed() before they
    // rely on it.
    m_Exposed = QTest::qWaitForWindowExposed(m_View.get());
    m_View->setPage(m_Page);
    m_View->setDPI(Ve::DPI_100);
    if (scrolling == AsShown)
        return;
    // The minimum is read from each bar because a scroll range need not begin at 0.
    m_View->horizontalScrollBar()->setValue(m_View->horizontalScrollBar()->minimum());
    m_View->verticalScrollBar()->setValue(m_View->verticalScrollBar()->minimum());
}

EditViewFixture::~EditViewFixture()
{
    // The page belongs to the document, so the view lets go of it and is destroyed before the
    // document.
    m_View->setPage(nullptr);
    m_View.reset();
    m_Doc.reset();
}

ModelFixtures::TestItem *EditViewFixture::addItem(const QRectF &rect)
{
    auto *item = new ModelFixtures::TestItem(VeItem::TypeRect, 0, QRectF(QPointF(0, 0), rect.size()));
    m_Page->scene()->addItem(item);
    item->setPos(rect.topLeft());
    // The count already includes the new item. In a scene holding only such items the third gets
    // 3; if one is then removed, the next gets 3 again and ties with it.
    item->setLayerZValue(m_Page->scene()->items().size());
    return item;
}

VeItemRoundRect *EditViewFixture::addRect(const QRectF &rect, double angle, bool filled)
{
    auto *item = new VeItemRoundRect(rect.size(), 0);
    m_Page->scene()->addItem(item);
    item->setPos(rect.topLeft());
    if (angle != 0.0)
        item->setTransform(QTransform().rotate(angle));
    if (filled) {
        VeBrush brush;
        brush.setStyle(VeBrush::ColorBrush);
        brush.setColor(Qt::yellow);
        item->setBrush(brush);
    }
    item->setLayer(0);
    item->setLayerZValue(m_Page->scene()->items().size());
    return item;
}

VeLayer *EditViewFixture::addLayer(const QString &name)
{
    VeLayer *layer = m_Page->layers()->add(0);
    if (!name.isEmpty())
        layer->setName(name);
    return layer;
}

void EditViewFixture::select(VeItem *item)
{
    item->setSelected(true);
    // The view is told after the item is marked, and about both the membership and the geometry of
    // the selection.
    m_View->updateSelection(VeSelectionChangeFlags(Ve::SelectionMembership) | Ve::SelectionGeometry, false);
}

int EditViewFixture::undoCount() const
{
    // A document without an undo stack counts as having no steps.
    const QUndoStack *stack = m_Doc->m_UndoStack ? m_Doc->m_UndoStack->undoStack() : nullptr;
    return stack ? stack->count() : 0;
}

void EditViewFixture::send(QEvent::Type type, const QPointF &viewPos, Qt::MouseButton button,
                           Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // The event names the button that changed and the buttons held after it: a press passes its
    // button as both, a release passes none as held, and a move names no changed button.
    QMouseEvent event(type, viewPos, m_View->viewport()->mapToGlobal(viewPos.toPoint()), button, buttons,
                      modifiers);
    // sendEvent delivers at once, so the view has handled the event when this returns.
    QCoreApplication::sendEvent(m_View->viewport(), &event);
}

void EditViewFixture::move(const QPoint &viewPos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    send(QEvent::MouseMove, viewPos, Qt::NoButton, buttons, modifiers);
}

void EditViewFixture::hoverPress(const QPoint &viewPos, Qt::KeyboardModifiers modifiers)
{
    // The move carries no held button, so the view takes it as hovering and not as dragging.
    move(viewPos, Qt::NoButton, modifiers);
    press(viewPos, Qt::LeftButton, modifiers);
}

void EditViewFixture::press(const QPoint &viewPos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The toolkit's test helpers read the point (0, 0) as the widget's centre.
    if (viewPos.isNull())
        send(QEvent::MouseButtonPress, viewPos, button, button, modifiers);
    else
        QTest::mousePress(m_View->viewport(), button, modifiers, viewPos);
}

void EditViewFixture::release(const QPoint &viewPos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (viewPos.isNull())
        send(QEvent::MouseButtonRelease, viewPos, button, Qt::NoButton, modifiers);
    else
        QTest::mouseRelease(m_View->viewport(), button, modifiers, viewPos);
}

void EditViewFixture::click(const QPoint &viewPos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    press(viewPos, button, modifiers);
    release(viewPos, button, modifiers);
}

void EditViewFixture::doubleClick(const QPoint &viewPos, Qt::KeyboardModifiers modifiers)
{
    click(viewPos, Qt::LeftButton, modifiers);
    press(viewPos, Qt::LeftButton, modifiers);
    if (viewPos.isNull())
        send(QEvent::MouseButtonDblClick, viewPos, Qt::LeftButton, Qt::LeftButton, modifiers);
    else
        QTest::mouseDClick(m_View->viewport(), Qt::LeftButton, modifiers, viewPos);
    // Without this release the second press would leave the button down for the next gesture.
    release(viewPos, Qt::LeftButton, modifiers);
}

void EditViewFixture::drag(const QList<QPoint> &path, Qt::KeyboardModifiers modifiers)
{
    if (path.isEmpty())
        return;
    // The hover comes first, as in hoverPress. A path of one point becomes a press and release on
    // the spot, with no move while the button is held.
    move(path.first(), Qt::NoButton, modifiers);
    press(path.first(), Qt::LeftButton, modifiers);
    for (int i = 1; i < path.size(); ++i)
        move(path.at(i), Qt::LeftButton, modifiers);
    release(path.last(), Qt::LeftButton, modifiers);
}

QPoint EditViewFixture::at(const QPointF &scenePos) const
{
    return m_View->mapFromScene(scenePos);
}

QPoint EditViewFixture::markCentre(int mark) const
{
    // The enum values from MarkShearTop to MarkShearLeft have to follow the order of the returned
    // rectangles, since the difference is used as the index: MarkShearTop reads entry 0.
    if (mark >= Ve::MarkShearTop && mark <= Ve::MarkShearLeft)
        return m_View->getShearRects(Ve::SIZE_SHEARRECT, Ve::DELTA_SHEARRECT)
            .at(mark - Ve::MarkShearTop)
            .boundingRect()
            .center()
            .toPoint();
    // Every other value is taken for a scale mark, so it must lie in the range that starts at
    // MarkScaleTopLeft. The centre is rounded to a whole pixel, (10.5, 20.2) becoming (11, 20).
    return m_View->getScaleRects(Ve::SIZE_SCALERECT, Ve::DELTA_SCALERECT)
        .at(mark - Ve::MarkScaleTopLeft)
        .boundingRect()
        .center()
        .toPoint();
}

void EditViewFixture::endGesture()
{
    // Without an open macro there is no transformation to finish, and only the pointer state below
    // is reset.
    if (m_View->m_MacroDepth > 0) {
        m_View->setView();
        // The items finish while the macro is still open and between setView and clearView, which
        // have to stay paired.
        for (VeItem *item : m_View->m_Selection)
            item->transformDone(true);
        m_View->clearView();
    }
    // Macros can be nested, so they are closed until the depth is 0. The loop ends only because
    // endMacro lowers the depth.
    while (m_View->m_MacroDepth > 0)
        m_View->endMacro();
    // No release event arrives to reset these. The mask clears the dragging flag alone and keeps
    // the view's other flags.
    m_View->m_MouseDown = false;
    m_View->m_Flags &= ~Ve::FlagDragging;
}
