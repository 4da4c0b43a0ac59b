#ifndef VELAYERSORDERDIALOG_H
#define VELAYERSORDERDIALOG_H

#include "dialogs/VeObjectsOrderDialog.h"

#include <QList>

#include <memory>

class Ui_VeLayersOrderDialog;
class VeLayer;

// The layers of the shown page, first layer (lowest items) at the top, to be put into a new
// order.
class VeLayersOrderDialog : public VeObjectsOrderDialog
{
    Q_OBJECT

public:
    explicit VeLayersOrderDialog(QWidget *parent);
    ~VeLayersOrderDialog() override;

    // The members are taken to be layers.
    void setLayers(const QList<QObject *> &layers);
    void addLayer(VeLayer *layer);
    void setCurrentLayer(int row);
    QList<QObject *> layers() const;

public slots:
    void focusLayersTable();

private:
    std::unique_ptr<Ui_VeLayersOrderDialog> ui;
};

#endif
