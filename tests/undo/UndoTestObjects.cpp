/*
 * Gives undo tests a small document model and commands that record its state. Collections and
 * documents create their children through add(), and members find their page through the parent
 * collection. The value and tag commands copy the object's state when constructed and trade it
 * with the object in swap(), so a change made before construction is already in the record. If the
 * cast in swap() fails, it returns null and the fields added here stay as they were.
 */
#include "UndoTestObjects.h"

TestMember::TestMember(VeObjects *parent, int id)
    : VeObject(parent, id)
{
    // In this constructor's body virtual calls already reach TestMember, so defaultName() can
    // answer; during the VeObject constructor they would not.
    makeUniqueName();
}

QString TestMember::defaultName() const
{
    return QStringLiteral("Ebene");
}

VePage *TestMember::cmdPage(VeCommand::CmdId) const
{
    const TestCollection *collection = qobject_cast<const TestCollection *>(parent());
    return collection ? collection->page : nullptr;
}

bool TestMember::isEmpty() const
{
    // Position counts too: a member at index 1 is not empty even with value 0, visible and the
    // default name.
    return index() == 0 && value == 0 && visible && hasDefaultName();
}

TestCollection::TestCollection(QObject *parent, int id)
    : VeObjects(parent, id)
{
}

VeObject *TestCollection::add(int id)
{
    return new TestMember(this, id);
}

TestMember *TestCollection::member(int index) const
{
    return qobject_cast<TestMember *>(at(index));
}

QStringList TestCollection::names() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << at(i)->name();
    return list;
}

TestPage::TestPage(VeDocument *document, int id)
    : VePage(document, id)
{
    setName(QString());
}

QString TestPage::defaultName() const
{
    return QStringLiteral("Seite");
}

VePage *TestPage::cmdPage(VeCommand::CmdId) const
{
    return const_cast<TestPage *>(this);
}

TestDocument::TestDocument(QObject *parent)
    : VeDocument(parent)
{
}

VeObject *TestDocument::add(int id)
{
    return new TestPage(this, id);
}

CountingCommand::CountingCommand(const QString &text, int mergeId, const QObject *page)
    : VeCommand(page)
    , m_MergeId(mergeId)
{
    if (!text.isEmpty())
        setText(text);
}

void CountingCommand::redo()
{
    ++redos;
    VeCommand::redo();
}

void CountingCommand::undo()
{
    ++undos;
    VeCommand::undo();
}

TestValueCommand::TestValueCommand(const TestMember *member, VeCommand::CmdId id, const QString &text)
    : VeObjectPropertiesCommand(member, id)
    , value(member->value)
    , visible(member->visible)
    , m_Id(id)
{
    // Under a parent macro the given text is ignored.
    if (!parentMacro())
        setText(text);
}

bool TestValueCommand::changed() const
{
    // Compares the live member with the record: value 5 on both sides, with equal name and switch,
    // gives false; a member now at 7 gives true. A member that is not found counts as unchanged.
    const TestMember *member = qobject_cast<TestMember *>(fromObjectId());
    return member && (member->name() != name() || member->value != value || member->visible != visible);
}

VeObject *TestValueCommand::swap()
{
    TestMember *member = qobject_cast<TestMember *>(VeObjectPropertiesCommand::swap());
    if (member) {
        member->value = swapProp(value, member->value);
        member->visible = swapProp(visible, member->visible);
    }
    return member;
}

TestCreateCommand::TestCreateCommand(const TestMember *member, bool deleteCommand)
    : VeObjectCreateCommand(member)
    , value(member->value)
{
    // m_Delete is inherited, so it cannot go in the initializer list.
    m_Delete = deleteCommand;
}

void TestCreateCommand::initObject(VeObject *object)
{
    if (TestMember *member = qobject_cast<TestMember *>(object))
        member->value = value;
}

TestOrderCommand::TestOrderCommand(const VeObjects *collection, int mergeId)
    : VeObjectsOrderCommand(collection)
    , m_Id(mergeId)
{
}

TestTagCommand::TestTagCommand(const TestCollection *collection, int mergeId)
    : VeObjectsPropertiesCommand(collection)
    , tag(collection->tag)
    , m_Id(mergeId)
{
}

VeObjects *TestTagCommand::swap()
{
    TestCollection *collection = qobject_cast<TestCollection *>(VeObjectsPropertiesCommand::swap());
    if (collection)
        collection->tag = swapProp(tag, collection->tag);
    return collection;
}
