#ifndef VEGUIDELINEDIALOG_H
#define VEGUIDELINEDIALOG_H

#include "dialogs/VeDialog.h"
#include "ui_VeGuideLineDialog.h"

class VeGuideLine;

// Point, angle, fixing, drawing order and colour of one guide line, the point in the unit
// of its page. Writes into the guide line only when accepted; the undo step is the opener's.
class VeGuideLineDialog : public VeDialog, private Ui::VeGuideLineDialog
{
    Q_OBJECT

public:
    explicit VeGuideLineDialog(QWidget *parent);

    // Must be called before the dialog runs.
    void setGuideLine(VeGuideLine *guideLine);
    VeGuideLine *guideLine() const { return m_GuideLine; }

public slots:
    void accept() override;

private:
    VeGuideLine *m_GuideLine = nullptr;
};

#endif
