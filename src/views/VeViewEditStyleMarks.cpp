/*
 * Each setter writes one marker or flow value into m_CurPen and lets setCurPen() give the whole
 * pen to the selection under the title passed, so the pen's other values go to the items as well.
 */
#include "views/VeViewEdit.h"

// ---- pen: markers and flow arrows ----

void VeViewEdit::setCurPenStartMarker(VePen::PenMarker marker)
{
    m_CurPen.setStartMarker(marker);
    setCurPen(tr("Linienanfang ändern"));
}

void VeViewEdit::setCurPenEndMarker(VePen::PenMarker marker)
{
    m_CurPen.setEndMarker(marker);
    setCurPen(tr("Linienende ändern"));
}

void VeViewEdit::setCurPenMarkerSize(double size)
{
    m_CurPen.setMarkerSize(size);
    setCurPen(tr("Pfeilgröße ändern"));
}

void VeViewEdit::setCurPenFlow(VePen::PenFlow flow)
{
    m_CurPen.setFlow(flow);
    setCurPen(tr("Flusspfeile ändern"));
}

void VeViewEdit::setCurPenFlowLength(double length)
{
    m_CurPen.setFlowLength(length);
    setCurPen(tr("Segmentlänge für Flusspfeile ändern"));
}
