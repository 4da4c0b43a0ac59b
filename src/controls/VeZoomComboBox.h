#ifndef VEZOOMCOMBOBOX_H
#define VEZOOMCOMBOBOX_H

#include "controls/VeComboBox.h"
#include "core/VeTypes.h"

// The editable zoom box: zoom modes and fixed percentages, or a typed percentage. It converts
// between the shown percentage and the view's resolution in dpi.
class VeZoomComboBox : public VeComboBox
{
    Q_OBJECT

public:
    VeZoomComboBox(QWidget *parent, bool withModes);

    Ve::ZoomState zoomState() const;
    // The resolution for the shown percentage, within the views' limits.
    double dpi() const;
    // Shows a resolution as percentage, without a current row and without signals.
    void setDpi(double dpi);

    void hidePopup() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // True after a mouse press into the text field, false after one elsewhere on the box.
    bool m_LineEditPressed = false;

signals:
    void changed();
    void highlightedStatusTip(Ve::ZoomState zoomState, const QString &zoomFactor);

private slots:
    void emitStatusTip(int index);
};

#endif
