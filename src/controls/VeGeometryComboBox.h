#ifndef VEGEOMETRYCOMBOBOX_H
#define VEGEOMETRYCOMBOBOX_H

#include "controls/VeComboBox.h"
#include "core/VeTypes.h"

// Picker of a page of the geometry tool bar; its tool tip names the chosen page.
class VeGeometryComboBox : public VeComboBox
{
    Q_OBJECT

public:
    explicit VeGeometryComboBox(QWidget *parent);

    void addGeometry(Ve::GeometryState geometry, const QString &text);
    void insertGeometry(int index, Ve::GeometryState geometry, const QString &text);
    Ve::GeometryState geometry(int index) const;
    Ve::GeometryState currentGeometry() const;
    int setCurrentGeometry(Ve::GeometryState geometry);
    void updateToolHint(int index);

signals:
    void activatedGeometry(Ve::GeometryState geometry);

private slots:
    void emitActivatedGeometry(int index);
};

#endif
