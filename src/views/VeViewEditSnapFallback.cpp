// The grab of a guide line and the snapping it moves by.
#include "views/VeViewEdit.h"

#include "model/commands/VeCommand.h"
#include "model/commands/VeGuideLinePropertiesCommand.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

QPointF VeViewEdit::snapPoint(const QPointF &p)
{
    // Rounded to the view's pixels only; without a resolution there are none.
    if (m_Scale <= 0.0)
        return p;
    return mapToScene(mapFromScene(p));
}

void VeViewEdit::initMoveGuideLine(VeGuideLine *line, QPointF point, bool pending)
{
    // A pending command that no macro took is the view's own.
    if (m_GuideLineCommand && !m_GuideLineCommand->parentMacro())
        delete m_GuideLineCommand;
    m_GuideLineCommand = nullptr;
    if (!line)
        return;
    if (pending)
        m_GuideLineCommand = line->moveCommand();
    line->setPosition(snapPoint(point));
    m_GuideLinePos = line->position();
    invalidateGuideLine(line);
    setGuideLineSelection(line);
}

void VeViewEdit::updateCursor()
{
    const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
    QMouseEvent move(QEvent::MouseMove, pos, viewport()->mapToGlobal(pos), Qt::NoButton, QApplication::mouseButtons(),
                     QApplication::keyboardModifiers());
    viewportEvent(&move);
}
