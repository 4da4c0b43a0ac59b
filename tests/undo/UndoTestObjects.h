/*
 * Declares the model objects and commands that undo tests run against. The value, switch, tag and
 * run counters are public, so a test can set up a state and check it directly. Several commands
 * return an id given at construction from id(); QUndoStack tries to merge a pushed command only
 * with one of the same id, and -1 rules merging out.
 */
#ifndef UNDOTESTOBJECTS_H
#define UNDOTESTOBJECTS_H

#include "model/VeDocument.h"
#include "model/VeObject.h"
#include "model/VeObjects.h"
#include "model/commands/VeObjectCreateCommand.h"
#include "model/commands/VeObjectPropertiesCommand.h"
#include "model/commands/VeObjectsOrderCommand.h"
#include "model/VePage.h"

// A small member kind with one property record (an int and a switch), named like layers.
class TestMember : public VeObject
{
    Q_OBJECT

public:
    TestMember(VeObjects *parent, int id);

    QString defaultName() const override;
    VePage *cmdPage(VeCommand::CmdId id) const override;
    bool isEmpty() const override;

    // Together with index 0 and the default name, these initial values are what isEmpty() looks
    // for, so another default here would make new members non-empty.
    int value = 0;
    bool visible = true;
};

class TestCollection : public VeObjects
{
    Q_OBJECT

public:
    explicit TestCollection(QObject *parent = nullptr, int id = 0);

    VeObject *add(int id) override;
    TestMember *member(int index) const;
    QStringList names() const;

    // Null until set from outside, and the members' cmdPage() then returns null too.
    VePage *page = nullptr; // what the members answer as their command page
    int tag = 0;            // a collection-wide property
};

class TestPage : public VePage
{
    Q_OBJECT

public:
    TestPage(VeDocument *document, int id);

    QString defaultName() const override;
    VePage *cmdPage(VeCommand::CmdId id) const override;
};

class TestDocument : public VeDocument
{
    Q_OBJECT

public:
    explicit TestDocument(QObject *parent = nullptr);

    VeObject *add(int id) override;
};

// A bare command that counts how often it ran.
class CountingCommand : public VeCommand
{
public:
    explicit CountingCommand(const QString &text = QString(), int mergeId = -1, const QObject *page = nullptr);

    void redo() override;
    void undo() override;
    int id() const override { return m_MergeId; }

    // Raised before the base call, so it counts calls whatever VeCommand then does.
    int redos = 0;
    int undos = 0;

private:
    int m_MergeId;
};

// Exchanges a member's name, value and switch; built after the change like a dialog's command.
class TestValueCommand : public VeObjectPropertiesCommand
{
public:
    // The member must not be null, as its value and switch are read at once.
    TestValueCommand(const TestMember *member, VeCommand::CmdId id, const QString &text = QString());

    int id() const override { return m_Id; }
    bool changed() const override;
    VeObject *swap() override;

    int value;
    bool visible;

private:
    int m_Id;
};

class TestCreateCommand : public VeObjectCreateCommand
{
public:
    TestCreateCommand(const TestMember *member, bool deleteCommand);

    void initObject(VeObject *object) override;

    // Taken from the member at construction; initObject() writes it to the object it is given, if
    // that is a TestMember.
    int value;
};

class TestOrderCommand : public VeObjectsOrderCommand
{
public:
    TestOrderCommand(const VeObjects *collection, int mergeId);

    int id() const override { return m_Id; }

private:
    int m_Id;
};

class TestTagCommand : public VeObjectsPropertiesCommand
{
public:
    TestTagCommand(const TestCollection *collection, int mergeId);

    int id() const override { return m_Id; }
    VeObjects *swap() override;

    int tag;

private:
    int m_Id;
};

#endif
