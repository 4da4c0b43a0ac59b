/*
 * Offers three antialiasing modes as icon items and translates the combo box's index signals into
 * signals that carry a mode or an explaining text. The constructor connects the signals and fills
 * the list; each later lookup goes from an index to the mode stored with that item. While the user
 * moves through the list, highlightedStatusTip follows the highlighted item, and closing the list
 * sends an empty text.
 */
#include "controls/VeAntialiasingComboBox.h"

VeAntialiasingComboBox::VeAntialiasingComboBox(QWidget *parent)
    : VeComboBox(parent, QSize(COMBO_HEIGHT - 5, COMBO_HEIGHT - 5), tr("Kantenglättung automatisch"), true, false)
{
    // QComboBox sends activated only for a choice by the user, even if the same item is chosen
    // again.
    connect(this, QOverload<int>::of(&QComboBox::activated), this,
            &VeAntialiasingComboBox::emitActivatedAntialiasing);
    connect(this, QOverload<int>::of(&QComboBox::highlighted), this, &VeAntialiasingComboBox::emitStatusTip);
    addAntialiasing(VePen::AntialiasingAlways, tr("Kantenglättung einschalten"));
    addAntialiasing(VePen::AntialiasingAuto, tr("Kantenglättung automatisch"));
    addAntialiasing(VePen::AntialiasingNever, tr("Kantenglättung ausschalten"));
}

void VeAntialiasingComboBox::addAntialiasing(VePen::PenAntialiasing antialiasing, const QString &text)
{
    insertAntialiasing(count(), antialiasing, text);
}

void VeAntialiasingComboBox::insertAntialiasing(int index, VePen::PenAntialiasing antialiasing, const QString &text)
{
    // The automatic icon also serves any mode that is neither always nor never.
    QString icon = QStringLiteral("antialiasingAuto");
    if (antialiasing == VePen::AntialiasingAlways)
        icon = QStringLiteral("antialiasingAlways");
    else if (antialiasing == VePen::AntialiasingNever)
        icon = QStringLiteral("antialiasingNever");
    insertIconItem(index, icon, text, antialiasing);
}

VePen::PenAntialiasing VeAntialiasingComboBox::antialiasing(int index) const
{
    return static_cast<VePen::PenAntialiasing>(dataAt(this, index, VePen::AntialiasingUndef));
}

VePen::PenAntialiasing VeAntialiasingComboBox::currentAntialiasing() const
{
    return antialiasing(currentIndex());
}

void VeAntialiasingComboBox::setCurrentAntialiasing(VePen::PenAntialiasing antialiasing)
{
    setData(this, antialiasing);
}

void VeAntialiasingComboBox::hidePopup()
{
    // The base class closes the list first, so that the empty text comes last and no tip sent
    // during closing can remain.
    VeComboBox::hidePopup();
    // The explanation goes with the list.
    emit highlightedStatusTip(QStringLiteral(""));
}

void VeAntialiasingComboBox::emitActivatedAntialiasing(int index)
{
    emit activatedAntialiasing(antialiasing(index));
}

void VeAntialiasingComboBox::emitStatusTip(int index)
{
    // An item without one of the three modes still sends this empty text, which replaces the
    // explanation of the item highlighted before.
    QString tip(QStringLiteral(""));
    switch (antialiasing(index)) {
    case VePen::AntialiasingAlways:
        tip = tr("Linie immer mit Kantenglättung zeichnen");
        break;
    case VePen::AntialiasingAuto:
        tip = tr("Senkrechte und waagerechte Linien ohne Kantenglättung zeichnen, schräge Linien und Kurven mit "
                 "Kantenglättung zeichnen");
        break;
    case VePen::AntialiasingNever:
        tip = tr("Linie immer ohne Kantenglättung zeichnen");
        break;
    default:
        break;
    }
    emit highlightedStatusTip(tip);
}
