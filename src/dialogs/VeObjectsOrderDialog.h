#ifndef VEOBJECTSORDERDIALOG_H
#define VEOBJECTSORDERDIALOG_H

#include "dialogs/VeDialog.h"

class QAbstractButton;
class QShowEvent;
class QTableWidget;

// Base of the dialogs that put the layers of a page or the pages of a document into a new
// order with an up and a down button beside the list. Changes nothing itself: the opener
// reads the rows after an accepted run.
class VeObjectsOrderDialog : public VeDialog
{
    Q_OBJECT

public:
    explicit VeObjectsOrderDialog(QWidget *parent);

    void clear();

public slots:
    void updateUi();
    void moveUp();
    void moveDown();

protected:
    // Called once by the subclass after its form is built; the form switches the size grip
    // on, so the dialog may be resized.
    void initTable(QTableWidget *table, QAbstractButton *up, QAbstractButton *down);
    void focusTable();
    QTableWidget *table() const { return m_Table; }

    void showEvent(QShowEvent *event) override;

private:
    QTableWidget *m_Table = nullptr;
    QAbstractButton *m_Up = nullptr;
    QAbstractButton *m_Down = nullptr;
};

#endif
