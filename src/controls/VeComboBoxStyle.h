#ifndef VECOMBOBOXSTYLE_H
#define VECOMBOBOXSTYLE_H

#include <QProxyStyle>
#include <QSize>
#include <QString>

class QStyleOption;
class QStyleOptionComboBox;

// The style shared by every picker, on the Fusion style: lists always drop down below their
// box, and a box without arrow gets a plain button panel (no hover light, a separate focus
// frame) that is painted once per look and size and then copied from the pixmap cache.
class VeComboBoxStyle : public QProxyStyle
{
    Q_OBJECT

public:
    VeComboBoxStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    void paintPanel(QPainter *painter, const QStyleOptionComboBox &option, const QWidget *widget) const;
};

// Pixmap-cache key of a painted frame: the key followed by the state, direction, active
// sub-controls, palette and size of the option.
QString uniqueName(const QString &key, const QStyleOption *option, const QSize &size);

#endif
