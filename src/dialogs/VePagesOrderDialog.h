#ifndef VEPAGESORDERDIALOG_H
#define VEPAGESORDERDIALOG_H

#include "dialogs/VeObjectsOrderDialog.h"

#include <QList>

#include <memory>

class Ui_VePagesOrderDialog;
class VePage;

// The pages of the document in document order, to be put into a new order.
class VePagesOrderDialog : public VeObjectsOrderDialog
{
    Q_OBJECT

public:
    explicit VePagesOrderDialog(QWidget *parent);
    ~VePagesOrderDialog() override;

    // The members are taken to be pages.
    void setPages(const QList<QObject *> &pages);
    void addPage(VePage *page);
    void setCurPage(int row);
    QList<QObject *> pages() const;

public slots:
    void focusPagesTable();

private:
    std::unique_ptr<Ui_VePagesOrderDialog> ui;
};

#endif
