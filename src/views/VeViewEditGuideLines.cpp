// Guide lines: selection, deletion, visibility, creation, drags and the drags out of the rulers.
#include "views/VeViewEdit.h"

#include "core/VeUnits.h"
#include "model/VeGraphicsScene.h"
#include "model/VeGuideLines.h"
#include "model/VePage.h"
#include "model/commands/VeGuideLineCreateCommand.h"
#include "model/commands/VeGuideLineDeleteCommand.h"
#include "widgets/TaWidgets.h"

#include <QApplication>

namespace {

// A drag out of a ruler makes a new guide line under the pointer and grabs it.
void startRulerDrag(VeViewEdit &view, const QPoint &globalPos, double angle)
{
    if (!view.createGuideLine(view.mapToScene(view.viewport()->mapFromGlobal(globalPos)), angle)) {
        // The drag's moves and release work on the selected line: never on one picked before.
        view.setGuideLineSelection(nullptr);
        return;
    }
    if (view.guideLineSelection())
        QApplication::setOverrideCursor(view.m_CursorMoveGuideline);
}

} // namespace

void VeViewEdit::setGuideLineSelection(VeGuideLine *line)
{
    if (!m_Page || !m_Editable)
        return;
    if (line) {
        invalidateGuideLine(m_GuideLine);
        m_GuideLine = line;
        invalidateGuideLine(line);
        m_GuideLineViewPos = mapFromScene(snapToPixel(line->position(), false));
        emit selectionSizeChanged(false, &m_GuideLineViewPos);
        return;
    }
    if (!m_GuideLine)
        return;
    invalidateGuideLine(m_GuideLine);
    m_GuideLine = nullptr;
    m_HoverGuideLine = nullptr;
    emit selectionSizeChanged(false, nullptr);
}

void VeViewEdit::moveGuideLine(VeGuideLine *line, const QPointF &delta, bool clamp)
{
    if (!m_Page || !m_Editable || !line || line->m_Props.fixed)
        return;
    invalidateGuideLine(line);
    const QPointF p = snapPoint(m_GuideLinePos + delta);
    const QRectF visible = mapToScene(QRect(0, 0, width(), height())).boundingRect();
    // QRectF::contains includes the edges, as the drag may.
    if (!clamp || visible.contains(p))
        line->setPosition(p);
    invalidateGuideLine(line);
    viewport()->update();
    setGuideLineSelection(line);
}

void VeViewEdit::deleteGuideLine(VeGuideLine *line, bool undoable)
{
    if (!m_Page || !m_Editable || !line)
        return;
    m_GuideLine = nullptr;
    m_HoverGuideLine = nullptr;
    if (undoable)
        pushCommand(line->deleteCommand(), false);
    else
        delete line;
    invalidate();
    setModified();
    emit guidelineChanged();
}

void VeViewEdit::deleteAllGuideLines()
{
    if (!m_Page || !m_Editable)
        return;
    m_GuideLine = nullptr;
    m_HoverGuideLine = nullptr;
    const VeGuideLines *lines = m_Page->guideLines();
    // The commands become children of the macro and delete their lines when it is pushed.
    // Last line first: each command keeps the index its line has when it runs, so that undo
    // brings the lines back in their order.
    QList<const VeGuideLine *> copy;
    for (int i = 0; i < lines->count(); ++i)
        copy.prepend(lines->at(i));
    beginMacro(tr("Alle Hilfslinen löschen"), false);
    for (const VeGuideLine *line : copy)
        line->deleteCommand();
    endMacro();
    invalidate();
    setModified();
    emit guidelineChanged();
}

void VeViewEdit::setGuideLinesVisible(bool visible)
{
    if (!m_Page)
        return;
    m_Page->guideLines()->m_Visible = visible;
    invalidate();
    setModified();
}

bool VeViewEdit::createGuideLine(const QPointF &point, double angle)
{
    if (!m_Page || !m_Editable)
        return false;
    VeGuideLines *lines = m_Page->guideLines();
    if (!lines->m_Visible) {
        invalidate();
        lines->m_Visible = true;
    }
    bool created = false;
    setView();
    if (lines->count() >= Ve::GUIDELINE_MAX) {
        Ta::Widgets::critical(this, tr("Maximal %1 Hilfslinien!").arg(Ve::GUIDELINE_MAX));
    } else {
        m_MoveStart = point;
        VeGuideLine *line = lines->add(0);
        m_GuideLine = line;
        line->setPosition(point);
        line->setAngle(angle);
        initMoveGuideLine(line, point, false);
        setGuideLineSelection(line);
        created = true;
    }
    setModified();
    emit guidelineChanged();
    clearView();
    return created;
}

void VeViewEdit::createHorizGuideLine(QPoint globalPos)
{
    startRulerDrag(*this, globalPos, 90.0);
}

void VeViewEdit::createVertGuideLine(QPoint globalPos)
{
    startRulerDrag(*this, globalPos, 0.0);
}

void VeViewEdit::create45DegreesGuideLine(QPoint globalPos, bool shiftFlag)
{
    startRulerDrag(*this, globalPos, shiftFlag ? -45.0 : 45.0);
}

void VeViewEdit::moveGuideLine(QPoint globalPos)
{
    if (!m_Page || !m_Editable || !m_GuideLine)
        return;
    setView();
    VeGuideLine *line = m_GuideLine;
    invalidateGuideLine(line);
    const QPointF delta = mapToScene(viewport()->mapFromGlobal(globalPos)) - m_MoveStart;
    moveGuideLine(line, delta, false);
    invalidateGuideLine(line);
    viewport()->update();
    clearView();
}

void VeViewEdit::releaseGuideLine(QPoint globalPos)
{
    if (!m_Page || !m_Editable)
        return;
    setView();
    if (VeGuideLine *line = m_GuideLine) {
        QApplication::restoreOverrideCursor();
        invalidateGuideLine(line);
        const QPoint p = mapFromGlobal(globalPos);
        if (p.x() >= 0 && p.y() >= 0 && p.x() <= width() && p.y() <= height()) {
            pushCommand(line->addCommand(), false);
        } else {
            // Dropped back onto a ruler or outside: the line never was.
            m_GuideLine = nullptr;
            delete line;
        }
        m_GuideLine = nullptr;
        updateCursor();
    }
    clearView();
}
