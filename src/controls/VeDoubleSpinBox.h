#ifndef VEDOUBLESPINBOX_H
#define VEDOUBLESPINBOX_H

#include <QDoubleSpinBox>

// Number field of the geometry tool bar. It asks its owner to apply the value after every
// step (arrows, arrow keys, wheel) and on Return or Enter; typing alone applies nothing. In
// the undefined mode the value Ve::VALUE_UNDEF (a selection without one value) shows a
// disabled 0.
class VeDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    VeDoubleSpinBox(QWidget *parent, bool undefinedMode);

    bool undefinedMode() const { return m_UndefinedMode; }
    void setValue(double value);
    void stepBy(int steps) override;

signals:
    void editingApply();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    const bool m_UndefinedMode;
};

#endif
