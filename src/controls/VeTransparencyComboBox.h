#ifndef VETRANSPARENCYCOMBOBOX_H
#define VETRANSPARENCYCOMBOBOX_H

#include "controls/VeComboBox.h"

// Picker of the opacity of a pen or brush in steps of 10 %; rows carry the alpha (255 opaque).
// Any alpha selects the nearest row.
class VeTransparencyComboBox : public VeComboBox
{
    Q_OBJECT

public:
    explicit VeTransparencyComboBox(QWidget *parent);

    void addTransparency(int transparency, const QString &text);
    void insertTransparency(int index, int transparency, const QString &text);
    int transparency(int index) const;
    int currentTransparency() const;
    void setCurrentTransparency(int transparency);

signals:
    void activatedTransparency(int transparency);

private slots:
    void emitActivatedTransparency(int index);
};

#endif
