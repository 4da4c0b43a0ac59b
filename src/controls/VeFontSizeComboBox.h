#ifndef VEFONTSIZECOMBOBOX_H
#define VEFONTSIZECOMBOBOX_H

#include "controls/VeComboBox.h"

class VeKeyboardCommitWatcher;

// Editable picker of a font size in typographic points: the toolkit's standard sizes up to a
// maximum, typed sizes from 1 to 999. Every choice is reported in points and as a pixel size
// at 96 dpi, the unit of VeFont.
class VeFontSizeComboBox : public VeComboBox
{
    Q_OBJECT

public:
    explicit VeFontSizeComboBox(QWidget *parent);

    void setMaxPointSize(double max);
    void setCurrentPointSize(int pointSize);
    int pointSize(int index) const;
    int currentPointSize() const;
    float pixelSize(int index) const;
    float currentPixelSize() const;
    void setCurrentPixelSize(float pixelSize);
    bool isKeyboardCommit() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void activatedPointSize(int pointSize);
    void activatedPixelSize(float pixelSize);

private slots:
    void emitActivatedSize(int index);

private:
    VeKeyboardCommitWatcher *m_CommitWatcher = nullptr;
    // A choice went out since the last press of Return or Enter.
    bool m_ChoiceReported = false;
};

#endif
