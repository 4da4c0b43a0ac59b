// The grab of a guide line and the snapping it moves by.
#include "views/VeViewEdit.h"

#include "model/VeGraphicsScene.h"
#include "model/VePage.h"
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
    if (!m_Page || !m_Editable || !line)
        return;
    // A pending command that no macro took is the view's own.
    if (m_GuideLineCommand && !m_GuideLineCommand->parentMacro()) {
        delete m_GuideLineCommand;
        m_GuideLineCommand = nullptr;
    }
    if (line->m_Props.fixed)
        return;
    if (pending)
        m_GuideLineCommand = line->moveCommand();
    invalidateGuideLine(line);
    line->setPosition(snapPoint(point));
    m_GuideLinePos = line->position();
    invalidateGuideLine(line);
    viewport()->update();
}

void VeViewEdit::invalidateGuideLine(const VeGuideLine *line) const
{
    if (!m_Page || !line || m_Scale <= 0.0)
        return;
    // The line with 5 view pixels on every side.
    const double margin = 5.0 / m_Scale;
    const QLineF segment = line->line();
    const QRectF area = QRectF(segment.p1(), segment.p2()).normalized().adjusted(-margin, -margin, margin, margin);
    m_Page->scene()->invalidate(area, QGraphicsScene::AllLayers);
}

void VeViewEdit::updateCursor()
{
    const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
    QMouseEvent move(QEvent::MouseMove, pos, viewport()->mapToGlobal(pos), Qt::NoButton, QApplication::mouseButtons(),
                     QApplication::keyboardModifiers());
    viewportEvent(&move);
}
