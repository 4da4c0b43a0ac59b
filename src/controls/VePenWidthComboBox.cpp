/*
 * Lists standard line widths as sample lines with a label in the chosen unit. The table holds
 * millimetres, while rows, penWidth and the signal use scene units, with Ve::PIXEL_MM as the
 * factor between them. Changing the unit or the maximum rebuilds the list through setUnit,
 * addPenWidth and insertPenWidth. Setting a width selects the closest row rather than adding a new
 * one.
 */
#include "controls/VePenWidthComboBox.h"

#include "core/VePen.h"

#include <QPainter>

namespace {

constexpr int SAMPLE_WIDTH = 30;
constexpr int SAMPLE_HEIGHT = COMBO_HEIGHT - 6;

struct StandardWidth {
    // Rows are added in table order, so the widths have to stay ascending for a maximum to cut off
    // just the end of the list.
    double mm;
    const char *labels[4]; // px, mm, cm, in: fixed texts, not computed
};

const StandardWidth standardWidths[] = {
    {0.13, {"0.5", "0.13", "0.013", "0.005"}},  {0.25, {"1.0", "0.25", "0.025", "0.010"}},
    {0.35, {"1.5", "0.35", "0.035", "0.015"}},  {0.5, {"2.0", "0.50", "0.050", "0.020"}},
    {0.7, {"3.0", "0.70", "0.070", "0.030"}},   {1.0, {"4.0", "1.00", "0.100", "0.040"}},
    {1.4, {"6.0", "1.40", "0.140", "0.050"}},   {2.0, {"8.0", "2.00", "0.200", "0.100"}},
    {3.0, {"12.0", "3.00", "0.300", "0.150"}},  {4.0, {"16.0", "4.00", "0.400", "0.200"}},
    {5.0, {"20.0", "5.00", "0.500", "0.250"}},
};

} // namespace

VePenWidthComboBox::VePenWidthComboBox(QWidget *parent, Ve::Unit unit, float maxWidth)
    : VeComboBox(parent, QSize(SAMPLE_WIDTH, SAMPLE_HEIGHT), QStringLiteral("0.000 XX"), false, false), m_Unit(unit)
{
    setMaxVisibleItems(20);
    // m_MaxWidth is still 0 here, so for a positive maximum the early return in setUnit does not
    // apply and the rows are built.
    setUnit(unit, maxWidth);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VePenWidthComboBox::emitActivatedPenWidth);
}

void VePenWidthComboBox::setUnit(Ve::Unit unit, float maxWidth)
{
    if (unit == m_Unit && qFuzzyCompare(maxWidth, m_MaxWidth))
        return;
    m_Unit = unit;
    m_MaxWidth = maxWidth;
    const int current = currentIndex();
    clear();
    // The unit itself is the index into labels, so its values must match the order of the label
    // columns. Any other unit leaves the list empty.
    if (unit >= Ve::UnitPixel && unit <= Ve::UnitInch) {
        for (const StandardWidth &width : standardWidths)
            addPenWidth(width.mm * Ve::PIXEL_MM, QLatin1String(width.labels[unit]));
    }
    // The choice is restored by row number, which keeps its meaning because the table order is the
    // same for each unit. This also brings back -1, since Qt makes the first row current when an
    // empty list is filled.
    setCurrentIndex(current);
}

void VePenWidthComboBox::addPenWidth(double width, const QString &label)
{
    // Compares in millimetres. The 0.001 absorbs float rounding: a maximum of 0.7f is slightly
    // below the double 0.7, yet the 0.7 mm row must be kept.
    if (double(m_MaxWidth) + 0.001 >= width / Ve::PIXEL_MM)
        insertPenWidth(count(), width, label);
}

void VePenWidthComboBox::insertPenWidth(int index, double width, const QString &label)
{
    QPixmap pixmap(SAMPLE_WIDTH, SAMPLE_HEIGHT);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen;
    pen.setWidthF(VePen::adjustPenWidth(width));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double y = SAMPLE_HEIGHT * 0.5 + Ve::PIXEL_OFS;
    painter.drawLine(QPointF(0, y), QPointF(SAMPLE_WIDTH, y));
    painter.end();
    insertItem(index, QIcon(pixmap), label + QLatin1Char(' ') + Ve::unitName(m_Unit), width);
}

double VePenWidthComboBox::penWidth(int index) const
{
    if (index < 0 || index >= count())
        return 0.0;
    return itemData(index, Qt::UserRole).toDouble();
}

double VePenWidthComboBox::currentPenWidth() const
{
    return penWidth(currentIndex());
}

void VePenWidthComboBox::setCurrentPenWidth(double width)
{
    // A width of zero means no choice and clears the selection.
    if (qAbs(width) <= 1e-12) {
        setCurrentIndex(-1);
        return;
    }
    int best = -1;
    // The nearest row wins, provided it is less than 100 scene units away; otherwise nothing is
    // selected. A width equal to 0.4 mm lies 0.05 mm from the 0.35 row and 0.1 mm from the 0.5
    // row, so 0.35 is chosen. On a tie the earlier row stays.
    double bestDistance = 100.0;
    for (int i = 0; i < count(); ++i) {
        const double value = penWidth(i);
        // A relative match within 1e-12 counts as equal and ends the search.
        if (qAbs(value - width) * 1e12 <= qMin(qAbs(value), qAbs(width))) {
            best = i;
            break;
        }
        const double distance = qAbs(value - width);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    setCurrentIndex(best);
}

void VePenWidthComboBox::emitActivatedPenWidth(int index)
{
    emit activatedPenWidth(penWidth(index));
}
