#include "core/VePainterPath.h"

VePainterPath VePainterPath::reversed() const
{
    if (m_Closed || isEmpty())
        return *this;
    // The subpaths' first elements, and the end as the start of none.
    QList<int> starts;
    for (int i = 0; i < elementCount(); ++i) {
        if (m_Path.elementAt(i).isMoveTo())
            starts << i;
    }
    starts << elementCount();
    VePainterPath result;
    for (int s = starts.size() - 2; s >= 0; --s) {
        const int first = starts.at(s);
        const int last = starts.at(s + 1) - 1;
        result.moveTo(positionAt(last), nodeFlags(last));
        // Walk back from the end: a line ends at the element before it, a curve's controls
        // come in the other order and it ends where the curve began.
        int i = last;
        while (i > first) {
            const QPainterPath::Element e = m_Path.elementAt(i);
            if (e.type == QPainterPath::CurveToDataElement && i - 2 > first
                && m_Path.elementAt(i - 2).type == QPainterPath::CurveToElement) {
                result.cubicTo(positionAt(i - 1), positionAt(i - 2), positionAt(i - 3), nodeFlags(i - 3));
                result.m_NodeFlags[result.elementCount() - 3] = nodeFlags(i - 1);
                result.m_NodeFlags[result.elementCount() - 2] = nodeFlags(i - 2);
                i -= 3;
            } else {
                result.forceLineTo(positionAt(i - 1).x(), positionAt(i - 1).y(), nodeFlags(i - 1));
                --i;
            }
        }
    }
    result.invalidateCache();
    return result;
}
