/*
 * Paints a sample of each line style and offers the samples as combo box rows, with the style
 * stored as item data. The row for no line is optional and is managed at row 0: enableNoPen adds
 * or removes it, and hasNoPen tells whether it is there. Reading a row, the current row or an
 * activated row goes through penStyle.
 */
#include "controls/VePenStyleComboBox.h"

#include "core/VePenMarks.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int SAMPLE_WIDTH = 40;
constexpr int SAMPLE_HEIGHT = 20;
}

VePenStyleComboBox::VePenStyleComboBox(QWidget *parent, bool noPen)
    : VeComboBox(parent, QSize(SAMPLE_WIDTH, SAMPLE_HEIGHT), QString(), true, false)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VePenStyleComboBox::emitActivatedPenStyle);
    if (noPen)
        addPenStyle(VePen::NoLine);
    // Walks the enum by number, so the styles to offer must lie without gaps between SolidLine and
    // SignalDataLine, and their numeric order is the order of the rows.
    for (int style = VePen::SolidLine; style <= VePen::SignalDataLine; ++style)
        addPenStyle(static_cast<VePen::PenStyle>(style));
}

void VePenStyleComboBox::addPenStyle(VePen::PenStyle penStyle)
{
    insertPenStyle(count(), penStyle);
}

void VePenStyleComboBox::insertPenStyle(int index, VePen::PenStyle penStyle)
{
    QPixmap pixmap(SAMPLE_WIDTH, SAMPLE_HEIGHT);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (penStyle == VePen::NoLine) {
        painter.drawText(QRect(0, 0, SAMPLE_WIDTH, SAMPLE_HEIGHT), Qt::AlignLeft | Qt::AlignVCenter, tr("Keine"));
    } else {
        // One pixel wide with flat ends, so the sample shows the dash pattern itself.
        VePen pen;
        pen.setWidth(1.0);
        pen.setStyle(penStyle);
        pen.setCapStyle(VePen::FlatCap);
        pen.setColor(QColor(Qt::black));
        painter.setPen(pen.pen());
        // Without antialiasing the one-pixel line stays crisp; the slanted or filled marks below
        // switch it on again.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawLine(0, SAMPLE_HEIGHT / 2, SAMPLE_WIDTH, SAMPLE_HEIGHT / 2);
        if (pen.hasMarks()) {
            // The cross strokes of the pneumatic line.
            QPainterPath line;
            line.moveTo(0, SAMPLE_HEIGHT / 2);
            line.lineTo(SAMPLE_WIDTH, SAMPLE_HEIGHT / 2);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.fillPath(VePenMarks(pen, line).area(pen), pen.color());
        }
    }
    painter.end();
    insertItem(index, QIcon(pixmap), QString(), penStyle);
}

VePen::PenStyle VePenStyleComboBox::penStyle(int index) const
{
    return static_cast<VePen::PenStyle>(dataAt(this, index, VePen::StyleUndef));
}

VePen::PenStyle VePenStyleComboBox::currentPenStyle() const
{
    return penStyle(currentIndex());
}

void VePenStyleComboBox::setCurrentPenStyle(VePen::PenStyle penStyle)
{
    // The row must exist before setData looks for the style, otherwise there would be nothing to
    // select.
    if (penStyle == VePen::NoLine)
        enableNoPen(true);
    setData(this, penStyle);
}

// Both branches ask hasNoPen first, so repeated calls neither add a second row nor remove a real
// style from row 0.
void VePenStyleComboBox::enableNoPen(bool on)
{
    if (on && !hasNoPen())
        insertPenStyle(0, VePen::NoLine);
    else if (!on && hasNoPen())
        removeItem(0);
}

bool VePenStyleComboBox::hasNoPen() const
{
    // Looks at row 0 alone; a NoLine row inserted further down is not recognised here. The count
    // test covers an empty list.
    return count() > 0 && dataAt(this, 0, VePen::StyleUndef) == VePen::NoLine;
}

void VePenStyleComboBox::emitActivatedPenStyle(int index)
{
    emit activatedPenStyle(penStyle(index));
}
