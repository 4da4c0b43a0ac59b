#ifndef VEORIGINCOMBOBOX_H
#define VEORIGINCOMBOBOX_H

#include "controls/VeComboBox.h"
#include "core/VeTypes.h"

// Picker of the selection's reference point among the corners, edge centres and centre; a
// point elsewhere shows the undefined state "Ursprung frei wählbar".
class VeOriginComboBox : public VeComboBox
{
    Q_OBJECT

public:
    explicit VeOriginComboBox(QWidget *parent);

    void addOrigin(Ve::OriginState origin, const QString &text);
    void insertOrigin(int index, Ve::OriginState origin, const QString &text);
    Ve::OriginState origin(int index) const;
    Ve::OriginState currentOrigin() const;
    int setCurrentOrigin(Ve::OriginState origin);

    QString undefText() const override;
    QPixmap undefPixmap() const override;

signals:
    void activatedOrigin(Ve::OriginState origin);

private slots:
    void emitActivatedOrigin(int index);
};

#endif
