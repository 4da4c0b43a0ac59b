/*
 * Draws a small sample line for each marker and offers the samples as rows of a combo box. The
 * constructor fixes which end of the line carries the marker and then fills the list. The marker
 * itself travels as item data, which penMarker reads for both the current value and the activated
 * signal.
 */
#include "controls/VePenMarkerComboBox.h"

#include "core/VePenMarks.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int SAMPLE_WIDTH = 40;
constexpr int SAMPLE_HEIGHT = 20;
constexpr int SAMPLE_MARGIN = 6;
}

VePenMarkerComboBox::VePenMarkerComboBox(QWidget *parent, bool atStart)
    : VeComboBox(parent, QSize(SAMPLE_WIDTH, SAMPLE_HEIGHT), QString(), true, false),
      m_AtStart(atStart)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VePenMarkerComboBox::emitActivatedPenMarker);
    // The samples depend on m_AtStart, which the initializer list has already set by the time
    // these rows are drawn.
    addPenMarker(VePen::NoMarker, tr("Keine"));
    addPenMarker(VePen::FilledArrow, tr("Pfeil gefüllt"));
    addPenMarker(VePen::OpenArrow, tr("Pfeil offen"));
    addPenMarker(VePen::DotMarker, tr("Punkt"));
    addPenMarker(VePen::BarMarker, tr("Querstrich"));
}

void VePenMarkerComboBox::addPenMarker(VePen::PenMarker marker, const QString &text)
{
    QPixmap pixmap(SAMPLE_WIDTH, SAMPLE_HEIGHT);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A line of two pixels with the marker at the end the picker is for.
    VePen pen;
    pen.setDefaults();
    pen.setWidth(2.0);
    pen.setCapStyle(VePen::FlatCap);
    pen.setMarkerSize(5.0);
    if (m_AtStart)
        pen.setStartMarker(marker);
    else
        pen.setEndMarker(marker);
    QPainterPath line;
    // The line runs from (6, 10) to (34, 10); the margin leaves room for a marker at either end.
    line.moveTo(SAMPLE_MARGIN, SAMPLE_HEIGHT / 2);
    line.lineTo(SAMPLE_WIDTH - SAMPLE_MARGIN, SAMPLE_HEIGHT / 2);
    const VePenMarks marks(pen, line);
    // The line is stroked and the marker filled separately, both in the pen's colour.
    painter.strokePath(marks.line(), pen.pen());
    painter.fillPath(marks.area(pen), pen.color());
    painter.end();
    addItem(QIcon(pixmap), QString(), marker);
    // The row shows just the picture, so the name goes into the tooltip of the row appended a
    // moment ago.
    setItemData(count() - 1, text, Qt::ToolTipRole);
}

VePen::PenMarker VePenMarkerComboBox::penMarker(int index) const
{
    return static_cast<VePen::PenMarker>(dataAt(this, index, VePen::MarkerUndef));
}

VePen::PenMarker VePenMarkerComboBox::currentPenMarker() const
{
    return penMarker(currentIndex());
}

void VePenMarkerComboBox::setCurrentPenMarker(VePen::PenMarker marker)
{
    setData(this, marker);
}

void VePenMarkerComboBox::emitActivatedPenMarker(int index)
{
    emit activatedPenMarker(penMarker(index));
}
