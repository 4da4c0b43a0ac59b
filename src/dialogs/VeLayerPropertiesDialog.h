#ifndef VELAYERPROPERTIESDIALOG_H
#define VELAYERPROPERTIESDIALOG_H

#include "dialogs/VeDialog.h"

#include <memory>

class Ui_VeLayerPropertiesDialog;
class VeLayer;
class VeLayers;

// Name, description, switches and automatic options of one layer. Writes into the layer
// only when accepted, and only under a name no other layer of the page carries; the undo
// step is the opener's.
class VeLayerPropertiesDialog : public VeDialog
{
    Q_OBJECT

public:
    explicit VeLayerPropertiesDialog(QWidget *parent);
    ~VeLayerPropertiesDialog() override;

    // Shows the stored switches, not what the automatic options make of them now.
    void setLayer(VeLayer *layer);
    VeLayer *layer() const { return m_Layer; }

    // True, after telling the user, when the page may take no further layer.
    static bool isLayerLimitReached(QWidget *parent, const VeLayers *layers);

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui_VeLayerPropertiesDialog> ui;
    VeLayer *m_Layer = nullptr;
};

#endif
