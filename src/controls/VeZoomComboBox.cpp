/*
 * Offers zoom modes and percentages in an editable combo box and reports a choice or a finished
 * entry through changed(). The mode comes from the current row's data, while the resolution is
 * read from the shown text, so typed and chosen percentages take the same path through dpi().
 */
#include "controls/VeZoomComboBox.h"

#include "app/VeIcons.h"
#include "controls/VeComboBoxDelegate.h"
#include "core/VeUnits.h"

#include <QLineEdit>
#include <QMouseEvent>

VeZoomComboBox::VeZoomComboBox(QWidget *parent, bool withModes)
    : VeComboBox(parent, withModes ? QSize(24, 24) : QSize(0, 0), QStringLiteral("5000 %"), false, true)
{
    setEditable(true);
    // A typed percentage stays in the text field and never becomes a new row.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(25);
    if (withModes) {
        setItemDelegate(new VeComboBoxDelegate(this, 24, tr("Ausgewählte Elemente")));
        addItem(Ve::loadIcon(QStringLiteral("zoomWidth")), tr("Seitenbreite"), Ve::ZoomPageWidth);
        addItem(Ve::loadIcon(QStringLiteral("zoomSel")), tr("Ausgewählte Elemente"), Ve::ZoomSelection);
        addItem(Ve::loadIcon(QStringLiteral("zoomAll")), tr("Alle Elemente"), Ve::ZoomAll);
        insertSeparator(count());
    }
    static const int percentages[] = {10, 25, 50, 75, 100, 125, 150, 200, 250, 500, 750, 1000, 2500, 5000};
    for (int percentage : percentages) {
        // Every percentage row carries the same data; the number itself exists only in the text,
        // where dpi() reads it.
        addItem(QIcon(), QStringLiteral("%1%").arg(percentage), Ve::ZoomFixed);
        if (percentage == 100)
            setCurrentIndex(count() - 1);
    }
    // Connected after the rows and the 100% start value are set, so construction does not emit
    // changed().
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VeZoomComboBox::changed);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &VeZoomComboBox::changed);
    connect(this, QOverload<int>::of(&QComboBox::highlighted), this, &VeZoomComboBox::emitStatusTip);
    lineEdit()->installEventFilter(this);
    installEventFilter(this);
}

Ve::ZoomState VeZoomComboBox::zoomState() const
{
    return static_cast<Ve::ZoomState>(dataAt(this, currentIndex(), Ve::ZoomFixed));
}

double VeZoomComboBox::dpi() const
{
    const QString text = currentText();
    const int percent = text.indexOf(QLatin1Char('%'));
    // Text that is no number reads as 0 and ends at the smallest zoom.
    const double number = (percent < 0 ? text : text.left(percent)).toDouble();
    return qMax(qMin(Ve::DPI_MAX, number / 100.0 * Ve::DPI_100), Ve::DPI_MIN);
}

void VeZoomComboBox::setDpi(double dpi)
{
    // Blocked, because dropping the current row would otherwise emit changed(). The row goes
    // first, as a change of index rewrites the text field.
    const QSignalBlocker blocker(this);
    setCurrentIndex(-1);
    setEditText(QStringLiteral("%1%").arg(qRound(dpi / Ve::DPI_100 * 100.0)));
}

void VeZoomComboBox::hidePopup()
{
    VeComboBox::hidePopup();
    // The mode -1 with an empty text tells receivers that no row is highlighted any more.
    emit highlightedStatusTip(static_cast<Ve::ZoomState>(-1), QStringLiteral(""));
}

bool VeZoomComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return VeComboBox::eventFilter(watched, event);
    if (watched == lineEdit()) {
        m_LineEditPressed = true;
        // The first click selects the whole percentage for overtyping, a second one places the cursor.
        if (!lineEdit()->hasSelectedText()) {
            lineEdit()->selectAll();
            // Swallows the press; passed on, it would place the cursor and undo the selection.
            return true;
        }
    } else {
        m_LineEditPressed = false;
    }
    return false;
}

void VeZoomComboBox::emitStatusTip(int index)
{
    // The separator carries no data and gives no status tip.
    if (index < 0 || !itemData(index, Qt::UserRole).isValid())
        return;
    emit highlightedStatusTip(static_cast<Ve::ZoomState>(dataAt(this, index, Ve::ZoomFixed)), itemText(index));
}
