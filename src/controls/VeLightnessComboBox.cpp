/*
 * Offers 21 grey levels in steps of 5 % and translates between rows, levels and colours. The level
 * is the row's data and the percentage only its label, so lookups never calculate with the
 * percentage.
 */
#include "controls/VeLightnessComboBox.h"

#include "core/VeUnits.h"

VeLightnessComboBox::VeLightnessComboBox(QWidget *parent)
    : VeComboBox(parent, QSize(0, 0), QStringLiteral("100 %"), false, false)
{
    setMaxVisibleItems(21);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VeLightnessComboBox::emitActivatedLightness);
    // Not linear in the percentage; "0 %" carries 1, a grey the brush still tells apart.
    static const int levels[] = {255, 252, 247, 240, 230, 218, 205, 189, 170, 140, 122,
                                 106, 90,  70,  53,  38,  25,  15,  8,   3,   1};
    // Row 0 is "100 %" with level 255, row 10 is "50 %" with 122, row 20 is "0 %" with 1.
    for (int i = 0; i < 21; ++i)
        addLightness(levels[i], QStringLiteral("%1 %").arg(100 - i * 5));
}

void VeLightnessComboBox::addLightness(int lightness, const QString &text)
{
    insertLightness(count(), lightness, text);
}

void VeLightnessComboBox::insertLightness(int index, int lightness, const QString &text)
{
    insertItem(index, QIcon(), text, lightness);
}

int VeLightnessComboBox::lightness(int index) const
{
    return dataAt(this, index, Ve::ALPHA_UNDEF);
}

int VeLightnessComboBox::currentLightness() const
{
    return lightness(currentIndex());
}

int VeLightnessComboBox::setCurrentLightness(int lightness)
{
    return setNearestData(this, lightness);
}

int VeLightnessComboBox::setCurrentColor(const QColor &color)
{
    // Integer mean of the channels, alpha ignored: (200, 100, 61) gives 361 / 3 = 120. A grey from
    // currentColor gives its own level back.
    return setCurrentLightness((color.red() + color.green() + color.blue()) / 3);
}

QColor VeLightnessComboBox::currentColor() const
{
    const int level = currentLightness();
    return QColor(level, level, level, 128);
}

void VeLightnessComboBox::emitActivatedLightness(int index)
{
    emit activatedLightness(lightness(index));
}
