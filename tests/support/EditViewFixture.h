#ifndef EDITVIEWFIXTURE_H
#define EDITVIEWFIXTURE_H

#include "ModelFixtures.h"

#include <QEvent>
#include <QPoint>
#include <QRectF>

#include <memory>

class VeDocument;
class VeItem;
class VeItemRoundRect;
class VeLayer;
class VePage;
class VeViewEdit;

// A new document whose first page is shown in an edit view of 800 x 600 pixels at 100 %,
// scrolled to the start unless asked to stay where the view puts the page, for tests of the
// view's commands and of its pointer gestures.
// The pointer events go to the viewport, the way the toolkit delivers them, so the view
// makes itself the items' current view for each of them.
class EditViewFixture
{
public:
    enum Scrolling { ScrolledToStart, AsShown };

    explicit EditViewFixture(Scrolling scrolling = ScrolledToStart);
    ~EditViewFixture();
    EditViewFixture(const EditViewFixture &) = delete;
    EditViewFixture &operator=(const EditViewFixture &) = delete;

    // False when the view could not be shown.
    bool exposed() const { return m_Exposed; }

    // A test item with the rectangle's size at its top-left corner, on top of the others.
    ModelFixtures::TestItem *addItem(const QRectF &rect);
    // A rectangle on layer 0, on top of the others, turned about its top-left corner; filled,
    // the pointer finds it anywhere inside.
    VeItemRoundRect *addRect(const QRectF &rect, double angle = 0.0, bool filled = true);
    // A new layer above layer 0, named when a name is given.
    VeLayer *addLayer(const QString &name = QString());
    // Adds the item to the view's selection.
    void select(VeItem *item);
    // The steps on the document's undo stack, undone ones included.
    int undoCount() const;

    // ---- pointer events on the viewport, in view pixels ----
    void send(QEvent::Type type, const QPointF &viewPos, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void move(const QPoint &viewPos, Qt::MouseButtons buttons = Qt::NoButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The hover before a press finds what the press grabs.
    void hoverPress(const QPoint &viewPos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void press(const QPoint &viewPos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void release(const QPoint &viewPos, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void click(const QPoint &viewPos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The toolkit's sequence of a double click: press, release, press, double click, release.
    void doubleClick(const QPoint &viewPos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Press, the moves with the left button held, release at the last point.
    void drag(const QList<QPoint> &path, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The view pixel of a scene point.
    QPoint at(const QPointF &scenePos) const;
    // The centre of a scale or shear mark of the selection.
    QPoint markCentre(int mark) const;
    // Ends a gesture without a release: the items finish their transformation and the macro
    // that the press opened is closed.
    void endGesture();

    std::unique_ptr<VeDocument> m_Doc;
    std::unique_ptr<VeViewEdit> m_View;
    VePage *m_Page = nullptr;

private:
    bool m_Exposed = false;
};

#endif
