#ifndef VEPENMARKERCOMBOBOX_H
#define VEPENMARKERCOMBOBOX_H

#include "controls/VeComboBox.h"
#include "core/VePen.h"

// Picker of the marker at a line's start or end, each row a drawn sample pointing the way the
// marker points on that end.
class VePenMarkerComboBox : public VeComboBox
{
    Q_OBJECT

public:
    VePenMarkerComboBox(QWidget *parent, bool atStart);

    bool atStart() const { return m_AtStart; }
    VePen::PenMarker penMarker(int index) const;
    VePen::PenMarker currentPenMarker() const;
    void setCurrentPenMarker(VePen::PenMarker marker);

signals:
    void activatedPenMarker(VePen::PenMarker marker);

private slots:
    void emitActivatedPenMarker(int index);

private:
    void addPenMarker(VePen::PenMarker marker, const QString &text);

    bool m_AtStart;
};

#endif
