/*
 * Edits one layer through a form: setLayer copies the layer's state into the widgets, and accept
 * writes it back through the layer's setters. The name goes first because it alone can be refused;
 * the other values follow once it has been found unique. A static check for the maximum number of
 * layers is offered to callers that want to add one.
 */
#include "dialogs/VeLayerPropertiesDialog.h"

#include "app/VeContextHelp.h"
#include "app/VeIcons.h"
#include "core/VeUnits.h"
#include "model/VeLayer.h"
#include "model/VeLayers.h"
#include "widgets/TaWidgets.h"
#include "ui_VeLayerPropertiesDialog.h"

namespace {

// Gives a button a text and an icon for each of its two states, so the button itself shows which
// one is set.
void setupOnOff(VeOnOffToolButton *button, const QString &onText, const char *onIcon, const QString &offText,
                const char *offIcon)
{
    button->setOnIcon(Ve::loadIcon(QLatin1String(onIcon)));
    button->setOffIcon(Ve::loadIcon(QLatin1String(offIcon)));
    button->setOnText(onText);
    button->setOffText(offText);
    button->setAutoRaise(true);
}

} // namespace

VeLayerPropertiesDialog::VeLayerPropertiesDialog(QWidget *parent)
    : VeDialog(parent)
    , ui(new Ui_VeLayerPropertiesDialog)
{
    ui->setupUi(this);
    Ve::setContextHelp(this, QStringLiteral("window.html#layers"));
    setAcceptableSize();
    if (isSizeGripEnabled())
        setWindowFlags(windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint);
    setupOnOff(ui->visibleCheck, tr("Sichtbar"), "layerVisible", tr("Unsichtbar"), "layerInvisible");
    setupOnOff(ui->lockedCheck, tr("Gesperrt"), "layerLocked", tr("Bedienbar"), "layerUnlocked");
    setupOnOff(ui->printableCheck, tr("Druckbar"), "layerPrintable", tr("Nicht druckbar"), "layerUnPrintable");
}

// Defined here and not in the header because unique_ptr needs the complete Ui type to delete it.
VeLayerPropertiesDialog::~VeLayerPropertiesDialog() = default;

// A null layer leaves the fields as they are and makes accept close without writing.
void VeLayerPropertiesDialog::setLayer(VeLayer *layer)
{
    m_Layer = layer;
    if (!layer)
        return;
    const VeLayerProps &props = layer->m_Props;
    ui->nameEdit->setText(layer->name());
    ui->descriptionEdit->setPlainText(props.description);
    ui->visibleCheck->setOn(props.visible);
    ui->lockedCheck->setOn(props.locked);
    ui->printableCheck->setOn(props.printable);
    ui->autoLockedCheck->setChecked(layer->isAutoLocked());
    ui->autoInvisibleCheck->setChecked(layer->isAutoInvisible());
    ui->grayLockedCheck->setChecked(layer->isAutoGray());
}

// The limit is reached at exactly LAYER_MAX layers, since one more would exceed it; with LAYER_MAX
// - 1 the answer is still false. Without a layer list there is nothing to count, and the answer is
// false with no message.
bool VeLayerPropertiesDialog::isLayerLimitReached(QWidget *parent, const VeLayers *layers)
{
    if (!layers || layers->count() < Ve::LAYER_MAX)
        return false;
    Ta::Widgets::critical(parent, tr("Maximal %1 Ebenen!").arg(Ve::LAYER_MAX));
    return true;
}

void VeLayerPropertiesDialog::accept()
{
    if (!m_Layer) {
        VeDialog::accept();
        return;
    }
    const QString oldName = m_Layer->name();
    const QString text = ui->nameEdit->text();
    // An empty text gives the layer a default name unique on its page.
    m_Layer->setName(text);
    if (!m_Layer->isUniqueName()) {
        m_Layer->setName(oldName);
        Ta::Widgets::critical(this, tr("Eine Ebene mit dem Namen '%1' existiert bereits!").arg(text));
        return;
    }
    m_Layer->setDescription(ui->descriptionEdit->toPlainText());
    m_Layer->setVisible(ui->visibleCheck->isOn());
    m_Layer->setLocked(ui->lockedCheck->isOn());
    m_Layer->setPrintable(ui->printableCheck->isOn());
    m_Layer->setAutoLocked(ui->autoLockedCheck->isChecked());
    m_Layer->setAutoInvisible(ui->autoInvisibleCheck->isChecked());
    m_Layer->setAutoGray(ui->grayLockedCheck->isChecked());
    VeDialog::accept();
}
