#ifndef VELAYER_H
#define VELAYER_H

#include "model/VeLayerProps.h"
#include "model/VeObject.h"

class VeLayerCreateCommand;
class VeLayerDeleteCommand;
class VeLayerPropertiesCommand;
class VeLayers;
class VeXmlStreamReader;
class VeXmlStreamWriter;

// One layer of a page. Items keep the index of their layer; the page re-applies the layers
// to its items after every change.
class VeLayer : public VeObject
{
    Q_OBJECT

public:
    // id 0 takes a fresh id. Appended as the last layer with a unique default name.
    VeLayer(VeLayers *layers, int id);
    // A layer with a fresh id read from a "layer" element.
    VeLayer(VeLayers *layers, VeXmlStreamReader &reader);

    QString defaultName() const override;
    VePage *cmdPage(VeCommand::CmdId id) const override;
    // Only the first layer in its default state; the automatic switches are not looked at.
    bool isEmpty() const override;

    void load(VeXmlStreamReader &reader);
    void save(VeXmlStreamWriter &writer) const;

    VePage *page() const;
    VeLayers *layers() const;

    void setDescription(const QString &description) { m_Props.description = description; }
    void setVisible(bool on) { m_Props.visible = on; }
    void setLocked(bool on) { m_Props.locked = on; }
    void setPrintable(bool on) { m_Props.printable = on; }
    void setAutoInvisible(bool on) { m_Props.autoInvisible = on; }
    void setAutoLocked(bool on) { m_Props.autoLocked = on; }
    void setAutoGray(bool on) { m_Props.autoGray = on; }
    bool isAutoInvisible() const { return m_Props.autoInvisible; }
    bool isAutoLocked() const { return m_Props.autoLocked; }
    bool isAutoGray() const { return m_Props.autoGray; }

    // What the switches mean for the items now, with the automatic ones applied.
    bool isLayerVisible() const;
    bool isLayerLocked() const;
    bool isLayerGray() const;

    // The switch commands name the change about to be made: take the command, then flip
    // the switch, then push.
    VeLayerCreateCommand *addCommand() const;
    VeLayerCreateCommand *insertCommand() const;
    VeLayerDeleteCommand *deleteCommand() const;
    VeLayerPropertiesCommand *visibleCommand() const;
    VeLayerPropertiesCommand *lockedCommand() const;
    VeLayerPropertiesCommand *printableCommand() const;
    VeLayerPropertiesCommand *propertiesCommand() const;

    VeLayerProps m_Props;

private:
    bool isCurrent() const;
};

#endif
