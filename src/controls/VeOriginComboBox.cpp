/*
 * Offers nine reference points and translates between rows and the Ve::OriginState stored as their
 * data. Rows are found by that data and not by their number, so their order is free to differ from
 * the enum. The user's choice is emitted as activatedOrigin, while setCurrentOrigin only changes
 * the box. The undefined state has its own text and picture, supplied through the two overrides.
 */
#include "controls/VeOriginComboBox.h"

#include "app/VeIcons.h"

namespace {
QString iconName(Ve::OriginState origin)
{
    switch (origin) {
    case Ve::OriginTopLeft:
        return QStringLiteral("originTopLeft");
    case Ve::OriginTopRight:
        return QStringLiteral("originTopRight");
    case Ve::OriginBottomRight:
        return QStringLiteral("originBottomRight");
    case Ve::OriginBottomLeft:
        return QStringLiteral("originBottomLeft");
    case Ve::OriginCenter:
        return QStringLiteral("originCenter");
    case Ve::OriginLeftMiddle:
        return QStringLiteral("originLeft");
    case Ve::OriginTopMiddle:
        return QStringLiteral("originTop");
    case Ve::OriginRightMiddle:
        return QStringLiteral("originRight");
    case Ve::OriginBottomMiddle:
        return QStringLiteral("originBottom");
    // Takes in OriginFree and any other value without a case, so every state has an icon name.
    default:
        return QStringLiteral("originCustom");
    }
}
} // namespace

VeOriginComboBox::VeOriginComboBox(QWidget *parent)
    : VeComboBox(parent, QSize(20, 20), tr("Ursprung frei wählbar"), false, false)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VeOriginComboBox::emitActivatedOrigin);
    // Corners, then the edge centres clockwise from the top, then the centre.
    addOrigin(Ve::OriginTopLeft, tr("Oben links"));
    addOrigin(Ve::OriginTopRight, tr("Oben rechts"));
    addOrigin(Ve::OriginBottomRight, tr("Unten rechts"));
    addOrigin(Ve::OriginBottomLeft, tr("Unten links"));
    addOrigin(Ve::OriginTopMiddle, tr("Oben Mitte"));
    addOrigin(Ve::OriginRightMiddle, tr("Rechts Mitte"));
    addOrigin(Ve::OriginBottomMiddle, tr("Unten Mitte"));
    addOrigin(Ve::OriginLeftMiddle, tr("Links Mitte"));
    addOrigin(Ve::OriginCenter, tr("Zentrum"));
    // Emits nothing, although the signal is connected already: activated reports only choices of
    // the user.
    setCurrentOrigin(Ve::OriginTopLeft);
}

void VeOriginComboBox::addOrigin(Ve::OriginState origin, const QString &text)
{
    insertOrigin(count(), origin, text);
}

void VeOriginComboBox::insertOrigin(int index, Ve::OriginState origin, const QString &text)
{
    insertIconItem(index, iconName(origin), text, origin);
}

Ve::OriginState VeOriginComboBox::origin(int index) const
{
    // OriginFree is handed over as the value for an index without data; no row added by the
    // constructor carries it.
    return static_cast<Ve::OriginState>(dataAt(this, index, Ve::OriginFree));
}

Ve::OriginState VeOriginComboBox::currentOrigin() const
{
    return origin(currentIndex());
}

int VeOriginComboBox::setCurrentOrigin(Ve::OriginState origin)
{
    return setData(this, origin);
}

QString VeOriginComboBox::undefText() const
{
    // The same text is given to the base class in the constructor, so change both together.
    return tr("Ursprung frei wählbar");
}

QPixmap VeOriginComboBox::undefPixmap() const
{
    // Must stay the icon that iconName gives for a free origin.
    return Ve::loadIconPixmap(QStringLiteral("originCustom"));
}

void VeOriginComboBox::emitActivatedOrigin(int index)
{
    emit activatedOrigin(origin(index));
}
