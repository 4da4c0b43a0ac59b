#ifndef VEOBJECT_H
#define VEOBJECT_H

#include "model/commands/VeCommand.h"
#include "model/VeRegisteredObject.h"

#include <QList>
#include <QString>

class VeObjects;
class VePage;

// A named member of an ordered collection (a page, a layer, a guide line).
class VeObject : public VeRegisteredObject
{
    Q_OBJECT

public:
    VeObject(VeObjects *parent, int id);
    ~VeObject() override;

    // The translated word for the kind, such as "Ebene".
    virtual QString defaultName() const = 0;
    // The page that the user interface shows after a command of this id on the object.
    virtual VePage *cmdPage(VeCommand::CmdId id) const = 0;
    // True while the member is in its initial, default state.
    virtual bool isEmpty() const;

    VeObjects *objects() const;

    QString name() const { return objectName(); }
    void setName(const QString &name);

    int index() const;

    QString defaultNameIndex() const;
    bool hasDefaultName() const;
    QString titleName() const;

    void makeUniqueName();
    bool isUniqueName() const;
    QList<VeObject *> duplicates(const QString &name) const;

private:
    mutable int m_Index = 0;
};

#endif
