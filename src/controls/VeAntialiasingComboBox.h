#ifndef VEANTIALIASINGCOMBOBOX_H
#define VEANTIALIASINGCOMBOBOX_H

#include "controls/VeComboBox.h"
#include "core/VePen.h"

// Picker of a pen's antialiasing mode; explains the highlighted mode in the status bar while
// its list is open.
class VeAntialiasingComboBox : public VeComboBox
{
    Q_OBJECT

public:
    explicit VeAntialiasingComboBox(QWidget *parent);

    void addAntialiasing(VePen::PenAntialiasing antialiasing, const QString &text);
    void insertAntialiasing(int index, VePen::PenAntialiasing antialiasing, const QString &text);
    VePen::PenAntialiasing antialiasing(int index) const;
    VePen::PenAntialiasing currentAntialiasing() const;
    void setCurrentAntialiasing(VePen::PenAntialiasing antialiasing);

    void hidePopup() override;

signals:
    void activatedAntialiasing(VePen::PenAntialiasing antialiasing);
    void highlightedStatusTip(const QString &tooltip);

private slots:
    void emitActivatedAntialiasing(int index);
    void emitStatusTip(int index);
};

#endif
