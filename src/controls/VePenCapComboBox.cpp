/*
 * Offers the three line ends and translates between rows and the VePen::PenCapStyle stored as
 * their data. setCurrentPenCap looks a style up by that data, and a choice of the user goes out as
 * activatedPenCap with the style instead of the row.
 */
#include "controls/VePenCapComboBox.h"

VePenCapComboBox::VePenCapComboBox(QWidget *parent)
    : VeComboBox(parent, QSize(COMBO_HEIGHT - 6, COMBO_HEIGHT - 6), tr("Rechteckig"), true, false)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VePenCapComboBox::emitActivatedPenCap);
    addPenCap(VePen::SquareCap, tr("Rechteckig"));
    addPenCap(VePen::FlatCap, tr("Flach"));
    addPenCap(VePen::RoundCap, tr("Rund"));
}

void VePenCapComboBox::addPenCap(VePen::PenCapStyle penCap, const QString &text)
{
    insertPenCap(count(), penCap, text);
}

void VePenCapComboBox::insertPenCap(int index, VePen::PenCapStyle penCap, const QString &text)
{
    // Round is the starting value, so any style other than flat or square gets the round icon.
    QString icon = QStringLiteral("capRound");
    if (penCap == VePen::FlatCap)
        icon = QStringLiteral("capFlat");
    else if (penCap == VePen::SquareCap)
        icon = QStringLiteral("capSquare");
    insertIconItem(index, icon, text, penCap);
}

VePen::PenCapStyle VePenCapComboBox::penCap(int index) const
{
    // CapUndef is handed over for an index without data, so it cannot be mistaken for a real
    // style.
    return static_cast<VePen::PenCapStyle>(dataAt(this, index, VePen::CapUndef));
}

VePen::PenCapStyle VePenCapComboBox::currentPenCap() const
{
    return penCap(currentIndex());
}

void VePenCapComboBox::setCurrentPenCap(VePen::PenCapStyle penCap)
{
    setData(this, penCap);
}

void VePenCapComboBox::emitActivatedPenCap(int index)
{
    emit activatedPenCap(penCap(index));
}
