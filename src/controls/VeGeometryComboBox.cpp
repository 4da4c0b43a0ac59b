/*
 * Offers the five geometry pages and translates between rows and the Ve::GeometryState stored as
 * their data. The page can change through setCurrentGeometry or through the user's choice; both
 * paths refresh the tool tip, but only the user's choice emits activatedGeometry.
 */
#include "controls/VeGeometryComboBox.h"

VeGeometryComboBox::VeGeometryComboBox(QWidget *parent)
    : VeComboBox(parent, QSize(20, 20), tr("Position und Größe"), true, false)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &VeGeometryComboBox::emitActivatedGeometry);
    addGeometry(Ve::GeometryPosSize, tr("Position und Größe"));
    addGeometry(Ve::GeometryAngle, tr("Winkel"));
    addGeometry(Ve::GeometryOrigin, tr("Bezugspunkt"));
    addGeometry(Ve::GeometryTransform, tr("Transformation"));
    addGeometry(Ve::GeometryNodes, tr("Knoten"));
    // Needs the rows above, since the page is looked up by its row data.
    setCurrentGeometry(Ve::GeometryPosSize);
}

void VeGeometryComboBox::addGeometry(Ve::GeometryState geometry, const QString &text)
{
    insertGeometry(count(), geometry, text);
}

void VeGeometryComboBox::insertGeometry(int index, Ve::GeometryState geometry, const QString &text)
{
    // Indexed by the enum value, so the names must keep the order of Ve::GeometryState; a state
    // outside the range gets an empty icon name.
    static const char *const icons[] = {"geometryPosSize16", "geometryAngle16", "geometryOrigin16",
                                        "geometryTransform16", "geometryNode16"};
    const bool known = geometry >= Ve::GeometryPosSize && geometry <= Ve::GeometryNodes;
    insertIconItem(index, known ? QLatin1String(icons[geometry]) : QString(), text, geometry);
}

Ve::GeometryState VeGeometryComboBox::geometry(int index) const
{
    return static_cast<Ve::GeometryState>(dataAt(this, index, Ve::GeometryPosSize));
}

Ve::GeometryState VeGeometryComboBox::currentGeometry() const
{
    return geometry(currentIndex());
}

int VeGeometryComboBox::setCurrentGeometry(Ve::GeometryState geometry)
{
    const int index = setData(this, geometry);
    updateToolHint(index);
    return index;
}

void VeGeometryComboBox::updateToolHint(int index)
{
    // A negative index means that no row is chosen and gives the general text.
    setToolTip(index < 0 ? tr("Geometrie") : itemText(index));
}

void VeGeometryComboBox::emitActivatedGeometry(int index)
{
    // Refreshed before the signal, so receivers already find the new tool tip.
    updateToolHint(index);
    emit activatedGeometry(geometry(index));
}
