/*
 * Builds the pen page's pickers for line ends, marker size and flow arrows, and moves their values
 * between the page and a pen. createPenMarkPickers() has to run first, because the other methods
 * use the pickers without a null check. A user's choice goes through a slot to the view and comes
 * back by updatePen(), which calls updatePenMarks(). In the other direction updateViewPen() calls
 * updateViewPenMarks() to write the shown rows into the pen. Row -1 is the shared sign for a value
 * that a list cannot show.
 */
#include "mainwindow/VeMainWindow.h"

#include "controls/VeComboBox.h"
#include "controls/VePenMarkerComboBox.h"
#include "controls/VeToolBar.h"
#include "core/VeUnits.h"
#include "views/VeViewEdit.h"

namespace {

// Marker sizes offered, as multiples of the line width.
const int MARKER_SIZES[] = {3, 4, 6, 8, 10, 12, 16, 20};
// Segment lengths for flow arrows offered, in mm.
const int FLOW_LENGTHS[] = {5, 10, 15, 20, 30, 40, 50, 75, 100};

// Returns the picker with its concrete type, so the result can be assigned directly to the member.
// Without a focus policy, a click on a picker leaves the keyboard focus where it was, for instance
// in a text being edited.
template <class Picker>
Picker *markPicker(Picker *picker, const QString &toolTip)
{
    picker->setFocusPolicy(Qt::NoFocus);
    picker->setToolTip(toolTip);
    return picker;
}

} // namespace

QList<QWidget *> VeMainWindow::createPenMarkPickers()
{
    m_PenStartMarkerCombo = markPicker(new VePenMarkerComboBox(m_PenTab, true), tr("Linienanfang"));
    m_PenStartMarkerCombo->setCurrentPenMarker(VePen::NoMarker);
    connect(m_PenStartMarkerCombo, &VePenMarkerComboBox::activatedPenMarker, this,
            &VeMainWindow::setCurPenStartMarker);

    m_PenEndMarkerCombo = markPicker(new VePenMarkerComboBox(m_PenTab, false), tr("Linienende"));
    m_PenEndMarkerCombo->setCurrentPenMarker(VePen::NoMarker);
    connect(m_PenEndMarkerCombo, &VePenMarkerComboBox::activatedPenMarker, this, &VeMainWindow::setCurPenEndMarker);

    m_PenMarkerSizeCombo = markPicker(new VeComboBox(m_PenTab, QSize(0, 0), QStringLiteral("20 ×"), false, false),
                                      tr("Pfeilgröße"));
    for (int size : MARKER_SIZES)
        m_PenMarkerSizeCombo->addItem(QStringLiteral("%1 ×").arg(size), size);
    VeComboBox::setData(m_PenMarkerSizeCombo, int(VePen::MARKER_SIZE_DEFAULT));
    // QComboBox emits activated only for a choice by the user, so rows set from code, as in
    // updatePenMarks(), do not run the slot again.
    connect(m_PenMarkerSizeCombo, QOverload<int>::of(&QComboBox::activated), this,
            &VeMainWindow::setCurPenMarkerSize);

    m_PenFlowCombo = markPicker(new VeComboBox(m_PenTab, QSize(0, 0), tr("An jedem Segment"), false, false),
                                tr("Flusspfeile"));
    m_PenFlowCombo->addItem(tr("Keine Flusspfeile"), VePen::NoFlow);
    m_PenFlowCombo->addItem(tr("In der Mitte"), VePen::FlowMiddle);
    m_PenFlowCombo->addItem(tr("An jedem Segment"), VePen::FlowSegments);
    m_PenFlowCombo->setCurrentIndex(0);
    connect(m_PenFlowCombo, QOverload<int>::of(&QComboBox::activated), this, &VeMainWindow::setCurPenFlow);

    m_PenFlowLengthCombo = markPicker(new VeComboBox(m_PenTab, QSize(0, 0), QStringLiteral("100 mm"), false, false),
                                      tr("Segmentlänge für Flusspfeile"));
    // The label is in millimetres, but the item data is that length divided by Ve::MM_PIXEL and
    // cut to a whole number. If a pixel were 0.3 mm, the 5 mm row would carry 16. updatePenMarks()
    // looks up rows by this data, so both sides have to use the same unit.
    for (int length : FLOW_LENGTHS)
        m_PenFlowLengthCombo->addItem(QStringLiteral("%1 mm").arg(length), int(length / Ve::MM_PIXEL));
    VeComboBox::setData(m_PenFlowLengthCombo, int(VePen::FLOW_LENGTH_DEFAULT));
    connect(m_PenFlowLengthCombo, QOverload<int>::of(&QComboBox::activated), this,
            &VeMainWindow::setCurPenFlowLength);

    return {m_PenStartMarkerCombo, m_PenEndMarkerCombo, m_PenMarkerSizeCombo, m_PenFlowCombo, m_PenFlowLengthCombo};
}

void VeMainWindow::setCurPenStartMarker()
{
    m_ViewEdit->setCurPenStartMarker(m_PenStartMarkerCombo->currentPenMarker());
    updatePen();
}

void VeMainWindow::setCurPenEndMarker()
{
    m_ViewEdit->setCurPenEndMarker(m_PenEndMarkerCombo->currentPenMarker());
    updatePen();
}

void VeMainWindow::setCurPenMarkerSize()
{
    m_ViewEdit->setCurPenMarkerSize(VeComboBox::data(m_PenMarkerSizeCombo, int(VePen::MARKER_SIZE_DEFAULT)));
    updatePen();
}

void VeMainWindow::setCurPenFlow()
{
    m_ViewEdit->setCurPenFlow(VePen::PenFlow(VeComboBox::data(m_PenFlowCombo, VePen::FlowUndef)));
    updatePen();
}

void VeMainWindow::setCurPenFlowLength()
{
    m_ViewEdit->setCurPenFlowLength(VeComboBox::data(m_PenFlowLengthCombo, int(VePen::FLOW_LENGTH_DEFAULT)));
    updatePen();
}

void VeMainWindow::updatePenMarks(const VePen &pen)
{
    m_PenStartMarkerCombo->setCurrentPenMarker(pen.startMarker());
    m_PenEndMarkerCombo->setCurrentPenMarker(pen.endMarker());
    // A size between the offered ones, or one that differs within the selection, shows no row.
    const double size = pen.markerSize();
    // The cast would cut a fraction and show a wrong row: 4.5 would be looked up as 4 and appear
    // as "4 ×". Comparing with int(size) first sends such a size to row -1.
    if (size == VePen::MARKER_SIZE_UNDEF || size != int(size))
        m_PenMarkerSizeCombo->setCurrentIndex(-1);
    else
        VeComboBox::setData(m_PenMarkerSizeCombo, int(size));
    VeComboBox::setData(m_PenFlowCombo, pen.flow());
    const double length = pen.flowLength();
    // The same test as for the size: an undefined or fractional length shows no row instead of a
    // nearby one.
    if (length == VePen::FLOW_LENGTH_UNDEF || length != int(length))
        m_PenFlowLengthCombo->setCurrentIndex(-1);
    else
        VeComboBox::setData(m_PenFlowLengthCombo, int(length));
}

// Changes the given pen in place, and is the counterpart of updatePenMarks().
void VeMainWindow::updateViewPenMarks(VePen &pen)
{
    // What the pickers cannot show (an undefined value, an odd size) stays as it is.
    if (m_PenStartMarkerCombo->currentIndex() >= 0)
        pen.setStartMarker(m_PenStartMarkerCombo->currentPenMarker());
    if (m_PenEndMarkerCombo->currentIndex() >= 0)
        pen.setEndMarker(m_PenEndMarkerCombo->currentPenMarker());
    // A pen of size 4.5 has left this picker at row -1, so nothing is written and the pen keeps
    // 4.5.
    if (m_PenMarkerSizeCombo->currentIndex() >= 0)
        pen.setMarkerSize(VeComboBox::data(m_PenMarkerSizeCombo, int(VePen::MARKER_SIZE_DEFAULT)));
    if (m_PenFlowCombo->currentIndex() >= 0)
        pen.setFlow(VePen::PenFlow(VeComboBox::data(m_PenFlowCombo, VePen::NoFlow)));
    if (m_PenFlowLengthCombo->currentIndex() >= 0)
        pen.setFlowLength(VeComboBox::data(m_PenFlowLengthCombo, int(VePen::FLOW_LENGTH_DEFAULT)));
}
