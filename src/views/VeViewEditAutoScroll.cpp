// The auto-scroll test of a drag: the farther the pointer is beyond an edge, the faster the view scrolls.
#include "views/VeViewEdit.h"

#include <QCursor>

int VeViewEdit::autoScrollInterval(const QPoint &pos, const QSize &viewportSize)
{
    const int w = viewportSize.width();
    const int h = viewportSize.height();
    // Above and left start faster than below and right; vertical goes first.
    if (pos.y() < 0)
        return qMax(100, qMin(300, 300 + 3 * pos.y()));
    if (pos.y() > h)
        return qMax(100, qMin(600, 5 * (100 + h - pos.y())));
    if (pos.x() < 0)
        return qMax(100, qMin(300, 300 + 3 * pos.x()));
    if (pos.x() > w)
        return qMax(100, qMin(600, 5 * (100 + w - pos.x())));
    return 0;
}

void VeViewEdit::testMouseMoveTimer()
{
    if (m_ScrollTimer) {
        killTimer(m_ScrollTimer);
        m_ScrollTimer = 0;
    }
    m_MousePos = viewport()->mapFromGlobal(QCursor::pos());
    const int interval = autoScrollInterval(m_MousePos, viewport()->size());
    if (interval > 0)
        m_ScrollTimer = startTimer(interval, Qt::CoarseTimer);
}
