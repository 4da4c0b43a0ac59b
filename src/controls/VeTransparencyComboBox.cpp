/*
 * Fills a combo box with ten transparency rows whose data is the alpha, and translates between
 * rows and alphas. The user's choice leaves as activatedTransparency() with the alpha instead of
 * the row index.
 */
#include "controls/VeTransparencyComboBox.h"

#include "core/VeUnits.h"

VeTransparencyComboBox::VeTransparencyComboBox(QWidget *parent)
    : VeComboBox(parent, QSize(0, 0), QStringLiteral("90 %"), false, false)
{
    setMaxVisibleItems(20);
    // activated() comes only from a choice by the user, so setCurrentTransparency() does not send
    // activatedTransparency().
    connect(this, QOverload<int>::of(&QComboBox::activated), this,
            &VeTransparencyComboBox::emitActivatedTransparency);
    // 255 - qRound(p * 2.55) for p = 0, 10 ... 90, as the double products round.
    static const int alphas[] = {255, 229, 204, 178, 153, 128, 102, 76, 51, 26};
    for (int i = 0; i < 10; ++i)
        addTransparency(alphas[i], QStringLiteral("%1 %").arg(i * 10));
}

void VeTransparencyComboBox::addTransparency(int transparency, const QString &text)
{
    insertTransparency(count(), transparency, text);
}

void VeTransparencyComboBox::insertTransparency(int index, int transparency, const QString &text)
{
    insertItem(index, QIcon(), text, transparency);
}

int VeTransparencyComboBox::transparency(int index) const
{
    return dataAt(this, index, Ve::ALPHA_UNDEF);
}

int VeTransparencyComboBox::currentTransparency() const
{
    return data(this, Ve::ALPHA_UNDEF);
}

void VeTransparencyComboBox::setCurrentTransparency(int transparency)
{
    // An alpha of 130 has no row of its own and shows as 50 %, whose alpha is 128.
    setNearestData(this, transparency);
}

void VeTransparencyComboBox::emitActivatedTransparency(int index)
{
    emit activatedTransparency(transparency(index));
}
