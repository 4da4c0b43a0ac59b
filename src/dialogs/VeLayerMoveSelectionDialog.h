#ifndef VELAYERMOVESELECTIONDIALOG_H
#define VELAYERMOVESELECTIONDIALOG_H

#include "dialogs/VeDialog.h"

#include <QList>

#include <memory>

class Ui_VeLayerMoveSelectionDialog;
class VeLayer;

// The layers of the shown page; the row picked is the layer that receives the selected
// items. Ok waits for a picked row: a selection spread over several layers opens without
// one, and items must not be handed a layer that does not exist.
class VeLayerMoveSelectionDialog : public VeDialog
{
    Q_OBJECT

public:
    explicit VeLayerMoveSelectionDialog(QWidget *parent);
    ~VeLayerMoveSelectionDialog() override;

    void clear();
    // The members are taken to be layers.
    void setLayers(const QList<QObject *> &layers);
    void addLayer(VeLayer *layer);
    // -1 leaves no row current.
    void setCurrentLayer(int row);
    // -1 when no row is current.
    int currentLayer() const;

private:
    void updateOk();

    std::unique_ptr<Ui_VeLayerMoveSelectionDialog> ui;
};

#endif
