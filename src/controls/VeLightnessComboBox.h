#ifndef VELIGHTNESSCOMBOBOX_H
#define VELIGHTNESSCOMBOBOX_H

#include "controls/VeComboBox.h"

#include <QColor>

// Picker of the lightness of a one-colour gradient's second colour: grey levels 1..255 shown
// as percentages. Its colour is the grey with alpha 128, the brush's mark of such a gradient.
class VeLightnessComboBox : public VeComboBox
{
    Q_OBJECT

public:
    explicit VeLightnessComboBox(QWidget *parent);

    void addLightness(int lightness, const QString &text);
    void insertLightness(int index, int lightness, const QString &text);
    int lightness(int index) const;
    int currentLightness() const;
    int setCurrentLightness(int lightness);
    int setCurrentColor(const QColor &color);
    QColor currentColor() const;

signals:
    void activatedLightness(int lightness);

private slots:
    void emitActivatedLightness(int index);
};

#endif
